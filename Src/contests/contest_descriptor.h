// The type of a contest's descriptor: the facts and the rule functions of
// one contest that the shell, the re-score and the outputs read.  The table
// of every contest's descriptor (contests/contest_table.h) sits above the
// contest modules; the layers below them are handed a descriptor, or the one
// fact they need, by their caller.
#pragma once

#include "core/cdist.h"
#include "core/ctables.h"
#include "core/dates.h"
#include "core/entry_rules.h"
#include "core/frame_layout.h"
#include "core/log_totals.h"
#include "core/logging_rules.h"
#include "contests/contest_edit.h"
#include "contests/contest_kinds.h"

#include <cstdint>
#include <memory>
#include <vector>

struct ScanTable;
struct ScanContext;
struct DxRules;
class StatCollector;
class wxString;
struct DxParams;
struct DxBandTotals;
class wxSQLite3Database;
struct ContestConfig;
struct EntryCheck;
struct EntryFields;
struct ReviewLayout;

// Which station counts a contact fact that depends on the side of the
// contest the operator is on.
enum class StationSide {
    Any,
    ArrlHome,  // cf_ArrlSide == 0: W/VE side of the ARRL contests
    Polish,    // cf_SpStn == 0: the station is in Poland
    Russian,   // cf_RussianStn == 0: the station is in Russia
};

// The countdown the clock shows for the contest's scoring period.
enum class PeriodClock {
    None,
    Hour,            // minutes left in the hour
    HalfHour,        // minutes left in the half hour
    TwoHourBlock,    // blocks from 00
    ThreeHourBlock,  // blocks from 01
    FourHourBlock,   // blocks from 00
    Sprint,          // minutes left of the sprint hour
};

// A refresh of the windows the clock asks for at fixed minutes.
struct MinuteRefreshRule {
    bool (*due)(int hour, int minute) = nullptr;  // null: none
    bool all = false;                             // every window, not the grid only
    const char* name = nullptr;                   // the text named in the refresh
};

// The columns the log window shows after the points, and how it fills them.
enum class LogWindowTail {
    None,
    Name100,              // the name, 100 wide
    Name150,              // the name, 150 wide
    NameAndTwoBlank,      // the name and two blank columns
    PrefixToUnderscore,   // new prefix (up to a '_'), name
    PrefixToBlank,        // new prefix (up to a blank), name
    Distance,             // distance and bearing, name
    Locators,             // worked locator, distance, own locator
    LocatorPower,         // worked locator, distance, power
    ShireZone,            // new shire, new zone, name
    ZoneCountry,          // new zone, new country, name
    OblastCountry,        // new oblast, new country, name
    StateCountry,         // new state, new country, name
    ProvinceCountry,      // new province, new country (Antarctica named), name
    StateProvince,        // new state or province, name
    ContinentZone,        // continent, new zone, name
    AsiaCountryOrPrefix,  // new country for an Asian station, else new prefix; name
    PrefixCountry,        // new prefix, new country, name
    Mult7,                // multiplier (7 letters), name
    Mult2,                // multiplier (2 letters), name
    MultFlag,             // "1" for a new multiplier, name
};

// The band and mode boxes of the entry strip where the contest's own
// entry controls are not built.
struct EntryBoxes {
    const char* const* bands = nullptr;  // bandCount entries (none: no boxes)
    int bandCount = 0;
    const char* defaultBand = nullptr;  // null: the first band
    const char* const* modes = nullptr;
    int modeCount = 0;
    // While the station works the VHF range (cf_BandRange set), the first 14
    // VHF-and-up bands from 2 m, with the same modes.
    bool vhfInRange = false;
};

// The review dialog's contacts filter.
enum class ReviewFilterKind {
    Modes,            // "CW", "Ph", "Dg", "All", the box at x 10
    CwSsb,            // "CW", "SSB", "All", the box at x 25
    DigitalAnalogue,  // "Dg", "An", "All", the box at x 25
};

// The label of the review's output button (None: no button).
enum class ReviewOutput { None, Cabrillo, TextLog };

