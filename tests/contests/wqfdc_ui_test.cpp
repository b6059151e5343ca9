// The Felsk field day on a shown main window: the entry controls with the
// serial and branch labels, the branch pick list and the branch name for a
// ZL call, contacts logged with their keys, the warnings for calls outside
// New Zealand and the Pacific, and the score boxes; at a New Zealand station
// and at one outside.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/wqfdc.h"
#include "core/ctables.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/stattext.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Drives the real main window. The station has to be set up before Open, because which controls
// exist depends on it: the branch label is there for the New Zealand station and missing for the
// one outside.
class WqWindowTest : public ContestWindowTest {
protected:
    void SetUpStation(const char* call, bool zl, const char* branch)
    {
        SetUpContest(WqContestNumber, "Felsk Mem FD             ", "Mixed", " 80 m ", "CW ", "2026-02-28 03:00:00");
        SetField(Config().cf_OwnCall, W(call));
        SetField(Config().cf_BaseCall, W(call));
        SetField(Config().cf_Branch, W(branch));
        Config().cf_ZlStn = zl ? 1 : 0;
        // Picks the first entry of the mode list, which is CW, so the window opens with report
        // 599.
        Config().cf_BandMode[0] = 0;
    }
    // Returns the keys in the order of logging and untrimmed, so a test can tell an empty key
    // (already taken) from a single blank (nothing to offer).
    std::vector<wxString> Keys()
    {
        // Declared before the result set, so it is released after it and the database stays in use
        // while the rows are read.
        ContestDbUse use;
        std::vector<wxString> keys;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_nPref FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            keys.push_back(rs.GetAsString(0));
        return keys;
    }
    void Screenshot(const char* name)
    {
        // The frame is raised first and the logging window after it, so that the logging window
        // ends on top. There may be no logging window, hence the test.
        frame->Raise();
        if (FrameControls(frame).LoggingWindow())
            FrameControls(frame).LoggingWindow()->Raise();
        ScreenshotIfAsked(*frame, name);
    }
};

}  // namespace

TEST_F(WqWindowTest, NewZealandStationWithBranches)
{
    SetUpStation("ZL2OWN", true, "07");
    Open();
    EXPECT_EQ(frame->bandBox->GetCount(), 2u);
    EXPECT_EQ(Modes(), (std::vector<wxString>{W("CW "), W("SSB")}));
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("CW "));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    // The assertion ends the test here if the label is missing, as the next line would read
    // through a null pointer.
    ASSERT_NE(frame->infoLabel2, nullptr);
    EXPECT_EQ(frame->infoLabel2->GetLabel(), W("07"));
    // The next serial, 001, shown without leading zeros filled in by digits of a contact: nothing
    // is logged yet.
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("Score\n   0"));

    // A ZL call: the pick list and the branch name as it is typed.
    Enter("ZL1AB");
    ASSERT_NE(frame->spListChoice, nullptr);
    EXPECT_EQ(frame->spListChoice->GetCount(), 91u);
    frame->nmbRcvd->ChangeValue(wxT("599001/12"));
    // ChangeValue sends no text event, so the branch line would not follow the new text by itself;
    // the repaint brings it up to date.
    Paint();
    EXPECT_EQ(frame->msgLine2->GetLabel(), wxT("Branch: ") + NzartBranchName(wxT("12")));

    LogQso("2026-02-28 03:01:00", "ZL1AB", "599001/12", " 80 m ", "CW ");
    LogQso("2026-02-28 03:02:00", "ZL1CD", "599002/12", " 80 m ", "CW ");
    LogQso("2026-02-28 03:03:00", "VK2ABC", "599003", " 80 m ", "CW ");
    LogQso("2026-02-28 03:04:00", "ZL1EF", "599004/07", " 80 m ", "CW ");
    // The first contact takes branch 12 on 80 m CW and the second finds it taken. The VK station
    // has no branch, and 07 is the station's own, so both get a blank.
    EXPECT_EQ(Keys(), (std::vector<wxString>{W("12CW  80 m "), W(""), W(" "), W(" ")}));
    EXPECT_EQ(frame->qsoCounter, 4);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 5"));

    // A branch from a VK call is refused.
    LogQso("2026-02-28 03:05:00", "VK3XYZ", "599005/12", " 80 m ", "CW ");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::WqErrBranchNotRequired));
    // The refused contact leaves no row behind; the four logged before it are all there is.
    EXPECT_EQ(Rows().size(), 4u);
    // Clears the refused exchange so that it does not stay in the field for the calls typed next.
    frame->nmbRcvd->ChangeValue(wxEmptyString);

    Enter("ZL1AB");
    // Red marks a repeat: ZL1AB was worked on this band and mode at 03:01. Yellow, below, marks a
    // call that does not count for this station.
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    Enter("JA1ABC");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::WqInvalidOnlyNzPacific));
    Enter("");
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs\n   4"));
    // The points are 5 + 5 + 10 + 5 = 25. The own branch and the VK station add points but no
    // multiplier, so one multiplier leaves the score at 25.
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Mlts    Pnts.\n   1        25"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("Score\n  25"));
    EXPECT_TRUE(frame->logGrid->GetCellValue(0, 0).EndsWith(wxT("001/12 *"))) << frame->logGrid->GetCellValue(0, 0);
    Screenshot("wqfdc_zl");
}

// The same contest seen from a VK station: another VK call is warned about but can still be
// logged, and gets status I. Only the ZL contact scores, with 3 points on phone times one
// multiplier.
TEST_F(WqWindowTest, StationOutsideNewZealandWorksZlOnly)
{
    SetUpStation("VK2OWN", false, "");
    Open();
    EXPECT_EQ(frame->infoLabel2, nullptr);
    Enter("VK3ABC");
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::WqInvalidOnlyNz));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    LogQso("2026-02-28 03:01:00", "VK3ABC", "599001", " 80 m ", "CW ");
    LogQso("2026-02-28 03:02:00", "ZL1AB", "59002/45", " 40 m ", "SSB");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].status, W("I"));
    EXPECT_EQ(rows[1].points, W("3"));
    EXPECT_EQ(Keys()[1], W("45SSB 40 m "));
    Enter("");
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("Score\n   3"));
    Screenshot("wqfdc_vk");
}
