// Random Felsk logs scored contact by contact through Log QSO and then
// re-scored give the same status, points, keys and score: ZL stations with
// branches (the home station's "00" and the own branch among them), VK,
// Pacific and other stations, the own call, both bands and modes, times on
// both sides of the hour edges and of midnight, for stations in and outside
// New Zealand.
#include "contests/contest_table.h"
#include "contests/wqfdc.h"

#include "aus_fixture.h"
#include <algorithm>
#include "random_calls.h"
#include "core/arcall.h"
#include "core/text_field.h"
#include "scoring/scans.h"

using namespace testing_support;

namespace {

const char* const Stations[] = {"ZL1AB", "ZL2CD", "ZL3EF", "ZM4GH", "VK2ABC", "FW5AB", "JA1XYZ", "OWN"};
const char* const Branches[] = {"12", "07", "00", "3", "45", ""};

struct Params {
    unsigned seed;
    const char* own;
    bool zl;
};

class WqfdcProperty : public AusLogTest<WqContestNumber>, public ::testing::WithParamInterface<Params> {
protected:
    std::int64_t Score()
    {
        std::int64_t points = 0, multipliers = 0;
        for (const auto& v : Verdicts()) {
            if (!v.status.empty())
                continue;
            points += std::stoi(v.points);
            multipliers += !v.key.empty();
        }
        return points * multipliers;
    }
};

}  // namespace

TEST_P(WqfdcProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    const wxString own = wxString::FromUTF8(p.own);
    SetField(Config().cf_OwnCall, own);
    SetField(Config().cf_BaseCall, own);
    SetField(Config().cf_Branch, wxT("07"));
    Config().cf_ZlStn = p.zl ? 1 : 0;
    RandomPick pick(p.seed);
    std::int64_t t = *ContactSeconds(wxT("2026-02-28 17:00:00"));
    for (int i = 0; i < 400; ++i) {
        // Time goes on: to the last minutes of an hour, the first minutes
        // of the next, or a little.
        std::int64_t next = t + 10 + pick(120);
        switch (pick(10)) {
        case 0:
            next = t + 3600 - t % 3600 - 60 * (1 + pick(6));
            break;
        case 1:
            next = t + 3600 - t % 3600 + 60 * pick(6);
            break;
        default:
            break;
        }
        t = std::max(t + 1, next);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        const wxString base = PickStation(pick, Stations, own);
        const wxString call = DecoratedCall(base, pick(5), {"/P", "/M"});
        const wxString mode = pick(2) ? wxT("CW ") : wxT("SSB");
        wxString received = wxString::Format(wxT("%d"), 1 + pick(300));
        const wxString branch = wxString::FromUTF8(pick.From(Branches));
        if (arCall(call).IsZl() && !branch.empty())
            received += (pick(3) == 0 ? wxT(",") : wxT("/")) + branch;
        const LogResult r = LogWQ(Entry(call, pick(2) ? wxT(" 80 m ") : wxT(" 40 m "), mode, received));
        ASSERT_TRUE(r.stored) << call << ": " << r.msgLine1 << r.msgLine2;
    }
    const auto live = Verdicts();
    const std::int64_t liveScore = Score();
    int duplicates = 0, invalid = 0, keys = 0;
    for (const auto& v : live) {
        duplicates += v.status == "D";
        invalid += v.status == "I";
        keys += !v.key.empty();
    }
    EXPECT_GT(duplicates, 5);
    EXPECT_GT(invalid, 5);
    EXPECT_GT(keys, 5);

    ASSERT_EQ(RunScanDups(DescriptorOf(WqContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    EXPECT_EQ(Score(), liveScore);
    ASSERT_EQ(RunScanDups(DescriptorOf(WqContestNumber), wxT(" 40 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
}

INSTANTIATE_TEST_SUITE_P(WqfdcSeeds, WqfdcProperty,
                         ::testing::Values(Params{1, "ZL2OWN", true}, Params{7, "ZL1AB", true},
                                           Params{42, "VK2OWN", false}, Params{2026, "ZL3EF", false}));
