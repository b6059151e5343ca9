// The WARO contest (contest 25, tag WA): its rules as plain functions.
//
// An 80 m contest on CW and SSB.  The exchange is a signal report and a
// serial number (the shell's NextSerial), plus the worked operator's
// category and name in the name field: "M" member, "N" non-member, "O" OM.
// The name is stored as the letter, a colon, a blank and the name, unless
// the operator typed the letter and the colon (the letter is then upper-
// cased).  A station may be worked once in each half hour (00-29, 30-59) of
// a date, on either mode: a repeat needs an earlier counted contact of the
// same base call in the same half hour.  A station outside New Zealand may
// only work ZL stations, and working the own call is no contact ("I").
// Points by the stored name's letter: "M" 5, "N" 4, any other 3.  A member
// is a multiplier once per day (key: base call, blank, weekday); the bonus
// station ZL0QX once per contest (key: its base call), always as a member.
// Score: multipliers times points.
//
// Log QSO, the grid painter, the statistics collector and the re-score case
// all call these functions, so a contact is scored the same way whichever
// path scores it.  Counted contacts are stored with an empty status, and no
// key with an empty key; the re-score leaves a blank there.  Readers compare
// them with trailing blanks removed.
#pragma once

#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "core/config_record.h"

#include <memory>
#include <wx/string.h>
#include <cstdint>
#include <optional>
#include <vector>

struct ContestDescriptor;

class arCall;
class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

inline constexpr int WaContestNumber = 25;
inline constexpr const char* WaSourceName = "waroc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout WaReviewLayout();

// The bonus station: a member multiplier once for the whole contest.
inline constexpr const char* WaBonusStation = "ZL0QX";

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

// The category selector's items in box order.
extern const char* const WaCategoryLetters[3];

struct WaSetup {
    std::vector<wxString> bands;  // " 80 m "
    int bandSelection = 0;
    std::vector<wxString> modes;  // "CW ", "SSB"
    int modeSelection = 0;
    int modeSel = 0;        // ContestModeSel: 1 for "CW ", else 0
    wxString sentReport;    // "599" or "59"
    wxString serialText;    // the next serial as the information line shows it
    wxString categoryText;  // the own category as the second line shows it
};
// What the set-up builds from the record: the one band, both modes with the
// stored mode selected when the list holds it, else "CW "; writes back
// cf_Band, cf_CurMode and the band's entry of cf_BandMode, and sets the
// shell's ContestModeSel.
WaSetup WaSetupControls(ContestConfig& record);
// "WARO Member" shows as "Mbr", "WARO Non-Member" as "Non", any other text
// unchanged.
wxString WaCategoryText(const wxString& category);
// The serial display: every digit of "%.03d", one blank between neighbours.
wxString WaSerialText(std::int32_t serial);

// ---------------------------------------------------------------------------
// Rules.

// The name as stored: the field as typed (its first letter upper-cased) when
// its second character is a colon, else the category letter, ": " and the
// field.
wxString WaStoredName(const wxString& nameField, const wxString& categoryLetter);
// Points of a counted contact by the stored name's first letter.
int WaPoints(const wxString& storedName);
// Whether a base call is the bonus station's.
bool WaIsBonus(const wxString& baseCall);
// The half hour of a contact minute (minutes since 1970): contacts in the
// same half hour of the same date share it.
std::int64_t WaHalfHour(std::int64_t minute);
// The first and last sql_zDTime text of a half hour.
TimeRange WaHalfHourRange(std::int64_t halfHour);
// "Sun" .. "Sat" of a contact minute's date.
wxString WaWeekday(std::int64_t minute);
// The multiplier key a counted contact claims: the bonus station's base call
// alone; a member's (stored name beginning with "M") base call, a blank and
// the weekday; empty for anyone else.
wxString WaMemberKey(const wxString& baseCall, const wxString& storedName, std::int64_t minute);

enum class WaCallRule {
    Counts,
    OutsideNz,  // the own station is not in New Zealand and the call is not a ZL call
    OwnCall,    // the base call is the station's own
};
// How a call is judged: the area rule first, then the own call.  A call that
// parses to nothing is judged by the area rule alone.
WaCallRule WaClassifyCall(const arCall& call, bool zlStation, const wxString& ownBaseCall);
// The station's own base call (cf_BaseCall, trailing blanks removed).
wxString WaOwnBaseCall();
// Whether the own station is in New Zealand (cf_ZlStn).
bool WaZlStation();

// Whether a counted contact of the station `homeSign` lies in the half hour.
bool WaCountedInHalfHour(wxSQLite3Database& db, const wxString& homeSign, std::int64_t halfHour);
// The verdict on a contact with `call` at `minute`, from the log as it is: a
// repeat first, then the call rules.  A stored text that parses to no call
// does not count.
QsoStatus WaJudge(wxSQLite3Database& db, const arCall& call, std::int64_t minute, bool zlStation,
                  const wxString& ownBaseCall);
// Whether a stored contact already carries the key.
bool WaKeyTaken(wxSQLite3Database& db, const wxString& key);

struct WaTotals {
    int qsos = 0;  // every contact of the log
    std::int64_t points = 0;
    int multipliers = 0;
};
WaTotals WaScore(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);
// The three score labels.
std::vector<wxString> WaScoreTexts(const WaTotals& totals);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// Received exchange ("ERR: Invalid/NO Rcvd Report/serial number!", 346) or,
// when it is valid, the name ("ERR: NO Name!", 347); then the call ("ERR: No
// callsign!", 344) or else the sent report ("ERR: Invalid/NO Sent Report!",
// 345).
EntryCheck WaCheckEntry(const EntryFields& entry);

// Checks, judges and stores the contact; `category` is the category
// selector's letter.  On storing, NextSerial advances and `serialText` holds
// the information line.
LogResult LogWA(const EntryFields& entry, const wxString& category, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct WaGridInput {
    wxString callText;
    wxString mode;
    UtcTime now;          // the contact clock
    int tableOrder = -1;  // 0 "Call", 1 "Time", -1 no box
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct WaGridModel {
    int entryStatus = 0;  // WAEntryStatus: 1 duplicate, -1 does not count
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;  // of exactly the typed base call
    // The last of them's name (trailing blanks removed): offered in an empty
    // name field, its first letter in the category selector.
    wxString offeredName;
    std::optional<int> entryStatusColour;  // 5 duplicate, 6 outside NZ or own call
    Colours modeColours;
    bool beep = false;
    wxString warning;  // message line 1 when not empty
    bool showScore = false;
    WaTotals totals;
    std::vector<wxString> scoreTexts;
};

WaGridModel WaGrid(wxSQLite3Database& db, const WaGridInput& input);
// The same on the shared connection; database errors go to ReportException.
WaGridModel WaGrid(const WaGridInput& input);
GridCell WaGridCell(const LoggedContact& contact, const TextWidth& width);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// The hourly bins (StatCanvas::StatWAHours, also for contest 24): new
// multipliers per hour and multipliers x points, the band choice "All" or a
// label (only the six HF bands count); the period 8, 10, 32, 34 for contest
// 25, else 2, 11, 17, 26.
std::unique_ptr<StatCollector> StatWACollector(const wxString& choice, int contest);

// The re-score case: marks "I" and "D", writes the points and the keys.
void ScanWaCase(ScanTable& table, const ScanContext& context);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> WaFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& WaroDescriptor();

// The saver of the contest's editor form.
bool WaSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
