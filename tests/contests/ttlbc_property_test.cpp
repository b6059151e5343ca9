// Random Trans-Tasman logs scored contact by contact through Log QSO and
// then re-scored give the same status, points, multiplier keys and score.
#include "contests/contest_table.h"
#include "contests/ttlbc.h"

#include "aus_fixture.h"
#include "random_calls.h"
#include "scoring/scans.h"

#include <random>

using namespace testing_support;

namespace {

// VK (with the external territories), ZL (with ZL7-9 and the ZM forms), P2,
// DX, and the own call.
const char* const Stations[] = {"VK2ABC", "VK3XY",  "VK9XX",  "VK0EK", "AX2AB",  "ZL1AAA", "ZL2BB",
                                "ZM4AB",  "ZL7AA",  "ZM8XY",  "ZL9HR", "P29CD",  "JA1ABC", "W1AW",
                                "DL1XX",  "ZK1AB",  "OWN",    "VK4K",  "ZL3DEF", "VK5GHI"};
const char* const Bands[] = {"160 m ", " 80 m ", " 40 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};

wxString CallForm(const wxString& base, int form)
{
    return DecoratedCall(base, form, {"VK3/", "/P", "/QRP", "ZL2/"});
}

struct Params {
    unsigned seed;
    const char* own;
    friend std::ostream& operator<<(std::ostream& os, const Params& p) { return os << p.seed << " " << p.own; }
};

class TtlbcProperty : public AusLogTest<TtContestNumber>, public ::testing::WithParamInterface<Params> {};

}  // namespace

TEST_P(TtlbcProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    const wxString own = wxString::FromUTF8(p.own);
    SetField(Config().cf_OwnCall, own);
    SetField(Config().cf_BaseCall, own);
    RandomPick pick(p.seed);
    // From 07:50, so that the contacts cross the block edges at 08:00, 10:00
    // and 12:00 and land often in the last and first minutes of a block.
    std::int64_t t = *ContactSeconds(wxT("2026-07-04 07:50:00"));
    wxString base, band, mode;
    for (int i = 0; i < 400; ++i) {
        // Often the station, band and mode of the contact before: repeats,
        // some of them across a block edge.
        if (i == 0 || pick(4) != 0) {
            base = PickStation(pick, Stations, own);
            band = wxString::FromUTF8(Bands[pick(3)]);
            mode = wxString::FromUTF8(Modes[pick(3)]);
        }
        switch (pick(6)) {
        case 0:
            break;  // the same second
        case 1: {
            // Jump to a minute around the next block edge or its grace.
            const std::int64_t edge = (t / 7200 + 1) * 7200;
            t = std::max(t, edge - 360 + pick(12) * 60 + pick(60));
            break;
        }
        default:
            t += pick(90);
            break;
        }
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        EntryFields e = Entry(CallForm(base, pick(10) < 6 ? 0 : pick(5)), band, mode,
                              pick(2) ? wxString(wxT("12")) : wxString());
        const LogResult r = LogTT(e);
        ASSERT_TRUE(r.stored) << e.callSign << ": " << r.msgLine1 << r.msgLine2;
    }
    const auto live = Verdicts();
    std::int64_t liveScore = 0;
    {
        ContestDbUse use;
        liveScore = TtScore(use.db());
    }
    int duplicates = 0, invalid = 0, keys = 0;
    for (const auto& v : live) {
        duplicates += v.status == "D";
        invalid += v.status == "I";
        keys += !v.key.empty();
    }
    EXPECT_GT(duplicates, 10);
    EXPECT_GT(invalid, 10);
    EXPECT_GT(keys, 10);

    ASSERT_EQ(RunScanDups(DescriptorOf(TtContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    ContestDbUse use;
    EXPECT_EQ(TtScore(use.db()), liveScore);
}

INSTANTIATE_TEST_SUITE_P(TtlbcSeeds, TtlbcProperty,
                         ::testing::Values(Params{1, "VK2OWN"}, Params{7, "ZL2OWN"}, Params{42, "VK3OWN/P"},
                                           Params{2026, "JA1OWN"}));