// How the review grid is filled again after the output dialog.
enum class OutputRefill {
    None,
    FirstColumn,  // no kept row, the cursor's column 0
    NoCursor,     // no kept row, no column
};

// The record flag by which a station gets the review grid's layout of its
// side, where a contest has one layout for each side.
enum class ReviewSide {
    None,
    HostStation,  // cf_HostStn non-zero: a station in the host country
    ArrlSide,     // cf_ArrlSide non-zero: a station on the W/VE side
    AsiaSide,     // cf_AsiaSide non-zero: a station in the region
};

// The review dialog's rules of a contest.
struct ReviewFacts {
    // The log columns, beyond the common ones, that the review grid reads
    // (unused entries null).
    const char* columns[4] = {};
    ReviewFilterKind filter = ReviewFilterKind::Modes;
    ReviewOutput output = ReviewOutput::None;
    // The review grid's layout is the one of the side the record's flag names.
    ReviewSide layoutSide = ReviewSide::None;
    // After a change of the filter or of the order, the cursor goes to the
    // first row in the column it was in (false: no row keeps it).
    bool filterKeepsCursor = false;
    bool orderKeepsCursor = false;
    // The output command: the re-score passes before the dialog (a second
    // pass runs behind the recalculating notice when outputRescoreNotice),
    // whether the output's open time is stamped, whether the dialog opens
    // again while it asks to be rebuilt, and the refill after it.
    int outputRescorePasses = 1;
    bool outputRescoreNotice = false;
    bool outputStampsOpenTime = true;
    bool outputReopens = true;
    OutputRefill outputRefill = OutputRefill::None;
    // Where the record splits the categories (cf_SplitCtgry), the contact
    // editor is given the HF category while the filter is on its first
    // item, else the VHF category (false: the category always).
    bool editCategoryFollowsFilter = false;
    // The review grid's layout, made by the contest's module (null: the
    // contest has no review grid), and the layout of a station on the side
    // layoutSide names (null: the one layout on either side).
    ReviewLayout (*layout)() = nullptr;
    ReviewLayout (*sideLayout)() = nullptr;
};

