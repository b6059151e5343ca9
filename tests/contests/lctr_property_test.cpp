// Random logs of the three locator contests scored contact by contact
// through Log QSO and then re-scored give the same statuses, points,
// headings (and the VHF-UHF field day's squares) and score.
#include "contests/contest_table.h"
#include "contests/pocc.h"
#include "contests/vufdc.h"
#include "contests/xwmc.h"

#include "lctr_fixture.h"
#include "random_calls.h"
#include "scoring/scans.h"

#include <map>

using namespace testing_support;

namespace {

// Nine entries for 300 contacts bring a station back about 33 times on average, which is what
// makes repeats common.
const char* const Stations[] = {"VK3AB", "VK2XYZ", "VK4CD", "VK5EF", "VK7GH", "ZL1AA", "VK1ABC", "OWN", "VK6IJ"};
// Several texts share a square, such as "QF22le", "QF22ab nice" and "QF22", so a repeat can come
// with a different comment. The empty text and "chat" hold no locator.
const char* const Comments[] = {"QF22le", "QF22ab nice", "QF33ab", "QG62lp", "PF95ga", "QF56oe", "QF22",
                                "QF33",   "",            "chat",   "QF56od", "PF95",   "RF73aa x"};
// The first two lie in the same square, qf56, so a change of locator does not always change the
// square.
const char* const ActivatedLocators[] = {"QF56OD", "QF56OE", "QF57AA", "QF46XX"};

struct Params {
    unsigned seed;
    bool portable;
};

void PrintTo(const Params& p, std::ostream* os) { *os << "seed " << p.seed << (p.portable ? ", portable" : ""); }

// Seven draws in ten leave the call plain; the others draw again for form 1, 2 or 3, a prefix or a
// suffix, so that one station turns up under several spellings.
wxString CallForm(RandomPick& pick, const wxString& base)
{
    return DecoratedCall(base, pick(10) < 7 ? 0 : pick(3) + 1, {"VK3/", "/P", "/M"});
}

// The sum of the points of the counted contacts.
std::int64_t CountedPoints()
{
    // Points are stored as text, hence the cast, and a missing status counts as blank. SQL's sum
    // over no rows is still one row holding null, which is read as 0.
    ContestDbUse use;
    wxSQLite3ResultSet rs = use.db().ExecuteQuery(
        "SELECT sum(CAST(sql_Points AS INTEGER)) FROM contLog WHERE rtrim(ifnull(sql_Status, '')) = '';");
    return rs.NextRow() ? rs.GetInt64(0).GetValue() : 0;
}

// Times: the same second, a few minutes on, now and then across the edge
// of a repeat window or hours on (across days).
std::int64_t NextTime(RandomPick& pick, std::int64_t t)
{
    // Of 80 draws, one jumps six to seven hours, three land near two hours, eight stay in the same
    // second and 68 move on by less than four minutes. That averages about eleven minutes, so 300
    // contacts spread over some two days. Time does not run backwards.
    const int draw = pick(80);
    if (draw == 0)
        return t + 6 * 3600 + pick(3600);
    // The step is 119:00 to 120:59 minutes, so it falls on either side of two hours.
    if (draw < 4)
        return t + 119 * 60 + pick(120);
    if (draw < 12)
        return t;
    return t + pick(240);
}

// One class template serves the three contests. Its base depends on the contest number, which is
// why inherited members are reached through "this->", and the aliases below give TEST_P the plain
// names it needs.
template <int Contest>
class LctrProperty : public LctrLogTest<Contest>, public ::testing::WithParamInterface<Params> {
protected:
    // Only statuses that occur get an entry, so the tests' at("D") throws, and so fails, when a
    // log has no duplicate.
    std::map<std::string, int> Tally()
    {
        std::map<std::string, int> seen;
        for (const auto& r : this->Rows())
            ++seen[r.status];
        return seen;
    }
};

using VufdcProperty = LctrProperty<VuContestNumber>;
using XwmcProperty = LctrProperty<XwContestNumber>;
using PoccProperty = LctrProperty<PoContestNumber>;

}  // namespace

