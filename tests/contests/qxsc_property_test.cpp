// Random sprint logs scored contact by contact through Log QSO and then
// re-scored give the same status, points and score.
#include "contests/contest_table.h"
#include "contests/qxsc.h"

#include "aus_fixture.h"
#include "random_calls.h"
#include "scoring/scans.h"

#include <random>

using namespace testing_support;

namespace {

// PickStation swaps "OWN" for the operator's call. VK3XY and VK4AAA are also own calls in two of
// the runs, so there two entries of the list yield own-call contacts.
const char* const Stations[] = {"VK2ABC", "VK3XY", "VK4AAA", "AX2BB",  "VL3ZZ",  "ZL1AAA", "ZL2BB",
                                "P29CD",  "JA1ABC", "W1AW",  "DL1XX",  "VK9XX",  "OWN",    "A",  "VK"};

// Form 0 leaves the call as it is, and forms 1 to 4 take from the list: VK2ABC becomes VK3/VK2ABC
// with form 1 and VK2ABC/P with form 2.
wxString CallForm(const wxString& base, int form)
{
    return DecoratedCall(base, form, {"VK3/", "/P", "/QRP", "/M"});
}

struct Params {
    unsigned seed;
    const char* own;
    const char* category;
};

class QxscProperty : public AusLogTest<QxContestNumber>, public ::testing::WithParamInterface<Params> {};

}  // namespace

TEST_P(QxscProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    const wxString own = wxString::FromUTF8(p.own);
    SetField(Config().cf_OwnCall, own);
    SetField(Config().cf_BaseCall, own);
    const std::vector<wxString> modes = QxCategoryModes(wxString::FromUTF8(p.category));
    RandomPick pick(p.seed);
    std::int64_t t = *ContactSeconds(wxT("2026-08-08 10:00:00"));
    for (int i = 0; i < 300; ++i) {
        wxString base = PickStation(pick, Stations, own);
        // About a third of the contacts keep the time of the one before, so the re-score also has
        // to settle rows with equal times the way live scoring did.
        t += pick(3) == 0 ? 0 : pick(40);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        const wxString mode = modes[static_cast<std::size_t>(pick(static_cast<int>(modes.size())))];
        EntryFields e = Entry(CallForm(base, pick(10) < 5 ? 0 : pick(5)), wxT(" 80 m "), mode, wxT("12"));
        // Lengthens the shortest calls: VK becomes VK/P, and A/M becomes A/M/P. The refusal check
        // below therefore looks at base, not at the call as entered.
        if (e.callSign.length() < 4)
            e.callSign += wxT("/P");
        const LogResult r = LogQX(e);
        if (base == wxT("A") || base == wxT("VK")) {
            // Calls without a prefix are refused and leave the log alone.
            if (!r.stored)
                continue;
        }
        ASSERT_TRUE(r.stored) << e.callSign << ": " << r.msgLine1 << r.msgLine2;
    }
    // Taken before the scan, which writes status and points into the same rows.
    const auto live = Verdicts();
    QxTotals liveTotals;
    {
        ContestDbUse use;
        liveTotals = QxScore(use.db());
    }
    int duplicates = 0, invalid = 0, two = 0;
    for (const auto& v : live) {
        duplicates += v.status == "D";
        invalid += v.status == "I";
        two += v.points == "2";
    }
    // These floors keep the comparison from passing on a log that has hardly a repeat or an
    // own-call contact.
    EXPECT_GT(duplicates, 10);
    EXPECT_GT(invalid, 5);
    // Only CW earns two points, and Phone is the one category used here whose modes do not start
    // with CW.
    EXPECT_EQ(two > 0, modes.front() == wxT("CW "));

    ASSERT_EQ(RunScanDups(DescriptorOf(QxContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    ContestDbUse use;
    const QxTotals rescored = QxScore(use.db());
    EXPECT_EQ(rescored.qsos, liveTotals.qsos);
    EXPECT_EQ(rescored.points, liveTotals.points);
}

INSTANTIATE_TEST_SUITE_P(QxscSeeds, QxscProperty,
                         ::testing::Values(Params{1, "VK2OWN", "Mixed"}, Params{7, "VK3XY", "CW "},
                                           Params{42, "ZL2OWN", "Phone"}, Params{2026, "VK4AAA", "Mixed"}));
