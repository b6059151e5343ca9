// What the international DX contests share: the layer under each DX rules
// file (cqwwc, cqwpxc, ...).
//
// A DX contest is a rules file of tables and small functions plus one
// parameter set (DxParams): its band list and fallback band, how its modes
// are offered, the scope of a duplicate, the scope of each multiplier key
// column, and its statistics period.  The rules (DxRules: the received
// exchange, the contest's validity rule, points, candidate keys, the grid
// cell and the score labels) are plain functions that Log QSO, the grid
// painter, the re-score and the multiplier pass all call, so that a log
// scored live and then re-scored keeps every status, point and key.
//
// Entry points of the layer:
//   DxSetupControls      the band and mode boxes and the sent report
//   DxSplitCountry, DxSameCountry, DxSameContinent, DxWorkedCountry
//                        the worked country of a call and its comparisons
//   KeyExists            whether a key is already held, in a scope
//   DxJudge              the verdict on a contact (own call, rule, repeat)
//   LogDx                Log QSO of a DX contest
//   DxGrid               the logging grid, the summary and the score labels
//   DxTotalsOf / DxSummaryLines / DxScoreLabel
//                        the per-band totals and what the painters show
//   ScanDxCase           the re-score walk (own call, country fill, rule,
//                        repeats) of the contests of the DX default case
//   ScanDxMults          the multiplier pass on the pass's rows in memory
//   StatWWCollector      the hourly statistics of contests 12, 13, 20, 21
//   StatARCollector      the hourly statistics of contests 14, 15, 16
//
// Counted contacts carry an empty status live and a single blank after a
// re-score; a contact that brings no key carries an empty key live and after
// the multiplier pass.  Every reader trims.
#pragma once

#include "core/log_totals.h"
#include "contests/contest_frame.h"
#include "core/config_record.h"

#include <memory>
#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

// ---------------------------------------------------------------------------
// Parameters.

// How a contest offers its modes.
enum class DxModeRule {
    SingleFromConfig,  // one item: "SSB" when cf_Mode is exactly "PH", else "CW "
    MixedTwo,          // "CW " and "SSB" (under "MIX"), restored from cf_CurMode
    ByCurrentMode,     // "CW " or "SSB" by cf_CurMode
    ByConfigMode,      // "MIX": "CW " and "SSB" ("CW " when cf_CurMode is "CW ");
                       // "SSB": "SSB" only; else "CW " only
    PhoneOnly,         // one item: "SSB"
};

// Where a key or a repeat is looked for.
enum class DxScope { Band, Mode, BandMode, Log, None };

// The key columns.
enum class DxKeyColumn { NPref, NCtry };

struct DxParams {
    int contest = 0;
    const char* sourceName = "";
    std::vector<const char*> bands;     // the band box's items
    const char* fallbackBand = "";      // when cf_Band names none of them
    DxModeRule modes = DxModeRule::SingleFromConfig;
    DxScope duplicateScope = DxScope::Band;
    DxScope prefScope = DxScope::Band;  // sql_nPref keys
    DxScope ctryScope = DxScope::Band;  // sql_nCtry keys
    bool countsQso = true;              // every DX contest adds to qsoCounter
    bool sendsSerial = false;           // the serial (NextSerial) goes out and advances
    // Whether the serial goes out by the station's side in the record; null:
    // sendsSerial decides.
    std::function<bool(const ContestConfig&)> serialBySide;
    bool fillsCountry = true;           // the re-score fills in missing countries
    bool storesRadio = false;           // sql_Radio holds the rig's name (EntryFields::radioText)
    // The multiplier pass marks the contacts it walks that do not count
    // ("I": the own call or the contest's rule) or whose exchange the
    // parser refuses ("i") instead of scoring them (a pass of one mode run
    // on its own).
    bool multsMarkStatus = false;
};

// Whether the station sends (and advances) the serial.
bool DxSendsSerial(const DxParams& params, const ContestConfig& record);

// A contest of one mode, fixed by the configuration: phone on the five
// bands 80 m to 10 m, else CW on the six bands 160 m to 10 m; 20 m when
// cf_Band names none; repeats and keys per band.
DxParams DxOneModeParams(int contest, const char* sourceName, bool phone);

// ---------------------------------------------------------------------------
// Set-up.

struct DxSetup {
    std::vector<wxString> bands;
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 0;
    int modeSel = 0;      // ContestModeSel: 1 for "CW ", else 0
    wxString sentReport;  // "599" or "59"
};
// The band from cf_Band (without regard to case, else the fallback),
// written back; the modes by the contest's rule; ContestModeSel set.
DxSetup DxSetupControls(ContestConfig& record, const DxParams& params);

