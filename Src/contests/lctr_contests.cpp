#include "contests/lctr_contests.h"

#include "core/serial_rules.h"
#include "core/arcall.h"
#include "core/cdist.h"
#include "core/dbmngr.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "contests/contest_texts.h"
#include "contests/typed_groupings.h"
#include "contests/grid_read.h"
#include "scoring/scans.h"
#include "core/shell_state.h"
#include "contests/entry_dispatch.h"
#include "core/log_totals.h"
#include "core/raw_statement.h"

#include <wx/arrstr.h>
#include <wx/wxsqlite3.h>

#include <algorithm>

namespace {

int IndexNoCase(const std::vector<wxString>& items, const wxString& value)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].CmpNoCase(value) == 0)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// The activated-locator choice.

ActvLocatorPolicy ActvLocatorPolicyOf(int contest)
{
    ActvLocatorPolicy p;
    switch (contest) {
    case 7:
        p.homeFirstOnly = true;
        p.disabledAtHome = true;
        break;
    case 9:
        p.homeFirstOnly = true;
        p.alwaysDisabled = true;
        break;
    default:
        break;
    }
    return p;
}

ActvLocatorChoice ChooseActivatedLocator(int contest, ContestConfig& record, const wxArrayString& locators)
{
    const ActvLocatorPolicy policy = ActvLocatorPolicyOf(contest);
    const bool home = record.cf_PortStn == 0;
    ActvLocatorChoice c;
    for (const wxString& l : locators) {
        c.items.push_back(l);
        if (home && policy.homeFirstOnly)
            break;
    }
    c.enabled = !policy.alwaysDisabled && !(home && policy.disabledAtHome);
    if (c.items.empty())
        return c;
    c.selection = IndexNoCase(c.items, ActivatedLocator(record));
    if (c.selection < 0) {
        c.selection = 0;
        SetField(record.cf_ActvLctr, c.items.front().Upper());
    }
    return c;
}

wxString ActivatedLocator(const ContestConfig& record) { return Trimmed(GetField(record.cf_ActvLctr)); }

// ---------------------------------------------------------------------------
// Locator and heading texts.

wxString WorkedSquare(const wxString& text) { return GetLocator(text, 0).Left(4).Lower(); }

wxString LocatorSquare(const wxString& locator) { return locator.Left(4).Lower(); }


// ---------------------------------------------------------------------------
// The entry boxes.

std::vector<wxString> LocatorVhfBands()
{
    std::vector<wxString> bands;
    for (int i = 0; i < 14; ++i)
        bands.push_back(wxString::FromUTF8(BandsVHF[i]));
    return bands;
}

std::vector<wxString> LocatorVhfModes()
{
    return {wxT("CW "), wxT("SSB"), wxT("AM "), wxT("FM "), wxT("DIG")};
}

LocatorSetup LocatorSetupBoxes(ContestConfig& record, const std::vector<wxString>& bands,
                               const std::vector<wxString>& modes, int modeFallback)
{
    LocatorSetup s;
    s.bands = bands;
    s.bandSelection = std::max(0, IndexNoCase(bands, GetField(record.cf_Band)));
    SetField(record.cf_Band, bands[s.bandSelection]);
    s.modes = modes;
    s.modeSelection = IndexNoCase(modes, GetField(record.cf_CurMode));
    if (s.modeSelection < 0)
        s.modeSelection = modeFallback;
    SetField(record.cf_CurMode, modes[s.modeSelection]);
    constexpr int entries = sizeof(ContestConfig::cf_BandMode) / sizeof(ContestConfig::cf_BandMode[0]);
    if (s.bandSelection < entries)
        record.cf_BandMode[s.bandSelection] = s.modeSelection;
    // "DIG" sends a three-digit report as CW does.
    s.modeSel = IsThreeDigitMode(modes[s.modeSelection]) ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    Shell().ContestModeSel = s.modeSel;
    return s;
}

// ---------------------------------------------------------------------------
// Summary and notices.

std::vector<SummaryLine> BandPointsSummary(const std::vector<wxString>& bands, const std::vector<int>& qsos,
                                           const std::vector<std::int64_t>& points, const wxString& currentBand,
                                           const TextWidth& width)
{
    std::vector<SummaryLine> lines;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SummaryLine line{PadFrontToPixels(bands[i], 48, width)};
        AppendSummaryColumn(line, i < qsos.size() ? qsos[i] : 0, 4, 28, width);
        AppendSummaryColumn(line, i < points.size() ? points[i] : 0, 4, 60, width);
        lines.push_back(SummaryLineOf(std::move(line), currentBand, width));
    }
    return lines;
}

