/*
 * Judges contacts of an 80 m contest, gives them points and multiplier keys, and adds up the
 * score. The rule functions work on plain values such as a base call, a stored name and a minute;
 * around them, LogWA judges one new contact against the log database, while ScanWaCase replays a
 * loaded table station by station in time order. Both look for a repeat before they apply the call
 * rules. WaScore then reads nothing but the stored status, points and key, so a key must stand on
 * one contact only. The shell's serial and mode are shared state: WaSetupControls sets the mode,
 * LogWA advances the serial. BuildWaro registers the parts in a descriptor.
 */
#include "contests/waroc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "contests/minute_refresh_texts.h"
#include "contests/rdc.h"
#include "contests/stat_bins.h"
#include "core/serial_rules.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
#include "core/entry_rules.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

// The chosen letter becomes the prefix that WaStoredName writes, and WaPoints and WaMemberKey read
// it back. They test for upper-case "M" and "N"; "O" has no test of its own and falls through to 3
// points.
const char* const WaCategoryLetters[3] = {"O", "M", "N"};

namespace {

// The trailing blank belongs to the value: WaSetupControls compares the whole text with it, both
// in the search of the list and when it derives modeSel.
const wxString CwMode = wxT("CW ");
const wxString SsbMode = wxT("SSB");


}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

wxString WaCategoryText(const wxString& category)
{
    if (category == T(texts::WaCategoryMember))
        return wxT("Mbr");
    if (category == T(texts::WaCategoryNonMember))
        return wxT("Non");
    return category;
}

// The same digits, spaced, as the Remembrance Day information line.
wxString WaSerialText(std::int32_t serial) { return RdInfoLine(serial); }

// Leaves the record and the shell agreeing with what the controls show. A stored mode that is not
// in the list is replaced by the first entry and written back, so cf_CurMode holds a listed mode
// afterwards. The list index and modeSel run in opposite directions: "CW " gives index 0 and
// modeSel 1, "SSB" gives index 1 and modeSel 0. cf_BandMode takes the index, while DefaultReport
// and the shell take modeSel.
WaSetup WaSetupControls(ContestConfig& record)
{
    WaSetup s;
    for (const char* b : Band80)
        s.bands.push_back(T(b));
    s.bandSelection = 0;
    SetField(record.cf_Band, s.bands[0]);
    s.modes = {CwMode, SsbMode};
    const wxString stored = GetField(record.cf_CurMode);
    const auto found = std::find(s.modes.begin(), s.modes.end(), stored);
    s.modeSelection = found == s.modes.end() ? 0 : static_cast<int>(found - s.modes.begin());
    const wxString& mode = s.modes[static_cast<std::size_t>(s.modeSelection)];
    SetField(record.cf_CurMode, mode);
    record.cf_BandMode[s.bandSelection] = s.modeSelection;
    s.modeSel = mode == CwMode ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    Shell().ContestModeSel = s.modeSel;
    s.serialText = WaSerialText(Shell().NextSerial);
    s.categoryText = WaCategoryText(GetField(record.cf_Category));
    return s;
}

// ---------------------------------------------------------------------------
// Rules.

wxString WaStoredName(const wxString& nameField, const wxString& categoryLetter)
{
    // The length test must come first, as an empty or one-letter field has no second character.
    // "m:Joe" becomes "M:Joe", with no blank added after the colon; "Joe" with category "N"
    // becomes "N: Joe". Any character before the colon is taken as it is, so "x:Joe" becomes
    // "X:Joe" and later earns 3 points.
    if (nameField.length() > 1 && nameField[1] == ':')
        return nameField.Left(1).Upper() + nameField.Mid(1);
    return categoryLetter + wxT(": ") + nameField;
}

// Looks at the first character alone and is case-sensitive, so it relies on the upper-casing in
// WaStoredName.
int WaPoints(const wxString& storedName)
{
    if (storedName.StartsWith(wxT("M")))
        return 5;
    if (storedName.StartsWith(wxT("N")))
        return 4;
    return 3;
}