// A number as its digits with one blank between them ("3 0" for zone 30,
// "0 0 7" for serial 7 with three digits).
wxString SpacedDigits(const wxString& digits);

// A whole number as printf's "%.0Nd" writes it, N being `minDigits`: at
// least that many digits, zeros in front ("07" for 7 with two), a minus
// sign before a negative one.  Scores and keys of every contact are written
// with it.
wxString DxNumberText(long long value, int minDigits = 1);

// ---------------------------------------------------------------------------
// Countries.

// The country and continent of a country text ("Japan (As) 25"): the
// continent between the last "(" and the last ")" after it, the country
// before that "(" with trailing blanks removed and cut before "[" when the
// text holds "[/".
struct DxCountry {
    wxString country, continent;
};
DxCountry DxSplitCountry(const wxString& text);

// The same country: the trimmed names are equal; an empty own country
// matches nothing.
bool DxSameCountry(const wxString& country, const wxString& own);
// The same continent: the trimmed continents are equal without regard to
// case; an empty own continent matches nothing.
bool DxSameContinent(const wxString& continent, const wxString& own);

// The country text of the call being logged: the one the country controls
// show when they were built for exactly this call (the operator's pick among
// candidates), else a fresh lookup in the country database (empty without
// it).
wxString DxWorkedCountry(const wxString& callText, const wxString& shownForCall, const wxString& shownCountry);
// The lookup of a stored or typed call, the same for Log QSO and the
// re-score: the entity name, a blank and the continent in parentheses.
wxString DxLookupCountry(const wxString& callSign);

// ---------------------------------------------------------------------------
// What the rules see.

struct DxStation {
    wxString ownBase;    // cf_BaseCall, trailing blanks removed
    wxString country;    // cf_Country, trailing blanks removed
    wxString continent;  // cf_Contnt, trailing blanks removed
    wxString ituZone;    // cf_ItuZone, trailing blanks removed
    wxString hostCountry;  // the country of cf_HostName (the host of the event)
};
DxStation DxStationOf(const ContestConfig& record);

struct DxContact {
    wxString callSign, homeSign, band, mode;
    wxString country, continent;  // trailing blanks removed
    wxString nmbRcvd;             // as stored
    wxString rptRcvd;             // as stored
};

struct DxKeys {
    wxString pref, ctry;  // candidate keys; empty: none
};

// The received exchange as stored.
struct DxReceived {
    bool ok = false;
    wxString report, number;  // sql_rptRcvd, sql_nmbRcvd
    const char* error = nullptr;  // the refusal's own message; null: the contest's
};

struct DxRules {
    const DxParams* params = nullptr;
    // The received field in a mode.
    std::function<DxReceived(const wxString& text, const wxString& mode)> received;
    // The same for a contest whose exchange depends on the worked country
    // (its text as the window shows it); when set it takes the place of
    // `received`.
    std::function<DxReceived(const wxString& text, const wxString& mode, const wxString& countryText)> receivedIn;
    const char* receivedError = "";
    // The contest's validity rule (besides the own call); null: every
    // contact counts.
    std::function<bool(const DxContact&, const DxStation&)> counts;
    // Points of a counted contact, as stored.
    std::function<wxString(const DxContact&, const DxStation&)> points;
    // sql_Points of a repeat or a contact that does not count, as Log QSO
    // stores it.
    const char* uncountedPoints = "";
    // The keys a counted contact would bring.
    std::function<DxKeys(const DxContact&, const DxStation&)> keys;
    // Whether the stored exchange of a contact that passes the rule is one
    // the contest's parser refuses (stored when the operator saved it
    // anyway): such a contact carries the status "i", counts for nothing
    // and is no first contact for a repeat.  Null: every stored exchange
    // stands.
    std::function<bool(const DxContact&, const DxStation&)> refusesExchange;
};

// The received field of a contact with the worked country `countryText`.
DxReceived DxReceivedOf(const DxRules& rules, const wxString& text, const wxString& mode,
                        const wxString& countryText);

// The key of a scope: the key with the band, the mode, both or nothing.
std::string DxScopedKey(DxScope scope, std::string_view key, std::string_view band, std::string_view mode);
// The same in `to`, reusing its room.
void AssignScopedKey(std::string& to, DxScope scope, std::string_view key, std::string_view band,
                     std::string_view mode);

// Whether any contact holds `key` (trailing blanks removed) in `column`
// within the scope (the band, the mode, both, or the whole log).
bool KeyExists(wxSQLite3Database& db, DxKeyColumn column, const wxString& key, DxScope scope, const wxString& band,
               const wxString& mode);

