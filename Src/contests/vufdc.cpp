#include "contests/vufdc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "contests/stat_bins.h"
#include "core/arcall.h"
#include "core/band_mode_rules.h"
#include "core/cdist.h"
#include "core/ctables.h"
#include "core/entry_keys.h"
#include "core/entry_rules.h"
#include "core/frame_helpers.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/station_network.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <unordered_map>

// ---------------------------------------------------------------------------
// Points.

double VuBandFactor(const wxString& band)
{
    static const double factors[21] = {0, 0, 0, 0, 0, 0, 1.7, 1.0, 2.7, 3.7, 4.4, 5.4, 6.4, 7.4,
                                       10, 10, 10, 10, 10, 10, 10};
    const int i = BandIndex(band);
    return i >= 0 && i < 21 ? factors[i] : 10.0;
}

int VuPointsForKm(int km, const wxString& band)
{
    const int d = km == 0 ? 5 : km;
    const int i = BandIndex(band);
    int p = d;
    // The three lowest VHF bands (and HF) count every started 100 km above 700.
    if (i >= 0 && i <= 8 && d > 700)
        p = 700 + (d - 700) / 100 + ((d - 700) % 100 != 0 ? 1 : 0);
    return static_cast<int>(p * VuBandFactor(band) + 0.5);
}

VuScore VuScoreOf(const wxString& activated, const wxString& comment, const wxString& band)
{
    VuScore s;
    const wxString own = activated.Lower();
    const wxString worked = GetLocator(Trimmed(comment), 0).Lower();
    DistBearing db(VhfFieldDayDescriptor().locatorDistance);
    s.heading = db.DistanceBearing(wxString(), own, worked, nullptr, wxString());
    if (LeadingInteger(s.heading) == 0)
        s.heading = T(texts::VuNoDistance);
    s.points = VuPointsForKm(db.LocatorDistanceKm(own, worked), band);
    s.activatedSquare = LocatorSquare(own);
    s.workedSquare = worked.Left(4);
    return s;
}

// ---------------------------------------------------------------------------
// The verdict.

int VuEntryValue(VuVerdict verdict)
{
    switch (verdict) {
    case VuVerdict::Duplicate:
        return 1;
    case VuVerdict::NoLocator:
        return -2;
    case VuVerdict::OwnCall:
        return -1;
    case VuVerdict::Counts:
        break;
    }
    return 0;
}

QsoStatus VuStatusOf(VuVerdict verdict) { return StatusFromEntryValue(VuEntryValue(verdict)); }

VuVerdict VuDecide(bool ownCall, std::int64_t minute, const wxString& activatedSquare, const wxString& workedSquare,
                   const std::vector<VuEarlier>& counted)
{
    return VuDecideAmong(ownCall, minute, activatedSquare, workedSquare, counted);
}

namespace {


}  // namespace

VuVerdict VuJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, std::int64_t minute,
                  const wxString& activated, const wxString& comment, const wxString& ownBaseCall)
{
    if (IsOwnBaseCall(call, ownBaseCall))
        return VuVerdict::OwnCall;
    const wxString base = call.GetBaseCall();
    std::vector<VuEarlier> counted;
    if (!base.empty() && LogTableExists(db)) {
        for (const LocatorRow& r : LocatorStationRows(db, base, band, MinuteWindowRange(minute, VuRepeatMinutes))) {
            const auto m = ContactMinute(r.c.zDTime);
            if (m)
                counted.push_back({*m, LocatorSquare(Trimmed(r.aLctr)), WorkedSquare(r.c.name)});
        }
    }
    return VuDecide(false, minute, LocatorSquare(activated), WorkedSquare(comment), counted);
}

// ---------------------------------------------------------------------------
// Entry controls and Log QSO.

VuSetup VuSetupControls(ContestConfig& record, bool statusSlotOpen)
{
    VuSetup s;
    record.cf_EntrySeq = 1;
    s.boxes = LocatorSetupBoxes(record, LocatorVhfBands(), LocatorVhfModes(), 0);
    s.timeToGoTicked = record.cf_TimeToGo != 0;
    s.netStatBox = record.cf_MultiOp != 0 && statusSlotOpen;
    s.netStatTicked = s.netStatBox && record.cf_NetStatus != 0;
    s.manualFreqText = ManualFreqCell(record, s.boxes.bandSelection, s.boxes.modeSelection);
    Shell().ManualFreqText = s.manualFreqText;
    return s;
}

