/*
 * Scores contacts by distance per watt and stores the points as whole hundredths. A new contact
 * passes from LogPO through PoCheckEntry to PoJudge, and only one that counts gets a heading and
 * points from PoScoreOf. ScanPoCase applies the same rules to the log's rows at a re-score, with
 * its own duplicate set and cached results, so a change to a rule usually has to be made in both
 * paths. The grid and the statistics add up the stored hundredths and scale them down just before
 * showing them. Station settings come from the shared configuration record, the serial from the
 * shell's state.
 */
#include "contests/pocc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/entry_dispatch.h"
#include "contests/grid_read.h"
#include "contests/stat_bins.h"
#include "core/arcall.h"
#include "core/band_mode_rules.h"
#include "core/cdist.h"
#include "core/ctables.h"
#include "core/entry_keys.h"
#include "core/number_text.h"
#include "core/station_network.h"
#include "core/text_field.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace {


std::vector<wxString> PoBands()
{
    // The order matters: LogPO uses a band's position in this list to find where its power is
    // kept.
    std::vector<wxString> bands;
    for (const char* b : BandsHF5)
        bands.push_back(wxString::FromUTF8(b));
    return bands;
}

// The CW label carries a trailing blank. LogPO compares the entry's mode with these labels
// exactly, while PoPointsForKm trims the mode first.
std::vector<wxString> PoModes() { return {wxT("CW "), wxT("SSB"), wxT("DIG")}; }

}  // namespace

