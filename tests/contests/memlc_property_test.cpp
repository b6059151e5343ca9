// Random NZART Memorial logs scored contact by contact through Log QSO and
// then re-scored give the same status, points, multiplier keys and score.
#include "contests/contest_table.h"
#include "contests/memlc.h"

#include "aus_fixture.h"
#include "random_calls.h"
#include "core/arcall.h"
#include "contests/contest_texts.h"
#include "scoring/scans.h"

#include <algorithm>
#include <map>
#include <random>

using namespace testing_support;

namespace {

// W1AW and JA1ABC lie outside the Pacific and give a station in New Zealand its S marks. ZL and WA
// have no WPX prefix, and ZL2BBB differs from ZL2BB only by a last letter.
const char* const Stations[] = {"ZL1AA", "ZL2BB",  "ZL3CC", "ZL4DD", "ZM1EE", "ZL7XX", "VK2ABC", "VK3XY", "FK8AB",
                                "E51AA", "W1AW",   "JA1ABC", "OWN",  "ZL",    "WA",    "ZL2BBB"};

wxString CallForm(const wxString& base, int form)
{
    return DecoratedCall(base, form, {"ZL1/", "/P", "/M"});
}

struct Params {
    unsigned seed;
    const char* own;
    bool zlStation;
    const char* category;
};

// Googletest finds this overload through the namespace of Params and prints the seed and station
// in a failure instead of raw bytes.
void PrintTo(const Params& p, std::ostream* os)
{
    *os << "seed " << p.seed << ", " << p.own << (p.zlStation ? " in New Zealand, " : " elsewhere, ") << p.category;
}

class MemlcProperty : public AusLogTest<MeContestNumber>, public ::testing::WithParamInterface<Params> {};

}  // namespace

TEST_P(MemlcProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    const wxString own = wxString::FromUTF8(p.own);
    SetField(Config().cf_OwnCall, own);
    SetField(Config().cf_BaseCall, own);
    Config().cf_ZlStn = p.zlStation ? 1 : 0;
    const std::vector<wxString> modes = MeCategoryModes(wxString::FromUTF8(p.category));
    RandomPick pick(p.seed);
    std::int64_t t = *ContactSeconds(wxT("2026-08-01 08:00:00"));
    wxString lastBase;
    wxString lastMode = modes.front();
    for (int i = 0; i < 400; ++i) {
        wxString base = PickStation(pick, Stations, own);
        wxString mode = modes[static_cast<std::size_t>(pick(static_cast<int>(modes.size())))];
        // Often the station just worked again, in the other mode.
        if (!lastBase.empty() && pick(4) == 0) {
            base = lastBase;
            // A section with one mode has no modes[1] to switch to, so the station is then
            // repeated in the mode already picked.
            if (modes.size() > 1)
                mode = lastMode == modes[0] ? modes[1] : modes[0];
        }
        // Times: the same second, a few minutes on, or across an hour's edge.
        switch (pick(6)) {
        case 0:
            break;
        case 1:
            // The next full hour less one or two seconds, so 08:20 goes to 08:59:59 or 08:59:58.
            // The max keeps time from running back when t already stands at 08:59:59 and the pick
            // gives 08:59:58.
            t = std::max(t, (t / 3600 + 1) * 3600 - 1 - pick(2));
            break;
        default:
            t += pick(600);
            break;
        }
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        EntryFields e = Entry(CallForm(base, pick(10) < 6 ? 0 : pick(4)), wxT(" 80 m "), mode);
        const LogResult r = LogME(e);
        if (!IsPossibleCallSign(e.callSign)) {
            // A text that is no call sign is refused and leaves the log alone.
            ASSERT_FALSE(r.stored) << e.callSign;
            EXPECT_EQ(r.msgLine1, wxString::FromUTF8(texts::ErrInvalidNoCallsign)) << e.callSign;
            // Leaving here keeps lastBase and lastMode on the last stored contact, as a refused
            // text does not come between two contacts.
            continue;
        }
        ASSERT_TRUE(r.stored) << e.callSign << ": " << r.msgLine1 << r.msgLine2;
        lastBase = base;
        lastMode = mode;
    }
    const auto live = Verdicts();
    MeTotals liveTotals;
    {
        // The live totals are read before the re-score can rewrite the rows, and the block ends
        // this use of the database first.
        ContestDbUse use;
        liveTotals = MeScore(use.db());
    }
    // Every mark turns up.
    std::map<std::string, int> seen;
    int keys = 0;
    for (const auto& v : live) {
        ++seen[v.status];
        keys += v.key.empty() ? 0 : 1;
    }
    // A C needs the same station in the other mode, so a one-mode section cannot reach it. An S is
    // likewise given only to a station in New Zealand; for the others a call outside it is I.
    EXPECT_EQ(seen["C"] > 5, modes.size() > 1);
    EXPECT_GT(seen["D"], 5);
    EXPECT_GT(seen["I"], 5);
    EXPECT_EQ(seen["S"] > 0, p.zlStation);
    EXPECT_GE(keys, 5);

    ASSERT_EQ(RunScanDups(DescriptorOf(MeContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    ContestDbUse use;
    const MeTotals rescored = MeScore(use.db());
    EXPECT_EQ(rescored.qsos, liveTotals.qsos);
    EXPECT_EQ(rescored.points, liveTotals.points);
    EXPECT_EQ(rescored.multipliers, liveTotals.multipliers);
    EXPECT_EQ(rescored.Score(), liveTotals.Score());
}

// ZL1AA is also in the station table, so for that seed the own call turns up as an ordinary pick
// too.
INSTANTIATE_TEST_SUITE_P(MemlcSeeds, MemlcProperty,
                         ::testing::Values(Params{1, "ZL2OWN", true, "Mixed SSB & CW"},
                                           Params{7, "VK2OWN", false, "Mixed SSB & CW"},
                                           Params{42, "ZL3OWN", true, "SSB Only"},
                                           Params{2026, "W1OWN", false, "CW Only"},
                                           Params{99, "ZL1AA", true, "Mixed SSB & CW"}));
