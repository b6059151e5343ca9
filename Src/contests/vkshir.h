// VK Shires (contest 8, tag VS): its rules as plain functions.
//
// A VK station sends a report and the three-character code of the shire it
// operates from (its activated shire); a DX station sends a report and its
// two-digit CQ zone.  A worked VK call (a VK prefix whose call-area digit is
// not 0 or 9) sends a report and its shire code; any other call a report and
// its CQ zone.  Every counted contact is worth one point.
//
// A contact does not count ("I") with the own call, nor at a DX station with
// a call outside VK.  A repeat ("D") is a contact with the base call, band
// and mode of an earlier counted contact in the same four-hour block (00-03,
// 04-07, .. of one date) and the same exchange: at a VK station working a
// VK call the same sent and received shire, at a VK station working any
// other call the same sent shire, at a DX station the same received shire.
//
// A received shire that is not in the shire list, or a received zone that is
// not 1 to 40, is flagged in sql_Multpl ("S" or "Z"); the contact keeps its
// point.  The multiplier mark, "S" for a shire and "Z" for a zone in
// sql_nCtry, stands on the first unflagged counted contact with its sent
// exchange, band, mode and received exchange.  With no shire list loaded the
// codes are not flagged (the operator is told once), and a re-score after
// loading the list flags them.  The score is (shires + zones) x points.
//
// Log QSO, the grid painter, the statistics collector and the re-score case
// all call these functions.
#pragma once

#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "core/config_record.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct ContestDescriptor;

class arCall;
class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

inline constexpr int VsContestNumber = 8;
inline constexpr const char* VsSourceName = "vkshir";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout VsReviewLayout();

inline constexpr int VsBandCount = 6;  // the six HF bands of the summary

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls and
// CreateActivationChoice).

extern const char* const VsModes[2];  // "CW ", "SSB"

struct VsSetup {
    std::vector<wxString> bands;  // BandsHF
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 0;
    bool netStatBox = false;
    bool netStatTicked = false;
    int modeSel = 0;      // ContestModeSel
    wxString sentReport;  // "599" or "59"
    bool vkStation = false;
};
// The stored band and mode when the boxes list them (letter case aside),
// else the first items; writes back cf_Band, cf_CurMode and the band's entry
// of cf_BandMode, and sets the shell's ContestModeSel.
VsSetup VsSetupControls(ContestConfig& record, bool statusSlotOpen);

// The information line: the activated shire of a VK station, the CQ zone of
// a DX station as two digits with a blank between them ("0 5").
wxString VsInfoLine(const ContestConfig& record);

// The activated-shire choice of a portable VK station.
struct VsActivationChoice {
    bool shown = false;  // portable: the label and the choice are made
    std::vector<wxString> items;
    int selection = -1;  // none for an empty list
};
// Steps of the choice from the activated-shires list: a station that is not
// portable takes the list's first entry (empty without one); a portable one
// selects cf_ActvShire among the items (letter case aside), else the first
// item, whose text in capitals becomes cf_ActvShire.  cf_ActvShire holds at
// most three characters.
VsActivationChoice VsActivatedShireChoice(ContestConfig& record, const wxArrayString& shires);

// ---------------------------------------------------------------------------
// Rules.

// The station's own base call, parsed from cf_OwnCall.
wxString VsOwnBaseCall();
// What the station sends: cf_ActvShire of a VK station, cf_CqZone as "%.02d"
// of a DX station.
wxString VsSentExchange(const ContestConfig& record);
// The four-hour block of a contact minute (minutes since 1970), date
// included.
std::int64_t VsBlockOf(std::int64_t minute);
TimeRange VsBlockRange(std::int64_t minute);

// Whether a worked call counts at all: not the own call, and at a DX station
// only a VK call.
bool VsCallCounts(const arCall& call, const wxString& ownBaseCall, bool vkStation);

// Whether a later contact repeats an earlier counted one of the same base
// call, band, mode and block, by their exchanges; `earlierVk` is whether the
// earlier contact's call is a VK call.
bool VsSameExchange(bool vkStation, bool earlierVk, const wxString& earlierSent, const wxString& earlierRcvd,
                    const wxString& sent, const wxString& rcvd);

// The received exchange as stored: a VK call's report and shire code (the
// leading digits are the report when they are one from 1 to 599 in CW or 59
// otherwise, else the mode's report stands; the rest is the code), another
// call's report and zone ("%.02d").
struct VsReceived {
    wxString report, exchange;
};
VsReceived VsParseReceived(bool vkCall, const wxString& text, const wxString& mode);

// Whether a received zone fails: its leading digits read 0 (none) or above
// 40.
bool VsZoneFails(const wxString& received);

// What the shire list says about received codes, asked once per code.  With
// no list loaded every code passes.
class ShireCodeReader;

