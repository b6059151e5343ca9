/*
 * Checks how logged contacts are sorted into UTC hour bins and summed there, both from a contest
 * database and from lists of StatRow handed straight to the collectors. The fixture writes one
 * small weekend log, and its tests collect that log under different band choices and compare the
 * four numbers of a bin. The later tests compare bins that are followed from one read to the next
 * with a fresh collection of the same rows. A FollowedStatBins keeps state between calls, so its
 * first Follow must come before the one that names the unchanged rows. One test changes the shared
 * configuration and has to put it back.
 */
#include "contests/arrlc.h"
#include "contests/contest_table.h"
#include "contests/memlc.h"
#include "contests/pocc.h"
#include "contests/stat_bins.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "contests/vufdc.h"
#include "contests/waroc.h"
#include "contests/xwmc.h"

#include "../contests/rd_fixture.h"
#include "core/contact_store.h"
#include "core/shell_state.h"

using namespace testing_support;

namespace {

class StatBinsLog : public RdLogTest {
protected:
    void SetUp() override
    {
        RdLogTest::SetUp();
        // Friday, Saturday and Sunday of one weekend.
        Insert("2026-08-15 02:15:00", " 20 m ", " ", "2");
        Insert("2026-08-14 02:40:00", " 40 m ", " ", "1");
        // Sunday's row goes in before Saturday's 03:30 row, yet bin 26 is expected to hold 15 + 3
        // = 18 running points. The running sums therefore have to follow the contact time and not
        // the order of insertion.
        Insert("2026-08-16 02:15:00", "  6 m ", " ", "3");
        Insert("2026-08-15 03:10:00", " 20 m ", "D", " ");
        Insert("2026-08-15 03:20:00", " 20 m ", "I", " ");
        Insert("2026-08-15 03:30:00", " 20 m ", " ", "12");
        Insert("2026-08-15 04:00:00", "=>1mm", " ", "1");  // a band the chart does not count
    }
    void Insert(const char* time, const char* band, const char* status, const char* points)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = wxString::FromUTF8(time);
        row.Band = wxString::FromUTF8(band);
        row.Status = wxString::FromUTF8(status);
        row.Points = wxString::FromUTF8(points);
        row.callSign = row.homeSign = wxT("VK3ABC");
        InsertContact(use.db(), row, 1786000000);
    }
    // The order of the four numbers is the order used in the expected lists: contacts, points,
    // running points of the chosen bands, running score of all bands. The index is passed on
    // unchecked.
    static std::vector<int> Bin(const StatBins& b, int i)
    {
        const StatHour& h = b.hours[i];
        return {h.qsos, h.points, h.runPoints, h.runTotal};
    }
};

}  // namespace