// The Cabrillo log of a contest: the header's rules, the contact lines,
// the Cabrillo dialog, and the import of a Cabrillo log.
struct CabrilloFacts {
    // The name on the CONTEST: line (null: the line names none), followed
    // by the mode word when nameTakesMode.
    const char* name = nullptr;
    bool nameTakesMode = false;
    // The CONTEST: value earlier versions of this program wrote for the
    // contest (null: none); the import still takes it.
    const char* earlierName = nullptr;
    // Other loggers' CONTEST: values for the contest, each with its rank in
    // the one order in which the import searches every contest's values: a
    // value read that is part of one of them names the contest, the value
    // with the lowest rank winning.  No two values share a rank.
    struct OtherLoggerValue {
        const char* value;
        int rank;
    };
    std::vector<OtherLoggerValue> otherLoggerValues;
    // The score the header claims (null: none).
    std::int64_t (*claimedScore)(wxSQLite3Database&) = nullptr;
    // The claimed score is counted again from the log when the file is
    // written, rather than taken as the dialog showed it.
    bool scoreCountedAtWrite = false;
    // The single-band choice of the dialog: the contest's DX totals of each
    // band (null: no choice); its list begins at 80 m when bandChoiceFrom80.
    const DxParams& (*bandChoiceParams)() = nullptr;
    int (*bandChoiceMultipliers)(const DxBandTotals&) = nullptr;
    bool bandChoiceFrom80 = false;
    CabrilloOperatorRule operatorRule = CabrilloOperatorRule::SingleWhenNamed;
    CabrilloStationRule stationRule = CabrilloStationRule::ByCall;
    CabrilloPowerRule powerRule = CabrilloPowerRule::Chosen;
    CabrilloModeRule modeRule = CabrilloModeRule::ModeChoice;
    // The CATEGORY-BAND: value whatever the form says (null: from the form).
    const char* fixedBand = nullptr;
    CabrilloTransmitterRule transmitterRule = CabrilloTransmitterRule::One;
    // The CATEGORY-OVERLAY: values of a ticked rookie box and a ticked
    // overlay box (null: no overlay for it).
    const char* rookieOverlay = nullptr;
    const char* overlay = nullptr;
    // The header leaves out the empty OVERLAY and ASSISTED lines.
    bool omitsEmptyCategories = false;
    // A rookie gives the date first licensed (kept, and in the soapbox).
    bool firstLicensed = false;
    CabrilloStationBox stationBox = CabrilloStationBox::None;
    CabrilloOverlayBoxes overlayBoxes = CabrilloOverlayBoxes::None;
    // A multi-operator category lists the operators.
    bool multiListsOperators = false;
    CabrilloSingleScore singleScore = CabrilloSingleScore::Whole;
    // Digital contacts are written CW and FM contacts PH.
    bool cwAndPhoneOnly = false;
    // Two four-hour blocks may be nominated; the contacts outside them are
    // written X-QSO.
    bool nominatedBlocks = false;
    CabrilloQsoTail qsoTail = CabrilloQsoTail::None;
    // The band choice's label names no category.
    bool plainBandLabel = false;
    CabrilloPowerList powerList = CabrilloPowerList::None;
    // A single operator's power list follows the chosen band item.
    bool powerFollowsBand = false;
    // The dialog offers the assisted box; a ticked overlay box rules it out
    // (and it the overlay) when overlayExcludesAssisted.
    bool assistedBox = false;
    bool overlayExcludesAssisted = false;
    // The dialog offers no submit button.
    bool noSubmit = false;
    // The width, zero-padded, of a numeric received exchange read from a
    // Cabrillo log (0: as read).
    int importExchangeDigits = 0;
    // --- The log the organiser takes, and the dialog's own form of it.
    // The Cabrillo version of the header: 3, or 2 (the 2.0 header, whose
    // category is the one chosen on the contest's own form).
    int version = 3;
    // The extension of the file name behind the own call.
    const char* fileExtension = ".LOG";
    // The dialog shows the contest's own form: its category list, with the
    // band boxes of the single- and tri-band categories and the tallies of
    // the choice, and no club or location; the claimed score it opens with
    // is the tally of every band and mode; the log is said to be printed to
    // its file.
    bool ownForm = false;
    // The multiplier marks are made again for the mode of each category
    // chosen on the own form, and for every mode as the dialog closes.
    bool marksFollowCategory = false;
};

// The submission dialogs: the upload to the society's server (Society, and
// FieldDay with a description of the log), the mail to the contest manager
// and the organiser's web page.
enum class SubmitDialogKind { None, Society, FieldDay, Email, WebPage };

// How the Cabrillo dialog hands the finished log to the contest's organiser:
// the submission code of a CW (or digital) log and of a phone log (null:
// the contest has none) and the dialog that sends it.
struct SubmissionFacts {
    const char* cwCode = nullptr;
    const char* phoneCode = nullptr;
    SubmitDialogKind dialog = SubmitDialogKind::None;
};

// The contact editor's rules of a contest: the checks of a save and what a
// save refreshes.  The form it shows is named by the window side of the
// table (contests/contest_table_ui.h).
struct EditFacts {
    // The saver of the contest's editor form, in its module (null: the
    // contest has no form).
    EditSaver saver = nullptr;
    // The line a save's database error is reported with (0: 3000 and the
    // contest number).
    int errorLine = 0;
    EditReportCheck reportCheck = EditReportCheck::NormaliseSent;
    EditNumberRule numbers = EditNumberRule::None;
    EditCountryRefresh countryRefresh = EditCountryRefresh::None;
    // The characters of a pick-list entry the received field gets.
    int pickCodeLength = 4;
    // The pick list is built again for each new call.
    bool pickListFollowsCall = false;
    EditNameTip nameTip = EditNameTip::NameComment;
    EditLookup lookup = EditLookup::None;
    // The report-and-serial form judges an edit with the check Log QSO
    // judges a contact with (null: the form is not the contest's).
    EntryCheck (*entryCheck)(const EntryFields& entry) = nullptr;
    // The DX form's received exchange and band choice.
    EditDxExchange dxExchange = EditDxExchange::None;
    EditDxBands dxBands = EditDxBands::Hf;
    // A station that works both modes may change a contact's mode.
    bool modeChangesWhenMixed = false;
    // The mode choice lists FM before AM.
    bool fmBeforeAm = false;
    EditDistance distance = EditDistance::None;
    // A contact without a frequency is saved with an empty frequency text
    // rather than a blank.
    bool emptyFrequency = false;
    // A saved edit re-scores every band: a multiplier counts once in the
    // whole contest.
    bool rescoresAllBands = false;
    // The lookup of a call with a "/MM" or "/AE" suffix (or a bare "/") takes
    // the call before the slash.
    bool lookupDropsMaritime = false;
};

