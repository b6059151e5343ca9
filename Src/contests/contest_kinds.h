// Kinds of window a contest asks for, named here so that the contest table
// can give them without reaching up into the windows that show them.
#pragma once

// Which worked-stations list a contest gets.
enum class WorkedBuilder { AllBand, Hf, Vhf, OneBand, StationLog };

struct WorkedDispatch {
    WorkedBuilder builder;
    int style;  // marking style 0..9 (0: no marking)
};

// Which statistics panel a contest gets.
enum class StatPanelKind { AllBands, OneBand, Vhf, Hf, NoDisplay };

// What Log QSO does for a contest number.
enum class LogQsoDispatch {
    Nothing,    // 0, 19 and numbers outside 1..27: the handler returns at once
    ResetOnly,  // 26: no rules; the entry is still refreshed and reset
    Member,     // the contest's Log<XX>Qso member stores the contact
};

// Which reference database a contest's set-up reads again.
enum class ReferenceDbRefresh { None, NameDb, CountryDb };

// --- The Cabrillo log and the editor ------------------------------------------

// The CATEGORY-OPERATOR: line.
enum class CabrilloOperatorRule {
    SingleWhenNamed,  // SINGLE-OP when the category says "Single", else MULTI-OP
    AlwaysSingle,     // SINGLE-OP whatever the category
    MultiWhenNamed,   // MULTI-OP when the category says "Multi", else SINGLE-OP
};

// The CATEGORY-STATION: line.
enum class CabrilloStationRule {
    ByCall,      // MOBILE, PORTABLE or FIXED as the call sign says
    ByCategory,  // PORTABLE when the category says "Portable", else FIXED
};

// The CATEGORY-POWER: line.
enum class CabrilloPowerRule {
    Chosen,                   // the word of the chosen power
    QrpWhenSingleTicked,      // QRP for a single operator with the station box ticked, else HIGH
    QrpWhenFlagged,           // QRP when the form's QRP flag is set, else HIGH
    ChosenWhenSingle,         // the chosen power for a single operator, else HIGH
    ChosenWhenSingleOrOneTx,  // the chosen power for a single operator or one transmitter, else HIGH
    AlwaysHigh,               // HIGH
};

// The CATEGORY-MODE: line.
enum class CabrilloModeRule {
    ModeChoice,      // CW or SSB as the mode choice says
    SingleModeItem,  // a single operator's CW or SSB from the mode item, else MIXED
    AlwaysMixed,     // MIXED
    FormMode,        // the form's mode ("MIX" written MIXED)
    CategoryMode,    // the category's mode; MIXED for the mixed and the non-ZL categories
};

// The CATEGORY-TRANSMITTER: line.
enum class CabrilloTransmitterRule {
    One,                       // ONE
    NoLine,                    // the header has no such line
    UnlimitedWhenMultiTicked,  // UNLIMITED for a multi-operator with the station box ticked, else ONE
    ByCategory,                // ONE (single or one Tx), TWO (two Tx) or UNLIMITED
};

// The power list the Cabrillo dialog offers.
enum class CabrilloPowerList {
    None,                  // no list
    Qrp100WhenSingle,      // a single operator: High, Low <= 100W, QRP; else High
    Qrp100OrLow100,        // as Qrp100WhenSingle, and one transmitter: High, Low <= 100W
    Qrp150OrLow150,        // a single operator: High, Low <= 150W, QRP; one transmitter: High, Low <= 150W; else High
    Qrp150WhenSingle,      // a single operator: High, Low <= 150W, QRP; else High
    Low100WhenSingle,      // a single operator: High, Low <= 100W; else High
    Qrp100,                // High, Low <= 100W, QRP for every category
    Low100WhenAsiaSingle,  // an Asian station not multi-operator: High, Low <= 100W; else High
    Low100UnlessMulti,     // a multi-operator: High; else High, Low <= 100W
};

// The station box of the Cabrillo dialog (its tick is kept with the log).
enum class CabrilloStationBox {
    None,
    QrpOrUnlimited,   // the category panel: QRP for a single operator, unlimited transmitters otherwise
    MultiTransmitter, // multi-transmitter, for a category that is no single operator's
};

