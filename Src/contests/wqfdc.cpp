/*
 * Implements a field day contest in which ZL contacts may carry a branch number that counts as a
 * multiplier once for each mode and band. Small rule functions for call area, points, repeats and
 * keys are shared by logging, the live grid and the re-score, so that the three agree. LogWQ
 * builds a row, judges it against the log and stores the key in sql_nPref, from which the grid
 * later counts multipliers. The re-score applies the same rules to a whole table: ScanWqCase marks
 * repeats in the status, and ScanWqMults then gives points and keys to rows whose status is still
 * blank, so it must run second. The descriptor at the end ties these functions to the rest of the
 * program.
 */
#include "contests/wqfdc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "contests/minute_refresh_texts.h"
#include "contests/waroc.h"
#include "contests/zqfdc.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
#include "core/entry_rules.h"
#include "core/globls.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace {

// The trailing space is part of the value: an exact comparison with CwMode fails for a mode text
// without it. The points and count rules test only the first letter instead.
const wxString CwMode = wxT("CW ");
const wxString SsbMode = wxT("SSB");

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

WqSetup WqSetupControls(ContestConfig& record)
{
    // The result describes the controls, but the call also writes: band, mode and multi-operator
    // flag go back into the record, and the mode selection goes into the shell.
    WqSetup s;
    const wxString category = Trimmed(GetField(record.cf_Category));
    if (category == T(texts::WqCategory80Only)) {
        s.bands.push_back(T(Band80[0]));
    } else {
        for (const char* b : Bands80To40)
            s.bands.push_back(T(b));
        s.bandTip = true;
        const wxString stored = GetField(record.cf_Band);
        // The comparison ignores case. A stored band that is not on offer leaves the selection at
        // its default.
        for (std::size_t i = 0; i < s.bands.size(); ++i)
            if (s.bands[i].CmpNoCase(stored) == 0)
                s.bandSelection = static_cast<int>(i);
    }
    // Writing the chosen band back replaces a stored one that the category does not offer.
    SetField(record.cf_Band, s.bands[static_cast<std::size_t>(s.bandSelection)]);

    if (category == T(texts::WqCategoryCwOnly)) {
        s.modes = {CwMode};
    } else if (category == T(texts::WqCategoryPhoneOnly)) {
        s.modes = {SsbMode};
    } else {
        s.modes = {CwMode, SsbMode};
        // The cast to unsigned lets one comparison catch both ends: 0 selects CW and 1 SSB, while
        // -1 becomes a huge number and, like 7, falls back to 1.
        const std::uint32_t stored = static_cast<std::uint32_t>(record.cf_BandMode[s.bandSelection]);
        s.modeSelection = stored <= 1 ? static_cast<int>(stored) : 1;
    }
    const wxString& mode = s.modes[static_cast<std::size_t>(s.modeSelection)];
    SetField(record.cf_CurMode, mode);
    record.cf_BandMode[s.bandSelection] = s.modeSelection;
    record.cf_MultiOp = 0;

    // This flag runs opposite to the list index: in the two-mode list CW is item 0 but has modeSel
    // 1, and SSB is item 1 with modeSel 0.
    s.modeSel = mode == CwMode ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    Shell().ContestModeSel = s.modeSel;
    s.serialText = FieldDaySerialText(Shell().NextSerial, false);
    s.zlStation = record.cf_ZlStn != 0;
    if (s.zlStation)
        s.branchText = GetField(record.cf_Branch);
    return s;
}

// ---------------------------------------------------------------------------
// Rules.

wxString WqStoredReceived(const wxString& serial, const wxString& branch, bool zlCall)
{
    // Serial 012 with branch 25 is stored as 012/25. A ZL call without a branch still gets the
    // slash, as 012/, from which WqStoredBranch reads an empty branch.
    return zlCall ? serial + wxT("/") + branch : serial;
}

// The cut is at the first slash: in 012/25 it is at position 3, so the text from position 4 on,
// 25, is returned.
wxString WqStoredBranch(const wxString& nmbRcvd)
{
    const int slash = nmbRcvd.Find(wxT('/'));
    return slash == wxNOT_FOUND ? wxString() : nmbRcvd.Mid(static_cast<std::size_t>(slash) + 1);
}

