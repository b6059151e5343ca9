// Remembrance Day contest (contest 1, tag RD): its rules as plain functions.
//
// The exchange is a signal report and the operator's years licensed (three
// digits).  Contacts count with VK, ZL and P2 stations, not with the own
// call.  A station may be worked again on the same band in the same class of
// mode (CW and DIG; SSB, AM and FM) when more than 2 h 59 min lie between the
// contacts, in whole minutes.  Points: 2 for CW and DIG, 1 for phone; doubled
// on 160 m, 23 cm and shorter; tripled from 01:00 to 05:59 local time.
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
#include <vector>

struct ContestDescriptor;

class arCall;
class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

inline constexpr int RdContestNumber = 1;
inline constexpr const char* RdSourceName = "rdc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout RdReviewLayout();

// The repeat window either side of a contact, in whole minutes (ends included).
inline constexpr int RdRepeatMinutes = 179;

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

// The five mode labels in box order.
extern const char* const RdModes[5];
// The band box: 0 the six HF bands, else the first 14 VHF-and-up bands.
std::vector<wxString> RdBandSet(int bandRange);
wxString RdDefaultBand(int bandRange);  // " 40 m " or "  2 m "

struct RdSetup {
    bool timeToGoBox = false;  // create the "Time to Go" box
    bool timeToGoTicked = false;
    int bandRange = 0;  // selection of the "Band Range" box: 0 "HF", 1 "V+"
    std::vector<wxString> bands;
    int bandSelection = 0;
    bool netStatBox = false;  // create the "N/w Stat" box
    bool netStatTicked = false;
    std::vector<wxString> modes;
    int modeSelection = 0;
    int modeSel = 0;      // ContestModeSel
    wxString sentReport;  // "599" or "59" for the sent field
    wxString infoLine;    // the first information line
};
// What the set-up builds, from the record; writes back cf_Band and
// cf_CurMode (the selections), clears cf_TimeToGo in Post-Contest Entry Mode
// and sets the shell's ContestModeSel.
RdSetup RdSetupControls(ContestConfig& record, bool postContestMode, bool statusSlotOpen);
// The years licensed as the information line shows them: every digit of
// "%.03d", one blank between neighbours ("0 1 2", "1 0 0 1").
wxString RdInfoLine(std::int32_t exchange);

// ---------------------------------------------------------------------------
// Rules.

// Class of mode for repeats: "AM " and "FM " are "SSB", "DIG" is "CW ".
wxString RdModeClass(const wxString& mode);
// Points before the night factor: 2 for the CW class, else 1; doubled on
// "160 m ", on "cm" bands whose number is 23 or less, and on "mm" bands.
int RdBasePoints(const wxString& mode, const wxString& band);
// Local minute of the day within 01:00 .. 05:59.
bool RdNightTime(int localMinuteOfDay);
// Tripled base points when the local time of the UTC moment is night time.
int RdPointsAt(int basePoints, std::optional<std::int64_t> utcSeconds, const LocalZone& zone);
// Points of a counting contact at its stored time (UTC), by the operator's
// local time: 1, 2, 3, 4, 6 or 12.
int RdPoints(const wxString& mode, const wxString& band, const wxString& zDTime, const LocalZone& zone);
// Whether two contact minutes lie inside the repeat window.
bool RdWithinRepeat(std::int64_t minuteA, std::int64_t minuteB);

enum class RdCallRule {
    Counts,
    NotVkZlP2,  // the WPX prefix does not begin with a VK, ZL or P2 prefix
    OwnCall,    // the base call is the station's own
};
// How a call is being judged: while it is typed (a call of one character,
// or one that has no WPX prefix yet, is not judged) or as a contact that is
// stored or re-scored (a call without a WPX prefix is no VK, ZL or P2
// station).
enum class RdCallUse { Typing, Stored };
// Whether a call counts.
RdCallRule RdClassifyCall(arCall& call, const wxString& ownBaseCall, RdCallUse use = RdCallUse::Typing);
// The station's own base call (cf_BaseCall, trailing blanks removed).
wxString RdOwnBaseCall();