// The re-score's rules of a contest: the case that scores each contact
// and the multiplier pass, either the shared DX ones over the contest's DX
// rules or the contest's own.
struct ScanFacts {
    // A DX contest's rules, scanned by the shared DX case (null: none).
    const DxRules& (*dxRules)() = nullptr;
    // The shared DX case and multiplier pass that scan those rules.
    void (*dxCase)(ScanTable&, const ScanContext&, const DxRules&) = nullptr;
    void (*dxMultsPass)(ScanTable&, const ScanContext&, const DxRules&, const wxString& modeSelection) = nullptr;
    // The DX multiplier pass runs on those rules; per mode for Polish DX.
    bool dxMults = false;
    bool dxMultsPerMode = false;
    // A contest's own re-score case and multiplier pass (null: none).
    void (*ownCase)(ScanTable&, const ScanContext&) = nullptr;
    void (*ownMults)(ScanTable&, const ScanContext&) = nullptr;
    // Questions and notices before the pass takes the database.
    void (*prepare)() = nullptr;
    // The wait line of a band-by-band scan dialog (null: the plain dialog).
    const char* wait = nullptr;
    // The message of an all-band pass limited to a period, with the hour and
    // minute it starts (null: the plain message).
    const char* periodMessage = nullptr;
    // The columns the case reads (ScanField bits), the call aside.
    unsigned fields = 0;
};

// The calendar of a contest: the start date the configuration dialog
// proposes and the period of a running.
struct CalendarFacts {
    // The start date the dialog proposes, from today's date alone (null: by
    // startInYear).
    wxString (*startFromToday)(const CalendarDate& today) = nullptr;
    // The start date of the running in `year`, on the CW weekend when `cw`
    // (null: no rule; the stored date stays).  A running's date is still
    // proposed startKeptDays after it, for logging after the contest.
    wxString (*startInYear)(int year, bool cw) = nullptr;
    int startKeptDays = 60;
    // The configuration dialog leaves the stored start date as it is and
    // proposes none.
    bool dialogKeepsStoredStart = false;
    // The dialog takes the stored start date again only for the mode it was
    // stored with.
    bool storedStartPerMode = false;
    // The period of a running that starts on `date` (null: the start time
    // and the length of the contest's times).
    ContestPeriod (*periodFrom)(const wxString& date) = nullptr;
    // The start date depends on the mode (the CW and phone weekends differ).
    bool startByMode = false;
};

// The log window, the worked-stations window and the statistics window of a
// contest (the Worked List button that opens the second on the main window).
struct LogWindowFacts {
    // --- The log window: the log columns, beyond the common ones, that its
    // grid reads (unused entries null), and the columns after the points.
    const char* columns[4] = {};
    LogWindowTail tail = LogWindowTail::None;
    // Its band check boxes: the first bandCheckCount entries of bandChecks.
    const char* const* bandChecks = BandsAll;
    int bandCheckCount = 6;
    LogBandItems bandItems = LogBandItems::AllOrSelected;
    // It can list the entry day's contacts only.
    bool dayFilter = false;
    // The exchange is the reports alone (the log window heads them RST).
    bool exchangeIsReports = false;
    // Points are kept in hundredths; the log window shows them whole.
    bool pointsInHundredths = false;
    // A new shire or zone multiplier marks the received exchange.
    bool marksNewShireOrZone = false;
    // An invalid contact marks the received exchange only, not the whole row.
    bool invalidMarksExchangeOnly = false;
    // The contest runs on the three low HF bands; the log and worked windows
    // keep their band ticks under keys of their own.
    bool lowBandsOnly = false;