TEST(StatBins, BinIsTheUtcHourPlus24OnSunday)
{
    // Only Sunday moves to the second day: 02:15 gives 2 + 24 = 26 there, but 2 on Friday and
    // Saturday alike. Text without a time gives -1, which must not be used as an index.
    EXPECT_EQ(HourBinOf(wxT("2026-08-16 02:15:00")), 26);
    EXPECT_EQ(HourBinOf(wxT("2026-08-15 02:15:00")), 2);
    EXPECT_EQ(HourBinOf(wxT("2026-08-14 02:15:00")), 2);
    EXPECT_EQ(HourBinOf(wxT("2026-08-16 23:59:59")), 47);
    EXPECT_EQ(HourBinOf(wxT("no time")), -1);

    // The cases cover both sides of the HF limit, with 6 m belonging to VHF+, and bands the chart
    // leaves out. The last argument matters too: 17 m under All fails with 20 but passes with 0,
    // while 20 m under HF passes with 20 and fails with 0.
    struct Case {
        const char* band;
        const char* choice;
        int counted;
        bool passes;
    } cases[] = {
        {" 20 m ", "All", 20, true},   {" 20 m ", "HF", 20, true},    {"  6 m ", "HF", 20, false},
        {"  6 m ", "VHF+", 20, true},  {"1.25mm", "VHF+", 20, true},  {"=>1mm", "All", 20, false},
        {" 20 m ", " 20 m ", 20, true}, {" 20 m ", " 40 m ", 20, false}, {" 17 m ", "All", 20, false},
        {" 17 m ", "All", 0, true},    {" 20 m ", "HF", 0, false},    {"", "", 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BandChoicePasses(wxString::FromUTF8(c.band), wxString::FromUTF8(c.choice), c.counted), c.passes)
            << "'" << c.band << "' '" << c.choice << "' " << c.counted;
}

TEST_F(StatBinsLog, RemembranceDayBinsAndPeriod)
{
    StatBins bins;
    CollectContestStats(DescriptorOf(RdContestNumber), wxT("All"), bins);
    // Friday 02:40 with 1 point and Saturday 02:15 with 2 points share this bin, so it holds 2
    // contacts and 3 points.
    EXPECT_EQ(Bin(bins, 2), (std::vector<int>{2, 3, 3, 3}));
    EXPECT_EQ(Bin(bins, 3), (std::vector<int>{1, 12, 15, 15}));
    EXPECT_EQ(Bin(bins, 4), (std::vector<int>{0, 0, 0, 16}));  // counted only in the all-band score
    EXPECT_EQ(Bin(bins, 26), (std::vector<int>{1, 3, 18, 19}));
    // Running sums are not carried into hours without a contact. Bins 2, 3, 4 and 26 are filled
    // and the hours between them stay zero.
    int nonZero = 0;
    for (int i = 0; i < StatBinCount; ++i)
        nonZero += Bin(bins, i) != std::vector<int>{0, 0, 0, 0};
    EXPECT_EQ(nonZero, 4);
    EXPECT_EQ(bins.period.activeFirst, 3);
    EXPECT_EQ(bins.period.pauseFirst, 0);
    EXPECT_EQ(bins.period.pauseLast, 0);
    EXPECT_EQ(bins.period.activeLast, 27);
    EXPECT_EQ(settings->Read(Key::StatBand), wxT("All"));

    CollectContestStats(DescriptorOf(RdContestNumber), wxT("HF"), bins);
    // A contact outside the choice still moves the all-band score: 2 + 1 + 12 + 1 + 3 = 19. The
    // other three numbers stay zero because 6 m is not HF.
    EXPECT_EQ(Bin(bins, 26), (std::vector<int>{0, 0, 0, 19}));
    EXPECT_EQ(Bin(bins, 3), (std::vector<int>{1, 12, 15, 15}));

    CollectContestStats(DescriptorOf(RdContestNumber), wxT("VHF+"), bins);
    EXPECT_EQ(Bin(bins, 2), (std::vector<int>{0, 0, 0, 3}));
    EXPECT_EQ(Bin(bins, 26), (std::vector<int>{1, 3, 3, 19}));
    // Collecting also stores the band choice in the settings, so the stored value follows the
    // latest call.
    EXPECT_EQ(settings->Read(Key::StatBand), wxT("VHF+"));

    CollectContestStats(DescriptorOf(RdContestNumber), wxT(" 40 m "), bins);
    EXPECT_EQ(Bin(bins, 2), (std::vector<int>{1, 1, 1, 3}));

    // A contest without a collector shows empty bins and keeps the period.
    CollectContestStats(DescriptorOf(99), wxT("All"), bins);
    for (int i = 0; i < StatBinCount; ++i)
        EXPECT_EQ(Bin(bins, i), (std::vector<int>{0, 0, 0, 0})) << i;
    EXPECT_EQ(bins.period.activeLast, 27);
}

TEST_F(StatBinsLog, EmptyLogGivesZeroBinsAndThePeriod)
{
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("DELETE FROM contLog;");
    }
    StatBins bins;
    // A leftover count shows that the collection clears bins it was handed, even when no row
    // arrives to overwrite them.
    bins.hours[5].qsos = 9;
    CollectContestStats(DescriptorOf(RdContestNumber), wxT("All"), bins);
    for (int i = 0; i < StatBinCount; ++i)
        EXPECT_EQ(Bin(bins, i), (std::vector<int>{0, 0, 0, 0})) << i;
    EXPECT_EQ(bins.period.activeFirst, 3);
    EXPECT_EQ(bins.period.activeLast, 27);
}

