/*
 * Runs a contest on 80 m and 40 m from the set-up of the entry boxes to the re-score of the log.
 * LogQH turns typed text into a contact and asks QhJudge for its status; the grid asks the same
 * function while a call is typed, and ScanQhCase applies the same order of tests to logged rows,
 * so the three must change together. Points are stored whatever the status, so a sum has to filter
 * on a blank status. Config() and the shell are shared state: NextSerial numbers the contact being
 * logged and moves on after the row is stored. The descriptor hands these functions to the contest
 * frame.
 */
#include "contests/qrphc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_edit.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/entry_dispatch.h"
#include "contests/grid_read.h"
#include "contests/minute_refresh_texts.h"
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

const char* const QhModes[3] = {"CW ", "SSB", "DIG"};

namespace {

// The comparison is exact, padding blanks included, so "CW" does not find "CW ". A missing value
// gives -1, which the callers must turn into a usable index.
int IndexOf(const std::vector<wxString>& items, const wxString& value)
{
    const auto it = std::find(items.begin(), items.end(), value);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}


}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

QhSetup QhSetupControls(ContestConfig& record)
{
    QhSetup s;
    for (const char* b : Bands80To40)
        s.bands.push_back(T(b));
    // A stored band that is not in the list gives -1, and max makes that 0, the first band. The
    // next line writes the choice back, so the record and the box agree from here on.
    s.bandSelection = std::max(0, IndexOf(s.bands, GetField(record.cf_Band)));
    SetField(record.cf_Band, s.bands[s.bandSelection]);
    for (const char* m : QhModes)
        s.modes.push_back(T(m));
    s.modeSelection = std::max(0, IndexOf(s.modes, GetField(record.cf_CurMode)));
    SetField(record.cf_CurMode, s.modes[s.modeSelection]);
    // The band's entry holds the index of the mode within s.modes, not its text, so changing the
    // order of QhModes changes what stored entries mean.
    record.cf_BandMode[s.bandSelection] = s.modeSelection;
    // This has to wait until the mode selection is settled: the default report and the shell's
    // ContestModeSel are both taken from it.
    s.modeSel = IsThreeDigitMode(s.modes[s.modeSelection]) ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    Shell().ContestModeSel = s.modeSel;
    s.infoLine = SerialDisplayText(QrpHoursDescriptor(), Shell().NextSerial, 0);
    return s;
}

// ---------------------------------------------------------------------------
// Rules.

QhCallRule QhClassifyCall(arCall& call, arCall& own, QhCallUse use)
{
    const wxString base = Trimmed(call.GetBaseCall());
    const bool judged = use == QhCallUse::Stored || base.length() >= 3;
    // With an own call outside the three areas, a typed "VK" has two characters and is let
    // through, while a third character brings the test into force. A stored contact is judged at
    // whatever length it has.
    if (judged && !own.IsVkZlP29() && !call.IsVkZlP29())
        return QhCallRule::DxToDx;
    const wxString ownBase = Trimmed(own.GetBaseCall());
    // Two empty texts would compare equal, so an unset own call must not get this far. The DX test
    // comes first: a station outside the three areas that enters its own full call gets DxToDx,
    // not OwnCall.
    if (!ownBase.empty() && base == ownBase)
        return QhCallRule::OwnCall;
    return QhCallRule::Counts;
}

wxString QhOwnCall() { return Trimmed(GetField(Config().cf_OwnCall)); }

wxString QhPointsText(bool ownQrp, const arCall& call) { return ownQrp || call.isQrp ? wxT("1") : wxString(); }

namespace {

// The point text stored follows the QRP rule whatever the status, but a
// contact with oneself is no contact and has none.
wxString QhStoredPoints(bool ownQrp, const arCall& call, const arCall& own)
{
    const wxString ownBase = Trimmed(own.GetBaseCall());
    if (!ownBase.empty() && Trimmed(call.GetBaseCall()) == ownBase)
        return wxString();
    return QhPointsText(ownQrp, call);
}

}  // namespace

