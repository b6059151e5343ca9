// The Felsk field day (contest 24, tag WQ): its rules as plain functions.
//
// An NZART contest on 80 m and 40 m, CW and phone.  Every station sends a
// report and a serial number (the shell's NextSerial); New Zealand stations
// add their branch number after "/", "," or a blank, and only they may.  A
// station outside New Zealand works ZL calls only, a New Zealand station VK,
// ZL and the Pacific; working the own call is no contact ("I").  A station
// may be worked once per band, exact mode and clock hour of a UTC date (the
// hours after midnight are simply the next hours).  Points: 10 for a
// station outside New Zealand, a ZL station 5 on CW and 3 on phone.
// Multipliers: the branches, once per branch, mode and band (key: branch,
// mode label and band label joined, blanks kept); the home-station branch
// "00" and the own branch give none.  Score: multipliers times points.
//
// Log QSO, the grid painter, the statistics collector (the WARO collector)
// and the re-score case all call these functions.  Counted contacts are
// stored with an empty status; the re-score leaves a blank there.  Readers
// compare them with trailing blanks removed.
#pragma once

#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "contests/hour_blocks.h"
#include "core/config_record.h"

#include <wx/string.h>
#include <cstdint>
#include <string>
#include <vector>

struct ContestDescriptor;

class arCall;
class wxSQLite3Database;
struct ScanTable;
struct ScanContext;

inline constexpr int WqContestNumber = 24;
inline constexpr const char* WqSourceName = "wqfdc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout WqReviewLayout();

// The clock hour, five minutes of grace (the grace decides only which
// contacts the grid shows).
inline constexpr HourBlocks WqBlocks{1, 0, 5};

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

struct WqSetup {
    std::vector<wxString> bands;  // " 80 m " (category "80m Only") or " 80 m ", " 40 m "
    int bandSelection = 0;
    bool bandTip = false;         // the box of two bands has a tooltip
    std::vector<wxString> modes;  // "CW ", "SSB" or one of them
    int modeSelection = 0;
    int modeSel = 0;      // ContestModeSel
    wxString sentReport;  // "599" or "59"
    wxString serialText;  // the information line
    bool zlStation = false;
    wxString branchText;  // cf_Branch, shown under the serial of a New Zealand station
};
// What the set-up builds from the record; writes back cf_Band, cf_CurMode,
// the band's cf_BandMode entry and cf_MultiOp (0), and sets the shell's
// ContestModeSel.
WqSetup WqSetupControls(ContestConfig& record);

// ---------------------------------------------------------------------------
// Rules.

// The received exchange as stored: the serial, and for a ZL call "/" and the
// branch (also when the branch is empty).
wxString WqStoredReceived(const wxString& serial, const wxString& branch, bool zlCall);
// The branch of a stored received exchange: the text after its first "/".
wxString WqStoredBranch(const wxString& nmbRcvd);
int WqPoints(bool zlCall, const wxString& mode);
// The own branch (cf_Branch without blanks; "00" without one).
wxString WqOwnBranch(const ContestConfig& record);
// The multiplier key a counted contact claims: branch, mode and band joined,
// for a ZL call with a branch that is neither "00" nor the own branch; else
// empty.
wxString WqKey(bool zlCall, const wxString& branch, const wxString& mode, const wxString& band,
               const wxString& ownBranch);

enum class WqCallRule {
    Counts,
    OnlyNz,         // the own station is outside New Zealand and the call is not ZL
    OnlyNzPacific,  // the own station is in New Zealand and the call is not VK, ZL or the Pacific
    OwnCall,
};
WqCallRule WqClassifyCall(const arCall& call, bool zlStation, const wxString& ownBaseCall);

struct WqStation {
    bool zl = false;
    wxString ownBaseCall;
    wxString ownBranch;
};
WqStation WqStationOf(const ContestConfig& record);

// Whether a counted contact of the base call on the band in exactly the
// mode lies in the clock hour of `minute`.
bool WqRepeatFound(wxSQLite3Database& db, const wxString& baseCall, const wxString& band, const wxString& mode,
                   std::int64_t minute);
// The verdict on a stored contact: does not count before a repeat.
QsoStatus WqJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, const wxString& mode,
                  std::int64_t minute, const WqStation& station);
// Whether a stored contact already carries the key (exactly).
bool WqKeyTaken(wxSQLite3Database& db, const wxString& key);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// A branch for a call that is not ZL ("ERR: Branch Number not required!",
// 346), replaced by an invalid received exchange ("ERR: Invalid/NO Rcvd
// Report!", 346); the call ("ERR: No callsign!", 344) or else the sent
// report ("ERR: Invalid/NO Sent Report!", 345).
EntryCheck WqCheckEntry(const EntryFields& entry);
LogResult LogWQ(const EntryFields& entry, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct WqGridInput {
    wxString callText, band, mode;
    wxString received;  // the received field (the branch typed so far)
    UtcTime now;
    int tableOrder = -1;
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct WqBandCounts {
    int contacts = 0, cw = 0, phone = 0, multipliers = 0;
    std::int64_t points = 0;
};
struct WqCounts {
    int contacts = 0, multipliers = 0;
    std::int64_t points = 0;
    WqBandCounts bands[2];  // " 80 m ", " 40 m "
};

struct WqGridModel {
    int entryStatus = 0;  // WQEntryStatus: 1 duplicate, -1 does not count
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;
    std::optional<int> entryStatusColour;
    Colours modeColours;
    bool beep = false;
    wxString warning;
    bool zlCall = false;   // offer the branch pick list
    wxString branchLine;   // message line 2 for a ZL call ("Branch: " and the name, or empty)
    bool showScore = false;
    WqCounts counts;
    std::vector<wxString> scoreTexts;
};

WqGridModel WqGrid(wxSQLite3Database& db, const WqGridInput& input);
WqGridModel WqGrid(const WqGridInput& input);
GridCell WqGridCell(const LoggedContact& contact, const TextWidth& width);
std::vector<SummaryLine> WqSummary(const WqCounts& counts, const wxString& currentBand, const TextWidth& width);
std::vector<wxString> WqScoreTexts(const WqCounts& counts);

// ---------------------------------------------------------------------------
// Re-score.

// The re-score case: marks "I" and "D" (the multiplier pass, ScanWqMults,
// gives the points and keys).
void ScanWqCase(ScanTable& table, const ScanContext& context);
// The multiplier pass of the selection: points and first-contact keys
// (WqPointsAndKeys), seeded in a one-band run with the other bands' keys.
void ScanWqMults(ScanTable& table, const ScanContext& context);

// Points and multiplier keys of the counted rows (a status that begins with
// a blank) of the selection, walked in time order in memory: the first
// contact with a key holds it, later ones get none.  `keysElsewhere` are the
// keys stored on rows outside the selection, which are taken already.
void WqPointsAndKeys(ScanTable& table, const std::vector<std::string>& keysElsewhere, const wxString& ownBranch,
                     const ScanContext& context);
// The keys (as stored, blanks kept) of the rows not on `band`.
std::vector<std::string> WqKeysOutsideBand(wxSQLite3Database& db, const wxString& band);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> WqFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& MemorialFieldDayDescriptor();

// The Felsk field day's received exchange as stored: a New Zealand call's
// "%03d/" and its branch ("%02d" when numeric, else its first two
// characters); any other call's "%03d".
wxString WqEditReceived(const wxString& typed, bool zlCall);

// The saver of the contest's editor form.
bool WqSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