EntryCheck VuCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    const RptSerial received(entry.nmbRcvd, entry.mode, 3);
    if (!received.ok)
        check.Line2(texts::LcErrRcvd, keycode::FocusReceived);
    const RptSerial sent(entry.exchSent, wxT("0"), entry.mode, 3);
    if (!sent.ok)
        check.Line1(texts::LcErrSent, keycode::FocusSent);
    if (Trimmed(entry.callSign).empty())
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    return check;
}

wxString VuManualFreq(const wxString& boxValue, const wxString& band, bool* remember)
{
    if (remember)
        *remember = false;
    if (boxValue.empty() || !CheckManualFreq(boxValue, band).ok)
        return wxString();
    long value = 0;
    if (!boxValue.ToLong(&value) || value <= 0)
        return wxString();
    if (remember)
        *remember = true;
    return wxString::Format(wxT("%ld"), value);
}

LogResult LogVU(const EntryFields& entry, wxString* serialText)
{
    const wxString own = Trimmed(GetField(Config().cf_BaseCall));
    const wxString activated = ActivatedLocator(Config());

    LogSteps steps;
    steps.sourceName = VuSourceName;
    steps.check = VuCheckEntry;
    steps.build = [&activated](const EntryFields& e, ContactRow& row) {
        row.rptSent = e.exchSent;
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        const RptSerial received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        row.nmbRcvd = wxString::Format(wxT("%.03d"), LeadingInteger(received.serial));
        row.Name = e.nameCmnt;
        const wxString a = activated.Lower();
        row.ALctr = a;
        row.ALctr4 = a.Left(4);
        row.nALctr = wxT(" ");
        row.WLctr4 = WorkedSquare(e.nameCmnt);
        row.nWLctr = wxT(" ");
        row.pcMode = Shell().PostContestMode ? wxT("Y") : wxT("");
        row.Host = ComputerName();
    };
    steps.judge = [&own, &activated](wxSQLite3Database& db, ContactRow& row) {
        const arCall call(row.callSign);
        const auto minute = ContactMinute(row.zDTime);
        const VuVerdict verdict =
            minute ? VuJudge(db, call, row.Band, *minute, activated, row.Name, own)
                   : (IsOwnBaseCall(call, own) ? VuVerdict::OwnCall : VuVerdict::Counts);
        const QsoStatus status = VuStatusOf(verdict);
        row.Status = StatusText(status);
        if (status == QsoStatus::Counts) {
            const VuScore s = VuScoreOf(activated, row.Name, row.Band);
            row.Points = wxString::Format(wxT("%d"), s.points);
            row.Heading = s.heading;
        } else {
            row.Points = wxString();
            row.Heading = wxString();
        }
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    LogResult result = LogContact(VhfFieldDayDescriptor(), entry, steps);
    if (result.stored)
        AdvanceSerial(VhfFieldDayDescriptor(), 0, serialText);
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

namespace {

wxString VuCellText(const LocatorRow& r, const VuGridInput& input, const CallColumn& callColumn)
{
    wxString text = callColumn(Trimmed(r.c.callSign));
    const auto minute = ContactMinute(r.c.zDTime);
    if (input.timeToGo) {
        int rMin = MinuteOfDayText(r.c.zDTime.Mid(11, 5));
        const int n = input.now.hour * 60 + input.now.minute;
        if (rMin > n)
            rMin -= 1440;
        const int v = rMin + 120 - n;
        text += wxT("--");
        AppendNumber(text, v / 60, 2, '0');
        text += wxT(":");
        AppendNumber(text, v % 60, 2, '0');
    } else {
        text += minute && IsSundayMinute(*minute) ? wxT("+") : wxT("  ");
        text += r.c.zDTime.Mid(11, 5);
    }
    text += wxT("      ");
    AppendNumber(text, LeadingInteger(r.c.nmbSent), 3, '0');
    text += wxT("     ");
    text += r.c.nmbRcvd;
    text += wxT("      ");
    text += GridWorkedLocator(r.c.name, r.nWLctr);
    return text;
}

// The condition that leaves out of the contacts on `band` within `range`
// those made from an activated locator that `keep` does not take; empty
// when `keep` takes every one.  The test reads only the activated locator
// and gives the same for each form ActivatedLocatorsOn answers with.
RowCondition ActivatedLocatorsTaken(wxSQLite3Database& db, const wxString& band, const TimeRange& range,
                                    const std::function<bool(const LocatorRow&)>& keep, LastKnownKeptGroups* lastKnown)
{
    std::vector<wxString> taken;
    bool every = true;
    for (const wxString& locator : ActivatedLocatorsOn(db, band, range, lastKnown)) {
        LocatorRow r;
        r.aLctr = locator;
        if (keep(r))
            taken.push_back(locator);
        else
            every = false;
    }
    RowCondition condition;
    if (every)
        return condition;
    if (taken.empty()) {
        condition.where = wxT("0");
        return condition;
    }
    condition.where = wxT("lower(rtrim(ifnull(sql_ALctr, ''))) IN (?");
    for (std::size_t i = 1; i < taken.size(); ++i)
        condition.where += wxT(", ?");
    condition.where += wxT(")");
    condition.values = taken;
    return condition;
}

}  // namespace

LocatorGridModel VuGrid(wxSQLite3Database& db, const VuGridInput& input)
{
    LocatorGridModel m;
    const arCall call = StartLocatorGrid(m, input.callText, input.mode);
    const wxString activated = ActivatedLocator(Config());
    const wxString activatedLower = activated.Lower();
    const wxString activatedSquare = LocatorSquare(activated);
    const std::int64_t now = MinuteOfUtc(input.now);
    const bool haveLog = LogTableExists(db);
    const bool filterLocator = input.showAllBox && !input.showAll;
    const CallColumn callColumn(input.width);
    const TextWidth& width = callColumn.Width();

    if (haveLog) {
        const auto keep = [activatedSquare, filterLocator, activatedLower](const LocatorRow& r) {
            const wxString aLctr4 = LocatorSquare(Trimmed(r.aLctr));
            if (!aLctr4.empty() && aLctr4 != activatedSquare)
                return false;  // another activated square
            return !filterLocator || Trimmed(r.aLctr).Lower() == activatedLower;
        };
        const TimeRange window = MinuteWindowRange(now, VuRepeatMinutes);
        LocatorGridWindow(db, m, input.band, window, m.callEntered ? m.enteredBase : wxString(), input.tableOrder,
                          input.rowCount, input.lastKnown, VuSourceName, keep,
                          [input, callColumn](const LocatorRow& r) {
                              GridCell cell;
                              cell.text = VuCellText(r, input, callColumn);
                              ColourCellByModeAndStatus(cell, r.c.mode, r.c.status);
                              cell.seq = r.c.seq;
                              return cell;
                          },
                          std::nullopt, ActivatedLocatorsTaken(db, input.band, window, keep, input.lastKnown));
        if (m.callEntered)
            m.otherContacts = ContactsOfStation(db, m.enteredBase);
    }
    LayOutGridModel(m, input.rowCount, input.tableOrder);
    wxString comment = input.comment;
    if (input.refillComment && !m.otherContacts.empty())
        comment = Trimmed(m.otherContacts.back().name);

    // The verdict on the typed contact.
    const wxString own = Trimmed(GetField(Config().cf_BaseCall));
    VuVerdict verdict = VuVerdict::Counts;
    if (m.callEntered) {
        verdict = haveLog ? VuJudge(db, call, input.band, now, activated, comment, own)
                          : (IsOwnBaseCall(call, own) ? VuVerdict::OwnCall : VuVerdict::Counts);
    }
    m.entryStatus = VuEntryValue(verdict);
    m.writeWarning = true;
    switch (verdict) {
    case VuVerdict::Duplicate:
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
        m.warning = T(texts::VuWarnDup);
        break;
    case VuVerdict::NoLocator:
        m.entryStatusColour = EntryStatusColour::Warning;
        m.beep = true;
        m.warning = T(texts::VuWarnDup);
        break;
    case VuVerdict::OwnCall:
        m.entryStatusColour = EntryStatusColour::Warning;
        m.beep = true;
        m.warning = T(texts::LcWarnOwnCall);
        break;
    case VuVerdict::Counts:
        m.lookUpName = m.callEntered;
        break;
    }

    if (!m.callEntered && haveLog) {
        BandTally tally(LocatorVhfBands());
        int total = 0;
        std::int64_t score = 0;
        for (const LocatorGroup& g : LocatorTotals(db, input.lastKnown)) {
            if (filterLocator && g.activated != activatedLower)
                continue;
            if (!(input.multiOp && filterLocator) || g.band == input.band) {
                total += g.qsos;
                score += g.points;
            }
            tally.Add(g.band, g.qsos, g.points);
        }
        m.showScore = true;
        m.scoreTexts = {wxString::Format(T(texts::LcScoreQsos), total), wxString(),
                        wxString::Format(T(texts::VuScoreTotal), static_cast<int>(score))};
        m.summary = BandPointsSummary(tally.bands, tally.qsos, tally.points, input.band, width);
    }
    return m;
}

LocatorGridModel VuGrid(const VuGridInput& input)
{
    return ReadGridModel<LocatorGridModel>(
        VuSourceName, __LINE__, [&](wxSQLite3Database& db) { return VuGrid(db, input); }, [](LocatorGridModel&) {});
}

// ---------------------------------------------------------------------------
// Statistics.

namespace {

// The summer edition (a log whose last counted contact is in May to
// September) starts an hour later in UTC.
class VuStatCollector : public BinsCollector {
public:
    explicit VuStatCollector(const wxString& choice)
        : BinsCollector(VuRules(), choice, ChartPeriod{1, 0, 0, 25})
    {
    }
    void Step(const StatRow& row) override
    {
        BinsCollector::Step(row);
        if (Counts(row) && row.zDTime.size() >= 7)
            lastMonth_ = std::atoi(row.zDTime.substr(5, 2).c_str());
    }
    void Finish(StatBins& bins) const override
    {
        BinsCollector::Finish(bins);
        if (lastMonth_ >= 5 && lastMonth_ <= 9)
            bins.SetPeriod(2, 0, 0, 26);
    }

private:
    static CollectorRules VuRules()
    {
        CollectorRules rules;
        rules.counts = StatCountRule::TrimmedEmpty;
        rules.scoring = StatScoring::Points;
        rules.passes = [](const wxString& band, const wxString& c) { return c == wxT("All") || band == c; };
        return rules;
    }
    int lastMonth_ = 0;
};

}  // namespace

std::unique_ptr<StatCollector> StatVUCollector(const wxString& choice)
{
    return std::make_unique<VuStatCollector>(choice);
}

// ---------------------------------------------------------------------------
// Re-score.

namespace {

// A square of the re-score: its number among the pass's square texts.
struct VuSquareId {
    std::uint32_t id = 0;
    bool none = true;  // no square
    bool operator==(const VuSquareId& other) const { return id == other.id; }
};
bool VuNoSquare(const VuSquareId& square) { return square.none; }

// An earlier counted contact of the pass, a link in its group's chain.
struct VuEarlierId {
    std::int64_t minute = 0;
    VuSquareId activatedSquare, workedSquare;
    std::uint32_t next = 0;  // the contact counted before it in its group, or VuNoEarlier
};
constexpr std::uint32_t VuNoEarlier = UINT32_MAX;

// The counted contacts of one group, latest first.
class VuEarlierChain {
public:
    class Iterator {
    public:
        Iterator(const std::vector<VuEarlierId>& all, std::uint32_t at) : all_(&all), at_(at) {}
        const VuEarlierId& operator*() const { return (*all_)[at_]; }
        Iterator& operator++()
        {
            at_ = (*all_)[at_].next;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const std::vector<VuEarlierId>* all_;
        std::uint32_t at_;
    };
    VuEarlierChain(const std::vector<VuEarlierId>& all, std::uint32_t last) : all_(all), last_(last) {}
    Iterator begin() const { return Iterator(all_, last_); }
    Iterator end() const { return Iterator(all_, VuNoEarlier); }

private:
    const std::vector<VuEarlierId>& all_;
    std::uint32_t last_;
};

}  // namespace

void ScanVuCase(ScanTable& table, const ScanContext& context)
{
    const std::vector<std::size_t> order = ScanTimeOrder(table);

    // The counted contacts so far, by station and band: each group a chain
    // through `counted` from its last contact.
    ScanTextIds stations(order.size() / 2), bands;
    ScanKeyIds<std::pair<std::uint32_t, std::uint32_t>, ScanKeyHash> groups(order.size() / 4);
    std::vector<std::uint32_t> lastCounted;
    std::vector<VuEarlierId> counted;
    counted.reserve(order.size());
    OwnCallRows ownCall(context.ownBaseCall);
    // The score of an activated locator, comment and band, asked once: a
    // log names few locators many times.
    ScanTextIds scoreKeys;
    std::vector<std::pair<ScanText, ScanText>> scores;  // points and heading
    // The squares of an activated locator and comment, worked out once.
    struct Squares {
        VuSquareId activated, worked;
        ScanText activatedText, workedText;
    };
    ScanTextIds squareKeys, squareTexts;
    std::vector<Squares> squares;
    std::string key;
    std::map<VuVerdict, ScanText> statuses;
    for (const std::size_t i : order) {
        ScanRow& row = table.rows[i];
        const bool own = ownCall(row.callSign);
        const auto minute = ContactMinute(row.zDTime.data(), row.zDTime.size());
        if (context.period &&
            (!minute || *minute < context.periodStart || *minute >= context.periodStart + VuPeriodMinutes))
            continue;  // outside the period: left as cleared
        bool added = false;
        const std::uint32_t group =
            groups.Intern(std::make_pair(stations.Intern(row.homeSign), bands.Intern(row.band)), &added);
        if (added)
            lastCounted.push_back(VuNoEarlier);
        key.clear();
        AppendKeyPart(key, row.aLctr);
        AppendKeyPart(key, row.name);
        const std::uint32_t squareId = squareKeys.Intern(key, &added);
        if (added) {
            const wxString activated = LocatorSquare(Trimmed(TextOf(row.aLctr)));
            const wxString worked = WorkedSquare(TextOf(row.name));
            Squares sq;
            sq.activatedText = table.Keep(activated.utf8_str().data());
            sq.workedText = table.Keep(worked.utf8_str().data());
            sq.activated = {squareTexts.Intern(sq.activatedText), VuNoSquare(activated)};
            sq.worked = {squareTexts.Intern(sq.workedText), VuNoSquare(worked)};
            squares.push_back(sq);
        }
        const Squares& square = squares[squareId];
        const VuVerdict verdict =
            own      ? VuVerdict::OwnCall
            : minute ? VuDecideAmong(false, *minute, square.activated, square.worked,
                                     VuEarlierChain(counted, lastCounted[group]))
                     : VuVerdict::Counts;
        auto status = statuses.find(verdict);
        if (status == statuses.end())
            status = statuses.emplace(verdict, table.Keep(StatusText(VuStatusOf(verdict)).utf8_str().data())).first;
        row.value[ScanStatus] = status->second;
        row.value[ScanALctr4] = square.activatedText;
        row.value[ScanWLctr4] = square.workedText;
        if (verdict == VuVerdict::Counts) {
            AppendKeyPart(key, row.band);  // after the locator and comment
            const std::uint32_t score = scoreKeys.Intern(key, &added);
            if (added) {
                const VuScore s = VuScoreOf(Trimmed(TextOf(row.aLctr)), TextOf(row.name), TextOf(row.band));
                scores.emplace_back(table.Keep(std::to_string(s.points)), table.Keep(s.heading.utf8_str().data()));
            }
            row.value[ScanPoints] = scores[score].first;
            row.value[ScanHeading] = scores[score].second;
            if (minute) {
                counted.push_back({*minute, square.activated, square.worked, lastCounted[group]});
                lastCounted[group] = static_cast<std::uint32_t>(counted.size() - 1);
            }
        }
        context.Pulse();
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildVhfFieldDay()
{
    ContestDescriptor d = Logging(VuContestNumber, "VU");
    d.review.layout = &VuReviewLayout;
    d.name = "Spr/Sum/Win VHF-UHF";
    d.about = {"Sprg/Sumr/Wntr VHF-UHF FD", AboutList::Supported, 243};
    d.calendar.dialogKeepsStoredStart = true;
    d.times = "01:00, 24h";
    d.entryBoxes = VhfBoxes(ModesFive);
    d.ownOutputDialog = true;
    d.logWindows.statCollector = StatCollectorOf<StatVUCollector>;
    d.referenceDb = ReferenceDbRefresh::NameDb;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = [] { return LocatorFirstGridGroupings(VuContestNumber); };
    d.repeatWindowMinutes = 180;
    d.scan.ownCase = ScanVuCase;
    d.scan.wait = texts::LcScanWait;
    d.scan.periodMessage = texts::VuScanPeriod;
    d.scan.fields = CallBandModeTime | FieldHomeSign | FieldName | FieldALctr;
    SetColumns(d.logWindows.columns, {"sql_nWLctr", "sql_Heading", "sql_ALctr", "sql_nALctr"});
    SetColumns(d.review.columns, {"sql_ALctr", "sql_nALctr", "sql_nWLctr", "sql_Heading"});
    d.logWindows.bandChecks = BandsVHF;
    d.logWindows.bandCheckCount = 14;
    d.logWindows.worked = {WorkedBuilder::Vhf, 7};
    d.logWindows.statPanel = StatPanelKind::Vhf;
    d.logWindows.tail = LogWindowTail::Locators;
    d.review.filterKeepsCursor = true;
    d.review.orderKeepsCursor = true;
    d.review.outputRescorePasses = 0;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.edit.saver = &VuSaveEdit;
    d.edit.numbers = EditNumberRule::ThreeSent;
    d.edit.nameTip = EditNameTip::WorkedLocatorName;
    d.edit.lookup = EditLookup::AddName;
    d.edit.fmBeforeAm = true;
    d.edit.distance = EditDistance::ChosenLocator;
    d.configPage = ConfigPage::HomePortableOrRover;
    d.dbTypeRow = DbTypeRow::Offered;
    d.configPlacement.locatorRow = LocatorRowForm::RaisedWide;
    d.configPlacement.pageNote = PageNotePlace::UnderLocatorField;
    d.vhfStationSetup = true;
    // The seasonal field days: the operator gives the date.
    d.calendar.startFromToday = [](const CalendarDate&) { return wxString(); };
    // Summer time in south-eastern Australia moves the start to 01:00 UTC
    // from September to February, else it is 02:00; the contest lasts 24 h.
    d.calendar.periodFrom = [](const wxString& date) {
        const int month = MonthOfText(date);
        const wxString start = (month <= 2 || month >= 9) ? wxT("01:00") : wxT("02:00");
        return PeriodBetween(date, start, NextDate(date), start);
    };
    d.entry.received = ReceivedRule::ReportAndThree;
    d.entry.receivedRefresh = ReceivedRefresh::FirstCharacter;
    d.entry.name = NameRule::Locator;
    d.entry.callChangeEmptiesName = true;
    d.otherContactComment = OtherCommentShown::LocatorAndBearing;
    d.titleCategory = TitleCategory::StationKind;
    d.activation = ActivationDisplay::LocatorChoice;
    d.recallsLastCallSign = true;
    d.canWorkAgain = CanWorkAgain::Timed;
    d.readyLogLook = ReadyLogLook::Always;
    d.antennaRelays = true;
    d.logWindows.workedExport = true;
    d.logWindows.workedMarkChecksLocator = true;
    d.logWindows.chartCountsPoints = true;
    d.logWindows.statScaleRecollects = true;
    d.contestRadarSwitch = true;
    d.adifLocators = true;
    d.locatorDistance = LocatorDistanceRule::SixCharacterSquares;
    return d;
}

}  // namespace

const ContestDescriptor& VhfFieldDayDescriptor()
{
    static const ContestDescriptor described = BuildVhfFieldDay();
    return described;
}