namespace {

// "locator;name" of the name database split; false for an unknown call.
bool LookUpLocatorAndName(const wxString& callSign, wxString& locator, wxString& name)
{
    const wxString call = Trimmed(callSign);
    if (call.empty())
        return false;
    NameDB names(false);
    const wxString answer = names.Lookup(call, false);
    if (answer.empty())
        return false;
    locator = answer.BeforeFirst(wxT(';'));
    name = answer.AfterFirst(wxT(';'));
    return true;
}

}  // namespace

wxString LocatorNameNotice(const wxString& callSign, const wxString& activated, LocatorDistanceRule rule)
{
    wxString locator, name;
    if (!LookUpLocatorAndName(callSign, locator, name))
        return wxString();
    DistBearing db(rule);
    const wxString result = db.DistanceBearing(wxString(), activated, locator, nullptr, wxString());
    return DistBearing::KmDegLine(name, result, locator);
}

wxString LocatorLookupName(const wxString& callSign)
{
    wxString locator, name;
    if (!LookUpLocatorAndName(callSign, locator, name))
        return wxString();
    return name;
}

// ---------------------------------------------------------------------------
// Reading the log for the grids.

namespace {

const char* const LocatorRowColumns = "sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, "
                                      "sql_Status, sql_nmbSent, sql_nmbRcvd, sql_Name, sql_Seq, sql_ALctr, "
                                      "sql_nWLctr";

// Into a row whose texts keep their room, without the toolkit's converter
// for plain ASCII.
void ReadLocatorRow(wxSQLite3ResultSet& rs, LocatorRow& r)
{
    r.c.rowId = rs.GetInt64(0).GetValue();
    wxString* fields[] = {&r.c.zDTime,  &r.c.band,    &r.c.mode, &r.c.callSign, &r.c.homeSign, &r.c.status,
                          &r.c.nmbSent, &r.c.nmbRcvd, &r.c.name, &r.c.seq,      &r.aLctr,      &r.nWLctr};
    int column = 1;
    for (wxString* f : fields)
        ReadColumnText(rs, column++, *f);
}

LocatorRow LocatorRowOf(wxSQLite3ResultSet& rs)
{
    LocatorRow r;
    ReadLocatorRow(rs, r);
    return r;
}

bool BeginsWithBase(const LocatorRow& r, const wxString* basePrefix)
{
    return !basePrefix || arCall(r.c.callSign).GetBaseCall().StartsWith(*basePrefix);
}

std::vector<LocatorRow> ReadLocatorRows(wxSQLite3Statement& st, const wxString* basePrefix)
{
    std::vector<LocatorRow> rows;
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        LocatorRow r = LocatorRowOf(rs);
        if (BeginsWithBase(r, basePrefix))
            rows.push_back(std::move(r));
    }
    return rows;
}

// The listing of a locator grid: the contacts on `band` whose time lies in
// `range`, of the stations whose base call begins with `typedBase` (empty:
// every station), in call order while a call is typed or `tableOrder` is 0,
// else in time order.
ContactListing LocatorListing(wxSQLite3Database& db, const wxString& band, const TimeRange& range,
                              const wxString& typedBase, int tableOrder, LastKnownKeptGroups* lastKnown)
{
    if (typedBase.empty())
        return BandListing(band, range, tableOrder);
    // Within a time window, as StationsBeginningWith finds them.
    if (!IsWholeLog(range))
        return StationsBeginningWith(db, typedBase, band, range, lastKnown);
    // The index of base calls holds the band and the time too, by base
    // call, band and time.  Ordered by the band too (one value), the rows
    // can come in that index's order.
    ContactListing l;
    l.where = wxT("sql_homeSign >= ? AND sql_homeSign < ? AND sql_Band = ? AND sql_zDTime >= ? AND sql_zDTime <= ?");
    l.values = {typedBase, PrefixEnd(typedBase), band, range.from, range.to};
    l.order = CallOrTimeOrder(0);
    l.order.insert(l.order.begin() + 1, wxT("sql_Band"));
    return l;
}

// How many contacts on `band` of the whole log LocatorListing lists for a
// typed base call: when every contact has its time, through the index of
// bands and base calls, which holds only the band's (the listing's own
// index walks every band's contacts of the prefix).
std::size_t WholeLogTypedCount(wxSQLite3Database& db, const wxString& band, const wxString& typedBase)
{
    if (!EveryTimeWithin(db, wxString(), WholeLogRange))
        return CountWhenNeeded;
    ContactListing count;
    count.where = wxT("sql_Band = ? AND sql_homeSign >= ? AND sql_homeSign < ?");
    count.values = {band, typedBase, PrefixEnd(typedBase)};
    return CountListed(db, count);
}

}  // namespace

