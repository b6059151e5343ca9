// Random WARO logs scored contact by contact through Log QSO and then
// re-scored give the same status, points, keys, names and score: members and
// the bonus station over two days, times on both sides of the half-hour
// edges, OM stations, repeats and stations outside the allowed area.
#include "contests/contest_table.h"
#include "contests/waroc.h"

#include "aus_fixture.h"
#include "random_calls.h"
#include "core/arcall.h"
#include "contests/contest_texts.h"
#include "scoring/scans.h"

#include <random>
#include <set>

using namespace testing_support;

namespace {

const char* const Stations[] = {"ZL1AB", "ZL2CD", "ZL3EF", "ZL4GH", "ZM1XY", "ZL0QX",
                                "VK2ABC", "W1AW",  "OWN",   "ABC"};
const char* const Names[] = {"Ann", "M: Bob", "m: Sue", "N: Jim", "O: Tom", "Kim", "n:Al"};
const char* const Letters[] = {"O", "M", "N"};

wxString CallForm(const wxString& base, int form)
{
    return DecoratedCall(base, form, {"/P", "/M"});
}

struct Params {
    unsigned seed;
    const char* own;
    bool zl;
};

class WarocProperty : public AusLogTest<WaContestNumber>, public ::testing::WithParamInterface<Params> {};

WaTotals Totals()
{
    ContestDbUse use;
    return WaScore(use.db());
}

}  // namespace

TEST_P(WarocProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    const wxString own = wxString::FromUTF8(p.own);
    SetField(Config().cf_OwnCall, own);
    SetField(Config().cf_BaseCall, own);
    Config().cf_ZlStn = p.zl ? 1 : 0;
    RandomPick pick(p.seed);
    // From Saturday morning over about two days, in steps that often land on or
    // either side of a half-hour edge.
    std::int64_t t = *ContactSeconds(wxT("2026-08-08 08:00:00"));
    for (int i = 0; i < 300; ++i) {
        wxString base = PickStation(pick, Stations, own);
        switch (pick(16)) {
        case 0:
            t += 30 * 60 - t % (30 * 60) - 1;  // the last second of a half hour
            break;
        case 1:
            t += 30 * 60 - t % (30 * 60);  // the first second of the next one
            break;
        case 2:
            if (pick(4) == 0)
                t += 6 * 3600;  // on to a later period or day
            break;
        default:
            t += pick(120);
            break;
        }
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        const wxString mode = pick(2) ? wxT("CW ") : wxT("SSB");
        EntryFields e = Entry(CallForm(base, pick(4) == 0 ? 1 + pick(2) : 0), wxT(" 80 m "), mode);
        e.nameCmnt = wxString::FromUTF8(Names[pick(std::size(Names))]);
        const LogResult r = LogWA(e, wxString::FromUTF8(Letters[pick(3)]));
        if (!IsPossibleCallSign(e.callSign)) {
            // A text that is no call sign is refused and leaves the log alone.
            ASSERT_FALSE(r.stored) << e.callSign;
            EXPECT_EQ(r.msgLine1, wxString::FromUTF8(texts::ErrInvalidNoCallsign)) << e.callSign;
            continue;
        }
        ASSERT_TRUE(r.stored) << e.callSign << ": " << r.msgLine1 << r.msgLine2;
    }
    const auto live = Verdicts();
    const std::vector<wxString> names = Column("sql_Name");
    const WaTotals liveTotals = Totals();
    int duplicates = 0, invalid = 0, keys = 0, bonusKeys = 0;
    std::set<std::string> points;
    for (const auto& v : live) {
        duplicates += v.status == "D";
        invalid += v.status == "I";
        keys += !v.key.empty();
        bonusKeys += v.key == "ZL0QX";
        if (v.status.empty())
            points.insert(v.points);
    }
    EXPECT_GT(duplicates, 10);
    EXPECT_GT(invalid, 5);
    EXPECT_GT(keys, 4);
    EXPECT_EQ(bonusKeys, 1);
    EXPECT_EQ(points, (std::set<std::string>{"3", "4", "5"}));

    ASSERT_EQ(RunScanDups(DescriptorOf(WaContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    EXPECT_EQ(Column("sql_Name"), names);
    const WaTotals rescored = Totals();
    EXPECT_EQ(rescored.qsos, liveTotals.qsos);
    EXPECT_EQ(rescored.points, liveTotals.points);
    EXPECT_EQ(rescored.multipliers, liveTotals.multipliers);
    // The band of the contest as the selection: the same again.
    ASSERT_EQ(RunScanDups(DescriptorOf(WaContestNumber), wxT(" 80 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
}

INSTANTIATE_TEST_SUITE_P(WarocSeeds, WarocProperty,
                         ::testing::Values(Params{1, "ZL2OWN", true}, Params{7, "ZL1AB", true},
                                           Params{42, "VK2OWN", false}, Params{2026, "ZL3EF", false}));
