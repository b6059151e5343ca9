// The frame every contest module is built on, without a window.
//
// A module's window members (the entry set-up, Log QSO, the grid painter and
// the statistics collector) read their controls, call the module's rules and
// show what comes back.  This header holds what all modules share:
//
//  - the verdict on a contact (counts, duplicate, does not count) and its
//    status and points texts;
//  - the entry check: the two message texts and the field that gets the
//    focus;
//  - the common logging steps (check, contact time, judge, store, reset) as
//    one function that a module feeds with its own check, row and judge; the
//    judge runs inside the write transaction of the insert, so a contact is
//    judged by the log as it is when it is stored;
//  - the query helpers of the repeat window (whole minutes of sql_zDTime);
//  - the operator's local time (a setting, or the computer's zone);
//  - colours, grid cells and score labels as data for the painters.
#pragma once

#include "core/log_totals.h"
#include "contests/contest_texts.h"
#include "core/clock.h"
#include "core/contact_store.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/logging_rules.h"
#include "core/shell_state.h"

#include <wx/string.h>
#include <wx/wxsqlite3.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

class wxSQLite3Database;
class arCall;
struct ContestDescriptor;

// ---------------------------------------------------------------------------
// Verdicts.

enum class QsoStatus { Counts, Duplicate, Invalid };

// The stored sql_Status: " ", "D" or "I".
wxString StatusText(QsoStatus status);
// The value a module's <XX>EntryStatus holds: 0, 1, -1.
int EntryStatusValue(QsoStatus status);
// And back: above 0 duplicate, below 0 does not count.
QsoStatus StatusFromEntryValue(int value);
// sql_Points of a contact: "%d" when it counts, " " otherwise.
wxString PointsText(QsoStatus status, int points);
// Whether a stored status counts: it begins with a blank.
bool StatusCounts(const wxString& status);
// The same, the other common rule: trailing blanks removed it is empty.
bool StatusBlank(const wxString& status);
// Whether a call's base call is the station's own (cf_BaseCall trimmed):
// working oneself is no contact, in every contest.
bool IsOwnBaseCall(const arCall& call, const wxString& ownBaseCall);

// ---------------------------------------------------------------------------
// Entry check.

// What the operator typed and selected.
struct EntryFields {
    wxString callSign;  // the call field as typed
    wxString exchSent;  // the sent report
    wxString nmbRcvd;   // the received exchange
    wxString nameCmnt;  // the name/comment field
    wxString fifth;     // the fifth field where a contest has one
    wxString band;      // the band box's label
    wxString mode;      // the mode box's label
    wxString freqText;  // ContactFreqText of the rig
    wxString radioText; // ContactRadioText of the rig (sql_Radio, where a contest stores it)
};

// The two message texts of a check and the field at fault.  The last failed
// check decides the focus.
struct EntryCheck {
    wxString msgText1;   // call field and sent report
    wxString msgText2;   // received exchange
    int pendingKey = 0;  // 344 call, 345 sent, 346 received, 347 name

    void Line1(const char* text, int key);
    void Line2(const char* text, int key);
    bool Failed() const { return !msgText1.empty() || !msgText2.empty(); }
};

// The call check of every contest's Log QSO: a call field that holds no
// possible call sign (IsPossibleCallSign) is refused with "ERR: Invalid/NO
// Callsign!" on line 1 and the call field's focus, whatever the contest's
// own checks said.  An empty field the contest's own check has refused
// already keeps that check's message and focus.  LogContact makes this
// check after the contest's; a contest that asks the operator a question
// before it stores makes it first.
void CheckCallSign(const wxString& callText, EntryCheck& check);

// sql_Freq: the rig frequency in kilohertz ("%d") while the rig is on a band
// of the band box, else empty.
wxString ContactFreqText(std::int64_t rigFreq, bool rigOnBand);
// sql_Radio: the rig's name, in capitals while the rig box shows its first
// item, in small letters while it shows another, as it is without a rig box
// (selection -1).
wxString ContactRadioText(const wxString& rigName, int rigBoxSelection);