void LocatorGridWindow(wxSQLite3Database& db, LocatorGridModel& m, const wxString& band, const TimeRange& range,
                       const wxString& typedBase, int tableOrder, int rowCount, LastKnownKeptGroups* lastKnown,
                       const char* sourceName,
                       const std::function<bool(const LocatorRow&)>& keep,
                       const std::function<GridCell(const LocatorRow&)>& cellOf, const std::optional<ModeMatch>& mode,
                       const RowCondition& rowsTaken)
{
    // A typed call's window that holds every contact of the band lists what
    // the whole log does: it is read and counted as the whole log's.
    const TimeRange listed =
        !typedBase.empty() && RangeHoldsWholeBand(db, band, range) ? WholeLogRange : range;
    ContactListing listing = LocatorListing(db, band, listed, typedBase, tableOrder, lastKnown);
    if (mode)
        NarrowListing(listing, ConditionOf(*mode));
    if (!rowsTaken.where.empty())
        NarrowListing(listing, rowsTaken);
    const bool wholeLog = IsWholeLog(listed);
    std::size_t total = CountWhenNeeded;
    // Of the kept counts only a day's know the modes, and none knows what
    // `rowsTaken` leaves out.
    if (!rowsTaken.where.empty()) {
        // counted with the listing
    } else if (!typedBase.empty() && typedBase.length() <= KeptDayPrefixLength && WholeDayOf(listed)) {
        total = KeptDayPrefixCount(db, band, *WholeDayOf(listed), typedBase, mode, lastKnown);
    } else if (!mode && wholeLog) {
        if (typedBase.empty())
            total = KeptBandCount(db, band, lastKnown);
        else if (typedBase.length() <= KeptPrefixLength)
            total = KeptPrefixCount(db, band, typedBase, true, lastKnown);
        else
            total = WholeLogTypedCount(db, band, typedBase);
    }
    std::vector<LocatorRow> shown;
    GridQuery<LocatorRow> query;
    query.listing = listing;
    query.total = total;
    query.columns = LocatorRowColumns;
    query.readRow = ReadLocatorRow;
    query.keep = [keep, typedBase](const LocatorRow& r) {
        return BeginsWithBase(r, typedBase.empty() ? nullptr : &typedBase) && keep(r);
    };
    query.cellOf = cellOf;
    query.rowCount = rowCount;
    query.tableOrder = tableOrder;
    query.sourceName = sourceName;
    ReadGridWindow(db, query, m.page, shown);
    m.cells.reserve(m.cells.size() + shown.size());
    for (const LocatorRow& r : shown)
        m.cells.push_back(cellOf(r));
}

std::vector<LocatorRow> LocatorStationRows(wxSQLite3Database& db, const wxString& homeSign, const wxString& band,
                                           const TimeRange& range)
{
    wxSQLite3Statement st = ContestDbStatement(db, wxString::Format(
        wxT("SELECT %s FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? AND sql_zDTime >= ? AND sql_zDTime <= ? "
            "AND rtrim(ifnull(sql_Status, '')) = '' ORDER BY sql_zDTime, sql_rowId;"),
        LocatorRowColumns));
    st.Bind(1, homeSign);
    st.Bind(2, band);
    st.Bind(3, range.from);
    st.Bind(4, range.to);
    return ReadLocatorRows(st, nullptr);
}

namespace {

// The counted contacts and points by band, activated locator, date and
// analogue or digital mode, kept with the log.
const KeptGrouping LocatorTotalsGrouping{
    "lctr_groups",
    {"sql_Band", "lower(rtrim(ifnull(sql_ALctr, '')))", "substr(sql_zDTime, 1, 10)", "substr(sql_Mode, 1, 1) = 'D'"},
    {"1", "CAST(sql_Points AS INTEGER)"},
    "rtrim(ifnull(sql_Status, '')) = ''",
};

// The contacts that do not count by band, activated locator (as
// LocatorTotalsGrouping has it) and hour.
const KeptGrouping UncountedLocatorHours{
    "lctr_uncounted_hours",
    {"sql_Band", "lower(rtrim(ifnull(sql_ALctr, '')))", "substr(sql_zDTime, 1, 13)"},
    {"1"},
    "rtrim(ifnull(sql_Status, '')) <> ''",
};

std::vector<wxString> ReadActivatedLocatorsOn(wxSQLite3Database& db, const wxString& band, const TimeRange& range,
                                              LastKnownKeptGroups* lastKnown)
{
    std::vector<wxString> locators;
    const auto add = [&locators](wxSQLite3ResultSet& group) {
        const wxString locator = group.GetAsString(1);
        if (std::find(locators.begin(), locators.end(), locator) == locators.end())
            locators.push_back(locator);
    };
    // By the days and the hours the range touches: a contact within the
    // range lies in one of them.
    ReadKeptGroupsWhere(db, LocatorTotalsGrouping,
                        "k0 = ? AND (k2 IS NULL OR k2 BETWEEN substr(?, 1, 10) AND substr(?, 1, 10))",
                        {band, range.from, range.to}, add, lastKnown);
    ReadKeptGroupsWhere(db, UncountedLocatorHours,
                        "k0 = ? AND (k2 IS NULL OR k2 BETWEEN substr(?, 1, 13) AND substr(?, 1, 13))",
                        {band, range.from, range.to}, add, lastKnown);
    return locators;
}

}  // namespace

