// Trans-Tasman Low Bands (contest 3, tag TT): its rules as plain functions.
//
// A low-band contest between VK and ZL stations on 160 m, 80 m and 40 m in
// CW, SSB and digital modes.  The exchange is a signal report and a serial
// number (the shell's NextSerial).  Only VK calls (every Australian prefix,
// the external territories included) and ZL calls (ZL7, ZL8, ZL9 and their
// ZM forms included) count; each counted contact is worth one point.
//
// The day is cut into two-hour blocks that start at even UTC hours (00:00 to
// 01:59 is one block); a block is a date and its start hour.  A station may be
// worked once per band and mode in each block; a contact made in the last
// five minutes of a block also blocks a repeat less than five whole minutes
// later in the next block.  A multiplier is a WPX prefix first worked on a
// band in a block: its key, "<prefix>_<block hour>" (VK3_8), stands on that
// first counted contact.  The score is the sum over the blocks of (counted
// contacts) x (multipliers).
//
// Log QSO, the grid painter, the statistics collector and the re-score case
// all call these functions.
#pragma once

#include "contests/contest_frame.h"
#include "core/config_record.h"

#include <memory>
#include <wx/string.h>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct ContestDescriptor;

class arCall;
class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

inline constexpr int TtContestNumber = 3;
inline constexpr const char* TtSourceName = "ttlbc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout TtReviewLayout();

// Bands of the summary box, in box order.
inline constexpr int TtBandCount = 3;

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

extern const char* const TtModes[3];  // "CW ", "SSB", "DIG"

struct TtSetup {
    std::vector<wxString> bands;  // "160 m ", " 80 m ", " 40 m "
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 1;
    bool netStatBox = false;  // create the "N/w Stat" box
    bool netStatTicked = false;
    int modeSel = 0;      // ContestModeSel
    wxString sentReport;  // "599" or "59"
    wxString infoLine;    // the next serial as the information line shows it
};
// What the set-up builds: the stored band when the box lists it (else the
// first), the mode remembered for that band in cf_BandMode (else "SSB");
// writes back cf_Band, cf_CurMode and the band's entry of cf_BandMode, and
// sets the shell's ContestModeSel.
TtSetup TtSetupControls(ContestConfig& record, bool statusSlotOpen);

// ---------------------------------------------------------------------------
// Rules.

// Whether a call counts in this contest: a VK or a ZL station.
bool TtCallCounts(const arCall& call);
// The own station's base call (cf_BaseCall trimmed): a contact with it
// never counts.
wxString TtOwnBaseCall();

// The block of a contact minute (minutes since 1970): the date and the
// two-hour block within it, as one number.
std::int64_t TtBlockOf(std::int64_t minute);
// The block's start hour within its day: 0, 2, .. 22.
int TtBlockHour(std::int64_t minute);
// Whether a counted contact at `earlier` blocks a repeat at `later` (same
// station, band and mode): both in one block, or `earlier` in the last five
// minutes of the block before and less than five whole minutes earlier.
bool TtBlocksRepeat(std::int64_t earlier, std::int64_t later);
// The contacts that can block a repeat at `minute` (TtBlocksRepeat) lie in
// this time range, and every contact at a minute within it does.
TimeRange TtRepeatRange(std::int64_t minute);

// The multiplier key of a call at a contact minute: "%s_%d" of its WPX
// prefix and the block hour; empty for a call without a WPX prefix.
wxString TtMultKey(arCall& call, std::int64_t minute);
// The same from the WPX prefix.
wxString TtKeyOf(const wxString& wpxPrefix, std::int64_t minute);

struct TtVerdict {
    QsoStatus status = QsoStatus::Counts;
    wxString key;  // the multiplier key when this contact brings it, else empty
};
// How a call is judged: while it is typed (only the repeat is looked for) or
// as a contact being stored (a call that is neither VK nor ZL does not
// count, whatever the log holds).
enum class TtCallUse { Typing, Stored };
// The verdict on a contact from the log as it is.
TtVerdict TtJudge(wxSQLite3Database& db, arCall& call, const wxString& band, const wxString& mode,
                  std::optional<std::int64_t> minute, TtCallUse use);

// Counters of the counted contacts.
struct TtCounts {
    // Per band of the box (160, 80, 40 m): CW, phone, digital and multipliers.
    int cw[TtBandCount] = {}, ph[TtBandCount] = {}, dig[TtBandCount] = {}, mlt[TtBandCount] = {};
    // Per block (TtBlockOf): contacts and multipliers, on every band.
    struct Block {
        int qsos = 0, mults = 0;
    };
    std::map<std::int64_t, Block> blocks;

    // The sum over the blocks of contacts x multipliers.
    std::int64_t Score() const;
    Block BlockAt(std::int64_t block) const;
};
TtCounts TtCountContacts(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);
// The claimed score, and the same written to "/TTLB/score".
std::int64_t TtScore(wxSQLite3Database& db);
void StoreTtScore(std::int64_t score);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// Received report and serial ("ERR: NO Rcvd Serial Nmbr!" when blank, "ERR:
// Invalid Rcvd Report!" when the parser refuses it, focus 346), sent report
// when not blank ("ERR: Invalid Sent Report!", 345), call of at least four
// characters ("ERR: Invalid/NO Callsign!", 344); the last failed check
// decides the focus.
EntryCheck TtCheckEntry(const EntryFields& entry);

// Checks, judges and stores the contact; on storing, NextSerial advances and
// `serialText` holds the information line.
LogResult LogTT(const EntryFields& entry, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct TtGridInput {
    wxString callText;
    wxString band;
    wxString mode;
    UtcTime now;          // the contact clock
    int tableOrder = -1;  // 0 "Call", 1 "Time", -1 no box
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct TtGridModel {
    int entryStatus = 0;  // 1 when the typed call is a repeat
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;  // of exactly the typed base call
    wxString warning;                          // message line 1
    std::optional<int> entryStatusColour;      // 5 repeat, 6 warning
    Colours modeColours;
    bool beep = false;
    // Without a call: the score box, the summary counters and the claimed
    // score (written to "/TTLB/score" by TtGrid).
    bool showScore = false;
    wxString scoreText;
    TtCounts counts;
    std::int64_t score = 0;
};

TtGridModel TtGrid(wxSQLite3Database& db, const TtGridInput& input);
// The same on the shared connection; database errors go to ReportException.
TtGridModel TtGrid(const TtGridInput& input);
GridCell TtGridCell(const LoggedContact& contact, const TextWidth& width);
wxString TtScoreText(int blockQsos, int blockMults, std::int64_t total);

using TtSummaryLine = SummaryLine;
// The "Total Contacts Summary:" box (the panel's PaintSummary).
std::vector<TtSummaryLine> TtSummary(const TtCounts& counts, const wxString& currentBand, const TextWidth& width);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// The hourly bins (StatCanvas::StatTTHours): bin = UTC hour (0 counts as 24),
// contacts and new multipliers of the chosen band, the running block score of
// that band and the running points of all bands; period 8, 0, 0, 14.
std::unique_ptr<StatCollector> StatTTCollector(const wxString& choice);

// The re-score case: marks "I" and "D", writes "1" and the multiplier keys.
void ScanTtCase(ScanTable& table, const ScanContext& context);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> TtFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& TransTasmanDescriptor();