bool WaIsBonus(const wxString& baseCall)
{
    // Asked for every counted contact of a re-score: the call is made once.
    static const wxString bonus = T(WaBonusStation);
    return baseCall == bonus;
}

// Minutes 30 to 59 give 1 and minute 60 gives 2. Rounding down rather than towards zero keeps all
// half hours 30 minutes long, also before 1970: minute -1 gives -1, not 0.
std::int64_t WaHalfHour(std::int64_t minute) { return FloorDiv(minute, 30); }

// Both ends belong to the range, so queries must compare with >= and <=. Half hour 3 covers
// minutes 90 to 119, from 01:30:00 to 01:59:59 on the first day.
TimeRange WaHalfHourRange(std::int64_t halfHour)
{
    return {MinuteText(halfHour * 30, 0), MinuteText(halfHour * 30 + 29, 59)};
}

wxString WaWeekday(std::int64_t minute)
{
    static const wxString days[7] = {wxT("Sun"), wxT("Mon"), wxT("Tue"), wxT("Wed"),
                                     wxT("Thu"), wxT("Fri"), wxT("Sat")};
    // 1970-01-01 was a Thursday.
    const std::int64_t day = FloorDiv(minute, 1440);
    // Day 0 gives index 4, "Thu", and day 3 gives index 0, "Sun". The second "+ 7) % 7" is for
    // days before 1970, where % can be negative: day -5 gives -1, which becomes 6, "Sat".
    return days[((day + 4) % 7 + 7) % 7];
}

// The bonus station is tested first, so it gets its one key whatever letter its name carries. A
// member worked on Saturday and again on Sunday yields two different keys, one ending in " Sat"
// and one in " Sun". The weekday tells days apart only within one week, which suffices for a
// contest of two days.
wxString WaMemberKey(const wxString& baseCall, const wxString& storedName, std::int64_t minute)
{
    if (WaIsBonus(baseCall))
        return baseCall;
    if (!storedName.StartsWith(wxT("M")))
        return wxString();
    return baseCall + wxT(" ") + WaWeekday(minute);
}

// The order matters to callers: an own call that also fails the area rule is reported as
// OutsideNz, not OwnCall. An empty own base call switches the own-call rule off. The call's side
// is trimmed here; ownBaseCall must arrive trimmed, as WaOwnBaseCall delivers it.
WaCallRule WaClassifyCall(const arCall& call, bool zlStation, const wxString& ownBaseCall)
{
    if (!zlStation && !call.IsZl())
        return WaCallRule::OutsideNz;
    if (!ownBaseCall.empty() && Trimmed(call.GetBaseCall()) == ownBaseCall)
        return WaCallRule::OwnCall;
    return WaCallRule::Counts;
}

wxString WaOwnBaseCall() { return Trimmed(GetField(Config().cf_BaseCall)); }

bool WaZlStation() { return Config().cf_ZlStn != 0; }

bool WaCountedInHalfHour(wxSQLite3Database& db, const wxString& homeSign, std::int64_t halfHour)
{
    // Contacts stored as "D" or "I" are passed over, so a contact that did not count never turns a
    // later one into a repeat.
    for (const LoggedContact& c : StationContacts(db, homeSign, wxString(), WaHalfHourRange(halfHour)))
        if (StatusBlank(c.status))
            return true;
    return false;
}

QsoStatus WaJudge(wxSQLite3Database& db, const arCall& call, std::int64_t minute, bool zlStation,
                  const wxString& ownBaseCall)
{
    if (call.IsEmpty())
        return QsoStatus::Invalid;
    // Without a log table there is nothing to repeat, so the first contact of a new log goes
    // straight to the call rules. A call that is both a repeat and against the rules is reported
    // as a duplicate.
    if (LogTableExists(db) && WaCountedInHalfHour(db, call.GetBaseCall(), WaHalfHour(minute)))
        return QsoStatus::Duplicate;
    return WaClassifyCall(call, zlStation, ownBaseCall) == WaCallRule::Counts ? QsoStatus::Counts
                                                                               : QsoStatus::Invalid;
}