namespace {

std::vector<KeptGrouping> LocatorGridGroupings(int contest)
{
    switch (contest) {
    case 6:
        return {LocatorTotalsGrouping};
    case 7:  // and the locators activated on the band
        return {LocatorTotalsGrouping, UncountedLocatorHours};
    case 9:  // and the rows of each band
        return {GridBandsGrouping(), LocatorTotalsGrouping};
    default:
        return {};
    }
}

}  // namespace

std::vector<KeptGrouping> LocatorFirstGridGroupings(int contest)
{
    // And the counts a short typed call reads over the log and over a day.
    std::vector<KeptGrouping> groupings = LocatorGridGroupings(contest);
    groupings.push_back(TypedPrefixGrouping(true));
    groupings.push_back(TypedDayPrefixGrouping());
    return groupings;
}

std::vector<wxString> ActivatedLocatorsOn(wxSQLite3Database& db, const wxString& band, const TimeRange& range,
                                          LastKnownKeptGroups* lastKnown)
{
    return TextsReadOnceWhileLogStays(db, {wxT("activated locators"), band, range.from, range.to},
                                      [&] { return ReadActivatedLocatorsOn(db, band, range, lastKnown); }, lastKnown);
}

LocatorGroups LocatorTotals(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    LocatorGroups groups;
    ReadKeptGroups(db, LocatorTotalsGrouping, [&groups](wxSQLite3ResultSet& rs) {
        LocatorGroup& g = groups.emplace_back();
        g.band = rs.GetAsString(0);
        g.activated = rs.GetAsString(1);
        g.date = rs.GetAsString(2);
        g.digital = rs.GetInt(3) != 0;
        g.qsos = rs.GetInt(4);
        g.points = rs.GetInt64(5).GetValue();
    }, lastKnown);
    return groups;
}

wxString GridWorkedLocator(const wxString& name, const wxString& nWLctr)
{
    const wxString locator = GetLocator(Trimmed(name), 0);
    return nWLctr.StartsWith(wxT("Y")) ? locator.Upper() : locator.Lower();
}

// ---------------------------------------------------------------------------
// Shared steps of the three modules.

void AdvanceSerial(const ContestDescriptor& described, std::int32_t portStn, wxString* serialText)
{
    ShellState& shell = Shell();
    shell.NextSerial = SerialAfter(shell.NextSerial);
    if (serialText)
        *serialText = SerialDisplayText(described, shell.NextSerial, portStn);
}

std::vector<std::size_t> ScanTimeOrder(const ScanTable& table)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        if (table.rows[i].selected)
            order.push_back(i);
    const auto earlier = [&](std::size_t a, std::size_t b) { return table.rows[a].zDTime < table.rows[b].zDTime; };
    // A log mostly is in time order already.
    if (!std::is_sorted(order.begin(), order.end(), earlier))
        std::stable_sort(order.begin(), order.end(), earlier);
    return order;
}

bool OwnCallRows::operator()(ScanText callSign)
{
    bool added = false;
    const std::uint32_t call = calls_.Intern(callSign, &added);
    if (added)
        ownCall_.push_back(IsOwnBaseCall(arCall(TextOf(callSign)), own_));
    return ownCall_[call];
}

arCall StartLocatorGrid(LocatorGridModel& m, const wxString& callText, const wxString& mode)
{
    const arCall call(Trimmed(callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = ModeEntryColours(mode);
    return call;
}

void BandTally::Add(const wxString& band, int contacts, std::int64_t sum)
{
    const auto it = std::find(bands.begin(), bands.end(), band);
    if (it == bands.end())
        return;
    qsos[static_cast<std::size_t>(it - bands.begin())] += contacts;
    points[static_cast<std::size_t>(it - bands.begin())] += sum;
}