// What Log QSO takes of the rig at the moment of logging, read from the
// shell's rig state and the rig box's selection (-1 without a rig box):
// the window puts it into the entry fields, and a test can take it without
// a window.
struct RigSnapshot {
    wxString freqText;   // ContactFreqText
    wxString radioText;  // ContactRadioText
};
RigSnapshot TakeRigSnapshot(const ShellState& shell, int rigBoxSelection);
// The entry fields with the snapshot's frequency and radio texts.
void PutRigSnapshot(EntryFields& entry, const RigSnapshot& rig);

// The contact time "%.4d-%.02d-%.02d %.02d:%.02d:%.02d".  In Post-Contest
// Entry Mode CheckQsoTime supplies it and may refuse (false: store nothing).
// Otherwise the shell's UTC clock (the clock itself before the first tick).
bool ContactTimeText(const wxString& band, wxString* timeText);
wxString FormatContactTime(const UtcTime& t);

// ---------------------------------------------------------------------------
// Storing.

// A contact is stored with InsertContact (core/contact_store.h), whose
// ContactJudge sets sql_Status, sql_Points and the multiplier keys from the
// log as it is inside the insert's transaction.

// What the window does after Log QSO.
struct LogResult {
    bool stored = false;
    wxString msgLine1, msgLine2;  // shown in the two message lines (always)
    bool beep = false;
    int pendingKey = 0;  // also stored in Shell().PendingKey when not 0
    bool clearCall = false, clearRcvd = false, clearName = false;
    bool setSent = false;  // put sentText into the sent field
    wxString sentText;
    bool countQso = false;     // add one to the frame's logged-contact counter
    bool recallEnded = false;  // enable Recall Last, View Log, Edit QSO and Config again
    std::int64_t rowId = 0;
    ContactRow row;  // the stored row
};

// The steps of one module's Log QSO.
struct LogSteps {
    const char* sourceName = "";  // the module's source name for ReportException
    std::function<EntryCheck(const EntryFields&)> check;
    // Fills the row from the entry before the judge (time is already set).
    std::function<void(const EntryFields&, ContactRow&)> build;
    ContactJudge judge;
    bool countsQso = false;  // the contest counts the contact for the network
    bool clearsName = true;
    bool resetsSent = false;  // the sent field gets the mode's report again
    bool beepOnError = true;
};

// The common logging steps: check (messages, focus, beep), contact time,
// the row's common columns (time, mode, band, MHz label, frequency, call,
// base call), the module's columns and judge inside the insert's
// transaction, then the reset of the entry and of a pending recall.  A busy
// database offers a retry; any other database error is reported through
// ReportException with the module's source name (the program ends).  An
// operator who gives up waiting for another station's lock stores nothing
// and keeps the entry.  The serial sent with a stored contact is noted when
// the contest described sends serials on the station's side.
LogResult LogContact(const ContestDescriptor& described, const EntryFields& entry, const LogSteps& steps);

// ---------------------------------------------------------------------------
// Time.

// a / b rounded toward minus infinity (minutes and blocks before 1970).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b);
// Minutes since 1970 of a contact time "yyyy-mm-dd HH:MM[:SS]" (seconds
// dropped); nothing for a text that is no such time.
std::optional<std::int64_t> ContactMinute(const wxString& zDTime);
std::optional<std::int64_t> ContactMinute(const char* text, std::size_t length);
// Seconds since 1970 of the same.
std::optional<std::int64_t> ContactSeconds(const wxString& zDTime);
std::optional<std::int64_t> ContactSeconds(const char* text, std::size_t length);
// "yyyy-mm-dd HH:MM:SS" of a minute and a second within it.
wxString MinuteText(std::int64_t minute, int second);
std::int64_t MinuteOfUtc(const UtcTime& t);
// Whether two contact minutes lie at most `window` minutes apart (both ends
// belong to the window).
bool WithinMinutes(std::int64_t a, std::int64_t b, int window);
// The first and last sql_zDTime text of the window around a minute.
struct TimeRange {
    wxString from, to;
};
TimeRange MinuteWindowRange(std::int64_t minute, int window);
// Hours x 60 + minutes of "HH:MM"; -1 when the text does not start so.
int MinuteOfDayText(const wxString& hhmm);
// Whether the date of a contact time is a Sunday (weekday number 0).
bool IsSundayTime(const wxString& zDTime);
bool IsSundayMinute(std::int64_t minute);

