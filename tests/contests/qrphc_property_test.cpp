// Random QRP Hours logs scored contact by contact through Log QSO and then
// re-scored give the same status, points and score.
#include "contests/contest_table.h"
#include "contests/qrphc.h"

#include "aus_fixture.h"
#include "random_calls.h"
#include "scoring/scans.h"

#include <random>

using namespace testing_support;

namespace {

// "OWN" stands for the station's own call, so that invalid rows turn up. "A" and "VK" are there to
// be refused for want of a prefix.
const char* const Stations[] = {"VK2ABC", "VK3XY", "ZL1AAA", "ZL2BB", "P29CD", "P2ABC", "JA1ABC",
                                "W1AW",   "DL1XX", "VK9XX", "ZK1AB", "OWN",   "A",      "VK"};
const char* const Bands[] = {" 80 m ", " 40 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};

wxString CallForm(const wxString& base, int form)
{
    return DecoratedCall(base, form, {"VK3/", "/P", "/QRP", "/Q"});
}

struct Params {
    unsigned seed;
    const char* own;
    bool qrp;
};

class QrphcProperty : public AusLogTest<QhContestNumber>, public ::testing::WithParamInterface<Params> {};

}  // namespace

// The same seed gives the same log, so a failure can be repeated. The verdicts and the score are
// taken before the re-score and compared after it.
TEST_P(QrphcProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    const wxString own = wxString::FromUTF8(p.own);
    SetField(Config().cf_OwnCall, own);
    SetField(Config().cf_BaseCall, own);
    Config().cf_Qrp = p.qrp ? 1 : 0;
    RandomPick pick(p.seed);
    std::int64_t t = *ContactSeconds(wxT("2026-06-06 09:00:00"));
    for (int i = 0; i < 300; ++i) {
        wxString base = PickStation(pick, Stations, own);
        // About a third of the contacts keep the time of the one before, so rows with equal times
        // must be re-scored in the order they were logged.
        t += pick(3) == 0 ? 0 : pick(120);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        // Form 0 is passed for about 60 % of the contacts: half outright, and a fifth of the rest.
        EntryFields e = Entry(CallForm(base, pick(10) < 5 ? 0 : pick(5)), wxString::FromUTF8(Bands[pick(2)]),
                              wxString::FromUTF8(Modes[pick(3)]), wxT("12"));
        // Brings the short calls to the four characters that entry wants, so that the prefix check
        // is reached and not just the length check.
        if (e.callSign.length() < 4)
            e.callSign += wxT("/P");
        const LogResult r = LogQH(e);
        if (base == wxT("A") || base == wxT("VK")) {
            // Calls without a prefix are refused and leave the log alone.
            if (!r.stored)
                continue;
        }
        ASSERT_TRUE(r.stored) << e.callSign << ": " << r.msgLine1 << r.msgLine2;
    }
    const auto live = Verdicts();
    std::int64_t liveScore = 0;
    {
        ContestDbUse use;
        liveScore = QhScore(use.db());
    }
    int duplicates = 0, invalid = 0, points = 0;
    for (const auto& v : live) {
        duplicates += v.status == "D";
        invalid += v.status == "I";
        points += v.points == "1";
    }
    // Guards against a random log too tame to prove anything: each kind of row must really occur.
    EXPECT_GT(duplicates, 10);
    EXPECT_GT(invalid, 10);
    EXPECT_GT(points, 10);

    ASSERT_EQ(RunScanDups(DescriptorOf(QhContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    ContestDbUse use;
    EXPECT_EQ(QhScore(use.db()), liveScore);
}

// Two stations run without QRP, where the worked call's mark decides the point, and two with it,
// where each contact carries one.
INSTANTIATE_TEST_SUITE_P(QrphcSeeds, QrphcProperty,
                         ::testing::Values(Params{1, "VK2OWN", false}, Params{7, "JA1OWN", false},
                                           Params{42, "W1OWN", true}, Params{2026, "ZL2OWN", true}));