    // --- The worked-stations window: its list and marking style.
    WorkedDispatch worked = {WorkedBuilder::Hf, 0};
    // The Worked List button is offered.
    bool workedListOffered = true;
    // The can-work box is disabled.
    bool workedCanWorkDisabled = false;
    // The list numbers the bearings (the VHF lists always do).
    bool workedBearingsNumbered = false;
    // The window offers the export button.
    bool workedExport = false;
    // The list's marking checks the activated locator.
    bool workedMarkChecksLocator = false;

    // --- The statistics window: the collector of the hour bins of the
    // chosen band or mode (null: none; the bins stay empty).
    std::unique_ptr<StatCollector> (*statCollector)(const wxString& choice, int contest) = nullptr;
    // The band choice the window offers.
    StatPanelKind statPanel = StatPanelKind::Hf;
    StatHeading statHeading = StatHeading::Multipliers;
    ChartUnderline chartUnderline = ChartUnderline::ContestHours;
    // The chart's second bar counts points rather than multipliers.
    bool chartCountsPoints = false;
    // The statistics follow the main window's band, not the stored choice.
    bool statFollowsFrameBand = false;
    // A click on the chart's scale collects the statistics again.
    bool statScaleRecollects = false;
};

// The list of the About box that names a contest, and the contest's line
// there: its text and the place of the line from the top of the box.
enum class AboutList { None, Supported, ZealandSupported, Other };
struct AboutLine {
    const char* text = "";
    AboutList list = AboutList::None;  // None: the box does not name the contest
    int y = 0;
};

// What the configuration page's location choice sets in the record.
enum class LocationRow { Nothing, ArrlSide, HostStation, PolishStation };

// Where the configuration page places the controls whose place is not the
// same on every contest's page, in pixels from the dialog's top left.
struct PagePlace {
    int x = 0, y = 0;
};
// The locator row: the label, the field under it and the button that adds
// activated locators.
enum class LocatorRowForm {
    Standard,        // label at y 322, a 180-wide field at y 362, the button beside the field
    NarrowField,     // as Standard with a 150-wide field
    ButtonBelow,     // as Standard with the button under the field (y 392)
    RaisedWide,      // label at y 312, a 280-wide field at y 348, the button beside the field
};
// The place of the page's note: right of the category row
// (BesideCategoryRow); else, on a page with a locator, beside the locator
// label (ByControls) or under the locator field (UnderLocatorField); else
// under the own call.
enum class PageNotePlace { ByControls, BesideCategoryRow, UnderLocatorField };
struct ConfigPagePlacement {
    // The category row (category, station type, branch and section, the
    // QRP and N/w Stat ticks) stands at y 200 rather than 220.
    bool categoryRowRaised = false;
    // The exchange label; its field stands under it at y 225.
    PagePlace exchange = {250, 200};
    // The mode box, its choices side by side or stacked in one column.
    PagePlace modeBox = {235, 195};
    bool modeBoxStacked = false;
    // The x of the location box (at y 260).
    int locationBoxX = 240;
    LocatorRowForm locatorRow = LocatorRowForm::Standard;
    PageNotePlace pageNote = PageNotePlace::ByControls;
};

// What the automatic logging of a test run types after the report in the
// received field: nothing (the contest is not logged automatically), a
// serial number (the All Log window is opened beside it) or a shire.
enum class AutoLogReceived { None, Serial, Shire };

struct ContestDescriptor {
    int number = -1;
    const char* tag = "";  // the contest module's two letters ("" for none)
    // The name the program shows and the record stores, without the blanks
    // that pad it to 25 characters (PaddedContestName pads it), and the
    // other name a record written elsewhere may store for it (null: none).
    const char* name = "";
    const char* storedNameAlias = nullptr;
    // Its line in the About box.
    AboutLine about;
    // The default UTC start and length, "HH:MM, Nh" (read by ContestStartHour
    // and ContestLength).
    const char* times = "00:00,  0h";

