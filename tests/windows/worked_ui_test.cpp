/*
 * Drives the worked stations window through a real frame: contacts are added first, then the frame
 * is opened for a contest, the window is opened by its button, and the radio buttons and tick
 * boxes are worked as a user would. The results are read back from the grid cells, the exported
 * files and the stored settings. One test follows a list with an export and a can-work mode, the
 * other the band choices and the stored band mask. Panel parts are looked up again after a choice,
 * because the panel may have been built anew.
 */
#include "log_windows_fixture_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/stattext.h>

using namespace testing_support;

namespace {

class WrkdWindowTest : public LogWindowsTest {
protected:
    // Gives null while the window is closed, so a test asserts on it once before it uses the
    // panel's parts.
    WrkdPanel* Panel() { return WrkdWindow() ? WrkdWindow()->panel : nullptr; }
    // Reads a whole row, with the call sign as cell 0. The row must exist, so the tests check the
    // row count or know it from the contacts added.
    std::vector<wxString> Row(int r)
    {
        std::vector<wxString> cells;
        for (int c = 0; c < Panel()->grid->GetNumberCols(); ++c)
            cells.push_back(Panel()->grid->GetCellValue(r, c));
        return cells;
    }
};

using Cells = std::vector<wxString>;

}  // namespace

TEST_F(WrkdWindowTest, FieldDayListMarksTheCurrentBlockAndExportsBothFiles)
{
    // Now is 10:40: the current three-hour block is 10-12.
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    // The last argument is the home call, which puts this contact in the VK3ABC row.
    Add("2024-08-17 10:05:00", "VK3ABC/P", " 20 m ", "SSB", " ", "2", "VK3ABC");
    Add("2024-08-17 09:00:00", "VK2XYZ", " 40 m ", "CW ");
    // Marked as a duplicate. With the CW contact filtered out by "Phone", VK2XYZ has nothing left
    // to count and gets no row.
    Add("2024-08-17 10:20:00", "VK2XYZ", " 40 m ", "SSB", "D");
    Add("2024-08-17 10:30:00", "ZL1AA", " 40 m ", "SSB");
    OpenFrame(5);
    Press(LogWindow::Wrkd);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(WrkdWindow()->GetTitle(), wxT("Worked Stations List"));
    EXPECT_EQ(FrameControls(frame).WorkedListButton()->GetBackgroundColour(), wxColour(wxT("AQUAMARINE")));
    wxGrid* grid = Panel()->grid;
    ASSERT_NE(grid, nullptr);

    // Mode "Phone" at first use: the CW contact is not listed, the duplicate
    // not counted; the other two stations were worked in this block.
    EXPECT_EQ(Panel()->modeRadio->GetStringSelection(), wxT("Phone"));
    ASSERT_EQ(grid->GetNumberCols(), 3);
    EXPECT_EQ(grid->GetColLabelValue(0), wxT("Call Sign"));
    EXPECT_EQ(grid->GetColLabelValue(1), wxT("40 m"));
    EXPECT_EQ(grid->GetColLabelValue(2), wxT("20 m"));
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // The 40 m contact at 08:15 lies before the 10-12 block and shows a plain 1; the 20 m one at
    // 10:05 lies inside it and shows in brackets.
    EXPECT_EQ(Row(0), (Cells{wxT("    VK3ABC"), wxT(" 1  "), wxT(" (1) ")}));
    EXPECT_EQ(Row(1), (Cells{wxT("    ZL1AA"), wxT(" (1) "), wxT("")}));
    ASSERT_NE(Panel()->legend, nullptr);
    EXPECT_EQ(Panel()->legend->GetLabel(), wxT("(..)  Wrkd in current 3 hour block"));
    ASSERT_NE(Panel()->canWorkCheck, nullptr);
    ASSERT_NE(Panel()->exportButton, nullptr);
    EXPECT_EQ(Panel()->exportButton->GetLabel(), wxT("Export"));
    EXPECT_EQ(grid->GetGridCursorRow(), 1);  // the cursor on the last row

    // Can-work mode: only stations with a band not worked in this block.
    SetTicked(Panel()->canWorkCheck, true);
    // Bracketed counts go blank in this mode. VK3ABC keeps its 40 m count from 08:15, while ZL1AA
    // had only a bracketed one and drops out. With no brackets left to explain, there is no legend
    // either.
    ASSERT_EQ(Panel()->grid->GetNumberRows(), 1);
    EXPECT_EQ(Row(0), (Cells{wxT("    VK3ABC"), wxT(" 1  "), wxT("")}));
    EXPECT_EQ(Panel()->legend, nullptr);
    SetTicked(Panel()->canWorkCheck, false);

    // Every mode, then the export of the list as shown.
    Choose(Panel()->modeRadio, wxT("All"));
    // VK2XYZ now shows its CW contact from 09:00. The 10:20 duplicate neither raises the count to
    // 2 nor brackets it.
    EXPECT_EQ(Row(0), (Cells{wxT("    VK2XYZ"), wxT(" 1  "), wxT("")}));
    wxCommandEvent press(wxEVT_BUTTON, WrkdExportId);
    press.SetEventObject(Panel()->exportButton);
    // The event is handled before this call returns, so both files can be read straight away.
    Panel()->exportButton->ProcessWindowEvent(press);
    // The export writes bare numbers: " (1) " becomes 1 and an empty cell becomes 0.
    EXPECT_EQ(ReadFile(dir.file("worked.txt")),
              "Call Sign         40 m      20 m\n"
              "    VK2XYZ           1         0\n"
              "    VK3ABC           1         1\n"
              "    ZL1AA            1         0\n");
    EXPECT_EQ(ReadFile(dir.file("worked.csv")),
              "Call Sign,40 m,20 m\n"
              "    VK2XYZ,1,0\n"
              "    VK3ABC,1,1\n"
              "    ZL1AA,1,0\n");
    EXPECT_EQ(settings->Read(Key::WrkdModePhone), wxT("All"));
    ScreenshotIfAsked(*WrkdWindow(), "worked_list_window");
}

