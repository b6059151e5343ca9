/*
 * Runs a sprint on 80 m in CW and SSB, where a station counts once in each mode. LogQX and the
 * grid take their verdict from QxJudge, and ScanQxCase repeats its order of tests over the log:
 * own call first, then an earlier counting contact with the same base call and mode. Unlike the
 * call, the band is not part of that test. Points are given to counting contacts alone, 2 for a
 * mode that starts with C and 1 otherwise. The stored category decides which modes the entry box
 * offers, and the shell's NextSerial moves on after a contact is stored.
 */
#include "contests/qxsc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/entry_dispatch.h"
#include "contests/grid_read.h"
#include "contests/stat_bins.h"
#include "core/serial_rules.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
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

const char* const QXCategoryList[3] = {texts::QxCategoryCw, texts::QxCategoryPhone, texts::QxCategoryMixed};

namespace {

// Three characters with the padding blank, as the mode is stored. The comparison with CwMode in
// QxSetupControls depends on it.
const wxString CwMode = wxT("CW ");
const wxString SsbMode = wxT("SSB");

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

std::vector<wxString> QxCategoryModes(const wxString& category)
{
    // A category that is neither mixed nor phone, an empty one included, gets CW alone. The list
    // is therefore never empty, which QxSetupControls relies on when it takes the first item.
    if (category == T(texts::QxCategoryMixed))
        return {CwMode, SsbMode};
    if (category == T(texts::QxCategoryPhone))
        return {SsbMode};
    return {CwMode};
}

QxSetup QxSetupControls(ContestConfig& record)
{
    QxSetup s;
    for (const char* b : Band80)
        s.bands.push_back(T(b));
    s.bandSelection = 0;
    SetField(record.cf_Band, s.bands[0]);
    // The category has to be read before the stored mode is looked up, because it decides which
    // modes can be found.
    s.modes = QxCategoryModes(Trimmed(GetField(record.cf_Category)));
    const wxString stored = GetField(record.cf_CurMode);
    s.modeSelection = 0;
    // Case is ignored, and a mode that the category does not offer leaves the selection at 0. With
    // the phone category and a stored "CW ", the list holds just SSB, so index 0 is chosen and
    // cf_CurMode is rewritten to SSB.
    for (std::size_t i = 0; i < s.modes.size(); ++i)
        if (s.modes[i].IsSameAs(stored, false)) {
            s.modeSelection = static_cast<int>(i);
            break;
        }
    const wxString& mode = s.modes[s.modeSelection];
    SetField(record.cf_CurMode, mode);
    // An index into the list of this category: 0 means SSB for phone but CW for mixed.
    record.cf_BandMode[s.bandSelection] = s.modeSelection;
    // The points of Log QSO follow the selected mode, so the mode selection
    // state does too (a mode left over from another contest is not shown).
    s.modeSel = mode == CwMode ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    Shell().ContestModeSel = s.modeSel;
    s.infoLine = SerialDisplayText(SprintDescriptor(), Shell().NextSerial, 0);
    return s;
}

// ---------------------------------------------------------------------------
// Rules.

int QxPoints(const wxString& mode) { return mode.StartsWith(wxT("C")) ? 2 : 1; }

// Serves as a warning in the grid. QxJudge does not ask it, so a contact outside the list is still
// stored as counting.
bool QxOutsideVk(const wxString& baseCall)
{
    // One character is too little to tell a prefix, so no warning is given yet.
    if (baseCall.length() <= 1)
        return false;
    // Looks for the first two characters of the base call anywhere in the text of the prefix list.
    return T(VkPrefixList).Find(baseCall.Left(2)) == wxNOT_FOUND;
}

wxString QxOwnBaseCall() { return Trimmed(GetField(Config().cf_BaseCall)); }

bool QxIsOwnCall(const wxString& baseCall, const wxString& ownBaseCall)
{
    // With no own call set nothing matches; otherwise an empty base call would pass as the own
    // one.
    return !ownBaseCall.empty() && baseCall == ownBaseCall;
}

// Takes base calls, not calls as typed. The band is not asked for, since the entry boxes offer a
// single one.
QsoStatus QxJudge(wxSQLite3Database& db, const wxString& homeSign, const wxString& mode,
                  const wxString& ownBaseCall)
{
    // Tested before the log is read, so the own call is Invalid even when earlier rows hold it.
    if (QxIsOwnCall(homeSign, ownBaseCall))
        return QsoStatus::Invalid;
    if (!LogTableExists(db))
        return QsoStatus::Counts;
    wxSQLite3Statement st =
        ContestDbStatement(db, wxT("SELECT sql_Status FROM contLog WHERE sql_homeSign = ? AND sql_Mode = ?;"));
    st.Bind(1, homeSign);
    st.Bind(2, mode);
    // Read to the end: the statement stays with the connection.
    bool counted = false;
    // One row with a blank status is enough for a duplicate. Rows marked as duplicate or invalid
    // block nothing, so a station whose earlier rows were all refused can still count.
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    while (rows.NextRow())
        counted = counted || StatusBlank(rows.GetAsString(0));
    return counted ? QsoStatus::Duplicate : QsoStatus::Counts;
}

namespace {

// The counted contacts and their points, kept with the log.
const KeptGrouping TotalsGrouping{
    "qx_totals", {}, {"1", "CAST(sql_Points AS INTEGER)"}, "rtrim(ifnull(sql_Status,'')) = ''"};

}  // namespace

// The same grouping object that QxScore reads, so what is prepared ahead is what the first grid
// asks for.
std::vector<KeptGrouping> QxFirstGridGroupings() { return {TotalsGrouping}; }

QxTotals QxScore(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    QxTotals t;
    if (!LogTableExists(db))
        return t;
    // The column numbers follow the order of the sums in TotalsGrouping: the constant 1 adds up to
    // the number of contacts, then come the points. Two CW contacts and one SSB contact give 3 and
    // 5. Changing the order there means changing it here.
    ReadKeptGroups(db, TotalsGrouping, [&t](wxSQLite3ResultSet& rows) {
        t.qsos = rows.GetInt(0);
        t.points = rows.GetInt64(1).GetValue();
    }, lastKnown);
    return t;
}

wxString QxScoreText(const QxTotals& totals)
{
    // The format takes plain ints, hence the cast of the 64-bit points.
    return wxString::Format(T(texts::QxScoreFormat), totals.qsos, static_cast<int>(totals.points));
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck QxCheckEntry(const EntryFields& entry)
{
    // A bad report and a bad call go to different message lines, and neither test ends the
    // function, so both can be shown at once.
    EntryCheck check;
    const RptSerial received(entry.nmbRcvd, entry.mode, 3);
    if (!received.ok)
        check.Line2(texts::QxErrInvalidRcvd, keycode::FocusReceived);
    if (entry.callSign.length() < 4)
        check.Line1(texts::ErrInvalidNoCallsign, keycode::FocusCall);
    return check;
}

LogResult LogQX(const EntryFields& entry, wxString* serialText)
{
    // Read once and copied into the judge step, which then depends on nothing local to this
    // function.
    const wxString own = QxOwnBaseCall();

    LogSteps steps;
    steps.sourceName = QxSourceName;
    steps.check = QxCheckEntry;
    steps.build = [](const EntryFields& e, ContactRow& row) {
        // Only the report of the sent field is kept, valid or not.
        const RptSerial sent(Trimmed(e.exchSent), wxT("00"), e.mode, 3);
        row.rptSent = sent.report;
        // The sent serial is the shell's number, not what the sent field holds; 12 is stored as
        // "012".
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        // Parsed with the same limit as in QxCheckEntry, so the stored parts are the ones that
        // passed the check.
        const RptSerial received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        row.nmbRcvd = received.serial;
        row.Name = e.nameCmnt;
    };
    steps.judge = [own](wxSQLite3Database& db, ContactRow& row) {
        const QsoStatus status = QxJudge(db, row.homeSign, row.Mode, own);
        row.Status = StatusText(status);
        // Duplicates and invalid contacts get an empty point text. A counting CW contact gets "2",
        // an SSB one "1".
        row.Points = status == QsoStatus::Counts ? wxString::Format(wxT("%d"), QxPoints(row.Mode)) : wxString();
    };
    steps.countsQso = true;
    steps.clearsName = true;
    LogResult result = LogContact(SprintDescriptor(), entry, steps);
    // The number is used up only by a stored contact; after a refusal the same serial is sent
    // again.
    if (result.stored) {
        ShellState& shell = Shell();
        shell.NextSerial = SerialAfter(shell.NextSerial);
        if (serialText)
            *serialText = SerialDisplayText(SprintDescriptor(), shell.NextSerial, 0);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

GridCell QxGridCell(const LoggedContact& contact, const TextWidth& width)
{
    GridCell cell;
    // Padded by measured width, so that the time and the two serials start at the same place in
    // each row.
    wxString text = PadToWidthOf(contact.callSign, T(texts::QxGridCallTemplate), width);
    text += IsSundayTime(contact.zDTime) ? wxT("+") : wxT("  ");
    text += contact.zDTime.Mid(11, 5);
    text += wxT("     ") + contact.nmbSent;
    text += wxT("     ") + contact.nmbRcvd;
    cell.text = text;
    if (contact.mode.StartsWith(wxT("C")))
        cell.background = CyanColour;
    // Comes after the mode colour on purpose: the status overrides it, so a CW duplicate ends up
    // red with white text.
    if (contact.status.StartsWith(wxT("D"))) {
        cell.background = RedColour;
        cell.foreground = WhiteColour;
    } else if (contact.status.StartsWith(wxT("I"))) {
        cell.background = YellowColour;
    }
    cell.seq = contact.seq;
    return cell;
}

namespace {

// Reads what the grid shows; the cells, which measure text, are made after
// the database is given back.
QxGridModel ReadQxGrid(wxSQLite3Database& db, const QxGridInput& input, std::vector<LoggedContact>& shown)
{
    QxGridModel m;
    const arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = ModeEntryColours(input.mode);
    // The log table may not exist yet. The reads below are then skipped, and the page and totals
    // stay as the model was created.
    const bool haveLog = LogTableExists(db);
    const auto cellOf = [width = input.width](const LoggedContact& c) { return QxGridCell(c, width); };

    if (haveLog && m.callEntered) {
        // Every station whose base call begins with the typed one, in call
        // order, and the contacts of exactly that station.
        const ContactListing listing = StationsBeginningWith(m.enteredBase, wxString(), WholeLogRange);
        // Counts by prefix are kept up to KeptPrefixLength characters. For a longer prefix
        // query.total is not set here.
        const bool shortPrefix = m.enteredBase.length() <= KeptPrefixLength;
        GridQuery<LoggedContact> query = ContactGridQuery(input, listing, QxSourceName, cellOf);
        if (shortPrefix)
            query.total = KeptPrefixCount(db, wxString(), m.enteredBase, false, input.lastKnown);
        ReadGridWindow(db, query, m.page, shown);
        // Asks for the exact base call, while the grid above also lists longer calls that begin
        // with it.
        m.otherContacts = ContactsWithHomeSign(db, m.enteredBase);
    } else if (haveLog) {
        GridQuery<LoggedContact> query =
            ContactGridQuery(input, WholeLogListing(input.tableOrder), QxSourceName, cellOf);
        query.total = KeptLogCount(db, input.lastKnown);
        ReadGridWindow(db, query, m.page, shown);
        // Read just when no call is typed, because the score text below is shown only then.
        m.totals = QxScore(db, input.lastKnown);
    }
    // Outside the log test on purpose: a missing log still shows a score text, made from the
    // untouched totals.
    if (!m.callEntered) {
        m.showScore = true;
        m.scoreText = QxScoreText(m.totals);
    }

    // The verdict and the warnings on the typed call.
    if (m.callEntered) {
        const wxString own = QxOwnBaseCall();
        // Without a log there can be no duplicate, so the own call is the one thing left to test.
        // QxJudge would give the same answer.
        const QsoStatus status = haveLog ? QxJudge(db, m.enteredBase, input.mode, own)
                                         : (QxIsOwnCall(m.enteredBase, own) ? QsoStatus::Invalid : QsoStatus::Counts);
        m.entryStatus = EntryStatusValue(status);
        // A duplicate takes precedence over the warning colour. The warning also covers a call
        // outside VK, whose entry status still says that it counts.
        if (status == QsoStatus::Duplicate) {
            m.entryStatusColour = EntryStatusColour::Duplicate;
            m.beep = true;
        } else if (QxOutsideVk(m.enteredBase) || QxIsOwnCall(m.enteredBase, own)) {
            m.entryStatusColour = EntryStatusColour::Warning;
            m.beep = true;
        }
    }
    return m;
}

}  // namespace

QxGridModel QxGrid(wxSQLite3Database& db, const QxGridInput& input)
{
    return BuildGridModel(db, input, ReadQxGrid, FinishGridCellsAtWidth<QxGridCell>);
}

QxGridModel QxGrid(const QxGridInput& input)
{
    // The line number passed here shifts when lines are added above.
    return BuildGridModel(QxSourceName, __LINE__, input, ReadQxGrid, FinishGridCellsAtWidth<QxGridCell>);
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatQXCollector(const wxString& choice)
{
    return CountedHoursCollector(choice, StatScoring::Points, HfBandChoicePasses, ChartPeriod{10, 0, 0, 12});
}

// ---------------------------------------------------------------------------
// Re-score.

void ScanQxCase(ScanTable& table, const ScanContext& context)
{
    // Kept as UTF-8 because the scan rows hold their texts that way. The lambda below refers to
    // it, so it has to outlive the loop.
    const std::string own(context.ownBaseCall.utf8_str());
    const auto ownCall = [&own](std::string_view home) { return !own.empty() && home == own; };

    // The contacts of each station in each mode together, each station's in
    // time order (one sort instead of a list for each station).
    struct Item {
        std::uint64_t station;  // base call and mode
        std::size_t row;
        std::optional<std::int64_t> seconds;
    };
    std::vector<Item> items;
    items.reserve(table.rows.size());
    ScanTextIds stations(table.rows.size() / 2), modes;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ScanRow& row = table.rows[r];
        // Rows outside the band selection keep their marks; the counting ones
        // still stand in the way of a repeat.
        if (!row.selected) {
            // Reads the status stored in the log, not a new one, since an unselected row is not
            // judged again. A row already marked as a duplicate or invalid is dropped here.
            const std::string_view status = table.Stored(row)[ScanStatus];
            if (!StatusBlank(wxString::FromUTF8(status.data(), status.size())))
                continue;
        }
        // The base call id fills the upper half and the mode id the lower: ids 3 and 1 give
        // 0x300000001. The band is left out, as in QxJudge.
        const std::uint64_t station =
            (static_cast<std::uint64_t>(stations.Intern(row.homeSign)) << 32) | modes.Intern(row.mode);
        items.push_back({station, r, ContactSeconds(row.zDTime.data(), row.zDTime.size())});
    }
    // The walk below needs each group in one run and in time order. The row id goes into the
    // comparison too, because std::sort does not keep equal items in their old order.
    std::sort(items.begin(), items.end(), [&](const Item& x, const Item& y) {
        return StationTimeBefore(x.station, x.seconds, table.rows[x.row].rowId, y.station, y.seconds,
                                 table.rows[y.row].rowId);
    });
    // Keeps the point text for each mode, so QxPoints runs once per mode and rows of the same mode
    // share one kept text.
    std::unordered_map<std::string_view, ScanText> pointsOf;  // by mode
    bool counted = false;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // The flag belongs to one station in one mode and must not carry over to the next group.
        if (k == 0 || items[k].station != items[k - 1].station)
            counted = false;
        ScanRow& row = table.rows[items[k].row];
        // An unselected row got this far because it counts, so it blocks later rows of its group
        // but is not changed itself.
        if (!row.selected) {
            counted = true;
            continue;
        }
        // The own call comes first, as in QxJudge, and does not set the flag. These rows and the
        // duplicates are given no points here.
        if (ownCall(row.homeSign)) {
            row.value[ScanStatus] = "I";
        } else if (counted) {
            row.value[ScanStatus] = "D";
        } else {
            // The first contact that counts in the group. For one station worked twice in CW and
            // once in SSB, the first CW row gets 2 points, the second is marked D, and the SSB
            // row, in a group of its own, gets 1.
            counted = true;
            auto p = pointsOf.find(row.mode);
            if (p == pointsOf.end())
                p = pointsOf.emplace(row.mode, table.Keep(std::to_string(QxPoints(TextOf(row.mode))))).first;
            row.value[ScanPoints] = p->second;
        }
        context.Pulse();
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildSprint()
{
    ContestDescriptor d = Logging(QxContestNumber, "QX");
    d.review.layout = &QxReviewLayout;
    d.name = "Dorrimond Sprint";
    d.about = {"Dorrimond Sprint", AboutList::Supported, 308};
    d.times = "10:00,106m";
    d.entryBoxes = Boxes(Band80, nullptr, ModesCwSsb);
    d.ownOutputDialog = true;
    d.logWindows.statCollector = StatCollectorOf<StatQXCollector>;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = QxFirstGridGroupings;
    d.scan.ownCase = ScanQxCase;
    // Must name the texts ScanQxCase reads from a row: base call, mode and time.
    d.scan.fields = FieldHomeSign | FieldMode | FieldZDTime;
    d.logWindows.statPanel = StatPanelKind::OneBand;
    d.periodClock = PeriodClock::Sprint;
    d.logWindows.tail = LogWindowTail::Name100;
    d.review.output = ReviewOutput::TextLog;
    d.review.outputReopens = false;
    d.edit.saver = &QxSaveEdit;
    d.edit.rescoresAllBands = true;
    d.configPage = ConfigPage::MixedOnly;
    d.configPlacement.pageNote = PageNotePlace::BesideCategoryRow;
    // From 10:00 to 11:46 on the same date is 106 minutes, the length given in d.times; change the
    // two together.
    d.calendar.periodFrom = [](const wxString& date) { return PeriodBetween(date, wxT("10:00"), date, wxT("11:46")); };
    d.entry.received = ReceivedRule::ReportAndThree;
    d.logWindows.statFollowsFrameBand = true;
    return d;
}

}  // namespace

const ContestDescriptor& SprintDescriptor()
{
    // Created on first use and kept for the life of the program, so the returned reference stays
    // valid.
    static const ContestDescriptor described = BuildSprint();
    return described;
}
