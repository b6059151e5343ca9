// Every contest: a random log scored contact by contact through Log QSO,
// then the same rows stored with stale scoring columns (empty, blank, NULL,
// marks, junk points and keys) and re-scored, gives the statuses, points,
// keys, claimed scores and score box of the live log; every
// scoring column then holds exactly what a re-score of the clean log
// writes, whatever it held before.
#include "../contests/every_contest.h"

#include "contests/contest_table.h"
#include "exchange/cabrillo.h"
#include "review/review_grid.h"
#include "scoring/scans.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <set>

using namespace testing_support;

namespace {

// The stale values, cycled over rows and columns so that every column of
// some row holds each of them.  nullptr stands for NULL.
const char* const StaleValues[] = {"", " ", nullptr, "D", "I", "X", "77", "ZZ9 ", "  "};
constexpr int StaleCount = static_cast<int>(std::size(StaleValues));

// The lines that differ, with their places (a failure shows only them).
std::vector<std::string> Differences(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    std::vector<std::string> out;
    if (actual.size() != expected.size())
        out.push_back("lines: " + std::to_string(actual.size()) + " for " + std::to_string(expected.size()));
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()) && out.size() < 12; ++i)
        if (actual[i] != expected[i])
            out.push_back(std::to_string(i) + ": [" + actual[i] + "] for [" + expected[i] + "]");
    return out;
}

class RescoreProperty : public EveryContestTest {
protected:
    // Every scoring column of every row exactly as stored ("<NULL>" for NULL).
    std::vector<std::vector<std::string>> Stored()
    {
        ContestDbUse use;
        std::string sql = "SELECT ";
        for (int c = 0; c < ScanColumnCount; ++c)
            sql += std::string(c ? ", " : "") + ScanColumnNames[c];
        sql += " FROM contLog ORDER BY sql_rowId;";
        std::vector<std::vector<std::string>> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(wxString::FromUTF8(sql));
        while (rs.NextRow()) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int c = 0; c < ScanColumnCount; ++c)
                row.push_back(rs.IsNull(c) ? std::string("<NULL>") : std::string(rs.GetAsString(c).utf8_str()));
        }
        return rows;
    }
    // The status of every row; the points, keys and the other scoring
    // columns of the counted ones; trailing blanks removed.
    std::vector<std::string> Verdicts()
    {
        std::vector<std::string> out;
        for (const std::vector<std::string>& row : Stored()) {
            auto trim = [](std::string s) {
                if (s == "<NULL>")
                    return std::string();
                s.erase(s.find_last_not_of(' ') + 1);
                return s;
            };
            std::string v = trim(row[ScanStatus]);
            if (v.empty())
                for (int c : {ScanPoints, ScanNPref, ScanNCtry, ScanHeading})
                    v += "|" + trim(row[c]);
            out.push_back(v);
        }
        return out;
    }
    // What the log shows: the claimed score, the review grid's claimed
    // score, and the logging window's score box on the bands and modes of
    // the log.
    std::vector<std::string> Shown()
    {
        const ContestDriver& d = GetParam();
        std::vector<std::string> out;
        std::set<std::pair<wxString, wxString>> bandModes;
        {
            ContestDbUse use;
            if (const auto claimed = ContestClaimedScore(DescriptorOf(d.contest), use.db()))
                out.push_back("claimed " + std::to_string(*claimed));
            wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT DISTINCT sql_Band, sql_Mode FROM contLog;");
            while (rs.NextRow())
                bandModes.emplace(rs.GetAsString(0), rs.GetAsString(1));
            for (const auto& [band, mode] : bandModes)
                for (const std::string& text : d.scoreTexts(use.db(), band, mode))
                    out.push_back(std::string(band.utf8_str()) + std::string(mode.utf8_str()) + ": " + text);
        }
        if (const ReviewLayout* layout = ReviewLayoutFor(DescriptorOf(d.contest))) {
            ReviewGrid grid;
            EXPECT_TRUE(LoadReviewGrid(*layout, ReviewChoices{}, grid));
            if (grid.hasClaimedScore)
                out.push_back("review " + std::to_string(grid.claimedScore));
        }
        return out;
    }
    // Every scoring column of every row overwritten with a stale value.
    void StoreStaleValues()
    {
        ContestDbUse use;
        std::vector<std::int64_t> rowIds;
        {
            wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_rowId FROM contLog ORDER BY sql_rowId;");
            while (rs.NextRow())
                rowIds.push_back(rs.GetInt64(0).GetValue());
        }
        use.db().Begin();
        for (std::size_t r = 0; r < rowIds.size(); ++r)
            for (int c = 0; c < ScanColumnCount; ++c) {
                wxSQLite3Statement st = use.db().PrepareStatement(wxString::Format(
                    wxT("UPDATE contLog SET %s = ? WHERE sql_rowId = ?;"), wxString::FromUTF8(ScanColumnNames[c])));
                const char* value = StaleValues[(static_cast<int>(r) * 4 + c) % StaleCount];
                if (value)
                    st.Bind(1, wxString::FromUTF8(value));
                else
                    st.BindNull(1);
                st.Bind(2, wxLongLong(rowIds[r]));
                st.ExecuteUpdate();
            }
        use.db().Commit();
    }
};

}  // namespace

TEST_P(RescoreProperty, StaleScoringColumnsAreRescoredAway)
{
    const ContestDriver& d = GetParam();
    LogRandomly(static_cast<unsigned>(d.contest) * 7 + 1, 160, "2026-08-15 00:00:00");
    const std::vector<std::string> live = Verdicts();
    const std::vector<std::string> liveShown = Shown();
    int counted = 0;
    for (const std::string& v : live)
        counted += v.empty() || v[0] == '|';
    EXPECT_GT(counted, 5);

    // The log as logged, re-scored: what the re-score writes.
    ASSERT_EQ(RunScanDups(DescriptorOf(d.contest), wxT("All")), ScanOutcome::Rescored);
    const std::vector<std::vector<std::string>> rescored = Stored();
    EXPECT_EQ(Differences(Verdicts(), live), std::vector<std::string>{});
    EXPECT_EQ(Differences(Shown(), liveShown), std::vector<std::string>{});

    // The same rows with stale scoring columns.
    StoreStaleValues();
    const std::vector<std::vector<std::string>> stale = Stored();
    ASSERT_EQ(RunScanDups(DescriptorOf(d.contest), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Stored(), rescored);
    EXPECT_EQ(Differences(Verdicts(), live), std::vector<std::string>{});
    EXPECT_EQ(Differences(Shown(), liveShown), std::vector<std::string>{});

    // Rows stored with an empty status, or a NULL one, are counted again.
    int emptyCounted = 0;
    for (std::size_t r = 0; r < stale.size(); ++r)
        emptyCounted += (stale[r][ScanStatus].empty() || stale[r][ScanStatus] == "<NULL>") &&
                        rescored[r][ScanStatus] == " ";
    EXPECT_GT(emptyCounted, 0);

    // A second pass, and a multiplier pass on its own, find nothing to change.
    ASSERT_EQ(RunScanDups(DescriptorOf(d.contest), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Stored(), rescored);
    if (HasScanMults(DescriptorOf(d.contest))) {
        ASSERT_EQ(ScanMults(DescriptorOf(d.contest), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
        EXPECT_EQ(Stored(), rescored);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryContest, RescoreProperty, ::testing::ValuesIn(EveryContest()), ContestName);