TEST_P(VufdcProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    Config().cf_PortStn = p.portable ? 1 : 0;
    RandomPick pick(p.seed);
    const std::vector<wxString> bands = LocatorVhfBands();
    const std::vector<wxString> modes = LocatorVhfModes();
    std::int64_t t = *ContactSeconds(wxT("2026-11-21 00:30:00"));
    for (int i = 0; i < 300; ++i) {
        // About one contact in 25 comes after a move to another locator. A re-score that judged
        // old rows by the locator set now would give other squares than the live scoring did.
        if (pick(25) == 0)
            SetField(Config().cf_ActvLctr, wxString::FromUTF8(pick.From(ActivatedLocators)));
        t = NextTime(pick, t);
        // The time is split into whole minutes and the seconds left over: 125 seconds would be
        // minute 2, second 5.
        At(MinuteText(FloorDiv(t, 60), static_cast<int>(t % 60)));
        const wxString base = PickStation(pick, Stations, wxT("VK2OWN"));
        EntryFields e = Entry(CallForm(pick, base), bands[static_cast<std::size_t>(pick(4))],
                              modes[static_cast<std::size_t>(pick(5))]);
        e.nameCmnt = wxString::FromUTF8(pick.From(Comments));
        ASSERT_TRUE(LogVU(e, nullptr).stored) << e.callSign;
    }
    // The live verdicts are copied now because the re-score overwrites them in the log.
    const auto live = Rows(true);
    const std::int64_t liveScore = CountedPoints();
    const auto seen = Tally();
    // These floors keep the comparison meaningful: a log without duplicates or own calls would
    // agree with itself too easily.
    EXPECT_GT(seen.at(""), 20);
    EXPECT_GT(seen.at("D"), 5);
    EXPECT_GT(seen.at("I"), 5);

    ASSERT_EQ(RunScanDups(DescriptorOf(VuContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(true), live);
    EXPECT_EQ(CountedPoints(), liveScore);

    // The eight-hour period: rows outside keep the cleared values, rows
    // inside are scored as a log of only those rows.
    // From four hours before the middle contact.
    const std::int64_t start = *ContactMinute(Column("sql_zDTime")[150]) - 4 * 60 + pick(60);
    // The start is counted in minutes, and wxDateTime takes seconds. As the start lies 181 to 240
    // minutes before the middle contact, the period has contacts on both sides of it.
    ScanPeriod period;
    period.on = true;
    period.start = wxDateTime(static_cast<time_t>(start * 60));
    ASSERT_EQ(RunScanDups(DescriptorOf(VuContestNumber), wxT("All"), {}, period), ScanOutcome::Rescored);
    const auto inPeriod = Rows(true);
    const std::vector<wxString> times = Column("sql_zDTime");
    std::vector<Row> kept;
    int outside = 0;
    for (std::size_t i = 0; i < inPeriod.size(); ++i) {
        const std::int64_t m = *ContactMinute(times[i]);
        // The start minute belongs to the period and the end minute does not.
        if (m >= start && m < start + VuPeriodMinutes) {
            kept.push_back(inPeriod[i]);
            continue;
        }
        ++outside;
        EXPECT_EQ(inPeriod[i], (Row{inPeriod[i].rowId, "", "", "", "", ""}));
        // The band serves as a mark for the delete below. Deleting here is avoided because the
        // rows and times were read beforehand and are walked by the same index.
        SetColumn(inPeriod[i].rowId, "sql_Band", wxT("gone"));
    }
    EXPECT_GT(outside, 20);
    EXPECT_GT(kept.size(), 20u);
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("DELETE FROM contLog WHERE sql_Band = 'gone';");
    }
    // Now the rows inside are the whole log, and scoring them without a period must repeat the
    // earlier verdicts. A contact whose earlier twin lay outside the period, for example, must
    // count in both. The row numbers survive the delete, so whole rows can be compared.
    ASSERT_EQ(RunScanDups(DescriptorOf(VuContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(true), kept);
}

TEST_P(XwmcProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    Config().cf_PortStn = p.portable ? 1 : 0;
    RandomPick pick(p.seed);
    const std::vector<wxString> bands = LocatorVhfBands();
    const std::vector<wxString> modes = LocatorVhfModes();
    // Starting at 20:00 brings the change of UTC day after four hours, early in the log.
    std::int64_t t = *ContactSeconds(wxT("2026-01-10 20:00:00"));
    for (int i = 0; i < 300; ++i) {
        if (pick(25) == 0)
            SetField(Config().cf_ActvLctr, wxString::FromUTF8(pick.From(ActivatedLocators)));
        t = NextTime(pick, t);
        At(MinuteText(FloorDiv(t, 60), static_cast<int>(t % 60)));
        const wxString base = PickStation(pick, Stations, wxT("VK2OWN"));
        EntryFields e = Entry(CallForm(pick, base), bands[static_cast<std::size_t>(pick(3))],
                              modes[static_cast<std::size_t>(pick(5))]);
        e.nameCmnt = wxString::FromUTF8(pick.From(Comments));
        // One contact in five has no received number, and the assertion below requires it to be
        // stored all the same.
        if (pick(5) == 0)
            e.nmbRcvd = wxT("");
        ASSERT_TRUE(LogXW(e, nullptr).stored) << e.callSign;
    }
    // The squares are left blank here, so this test compares status, points and heading.
    const auto live = Rows();
    const std::int64_t liveScore = CountedPoints();
    const auto seen = Tally();
    EXPECT_GT(seen.at(""), 20);
    EXPECT_GT(seen.at("D"), 5);
    EXPECT_GT(seen.at("I"), 5);
    ASSERT_EQ(RunScanDups(DescriptorOf(XwContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
    EXPECT_EQ(CountedPoints(), liveScore);
}

TEST_P(PoccProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    Config().cf_PortStn = p.portable ? 1 : 0;
    // The remainder is made signed before 1 is taken off; an unsigned 0 would wrap round. Seeds 5,
    // 13 and 2028 give 1, 0 and -1, so the three suite entries cover the three values.
    Config().cf_NmbrTx = static_cast<std::int32_t>(p.seed % 3) - 1;  // -1, 0 or 1
    RandomPick pick(p.seed);
    const char* const bands[] = {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
    const char* const modes[] = {"CW ", "SSB", "DIG"};
    // The letter comes last, first, on both ends, in lower case or not at all, and one text is
    // empty, so the live scoring and the re-score must read odd exchanges alike.
    const char* const received[] = {"12P", "5Q", "M3", "", "7", "P12Q", "3p"};
    const char* const powers[] = {"5", "10", "100", "1", "25W"};
    std::int64_t t = *ContactSeconds(wxT("2026-03-07 22:00:00"));
    for (int i = 0; i < 300; ++i) {
        t = NextTime(pick, t);
        At(MinuteText(FloorDiv(t, 60), static_cast<int>(t % 60)));
        const wxString base = PickStation(pick, Stations, wxT("VK2OWN"));
        EntryFields e = Entry(CallForm(pick, base), wxString::FromUTF8(pick.From(bands)),
                              wxString::FromUTF8(pick.From(modes)), wxString::FromUTF8(pick.From(received)));
        e.exchSent = wxT("");
        e.nameCmnt = wxString::FromUTF8(pick.From(Comments));
        e.fifth = wxString::FromUTF8(pick.From(powers));
        ASSERT_TRUE(LogPO(e, nullptr).stored) << e.callSign;
    }
    const auto live = Rows();
    const std::int64_t liveScore = CountedPoints();
    const auto seen = Tally();
    EXPECT_GT(seen.at(""), 20);
    EXPECT_GT(seen.at("D"), 5);
    EXPECT_GT(seen.at("I"), 5);
    ASSERT_EQ(RunScanDups(DescriptorOf(PoContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
    EXPECT_EQ(CountedPoints(), liveScore);
}

// Each contest gets seeds for both station types, portable and home, since the activated locator
// is handled differently for them.
INSTANTIATE_TEST_SUITE_P(LctrSeeds, VufdcProperty,
                         ::testing::Values(Params{1, true}, Params{7, false}, Params{42, true}, Params{2026, true}));
INSTANTIATE_TEST_SUITE_P(LctrSeeds, XwmcProperty,
                         ::testing::Values(Params{3, true}, Params{11, false}, Params{2027, false}));
INSTANTIATE_TEST_SUITE_P(LctrSeeds, PoccProperty,
                         ::testing::Values(Params{5, true}, Params{13, false}, Params{2028, true}));