// The operator's local time of day for the rules that go by it.
class LocalZone {
public:
    // The setting "/Time/UtcOffset" when it holds a number, else the computer's
    // zone (with its summer time at the moment in question).
    static LocalZone FromSettings();
    static LocalZone Fixed(int offsetMinutes) { return LocalZone(offsetMinutes); }
    static LocalZone Machine() { return LocalZone(std::nullopt); }

    // Minutes east of UTC at a UTC moment.
    int OffsetAt(std::int64_t utcSeconds) const;
    // Local minute of the day 0..1439 at a UTC moment; wraps both ways.
    int LocalMinuteOfDay(std::int64_t utcSeconds) const;
    bool IsFixed() const { return fixed_.has_value(); }

private:
    explicit LocalZone(std::optional<int> fixed) : fixed_(fixed) {}
    std::optional<int> fixed_;
    // The computer's offsets already asked for, by quarter hour of UTC (every
    // zone changes its offset on a quarter hour).
    mutable std::unordered_map<std::int64_t, int> offsets_;
};

// ---------------------------------------------------------------------------
// Reading the log.

// One contLog row as the modules read it.
struct LoggedContact {
    std::int64_t rowId = 0;
    wxString zDTime, band, mode, callSign, homeSign, status, points;
    wxString rptSent, nmbSent, rptRcvd, nmbRcvd, name, seq, nPref, nCtry;
    wxString multpl;  // "Y": the country was picked among candidates
    wxString country;  // sql_Country
};
// Exchanges two contacts' texts without copying them (the toolkit's strings
// are copied when moved): a listing read backwards is turned round by it.
void swap(LoggedContact& a, LoggedContact& b) noexcept;
// The columns LoggedContact reads, for the modules' own queries.
const char* LoggedContactColumns();
// A row into a contact, whose texts keep their room.
void ReadLoggedContact(class wxSQLite3ResultSet& rows, LoggedContact& contact);
// A column as ReadColumnText reads it (as GetAsString would, without the
// toolkit's converter for plain ASCII).
wxString ColumnText(class wxSQLite3ResultSet& rows, int column);

// The first text after every text that begins with `prefix` (the end of a
// range scan over the texts that begin with it).
wxString PrefixEnd(const wxString& prefix);

// Every contact a statement of LoggedContactColumns() reads, in its order.
std::vector<LoggedContact> QueryContacts(class wxSQLite3Statement& st);

// The contacts of one station (sql_homeSign), on one band (empty: every
// band), whose time lies in [range.from, range.to], in time order.
std::vector<LoggedContact> StationContacts(wxSQLite3Database& db, const wxString& homeSign, const wxString& band,
                                           const TimeRange& range);
// The same, only the contacts that count (a status that begins with a
// blank): a station's many repeats are not read at all.
std::vector<LoggedContact> CountingStationContacts(wxSQLite3Database& db, const wxString& homeSign,
                                                   const wxString& band, const TimeRange& range);

// Every contact: the range of times that holds any stored text.
extern const TimeRange WholeLogRange;
// Whether `range` is WholeLogRange.
bool IsWholeLog(const TimeRange& range);

// Every contact of exactly the station `base`, on every band, in time order
// (the other-contacts box).
std::vector<LoggedContact> ContactsOfStation(wxSQLite3Database& db, const wxString& base);
// Every contact whose sql_homeSign is `homeSign`, in time order.
std::vector<LoggedContact> ContactsWithHomeSign(wxSQLite3Database& db, const wxString& homeSign);

// ---------------------------------------------------------------------------
// Colours and cells.

