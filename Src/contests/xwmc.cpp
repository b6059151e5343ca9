/*
 * Scores VHF and UHF contacts by the distance between the activated locator and the one in the
 * comment, times a factor for the band. A station counts once per band, class of mode (digital or
 * the rest) and date. LogXW hands its check, build and judge steps to LogContact, and the live
 * grid asks the same XwJudge about the call being typed. The re-score repeats these rules in
 * memory, in time order, and shares XwScoreOf with logging, so a change to the repeat rule has to
 * be made in both XwJudge and ScanXwCase. The descriptor at the end ties these functions to the
 * shell.
 */
#include "contests/xwmc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "contests/minute_refresh_texts.h"
#include "contests/stat_bins.h"
#include "core/arcall.h"
#include "core/cdist.h"
#include "core/entry_keys.h"
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace {


// The first and last second of a date, written like the stored contact times.
TimeRange DayRange(const wxString& date) { return {date + wxT(" 00:00:00"), date + wxT(" 23:59:59")}; }

}  // namespace

// The labels are compared exactly, blanks included. A label that matches none of the four gets the
// factor 10, so a misspelt band scores high instead of failing.
int XwBandFactor(const wxString& band)
{
    if (band == wxT("  6 m "))
        return 2;
    if (band == wxT("  2 m "))
        return 3;
    if (band == wxT(" 70 cm"))
        return 5;
    if (band == wxT(" 23 cm"))
        return 8;
    return 10;
}

int XwPointsForKm(int km, const wxString& band)
{
    // Each started 100 km is a step: 250 km on "  2 m " gives 3 steps times 3, so 9 points, while
    // exactly 200 km gives 2 steps. A distance of 0 gives no points.
    const int steps = km / 100 + (km % 100 > 0 ? 1 : 0);
    return steps * XwBandFactor(band);
}

// The points are read from the number at the start of the heading text, so that text must keep the
// distance in front. The stored heading and the points thus rest on the same figure.
XwScore XwScoreOf(const wxString& activated, const wxString& comment, const wxString& band)
{
    XwScore s;
    DistBearing db(MemorialVhfDescriptor().locatorDistance);
    s.heading = db.DistanceBearing(wxString(), activated, comment, nullptr, wxString());
    s.points = XwPointsForKm(LeadingInteger(s.heading), band);
    return s;
}

// Every mode other than exactly "DIG" falls into one class, so CW and phone contacts repeat each
// other.
wxString XwModeClass(const wxString& mode) { return mode == wxT("DIG") ? wxString(wxT("DIG")) : wxString(wxT("PH ")); }

QsoStatus XwJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, const wxString& mode,
                  const wxString& zDTime, const wxString& ownBaseCall)
{
    // The own call is tested before the log is looked at, so it is refused even when no log table
    // exists yet.
    if (IsOwnBaseCall(call, ownBaseCall))
        return QsoStatus::Invalid;
    const wxString base = call.GetBaseCall();
    // Without a base call or a log there is nothing to compare with, and the contact counts.
    if (base.empty() || !LogTableExists(db))
        return QsoStatus::Counts;
    const wxString modeClass = XwModeClass(mode);
    // The query narrows by station, band and date, and the class of mode is compared here: after a
    // CW contact the same day, SSB on that band is a duplicate but DIG still counts.
    for (const LocatorRow& r : LocatorStationRows(db, base, band, DayRange(zDTime.Left(10))))
        if (XwModeClass(r.c.mode) == modeClass)
            return QsoStatus::Duplicate;
    return QsoStatus::Counts;
}

XwSetup XwSetupControls(ContestConfig& record)
{
    XwSetup s;
    // A nonzero cf_PortStn forces the entry sequence to 1 in the record itself, and entrySeqFixed
    // reports that the value was imposed.
    if (record.cf_PortStn != 0) {
        record.cf_EntrySeq = 1;
        s.entrySeqFixed = true;
    }
    s.scoreSelection = record.cf_BandRange != 0 ? 1 : 0;
    s.boxes = LocatorSetupBoxes(record, LocatorVhfBands(), LocatorVhfModes(), 1);
    return s;
}

