// The re-score with its progress dialog: the dialog is up while the object
// lives and gone after it; the pass gives back what live logging stored.
#include "contests/contest_table.h"
#include "contests/rd_fixture.h"
#include "scoring/scans_ui.h"
#include "support/ui_test_support.h"

#include <wx/progdlg.h>

using namespace testing_support;

TEST_F(RdLogTest, ScanDupsShowsItsDialogAndRescoresTheLog)
{
    At(wxT("2026-08-15 08:00:00"));
    Log(wxT("VK3ABC"), wxT(" 40 m "), wxT("CW "));
    At(wxT("2026-08-15 08:30:00"));
    Log(wxT("VK3ABC"), wxT(" 40 m "), wxT("DIG"));
    Log(wxT("JA1ABC"), wxT(" 40 m "), wxT("CW "));
    // What live logging stored for these three contacts is the expected result of the re-score.
    const std::vector<Scored> live = ScoredRows();
    {
        ContestDbUse use;
        // Overwrites the status and points of every row, so the comparison with live below holds
        // only if the pass really writes them again.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = ' ', sql_Points = '9';");
    }
    {
        // The inner scope ends the life of scan before the last checks, which expect its dialog to
        // be gone.
        ScanDups scan(DescriptorOf(RdContestNumber), wxT("All"));
        EXPECT_EQ(scan.Outcome(), ScanOutcome::Rescored);
        wxProgressDialog* dialog = ScanProgressDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTitle(), wxT("Recalculating..."));
        EXPECT_EQ(dialog->GetMessage(), wxT("PLEASE WAIT, recalculating score..."));
        PumpEvents(50);
    }
    EXPECT_EQ(ScanProgressDialog(), nullptr);
    EXPECT_EQ(ScoredRows(), live);
    EXPECT_EQ(Score(), 2);
}

TEST_F(RdLogTest, ScanDupsOfTheStationLogShowsNothing)
{
    // With the outcome NoCase no dialog exists even while scan is still alive.
    ScanDups scan(DescriptorOf(27), wxT("All"));
    EXPECT_EQ(scan.Outcome(), ScanOutcome::NoCase);
    EXPECT_EQ(ScanProgressDialog(), nullptr);
}
