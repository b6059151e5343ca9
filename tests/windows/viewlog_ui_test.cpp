#include "log_windows_fixture_ui.h"
#include "shell/child_place_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>

using namespace testing_support;

namespace {

class VLogWindowTest : public LogWindowsTest {
protected:
    // A Remembrance Day log: phone, CW, a duplicate, FM on 2 m and a digital
    // contact the next day.
    void FillLog()
    {
        Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
        Add("2024-08-17 08:20:00", "VK2XYZ", " 40 m ", "CW ");
        Add("2024-08-17 09:05:00", "VK2XYZ", " 40 m ", "CW ", "D", "0");
        Add("2024-08-17 10:00:00", "ZL1AA", " 20 m ", "SSB");
        Add("2024-08-17 10:30:00", "VK4DEF", "  2 m ", "FM ");
        Add("2024-08-18 01:00:00", "O'BRIEN", " 20 m ", "DIG");
    }
    VLogPanel* Panel() { return VLogWindow() ? VLogWindow()->panel : nullptr; }
    // The call column of every row shown.
    std::vector<wxString> Calls()
    {
        std::vector<wxString> calls;
        wxGrid* grid = Panel()->grid;
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            calls.push_back(grid->GetCellValue(r, 4));
        return calls;
    }
};

using CallList = std::vector<wxString>;

}  // namespace

TEST_F(VLogWindowTest, ShowsTheLogWithTheContestsColumnsAndFilters)
{
    FillLog();
    OpenFrame(1);
    Press(LogWindow::VLog);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Shell().VLogOpen, 1);
    EXPECT_EQ(VLogWindow()->GetTitle(), wxT("All Log Window"));
    EXPECT_EQ(FrameControls(frame).AllLogButton()->GetBackgroundColour(), wxColour(wxT("YELLOW GREEN")));
    wxGrid* grid = Panel()->grid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(frame->AllLogGrid(), grid);

    // First use: band "All", mode "Phone", order "Time".
    ASSERT_EQ(grid->GetNumberCols(), 9);
    const char* labels[] = {"Date", "Time", "Freq/\nBand", "Mode", "Call\nSign", "Exch\nSent", "Ecvh\nRcvd", "Pts",
                            "Name/Comment"};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(grid->GetColLabelValue(c), wxString::FromUTF8(labels[c])) << c;
    EXPECT_EQ(Calls(), (CallList{wxT("    VK3ABC"), wxT("    ZL1AA"), wxT("    VK4DEF")}));
    EXPECT_EQ(grid->GetCellValue(0, 0), wxT("2024-08-17"));
    EXPECT_EQ(grid->GetCellValue(1, 0), wxT(""));  // same date, not repeated
    EXPECT_EQ(grid->GetCellValue(0, 1), wxT("08:15"));
    EXPECT_EQ(grid->GetCellValue(0, 5), wxT("59001"));
    EXPECT_EQ(grid->GetCellBackgroundColour(2, 0), wxColour(208, 237, 164));  // FM: light green

    // Every mode: the duplicate shows red with white text, CW cyan.
    Choose(Panel()->modeBox, wxT("All"));
    grid = Panel()->grid;
    EXPECT_EQ(Calls(), (CallList{wxT("    VK3ABC"), wxT("    VK2XYZ"), wxT("    VK2XYZ"), wxT("    ZL1AA"),
                              wxT("    VK4DEF"), wxT("    O'BRIEN")}));
    EXPECT_EQ(grid->GetCellBackgroundColour(2, 4), wxColour(255, 0, 0));
    EXPECT_EQ(grid->GetCellTextColour(2, 4), wxColour(255, 255, 255));
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 6), wxColour(0, 255, 255));
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 8), grid->GetDefaultCellBackgroundColour());
    EXPECT_EQ(grid->GetCellValue(5, 0), wxT("2024-08-18"));
    EXPECT_EQ(settings->Read(Key::VLogMode), wxT("All"));

    // "Selected": 20 band boxes, 160 m and 20 m ticked at first use.
    Choose(Panel()->bandBox, wxT("Selected"));
    ASSERT_EQ(Panel()->bandChecks.size(), 20u);
    EXPECT_EQ(Panel()->bandCheckCount, 20);
    EXPECT_TRUE(Panel()->bandChecks[0]->GetValue());
    EXPECT_TRUE(Panel()->bandChecks[3]->GetValue());
    EXPECT_EQ(Calls(), (CallList{wxT("    ZL1AA"), wxT("    O'BRIEN")}));
    SetTicked(Panel()->bandChecks[2], true);  // 40 m
    EXPECT_EQ(Panel()->grid->GetNumberRows(), 5);

    // The order by call; the band "HF" hides 2 m.
    Choose(Panel()->listOrderBox, wxT("Call"));
    EXPECT_EQ(Calls().front(), wxT("    O'BRIEN"));
    Choose(Panel()->bandBox, wxT("HF"));
    EXPECT_TRUE(Panel()->bandChecks.empty());
    EXPECT_EQ(settings->Read(Key::VLogBandMask), wxT("13"));  // boxes 0, 2 and 3
    EXPECT_EQ(Calls(), (CallList{wxT("    O'BRIEN"), wxT("    VK2XYZ"), wxT("    VK2XYZ"), wxT("    VK3ABC"),
                              wxT("    ZL1AA")}));
}