EntryCheck XwCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    const RptSerial received(entry.nmbRcvd, entry.mode, 3);
    // An empty received exchange passes; one that was typed but cannot be read is an error.
    if (!received.ok && !Trimmed(entry.nmbRcvd).empty())
        check.Line2(texts::LcErrRcvd, keycode::FocusReceived);
    const RptSerial sent(entry.exchSent, wxT("0"), entry.mode, 3);
    if (!sent.ok)
        check.Line1(texts::LcErrSent, keycode::FocusSent);
    // Uses the same message line as the sent report and is tested after it.
    if (Trimmed(entry.callSign).empty())
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    return check;
}

LogResult LogXW(const EntryFields& entry, wxString* serialText)
{
    // Both values are read once and captured by reference in the steps below. That works because
    // LogContact is called before this function returns; the steps must not be kept longer.
    const wxString own = Trimmed(GetField(Config().cf_BaseCall));
    const wxString activated = ActivatedLocator(Config());

    LogSteps steps;
    steps.sourceName = XwSourceName;
    steps.check = XwCheckEntry;
    steps.build = [&activated](const EntryFields& e, ContactRow& row) {
        const RptSerial sent(e.exchSent, wxT("0"), e.mode, 3);
        row.rptSent = sent.report;
        // The serial sent comes from the shell's counter, not from the typed exchange, which
        // supplies just the report. A serial of 7 is stored as "007".
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        const RptSerial received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        row.nmbRcvd = wxString::Format(wxT("%.03d"), LeadingInteger(received.serial));
        row.Name = e.nameCmnt;
        row.ALctr = activated;
    };
    // Judging reads the band, mode, time and comment from the row, so the row has to be filled
    // first. Points and heading are set for a counted contact; a duplicate or the own call gets
    // its status alone.
    steps.judge = [&own, &activated](wxSQLite3Database& db, ContactRow& row) {
        const QsoStatus status = XwJudge(db, arCall(row.callSign), row.Band, row.Mode, row.zDTime, own);
        row.Status = StatusText(status);
        if (status == QsoStatus::Counts) {
            const XwScore s = XwScoreOf(activated, row.Name, row.Band);
            row.Points = wxString::Format(wxT("%d"), s.points);
            row.Heading = s.heading;
        }
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    LogResult result = LogContact(MemorialVhfDescriptor(), entry, steps);
    // The serial moves on only after the contact was stored, so a refused entry can be corrected
    // and logged under the same number.
    if (result.stored)
        AdvanceSerial(MemorialVhfDescriptor(), 0, serialText);
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

LocatorGridModel XwGrid(wxSQLite3Database& db, const XwGridInput& input)
{
    // The model serves two situations: with a call entered it shows that station's contacts and
    // the verdict on the call, and without one it shows the day's contacts and the score.
    LocatorGridModel m;
    const arCall call = StartLocatorGrid(m, input.callText, input.mode);
    const wxString today = FormatContactTime(input.now).Left(10);
    const bool haveLog = LogTableExists(db);
    const CallColumn callColumn(input.width);
    const TextWidth& width = callColumn.Width();
    const wxString modeClass = XwModeClass(input.mode);

    if (haveLog) {
        const bool typing = m.callEntered;
        // With a call entered, rows of the other class of mode are left out, since they cannot
        // make the entry a duplicate.
        const auto keep = [typing, modeClass](const LocatorRow& r) {
            return !typing || XwModeClass(r.c.mode) == modeClass;
        };
        LocatorGridWindow(db, m, input.band, DayRange(today), m.callEntered ? m.enteredBase : wxString(),
                          input.tableOrder, input.rowCount, input.lastKnown, XwSourceName, keep, [callColumn](const LocatorRow& r) {
            GridCell cell;
            // Characters 11 to 15 of the contact time are the hour and minute, as in "14:05".
            cell.text = callColumn(r.c.callSign) + wxT("  ") + r.c.zDTime.Mid(11, 5) + wxT("      ");
            AppendNumber(cell.text, LeadingInteger(r.c.nmbSent), 3, '0');
            cell.text += wxT("     ") + r.c.nmbRcvd;
            ColourCellByModeAndStatus(cell, r.c.mode, r.c.status);
            if (r.c.mode.StartsWith(wxT("F")))
                cell.background = RgbColour{208, 237, 164};
            else if (r.c.mode.StartsWith(wxT("D")))
                cell.background = RgbColour{180, 210, 255};
            // The status is tested after the mode so that red and yellow replace the mode's
            // background; the other way round, a duplicate in DIG would look like a normal
            // contact.
            if (r.c.status.StartsWith(wxT("D")))
                cell.background = RedColour;
            else if (r.c.status.StartsWith(wxT("I")))
                cell.background = YellowColour;
            cell.seq = r.c.seq;
            // The ModeMatch below states the same split as `keep`, equal to "DIG" or not, so the
            // two have to be changed together.
            return cell;
        }, typing ? std::optional<ModeMatch>(ModeMatch{wxT("DIG"), modeClass == wxT("DIG")}) : std::nullopt);
        if (m.callEntered)
            m.otherContacts = ContactsOfStation(db, m.enteredBase);
    }
    LayOutGridModel(m, input.rowCount, input.tableOrder);

    const wxString own = Trimmed(GetField(Config().cf_BaseCall));
    QsoStatus status = QsoStatus::Counts;
    // Without a log table the own call is the one thing that can be refused. With no call entered
    // the status stays Counts.
    if (m.callEntered)
        status = haveLog ? XwJudge(db, call, input.band, input.mode, FormatContactTime(input.now), own)
                         : (IsOwnBaseCall(call, own) ? QsoStatus::Invalid : QsoStatus::Counts);
    m.entryStatus = EntryStatusValue(status);
    if (status == QsoStatus::Duplicate) {
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
    } else if (status == QsoStatus::Invalid) {
        // The own call: a warning without a bell.
        m.entryStatusColour = EntryStatusColour::Warning;
        m.writeWarning = true;
        m.warning = T(texts::LcWarnOwnCall);
    } else {
        // A counted entry supplies no text of its own but still asks for the warning line to be
        // written.
        m.writeWarning = true;
    }

    if (!m.callEntered && haveLog) {
        BandTally analog(LocatorVhfBands()), digital(LocatorVhfBands());
        int analogQsos = 0, digitalQsos = 0;
        std::int64_t analogPoints = 0, digitalPoints = 0;
        for (const LocatorGroup& g : LocatorTotals(db, input.lastKnown)) {
            // With dayScore set, groups of other dates are skipped, and both the totals and the
            // band lines cover today alone.
            if (input.dayScore && g.date != today)
                continue;
            (g.digital ? digitalQsos : analogQsos) += g.qsos;
            (g.digital ? digitalPoints : analogPoints) += g.points;
            (g.digital ? digital : analog).Add(g.band, g.qsos, g.points);
        }
        m.showScore = true;
        m.scoreTexts = {T(texts::XwScoreHeader),
                        wxString::Format(T(texts::XwScoreAnalog), analogQsos, static_cast<int>(analogPoints)),
                        wxString::Format(T(texts::XwScoreDigital), digitalQsos, static_cast<int>(digitalPoints))};
        // Both tallies were built from the same band list, so one index fits both. Each line shows
        // contacts and points for analogue, then for digital.
        for (std::size_t i = 0; i < analog.bands.size(); ++i) {
            SummaryLine entry{PadFrontToPixels(analog.bands[i], 48, width)};
            AppendSummaryColumn(entry, analog.qsos[i], 4, 28, width);
            AppendSummaryColumn(entry, analog.points[i], 4, 28, width);
            AppendSummaryColumn(entry, digital.qsos[i], 4, 34, width);
            AppendSummaryColumn(entry, digital.points[i], 4, 28, width);
            // The line that contains the label of the current band is marked.
            if (entry.text.Contains(input.band))
                MarkSummaryLine(entry, width);
            m.summary.push_back(entry);
        }
    }
    return m;
}

LocatorGridModel XwGrid(const XwGridInput& input)
{
    // One transaction covers the contacts, the verdict and the totals, so a contact stored
    // meanwhile cannot appear in one and be missing from another.
    return ReadGridInOneTransaction<LocatorGridModel>(
        XwSourceName, __LINE__, [&](wxSQLite3Database& db) { return XwGrid(db, input); });
}

// ---------------------------------------------------------------------------
// Statistics.

namespace {

// Counts contacts and points per day of the month, using the hour bins as day bins: bin 7 holds
// the 7th.
class XwStatCollector : public StatCollector {
public:
    explicit XwStatCollector(const wxString& choice) : choice_(choice), bands_(LocatorVhfBands())
    {
        bins_.ZeroHours();
        bins_.SetPeriod(1, 0, 0, 31);
    }

    void Step(const StatRow& row) override
    {
        // Counted rows have a status that begins with a blank; an empty status is passed over as
        // well.
        if (row.status.empty() || row.status[0] != ' ')
            return;
        const wxString band = wxString::FromUTF8(row.band);
        if (std::find(bands_.begin(), bands_.end(), band) == bands_.end())
            return;
        // The choice is "All" or an exact band label, blanks included.
        if (choice_ != wxT("All") && band != choice_)
            return;
        // The day is at positions 8 and 9, so a shorter time text could not supply it and substr
        // could even throw.
        if (row.zDTime.size() < 10)
            return;
        const int day = std::atoi(row.zDTime.substr(8, 2).c_str());
        // Keeps a damaged date from indexing outside the bins. Text that is not a number gives 0
        // from atoi and is counted in bin 0.
        if (day < 0 || day > 31 || day >= StatBinCount)
            return;
        bins_.hours[day].qsos += 1;
        bins_.hours[day].points += row.points;
    }

    void Finish(StatBins& bins) const override { bins = bins_; }

private:
    wxString choice_;
    std::vector<wxString> bands_;
    StatBins bins_;
};

}  // namespace

std::unique_ptr<StatCollector> StatXWCollector(const wxString& choice)
{
    return std::make_unique<XwStatCollector>(choice);
}

// ---------------------------------------------------------------------------
// Re-score.

void ScanXwCase(ScanTable& table, const ScanContext& context)
{
    // The order decides the result: the first contact in time with a key counts, and later ones
    // become "D".
    const std::vector<std::size_t> order = ScanTimeOrder(table);

    // Station, band, class of mode and date of every counted contact, by
    // their numbers.
    ScanTextIds stations(order.size() / 2), bands, dates;
    ScanKeyIds<std::tuple<std::uint32_t, std::uint32_t, bool, std::uint32_t>, ScanKeyHash> counted(order.size());
    OwnCallRows ownCall(context.ownBaseCall);
    // The score of an activated locator, comment and band, asked once.
    ScanTextIds scoreKeys;
    struct Score {
        ScanText points, heading;
    };
    std::vector<Score> scores;
    std::string key;
    for (const std::size_t i : order) {
        ScanRow& row = table.rows[i];
        // The own call is sorted out before the key is entered, so such a row never takes the
        // place of a contact that counts.
        const bool own = ownCall(row.callSign);
        if (own) {
            row.value[ScanStatus] = "I";
            context.Pulse();
            continue;
        }
        bool added = false;
        // The comparison with "DIG" has to match XwModeClass, and the first ten characters of the
        // time are the date. `added` turns true when the key is new.
        counted.Intern(std::make_tuple(stations.Intern(row.homeSign), bands.Intern(row.band), row.mode == "DIG",
                                       dates.Intern(row.zDTime.substr(0, 10))),
                       &added);
        if (!added) {
            row.value[ScanStatus] = "D";
            context.Pulse();
            continue;
        }
        key.clear();
        AppendKeyPart(key, row.aLctr);
        AppendKeyPart(key, row.name);
        AppendKeyPart(key, row.band);
        // The number returned is used as an index into `scores`, so exactly one score must be
        // pushed for each new key, in the order the keys appear.
        const std::uint32_t score = scoreKeys.Intern(key, &added);
        if (added) {
            const XwScore s = XwScoreOf(TextOf(row.aLctr), TextOf(row.name), TextOf(row.band));
            // The texts come from temporaries, so table.Keep has to hold them for the rows that
            // refer to them.
            scores.push_back({table.Keep(std::to_string(s.points)), table.Keep(s.heading.utf8_str().data())});
        }
        row.value[ScanPoints] = scores[score].points;
        row.value[ScanHeading] = scores[score].heading;
        context.Pulse();
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildMemorialVhf()
{
    ContestDescriptor d = Logging(XwContestNumber, "XW");
    d.review.layout = &XwReviewLayout;
    d.name = "Brenwick Mem VHF-UHF";
    d.about = {"Brenwick Memorial VHF-UHF", AboutList::Supported, 228};
    d.times = "00:00,  -1";
    d.entryBoxes = VhfBoxes(ModesFive);
    d.ownOutputDialog = true;
    d.logWindows.statCollector = StatCollectorOf<StatXWCollector>;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = [] { return LocatorFirstGridGroupings(XwContestNumber); };
    d.scan.ownCase = ScanXwCase;
    d.scan.wait = texts::TtScanWait;
    // These fields cover what ScanXwCase reads; a rule that needs another column has to ask for it
    // here.
    d.scan.fields = CallBandModeTime | FieldHomeSign | FieldName | FieldALctr;
    SetColumns(d.logWindows.columns, {"sql_nWLctr", "sql_Heading", "sql_ALctr", "sql_nALctr"});
    SetColumns(d.review.columns, {"sql_ALctr", "sql_Heading"});
    d.logWindows.bandChecks = BandsVHF;
    d.logWindows.bandCheckCount = 14;
    d.logWindows.worked = {WorkedBuilder::Vhf, 9};
    d.logWindows.statPanel = StatPanelKind::Vhf;
    // Refreshes at 00:00, when the date changes and stations worked the day before count again.
    d.minuteRefresh = {[](int h, int m) { return h == 0 && m == 0; }, true, command_texts::RefreshMinute6};
    d.logWindows.tail = LogWindowTail::Locators;
    d.review.filter = ReviewFilterKind::DigitalAnalogue;
    d.review.output = ReviewOutput::TextLog;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.edit.saver = &XwSaveEdit;
    d.edit.distance = EditDistance::ChosenSixOnly;
    d.configPage = ConfigPage::LocatorsAdded;
    d.configPlacement.locatorRow = LocatorRowForm::ButtonBelow;
    d.vhfStationSetup = true;
    // 1 January of the coming running; the contest lasts all January.
    d.calendar.startFromToday = [](const CalendarDate& today) {
        // January and February give this year and March onwards the next: 15 February 2030 leads
        // to 1 January 2030, 1 March 2030 to 1 January 2031.
        return FormatDate(today.month <= 2 ? today.year : today.year + 1, 1, 1);
    };
    d.calendar.periodFrom = [](const wxString& date) {
        const int year = YearOfText(date);
        // The end is written as 24:00 on the 31st so that the whole last day belongs to the
        // period.
        return PeriodBetween(FormatDate(year, 1, 1), wxT("00:00"), FormatDate(year, 1, 31), wxT("24:00"));
    };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::FirstCharacter;
    d.entry.name = NameRule::Locator;
    d.entry.callChangeEmptiesName = true;
    d.entry.emptyReceivedBacksToSent = false;
    d.entry.rangeChoosesScore = true;
    d.otherContactComment = OtherCommentShown::LocatorAndBearing;
    d.activation = ActivationDisplay::LocatorChoice;
    d.logWindows.dayFilter = true;
    d.logWindows.chartUnderline = ChartUnderline::Days;
    d.logWindows.chartCountsPoints = true;
    d.adifLocators = true;
    d.adifAlsoImports = 7;
    d.adifImportAddsActivatedLocators = true;
    return d;
}

}  // namespace

const ContestDescriptor& MemorialVhfDescriptor()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ContestDescriptor described = BuildMemorialVhf();
    return described;
}
