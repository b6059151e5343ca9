// ALARA contest (contest 11, tag AL): its rules as plain functions.
//
// Contacts on five HF bands and on EchoLink (" E/Lnk", always in VoIP).  The
// exchange is a report and a serial number (or the letter "A" in place of
// the received serial), plus the worked operator's category letter and name:
// the stored name is "M: ", "N: " or "O: " followed by the name.  Points: 5
// for a member (M), 4 for a non-member (N), 3 for anyone else, doubled on
// CW.  An OM station may only work members and non-members.
//
// A repeat is a contact with a station already counted on the same band in
// the same group of modes (CW; SSB, AM and FM; VoIP) within 59 whole minutes
// either side, ends included; repeats and contacts that do not count block
// nothing.  A contact saved with a bad received exchange, or against the OM
// rule, does not count ("I"); that verdict goes before the repeat rule.
//
// Log QSO, the grid painter, the statistics collector and the re-score case
// all call these functions, so a contact is scored the same way whichever
// path scores it.
#pragma once

#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "core/config_record.h"

#include <memory>
#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct ContestDescriptor;

class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

inline constexpr int AlContestNumber = 11;
inline constexpr const char* AlSourceName = "alarac";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout AlReviewLayout();

// The repeat window either side of a contact, in whole minutes (ends included).
inline constexpr int AlRepeatMinutes = 59;

// The band box (and the summary's rows), the mode box and the worked-type box.
extern const char* const ALBandList[6];
extern const char* const ALModeList[5];
extern const char* const ALWorkedTypeList[3];
inline constexpr const char* AlEchoLinkBand = " E/Lnk";
inline constexpr const char* AlVoipMode = "VoIP";

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

struct AlSetup {
    std::vector<wxString> bands;
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 0;
    bool modeBoxEnabled = true;  // not on " E/Lnk"
    bool timeToGoTicked = false;
    int modeSel = 0;       // ContestModeSel: 1 for "CW ", else 0
    wxString sentReport;   // "599" or "59"
    wxString infoLine;     // the next serial
    wxString categoryLine; // the station's own category: "Mbr", "Non" or the text
};
// What the set-up builds from the record: the stored band when the box lists
// it (else " 40 m " in SSB), the stored mode ("VoI" read as "VoIP"; else
// "SSB"); VoIP and " E/Lnk" go together.  Writes back cf_Band, cf_CurMode
// (three characters) and the band's entry of cf_BandMode, and sets the
// shell's ContestModeSel.
AlSetup AlSetupControls(ContestConfig& record);
// The second information line: "Mbr" for "YL Member", "Non" for
// "YL Non-Member", otherwise the category as it is.
wxString AlCategoryLine(const wxString& category);

// ---------------------------------------------------------------------------
// Rules.

enum class AlModeGroup { Cw, Phone, Voip };
// The group of a mode label or stored mode: "C..." CW, "V..." VoIP, any
// other phone.
AlModeGroup AlModeGroupOf(const wxString& mode);

// Points of a counting contact: 5 for "M", 4 for "N", 3 for any other
// letter; doubled when the mode is "CW ".
int AlPoints(wxUniChar category, const wxString& mode);
// The category letter of a stored name (its first character; 0 when empty).
wxUniChar AlCategoryLetter(const wxString& storedName);

// The name as it is stored: a field whose second character is ":" has its
// first two characters upper-cased ("m: Ann" is "M: Ann"); any other gets
// the worked-type box's letter, ": " and the field.  Trailing blanks go.
wxString AlComposeName(const wxString& nameField, const wxString& workedType);

// Whether the own station is an OM station (its category contains "OM").
bool AlOmStation(const wxString& ownCategory);
// Whether a contact breaks the OM rule: an OM station working anyone but a
// member or a non-member, judged by the stored name's letter.
bool AlBreaksOmRule(const wxString& ownCategory, const wxString& storedName);

// The default sent report of a mode box label: "599" for "CW ", else "59".
wxString AlDefaultReport(const wxString& mode);
// Whether the sent report suits the mode ("CW " three digits up to 599,
// every other mode two digits up to 59).
bool AlSentReportValid(const wxString& sent, const wxString& mode);

// The received exchange, taken as typed.
struct AlReceived {
    bool ok = false;
    wxString report;  // empty when refused
    wxString serial;  // three digits or "A"; the field as typed when refused
    const char* error = nullptr;  // the message when refused
};
// A whole number other than 0: report and serial (RptSerial, three digits);
// a text holding the capital "A": the report at its start (or the mode's
// default) and the serial "A"; anything else is refused.  `mode` is the
// mode cut to three characters ("VoI" for VoIP).
AlReceived AlParseReceived(const wxString& field, const wxString& mode);
// Whether a stored received report and serial are what a good exchange
// leaves (the re-score checks the log again with this).
bool AlStoredExchangeValid(const wxString& rptRcvd, const wxString& nmbRcvd, const wxString& mode);

