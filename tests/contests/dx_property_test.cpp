// Random CQ WW, CQ WPX and Oceania DX logs scored contact by contact through Log QSO and
// then re-scored give the same statuses, points and keys of the counted
// contacts, and the same score.
#include "contests/contest_table.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/odxc.h"

#include "dx_fixture.h"
#include "random_calls.h"
#include "scoring/scans.h"

#include <map>

using namespace testing_support;

namespace {

const char* const Stations[] = {"DL1AA",  "DK2BB", "SM5CC",  "SM6DD", "W1AW",  "VE3XY",   "JA1ABC", "JA2XYZ",
                                "PY2AA",  "TU2AB", "VK2ABC", "QQ1AB", "OWN",   "DL1AA/MM", "K2AA/AM", "3X1AA",
                                "P29AB",  "N5XX"};
const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};

struct Params {
    int contest;
    unsigned seed;
    const char* own;
    const char* country;
    const char* continent;
};

void PrintTo(const Params& p, std::ostream* os)
{
    *os << "contest " << p.contest << ", seed " << p.seed << ", " << p.own << " in " << p.country;
}

class DxProperty : public DxLogTest<WwContestNumber>, public ::testing::WithParamInterface<Params> {
protected:
    struct Row {
        std::string status, points, pref, ctry;
        bool operator==(const Row& o) const
        {
            return std::tie(status, points, pref, ctry) == std::tie(o.status, o.points, o.pref, o.ctry);
        }
        friend std::ostream& operator<<(std::ostream& os, const Row& r)
        {
            return os << "[" << r.status << "|" << r.points << "|" << r.pref << "|" << r.ctry << "]";
        }
    };
    // Statuses of every contact; points and keys of the counted ones.
    std::vector<Row> Rows()
    {
        const auto s = Column("sql_Status"), p = Column("sql_Points"), k = Column("sql_nPref"),
                   c = Column("sql_nCtry");
        std::vector<Row> rows;
        for (std::size_t i = 0; i < s.size(); ++i) {
            Row r{Trim(s[i]), "", "", ""};
            if (r.status.empty())
                r = {"", Trim(p[i]), Trim(k[i]), Trim(c[i])};
            rows.push_back(r);
        }
        return rows;
    }
    std::int64_t Score(int contest)
    {
        ContestDbUse use;
        const DxParams& params = contest == WwContestNumber   ? WwParams()
                                 : contest == OdContestNumber ? OdParams()
                                                              : WpParams();
        return DxTotalsOf(use.db(), params, wxT("All Bands"), wxT(" 20 m ")).Score(contest == WwContestNumber);
    }
};

}  // namespace

TEST_P(DxProperty, LiveScoringAndRescoreAgree)
{
    const Params p = GetParam();
    Config().cf_ContestNo = p.contest;
    Shell().ContestNumber = p.contest;
    const wxString own = wxString::FromUTF8(p.own);
    Own(own, wxString::FromUTF8(p.country), wxString::FromUTF8(p.continent));
    RandomPick pick(p.seed);
    std::int64_t t = *ContactSeconds(wxT("2026-11-28 00:00:00"));
    for (int i = 0; i < 300; ++i) {
        const wxString call = PickStation(pick, Stations, own);
        const wxString band = wxString::FromUTF8(pick.From(Bands));
        t += pick(3) == 0 ? 0 : pick(300);
        At(MinuteText(t / 60, static_cast<int>(t % 60)));
        const wxString rcvd = p.contest == WwContestNumber ? wxString::Format(wxT("%d"), 1 + pick(40))
                                                           : wxString::Format(wxT("599%.03d"), 1 + pick(999));
        const EntryFields e = Entry(call, band, wxT("CW "), rcvd);
        const LogResult r = p.contest == WwContestNumber   ? LogWW(e, Looked(call))
                            : p.contest == OdContestNumber ? LogOD(e, Looked(call))
                                                           : LogWP(e, Looked(call));
        ASSERT_TRUE(r.stored) << call << ": " << r.msgLine1 << r.msgLine2;
    }
    const std::vector<Row> live = Rows();
    const std::int64_t liveScore = Score(p.contest);
    std::map<std::string, int> seen;
    for (const Row& r : live)
        ++seen[r.status];
    EXPECT_GT(seen["D"], 10);
    EXPECT_GT(seen["I"], 3);
    EXPECT_GT(liveScore, 0);

    // Countries are looked up again for contacts stored without one.
    SetColumn(5, "sql_Country", wxT(""));
    SetColumn(5, "sql_Contnt", wxT(""));
    ASSERT_EQ(RunScanDups(DescriptorOf(p.contest), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
    EXPECT_EQ(Score(p.contest), liveScore);

    // A one-band re-score and the multiplier pass alone change nothing either.
    ASSERT_EQ(RunScanDups(DescriptorOf(p.contest), wxT(" 40 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
    ASSERT_EQ(ScanMults(DescriptorOf(p.contest), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
}

INSTANTIATE_TEST_SUITE_P(DxSeeds, DxProperty,
                         ::testing::Values(Params{12, 1, "DL1OWN", "Fed. Rep. of Germany", "Eu"},
                                           Params{12, 7, "W1OWN", "United States", "NA"},
                                           Params{12, 42, "JA1OWN", "Japan", "As"},
                                           Params{13, 3, "DL1OWN", "Fed. Rep. of Germany", "Eu"},
                                           Params{13, 11, "W1OWN", "United States", "NA"},
                                           Params{13, 2026, "VK2OWN", "Australia", "Oc"},
                                           Params{10, 5, "DL1OWN", "Fed. Rep. of Germany", "Eu"},
                                           Params{10, 19, "VK2OWN", "Australia", "Oc"},
                                           Params{10, 23, "P29OWN", "Papua New Guinea", "OC"}));