// The stored key is trimmed in the query but the argument is not, so pass it without trailing
// blanks; those from WaMemberKey end in a weekday or a base call. The search does not look at the
// status. An empty key is never taken, since many contacts have none.
bool WaKeyTaken(wxSQLite3Database& db, const wxString& key)
{
    if (key.empty() || !LogTableExists(db))
        return false;
    wxSQLite3Statement st = ContestDbStatement(db, wxT("SELECT count(*) FROM contLog WHERE rtrim(sql_nPref) = ?;"));
    st.Bind(1, key);
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    const bool taken = rows.NextRow() && rows.GetInt(0) > 0;
    return taken;
}

namespace {

// The score's totals, kept with the log.
const KeptGrouping TotalsGrouping{
    "wa_totals",
    {},
    {"1", "CASE WHEN rtrim(ifnull(sql_Status,'')) = '' THEN CAST(sql_Points AS INTEGER) ELSE 0 END",
     "CASE WHEN rtrim(ifnull(sql_Status,'')) = '' AND rtrim(ifnull(sql_nPref,'')) <> '' THEN 1 ELSE 0 END"},
};

}  // namespace

// Returns the same grouping that WaScore reads, so that what is counted ahead is what the grid
// asks for.
std::vector<KeptGrouping> WaFirstGridGroupings() { return {TotalsGrouping}; }

WaTotals WaScore(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    WaTotals t;
    if (!LogTableExists(db))
        return t;
    // Columns 0, 1 and 2 are the three expressions of TotalsGrouping in their order; change both
    // together. The first counts repeats and invalid contacts too, the second adds points of
    // counted contacts only. The third counts counted contacts that have a key, not distinct keys,
    // so it equals the number of multipliers only because LogWA and ScanWaCase give a key out
    // once.
    ReadKeptGroups(db, TotalsGrouping, [&t](wxSQLite3ResultSet& rows) {
        t.qsos = rows.GetInt(0);
        t.points = rows.GetInt64(1).GetValue();
        t.multipliers = rows.GetInt(2);
    }, lastKnown);
    return t;
}