// The verdict on a contact with `call` on `band` in `mode` at `minute`, from
// the log as it is: a duplicate when a counting contact of the same base
// call, band and class of mode lies inside the repeat window; otherwise
// "does not count" by RdClassifyCall.  An empty call counts while typed and
// does not count once stored.
QsoStatus RdJudge(wxSQLite3Database& db, arCall& call, const wxString& band, const wxString& mode,
                  std::int64_t minute, const wxString& ownBaseCall, RdCallUse use = RdCallUse::Typing);

// The claimed score: the sum of the points of the counting contacts.
std::int64_t RdScore(wxSQLite3Database& db);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// The entry checks: received exchange ("ERR: None/Invalid Rcvd Report!",
// "ERR: Invalid Rcvd Report!", focus 346), sent report ("ERR: Invalid Sent
// Report!", 345), call ("ERR: No callsign!", 344); the last failed check
// decides the focus.
EntryCheck RdCheckEntry(const EntryFields& entry);

// Checks, judges and stores the contact.  Uses the record (cf_Exchange,
// cf_BaseCall), the shell (Post-Contest Entry Mode, UTC clock, pending
// recall; PendingKey is set) and the local-time setting.
LogResult LogRD(const EntryFields& entry);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct RdGridInput {
    wxString callText;   // the call field
    wxString band;       // the band box's label
    wxString mode;       // the mode box's label
    UtcTime now;         // the contact clock (NowDateTime)
    int tableOrder = -1; // the Table Order box: 0 "Call", 1 "Time", -1 no box
    bool timeToGo = false;  // the "Time to Go" box exists and is ticked
    int rowCount = 1;    // the entry screen's gridRowCount
    TextWidth width;     // the panel font's text width (empty: characters)
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

// Counters of the counting contacts, by the position of the band among the
// first 20 labels of BandsAll (other bands count only in the totals).
struct RdCounts {
    int qsos = 0;
    std::int64_t points = 0;
    int total[20] = {}, cw[20] = {}, ssb[20] = {}, fm[20] = {}, dig[20] = {};
};

struct RdGridModel {
    int entryStatus = 0;       // RDEntryStatus
    bool callEntered = false;  // disable the Table Order box
    wxString enteredBase;      // the typed base call
    std::vector<GridCell> cells;  // in grid order (GridCellPosition)
    GridPage page;  // the cells when they are not all made
    int columns = 1;              // columns the grid needs
    std::optional<GridPosition> currentCell;
    // Contacts of exactly the typed base call, on every band, in time order
    // (LgngPanel::ShowOtherContacts, counted from 1).
    std::vector<LoggedContact> otherContacts;
    // The last of them's comment, trailing blanks removed: goes into the name
    // field when the call field has not the focus and the call holds "/".
    wxString nameFromOthers;
    // Entry colours: a SetEntryStatusColour code (5 duplicate, 6 warning),
    // else the mode colours.
    std::optional<int> entryStatusColour;
    Colours modeColours;
    bool beep = false;
    wxString warning;         // message line 1 when not empty
    bool lookUpName = false;  // no duplicate: show NameNotice when the name field is empty
    // Without a call: the score box and the summary counters.
    bool showScore = false;
    ScoreBox score;
    RdCounts counts;
};

// Reads the log and builds everything the painter shows.
RdGridModel RdGrid(wxSQLite3Database& db, const RdGridInput& input);
// The same on the shared connection; database errors go to ReportException.
RdGridModel RdGrid(const RdGridInput& input);

using RdSummaryLine = SummaryLine;
struct RdSummaryModel {
    std::vector<RdSummaryLine> lines;  // " 160 m " .. "1.25cm", one per band
    bool scrollToSixMetres = false;    // scroll to the line after " 10 m "
};
// The "Contacts Summary:" box (the panel's PaintSummary).
RdSummaryModel RdSummary(const RdCounts& counts, const wxString& currentBand, const TextWidth& width);
// The score box text: "QSOs    Pnts.\n%4d   %7d".
wxString RdScoreText(int qsos, std::int64_t points);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// The hourly bins (StatCanvas::StatRDHours): points summed, band choice
// "All", "HF", "VHF+" or a label, period 3, 0, 0, 27.
std::unique_ptr<StatCollector> StatRDCollector(const wxString& choice);

// The re-score case: marks "I" and "D" and writes the points of the
// selected rows of the table.
void ScanRdCase(ScanTable& table, const ScanContext& context);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& RemembranceDayDescriptor();

// The saver of the contest's editor form.
bool RdSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