QsoStatus QhJudge(wxSQLite3Database& db, arCall& call, const wxString& band, const wxString& mode, arCall& own,
                  QhCallUse use)
{
    // An empty call raises no warning while the operator is still typing, but a stored contact
    // without a call cannot count.
    if (call.IsEmpty())
        return use == QhCallUse::Stored ? QsoStatus::Invalid : QsoStatus::Counts;
    const wxString base = call.GetBaseCall();
    if (LogTableExists(db)) {
        // The base call is worked out again from each stored call and compared in full, so a row
        // has to match by itself and not just be returned by the query. A counting CW contact does
        // not block SSB on the same band.
        for (const LoggedContact& c : StationContacts(db, base, band, WholeLogRange)) {
            if (StatusBlank(c.status) && c.mode == mode && arCall(c.callSign).GetBaseCall() == base)
                return QsoStatus::Duplicate;
        }
    }
    // The duplicate test above comes first, so a repeat is reported as a duplicate even where the
    // call rule would refuse it too. ScanQhCase keeps the same order.
    return QhClassifyCall(call, own, use) == QhCallRule::Counts ? QsoStatus::Counts : QsoStatus::Invalid;
}

std::int64_t QhScore(wxSQLite3Database& db)
{
    // Before a log table exists the score is 0, and the query below is not run. In the sum, SQLite
    // casts an empty point text to 0: counting rows with "1", "" and "1" give 2. The filter takes
    // NULL, empty and blank statuses alike and leaves out the points that refused contacts still
    // carry.
    if (!LogTableExists(db))
        return 0;
    // The points of the counted contacts, kept with the log.
    static const KeptGrouping points{
        "qh_points", {}, {"CAST(sql_Points AS INTEGER)"}, "rtrim(ifnull(sql_Status,'')) = ''"};
    return ReadKeptSum(db, points);
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck QhCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    const RptSerial received(entry.nmbRcvd, entry.mode, 3);
    if (!received.ok)
        check.Line2(texts::QhErrInvalidRcvd, keycode::FocusReceived);
    if (entry.nmbRcvd.empty())
        check.Line2(texts::QhErrNoRcvdNumber, keycode::FocusReceived);
    if (entry.callSign.length() < 4)
        check.Line1(texts::ErrInvalidNoCallsign, keycode::FocusCall);
    return check;
}