TEST(StatBins, MultiplierScoringMultipliesRunningCounts)
{
    // The first row brings two new multipliers, a prefix and a country, and the second has a blank
    // prefix and no country. The second row is on 40 m, so its point enters the all-band score but
    // not the 20 m one.
    std::vector<StatRow> rows(3);
    rows[0] = {"2026-08-15 10:05:00", " ", " 20 m ", 2, "VK3", "Australia"};
    rows[1] = {"2026-08-15 10:30:00", " ", " 40 m ", 1, " ", ""};
    rows[2] = {"2026-08-15 11:00:00", "", " 20 m ", 3, "VK4", ""};
    CollectorRules rules;
    rules.scoring = StatScoring::Multipliers;
    rules.counts = StatCountRule::LeadingBlank;  // the empty status of the last row does not count
    StatBins bins;
    CollectBins(rows, wxT(" 20 m "), rules, bins);
    EXPECT_EQ(bins.hours[10].qsos, 1);
    EXPECT_EQ(bins.hours[10].points, 2);     // two new multipliers
    EXPECT_EQ(bins.hours[10].runPoints, 4);  // 2 multipliers x 2 points
    EXPECT_EQ(bins.hours[10].runTotal, 6);   // 2 x (2 + 1)
    // With its only row not counted, hour 11 stays zero and does not repeat the 6 of the hour
    // before.
    EXPECT_EQ(bins.hours[11].runTotal, 0);
}

namespace {

// Flattens the hours and the period into one list, so that a single comparison covers everything a
// collection fills in.
std::vector<int> BinsOf(const StatBins& bins)
{
    std::vector<int> all;
    for (const StatHour& h : bins.hours)
        all.insert(all.end(), {h.qsos, h.points, h.runPoints, h.runTotal});
    all.insert(all.end(), {bins.period.activeFirst, bins.period.pauseFirst, bins.period.pauseLast,
                           bins.period.activeLast});
    return all;
}

// How many of the first rows two logs share.
std::size_t SharedFirstRows(const std::vector<StatRow>& a, const std::vector<StatRow>& b)
{
    // A row counts as unchanged when all six of these fields match. A difference in the status
    // alone ends the shared part.
    const auto same = [](const StatRow& x, const StatRow& y) {
        return x.zDTime == y.zDTime && x.status == y.status && x.band == y.band && x.points == y.points &&
               x.nPref == y.nPref && x.nCtry == y.nCtry;
    };
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && same(a[n], b[n]))
        ++n;
    return n;
}

}  // namespace