    // --- The shell --------------------------------------------------------
    LogQsoDispatch logQso = LogQsoDispatch::Nothing;
    // A grid painter and an entry-control builder of its own.
    bool hasGrid = false;
    // The band and mode boxes the set-up builds without the contest's own
    // entry controls.
    EntryBoxes entryBoxes;
    // The reference database the set-up brings up to date.
    ReferenceDbRefresh referenceDb = ReferenceDbRefresh::None;
    // Label of the call-prefix check box: "VK", "ZL" or "" for none.
    const char* prefixCheckLabel = "";
    // Serial numbers are sent, on the side named (Any: always).
    bool sendsSerials = false;
    StationSide serialSide = StationSide::Any;
    // The kept groupings of the first logging grid (null: it reads the log
    // totals only).
    std::vector<KeptGrouping> (*firstGridGroupings)() = nullptr;
    // The first grid shows the country of the call field at every redraw.
    bool gridShowsCountry = false;
    // Minutes before a station may be worked again on the same band (0:
    // no repeat window).
    int repeatWindowMinutes = 0;

    // The scoring-period countdown and the fixed-minute refresh.
    PeriodClock periodClock = PeriodClock::None;
    MinuteRefreshRule minuteRefresh;

    // --- The re-score -----------------------------------------------------
    // Its case and multiplier pass, and the dialog it runs behind.
    ScanFacts scan;
    // A prefix added to the country database re-scores the whole log (the
    // countries of the contacts decide the score).
    bool countryChangeRescores = false;

    // --- The outputs -------------------------------------------------------
    // The output is a dialog of the contest's own rather than the common
    // Cabrillo log dialog (what it writes, a text log or a Cabrillo log of
    // its own, is what review.output labels).
    bool ownOutputDialog = false;

    // --- The Cabrillo log -------------------------------------------------
    // Its header, its contact lines, the dialog that writes it and the
    // import that reads one.
    CabrilloFacts cabrillo;
    // Its submission from the Cabrillo dialog.
    SubmissionFacts submission;

    // --- The log, worked-stations and statistics windows -------------------
    // Their columns, band ticks, lists, marks and charts.
    LogWindowFacts logWindows;

    // --- The review dialog ---------------------------------------------------
    // Its grid's columns, its filter, output button, kept cursor and output
    // steps.
    ReviewFacts review;

