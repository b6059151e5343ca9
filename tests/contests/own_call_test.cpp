// Working one's own station is no contact, in every contest: Log QSO stores
// it "I" with no points and no multiplier, and the re-score keeps it so.
#include "contests/contest_table.h"
#include "every_contest.h"

#include "scoring/scans.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

class OwnCallContact : public EveryContestTest {
protected:
    // Status, points as a number and the multiplier keys of every row, in
    // the order stored.
    std::vector<std::string> Rows()
    {
        ContestDbUse use;
        std::vector<std::string> out;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT rtrim(ifnull(sql_Status,'')), CAST(sql_Points AS INTEGER), rtrim(ifnull(sql_nPref,'')), "
            "rtrim(ifnull(sql_nCtry,'')), sql_callSign FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            out.push_back(std::string(rs.GetAsString(4).utf8_str()) + " [" + std::string(rs.GetAsString(0).utf8_str()) +
                          "] " + std::to_string(rs.GetInt(1)) + " [" + std::string(rs.GetAsString(2).utf8_str()) +
                          "] [" + std::string(rs.GetAsString(3).utf8_str()) + "]");
        return out;
    }
    wxString OtherStation() const
    {
        for (const char* call : GetParam().stations)
            if (std::string(call) != "OWN" && wxString::FromUTF8(call) != OwnCall())
                return wxString::FromUTF8(call);
        return wxT("VK3XY");
    }
};

}  // namespace

TEST_P(OwnCallContact, IsStoredInvalidWithoutPointsLiveAndRescored)
{
    const ContestDriver& d = GetParam();
    const wxString own = OwnCall();
    ASSERT_FALSE(own.empty());
    Config().cf_Qrp = 1;  // QRP Hours: its QRP point is no point for oneself
    RandomPick pick(11);

    At(wxT("2026-08-15 01:00:00"));
    const EntryFields other = d.contact(pick, OtherStation());
    ASSERT_TRUE(d.log(other).stored);
    At(wxT("2026-08-15 01:03:00"));
    ASSERT_TRUE(d.log(d.contact(pick, own)).stored);
    At(wxT("2026-08-15 01:06:00"));
    ASSERT_TRUE(d.log(d.contact(pick, own + wxT("/P"))).stored);

    const std::vector<std::string> live = Rows();
    ASSERT_EQ(live.size(), 3u);
    const std::string ownCall(own.utf8_str());
    EXPECT_EQ(live[1], ownCall + " [I] 0 [] []");
    EXPECT_EQ(live[2], ownCall + "/P [I] 0 [] []");

    ASSERT_EQ(RunScanDups(DescriptorOf(d.contest), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), live);
}

INSTANTIATE_TEST_SUITE_P(EveryContest, OwnCallContact, ::testing::ValuesIn(EveryContest()), ContestName);
