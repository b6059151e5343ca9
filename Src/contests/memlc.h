// NZART Memorial contest (contest 23, tag ME): its rules as plain functions.
//
// An 80 m contest in CW and SSB.  The exchange is a signal report and a
// serial number (the shell's NextSerial).  A station may be worked once per
// mode in each clock hour (the date and the hour of the contact time): a
// repeat needs an earlier counted contact of the same base call in exactly
// the same mode in that hour.  It may be worked in the other mode in the same
// hour, but not as the very next contact: a contact whose neighbour just
// before it in time order is the same base call in the other mode in the same
// hour is "consecutive" ("C") and does not count, unless that neighbour is
// itself a repeat ("D") or does not count ("I").
//
// A station outside New Zealand may work only ZL stations ("I" otherwise); a
// New Zealand station may work anyone, but a call outside the VK, ZL and
// South Pacific prefixes is marked "S" and still counts.  The own call does
// not count ("I").  Where several marks apply: "C", then "I", then "D", then
// "S".
//
// Counted contacts (a blank status or "S") earn 2 points in CW and 1 in SSB.
// A multiplier is a WPX prefix in a mode; its key, the prefix, a blank and
// the mode label ("ZL2 CW "), stands on the first counted contact that brings
// it; a call without a WPX prefix brings none.  The score is points times
// multipliers.
//
// Log QSO, the grid painter, the statistics collector and the re-score case
// all call these functions.
#pragma once

#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "core/config_record.h"

#include <memory>
#include <wx/string.h>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ContestDescriptor;

class arCall;
class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

inline constexpr int MeContestNumber = 23;
inline constexpr const char* MeSourceName = "memlc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout MeReviewLayout();

// The grid cell colours of a consecutive contact ("TAN") and of a contact
// outside the South Pacific ("PINK"), as the toolkit's colour database has
// them.
inline constexpr RgbColour TanColour{219, 147, 112};
inline constexpr RgbColour DatabasePinkColour{255, 192, 203};

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

// The mode labels of a category: one containing "CW Only" "CW ", one
// containing "SSB Only" "SSB", any other "CW " and "SSB".
std::vector<wxString> MeCategoryModes(const wxString& category);

struct MeSetup {
    std::vector<wxString> bands;  // " 80 m "
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 0;
    int modeSel = 0;      // ContestModeSel: 1 for "CW ", else 0
    wxString sentReport;  // "599" or "59"
    wxString infoLine;    // the next serial as the information line shows it
};
// What the set-up builds from the record: the one band, the category's
// modes with the stored mode selected when the list holds it exactly (else
// the first); writes back cf_Band and cf_CurMode and sets the shell's
// ContestModeSel.
MeSetup MeSetupControls(ContestConfig& record);

// ---------------------------------------------------------------------------
// Rules.

// Points of a counted contact: 2 when the mode begins with "C", else 1.
int MePoints(const wxString& mode);

// Whether a stored status counts: trailing blanks removed it is empty or "S".
bool MeStatusScores(const wxString& status);

// The multiplier key of a WPX prefix in a mode: "<prefix> <mode>"; empty
// for an empty prefix.
wxString MeMultKey(const wxString& wpxPrefix, const wxString& mode);

// The hour of a contact time: its first 13 characters ("2026-06-06 09").
wxString MeHourOf(const wxString& zDTime);

// The area rule.
enum class MeArea {
    Allowed,
    OutsidePacific,  // a New Zealand station's contact outside VK, ZL and the South Pacific: "S"
    NotZl,           // a station outside New Zealand working a call that is not ZL: "I"
};
// How a call is judged: while it is typed (a call without a WPX prefix yet
// is not judged) or as a contact that is stored or re-scored (a call
// without a WPX prefix is judged like any other; a text that parses to no
// call at all is no station and does not count).
enum class MeCallUse { Typing, Stored };
MeArea MeAreaRule(arCall& call, bool zlStation, MeCallUse use);

// The station's own base call (cf_BaseCall, trailing blanks removed) and
// whether the station is in New Zealand (cf_ZlStn).
wxString MeOwnBaseCall();
bool MeZlStation();