inline constexpr RgbColour BlackColour{0, 0, 0};
inline constexpr RgbColour WhiteColour{255, 255, 255};
inline constexpr RgbColour RedColour{255, 0, 0};
inline constexpr RgbColour CyanColour{0, 255, 255};      // the toolkit's "CYAN"
inline constexpr RgbColour YellowColour{255, 255, 0};    // "YELLOW"
inline constexpr RgbColour GreenColour{0, 255, 0};
inline constexpr RgbColour BlueColour{0, 0, 255};

// Codes of SetEntryStatusColour: 1 cyan, 3 light green, 4 pink, 5 white on
// red (duplicate), 6 black on yellow (warning); anything else black on white.
namespace EntryStatusColour {
inline constexpr int Normal = 0;
inline constexpr int Cyan = 1;
inline constexpr int LightGreen = 3;
inline constexpr int Pink = 4;
inline constexpr int Duplicate = 5;
inline constexpr int Warning = 6;
}  // namespace EntryStatusColour

struct Colours {
    RgbColour text = BlackColour;
    RgbColour background = WhiteColour;
};
// The entry fields in a mode: "SSB" and "AM " white, "FM " light green,
// "CW " cyan, "DIG" pink; black text.
Colours ModeEntryColours(const wxString& mode);

// One cell of the logging grid.  A colour that is not set keeps the grid's
// default.
struct GridCell {
    wxString text;
    std::optional<RgbColour> background;
    std::optional<RgbColour> foreground;
    wxString seq;  // the contact's sql_Seq (for the frame's logGridRows)
};
// Appends a cell made for the purpose: its texts are taken over, not copied
// (the toolkit's strings are copied when moved).
inline void AppendCell(std::vector<GridCell>& cells, GridCell&& cell)
{
    cells.emplace_back();
    GridCell& into = cells.back();
    into.text.swap(cell.text);
    into.background = cell.background;
    into.foreground = cell.foreground;
    into.seq.swap(cell.seq);
}
// Mode colour ('C' cyan, 'F' light green, 'D' pink), then status ("D" white
// on red, "I" yellow), as most modules colour their cells.
void ColourCellByModeAndStatus(GridCell& cell, const wxString& mode, const wxString& status);
// Appends to a cell's text the numbers at the start of the contact's sent
// and received exchanges, each with at least `digits` digits as "%.0Nd"
// writes them, after `gapBeforeSent` and `gapBeforeReceived` blanks.
void AppendExchangeNumbers(wxString& text, const LoggedContact& contact, int digits, int gapBeforeSent,
                           int gapBeforeReceived);
// The text of a contact's cell where serials are exchanged with a name:
// "*" in front of the call of a multiplier (sql_nPref not blank, else two
// blanks), padded to the width of `callTemplate`; "+" on a Sunday (else two
// blanks) and the time; the two serials with three digits; the name's first
// letter.
wxString MarkedSerialCellText(const LoggedContact& contact, const wxString& callTemplate, const TextWidth& width);
// Row and column of the n-th cell: the grid fills column after column.
struct GridPosition {
    int row = 0, column = 0;
};
GridPosition GridCellPosition(int index, int rowCount);
// How a grid of `cellCount` cells in columns of `rowCount` rows stands: the
// columns it needs, and the cell the cursor goes to, the next free one,
// unless the table is in call order (tableOrder 0).
struct GridLayout {
    int columns = 1;
    std::optional<GridPosition> current;
};
GridLayout LayOutGrid(std::size_t cellCount, int rowCount, int tableOrder);

// A grid that lists more contacts than the panel shows at once makes only
// the cells of the columns it opens on (the cursor's, or the first ones in
// call order); the window makes the others when they are scrolled into
// view.
inline constexpr int GridWindowColumns = 12;
struct GridPage {
    std::size_t first = 0;  // the grid index of the model's first cell
    std::size_t total = 0;  // every cell listed; 0: the model's cells are all
    // The cells [first, first + count) of the same listing, read anew from
    // the log on the shared connection (empty when the model holds all).
    std::function<std::vector<GridCell>(std::size_t first, std::size_t count)> cellsAt;