TEST_F(WrkdWindowTest, BandChoicesOfTheHfListAndItsMarkingByContest)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 80 m ", "SSB");
    Add("2024-08-17 10:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 10:20:00", "ZL1AA", "160 m ", "CW ");
    OpenFrame(3);  // Trans-Tasman: 160, 80 and 40 m, two-hour blocks, a greyed CanWrk
    Press(LogWindow::Wrkd);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->exportButton, nullptr);
    ASSERT_NE(Panel()->canWorkCheck, nullptr);
    EXPECT_FALSE(Panel()->canWorkCheck->IsEnabled());
    EXPECT_EQ(Panel()->grid->GetNumberCols(), 4);  // Call Sign, 160 m, 80 m, 40 m
    // At 10:40 the two-hour block holds the 10:15 contact but not the 08:15 one, so only 40 m is
    // bracketed. The cells are narrower here than in the field day list.
    EXPECT_EQ(Row(0), (Cells{wxT("    VK3ABC"), wxT(""), wxT(" 1"), wxT("(1)")}));

    // "Selected" with no stored mask: 160 m and 80 m ticked.
    Choose(Panel()->bandRadio, wxT("Selected"));
    ASSERT_EQ(Panel()->bandChecks.size(), 3u);
    EXPECT_TRUE(Panel()->bandChecks[0]->GetValue());
    EXPECT_TRUE(Panel()->bandChecks[1]->GetValue());
    EXPECT_FALSE(Panel()->bandChecks[2]->GetValue());
    // The call sign and the two ticked bands; 40 m is left out although it was worked.
    EXPECT_EQ(Panel()->grid->GetNumberCols(), 3);
    EXPECT_EQ(Row(0), (Cells{wxT("    VK3ABC"), wxT(""), wxT(" 1")}));
    SetTicked(Panel()->bandChecks[0], false);

    // Leaving "Selected" keeps the mask; a new panel brings the boxes back.
    Choose(Panel()->bandRadio, wxT("All"));
    EXPECT_TRUE(Panel()->bandChecks.empty());
    // With 160 m unticked only the second box is set, which is the second bit of the mask, value
    // 2.
    EXPECT_EQ(settings->Read(Key::WrkdBandMaskLowBands), wxT("2"));
    Choose(Panel()->bandRadio, wxT("Selected"));
    WrkdWindow()->SetSize(WrkdWindow()->GetSize() + wxSize(20, 20));
    WrkdWindow()->BuildPanelNow();
    ASSERT_EQ(Panel()->bandChecks.size(), 3u);
    EXPECT_FALSE(Panel()->bandChecks[0]->GetValue());
    EXPECT_TRUE(Panel()->bandChecks[1]->GetValue());
    EXPECT_EQ(settings->Read(Key::WrkdBand), wxT("Selected"));
}