// The mode matters only for ZL calls: 5 points for CW and 3 for others, against a flat 10 for a
// call outside ZL.
int WqPoints(bool zlCall, const wxString& mode)
{
    if (!zlCall)
        return 10;
    return mode.StartsWith(wxT("C")) ? 5 : 3;
}

// A blank branch becomes 00, the same value that WqKey treats as no multiplier.
wxString WqOwnBranch(const ContestConfig& record)
{
    wxString branch = GetField(record.cf_Branch);
    branch.Trim(true).Trim(false);
    return branch.empty() ? wxString(wxT("00")) : branch;
}

// An empty result means no multiplier: not a ZL call, no branch, branch 00 or the station's own.
// Otherwise the key joins branch, mode and band, so branch 25 worked on CW and on SSB of one band
// gives two keys. The comparisons are exact, so spaces around a branch would make it a different
// one.
wxString WqKey(bool zlCall, const wxString& branch, const wxString& mode, const wxString& band,
               const wxString& ownBranch)
{
    if (!zlCall || branch.empty() || branch == wxT("00") || branch == ownBranch)
        return wxString();
    return branch + mode + band;
}

// The order decides which reason is reported: the area test comes first, and the own call is
// looked at only when the area is allowed. A non-ZL station may count only ZL calls, a ZL station
// also VK and Pacific ones.
WqCallRule WqClassifyCall(const arCall& call, bool zlStation, const wxString& ownBaseCall)
{
    arCall c(call);
    if (!zlStation && !c.IsZl())
        return WqCallRule::OnlyNz;
    if (zlStation && !c.IsVkZlPacific())
        return WqCallRule::OnlyNzPacific;
    if (!ownBaseCall.empty() && Trimmed(c.GetBaseCall()) == ownBaseCall)
        return WqCallRule::OwnCall;
    return WqCallRule::Counts;
}

WqStation WqStationOf(const ContestConfig& record)
{
    WqStation s;
    s.zl = record.cf_ZlStn != 0;
    s.ownBaseCall = Trimmed(GetField(record.cf_BaseCall));
    s.ownBranch = WqOwnBranch(record);
    return s;
}

// A repeat is the same base call on the same band and mode within the same hour block. The station
// may be worked again in the next block, even if only minutes have passed.
bool WqRepeatFound(wxSQLite3Database& db, const wxString& baseCall, const wxString& band, const wxString& mode,
                   std::int64_t minute)
{
    if (!LogTableExists(db))
        return false;
    const std::int64_t hour = BlockOf(WqBlocks, minute);
    // The query spans the block from its first second to second 59 of its minute 59. The loop then
    // tests block and base call once more on what comes back.
    const std::int64_t start = BlockStart(WqBlocks, hour);
    for (const LoggedContact& c : StationContacts(db, baseCall, band, {MinuteText(start, 0), MinuteText(start + 59, 59)})) {
        // Only contacts with a blank status stand in the way, so one already marked as duplicate
        // or invalid does not make a later one a repeat.
        if (!StatusBlank(c.status) || c.mode != mode)
            continue;
        const auto m = ContactMinute(c.zDTime);
        if (m && BlockOf(WqBlocks, *m) == hour && arCall(c.callSign).GetBaseCall() == baseCall)
            return true;
    }
    return false;
}

QsoStatus WqJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, const wxString& mode,
                  std::int64_t minute, const WqStation& station)
{
    // Validity is settled before the log is searched, so an excluded call is reported as invalid
    // even if it was worked earlier in the hour.
    if (call.IsEmpty() || WqClassifyCall(call, station.zl, station.ownBaseCall) != WqCallRule::Counts)
        return QsoStatus::Invalid;
    return WqRepeatFound(db, call.GetBaseCall(), band, mode, minute) ? QsoStatus::Duplicate : QsoStatus::Counts;
}