    // --- The contact editor ------------------------------------------------
    // Its forms, its checks and what a saved edit refreshes.
    EditFacts edit;
    // --- The configuration dialog and the calendar --------------------------
    // The page of the configuration dialog.
    ConfigPage configPage = ConfigPage::ChooseContest;
    DbTypeRow dbTypeRow = DbTypeRow::None;
    // The page chooses its category row itself (the stored category is not
    // selected again).
    bool pageChoosesCategory = false;
    // Once contacts are logged the category may still be changed, and the
    // call sign may not.
    bool categoryOpenWithContacts = false;
    bool callSignLockedWithContacts = false;
    LocationRow locationRow = LocationRow::Nothing;
    // Where the page's controls stand where they differ from page to page.
    ConfigPagePlacement configPlacement;
    // The dialog's "Contest:" choice offers the contest.
    bool offeredInContestChoice = true;
    // The page offers the transverter set-up and the saved record keeps the
    // bearing port (the contests with VHF bands).
    bool vhfStationSetup = false;
    // The start date the dialog proposes and the period of a running.
    CalendarFacts calendar;
    // --- The entry fields, the other-contacts box and the title -------------
    // What the entry fields and the band and mode steps do with the
    // operator's edits and choices.
    EntryRules entry;
    // The country candidates of a call keep the Russian Antarctic bases
    // beside another entity (elsewhere they are dropped from two or more).
    bool offersRussianAntarctic = false;
    // How the other-contacts box shows an earlier contact.
    OtherSentShown otherContactSent = OtherSentShown::Serial;
    OtherCommentShown otherContactComment = OtherCommentShown::Comment;
    // What the main window's title shows after "Catg:".
    TitleCategory titleCategory = TitleCategory::Plain;
    // --- The shell's windows and the station hardware ---------------------
    // The entry strip has a fifth field, the transmitter power: the first
    // information line stands further left and the narrow layout's Recall
    // Last lower and smaller.
    bool entryPowerField = false;
    // What the right strip shows of the activated locator or shire.
    ActivationDisplay activation = ActivationDisplay::None;
    // The operator marks the start of each contact: a Start QSO button, and
    // Recall Last marks the start rather than recalling.
    bool marksContactStart = false;
    // Recall Last takes the newest contact of any band, a multi-operator
    // station's too.
    bool recallAnyBand = false;
    // A single operator's Recall Last call-sign fetch reads the log.
    bool recallsLastCallSign = false;
    // Clearing the entry: the worked type follows the category ("M" for
    // "OM", else "O"); the entry fields turn white; the information line
    // is emptied.
    bool clearPicksWorkedType = false;
    bool clearWhitensEntry = false;
    bool clearEmptiesInfoLine = false;
    // When the other-contacts box tells the bands may be worked again.
    CanWorkAgain canWorkAgain = CanWorkAgain::None;
    // When the Log QSO button's look tells a blank-save contact is ready.
    ReadyLogLook readyLogLook = ReadyLogLook::None;
    // The contest runs in two parts with a pause between them.
    bool twoParts = false;
    // The period clock counts the eight hours from the first contact of the log.
    bool periodFromFirstContact = false;
    // The focus goes back to the entry field after 60 idle seconds, not 4.
    bool slowFocusReturn = false;
    // The antenna relay board is started with the station hardware.
    bool antennaRelays = false;
    // A transverter mapping code also switches the band-range box.
    bool xvtrSwitchesRange = false;
    // --- The station log -----------------------------------------------------
    // The log is a station's own log: each contact has a start and an end.
    bool stationLog = false;
    // --- The configuration record -------------------------------------------
    // The activated locator is kept as its 4-character square.
    bool fourCharacterLocator = false;
    // How the distance to a worked locator is measured.
    LocatorDistanceRule locatorDistance = LocatorDistanceRule::Sphere;
    // The saved record marks a VK, ZL or P2 call sign as a VK station.
    bool vkStationByCall = false;
    // While it is the running contest, calls of the Australian external
    // territories (VK9, VK0) count as VK calls (arCall::IsVk) wherever the
    // configuration dialog classifies a call.
    bool vkTerritoriesAreVk = false;
    // The page offers the switch of the contest radar.
    bool contestRadarSwitch = false;
    // The dialog offers "AskSave": the question whether to log the contact
    // typed, asked after some idle seconds.
    bool offersAskSave = true;
    MultiOperatorRule multiOperator = MultiOperatorRule::CheckBox;
    ParticipationCheck participation = ParticipationCheck::Anyone;
    // --- The ADIF log ---------------------------------------------------------
    // The ADIF records carry the own and the worked locators.
    bool adifLocators = false;
    // The ADIF records carry the transmitter power.
    bool adifTxPower = false;
    // The contest whose ADIF log the import may take as well, chosen in the
    // dialog (0: none).
    int adifAlsoImports = 0;
    // An ADIF import adds the log's own locators to the activated ones.
    bool adifImportAddsActivatedLocators = false;
    // --- The test hooks --------------------------------------------------------
    AutoLogReceived autoLogReceived = AutoLogReceived::None;
};

// Whether a fact kept for `side` holds for the record's station.
bool SideHolds(StationSide side, const ContestConfig& record);
// Whether the record's station is on the side of the review layout `side`
// names (never for None).
bool OnReviewSide(ReviewSide side, const ContestConfig& record);

// Leading numbers of the contest's times: the start hour (before ':') and
// the length (after the first comma, blanks skipped).
int ContestStartHour(const ContestDescriptor& contest);
int ContestLength(const ContestDescriptor& contest);
