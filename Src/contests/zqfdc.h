// The Tarquell field day (contest 5, tag ZQ): its rules as plain functions.
//
// A 24-hour contest from 01:00 UTC on HF and on 6 m and up, for portable
// (field) and home stations.  The exchange is a signal report and a serial
// number (the shell's NextSerial), the worked station's category suffix
// ("P" portable, "M" mobile, "Q" or any two characters), and on 6 m and up
// its locator (or a distance typed in kilometres) in the locator field.  The
// received exchange is stored as the serial ("%.03d") with "P" when the
// worked station is portable or mobile (by its suffix or its call).
//
// A station may be worked again on a band in a class of mode ("CW ", "SSB"
// with "AM " and "FM ", "DIG") in every 3-hour block from 01:00 UTC; a
// counted contact in the last five minutes of a block stays in force for
// five minutes into the next one.  A station whose own call lies outside
// VK, ZL and P2 counts only contacts with stations operating under a VK, ZL
// or P2 prefix; working the own call is no contact ("I").  Points: 4 on CW;
// otherwise 2 for a portable station, and for a home station 2 when it
// worked a portable or mobile station, else 1; on 6 m and up a distance
// bonus.  Score: the sum of the points.
//
// Log QSO, the grid painter, the statistics collector and the re-score case
// all call these functions, so a contact is scored the same way whichever
// path scores it.
#pragma once

#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "contests/hour_blocks.h"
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

inline constexpr int ZqContestNumber = 5;
inline constexpr const char* ZqSourceName = "zqfdc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout ZqReviewLayout();

// Blocks of three hours from 01:00 UTC, five minutes of grace.
inline constexpr HourBlocks ZqBlocks{3, 1, 5};

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

struct ZqSetup {
    int bandRange = 0;  // the "Band Range" box: 0 "HF", 1 "V+"
    std::vector<wxString> bands;
    int bandSelection = 0;
    bool entrySeqTicked = false, entrySeqEnabled = true;
    bool netStatBox = false, netStatTicked = false;
    std::vector<wxString> modes;  // "CW ", "SSB", "AM ", "FM ", "DIG"
    int modeSelection = 0;
    int modeSel = 0;      // ContestModeSel: 1 for "CW " and "DIG"
    wxString sentReport;  // "599" or "59"
    wxString serialText;  // the next serial as the information line shows it
};
// What the set-up builds from the record: the band of cf_Band (else the
// first), the mode the band had (cf_BandMode, HF bands at 0.., VHF-and-up at
// 6..; else "CW "); writes back cf_CurMode, that cf_BandMode entry and
// cf_PrintSection (0), and sets the shell's ContestModeSel.  cf_Band is not
// written back.
ZqSetup ZqSetupControls(ContestConfig& record, bool statusSlotOpen);
// The next serial on the information line: a portable station's "%.03dP";
// else "%.04d" above 999, below that every digit of "%.03d" with one blank
// between neighbours.
wxString FieldDaySerialText(std::int32_t serial, bool portable);
// The call of a field-day entry ("ERR: No callsign!", 344) or else its sent
// report ("ERR: Invalid/NO Sent Report!", 345), on message line 1.
void CheckFieldDayCallAndSent(const EntryFields& entry, EntryCheck& check);
// After a stored contact: NextSerial advances and `serialText`, when given,
// holds the information line.
void AdvanceFieldDaySerial(bool portable, wxString* serialText);

// ---------------------------------------------------------------------------
// Rules.

// The class of mode for repeats: "AM " and "FM " are "SSB".
wxString ZqModeClass(const wxString& mode);
// Whether the worked station operates under a VK, ZL or P2 prefix: the first
// two characters of its portable prefix, else of its base call, are one of
// the codes of VkZlP2Prefixes.
bool ZqInArea(const arCall& call);

enum class ZqCallRule {
    Counts,
    OutsideArea,  // the own station is outside the area and the call is not in it
    OwnCall,      // the base call is the station's own
};
ZqCallRule ZqClassifyCall(const arCall& call, bool vkStation, const wxString& ownBaseCall);

// The received exchange as stored: "%.03d" of the exchange's serial, and "P"
// when the worked station is portable or mobile (its suffix holds "P" or
// "M", its call has a portable prefix or ends in "/P" or "/M").
wxString ZqStoredExchange(const wxString& parsedExchange, const arCall& call);

// The distance of a contact from the locator field: a 6- or 8-character
// locator as its first token gives the "km/bearing" heading from the own
// locator ("0/?" for a distance of 0); else no heading and the field's
// leading number as the kilometres (a 4-character locator gives 0).
struct ZqDistance {
    wxString heading;
    int km = 0;
};
ZqDistance ZqDistanceOf(const wxString& locatorField, const wxString& ownLocator);
// The distance bonus on 6 m and up (none on HF).
int ZqBonus(bool portableStation, const wxString& band, int km);
// The points of a counted contact.
int ZqPoints(bool portableStation, const wxString& mode, const wxString& band, const wxString& storedRcvd, int km);