// The whole log is searched without regard to time. Band and mode need no test of their own
// because they are part of the key. An empty key is never taken.
bool WqKeyTaken(wxSQLite3Database& db, const wxString& key)
{
    if (key.empty() || !LogTableExists(db))
        return false;
    wxSQLite3Statement st = ContestDbStatement(db, wxT("SELECT 1 FROM contLog WHERE sql_nPref = ? LIMIT 1;"));
    st.Bind(1, key);
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    return rows.NextRow();
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck WqCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    const arCall call(Trimmed(entry.callSign));
    const RptSerialBranch received(entry.nmbRcvd, entry.mode, 3);
    // A branch is accepted only from a ZL call; from other calls the exchange must be without one.
    if (!received.branch.empty() && !call.IsZl())
        check.Line2(texts::WqErrBranchNotRequired, keycode::FocusReceived);
    if (!received.ok)
        check.Line2(texts::WqErrInvalidRcvd, keycode::FocusReceived);
    CheckFieldDayCallAndSent(entry, check);
    return check;
}

// The contest's own rules go in as steps, and LogContact does the work. The lambdas hold
// references to locals of this function, so steps must not be used after it returns.
LogResult LogWQ(const EntryFields& entry, wxString* serialText)
{
    const WqStation station = WqStationOf(Config());

    LogSteps steps;
    steps.sourceName = WqSourceName;
    steps.check = WqCheckEntry;
    // Shared between two steps: build stores the parsed branch here and judge reads it for the
    // key, so build has to run first.
    wxString branch;
    steps.build = [&branch](const EntryFields& e, ContactRow& row) {
        row.rptSent = e.exchSent;
        // The precision pads to three digits: 7 becomes 007, while 1234 stays whole.
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        const RptSerialBranch received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        branch = received.branch;
        row.nmbRcvd = WqStoredReceived(received.serial, branch, arCall(row.callSign).IsZl());
        row.Name = e.nameCmnt;
    };
    steps.judge = [&](wxSQLite3Database& db, ContactRow& row) {
        const arCall call(row.callSign);
        const auto minute = ContactMinute(row.zDTime);
        // A time that cannot be read as a minute makes the contact invalid, since without it no
        // hour block can be found.
        const QsoStatus status = minute ? WqJudge(db, call, row.Band, row.Mode, *minute, station) : QsoStatus::Invalid;
        row.Status = status == QsoStatus::Counts ? wxString() : StatusText(status);
        row.Points = status == QsoStatus::Counts ? wxString::Format(wxT("%d"), WqPoints(call.IsZl(), row.Mode))
                                                 : wxString();
        // The field ends in one of three ways: a space when the contact does not count or has no
        // key, the key when it is new, or empty when the key is already in the log. The multiplier
        // count trims the field, so the space and the empty text both count as none.
        row.nPref = wxT(" ");
        if (status == QsoStatus::Counts) {
            const wxString key = WqKey(call.IsZl(), branch, row.Mode, row.Band, station.ownBranch);
            if (!key.empty())
                row.nPref = WqKeyTaken(db, key) ? wxString() : key;
        }
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    LogResult result = LogContact(MemorialFieldDayDescriptor(), entry, steps);
    // The serial moves on only after the contact is stored; a refused entry keeps its number for
    // the next try.
    if (result.stored)
        AdvanceFieldDaySerial(false, serialText);
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

GridCell WqGridCell(const LoggedContact& contact, const TextWidth& width)
{
    // The text is built in fixed order: call padded to the template's width, Sunday mark, time,
    // sent and received numbers, and a star for a new multiplier.
    GridCell cell;
    wxString text = PadToWidthOf(wxT(" ") + Trimmed(contact.callSign), T(texts::WqGridCallTemplate), width);
    text += IsSundayTime(contact.zDTime) ? wxT("+") : wxT("  ");
    // Five characters from position 11 are the hours and minutes, following the date and one
    // separator.
    text += contact.zDTime.Mid(11, 5);
    text += wxT("    ") + contact.nmbSent + wxT("    ") + contact.nmbRcvd;
    if (!Trimmed(contact.nPref).empty())
        text += wxT(" *");
    cell.text = text;
    // Mode colours: 'C' cyan, 'F' and 'D' their own; then the status.
    const wxUniChar letter = contact.mode.empty() ? wxUniChar(' ') : contact.mode[0];
    if (letter == 'C')
        cell.background = CyanColour;
    else if (letter == 'F')
        cell.background = RgbColour{208, 237, 164};
    else if (letter == 'D')
        cell.background = RgbColour{180, 210, 255};
    // The status comes after the mode colours on purpose: red or yellow must replace them, and
    // only a duplicate changes the text colour as well.
    if (contact.status == wxT("D")) {
        cell.background = RedColour;
        cell.foreground = WhiteColour;
    } else if (contact.status == wxT("I")) {
        cell.background = YellowColour;
    }
    cell.seq = contact.seq;
    return cell;
}

namespace {

// The branch multipliers by band, kept with the log.
const KeptGrouping MultipliersGrouping{
    "wq_multipliers", {"sql_Band"}, {"1"},
    "rtrim(ifnull(sql_Status,'')) = '' AND rtrim(ifnull(sql_nPref,'')) <> ''"};

}  // namespace

// Hands out the same grouping that CountWq reads, so the definition exists only once.
std::vector<KeptGrouping> WqFirstGridGroupings() { return {MultipliersGrouping}; }

namespace {

// Gives 0 or 1 for the first two HF bands and -1 for others. The value indexes counts.bands, so
// callers must test for -1 first.
int WqBandSlot(const wxString& band)
{
    const int i = BandLabelIndex(BandsHF5, 2, band);
    return i < 2 ? i : -1;
}

// Totals come from grouped figures rather than from single contacts. A counting group on another
// band adds to the overall figures but to neither band row, so the rows can sum to less than the
// total.
WqCounts CountWq(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    WqCounts counts;
    for (const LogTotalsGroup& g : ReadLogTotals(db, lastKnown)) {
        if (!StatusBlank(g.status))
            continue;
        const int c = static_cast<int>(g.contacts);
        counts.contacts += c;
        counts.points += g.points;
        const int slot = WqBandSlot(g.band);
        if (slot < 0)
            continue;
        WqBandCounts& b = counts.bands[slot];
        b.contacts += c;
        (g.mode.StartsWith(wxT("C")) ? b.cw : b.phone) += c;
        b.points += g.points;
    }
    // The first column is the band, the second the number of keys. Since logging and the re-score
    // keep a key only the first time, counting rows with a key counts distinct multipliers.
    ReadKeptGroups(db, MultipliersGrouping, [&counts](wxSQLite3ResultSet& rows) {
        const int n = rows.GetInt(1);
        counts.multipliers += n;
        const int slot = WqBandSlot(rows.GetAsString(0));
        if (slot >= 0)
            counts.bands[slot].multipliers += n;
    }, lastKnown);
    return counts;
}

// The newest contact time on a band; empty without one.
wxString LatestOnBand(wxSQLite3Database& db, const wxString& band)
{
    wxSQLite3Statement st =
        ContestDbStatement(db, wxT("SELECT max(sql_zDTime) FROM contLog WHERE sql_Band = ?;"));
    st.Bind(1, band);
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    // An aggregate without GROUP BY returns one row even when nothing matches, with NULL in it, so
    // a row alone does not prove that there is a contact.
    return rows.NextRow() && !rows.IsNull(0) ? rows.GetAsString(0) : wxString();
}

// The grid's contacts and, in `latest`, the newest time on the band: a
// contact of the grace stays shown while nothing was logged on the band
// after it.
struct WqShown {
    std::vector<LoggedContact> contacts;
    wxString latest;
};

// Reads all that needs the database, in one of two shapes. Without a call it lists the band and
// fills the score; with a call it lists that station's contacts and judges the entry as if logged
// now.
WqGridModel ReadWqGrid(wxSQLite3Database& db, const WqGridInput& input, WqShown& shown)
{
    WqGridModel m;
    const arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours.text = BlackColour;
    m.modeColours.background = input.mode == CwMode ? CyanColour : WhiteColour;
    const std::int64_t now = MinuteOfUtc(input.now);
    const TimeRange window = BlockWindowRange(WqBlocks, now);
    const bool haveLog = LogTableExists(db);

    if (haveLog) {
        shown.latest = LatestOnBand(db, input.band);
        // The contacts of the block window; of an earlier block only those
        // after the newest on the band.  A typed call lists in call order,
        // without a cursor.
        const wxString latest = shown.latest;
        // Example: if the newest contact on the band lies in the previous block but still in the
        // window, it stays, since it is not earlier than latest. Once a contact is logged in the
        // new block, latest moves on and the old one drops out.
        const auto keep = [now, latest](const LoggedContact& c) {
            const auto minute = ContactMinute(c.zDTime);
            return minute && InBlockWindow(WqBlocks, *minute, now) &&
                   !(BlockOf(WqBlocks, *minute) != BlockOf(WqBlocks, now) && c.zDTime < latest);
        };
        WqGridInput listed = input;
        if (m.callEntered)
            listed.tableOrder = 0;
        ReadBandGridWindow(db, m, listed, input.band, window, m.callEntered ? m.enteredBase : wxString(), keep,
                           shown.contacts, WqSourceName,
                           [width = input.width](const LoggedContact& c) { return WqGridCell(c, width); });
        // The totals are read only while no call is typed, because the score is not shown
        // otherwise.
        if (m.callEntered)
            m.otherContacts = ContactsOfStation(db, m.enteredBase);
        else
            m.counts = CountWq(db, input.lastKnown);
    }
    if (!m.callEntered) {
        m.showScore = true;
        m.scoreTexts = WqScoreTexts(m.counts);
        return m;
    }

    m.zlCall = call.IsZl();
    if (m.zlCall) {
        // At most two characters after the slash are looked up, so 012/25 asks for 25. An unknown
        // number leaves the line empty.
        const wxString typed = WqStoredBranch(input.received).Left(2).Trim(true);
        const wxString name = typed.empty() ? wxString() : NzartBranchName(typed);
        if (!name.empty())
            m.branchLine = T(texts::WqBranchLine) + name;
    }

    // A repeat is settled first and returns at once, so the warnings about area or own call are
    // not reached for it.
    if (haveLog && WqRepeatFound(db, m.enteredBase, input.band, input.mode, now)) {
        m.entryStatus = EntryStatusValue(QsoStatus::Duplicate);
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
        return m;
    }
    const WqStation station = WqStationOf(Config());
    // WqClassifyCall tests the area before the own call, so when the area verdict is lifted below,
    // the own call has to be compared again or it would pass unnoticed.
    WqCallRule rule = WqClassifyCall(call, station.zl, station.ownBaseCall);
    // A call still without a WPX prefix is not judged by its area while it
    // is typed.
    if ((rule == WqCallRule::OnlyNz || rule == WqCallRule::OnlyNzPacific) && arCall(call).WpxPrefix().empty())
        rule = !station.ownBaseCall.empty() && m.enteredBase == station.ownBaseCall ? WqCallRule::OwnCall
                                                                                    : WqCallRule::Counts;
    if (rule != WqCallRule::Counts) {
        m.entryStatus = EntryStatusValue(QsoStatus::Invalid);
        m.entryStatusColour = EntryStatusColour::Warning;
        // The own call shows its warning without a sound; the two area refusals beep.
        m.beep = rule != WqCallRule::OwnCall;
        m.warning = T(rule == WqCallRule::OnlyNz          ? texts::WqInvalidOnlyNz
                      : rule == WqCallRule::OnlyNzPacific ? texts::WqInvalidOnlyNzPacific
                                                          : texts::WqWarnOwnCall);
    }
    return m;
}

// Works from the collected contacts alone, without the database. The cursor order is dropped for a
// typed call, as it was for the reading.
void FinishWqGrid(WqGridModel& m, const WqGridInput& input, const WqShown& shown)
{
    m.cells.reserve(shown.contacts.size());
    for (const LoggedContact& c : shown.contacts)
        m.cells.push_back(WqGridCell(c, input.width));
    LayOutGridModel(m, input.rowCount, m.callEntered ? 0 : input.tableOrder);
}

}  // namespace

// This form works on a database the caller has already open; the other one passes the source name
// instead and takes no database.
WqGridModel WqGrid(wxSQLite3Database& db, const WqGridInput& input)
{
    return BuildGridModel<WqGridModel, WqGridInput, WqShown>(db, input, ReadWqGrid, FinishWqGrid);
}

WqGridModel WqGrid(const WqGridInput& input)
{
    return BuildGridModel<WqGridModel, WqGridInput, WqShown>(WqSourceName, __LINE__, input, ReadWqGrid,
                                                             FinishWqGrid);
}

std::vector<SummaryLine> WqSummary(const WqCounts& counts, const wxString& currentBand, const TextWidth& width)
{
    std::vector<SummaryLine> lines;
    for (int i = 0; i < 2; ++i) {
        const wxString band = T(BandsHF5[i]);
        const bool current = band == currentBand;
        const wxString mark = current ? wxT("=>") : wxT("");
        wxString label = band;
        // Spaces go in front until mark and label reach 45 units, which lines up the bands whether
        // or not the arrow is there. The loop relies on the measured width growing with each
        // space.
        while (width(mark + label) < 45)
            label = wxT(" ") + label;
        SummaryLine line{mark + label, current};
        const WqBandCounts& b = counts.bands[i];
        // The order of the columns is fixed by these calls: contacts, CW, phone, then points and
        // multipliers.
        for (int n : {b.contacts, b.cw, b.phone})
            AppendSummaryColumn(line, n, 4, 22, width);
        AppendSummaryColumn(line, b.points, 4, 24, width);
        AppendSummaryColumn(line, b.multipliers, 4, 24, width);
        lines.push_back(line);
    }
    return lines;
}

// The total is the product of the two sums over both modes and all bands: 12 multipliers and 300
// points give 3600, and without a multiplier the total is 0.
std::vector<wxString> WqScoreTexts(const WqCounts& counts)
{
    const int points = static_cast<int>(counts.points);
    return {wxString::Format(T(texts::WqScoreQsos), counts.contacts),
            wxString::Format(T(texts::WqScorePoints), counts.multipliers, points),
            wxString::Format(T(texts::WqScoreTotal), counts.multipliers * points)};
}

// ---------------------------------------------------------------------------
// Re-score.

std::vector<std::string> WqKeysOutsideBand(wxSQLite3Database& db, const wxString& band)
{
    // The keys are returned as UTF-8 because WqPointsAndKeys compares them with keys it converts
    // the same way.
    std::vector<std::string> keys;
    if (!LogTableExists(db))
        return keys;
    wxSQLite3Statement st = db.PrepareStatement(
        "SELECT sql_nPref FROM contLog WHERE sql_Band IS NOT ? AND rtrim(ifnull(sql_nPref,'')) <> '';");
    st.Bind(1, band);
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    while (rows.NextRow())
        keys.emplace_back(rows.GetAsString(0).utf8_str());
    return keys;
}

// Goes through the counting rows in time order, so that the earliest contact with a key gets the
// multiplier. Rows that are not selected or whose status does not start with a space keep their
// values; an empty status is not taken as blank here.
void WqPointsAndKeys(ScanTable& table, const std::vector<std::string>& keysElsewhere, const wxString& ownBranch,
                     const ScanContext& context)
{
    // Keys held on other bands are taken from the start, so no row in this table can claim them
    // again.
    std::unordered_set<std::string> taken(keysElsewhere.begin(), keysElsewhere.end());
    std::vector<std::size_t> order;
    order.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        if (table.rows[r].selected && table.rows[r].value[ScanStatus].rfind(" ", 0) == 0)
            order.push_back(r);
    // The row id breaks ties between equal times, so the same log gives the same result on each
    // run.
    const auto earlier = [&](std::size_t a, std::size_t b) {
        const ScanRow& x = table.rows[a];
        const ScanRow& y = table.rows[b];
        if (x.zDTime != y.zDTime)
            return x.zDTime < y.zDTime;
        return x.rowId < y.rowId;
    };
    // A log mostly is in time order already.
    if (!std::is_sorted(order.begin(), order.end(), earlier))
        std::sort(order.begin(), order.end(), earlier);
    // Whether a call is a ZL call, asked once for each distinct call; the
    // points and key once for each distinct ZL flag, branch, mode and band
    // (the serial before the branch changes neither).
    ScanTextIds calls(table.rows.size() / 2), slots;
    const std::vector<std::uint32_t> callOf = NumberCalls(calls, table);
    MemoByIds<bool> zlOfCall(calls.size());
    struct Slot {
        ScanText points;
        std::string key;
        bool keyTaken = false;  // the key is taken already: it stays so
    };
    std::vector<Slot> slotValues;
    std::string slotBytes;
    for (const std::size_t r : order) {
        ScanRow& row = table.rows[r];
        bool added = false;
        const bool zl = zlOfCall.Of({callOf[r]}, [&] { return arCall(TextOf(row.callSign)).IsZl(); });
        // The branch is what follows the first slash of the exchange.
        const std::string_view received = row.nmbRcvd.view();
        // The first slash is used as in WqStoredBranch. The two must cut alike, because this
        // branch selects the slot and the other one forms its key.
        const std::size_t slash = received.find('/');
        const std::string_view branch =
            slash == std::string_view::npos ? std::string_view() : received.substr(slash + 1);
        slotBytes.assign(1, zl ? 'Z' : '-');
        AppendKeyPart(slotBytes, branch);
        AppendKeyPart(slotBytes, row.mode);
        AppendKeyPart(slotBytes, row.band);
        // A new id must match the next free place in slotValues, which is why exactly one entry is
        // pushed whenever added is set.
        const std::uint32_t slot = slots.Intern(slotBytes, &added);
        if (added) {
            const wxString mode = TextOf(row.mode);
            Slot values;
            values.points = table.Keep(std::to_string(WqPoints(zl, mode)));
            values.key = WqKey(zl, WqStoredBranch(TextOf(row.nmbRcvd)), mode, TextOf(row.band), ownBranch).utf8_str();
            slotValues.push_back(std::move(values));
        }
        // The reference is taken after the push, which may move the vector's contents.
        Slot& values = slotValues[slot];
        row.value[ScanPoints] = values.points;
        // The key is cleared first, so an old one does not survive. With three contacts for one
        // key, the first row gets it and the other two stay empty.
        row.value[ScanNPref] = "";
        if (!values.key.empty() && !values.keyTaken) {
            if (taken.insert(values.key).second)
                row.value[ScanNPref] = table.Keep(values.key);
            values.keyTaken = true;
        }
        context.Pulse();
    }
}

// Applies the rule of WqRepeatFound to the whole table in one pass: sort by station and time, then
// mark every later contact in the same mode and hour.
void ScanWqCase(ScanTable& table, const ScanContext& context)
{
    WqStation station = WqStationOf(Config());
    // The own call comes from the scan's context, in place of the one in the configuration.
    station.ownBaseCall = context.ownBaseCall;

    struct Item {
        std::uint64_t station;  // band and base call
        std::size_t row;
        std::uint32_t mode;
        std::int64_t hour;
    };
    std::vector<Item> items;
    items.reserve(table.rows.size());
    ScanTextIds modes;
    EachCountingContact(
        table,
        [&](const arCall& call) {
            return WqClassifyCall(call, station.zl, station.ownBaseCall) == WqCallRule::Counts;
        },
        [&](std::size_t r, std::uint64_t stationOnBand, std::int64_t seconds) {
            // Seconds become whole minutes, rounded down, before the block is found: 119 seconds
            // is minute 1. The block must be the one used when logging, or both would judge
            // repeats differently.
            items.push_back(
                {stationOnBand, r, modes.Intern(table.rows[r].mode), BlockOf(WqBlocks, FloorDiv(seconds, 60))});
        });
    // The contacts of each station on each band together, each station's in
    // time order (one sort instead of a list for each station).
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.station != b.station)
            return a.station < b.station;
        const ScanRow& x = table.rows[a.row];
        const ScanRow& y = table.rows[b.row];
        if (x.zDTime != y.zDTime)
            return x.zDTime < y.zDTime;
        return x.rowId < y.rowId;
    });
    // Holds what the current station has already had counted on this band, and is emptied when the
    // station changes.
    std::vector<std::pair<std::uint32_t, std::int64_t>> counted;  // mode and hour, of one station
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        if (k == 0 || item.station != items[k - 1].station)
            counted.clear();
        const std::pair<std::uint32_t, std::int64_t> slot(item.mode, item.hour);
        // CW twice in one hour marks the second as D; SSB in that hour or CW in the next still
        // counts. A marked contact is not added, as its slot is there already.
        if (std::find(counted.begin(), counted.end(), slot) != counted.end())
            table.rows[item.row].value[ScanStatus] = "D";
        else
            counted.push_back(slot);
    }
}