    bool Partial() const { return static_cast<bool>(cellsAt); }
};
// The cells [first, end) a model makes of `total` listed ones, in a window
// of `columns` columns.
struct CellSpan {
    std::size_t first = 0, end = 0;
};
CellSpan GridWindowSpan(std::size_t total, int rowCount, int tableOrder, int columns = GridWindowColumns);

// A listing of contacts in a grid's order: the rows of contLog that `where`
// takes (its values bound in turn), ordered by `order` (column names,
// ascending; the last one makes the order total, e.g. sql_rowId).
struct ContactListing {
    wxString where;
    std::vector<wxString> values;
    std::vector<wxString> order;
    // When not empty: the same condition (the same values) as a count asks
    // it, through an index that holds only the rows it takes.
    wxString countWhere;
    // The rows are ordered by what an index holds (their keys, without a
    // look at the table) and only the rows of the span read are looked up;
    // a grid sorts the keys itself (ListedRowIds), which counts them too.
    bool keysFirst = false;
};
// The order of a listing by base call, then time (`tableOrder` 0, "Call"),
// or by time; the row id makes it total.
std::vector<wxString> CallOrTimeOrder(int tableOrder);
// The listing of a band's contacts in a time range, in call order
// (`tableOrder` 0, "Call") or in time order.
ContactListing BandListing(const wxString& band, const TimeRange& range, int tableOrder);
// How many rows the listing takes.
std::size_t CountListed(wxSQLite3Database& db, const ContactListing& listing);
// How many rows the listing takes, `limit` at the most.
std::size_t CountListedUpTo(wxSQLite3Database& db, const ContactListing& listing, std::size_t limit);
// A condition on a row's own columns, with the values it binds in order;
// an empty one takes every row.
struct RowCondition {
    wxString where;
    std::vector<wxString> values;
    // Takes only the rows that meet `other` too.
    void And(const RowCondition& other);
};
// Narrows a listing to the rows that also meet `condition`; a count made
// before is dropped.
void NarrowListing(ContactListing& listing, const RowCondition& condition);
// The contacts made in one mode (`equal`) or in any other: a condition the
// kept counts of a day (KeptDayPrefixCount) can answer too.
struct ModeMatch {
    wxString mode;
    bool equal = true;
};

RowCondition ConditionOf(const ModeMatch& match);
// From the totals kept with the log: the contacts on `band` (every band when
// empty) whose base call (sql_homeSign) begins with `prefix` of at most
// KeptPrefixLength characters, as StationsBeginningWith lists them over the
// whole log (`timed`: of those that WholeLogRange takes).  A short prefix
// takes much of the log: no count of it.
inline constexpr std::size_t KeptPrefixLength = 2;
// With `lastKnown`, a count the log left behind is read as
// LastKnownKeptGroups tells (as in each kept count below).
std::size_t KeptPrefixCount(wxSQLite3Database& db, const wxString& band, const wxString& prefix,
                            bool timed = false, LastKnownKeptGroups* lastKnown = nullptr);
// The same of the contacts on `band` whose time lies in the day `date`
// ("yyyy-mm-dd", the range WholeDayOf takes), as StationsBeginningWith lists
// them within that day, for a prefix of at most KeptDayPrefixLength
// characters (a day's contacts are fewer: one character more is kept); of
// those that `mode` takes, when given.
inline constexpr std::size_t KeptDayPrefixLength = 3;
std::size_t KeptDayPrefixCount(wxSQLite3Database& db, const wxString& band, const wxString& date,
                               const wxString& prefix, const std::optional<ModeMatch>& mode = std::nullopt,
                               LastKnownKeptGroups* lastKnown = nullptr);
// The date of a range from "<date> 00:00:00" to "<date> 23:59:59"; nothing
// for any other range.
std::optional<wxString> WholeDayOf(const TimeRange& range);
// What `read()` answers for `key`, read once while the log stays the same
// (ReadLogStamp) on the shared connection; read every time elsewhere, and
// not kept when it read groups left behind (`lastKnown` tells).
std::vector<wxString> TextsReadOnceWhileLogStays(wxSQLite3Database& db, const std::vector<wxString>& key,
                                                 const std::function<std::vector<wxString>()>& read,
                                                 const LastKnownKeptGroups* lastKnown = nullptr);