// Bins that follow the log's rows from one read to the next are those of a
// collection of every row, for each kind of change and collector; a row
// added after the others is the only row walked.
TEST(StatBins, FollowedBinsAreThoseOfEveryRowCollected)
{
    // Two days, statuses that count and do not in one collector or another,
    // HF and VHF bands, blank and filled multiplier keys.
    const std::vector<StatRow> log = {
        {"2026-08-15 08:05:00", " ", " 20 m ", 200, "VK3", "Australia"},
        {"2026-08-15 08:40:00", "", " 40 m ", 100, "", "Japan"},
        {"2026-08-15 09:10:00", "D", " 20 m ", 300, "VK4", ""},
        {"2026-08-15 09:30:00", "S", "  2 m ", 150, "ZL1", "SNE"},
        {"2026-08-15 10:00:00", " ", " 20 m ", 250, " ", "Z05"},
        {"2026-08-16 01:15:00", " ", " 23 cm", 400, "VK2", ""},
    };
    const StatRow later = {"2026-08-16 03:00:00", " ", " 40 m ", 120, "VK5", "Australia"};
    const StatRow among = {"2026-08-15 09:20:00", " ", " 20 m ", 180, "JA1", ""};
    struct Change {
        const char* what;
        std::vector<StatRow> rows;
    };
    // Against the six rows of the log, the changes leave 6, 3, 0, 2 and 5 first rows shared, in
    // this order.
    std::vector<Change> changes = {{"a contact added last", log}, {"a contact added among the others", log},
                                   {"the first contact edited", log}, {"a contact deleted", log},
                                   {"the last contact deleted", log}};
    changes[0].rows.push_back(later);
    changes[1].rows.insert(changes[1].rows.begin() + 3, among);
    changes[2].rows[0].status = "D";
    changes[3].rows.erase(changes[3].rows.begin() + 2);
    changes[4].rows.pop_back();

    struct Asked {
        int contest;
        const char* choice;
    };
    const Asked asked[] = {
        {RdContestNumber, "All"},  {RdContestNumber, " 20 m "}, {MeContestNumber, "All"}, {TtContestNumber, " 40 m "},
        {PoContestNumber, "All"},  {VuContestNumber, "All"},    {ArContestNumber, "All"}, {VsContestNumber, "All"},
        {XwContestNumber, "All"},  {WaContestNumber, " 20 m "},
    };
    for (const Asked& a : asked) {
        const wxString choice = wxString::FromUTF8(a.choice);
        const ContestDescriptor& described = DescriptorOf(a.contest);
        for (const Change& change : changes) {
            SCOPED_TRACE(std::to_string(a.contest) + " '" + a.choice + "': " + change.what);
            // A new follower for each change keeps the state of one case out of the next. The
            // first Follow passes 0 because no earlier read exists.
            FollowedStatBins followed;
            StatBins bins, whole;
            followed.Follow(log, 0, described, choice, bins);
            const std::size_t unchanged = SharedFirstRows(log, change.rows);
            followed.Follow(change.rows, unchanged, described, choice, bins);
            CollectContestStatsFrom(change.rows, described, choice, whole);
            EXPECT_EQ(BinsOf(bins), BinsOf(whole));
            // Resuming is expected only when all the earlier rows are still there. Deleting the
            // last contact leaves 5 of 6 shared, but the sums already include the sixth, so the
            // walk starts at 0 again.
            EXPECT_EQ(followed.LastResumedAt(), unchanged == log.size() ? log.size() : 0u);
        }
    }
}

// A collector that took the configuration when it was made walks every
// row again once it changed.
TEST(StatBins, FollowedBinsWalkAgainAfterTheConfigurationChanged)
{
    // The configuration is shared with other tests, so the old value is kept here and put back at
    // the end.
    const int side = Config().cf_ArrlSide;
    const std::vector<StatRow> rows = {{"2026-08-15 08:05:00", " ", " 20 m ", 3, "MA", ""},
                                       {"2026-08-15 08:10:00", " ", " 20 m ", 3, "", "Japan"}};
    Config().cf_ArrlSide = 0;
    FollowedStatBins followed;
    StatBins bins, whole;
    followed.Follow({rows[0]}, 0, DescriptorOf(ArContestNumber), wxT("All"), bins);
    Config().cf_ArrlSide = 1;
    // One row is reported as unchanged, which alone would allow a resume at 1. The side changed in
    // between, so sums made under the old side must not be built upon.
    followed.Follow(rows, 1, DescriptorOf(ArContestNumber), wxT("All"), bins);
    CollectContestStatsFrom(rows, DescriptorOf(ArContestNumber), wxT("All"), whole);
    EXPECT_EQ(followed.LastResumedAt(), 0u);
    EXPECT_EQ(BinsOf(bins), BinsOf(whole));
    Config().cf_ArrlSide = side;
}