class VsShireCheck {
public:
    // Looks whether a list is loaded.  `tell`: when none is, the operator is
    // told so once per state of the file (before the contest database is
    // taken).
    explicit VsShireCheck(bool tell);
    bool ListLoaded() const { return loaded_; }
    // LookupShireName of the code (0, -1 or 1); 1 for a code of three or
    // more characters when no list is loaded.
    int Lookup(const wxString& code, wxString* name = nullptr);
    // Whether a received shire code fails the check.
    bool Fails(const wxString& code) { return loaded_ && Lookup(code) != 1; }

private:
    bool loaded_ = false;
    std::unordered_map<std::string, int> known_;
    std::shared_ptr<ShireCodeReader> reader_;  // the list, open while the check lives
};

// The sql_Multpl flag of a counted contact: "S" for a VK call whose shire
// fails or that sent no shire code, "Z" for another call whose zone fails,
// else " ".  A flagged contact brings no multiplier.
wxString VsExchangeFlag(bool vkCall, const wxString& received, VsShireCheck& shires);

// The verdict on a contact from the log as it is.
struct VsVerdict {
    QsoStatus status = QsoStatus::Counts;
    wxString mark;  // "S" or "Z" when this contact brings the multiplier
};
struct VsContact {
    wxString callSign, band, mode, zDTime, sent, rcvd;
    wxString flag = wxT(" ");  // VsExchangeFlag
};
// `stored`: the contact is being stored (the call rule and the multiplier
// mark are judged too); otherwise only the repeat is looked for.
VsVerdict VsJudge(wxSQLite3Database& db, const VsContact& contact, bool vkStation, const wxString& ownBaseCall,
                  bool stored);

// Counters of the whole log for the score and the summary.
struct VsCounts {
    int qsos = 0;
    std::int64_t points = 0;  // sql_Points of the contacts on the HF bands
    int shires = 0, zones = 0;
    int cw[VsBandCount] = {}, ssb[VsBandCount] = {}, bandShires[VsBandCount] = {}, bandZones[VsBandCount] = {};
    std::int64_t Score() const { return static_cast<std::int64_t>(shires + zones) * points; }
};
VsCounts VsCountContacts(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// Call ("ERR: No callsign!", focus 344), sent report ("ERR: Invalid/NO Sent
// Report!") and, when both pass, an empty received exchange of a VK call
// ("ERR: Invalid/NO Sent Exchange!").
EntryCheck VsCheckEntry(const EntryFields& entry);

LogResult LogVS(const EntryFields& entry);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct VsGridInput {
    wxString callText, rcvdText, band, mode;
    UtcTime now;
    int tableOrder = -1;
    int rowCount = 1;
    TextWidth width;
    // The received field's code looked up before the log is read (VsGrid
    // does it); LookupShireName's answer and the shire's name.
    int codeLookup = 0;
    wxString shireName;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct VsGridModel {
    int entryStatus = 0;  // the panel's entry status: 1 repeat, -1 no code yet, -2 unknown shire
    bool callEntered = false;
    wxString enteredBase;
    bool vkCallTyped = false;  // a VK call of more than two characters: the shire button
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;
    std::set<std::int64_t> flagged;  // shown rows whose received exchange failed (of the cells made)
    Colours modeColours;
    bool duplicate = false;        // red entry fields, a beep, both message lines cleared
    bool noPoints = false;         // "ONLY VK1->8 contacts earn points!", yellow call field
    bool needShire = false;        // "WARNING: Need new shire code!", yellow received field
    bool unknownShire = false;     // "WARNING: Unknown shire!", yellow received field with the focus
    bool warningBeep = false;      // the warnings ring once per entry
    wxString line2;                // message line 2 ("Shire: " and the name)
    bool showScore = false;
    VsCounts counts;
    wxString score1, score2, score3;
};

VsGridModel VsGrid(wxSQLite3Database& db, const VsGridInput& input);
// The same on the shared connection, the received code looked up first;
// database errors go to ReportException.
VsGridModel VsGrid(VsGridInput input);
// The cell of a contact; `flagged`: its received exchange failed the check.
GridCell VsGridCell(const LoggedContact& contact, bool flagged, const TextWidth& width);

// The "Contacts Summary:" lines, one per HF band.
std::vector<SummaryLine> VsSummary(const VsCounts& counts, const wxString& currentBand, bool vkStation,
                                   const TextWidth& width);

// The name of a call from the name database (no QTH); empty when unknown.
wxString VsNameNotice(const wxString& callSign);

// The received code as the grid reads it: trailing blanks and leading digits
// removed.
wxString VsTypedCode(const wxString& rcvdText);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// The hourly bins (StatCanvas::StatVSHours): contacts, new multipliers and
// the running multipliers x contacts; period 0, 0, 0, 24.
std::unique_ptr<StatCollector> StatVSCollector(const wxString& choice);

// Before the re-score takes the database: the missing shire list is told.
void PrepareVsScan();
// The re-score case: marks "I" and "D", writes "1", the flags and the marks.
void ScanVsCase(ScanTable& table, const ScanContext& context);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> VsFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& ShiresDescriptor();

// The saver of the contest's editor form.
bool VsSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