TEST_F(VLogWindowTest, ChoicesAndPlaceSurviveAResizeAndAReopen)
{
    FillLog();
    OpenFrame(1);
    frame->SetSize(0, 0, 1280, 1000);  // a log area wide enough for the window
    PumpEvents(100);
    Press(LogWindow::VLog);
    Choose(Panel()->modeBox, wxT("All"));
    Choose(Panel()->bandBox, wxT("Selected"));
    SetTicked(Panel()->bandChecks[2], true);
    SetTicked(Panel()->bandChecks[0], false);

    // A new size makes a new panel: it comes back with the same choices.
    const wxPoint origin = LogAreaOrigin(frame);  // places are counted from it
    VLogWindow()->SetSize(origin.x + 5, origin.y + 30, 860, 560);
    VLogWindow()->BuildPanelNow();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->size, VLogWindow()->GetClientSize());
    EXPECT_EQ(Panel()->bandBox->GetStringSelection(), wxT("Selected"));
    ASSERT_EQ(Panel()->bandChecks.size(), 20u);
    EXPECT_FALSE(Panel()->bandChecks[0]->GetValue());
    EXPECT_TRUE(Panel()->bandChecks[2]->GetValue());
    EXPECT_EQ(Panel()->grid->GetNumberRows(), 5);  // 40 m and 20 m, every mode
    EXPECT_EQ(Panel()->grid->GetSize().x, 800);     // at most 800 wide

    // The button closes the window that has the focus, then opens it again
    // where it was.
    Shell().VLogActive = 1;
    Press(LogWindow::VLog);
    PumpEvents(50);
    EXPECT_EQ(Shell().VLogOpen, 0);
    EXPECT_EQ(FrameControls(frame).AllLogButton()->GetBackgroundColour(), frame->ButtonColour());
    EXPECT_EQ(settings->Read(Key::VLogWindow), wxT("X 5 Y 30 W 860 H 560"));
    Press(LogWindow::VLog);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(VLogWindow()->GetPosition(), origin + wxPoint(5, 30));
    EXPECT_EQ(VLogWindow()->GetSize(), wxSize(860, 560));
    EXPECT_EQ(Panel()->modeBox->GetStringSelection(), wxT("All"));
    EXPECT_EQ(Panel()->listOrderBox->GetStringSelection(), wxT("Time"));  // never kept
    EXPECT_EQ(Panel()->grid->GetNumberRows(), 5);
    ScreenshotIfAsked(*VLogWindow(), "all_log_window");
}

TEST_F(VLogWindowTest, NoContestConfiguredShowsNoGrid)
{
    FillLog();
    OpenFrame(1);
    SetField(Config().cf_Contest, wxString::FromUTF8(PaddedContestName(0)));
    Press(LogWindow::VLog);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->grid == nullptr || !Panel()->grid->IsShown());
    EXPECT_EQ(Panel()->Shown().RowCount(), 0u);
}