// The overlay boxes of the Cabrillo dialog for a single operator.
enum class CabrilloOverlayBoxes {
    None,
    RookieAndClassic,    // rookie, and the classic overlay
    RookieAndTribander,  // rookie, and the tribander and wires overlay
    JuniorAndSenior,     // junior and senior operator, for an Asian station
};

// The score a single operator claims.
enum class CabrilloSingleScore {
    Whole,     // the log's claimed score
    BandItem,  // the score of the chosen band item
    ModeItem,  // the score of the chosen mode item (the dialog offers the mode choice)
};

// What follows the received exchange on a QSO: line.
enum class CabrilloQsoTail {
    None,
    Points,          // the contact's points, two wide
    TwoTxFlag,       // in a two-transmitter category: " 0" or " 1" for the other transmitter
    TwoOrOneTxFlag,  // as TwoTxFlag, also in a one-transmitter category
};

// The report checks every save makes after the call's.
enum class EditReportCheck {
    NormaliseSent,  // the sent report is written in the mode's form
    None,           // no report is checked
    RsBoth,         // both reports must be RS(T) reports of the mode
};

// How the number fields of the editor cut and check what is typed.
enum class EditNumberRule {
    None,               // upper-cased only
    ThreeSentFourRcvd,  // sent: 3 characters; received: 4
    ThreeBoth,          // 3 characters in both
    ThreeSent,          // sent: 3 characters; received: upper-cased only
    SerialOrPortable,   // sent: 3 characters; received: up to 4 digits or 'P', else the last one rings
    DigitFirst,         // a first character that is no digit rings and goes
    FourBoth,           // 4 characters in both
    TwoBoth,            // 2 characters in both (a zone)
    StateOrFour,        // the state side rings on an unknown state or province; the other side 4 characters
};

// How the call field rebuilds the editor's country display.
enum class EditCountryRefresh {
    None,               // the display stays
    Rebuild,            // rebuilt for the new call
    RebuildKeeping,     // rebuilt, keeping the current country selected
    RebuildKeepingZone, // rebuilt with the CQ zone, keeping the current country selected
    RebuildZone,        // rebuilt with the CQ zone
};

// The tool tip of the editor's name field.
enum class EditNameTip {
    NameComment,        // the name or comment
    LocationName,       // location and name or comment
    WorkedLocatorName,  // worked locator and name or comment
    MemberName,         // member and name or comment
};

// The look-up button of the editor.
enum class EditLookup {
    None,
    AddName,    // adds the name to the name database (when it opens)
    AddPrefix,  // adds the prefix to the country database (when it is there)
};

// What the DX form's received exchange is.  The form's labels and tips, the
// sent exchange it shows, the zone of its country display, how a save reads
// the exchange and the message on a bad one follow it.
enum class EditDxExchange {
    None,              // not the DX form
    Serial,            // report and serial (the tip tells of 3 digits)
    SerialFourDigits,  // report and serial (the tip tells of 4 digits)
    CqZone,            // report and CQ zone
    ZoneOrPrefecture,  // a host station's: CQ zone or prefecture; any other's: prefecture
    ItuZone,           // report and ITU zone or society abbreviation
    PowerOrStateProv,  // a W/VE station's: the power; any other's: a state or province from a pick list
    Age,               // report and age
};

// The bands the DX form's band choice offers.
enum class EditDxBands {
    Hf,           // the six HF bands
    From80,       // the five from 80 m
    From80OffCw,  // the five from 80 m, the six while the station works CW
};

// The distance display of the editor's locator forms.
enum class EditDistance {
    None,
    OwnLocator,     // from the station's activated locator
    ChosenLocator,  // from the activated-locator choice: both locators of at least 6 characters
    ChosenSixOnly,  // the same, both of exactly 6 characters
};