// From the totals kept with the log (no count of the log): the contacts of
// the log, and those that BandListing(band, WholeLogRange, ...) lists.
std::size_t KeptLogCount(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);
std::size_t KeptBandCount(wxSQLite3Database& db, const wxString& band, LastKnownKeptGroups* lastKnown = nullptr);
// The grouping KeptBandCount keeps: the rows of each band the whole-log
// listing takes.
const KeptGrouping& GridBandsGrouping();
// The kept groupings the first logging grid of the contest described and a
// short typed call read (TypedPrefixGrouping): counted ahead at the start
// and again after a re-score.
std::vector<KeptGrouping> FirstGridGroupings(const ContestDescriptor& described);
// The listing of every contact of the log in call or time order.
ContactListing WholeLogListing(int tableOrder);
// The listing of the stations whose base call (sql_homeSign) begins with
// `base`, on `band` (every band when empty) within `range`, in call order:
// found through the index of base calls, or, within a time window, through
// that of (band and) time.
enum class TypedIndex { BaseCalls, Times };
ContactListing StationsBeginningWith(const wxString& base, const wxString& band, const TimeRange& range,
                                     TypedIndex index = TypedIndex::BaseCalls);
// The same, through the index that walks fewer entries: a short prefix
// ("V", "VK") takes nearly every contact of a long log, of which a time
// window holds few.  The choice reads a kept count of the prefix: a painter
// hands its `lastKnown` (a count the log left behind is then made aside).
ContactListing StationsBeginningWith(wxSQLite3Database& db, const wxString& base, const wxString& band,
                                     const TimeRange& range, LastKnownKeptGroups* lastKnown);
// The index StationsBeginningWith(db, ...) takes.  A window of more than
// TypedWindowRowsAtMost rows is not counted further: the base calls' index.
inline constexpr std::size_t TypedWindowRowsAtMost = 4096;
// What a row of a window costs in entries of the base calls' index: on one
// band the index of band and time holds the base call, so the row costs
// about two (its entry and its share of the sort); over every band a look
// at the table, about eight.
inline constexpr std::size_t TypedBandWindowRowCost = 2;
inline constexpr std::size_t TypedWindowRowCost = 8;
// Whether `range` takes every contact on `band` (each has a time, a text,
// within it; always over WholeLogRange): then a listing of the band within
// `range` holds what one over the whole log holds.
bool RangeHoldsWholeBand(wxSQLite3Database& db, const wxString& band, const TimeRange& range);
// Whether every contact on `band` (of the log, when `band` is empty) has a
// time, a text, within `range`: false when there is none.
bool EveryTimeWithin(wxSQLite3Database& db, const wxString& band, const TimeRange& range);
// The rows [first, first + count) of a listing of `total` rows, as
// `columns` reads them; `readRow(rows)` makes each.  A span nearer the end
// is read backwards from there.  `readRow(rows, row)` may read into a row
// instead.
template <typename Row, typename ReadRow>
std::vector<Row> ReadListed(wxSQLite3Database& db, const ContactListing& listing, const char* columns,
                            std::size_t first, std::size_t count, std::size_t total, ReadRow readRow);
// The statement that reads a span of a listing: bound with its values, then
// LIMIT and OFFSET; `backwards` reverses every term of the order.
wxSQLite3Statement ListedStatement(wxSQLite3Database& db, const ContactListing& listing, const char* columns,
                                   bool backwards, std::size_t offset, std::size_t count);

// The row ids of a listing's rows in its order, sorted here from their
// order terms: for a listing whose keys an index holds (keysFirst), read
// without a look at the table and without SQLite's sorter.  With
// `sortedSpan`, only the ids of the span it gives for their count are sorted
// (and in their places); those before and after it are in no order.
std::vector<std::int64_t> ListedRowIds(wxSQLite3Database& db, const ContactListing& listing,
                                       const std::function<CellSpan(std::size_t total)>& sortedSpan = {});
