// Random IARU HF logs scored contact by contact through Log QSO and then
// re-scored give the same statuses, points and keys of the counted
// contacts, and the same score.
#include "contests/contest_table.h"
#include "contests/iaruc.h"

#include "dx_fixture.h"
#include "random_calls.h"
#include "scoring/scans.h"

#include <algorithm>

using namespace testing_support;

namespace {

const char* const Stations[] = {"DL1AA", "DK2BB", "SM5CC", "W1AW",  "VE3XY",    "JA1ABC", "PY2AA",
                                "TU2AB", "VK2ABC", "QQ1AB", "OWN",   "DL1AA/MM", "DA0HQ",  "P29AB"};
// Band texts are padded to six characters and mode texts to three, and the comparisons with them
// below include the blanks.
const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB"};
// The lower-case entry with a trailing blank has to lead to the same key as DARC.
const char* const Headquarters[] = {"DARC", "darc ", "JARL", "R1"};

class IaruProperty : public DxLogTest<IaContestNumber>, public ::testing::WithParamInterface<unsigned> {
protected:
    // Reduces each contact to one comparable text: a counted one gives "|3|18" for 3 points and
    // key 18, a marked one gives just its status, such as "D". Points or keys left in a marked row
    // therefore make no difference.
    std::vector<std::string> Rows()
    {
        const auto s = Column("sql_Status"), p = Column("sql_Points"), k = Column("sql_nPref");
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < s.size(); ++i)
            rows.push_back(Trim(s[i]).empty() ? "|" + Trim(p[i]) + "|" + Trim(k[i]) : Trim(s[i]));
        return rows;
    }
    // Label 2 carries the score text. It is built from totals taken afresh from the database, so
    // it shows what the last scoring stored.
    std::string Score()
    {
        ContestDbUse use;
        const DxTotals totals = DxTotalsOf(use.db(), IaParams(), wxT("All Bands"), wxT(" 20 m "));
        return IaScoreLabels(totals, wxT("All Bands"), wxT(" 20 m ")).labels.at(2).text.ToStdString();
    }
};

}  // namespace

TEST_P(IaruProperty, LiveScoringAndRescoreAgree)
{
    // The own zone decides between 1 point and more, so it is set before the first contact is
    // scored.
    SetField(Config().cf_ItuZone, wxT("28"));
    RandomPick pick(GetParam());
    std::int64_t t = *ContactSeconds(wxT("2026-07-11 12:00:00"));
    for (int i = 0; i < 300; ++i) {
        const wxString call = PickStation(pick, Stations, wxT("DL1OWN"));
        const wxString band = wxString::FromUTF8(pick.From(Bands));
        const wxString mode = wxString::FromUTF8(pick.From(Modes));
        // With a pick of 0 the clock stands still, so the log also holds contacts with equal
        // times, which the re-score must judge with the same result.
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        wxString rcvd;
        switch (pick(3)) {
        case 0:
            rcvd = wxString::Format(wxT("%d"), 1 + pick(75));
            break;
        case 1:
            // The report has to fit the mode: "599DARC" is accepted in CW but refused in phone,
            // where it would end the run at the assertion below.
            rcvd = (mode == wxT("CW ") ? wxT("599") : wxT("59")) + wxString::FromUTF8(pick.From(Headquarters));
            break;
        default:
            rcvd = wxString::FromUTF8(pick.From(Headquarters));
            break;
        }
        EntryFields e = Entry(call, band, mode, rcvd);
        if (mode == wxT("SSB"))
            e.exchSent = wxT("59");
        const LogResult r = LogIA(e, Looked(call));
        ASSERT_TRUE(r.stored) << call << " " << rcvd << ": " << r.msgLine1 << r.msgLine2;
    }
    // Taken before any scan, because the scans rewrite the columns that Rows and Score read.
    const std::vector<std::string> live = Rows();
    const std::string liveScore = Score();
    // Without enough repeats and invalid contacts in the log, the comparisons below would prove
    // little.
    EXPECT_GT(std::count(live.begin(), live.end(), "D"), 10);
    EXPECT_GT(std::count(live.begin(), live.end(), "I"), 3);

    ASSERT_EQ(RunScanDups(DescriptorOf(IaContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
    EXPECT_EQ(Score(), liveScore);
    // Just one band is scanned here, but Rows still reads the whole log, so contacts on the other
    // bands must keep their marks and keys too.
    ASSERT_EQ(RunScanDups(DescriptorOf(IaContestNumber), wxT(" 40 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
    ASSERT_EQ(ScanMults(DescriptorOf(IaContestNumber), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
}

// Each seed makes its own log of 300 contacts; fixed values let a failing run be repeated.
INSTANTIATE_TEST_SUITE_P(IaruSeeds, IaruProperty, ::testing::Values(1u, 7u, 2026u));