// The own station as the rules need it.
struct ZqStation {
    bool vk = true;        // cf_VkStn: the own call is in the VK/ZL/P2 area
    bool portable = false; // cf_PortStn
    wxString ownBaseCall;  // cf_BaseCall, trailing blanks removed
    wxString ownLocator;   // cf_ActvLctr
};
ZqStation ZqStationOf(const ContestConfig& record);

// Whether a counted contact of the base call on the band in the mode's class
// lies in the repeat window at `minute`.
bool ZqRepeatFound(wxSQLite3Database& db, const wxString& baseCall, const wxString& band, const wxString& mode,
                   std::int64_t minute);
// The verdict on a stored contact: does not count (a call that parses to
// nothing, the area, the own call) before a repeat.
QsoStatus ZqJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, const wxString& mode,
                  std::int64_t minute, const ZqStation& station);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// Received exchange ("ERR: Invalid/NO Rcvd Report!", 346); the call ("ERR:
// No callsign!", 344) or else the sent report ("ERR: Invalid/NO Sent
// Report!", 345).
EntryCheck ZqCheckEntry(const EntryFields& entry);
// Checks, judges and stores the contact; on storing NextSerial advances and
// `serialText` holds the information line.
LogResult LogZQ(const EntryFields& entry, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

// The bands of the category (cf_Category before its first "/"): "All Band"
// the first 20 of BandsAll, "H F" the six HF bands, any other the first 14
// VHF-and-up bands.
std::vector<wxString> ZqCategoryBands(const wxString& category);

struct ZqGridInput {
    wxString callText, band, mode;
    UtcTime now;
    int tableOrder = -1;
    int rowCount = 1;
    TextWidth width;
    std::vector<wxString> categoryBands;
    bool multiOp = false;  // the score box shows the selected band only
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct ZqCounts {
    int qsos = 0;  // counted contacts of the score box
    std::int64_t points = 0;
    std::vector<int> contacts, cw, phone, dig;  // by position in the category's bands
    std::vector<std::int64_t> bandPoints;
};

struct ZqGridModel {
    int entryStatus = 0;  // ZQEntryStatus: 1 duplicate, -1 does not count
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;
    // Both the selected band and the last earlier contact's band are 6 m and
    // up: its locator field is offered.
    bool offerLocator = false;
    std::optional<int> entryStatusColour;
    Colours modeColours;
    bool beep = false;
    wxString warning;
    bool lookUpName = false;
    bool showScore = false;
    wxString scoreText;
    ZqCounts counts;
};

ZqGridModel ZqGrid(wxSQLite3Database& db, const ZqGridInput& input);
ZqGridModel ZqGrid(const ZqGridInput& input);
GridCell ZqGridCell(const LoggedContact& contact, const TextWidth& width);
// The summary lines: one per band of the category, the selected band's
// marked.
std::vector<SummaryLine> ZqSummary(const ZqCounts& counts, const std::vector<wxString>& bands,
                                   const wxString& currentBand, const TextWidth& width);
// The activated-locator label: " Activated Locator:\n        " and the locator.
wxString ZqActivationText(const wxString& ownLocator);
// The name notice of a call from a name database answer ("locator;name"):
// the name with the distance and bearing from the own locator to the
// stored one; empty for an empty answer.
wxString ZqNameNotice(const wxString& nameAnswer, const wxString& ownLocator);
// The distance line of the typed call: its call and the operator's name,
// the distance and bearing from the own locator to the locator at the start
// of the locator field; empty while the field holds no 6- or 8-character
// locator.
wxString ZqDistanceLine(const wxString& call, const wxString& opName, const wxString& locatorField,
                        const wxString& ownLocator);
// "QSOs    Pnts.\n%4d   %7d", headed "Band: " and the band for a
// multi-operator station.
wxString ZqScoreText(int qsos, std::int64_t points, bool multiOp, const wxString& band);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// The hourly bins (StatCanvas::StatZQHours): points summed, band choice
// "All", "HF", "VHF+" or a label, Sunday in bins 24..47, period 1, 0, 0, 25.
std::unique_ptr<StatCollector> StatZQCollector(const wxString& choice);

// The re-score case: marks "I" and "D", writes the points and headings.
void ScanZqCase(ScanTable& table, const ScanContext& context);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& FieldDayDescriptor();

// The saver of the contest's editor form.
bool ZqSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
