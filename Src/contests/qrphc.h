// QRP Hours (contest 2, tag QH): its rules as plain functions.
//
// A short contest on 80 m and 40 m in CW, SSB and digital modes.  The
// exchange is a signal report and a serial number (the shell's NextSerial).
// A contact counts when the own station or the worked station is a VK, ZL or
// P29 call, and not with the own call.  A station counts once per band and
// mode: a repeat needs an earlier counting contact of the same base call,
// band and mode (duplicates and contacts that do not count block nothing).
// A contact carries one point when the own station works QRP or the worked
// call carries a QRP designator, whatever its status; the score sums the
// points of the counting contacts.
//
// Log QSO, the grid painter and the re-score case all call these functions.
#pragma once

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

inline constexpr int QhContestNumber = 2;
inline constexpr const char* QhSourceName = "qrphc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout QhReviewLayout();

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

extern const char* const QhModes[3];  // "CW ", "SSB", "DIG"

struct QhSetup {
    std::vector<wxString> bands;  // " 80 m ", " 40 m "
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 0;
    int modeSel = 0;      // ContestModeSel
    wxString sentReport;  // "599" or "59"
    wxString infoLine;    // the next serial as the information line shows it
};
// What the set-up builds: the stored band and mode when the boxes list them,
// else the first items; writes back cf_Band, cf_CurMode and the band's entry
// of cf_BandMode, and sets the shell's ContestModeSel.
QhSetup QhSetupControls(ContestConfig& record);

// ---------------------------------------------------------------------------
// Rules.

enum class QhCallRule {
    Counts,
    DxToDx,   // neither the own nor the worked call is VK, ZL or P29
    OwnCall,  // the worked base call is the own base call
};
// How a call is judged: while it is typed (a base call shorter than three
// characters is not judged DX to DX yet) or as a stored contact.
enum class QhCallUse { Typing, Stored };
QhCallRule QhClassifyCall(arCall& call, arCall& own, QhCallUse use);
// The own call (cf_OwnCall, trailing blanks removed).
wxString QhOwnCall();

// sql_Points: "1" when the own station works QRP or the call carries a QRP
// designator, else empty.
wxString QhPointsText(bool ownQrp, const arCall& call);

// The verdict on a contact from the log as it is: a duplicate when a
// counting contact of the same base call, band and mode is stored; otherwise
// "does not count" by QhClassifyCall.
QsoStatus QhJudge(wxSQLite3Database& db, arCall& call, const wxString& band, const wxString& mode, arCall& own,
                  QhCallUse use);

// The claimed score: the points of the contacts whose status is blank.
std::int64_t QhScore(wxSQLite3Database& db);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// Received report and serial ("ERR: Invalid/NO Rcvd Report!", or "ERR: NO
// Rcvd Number!" when empty, focus 346), call of at least four characters
// ("ERR: Invalid/NO Callsign!", 344).  The sent text is not judged.
EntryCheck QhCheckEntry(const EntryFields& entry);

// Checks, judges and stores the contact; on storing, NextSerial advances and
// `serialText` holds the information line.
LogResult LogQH(const EntryFields& entry, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct QhGridInput {
    wxString callText;
    wxString band;
    wxString mode;
    int tableOrder = -1;  // 0 "Call", 1 "Time", -1 no box
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct QhGridModel {
    int entryStatus = 0;  // QHEntryStatus
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;  // of exactly the typed base call
    wxString message;                          // message line 1 (cleared when empty)
    std::optional<int> entryStatusColour;      // 5 duplicate, 6 does not count
    Colours modeColours;
    bool beep = false;
    bool showScore = false;
    wxString scoreText;
};

QhGridModel QhGrid(wxSQLite3Database& db, const QhGridInput& input);
// The same on the shared connection; database errors go to ReportException.
QhGridModel QhGrid(const QhGridInput& input);
GridCell QhGridCell(const LoggedContact& contact, const TextWidth& width);
// "CW " cyan, "DIG" pink, else white; black text.
Colours QhModeColours(const wxString& mode);
wxString QhScoreText(std::int64_t score);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// QRP Hours has no hourly chart: its collector leaves the bins as they are.
std::unique_ptr<StatCollector> StatQHCollector(const wxString& choice);

void ScanQhCase(ScanTable& table, const ScanContext& context);

// The kept groupings the first logging grid reads (counted ahead at the start):
// the rows of each band.
std::vector<KeptGrouping> QhFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& QrpHoursDescriptor();