LogResult LogQH(const EntryFields& entry, wxString* serialText)
{
    // The judge step holds a reference to this object because QhJudge takes a non-const arCall.
    // The steps must therefore not be kept beyond the return of LogQH.
    arCall own(QhOwnCall());
    const bool ownQrp = Config().cf_Qrp != 0;

    LogSteps steps;
    steps.sourceName = QhSourceName;
    steps.check = QhCheckEntry;
    // This step fills in the exchange and the name. The call, band and mode that the judge step
    // reads from the row are not set here.
    steps.build = [](const EntryFields& e, ContactRow& row) {
        row.rptSent = e.exchSent;
        // The number comes from the shell and not from the typed sent text. It is padded to three
        // digits, so 7 is stored as "007".
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        // The same parse as in QhCheckEntry, with the same limit of 3, so the row receives the
        // report and serial that the check looked at.
        const RptSerial received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        row.nmbRcvd = received.serial;
        row.Name = e.nameCmnt;
    };
    steps.judge = [&own, ownQrp](wxSQLite3Database& db, ContactRow& row) {
        arCall call(row.callSign);
        const QsoStatus status = QhJudge(db, call, row.Band, row.Mode, own, QhCallUse::Stored);
        // A counting contact of this contest is stored with an empty status.
        row.Status = status == QsoStatus::Counts ? wxString() : StatusText(status);
        // Set for duplicates and refused contacts too; their status keeps these points out of
        // QhScore.
        row.Points = QhStoredPoints(ownQrp, call, own);
    };
    steps.countsQso = true;
    steps.clearsName = true;
    LogResult result = LogContact(QrpHoursDescriptor(), entry, steps);
    // A refused entry leaves NextSerial alone, so the next attempt sends the same number.
    // serialText is then left untouched as well.
    if (result.stored) {
        ShellState& shell = Shell();
        shell.NextSerial = SerialAfter(shell.NextSerial);
        if (serialText)
            *serialText = SerialDisplayText(QrpHoursDescriptor(), shell.NextSerial, 0);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

Colours QhModeColours(const wxString& mode)
{
    Colours c;
    // The blank belongs to the mode text; without it CW would fall through to the default colours.
    if (mode == wxT("CW "))
        c.background = CyanColour;
    else if (mode == wxT("DIG"))
        c.background = PinkColour;
    return c;
}

GridCell QhGridCell(const LoggedContact& contact, const TextWidth& width)
{
    GridCell cell;
    // Padding to the width of a template text, not to a count of characters, lines up the times
    // that follow in a proportional font.
    wxString text = PadToWidthOf(contact.callSign, T(texts::QhGridCallTemplate), width);
    text += IsSundayTime(contact.zDTime) ? wxT("+") : wxT("  ");
    // Skips the eleven characters of date and separator and keeps the five of hours and minutes.
    text += contact.zDTime.Mid(11, 5);
    AppendExchangeNumbers(text, contact, 3, 6, 6);
    cell.text = text;
    // Status goes before mode: a duplicate CW contact is red, not cyan. The mode colours are
    // reached when the status is neither D nor I.
    if (contact.status == wxT("D")) {
        cell.background = RedColour;
        cell.foreground = WhiteColour;
    } else if (contact.status == wxT("I")) {
        cell.background = YellowColour;
    } else if (contact.mode == wxT("CW ")) {
        cell.background = CyanColour;
    } else if (contact.mode == wxT("DIG")) {
        cell.background = PinkColour;
    }
    cell.seq = contact.seq;
    return cell;
}

wxString QhScoreText(std::int64_t score)
{
    return wxString::Format(T(texts::QhScoreFormat), static_cast<int>(score));
}

namespace {

// The score from the totals kept with the log: the points of the contacts
// whose status is blank (nothing but blanks, as rtrim sees it).
std::int64_t KeptScore(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    // Must give the same sum as QhScore. The difference is the source: totals grouped by status,
    // read with the last known values when the caller supplies them.
    std::int64_t score = 0;
    for (const LogTotalsGroup& g : ReadLogTotals(db, lastKnown))
        if (g.status.find_first_not_of(wxT(' ')) == wxString::npos)
            score += g.points;
    return score;
}

QhGridModel ReadQhGrid(wxSQLite3Database& db, const QhGridInput& input, std::vector<LoggedContact>& shown)
{
    QhGridModel m;
    arCall call(input.callText);
    arCall own(QhOwnCall());
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = QhModeColours(input.mode);
    const bool haveLog = LogTableExists(db);

    // The width is copied into the function, so it holds no reference to the input.
    const auto cellOf = [width = input.width](const LoggedContact& c) { return QhGridCell(c, width); };
    // A typed call narrows the window to its base call; otherwise an empty text is passed. The
    // band applies in both cases.
    if (haveLog)
        ReadBandGridWindow(db, m, input, input.band, WholeLogRange, m.callEntered ? m.enteredBase : wxString(),
                           EveryContact, shown, QhSourceName, cellOf);
    if (haveLog && m.callEntered) {
        // The contacts on this band of every station whose base call begins
        // with the typed one, in call order.
        m.otherContacts = ContactsOfStation(db, m.enteredBase);
    } else if (haveLog) {
        m.showScore = true;
        m.scoreText = QhScoreText(KeptScore(db, input.lastKnown));
    } else {
        // Without a log table the score text is still made, from 0, and is hidden while a call is
        // typed, as it is with a log.
        m.showScore = !m.callEntered;
        m.scoreText = QhScoreText(0);
    }

    // Judged as Typing, so a call of one or two characters brings no DX warning. With no call
    // typed the status stays Counts and no message is set.
    const QsoStatus status =
        m.callEntered ? QhJudge(db, call, input.band, input.mode, own, QhCallUse::Typing) : QsoStatus::Counts;
    m.entryStatus = EntryStatusValue(status);
    if (status == QsoStatus::Duplicate) {
        m.message = T(texts::QhErrDuplicate);
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
    } else if (status == QsoStatus::Invalid) {
        // Invalid does not say which rule failed, so the call is classified again to choose the
        // message. An empty call cannot get here, which leaves just the two reasons.
        const bool dx = QhClassifyCall(call, own, QhCallUse::Typing) == QhCallRule::DxToDx;
        m.message = T(dx ? texts::QhErrDxToDx : texts::QhErrOwnCall);
        m.entryStatusColour = EntryStatusColour::Warning;
        m.beep = true;
    }
    return m;
}

}  // namespace

QhGridModel QhGrid(wxSQLite3Database& db, const QhGridInput& input)
{
    return BuildGridModel(db, input, ReadQhGrid, FinishGridCellsAtWidth<QhGridCell>);
}

QhGridModel QhGrid(const QhGridInput& input)
{
    // __LINE__ is passed on with the source name, so the number changes when lines are added
    // above.
    return BuildGridModel(QhSourceName, __LINE__, input, ReadQhGrid, FinishGridCellsAtWidth<QhGridCell>);
}

// ---------------------------------------------------------------------------
// Statistics and re-score.

namespace {

// Walks nothing and leaves the bins as they are.
class NoChartCollector : public StatCollector {
public:
    void Step(const StatRow&) override {}
    void Finish(StatBins&) const override {}
};

}  // namespace

std::unique_ptr<StatCollector> StatQHCollector(const wxString&) { return std::make_unique<NoChartCollector>(); }

// Gives the selected rows a status and points. Rows are grouped by base call, band and mode and
// walked in time order; the first contact in a group that counts blocks the ones after it. Three
// contacts of one group whose calls are refused, accepted and accepted come out as I, unmarked and
// D.
void ScanQhCase(ScanTable& table, const ScanContext& context)
{
    arCall own(QhOwnCall());
    const bool ownQrp = Config().cf_Qrp != 0;
    // What depends on the call text alone, worked out once for each distinct text and shared by
    // the rows that carry it.
    struct CallFacts {
        std::uint32_t base = 0;  // interned base call
        bool counts = true;
        ScanText points;
    };
    ScanTextIds calls(table.rows.size() / 2), bases(table.rows.size() / 2), bands, modes;
    std::vector<CallFacts> callFacts;
    callFacts.reserve(table.rows.size());  // never moves: the items point into it
    // The contacts of one station on one band in one mode together, each
    // station's in time order: one sort instead of a list for each station.
    struct Item {
        std::uint64_t station;
        const CallFacts* facts;
        std::optional<std::int64_t> seconds;
        std::size_t row;
    };
    std::vector<Item> items;
    items.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ScanRow& row = table.rows[r];
        // An unselected row keeps its marks and takes no part. The key below contains the band, so
        // a row from another band could not block a repeat in any case.
        if (!row.selected)
            continue;
        const CallFacts& facts = FactsOfText(calls, callFacts, row.callSign, [&] {
            arCall parsed(TextOf(row.callSign));
            CallFacts f;
            f.base = bases.Intern(std::string(parsed.GetBaseCall().utf8_str()));
            // An empty call does not count, as in QhJudge for a stored contact.
            f.counts = !parsed.IsEmpty() && QhClassifyCall(parsed, own, QhCallUse::Stored) == QhCallRule::Counts;
            f.points = table.Keep(std::string(QhStoredPoints(ownQrp, parsed, own).utf8_str()));
            return f;
        });
        // The base call id fills the upper 32 bits, the band id the next 16 and the mode id the
        // last 16. Ids 5, 1 and 2 give 0x500010002. The masks stop one id from spilling into its
        // neighbour, and the cast has to come before the shift by 32.
        const std::uint64_t station = (static_cast<std::uint64_t>(facts.base) << 32) |
                                      (static_cast<std::uint64_t>(bands.Intern(row.band) & 0xffff) << 16) |
                                      (modes.Intern(row.mode) & 0xffff);
        items.push_back({station, &facts, ContactSeconds(row.zDTime.data(), row.zDTime.size()), r});
    }
    // std::sort does not keep equal items in their old order, so the row id is handed to the
    // comparison along with the time.
    std::sort(items.begin(), items.end(), [&](const Item& x, const Item& y) {
        return StationTimeBefore(x.station, x.seconds, table.rows[x.row].rowId, y.station, y.seconds,
                                 table.rows[y.row].rowId);
    });
    bool counted = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A new key starts a new group, in which nothing has counted yet.
        if (i == 0 || items[i].station != items[i - 1].station)
            counted = false;
        ScanRow& row = table.rows[items[i].row];
        const CallFacts& facts = *items[i].facts;
        // A contact refused by its call does not set the flag, so it does not turn a later good
        // contact into a duplicate.
        if (counted)
            row.value[ScanStatus] = "D";
        else if (!facts.counts)
            row.value[ScanStatus] = "I";
        else
            counted = true;
        row.value[ScanPoints] = facts.points;
        context.Pulse();
    }
}