void ScanWqMults(ScanTable& table, const ScanContext& context)
{
    std::vector<std::string> keysElsewhere;
    // With all bands in the table every key is seen there. For a single band the keys of the
    // others come from the log, through the scan's own database if it has one, else through one
    // opened for this block.
    if (!context.allBands) {
        if (context.db) {
            keysElsewhere = WqKeysOutsideBand(*context.db, context.band);
        } else {
            ContestDbUse use;
            keysElsewhere = WqKeysOutsideBand(use.db(), context.band);
        }
    }
    WqPointsAndKeys(table, keysElsewhere, WqStationOf(Config()).ownBranch, context);
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildMemorialFieldDay()
{
    ContestDescriptor d = Logging(WqContestNumber, "WQ");
    d.name = "Felsk Mem FD";
    d.about = {"Felsk Field Day", AboutList::ZealandSupported, 458};
    d.pageChoosesCategory = true;
    d.times = "02:00, 24h";
    d.entryBoxes = Boxes(Band80, nullptr, ModesCwSsb);
    d.ownOutputDialog = true;
    d.logWindows.statCollector = StatWACollector;
    d.prefixCheckLabel = "ZL";
    d.sendsSerials = true;
    d.firstGridGroupings = WqFirstGridGroupings;
    d.scan.ownCase = ScanWqCase;
    d.scan.ownMults = ScanWqMults;
    // The received exchange must be among the fields read, because WqPointsAndKeys takes the
    // branch from it.
    d.scan.fields = CallBandModeTime | FieldNmbRcvd;
    SetColumns(d.logWindows.columns, {"sql_nPref"});
    d.review = TwoPassTextLog();
    d.review.layout = &WqReviewLayout;
    SetColumns(d.review.columns, {"sql_nPref", "sql_Multpl"});
    d.logWindows.worked = {WorkedBuilder::Hf, 2};
    d.periodClock = PeriodClock::Hour;
    // The test is true for minute values up to 5 and false from 6 on.
    d.minuteRefresh = {[](int, int m) { return m <= 5; }, false, command_texts::RefreshMinute24};
    d.logWindows.tail = LogWindowTail::Mult2;
    d.edit.saver = &WqSaveEdit;
    d.edit.countryRefresh = EditCountryRefresh::RebuildZone;
    d.edit.pickCodeLength = 3;
    d.configPage = ConfigPage::ZlFieldStation;
    d.configPlacement.categoryRowRaised = true;
    // The last Saturday of February.
    d.calendar.startInYear = [](int year, bool) { return SaturdayBefore(year, 2, -DaysInMonth(year, 2)); };
    d.calendar.startKeptDays = 30;
    d.calendar.periodFrom = [](const wxString& date) {
        // The period runs from 02:00 to 02:00 the next day with a pause from 11:00 to 17:00, so 18
        // of the 24 hours are open.
        return PeriodWithPause(PeriodBetween(date, wxT("02:00"), NextDate(date), wxT("02:00")), date, wxT("11:00"),
                               date, wxT("17:00"));
    };
    d.entry.received = ReceivedRule::Free;
    d.entry.stateAfterSlash = true;
    d.twoParts = true;
    d.slowFocusReturn = true;
    return d;
}

}  // namespace

const ContestDescriptor& MemorialFieldDayDescriptor()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and all callers share one descriptor.
    static const ContestDescriptor described = BuildMemorialFieldDay();
    return described;
}