// Whether an earlier counted contact of the station is in the scope.
bool DxEarlierCounted(wxSQLite3Database& db, const wxString& homeSign, DxScope scope, const wxString& band,
                      const wxString& mode);

// The verdict: the own call and the contest's rule first ("I" even for a
// repeat), then a repeat of a counted contact in the duplicate scope ("D").
QsoStatus DxJudge(wxSQLite3Database& db, const DxRules& rules, const DxContact& contact, const DxStation& station);

// Points and first-contact keys of a counted contact against the log.
struct DxScore {
    wxString points;
    DxKeys keys;  // those not yet held
};
DxScore DxScoreLive(wxSQLite3Database& db, const DxRules& rules, const DxContact& contact, const DxStation& station);

// ---------------------------------------------------------------------------
// Log QSO.

// Received exchange (the contest's message, focus 346), then the call
// ("ERR: No callsign!", 344) or else the sent report ("ERR: Invalid/NO Sent
// Report!", 345).  `countryText`: the worked country.
EntryCheck DxCheckEntry(const DxRules& rules, const EntryFields& entry, const wxString& countryText = wxString());

// The worked country as the window had it.
struct DxCountryPick {
    wxString text;              // the country text
    bool fromCandidates = false;  // the operator picked it among candidates
};

// Checks, judges and stores the contact: the common columns, the reports,
// the own exchange sent (`sentNumber`), the worked country and continent,
// "Y" in sql_Multpl for a picked country, the computer's name, the rig's
// name where the contest stores it, the verdict, points and keys.  A contest that sends serials advances NextSerial on
// storing and puts the information line in `serialText`.
LogResult LogDx(const ContestDescriptor& described, const DxRules& rules, const EntryFields& entry,
                const DxCountryPick& country, const wxString& sentNumber, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Totals, summary and score.

struct DxBandTotals {
    int qsos = 0;              // every contact
    std::int64_t points = 0;   // of the counted contacts
    int prefMarks = 0, ctryMarks = 0;  // keys on counted contacts
    int notRepeats = 0, cwNotRepeats = 0;  // contacts not marked "D", and those in CW
    int uncounted = 0;                 // repeats and contacts that do not count
};
struct DxTotals {
    std::vector<DxBandTotals> bands;  // in the order of the band list
    DxBandTotals inScore;             // of the in-score bands
    std::int64_t Score(bool bothColumns) const
    {
        return (inScore.prefMarks + (bothColumns ? inScore.ctryMarks : 0)) * inScore.points;
    }
};
// An entry of every band ("All Bands" or "Multi" in the category) or of the
// band worked.
bool DxAllBandsCategory(const wxString& category);
// The kept groupings a DX contest's first logging grid reads: its band
// totals and the rows of each band.
std::vector<KeptGrouping> DxFirstGridGroupings();

DxTotals DxTotalsOf(wxSQLite3Database& db, const DxParams& params, const wxString& category,
                    const wxString& currentBand, LastKnownKeptGroups* lastKnown = nullptr);
// The multipliers a contest's score counts in a set of totals (a band's, or
// those in the score): its <XX>Multipliers function.
using DxMultipliers = int (*)(const DxBandTotals&);
// The score of the log as the window shows it: the category and the band of
// the configuration record, the points times the contest's multipliers.
std::int64_t DxLogScore(wxSQLite3Database& db, const DxParams& params, DxMultipliers multipliers);
// The totals of every band of the list together, whatever the category.
DxBandTotals DxEveryBand(const DxTotals& totals);
// The score of the whole log, whatever the category and the band box.
std::int64_t DxWholeLogScore(wxSQLite3Database& db, const DxParams& params, bool bothColumns);

// How a contest's summary lines look.
struct DxSummaryStyle {
    const char* currentMark = ">";  // put in front of the current band
    int labelPixels = 40;           // the label padded in front to this width
    bool blanksAfterMark = false;   // the current label's padding goes after the mark
    std::vector<int> columnPixels;  // each "%4d" padded in front to this width
};
std::vector<SummaryLine> DxSummaryLines(const DxParams& params, const std::vector<std::vector<int>>& values,
                                        const wxString& currentBand, const DxSummaryStyle& style,
                                        const TextWidth& width);
// "          Score:\n      %8d" for every band, "%s Score:\n      %8d"
// with the band for a single-band entry.
wxString DxScoreLabel(const wxString& category, const wxString& band, std::int64_t score);

// ---------------------------------------------------------------------------
// Live grid.

struct DxGridInput {
    wxString callText, rcvdText, band, mode, category;
    wxString country;     // the worked country of the typed call
    int tableOrder = -1;  // 0 "Call", 1 "Time", -1 no box
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct DxGridModel {
    int entryStatus = 0;  // <XX>EntryStatus: 1 duplicate, -1 own call or rule, 0 counts
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;
    wxString message;  // "New MULTIPLIER" or empty
    std::optional<int> entryStatusColour;
    Colours entryColours;
    bool beep = false;
    bool showSummary = false;
    DxTotals totals;
    std::vector<SummaryLine> summary;
    ScoreBox score;
    bool countryDb = false;  // the country database is there
};

// What a contest adds to the grid: its cell and its summary and score.
struct DxGridRules {
    const DxRules* rules = nullptr;
    // The cell of a contact; `countryDb`: the country database is there.
    std::function<GridCell(const LoggedContact&, const TextWidth&, bool countryDb)> cell;
    // Entry colours while nothing is wrong.
    std::function<Colours(const wxString& mode)> entryColours;
    // Null: the contest shows no summary box.
    std::function<std::vector<SummaryLine>(const DxTotals&, const wxString& band, const TextWidth&)> summary;
    std::function<ScoreBox(const DxTotals&, const wxString& category, const wxString& band)> score;
    // The warning on a typed call that does not count (own call or the
    // contest's rule); null: none.  It takes the place of the multiplier
    // notice.
    std::function<wxString(const DxContact&, const DxStation&)> invalidMessage;
    // A warning on a typed call whatever its verdict, in the place of the
    // multiplier notice (an invalid call's warning still wins); null or
    // empty: none.
    std::function<wxString(const DxContact&, const DxStation&)> notice;
    // "New MULTIPLIER" on a typed call that would bring a key.
    bool multiplierNotice = true;
};

DxGridModel DxGrid(wxSQLite3Database& db, const DxGridRules& rules, const DxGridInput& input);
DxGridModel DxGrid(const DxGridRules& rules, const DxGridInput& input);

// ---------------------------------------------------------------------------
// Re-score and multiplier pass.

// The DX re-score walk: every selected contact in time order, the own call
// "I", the country filled when it is empty, the contest fills countries and
// the country database is there, the contest's rule "I", a refused stored
// exchange "i", a repeat of a counted contact in the duplicate scope "D".  The multiplier pass follows
// (RunScanMults).
void ScanDxCase(ScanTable& table, const ScanContext& context, const DxRules& rules);

// The rules of the numbers without a contest of their own: 0 and 26 (the
// DX default case: repeats on a band) and 19 (repeats on a band in a mode,
// no country fill).  No points and no keys.
const DxRules& DxNoRules();
const DxRules& DxMixedNoRules();

// Points and first-contact keys of the counted contacts of the selection,
// in time order; keys held by contacts outside the selection count as
// earlier ones.  A mode selection beginning with "C" walks only the
// contacts whose mode begins with "C", one beginning with "P" only the
// others, any other (the callers' "Mix") all; the contacts not walked keep
// what the caller left in them.
void ScanDxMults(ScanTable& table, const ScanContext& context, const DxRules& rules,
                 const wxString& modeSelection = wxT("Mix"));
// Whether a contact of `mode` is walked under a mode selection.
bool DxModeChosen(const wxString& modeSelection, std::string_view mode);

// ---------------------------------------------------------------------------
// Statistics.

// The hourly bins of contests 12, 13, 20 and 21: counted contacts on the
// HF bands of the choice, new keys per hour, the running scores (keys x
// points); period 0, 0, 0, 48 (24 for contest 21).
std::unique_ptr<StatCollector> StatWWCollector(const wxString& choice, int contest);

// The hourly bins of contests 14, 15 and 16: counted contacts on the HF
// bands of the choice; the running all-band score counts both key columns,
// the chosen band's new keys those of the contest (16: sql_nPref; 15: both;
// 14: sql_nCtry on the W/VE side, sql_nPref on the DX side); period 12 to
// 36 hours for contest 16, else 0 to 48.
std::unique_ptr<StatCollector> StatARCollector(const wxString& choice, int contest);

// The same bins for any DX contest, with the period of the contest.
std::unique_ptr<StatCollector> StatDxCollector(const wxString& choice, int activeFirst, int activeLast);

// The hourly bins of contest 17, as those of StatWWCollector; period 7, 0, 0,
// 37 (Saturday 07:00 to Sunday 13:00 UTC).
std::unique_ptr<StatCollector> StatJACollector(const wxString& choice);