std::vector<KeptGrouping> QhFirstGridGroupings() { return {GridBandsGrouping()}; }

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildQrpHours()
{
    ContestDescriptor d = Logging(QhContestNumber, "QH");
    d.review.layout = &QhReviewLayout;
    d.name = "QRP Hours";
    d.about = {"QRP Hours", AboutList::Supported, 323};
    d.times = "28:00, 2h";
    d.entryBoxes = Boxes(Bands80To40, nullptr, ModesCwSsbDig);
    d.logWindows.statCollector = StatCollectorOf<StatQHCollector>;
    d.cabrillo.name = "QRPHOURS";
    d.submission = {"QRPH", "QRPH", SubmitDialogKind::Email};
    d.cabrillo.claimedScore = QhScore;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = QhFirstGridGroupings;
    d.scan.ownCase = ScanQhCase;
    // Has to cover the row texts that ScanQhCase reads: call, band, mode and time.
    d.scan.fields = CallBandModeTime;
    d.logWindows.worked = {WorkedBuilder::OneBand, 2};
    d.periodClock = PeriodClock::Hour;
    // True when m is 0, whatever the first argument is.
    d.minuteRefresh = {[](int, int m) { return m == 0; }, true, command_texts::RefreshMinute2};
    d.logWindows.tail = LogWindowTail::Name100;
    d.review.filterKeepsCursor = true;
    d.review.orderKeepsCursor = true;
    d.cabrillo.operatorRule = CabrilloOperatorRule::AlwaysSingle;
    d.cabrillo.stationRule = CabrilloStationRule::ByCategory;
    d.cabrillo.powerRule = CabrilloPowerRule::QrpWhenFlagged;
    d.cabrillo.modeRule = CabrilloModeRule::AlwaysMixed;
    d.edit.saver = &edit_saving::SaveReportAndSerial;
    d.edit.numbers = EditNumberRule::ThreeBoth;
    d.edit.rescoresAllBands = true;
    // The editor uses the same check as Log QSO, so an edited contact meets the same conditions as
    // a new one.
    d.edit.entryCheck = QhCheckEntry;
    d.configPage = ConfigPage::LocationAndQrp;
    // A report and a serial of up to three digits typed together.
    d.entry.received = ReceivedRule::ReportAndThree;
    d.logWindows.bandItems = LogBandItems::LogOnly;
    d.logWindows.chartCountsPoints = true;
    return d;
}

}  // namespace

const ContestDescriptor& QrpHoursDescriptor()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ContestDescriptor described = BuildQrpHours();
    return described;
}