// The statement that reads `columns` of the rows of `count` ids, each
// followed by the place of its id in the list.
wxSQLite3Statement RowsByIdStatement(wxSQLite3Database& db, const char* columns, const std::int64_t* ids,
                                     std::size_t count);

// Reads the result's current row into `row`, by `readRow(rs, row)` or
// `row = readRow(rs)`.
template <typename Row, typename ReadRow>
void ReadRowInto(wxSQLite3ResultSet& rs, Row& row, ReadRow& readRow)
{
    if constexpr (std::is_invocable_v<ReadRow&, wxSQLite3ResultSet&, Row&>)
        readRow(rs, row);
    else
        row = readRow(rs);
}

template <typename Row, typename ReadRow>
std::vector<Row> ReadListed(wxSQLite3Database& db, const ContactListing& listing, const char* columns,
                            std::size_t first, std::size_t count, std::size_t total, ReadRow readRow)
{
    std::vector<Row> rows;
    if (count == 0 || first >= total)
        return rows;
    count = std::min(count, total - first);
    const bool backwards = first > total - first - count;
    wxSQLite3Statement st =
        ListedStatement(db, listing, columns, backwards, backwards ? total - first - count : first, count);
    {
        // Each row is read into its own place (from the end when the span is
        // read backwards): a row moved would have its texts copied.
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        rows.resize(count);
        std::size_t n = 0;
        while (n < count && rs.NextRow()) {
            ReadRowInto(rs, rows[backwards ? count - 1 - n : n], readRow);
            ++n;
        }
        if (backwards)
            rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count - n));
        else
            rows.resize(n);
    }
    st.Reset();
    return rows;
}

// The rows of `count` ids, in the order given.
template <typename Row, typename ReadRow>
std::vector<Row> ReadRowsById(wxSQLite3Database& db, const char* columns, const std::int64_t* ids, std::size_t count,
                              ReadRow readRow)
{
    std::vector<Row> rows;
    if (count == 0)
        return rows;
    rows.resize(count);  // each row is read into its own place
    std::vector<bool> found(count);
    wxSQLite3Statement st = RowsByIdStatement(db, columns, ids, count);
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        const int place = rs.GetColumnCount() - 1;
        while (rs.NextRow()) {
            const auto at = static_cast<std::size_t>(rs.GetInt64(place).GetValue());
            if (at < count && !found[at]) {
                ReadRowInto(rs, rows[at], readRow);
                found[at] = true;
            }
        }
    }
    st.Reset();
    // An id without a row (a contact another station deleted after its key
    // was read) leaves no place.
    using std::swap;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (found[i]) {
            if (kept != i)
                swap(rows[kept], rows[i]);  // a row's own swap, when it has one
            ++kept;
        }
    rows.resize(kept);
    return rows;
}

// The first `count` rows of a listing, or (`last`) its last `count` rows, in
// the listing's order: fewer when it has fewer.  Only the rows read are
// made (a listing mostly has far fewer rows than `count`).
template <typename Row, typename ReadRow>
std::vector<Row> ReadListedAtEnd(wxSQLite3Database& db, const ContactListing& listing, const char* columns, bool last,
                                 std::size_t count, ReadRow readRow)
{
    std::vector<Row> rows;
    rows.reserve(count);  // a row moved would have its texts copied
    wxSQLite3Statement st = ListedStatement(db, listing, columns, last, 0, count);
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rows.size() < count && rs.NextRow())
            ReadRowInto(rs, rows.emplace_back(), readRow);
    }
    st.Reset();
    if (last)
        std::reverse(rows.begin(), rows.end());  // by the rows' own swap, which copies no texts
    return rows;
}