// What is known of a contact, and the mark that follows.
struct MeFacts {
    bool ownCall = false;
    MeArea area = MeArea::Allowed;
    bool noStation = false;  // a stored text that parses to no call
    bool consecutive = false;
    bool repeat = false;
};
enum class MeMark { Counts, OutsidePacific, Consecutive, Duplicate, Invalid };
// "C" before "I" before "D" before "S".
MeMark MeMarkOf(const MeFacts& facts);
// The stored status: "" (counted, as Log QSO stores it), "S", "C", "D", "I".
wxString MeStatusText(MeMark mark);
// The mark a stored status stands for (trailing blanks removed).
MeMark MeMarkOfStatus(const wxString& status);
bool MeMarkScores(MeMark mark);  // Counts or OutsidePacific

// Whether a contact follows its neighbour just before in time order so
// closely that it does not count: the same base call in another mode in
// the same hour, the neighbour not marked "D" or "I".  Texts as UTF-8 bytes.
bool MeConsecutive(std::string_view base, std::string_view mode, std::string_view hour, std::string_view prevBase,
                   std::string_view prevMode, std::string_view prevHour, MeMark prevMark);

struct MeVerdict {
    MeMark mark = MeMark::Counts;
    MeFacts facts;
    // The multiplier key when this contact brings a new one, else empty.
    wxString key;
};
// The verdict on a contact with `call` in `mode` at `zDTime` from the log as
// it is: the neighbour just before it in time order (a contact stored at
// the same time counts as earlier), the counted contacts of the same
// station, mode and hour, and whether any contact holds its key.
MeVerdict MeJudge(wxSQLite3Database& db, arCall& call, const wxString& mode, const wxString& zDTime,
                  const wxString& ownBaseCall, bool zlStation, MeCallUse use);

struct MeTotals {
    int qsos = 0;              // every contact of the log
    std::int64_t points = 0;   // of the counted contacts
    int multipliers = 0;       // keys on counted contacts
    std::int64_t Score() const { return points * multipliers; }
};
MeTotals MeScore(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);
// The three score labels: "QSOs:\n%6d", "Pnts:    Mlts:\n%4d      %4d" and
// "          Score:\n      %8d".
ScoreBox MeScoreLabels(const MeTotals& totals);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// Received report and serial ("ERR: Invalid/NO Rcvd Report/serial number!",
// focus 346), then the call ("ERR: No callsign!", 344) or else the sent
// report ("ERR: Invalid/NO Sent Report!", 345); the last failed check
// decides the focus.
EntryCheck MeCheckEntry(const EntryFields& entry);

// Checks, judges and stores the contact; on storing, NextSerial advances and
// `serialText` holds the information line.
LogResult LogME(const EntryFields& entry, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct MeGridInput {
    wxString callText;
    wxString mode;
    UtcTime now;          // the contact clock: the hour listed and judged
    int tableOrder = -1;  // 0 "Call", 1 "Time", -1 no box
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct MeGridModel {
    wxString entryStatus = wxT(" ");  // MEEntryStatus: " ", "C", "D", "S" or "I"
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;  // the contacts of the current hour
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;  // of exactly the typed base call
    // Message line 1 while a call is typed (empty clears it).
    wxString message;
    std::optional<int> entryStatusColour;  // 5 repeat, 6 the other marks
    Colours modeColours;
    bool beep = false;
    // Without a call: the score labels.
    bool showScore = false;
    MeTotals totals;
    ScoreBox score;
};

MeGridModel MeGrid(wxSQLite3Database& db, const MeGridInput& input);
// The same on the shared connection; database errors go to ReportException.
MeGridModel MeGrid(const MeGridInput& input);
GridCell MeGridCell(const LoggedContact& contact, const TextWidth& width);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// The hourly bins (StatCanvas::StatMEHours): counted contacts (a blank
// status or "S"), new multipliers per hour, the running score; only the six
// HF bands count for the chosen band; period 8, 11, 32, 35.
std::unique_ptr<StatCollector> StatMECollector(const wxString& choice);

// The re-score case: marks "C", "I", "D" and "S", writes the points and the
// multiplier keys of the counted contacts.
void ScanMeCase(ScanTable& table, const ScanContext& context);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> MeFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& NzartMemorialDescriptor();

// The saver of the contest's editor form.
bool MeSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