int PoPointsForKm(int km, int watts, bool ownPortable, bool workedPortable, const wxString& mode, int transmitters)
{
    // A missing or zero power earns nothing, and the division below never sees a zero divisor.
    if (watts <= 0)
        return 0;
    // Worked out as one fraction of whole numbers: the factors 2, 1.414213562
    // (707106781 / 500000000), 1.5 and 2 are exact, so a score that falls on
    // a hundredth stays on it (71 km, 10 W, CW gives 1065, never 1064).
    __int128 numerator = static_cast<__int128>(km) * 100;
    // Each transmitter adds one to the divisor, and a negative number is taken as none. 100 km
    // with 10 W, one transmitter, SSB and both stations at home gives 100 * 100 * 2 / (10 * 2) =
    // 1000, that is 10.00 points. The sum is made in 64 bits so that adding one cannot overflow an
    // int.
    __int128 denominator = static_cast<__int128>(watts) * (static_cast<std::int64_t>(std::max(0, transmitters)) + 1);
    if (ownPortable && workedPortable) {
        // Two portable stations double the points.
        numerator *= 2;
    } else if (ownPortable || workedPortable) {
        // One portable station multiplies them by the square root of two: 100 km, 10 W, SSB and no
        // transmitters counted gives 2828 instead of 2000.
        numerator *= 707106781;
        denominator *= 500000000;
    }
    // Trimmed because the mode label of CW is padded with a blank. A mode other than CW and SSB
    // keeps the factor 1.
    const wxString m = Trimmed(mode);
    if (m == wxT("CW")) {
        numerator *= 3;
        denominator *= 2;
    } else if (m == wxT("SSB")) {
        numerator *= 2;
    }
    // Cut toward zero, as the hundredths always were.
    const __int128 hundredths = numerator / denominator;
    // Held within the range of int, since a larger value would not survive the cast: a huge
    // distance at 1 W passes the limit once it is multiplied by 100.
    if (hundredths > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (hundredths < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(hundredths);
}

wxString PoHeading(const wxString& activated, const wxString& comment)
{
    // The distance rule comes from the contest's descriptor, so the heading follows whatever
    // locator rule is set there.
    DistBearing db(PortableChallengeDescriptor().locatorDistance);
    const wxString heading = db.DistanceBearing(wxString(), activated, comment, nullptr, wxString());
    // The number at the head of the text is the distance in kilometres. Where it is 0, the text
    // saying that there is no distance takes its place.
    return LeadingInteger(heading) == 0 ? T(texts::PoNoDistance) : heading;
}

PoScore PoScoreOf(const wxString& activated, const wxString& comment, int watts, bool ownPortable,
                  bool workedPortable, const wxString& mode, int transmitters)
{
    PoScore s;
    s.heading = PoHeading(activated, comment);
    // The distance is read back from the heading's text, so the stored points always match the
    // kilometres the operator sees.
    s.points = PoPointsForKm(LeadingInteger(s.heading), watts, ownPortable, workedPortable, mode, transmitters);
    return s;
}

wxString PoReceivedText(const wxString& received, bool portablePrefix)
{
    const wxString upper = received.Upper();
    // A P or an M anywhere in the text, in either case, marks the worked station as portable, and
    // so does a prefix before its call.
    bool portable = upper.Contains(wxT("P")) || upper.Contains(wxT("M")) || portablePrefix;
    // Checked last because a Q overrules all the other signs: 12Q from a call with a prefix is
    // still stored as 0012Q.
    if (upper.Contains(wxT("Q")))
        portable = false;
    wxString digits = Trimmed(received);
    // One leading character that is not a digit is dropped, so that a letter typed before the
    // number does not hide it: p12 becomes 0012P.
    if (!digits.empty() && (digits[0] < '0' || digits[0] > '9'))
        digits = digits.Mid(1);
    return wxString::Format(wxT("%.04d%s"), LeadingInteger(digits), portable ? wxT("P") : wxT("Q"));
}

wxString PoSentText(std::int32_t serial, bool ownPortable)
{
    // Padding to four digits puts the letter at index 4 for serials up to 9999, which is where
    // PoPortableMark looks for it.
    return wxString::Format(wxT("%.04d%s"), static_cast<int>(serial), ownPortable ? wxT("P") : wxT("Q"));
}

// The length is tested before the index is used; a shorter text, an empty one included, counts as
// not portable. The letter must be a capital, as PoSentText and PoReceivedText write it.
bool PoPortableMark(const wxString& exchange) { return exchange.length() >= 5 && exchange[4] == 'P'; }

QsoStatus PoJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, const wxString& mode,
                  const wxString& ownBaseCall)
{
    // The own call is judged before the log is touched, so it is invalid even when there is no log
    // yet.
    if (IsOwnBaseCall(call, ownBaseCall))
        return QsoStatus::Invalid;
    const wxString base = call.GetBaseCall();
    // Without a base call or a log table there is nothing to compare with, and the contact counts.
    if (base.empty() || !LogTableExists(db))
        return QsoStatus::Counts;
    // The rows are already narrowed to this station and band, so the mode alone is left to
    // compare: the same station counts again on another band or in another mode.
    for (const LocatorRow& r : LocatorStationRows(db, base, band, WholeLogRange))
        if (r.c.mode == mode)
            return QsoStatus::Duplicate;
    return QsoStatus::Counts;
}

PoSetup PoSetupControls(ContestConfig& record)
{
    PoSetup s;
    // This changes the shared configuration record, not just the returned set-up.
    record.cf_EntrySeq = 1;
    s.boxes = LocatorSetupBoxes(record, PoBands(), PoModes(), 0);
    // The boxes must be set up first, because the power shown is the one kept for the selected
    // band and mode.
    s.powerText = TxPowerText(record, s.boxes.bandSelection, s.boxes.modeSelection);
    s.infoLine = SerialDisplayText(PortableChallengeDescriptor(), Shell().NextSerial, record.cf_PortStn);
    return s;
}

EntryCheck PoCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    // Both checks run and write to different message lines, so a missing call and a missing power
    // are reported together.
    if (Trimmed(entry.callSign).empty())
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    // Refusing a power that is not above zero here keeps a contact from being stored that
    // PoPointsForKm could only give 0 points.
    if (LeadingInteger(Trimmed(entry.fifth)) <= 0)
        check.Line2(texts::PoErrPowerZero, keycode::FocusFifth);
    return check;
}