// Appends the fewest blanks that make the text at least as wide as the
// template.
wxString PadToWidthOf(const wxString& text, const wxString& widthTemplate, const TextWidth& width);
// The same with the template's width and the width of one blank measured
// already (a painter that pads many cells measures them once).
wxString PadToWidth(const wxString& text, int templateWidth, int blankWidth, const TextWidth& width);
// The fewest blanks that bring a text `textWidth` wide to `templateWidth`
// or more, each blank `blankWidth` wide (none when the text reaches it).
int BlanksToReach(int textWidth, int templateWidth, int blankWidth);
// The call column of a grid's cells: the call padded (PadToWidth) to the
// width of the grid's call template, which is measured once per redraw.
class CallColumn {
public:
    explicit CallColumn(const TextWidth& width, const char* callTemplate = texts::GridCallTemplate);
    wxString operator()(const wxString& callSign) const;
    const TextWidth& Width() const { return width_; }

private:
    TextWidth width_;
    int templateWidth_ = 0, blankWidth_ = 0;
};
// Puts blanks in front until the text is at least `pixels` wide.
wxString PadFrontToPixels(const wxString& text, int pixels, const TextWidth& width);
// A count of a summary's column: at least `digits` characters wide with
// blanks in front, always with one blank before its first digit, and
// brought to `pixels` (PadFrontToPixels).  A count wider than its column
// (16100 contacts on a band) stays apart from the one before it.
wxString SummaryColumn(std::int64_t count, int digits, int pixels, const TextWidth& width);
// Where a count's column starts in a summary line's text, and how it was
// made (SummaryColumn's `digits` and `pixels`).
struct SummaryCellPlace {
    std::size_t start = 0;
    int digits = 0, pixels = 0;
};
// One line of a contest's summary box: the current band's line is blue on
// green, the others black on white.  `cells` are its count columns when it
// was built with AppendSummaryColumn (AlignSummaryColumns lines them up).
struct SummaryLine {
    wxString text;
    bool current = false;
    std::vector<SummaryCellPlace> cells = {};
};
// Appends a count's column (SummaryColumn) to a summary line being built,
// noting where it starts.
void AppendSummaryColumn(SummaryLine& line, std::int64_t count, int digits, int pixels, const TextWidth& width);
// A summary's count columns lined up with each other and with the header:
// each column's counts end at one right edge, where its widest cell ends,
// in the face the box shows them in.  A column whose widest count needs more
// room than a small count (16100 contacts in a column of four) so ends
// further right on every line, and the header's word above it, and every
// word after it, moves right as far as that edge did.  Columns thus hold any
// count a log's counters reach; where no count is wider than a small one the
// header is left as it is.  Returns the header as it is to be shown.  (The
// header's first word heads the band labels, its next words the columns in
// order.)
wxString AlignSummaryColumns(std::vector<SummaryLine>& lines, const wxString& header, const TextWidth& width);
// A summary line of the current band: ">" takes the place of the line's
// leading blanks (the first three characters at most), filled out with
// blanks to their width so that the columns stay put; a line with fewer
// leading blanks keeps its text whole after "> ".
wxString MarkCurrentLine(const wxString& line, const TextWidth& width);
// A summary line, marked (MarkCurrentLine) and current when `currentBand`
// is not empty and the line holds it.
SummaryLine SummaryLineOf(const wxString& line, const wxString& currentBand, const TextWidth& width);
// The same for a line built with AppendSummaryColumn: its columns' places
// move with the mark.
SummaryLine SummaryLineOf(SummaryLine line, const wxString& currentBand, const TextWidth& width);
// Marks such a line (MarkCurrentLine) as the current one.
void MarkSummaryLine(SummaryLine& line, const TextWidth& width);
// A width of one pixel per character (tests, and the painter's fallback).
int CharacterWidth(const wxString& text);

// The left panel's score labels (scoreLabel1 to scoreLabel3), as the
// painter creates them in Font11ArialBold.
struct ScoreLabel {
    wxString text;
    std::optional<RgbColour> colour;
};
struct ScoreBox {
    std::vector<ScoreLabel> labels;
};

// The name notice of a call from the name database: the name, and ",   "
// and the QTH when there is one; empty when the call is unknown.
wxString NameNotice(const wxString& callSign);