// The page of the configuration dialog a contest gets: the rows it asks for
// and how the call sign, the category and the country choice act on them.
enum class ConfigPage {
    ChooseContest,         // no contest chosen: the category row asks for one (the record keeps number 0)
    NoPage,                // no rows of its own
    CategoryAndNet,        // category; a multi-operator station's network rows
    CategoryNetAndYears,   // the same and the years licensed
    LocationAndQrp,        // the location as category and the QRP box; the start date fixed
    MixedOnly,             // the mixed category alone, fixed, with a note
    HomeOrPortable,        // home or portable (a portable's operator group), activated locators, blank save
    LocatorsAdded,         // activated locators and the button that adds more
    HomePortableOrRover,   // home, portable or rover, locators, manual frequency, radar, blank save
    ShireOrDx,             // a home station's shire, a DX station's CQ zone
    LocatorAndPower,       // QTH or portable, one locator, transmitters and default power
    CategoryOnly,          // the category choice alone
    ZlSections,            // a ZL station's sections, else the sections outside ZL (a warning beyond the Pacific)
    ZlFieldStation,        // a ZL station's home or field station and its section branch
    ZlCategory,            // the category; the ZL station told by the call
    NoCategory,            // neither category nor start date
    DxTwoModes,            // DX: category, CW or phone, home country
    DxTwoModesCqZone,      // the same and the CQ zone
    DxTwoModesHost,        // the same as DxTwoModes; host or foreign station told by the call's prefix
    DxUsaCanadaSide,       // DX: W/VE side or not, a state or province, else the power
    DxUsaCanadaMexicoSide, // DX: CW, phone or mixed by category; W/VE/XE side and its state, province or region
    DxThreeModesItuZone,   // DX: CW, phone or mixed by category, the ITU zone
    DxJapanHost,           // DX: Japanese station or not, prefecture or CQ zone
    DxPolishProvince,      // DX: Polish station or not, its province
    DxAsianSide,           // DX: Asian, Japanese or other station, operator's age
    DxIndonesianHost,      // DX: Indonesian station or not, a power note
};

// Whether the configuration page offers the database type row (a station's
// own log, or the master or a remote station of a networked log).
enum class DbTypeRow {
    None,             // the log is the station's own
    Offered,          // always offered
    TwoTransmitters,  // offered to a category with two transmitters ("Two Tx") only
};

// --- The shell's windows --------------------------------------------------------

// What the right strip shows of the activated locator or shire; it is made
// again when the window's height changes.
enum class ActivationDisplay {
    None,
    Label,          // a label with the activated locator at the foot of the strip
    ShireChoice,    // the activated shire's choice, beside its label
    LocatorChoice,  // the activated locator's choice, 135 above the foot
};

// How the other-contacts box tells when a band may be worked again.
enum class CanWorkAgain {
    None,
    Blocks,  // from the next of the contest's time blocks
    Timed,   // a fixed time after the contact
};

// When the Log QSO button's look tells a blank-save contact is ready.
enum class ReadyLogLook {
    None,
    Always,
    VhfRange,  // with the VHF band range chosen
};

// --- The log, worked-stations and statistics windows -----------------------

// The band box of the log window.
enum class LogBandItems {
    AllOrSelected,       // all bands, or the ticked bands
    AllHfVhfOrSelected,  // all bands, HF, VHF and up, or the ticked bands
    LogOnly,             // the single "Log" item: the main window's band
};

// What the heading of the HF statistics panel says the chart counts.
enum class StatHeading {
    Multipliers,      // contacts and multipliers per hour
    Points,           // contacts and points per hour
    OperatingPoints,  // contacts and points per operating hour
};

// The period the chart underlines in blue.
enum class ChartUnderline {
    ContestHours,  // the hours of the contest
    Days,          // the days of the contest
    ActiveHours,   // the hours the station was active
};

// --- The configuration record ------------------------------------------------

// How the saved record tells a multi-operator station.
enum class MultiOperatorRule {
    CheckBox,                   // the multi-operator box
    MultiCategoryOrCheckBox,    // a "Multi" category, else the box
    MultiCategoryOnly,          // a "Multi" category; the box is not read
    MultiTxCategoryOrCheckBox,  // a "Multi" category that is not "One Tx", else the box
};

// Whom the set-up asks whether the call sign may take part.
enum class ParticipationCheck {
    Anyone,           // no question
    VkZlP2OrVkCall,   // a station in VK, ZL or P2, or a VK call anywhere
    VkOrZl,           // a VK or ZL station
};