// 17 points with 2 multipliers make a total of 34. As the total is a product, it stays 0 until the
// first multiplier is logged.
std::vector<wxString> WaScoreTexts(const WaTotals& totals)
{
    const int points = static_cast<int>(totals.points);
    return {wxString::Format(T(texts::WaScoreQsos), totals.qsos),
            wxString::Format(T(texts::WaScorePoints), points, totals.multipliers),
            wxString::Format(T(texts::WaScoreTotal), points * totals.multipliers)};
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck WaCheckEntry(const EntryFields& entry)
{
    // The two halves are independent, so one attempt can report an error on both message lines.
    // Within a half the first error hides the other: the name is looked at only when the received
    // exchange is valid, the sent report only when there is a call.
    EntryCheck check;
    const RptSerial received(entry.nmbRcvd, entry.mode, 3);
    if (!received.ok)
        check.Line2(texts::WaErrInvalidRcvd, keycode::FocusReceived);
    else if (Trimmed(entry.nameCmnt).empty())
        check.Line2(texts::WaErrNoName, keycode::FocusName);

    if (Trimmed(entry.callSign).empty()) {
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    } else {
        // The sent field holds the report alone, so a fixed serial "0" goes along with it to the
        // check. The serial really sent comes from NextSerial in LogWA.
        const RptSerial sent(entry.exchSent, wxT("0"), entry.mode, 3);
        if (!sent.ok)
            check.Line1(texts::WaErrInvalidSent, keycode::FocusSent);
    }
    return check;
}

// Fills in the contest's own steps and leaves the storing to LogContact. The judge step reads the
// row's name for points and key, so it depends on the build step having run. The steps refer to
// local variables of this function and must not be kept beyond the call.
LogResult LogWA(const EntryFields& entry, const wxString& category, wxString* serialText)
{
    const wxString own = WaOwnBaseCall();
    const bool zlStation = WaZlStation();

    LogSteps steps;
    steps.sourceName = WaSourceName;
    steps.check = WaCheckEntry;
    steps.build = [&category](const EntryFields& e, ContactRow& row) {
        row.rptSent = e.exchSent;
        // At least three digits: 7 is written "007", 1234 stays "1234". The serial is only read
        // here; it moves on after the contact is stored.
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        const RptSerial received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        row.nmbRcvd = received.serial;
        row.Name = WaStoredName(e.nameCmnt, category);
    };
    bool outsideUnannounced = false;
    steps.judge = [&](wxSQLite3Database& db, ContactRow& row) {
        arCall call(row.callSign);
        const auto minute = ContactMinute(row.zDTime);
        // Starts as Invalid so that a contact whose time cannot be read is stored as not counting,
        // without points or key.
        QsoStatus status = QsoStatus::Invalid;
        if (minute)
            status = WaJudge(db, call, *minute, zlStation, own);
        row.Status = status == QsoStatus::Counts ? wxString() : StatusText(status);
        row.Points = status == QsoStatus::Counts ? wxString::Format(wxT("%d"), WaPoints(row.Name)) : wxString();
        row.nPref = wxString();
        if (status == QsoStatus::Counts) {
            // The key is looked up before this contact claims it. A second contact with the same
            // member on one day, in another half hour, still earns its 5 points but keeps an empty
            // nPref and adds no multiplier.
            const wxString key = WaMemberKey(row.homeSign, row.Name, *minute);
            if (!key.empty() && !WaKeyTaken(db, key))
                row.nPref = key;
        }
        // The grid does not judge the area of a call without a WPX prefix
        // while it is typed.
        outsideUnannounced = status == QsoStatus::Invalid && call.WpxPrefix().empty() &&
                             WaClassifyCall(call, zlStation, own) == WaCallRule::OutsideNz;
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    LogResult result = LogContact(WaroDescriptor(), entry, steps);
    // An entry that was not stored uses up no serial number. One stored as a duplicate or as
    // invalid does, since the number was given out.
    if (result.stored) {
        ShellState& shell = Shell();
        shell.NextSerial = SerialAfter(shell.NextSerial);
        if (serialText)
            *serialText = WaSerialText(shell.NextSerial);
        // WaJudge returns Invalid for several reasons, so the flag set in the judge step singles
        // out the case that the grid let pass in silence while the call was typed.
        if (outsideUnannounced) {
            result.msgLine1 = T(texts::WaInvalidOnlyNz);
            result.beep = true;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

GridCell WaGridCell(const LoggedContact& contact, const TextWidth& width)
{
    // Used both for the windowed query and for the full list in FinishWaGrid, so a contact looks
    // the same whichever way its cell is made.
    GridCell cell;
    cell.text = MarkedSerialCellText(contact, T(texts::WaGridCallTemplate), width);
    ColourCellByModeAndStatus(cell, contact.mode, contact.status);
    cell.seq = contact.seq;
    return cell;
}

namespace {

// The contacts of a half hour, on every band: of the stations whose base
// call begins with `typedBase` in call order, or (no typed call) all of
// them in the table's order; those of the span the grid opens on go into
// `shown`.
void ReadHalfHourContacts(wxSQLite3Database& db, WaGridModel& m, const WaGridInput& input, std::int64_t halfHour,
                          const wxString& typedBase, std::vector<LoggedContact>& shown)
{
    const TimeRange range = WaHalfHourRange(halfHour);
    const bool typed = !typedBase.empty();
    // Works on a copy because a typed call forces call order (0) whatever the user's order box
    // says. FinishWaGrid makes the same choice when it lays out the cells; the two must agree.
    WaGridInput listed = input;
    if (typed)
        listed.tableOrder = 0;
    ContactListing listing;
    if (typed) {
        listing = StationsBeginningWith(db, typedBase, wxString(), range, input.lastKnown);
    } else {
        listing.where = wxT("sql_zDTime >= ? AND sql_zDTime <= ?");
        // The two values fill the two question marks of the condition in this order.
        listing.values = {range.from, range.to};
        listing.order = CallOrTimeOrder(listed.tableOrder);
    }
    GridQuery<LoggedContact> query = ContactGridQuery(
        listed, listing, WaSourceName, [width = input.width](const LoggedContact& c) { return WaGridCell(c, width); });
    // With a typed call, rows must also pass this test on their base call; the full list of the
    // half hour has no such filter.
    if (typed)
        query.keep = [typedBase](const LoggedContact& c) { return BaseCallBeginsWith(c, typedBase); };
    ReadGridWindow(db, query, m.page, shown);
}

// Does the database part of the model and collects the contacts in `shown`; FinishWaGrid then
// builds the cells without needing the database. Without a log table the grid stays empty and the
// totals are 0, but a typed call is still judged by the call rules.
WaGridModel ReadWaGrid(wxSQLite3Database& db, const WaGridInput& input, std::vector<LoggedContact>& shown)
{
    WaGridModel m;
    arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = ModeEntryColours(input.mode);
    // Taken once, so the list of contacts and the repeat test below refer to the same half hour.
    const std::int64_t now = MinuteOfUtc(input.now);
    const bool haveLog = LogTableExists(db);

    if (haveLog) {
        ReadHalfHourContacts(db, m, input, WaHalfHour(now), m.callEntered ? m.enteredBase : wxString(), shown);
        // The score is shown only while no call is typed, so its totals are read only then; a
        // typed call needs the station's earlier contacts instead.
        if (m.callEntered)
            m.otherContacts = ContactsOfStation(db, m.enteredBase);
        else
            m.totals = WaScore(db, input.lastKnown);
    }
    if (!m.otherContacts.empty())
        m.offeredName = Trimmed(m.otherContacts.back().name);
    if (!m.callEntered) {
        m.showScore = true;
        m.scoreTexts = WaScoreTexts(m.totals);
        return m;
    }

    // The verdict and the warnings on the typed call.
    const wxString own = WaOwnBaseCall();
    const bool zlStation = WaZlStation();
    // Repeats come before the call rules, as in WaJudge, so that the colour shown while typing
    // agrees with the status stored later. The return leaves the warning text empty for a repeat.
    if (haveLog && WaCountedInHalfHour(db, m.enteredBase, WaHalfHour(now))) {
        m.entryStatus = EntryStatusValue(QsoStatus::Duplicate);
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
        return m;
    }
    // WaClassifyCall stops at the area rule, so when that verdict is set aside below, the own call
    // has not been tested yet. This is why the comparison with the own base call is repeated
    // there.
    WaCallRule rule = WaClassifyCall(call, zlStation, own);
    // A call still without a WPX prefix is not judged by its area while it
    // is typed.
    if (rule == WaCallRule::OutsideNz && call.WpxPrefix().empty())
        rule = !own.empty() && m.enteredBase == own ? WaCallRule::OwnCall : WaCallRule::Counts;
    if (rule != WaCallRule::Counts) {
        m.entryStatus = EntryStatusValue(QsoStatus::Invalid);
        m.entryStatusColour = EntryStatusColour::Warning;
        m.beep = true;
        m.warning = T(rule == WaCallRule::OutsideNz ? texts::WaInvalidOnlyNz : texts::WaWarnOwnCall);
    }
    return m;
}

void FinishWaGrid(WaGridModel& m, const WaGridInput& input, const std::vector<LoggedContact>& shown)
{
    m.cells.reserve(shown.size());
    for (const LoggedContact& c : shown)
        m.cells.push_back(WaGridCell(c, input.width));
    // A typed call is laid out in call order, matching the order ReadHalfHourContacts asked for.
    LayOutGridModel(m, input.rowCount, m.callEntered ? 0 : input.tableOrder);
}

}  // namespace

WaGridModel WaGrid(wxSQLite3Database& db, const WaGridInput& input)
{
    return BuildGridModel(db, input, ReadWaGrid, FinishWaGrid);
}

WaGridModel WaGrid(const WaGridInput& input)
{
    return BuildGridModel(WaSourceName, __LINE__, input, ReadWaGrid, FinishWaGrid);
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatWACollector(const wxString& choice, int contest)
{
    CollectorRules rules;
    rules.counts = StatCountRule::TrimmedEmpty;
    rules.scoring = StatScoring::Multipliers;
    // "All" or one of the six HF bands: only those count.
    rules.passes = [](const wxString& band, const wxString& c) { return BandChoicePasses(band, c, 6); };
    // A contact is worth one new multiplier when its key holds anything but white space. This
    // relies on a key being stored on its first contact only.
    rules.newMultipliers = [](const StatRow& row) {
        return row.nPref.find_first_not_of(" \t\r\n") == std::string::npos ? 0 : 1;
    };
    // The hours of the first period run on past midnight: 32 and 34 are 8 and 10 o'clock on the
    // second day, in line with the 08:00 to 10:00 on two days in BuildWaro's calendar.
    const ChartPeriod period = contest == WaContestNumber ? ChartPeriod{8, 10, 32, 34} : ChartPeriod{2, 11, 17, 26};
    return std::make_unique<BinsCollector>(std::move(rules), choice, period);
}

// ---------------------------------------------------------------------------
// Re-score.

namespace {

// The contacts of the other bands when the pass re-scores one band: their
// counted contacts still stand in the way of a repeat (the half hour has no
// band) and their keys are taken.  Read on the pass's own connection, inside
// its transaction.
struct OutsideRows {
    // `status` and `nPref` run parallel to `rows`: entry i of each belongs to row i, so they must
    // grow together.
    std::vector<ScanRow> rows;
    std::vector<std::string> status, nPref;  // as stored, by row
    ScanTexts texts;                         // the rows' texts
};

OutsideRows RowsOutsideBand(const wxString& band)
{
    OutsideRows outside;
    ContestDbUse use;
    // IS NOT also returns contacts whose band is NULL; a plain <> would drop them, and their keys
    // and half hours would be overlooked.
    wxSQLite3Statement st = use.db().PrepareStatement(
        "SELECT sql_rowId, sql_callSign, sql_homeSign, sql_zDTime, sql_Status, sql_nPref FROM contLog "
        "WHERE sql_Band IS NOT ?;");
    st.Bind(1, band);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    auto bytes = [&rs](int column) { return std::string(rs.GetAsString(column).utf8_str()); };
    while (rs.NextRow()) {
        ScanRow& row = outside.rows.emplace_back();
        row.rowId = rs.GetInt64(0).GetValue();
        // bytes() returns a temporary string, so the text is put into `texts`, which has to live
        // as long as the rows.
        row.callSign = outside.texts.Keep(bytes(1));
        row.homeSign = outside.texts.Keep(bytes(2));
        row.zDTime = outside.texts.Keep(bytes(3));
        // Marks the row as one that ScanWaCase may consult but does not write to.
        row.selected = false;
        outside.status.push_back(bytes(4));
        outside.nPref.push_back(bytes(5));
    }
    return outside;
}

}  // namespace

// Works in three passes: gather the selected contacts and those others that can affect them, sort
// by station and time, then sweep once with a single remembered half hour per station. This gives
// the repeat verdicts of WaJudge without a query for each contact.
void ScanWaCase(ScanTable& table, const ScanContext& context)
{
    const bool zlStation = WaZlStation();
    OutsideRows outside;
    if (!context.allBands)
        outside = RowsOutsideBand(context.band);
    // The table's rows come first and the outside rows after them; storedText and callOf depend on
    // that order. The entries are pointers into both vectors, so neither vector may grow from here
    // on.
    std::vector<ScanRow*> rows;
    rows.reserve(table.rows.size() + outside.rows.size());
    for (ScanRow& row : table.rows)
        rows.push_back(&row);
    for (ScanRow& row : outside.rows)
        rows.push_back(&row);
    // The status and key a row outside the selection has in the log.
    auto storedText = [&](std::size_t r, int column) -> std::string {
        // With 100 rows in the table, index 103 is outside row 3.
        if (r >= table.rows.size())
            return column == ScanStatus ? outside.status[r - table.rows.size()]
                                        : outside.nPref[r - table.rows.size()];
        return std::string(table.Stored(table.rows[r])[column]);
    };

    // Keys that rows outside the band selection already hold.
    ScanTextIds taken(rows.size() / 4);
    // The contacts of each station together, each station's in time order
    // (one sort instead of a list for each station); a contact outside the
    // band selection that counted still stands in the way of a repeat.
    struct Item {
        std::uint32_t station;  // number of the base call
        std::size_t row;        // index into rows
        std::optional<std::int64_t> seconds;
    };
    std::vector<Item> items;
    items.reserve(rows.size());
    ScanTextIds stations(rows.size() / 2);
    std::vector<std::uint32_t> stationOf(rows.size());  // by index into rows
    stations.InternEach(rows.size(), [&](std::size_t r) { return rows[r]->homeSign; }, stationOf.data());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ScanRow& row = *rows[r];
        // The key is noted before the status is looked at, so it blocks a new claim whatever that
        // row's status is, just as WaKeyTaken does. Only rows with a blank status go on to
        // `items`, since others cannot cause a repeat.
        if (!row.selected) {
            std::string key = storedText(r, ScanNPref);
            // For a key of blanks only, find_last_not_of returns npos; adding 1 wraps to 0 and the
            // whole text is erased.
            key.erase(key.find_last_not_of(' ') + 1);
            if (!key.empty())
                taken.Intern(key);
            if (!StatusBlank(wxString::FromUTF8(storedText(r, ScanStatus))))
                continue;
        }
        items.push_back({stationOf[r], r, ContactSeconds(row.zDTime.data(), row.zDTime.size())});
    }
    // The sweep depends on this order: a station's contacts must be adjacent and go forward in
    // time, otherwise one remembered half hour would not be enough.
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return StationTimeBefore(a.station, a.seconds, rows[a.row]->rowId, b.station, b.seconds, rows[b.row]->rowId);
    });

    // The call rules are asked once for each distinct call, the points once
    // for each distinct name.
    // Only the selection's rows (those of the table) are asked.
    ScanTextIds calls(table.rows.size() / 2), names;
    // Indexed by table row, so it has no entries for the outside rows. `counts` may therefore be
    // asked for selected rows only, which the early `continue` in the sweep ensures. The numbering
    // must also precede callCounts, which takes its size from it.
    const std::vector<std::uint32_t> callOf = NumberCalls(calls, table);
    MemoByIds<bool> callCounts(calls.size());
    struct NameFacts {
        wxString text;
        ScanText points;
    };
    MemoByIds<NameFacts> nameFacts;
    // The answer depends on the call and on settings fixed for the whole pass, so it can be
    // remembered for each call. Whether a contact is a repeat depends on its time and is decided
    // in the sweep.
    auto counts = [&](std::size_t r) {
        return callCounts.Of({callOf[r]}, [&] {
            const arCall call(TextOf(rows[r]->callSign));
            return !call.IsEmpty() && WaClassifyCall(call, zlStation, context.ownBaseCall) == WaCallRule::Counts;
        });
    };

    wxString base;
    // The contacts of a station come in time order: a half hour once past
    // never comes back, so the latest counted one is the one that can hold
    // a repeat (NoHalfHour: none yet).
    constexpr std::int64_t NoHalfHour = INT64_MIN;
    std::int64_t countedHalfHour = NoHalfHour;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        ScanRow& row = *rows[item.row];
        // Without this reset, a station's first contact would be marked "D" if it fell in the half
        // hour last counted for the station before it.
        if (k == 0 || item.station != items[k - 1].station) {
            countedHalfHour = NoHalfHour;
            base = TextOf(stations.Text(item.station));
        }
        const std::optional<std::int64_t> minute =
            item.seconds ? std::optional<std::int64_t>(FloorDiv(*item.seconds, 60)) : std::nullopt;
        // An unselected row just moves the remembered half hour on; its own status, points and key
        // are left alone. If its time cannot be read, the earlier half hour stays.
        if (!row.selected) {
            if (minute)
                countedHalfHour = WaHalfHour(*minute);
            continue;
        }
        // With contacts at 08:10, 08:25 and 08:31, the first counts, the second is "D" and the
        // third counts again. Neither "D" nor "I" changes countedHalfHour.
        if (minute && countedHalfHour == WaHalfHour(*minute)) {
            row.value[ScanStatus] = "D";
        } else if (!minute || !counts(item.row)) {
            row.value[ScanStatus] = "I";
        } else {
            countedHalfHour = WaHalfHour(*minute);
            // The points text is made and kept once for a name and then shared by the rows that
            // carry it.
            const NameFacts& name = nameFacts.Of({names.Intern(row.name)}, [&] {
                const wxString text = TextOf(row.name);
                return NameFacts{text, table.Keep(std::to_string(WaPoints(text)))};
            });
            row.value[ScanPoints] = name.points;
            // Only the first contact of a station that makes a key takes it.
            const wxString key = WaMemberKey(base, name.text, *minute);
            if (!key.empty()) {
                const std::string bytes(key.utf8_str());
                bool added = false;
                // Intern tests and claims the key in one step: `added` is true only if no contact
                // held it before. Keys contain the base call, so rivals are contacts of one
                // station, and time order gives the key to the earliest that counts.
                taken.Intern(bytes, &added);
                if (added)
                    row.value[ScanNPref] = table.Keep(bytes);
            }
        }
        context.Pulse();
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildWaro()
{
    ContestDescriptor d = Logging(WaContestNumber, "WA");
    d.name = "WARO Ombridge";
    d.about = {"WARO Ombridge Mem", AboutList::ZealandSupported, 473};
    d.times = "08:00, 26h";
    d.entryBoxes = Boxes(Band80, nullptr, ModesCwSsb);
    d.ownOutputDialog = true;
    d.logWindows.statCollector = StatWACollector;
    d.prefixCheckLabel = "ZL";
    d.sendsSerials = true;
    d.firstGridGroupings = WaFirstGridGroupings;
    d.gridShowsCountry = true;
    d.scan.ownCase = ScanWaCase;
    // These are the texts ScanWaCase reads: the call for the rules, the home sign for grouping and
    // keys, the time for half hours and weekdays, the name for points.
    d.scan.fields = FieldCallSign | FieldHomeSign | FieldZDTime | FieldName;
    SetColumns(d.logWindows.columns, {"sql_nPref"});
    d.review = TwoPassTextLog();
    d.review.layout = &WaReviewLayout;
    SetColumns(d.review.columns, {"sql_nPref"});
    d.logWindows.worked = {WorkedBuilder::OneBand, 1};
    d.periodClock = PeriodClock::HalfHour;
    // Minutes 0 and 30 are where WaHalfHour moves on, so the grid is refreshed when the contacts
    // it lists, and the repeats it warns of, change.
    d.minuteRefresh = {[](int, int m) { return m == 0 || m == 30; }, false, command_texts::RefreshMinute25};
    d.logWindows.tail = LogWindowTail::MultFlag;
    d.edit.saver = &WaSaveEdit;
    d.configPage = ConfigPage::ZlCategory;
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 4, 2); };
    d.calendar.periodFrom = [](const wxString& date) { return SameHoursOnTwoDays(date, wxT("08:00"), wxT("10:00")); };
    d.entry.received = ReceivedRule::ReportAndThree;
    d.entry.name = NameRule::CategoryLetter;
    d.entry.receivedEnterGoesToName = true;
    d.twoParts = true;
    d.logWindows.bandItems = LogBandItems::LogOnly;
    return d;
}

}  // namespace

const ContestDescriptor& WaroDescriptor()
{
    // Built on the first call and then shared, so callers may hold on to the reference.
    static const ContestDescriptor described = BuildWaro();
    return described;
}