LogResult LogPO(const EntryFields& entry, wxString* serialText)
{
    ContestConfig& record = Config();
    // Read once, before the steps are set up. The steps below capture these locals by reference,
    // which holds because LogContact is called before this function returns.
    const wxString own = Trimmed(GetField(record.cf_BaseCall));
    const wxString activated = ActivatedLocator(record);
    const bool ownPortable = record.cf_PortStn != 0;
    const int transmitters = record.cf_NmbrTx;

    LogSteps steps;
    steps.sourceName = PoSourceName;
    steps.check = PoCheckEntry;
    steps.build = [&](const EntryFields& e, ContactRow& row) {
        row.callSign = Trimmed(e.callSign);
        const arCall call(e.callSign);
        row.rptSent = wxString();
        // The serial is only read here; it moves on after the contact has been stored, so a
        // refused entry does not use up a number.
        row.nmbSent = PoSentText(Shell().NextSerial, ownPortable);
        row.rptRcvd = wxString();
        // A call with a prefix passes for portable even if the operator typed only a number.
        row.nmbRcvd = PoReceivedText(e.nmbRcvd, !call.GetPrefix().empty());
        row.Name = e.nameCmnt;
        // Stored in lower case; the re-score lowers the locator as well before it measures.
        row.ALctr = activated.Lower();
        row.txPower = e.fifth;
        row.Radio = e.radioText;
        row.pcMode = Shell().PostContestMode ? wxT("Y") : wxT("");
        row.Host = ComputerName();
    };
    steps.judge = [&](wxSQLite3Database& db, ContactRow& row) {
        const QsoStatus status = PoJudge(db, arCall(row.callSign), row.Band, row.Mode, own);
        row.Status = StatusText(status);
        // An own call or a duplicate is given no points and no heading here.
        if (status == QsoStatus::Counts) {
            // Worked out from the row's own texts, the portable marks included, because the
            // re-score has only those stored columns to go by and must reach the same result.
            const PoScore s = PoScoreOf(row.ALctr, row.Name, LeadingInteger(Trimmed(row.txPower)),
                                        PoPortableMark(row.nmbSent), PoPortableMark(row.nmbRcvd), row.Mode,
                                        transmitters);
            row.Points = wxString::Format(wxT("%d"), s.points);
            row.Heading = s.heading;
        }
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = false;
    LogResult result = LogContact(PortableChallengeDescriptor(), entry, steps);
    // Neither the kept power nor the serial changes unless the contact is in the log.
    if (result.stored) {
        const std::vector<wxString> bands = PoBands();
        const std::vector<wxString> modes = PoModes();
        const auto b = std::find(bands.begin(), bands.end(), entry.band);
        const auto m = std::find(modes.begin(), modes.end(), entry.mode);
        // A band or mode outside the two lists gives -1, and its power is then not kept.
        const int index = b == bands.end() || m == modes.end()
                              ? -1
                              : BandTxPowerIndex(static_cast<int>(b - bands.begin()), static_cast<int>(m - modes.begin()));
        if (index >= 0)
            record.cf_BandTxPwr[index] = LeadingInteger(Trimmed(entry.fifth));
        AdvanceSerial(PortableChallengeDescriptor(), record.cf_PortStn, serialText);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

LocatorGridModel PoGrid(wxSQLite3Database& db, const PoGridInput& input)
{
    LocatorGridModel m;
    // Must come first: it fills in callEntered and the base call that the steps below depend on.
    const arCall call = StartLocatorGrid(m, input.callText, input.mode);
    const bool haveLog = LogTableExists(db);
    const CallColumn callColumn(input.width);
    const TextWidth& width = callColumn.Width();

    if (haveLog) {
        // The row filter accepts everything, so rows of any status are shown. Without a typed call
        // an empty base is passed.
        LocatorGridWindow(db, m, input.band, WholeLogRange, m.callEntered ? m.enteredBase : wxString(),
                          input.tableOrder, input.rowCount, input.lastKnown, PoSourceName, [](const LocatorRow&) { return true; },
                          [callColumn](const LocatorRow& r) {
                              GridCell cell;
                              // A plus marks a contact made on Sunday. The five characters from
                              // position 11 of the stored time are its hours and minutes.
                              cell.text = callColumn(r.c.callSign) +
                                          (IsSundayTime(r.c.zDTime) ? wxT("+") : wxT("  ")) +
                                          r.c.zDTime.Mid(11, 5) + wxT("     ") + r.c.nmbSent + wxT("     ") +
                                          r.c.nmbRcvd + wxT("      ") + GridWorkedLocator(r.c.name, r.nWLctr);
                              ColourCellByModeAndStatus(cell, r.c.mode, r.c.status);
                              cell.seq = r.c.seq;
                              return cell;
                          });
        if (m.callEntered)
            m.otherContacts = ContactsOfStation(db, m.enteredBase);
    }
    // Laid out once the log's rows and the station's other contacts are both in the model.
    LayOutGridModel(m, input.rowCount, input.tableOrder);

    const wxString own = Trimmed(GetField(Config().cf_BaseCall));
    QsoStatus status = QsoStatus::Counts;
    // Without a log there can be no duplicate, so testing for the own call is all that is left.
    if (m.callEntered)
        status = haveLog ? PoJudge(db, call, input.band, input.mode, own)
                         : (IsOwnBaseCall(call, own) ? QsoStatus::Invalid : QsoStatus::Counts);
    m.entryStatus = EntryStatusValue(status);
    m.writeWarning = true;
    if (status == QsoStatus::Duplicate) {
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
        // A duplicate is shown by its colour and the beep, and the warning line is left unwritten.
        m.writeWarning = false;
    } else if (status == QsoStatus::Invalid) {
        m.entryStatusColour = EntryStatusColour::Warning;
        m.beep = true;
        m.warning = T(texts::LcWarnOwnCall);
    } else {
        // The name is looked up just for a typed call that would count.
        m.lookUpName = m.callEntered;
    }

    // The totals are worked out only while no call is typed, which spares the log a summing at
    // each repaint during an entry.
    if (!m.callEntered && haveLog) {
        BandTally tally(PoBands());
        int total = 0;
        for (const LocatorGroup& g : LocatorTotals(db, input.lastKnown)) {
            total += g.qsos;
            tally.Add(g.band, g.qsos, g.points);
        }
        // Summed from the stored hundredths, independently of the band totals that are rounded
        // next.
        const std::int64_t sum = PoLogPoints(db, input.lastKnown);
        // Each band is rounded to whole points, halves upward: 1065 shows as 11. As the total is
        // rounded separately, it can differ from the sum of the lines: two bands of 1040 show 10
        // each, while the total shows 21.
        for (std::int64_t& p : tally.points)
            p = (p + 50) / 100;
        m.showScore = true;
        m.scoreTexts = {wxString::Format(T(texts::LcScoreQsos), total), wxString(),
                        wxString::Format(T(texts::PoScoreTotal), static_cast<int>((sum + 50) / 100))};
        m.summary = BandPointsSummary(tally.bands, tally.qsos, tally.points, input.band, width);
    }
    return m;
}

std::int64_t PoLogPoints(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    std::int64_t sum = 0;
    for (const LocatorGroup& g : LocatorTotals(db, lastKnown))
        sum += g.points;
    return sum;
}

LocatorGridModel PoGrid(const PoGridInput& input)
{
    // A single transaction makes the rows, the judgement and the totals describe the same state of
    // the log.
    return ReadGridInOneTransaction<LocatorGridModel>(
        PoSourceName, __LINE__, [&](wxSQLite3Database& db) { return PoGrid(db, input); });
}

// ---------------------------------------------------------------------------
// Statistics.

namespace {

// The bins count from the hour of the first contact; sql_Points holds
// hundredths of a point.
class PoStatCollector : public StatCollector {
public:
    explicit PoStatCollector(const wxString& choice) : choice_(choice) { bins_.ZeroHours(); }

    void Step(const StatRow& row) override
    {
        // The first row sets the time origin whatever its status, since this comes before the
        // status test: a duplicate at the start still opens the period.
        if (!started_) {
            started_ = true;
            t0_ = ContactMinute(wxString::FromUTF8(row.zDTime));
            firstBin_ = std::max(0, HourBinOf(row.zDTime));
        }
        if (!Trimmed(wxString::FromUTF8(row.status)).empty())
            return;
        const auto t = ContactMinute(wxString::FromUTF8(row.zDTime));
        if (!t || !t0_)
            return;
        // Bins are 60 minutes long and start at the first contact: one 59 minutes later falls into
        // the same bin, one 60 minutes later into the next. FloorDiv rounds downward, so a row one
        // minute before the origin goes to the bin before it and not into the first.
        const std::int64_t bin = firstBin_ + FloorDiv(*t - *t0_, 60);
        if (bin < 0 || bin >= StatBinCount)
            return;
        ChartBin& b = bins_.hours[bin];
        // Added before the band is tested, so runTotal covers all bands while the figures below
        // cover the chosen one.
        runTotal_ += row.points;
        b.runTotal = static_cast<std::int32_t>(runTotal_);
        if (choice_ != wxT("All") && wxString::FromUTF8(row.band) != choice_)
            return;
        b.qsos += 1;
        b.points += row.points;
        runPoints_ += row.points;
        b.runPoints = static_cast<std::int32_t>(runPoints_);
    }

    void Finish(StatBins& bins) const override
    {
        // The scaling works on a copy, so the collector keeps its hundredths and Finish can be
        // called again with the same result.
        bins = bins_;
        for (ChartBin& b : bins.hours) {
            // Cut to whole points only at the end: two contacts of 150 hundredths give 3, where
            // cutting each one first would give 2.
            b.points /= 100;
            b.runPoints /= 100;
            b.runTotal /= 100;
        }
        bins.SetPeriod(firstBin_, 0, 0, firstBin_ + 8);
    }

private:
    // A band label, or All for every band.
    wxString choice_;
    StatBins bins_;
    bool started_ = false;
    std::optional<std::int64_t> t0_;
    int firstBin_ = 0;
    // Both running sums are in hundredths, wide enough that adding up the log does not strain an
    // int.
    std::int64_t runTotal_ = 0, runPoints_ = 0;
};

}  // namespace

std::unique_ptr<StatCollector> StatPOCollector(const wxString& choice)
{
    return std::make_unique<PoStatCollector>(choice);
}

// ---------------------------------------------------------------------------
// Re-score.

namespace {

// PoPortableMark of an exchange as the log stores it (UTF-8): a plain ASCII
// exchange, as every one the program makes is, is read in place.
bool PortableMarkOf(std::string_view exchange)
{
    // The mark is the fifth character, so no more than five bytes need looking at. A byte of 0x80
    // or above belongs to a longer UTF-8 character, where bytes and characters no longer line up,
    // and the text is decoded instead.
    const std::size_t head = std::min<std::size_t>(exchange.size(), 5);
    for (std::size_t i = 0; i < head; ++i)
        if (static_cast<unsigned char>(exchange[i]) >= 0x80)
            return PoPortableMark(TextOf(exchange));
    return exchange.size() >= 5 && exchange[4] == 'P';
}

}  // namespace

void ScanPoCase(ScanTable& table, const ScanContext& context)
{
    // Of several contacts with the same station, band and mode the earliest must count, so the
    // rows are walked in order of time and not of storage.
    const std::vector<std::size_t> order = ScanTimeOrder(table);

    // The same for the whole pass, which is why it is not part of the points key.
    const int transmitters = Config().cf_NmbrTx;
    // The stations, bands and modes counted, by their numbers.
    ScanTextIds stations(order.size() / 2), bands, modes;
    ScanKeyIds<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, ScanKeyHash> counted(order.size());
    OwnCallRows ownCall(context.ownBaseCall);
    // The heading of an activated locator and comment, measured once, kept
    // with its distance; the points once for each distinct heading, power,
    // portable marks and mode (the serials of the exchanges change from
    // contact to contact, their marks do not).
    struct Heading {
        int km = 0;
        ScanText text;
    };
    ScanTextIds headingKeys, pointsKeys;
    std::vector<Heading> headings;
    std::vector<ScanText> points;
    std::string key;
    for (const std::size_t i : order) {
        ScanRow& row = table.rows[i];
        // An own call is settled before the duplicate test, so it never enters the set of counted
        // stations.
        const bool own = ownCall(row.callSign);
        if (own) {
            row.value[ScanStatus] = "I";
            context.Pulse();
            continue;
        }
        bool added = false;
        // Added is true only for the first contact with this station, band and mode. Bands and
        // modes are numbered separately, as stations are, so three small numbers are compared
        // instead of three texts.
        counted.Intern(std::make_tuple(stations.Intern(row.homeSign), bands.Intern(row.band), modes.Intern(row.mode)),
                       &added);
        if (!added) {
            row.value[ScanStatus] = "D";
            context.Pulse();
            continue;
        }
        key.clear();
        AppendKeyPart(key, row.aLctr);
        AppendKeyPart(key, row.name);
        // A new key gets the next number, and its heading is appended at once, so the number is
        // also the index into headings. Skipping the append would shift all later ones.
        const std::uint32_t heading = headingKeys.Intern(key, &added);
        if (added) {
            const wxString text = PoHeading(TextOf(row.aLctr).Lower(), TextOf(row.name));
            headings.push_back({LeadingInteger(text), table.Keep(std::string(text.utf8_str()))});
        }
        const bool ownPortable = PortableMarkOf(row.nmbSent), workedPortable = PortableMarkOf(row.nmbRcvd);
        // The heading's number goes in as its raw bytes, always the same length, so it cannot run
        // into what follows. It stands for the distance as well, which therefore needs no part of
        // its own.
        key.assign(reinterpret_cast<const char*>(&heading), sizeof heading);
        // Two bits hold the four cases: 0 for both at home, 1 for the own station portable, 2 for
        // the worked one, 3 for both.
        key += static_cast<char>((ownPortable ? 1 : 0) | (workedPortable ? 2 : 0));
        AppendKeyPart(key, row.txPower);
        AppendKeyPart(key, row.mode);
        const std::uint32_t pointsOf = pointsKeys.Intern(key, &added);
        // Like headings, points grows by one for each new key, which keeps pointsOf a valid index.
        if (added)
            points.push_back(table.Keep(std::to_string(PoPointsForKm(headings[heading].km,
                                                                      LeadingInteger(Trimmed(TextOf(row.txPower))),
                                                                      ownPortable, workedPortable, TextOf(row.mode),
                                                                      transmitters))));
        row.value[ScanPoints] = points[pointsOf];
        row.value[ScanHeading] = headings[heading].text;
        context.Pulse();
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildPortableChallenge()
{
    // The general preset comes first; what follows adds to it or replaces it.
    ContestDescriptor d = Logging(PoContestNumber, "PO");
    d.review.layout = &PoReviewLayout;
    d.name = "Portable Opr Challenge";
    d.about = {"Portable Operations Challenge", AboutList::Supported, 458};
    d.storedNameAlias = "PORTABLE OPERATIONS CHALLENGE";
    d.offersAskSave = false;
    d.times = "00:00, 48h";
    d.entryBoxes = Boxes(BandsHF5, nullptr, ModesCwSsbDig);
    d.ownOutputDialog = true;
    d.logWindows.statCollector = StatCollectorOf<StatPOCollector>;
    d.referenceDb = ReferenceDbRefresh::CountryDb;
    d.sendsSerials = true;
    d.firstGridGroupings = [] { return LocatorFirstGridGroupings(PoContestNumber); };
    d.scan.ownCase = ScanPoCase;
    d.scan.wait = texts::LcScanWait;
    // These are the columns ScanPoCase reads. A rule there that needs another column needs its
    // flag here too.
    d.scan.fields = CallBandModeTime | FieldHomeSign | FieldName | FieldALctr | FieldTxPower | FieldNmbSent |
                   FieldNmbRcvd;
    SetColumns(d.logWindows.columns, {"sql_nWLctr", "sql_Heading", "sql_txPower"});
    SetColumns(d.review.columns, {"sql_txPower", "sql_nWLctr", "sql_Heading"});
    d.logWindows.tail = LogWindowTail::LocatorPower;
    d.review.orderKeepsCursor = true;
    d.review.outputRescorePasses = 0;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.edit.saver = &PoSaveEdit;
    d.edit.reportCheck = EditReportCheck::None;
    d.edit.numbers = EditNumberRule::DigitFirst;
    d.configPage = ConfigPage::LocatorAndPower;
    d.dbTypeRow = DbTypeRow::Offered;
    d.configPlacement.locatorRow = LocatorRowForm::NarrowField;
    // The mode is ignored: all modes start on the first Saturday of October.
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 10, 1); };
    d.entry.received = ReceivedRule::Points;
    d.entry.name = NameRule::Locator;
    d.entry.serialShown = SerialShown::PortableOrHome;
    d.entry.logQsoResetsReport = false;
    d.entry.emptyReceivedBacksToSent = false;
    d.entry.bandStepMode = BandStepMode::Stays;
    // Goes with the power LogPO keeps in cf_BandTxPwr for each band and mode.
    d.entry.txPowerPerBandMode = true;
    d.otherContactSent = OtherSentShown::TextClose;
    d.titleCategory = TitleCategory::PortableTransmitters;
    d.entry.transmitterBandSerials = true;
    d.entryPowerField = true;
    d.activation = ActivationDisplay::LocatorChoice;
    d.periodFromFirstContact = true;
    // Must agree with the unit PoPointsForKm returns and LogPO stores.
    d.logWindows.pointsInHundredths = true;
    d.logWindows.statHeading = StatHeading::OperatingPoints;
    d.logWindows.chartUnderline = ChartUnderline::ActiveHours;
    d.logWindows.chartCountsPoints = true;
    d.fourCharacterLocator = true;
    // PoHeading takes its distance rule from here, so a change alters new scores, and old ones at
    // the next re-score.
    d.locatorDistance = LocatorDistanceRule::FourCharacterSquares;
    d.adifLocators = true;
    d.adifTxPower = true;
    return d;
}

}  // namespace

const ContestDescriptor& PortableChallengeDescriptor()
{
    // Built at the first call. The build may store the addresses of functions such as ScanPoCase
    // but must not run one that asks for this descriptor, as PoHeading does, because that would
    // enter the unfinished initialisation again.
    static const ContestDescriptor described = BuildPortableChallenge();
    return described;
}
