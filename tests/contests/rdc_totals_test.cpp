// The score box and contacts summary of the empty-call grid read the totals
// kept with the log; whatever happens to the log, they must show what a
// count of the log shows.
#include "contests/contest_table.h"
#include "contests/rdc.h"

#include "core/ctables.h"
#include "core/log_totals.h"
#include "rd_fixture.h"
#include "scoring/scans.h"
#include "shell/recall.h"

#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

class RdcTotals : public RdLogTest {
protected:
    RdGridModel EmptyCallGrid()
    {
        RdGridInput in;
        in.band = wxT(" 20 m ");
        in.mode = wxT("SSB");
        in.now = Shell().UtcNow;
        return RdGrid(in);
    }

    // Contacts and points of the counting contacts, and per band and mode
    // letter, straight from the log.
    RdCounts Counted()
    {
        ContestDbUse use;
        RdCounts c;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_Band, substr(sql_Mode,1,1), count(*), sum(CAST(sql_Points AS INTEGER)) FROM contLog "
            "WHERE substr(sql_Status,1,1) = ' ' GROUP BY 1, 2;");
        while (rs.NextRow()) {
            const int n = rs.GetInt(2);
            c.qsos += n;
            c.points += rs.GetInt64(3).GetValue();
            const wxString band = rs.GetAsString(0), letter = rs.GetAsString(1);
            for (int i = 0; i < 20; ++i) {
                if (band != wxString::FromUTF8(BandsAll[i]))
                    continue;
                c.total[i] += n;
                int* column = letter == wxT("C") ? c.cw : letter == wxT("D") ? c.dig : letter == wxT("F") ? c.fm : c.ssb;
                column[i] += n;
            }
        }
        return c;
    }

    void ExpectShownAsCounted(const char* after)
    {
        SCOPED_TRACE(after);
        const RdGridModel m = EmptyCallGrid();
        const RdCounts c = Counted();
        EXPECT_EQ(m.counts.qsos, c.qsos);
        EXPECT_EQ(m.counts.points, c.points);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(m.counts.total[i], c.total[i]) << BandsAll[i];
            EXPECT_EQ(m.counts.cw[i], c.cw[i]) << BandsAll[i];
            EXPECT_EQ(m.counts.ssb[i], c.ssb[i]) << BandsAll[i];
            EXPECT_EQ(m.counts.fm[i], c.fm[i]) << BandsAll[i];
            EXPECT_EQ(m.counts.dig[i], c.dig[i]) << BandsAll[i];
        }
        ASSERT_FALSE(m.score.labels.empty());
        EXPECT_EQ(m.score.labels.front().text, RdScoreText(c.qsos, c.points));
        ContestDbUse use;
        EXPECT_TRUE(ReadLogTotals(use.db()) == CountLogTotals(use.db()));
    }
};

}  // namespace

TEST_F(RdcTotals, StoreEditDeleteRecallAndRescore)
{
    At(wxT("2026-08-15 02:00:00"));
    ExpectShownAsCounted("an empty log");
    Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB"));
    At(wxT("2026-08-15 02:01:00"));
    Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB"));  // a repeat
    Log(wxT("VK4XY"), wxT(" 40 m "), wxT("CW "));
    Log(wxT("W1AW"), wxT(" 40 m "), wxT("DIG"));    // does not count
    Log(wxT("ZL2ZZ"), wxT("160 m "), wxT("FM "));
    ExpectShownAsCounted("Log QSO");
    ASSERT_GT(EmptyCallGrid().counts.qsos, 0);

    // The editor's save: another band, mode, status and points.
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Band = ' 80 m ', sql_Mode = 'AM ', sql_Points = '7' "
                               "WHERE sql_callSign = 'VK4XY';");
    }
    ExpectShownAsCounted("an edit");
    // The editor's delete.
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("DELETE FROM contLog WHERE sql_callSign = 'ZL2ZZ';");
    }
    ExpectShownAsCounted("a delete");

    // Recall Last takes the newest contact out; it goes back in at the end.
    const RecalledContact recalled = RecallLastContact(wxT(" 40 m "));
    (void)recalled;
    ASSERT_TRUE(HasPendingRecall());
    ExpectShownAsCounted("a recall");
    EXPECT_EQ(RestorePendingRecall(), RecallRestore::Restored);
    ExpectShownAsCounted("a recall put back");

    // The re-score writes every row at once: the VK4XY edit loses its points.
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), ScanOutcome::Rescored);
    ExpectShownAsCounted("a re-score");
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT(" 20 m ")), ScanOutcome::Rescored);
    ExpectShownAsCounted("a re-score of one band");
    Log(wxT("VK5AA"), wxT(" 20 m "), wxT("CW "));
    ExpectShownAsCounted("Log QSO after a re-score");
}

TEST_F(RdcTotals, AnotherStationsContactIsShown)
{
    At(wxT("2026-08-15 02:00:00"));
    Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB"));
    ExpectShownAsCounted("Log QSO");
    // Another station logs into the shared database through its own
    // connection; its update message may come late, or not at all.
    wxSQLite3Database other;
    other.Open(ContestDbPath());
    other.ExecuteUpdate("INSERT INTO contLog (sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, "
                        "sql_Status, sql_Points) VALUES ('2026-08-15 02:00:30', ' 20 m ', 'CW ', 'VK6QQ', 'VK6QQ', "
                        "' ', '2');");
    other.Close();
    ExpectShownAsCounted("another station's contact");
    EXPECT_EQ(EmptyCallGrid().counts.qsos, 2);
}