// Country and continent from the country display's text ("Australia (OC)"):
// the continent between the last "(" and the last ")" after it, the country
// before that "(" (its blank kept), cut before "[" when the text holds "[/".
struct AlCountry {
    wxString country, continent;
};
AlCountry AlSplitCountry(const wxString& shown);

// Whether two contact minutes lie inside the repeat window.
bool AlWithinRepeat(std::int64_t minuteA, std::int64_t minuteB);

// The verdict on a contact with the station `homeSign` on `band` in `mode` at
// `minute`, from the log as it is: a duplicate when a counting contact of
// the same station, band and group of modes lies inside the repeat window.
QsoStatus AlJudge(wxSQLite3Database& db, const wxString& homeSign, const wxString& band, const wxString& mode,
                  std::int64_t minute);

// The counters of the summary and the score box.
struct AlCounts {
    int qsos = 0;              // every stored contact, whatever its status
    std::int64_t score = 0;    // points of the counting contacts
    int cw[6] = {}, phone[6] = {}, voip[6] = {};  // per entry of ALBandList
    std::int64_t points[6] = {};
};
AlCounts AlCount(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);
// The score box: "QSOs:\n  %5d\n\nScore:\n   %9d".
wxString AlScoreText(const AlCounts& counts);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

struct AlLogResult {
    LogResult log;
    bool asked = false;        // the save check was asked
    bool sentYellow = false;   // the sent field's background goes yellow
    bool rcvdYellow = false;   // the received field's background goes yellow
    int entryStatus = 0;       // the entry status after the save check (-1 saved against a check)
    wxString serialText;       // the information line after a stored contact
};

// Checks the entry (a call that can be no call sign is refused before
// anything is asked), asks "Save anyway?" (through the Asker, before the
// database is taken) when a check failed, judges and stores the contact.
// `workedType` is the worked-type box's selection, `qsoCountry` the country
// display's text.  Uses the record (cf_Category), the shell (serial, clock,
// Post-Contest Entry Mode, pending recall; PendingKey is set).
// `beforeAsk` (when given) shows the two message lines before the question.
AlLogResult LogAL(const EntryFields& entry, const wxString& workedType, const wxString& qsoCountry,
                  const std::function<void(const wxString& line1, const wxString& line2)>& beforeAsk = {});

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct AlGridInput {
    wxString callText;    // the call field
    wxString nameText;    // the name field
    wxString workedType;  // the worked-type box's selection
    wxString band;        // the band box's label
    wxString mode;        // the mode box's label
    UtcTime now;          // the contact clock (NowDateTime)
    int tableOrder = -1;  // the Table Order box: 0 "Call", 1 "Time", -1 no box
    bool timeToGo = false;
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct AlGridModel {
    int entryStatus = 0;       // the entry status: 1 duplicate
    bool entryError = false;   // the OM rule is broken
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;  // of exactly the typed base call
    std::optional<int> entryStatusColour;      // 5 duplicate, 6 OM rule
    Colours modeColours;
    bool beep = false;
    wxString warning;          // message line 2 ("ERR: Invalid contact for OM")
    bool lookUpName = false;   // no duplicate and a call: show the name notice
    bool showScore = false;    // no call: the summary and the score box
    AlCounts counts;
    wxString scoreText;
};

AlGridModel AlGrid(wxSQLite3Database& db, const AlGridInput& input);
// The same on the shared connection; database errors go to ReportException.
AlGridModel AlGrid(const AlGridInput& input);
// A contact's cell, its call padded by `callColumn` (of AlGridCallTemplate).
GridCell AlGridCell(const LoggedContact& contact, const AlGridInput& input, const CallColumn& callColumn);
// The entry colours of a mode box label: "CW " cyan, "FM " light green,
// "VoIP" pink, others white; black text.
Colours AlModeColours(const wxString& mode);

// The "Contacts Summary:" lines, one per entry of ALBandList.
std::vector<SummaryLine> AlSummary(const AlCounts& counts, const wxString& currentBand, const TextWidth& width);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// The hourly bins (StatCanvas::StatALHours): points summed, band "All" or a
// label, period 6, 0, 0, 30.
std::unique_ptr<StatCollector> StatALCollector(const wxString& choice);

// The re-score case: marks "I" (OM rule, received exchange) and "D" and
// writes the points of the counting contacts.
void ScanAlCase(ScanTable& table, const ScanContext& context);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> AlFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& AlaraDescriptor();

// The saver of the contest's editor form.
bool AlSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
