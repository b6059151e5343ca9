#include "log_windows_fixture_ui.h"
#include "shell/child_place_ui.h"

#include <wx/grid.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace testing_support;

namespace {

class LogWindowsTogether : public LogWindowsTest {
protected:
    void OpenAll()
    {
        Press(LogWindow::Stat);
        Press(LogWindow::Wrkd);
        Press(LogWindow::VLog);
    }
    int VLogRows() { return frame->vlogChild->panel->grid->GetNumberRows(); }
    int WrkdRows() { return frame->wrkdChild->panel->grid->GetNumberRows(); }
    int StatContacts()
    {
        int n = 0;
        for (const StatHour& h : frame->statChild->panel->canvas->bins.hours)
            n += h.qsos;
        return n;
    }
    // A picture of the screen part that holds the main window and the log
    // windows, when QUON_SCREENSHOT_DIR names a folder.
    void ScreenshotOfAll(const std::string& name)
    {
        const char* folder = std::getenv("QUON_SCREENSHOT_DIR");
        if (!folder || !*folder)
            return;
        wxRect all = frame->GetScreenRect();
        for (wxWindow* w : {static_cast<wxWindow*>(frame->vlogChild), static_cast<wxWindow*>(frame->wrkdChild),
                            static_cast<wxWindow*>(frame->statChild)})
            if (w)
                all.Union(w->GetScreenRect());
        PumpEvents(800);
        RunAndCapture({"import", "-window", "root", "-crop",
                       std::to_string(all.width) + "x" + std::to_string(all.height) + "+" + std::to_string(all.x) +
                           "+" + std::to_string(all.y),
                       std::string(folder) + "/" + name + ".png"},
                      10000);
    }
};

}  // namespace

TEST_F(LogWindowsTogether, ALoggedContactReachesAllThreeWindowsWithinOneTick)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", "SSB");
    OpenFrame(1);
    OpenAll();
    ASSERT_TRUE(PanelsReady());
    for (wxWindow* child : {static_cast<wxWindow*>(frame->vlogChild), static_cast<wxWindow*>(frame->wrkdChild),
                            static_cast<wxWindow*>(frame->statChild)})
        EXPECT_NE(std::find(OpenChildren.begin(), OpenChildren.end(), child), OpenChildren.end());
    EXPECT_EQ(VLogRows(), 2);
    EXPECT_EQ(WrkdRows(), 2);
    EXPECT_EQ(StatContacts(), 2);

    // The contact as Log QSO stores it, then the full refresh it asks for.
    Add("2024-08-17 10:35:00", "ZL1AA", " 20 m ", "SSB");
    frame->RequestRefresh(true, wxT("QuonFrame::OnButtonSave"));
    EXPECT_EQ(VLogRows(), 2);  // nothing before the tick
    Tick();
    EXPECT_EQ(VLogRows(), 3);
    EXPECT_EQ(frame->vlogChild->panel->grid->GetCellValue(2, 4), wxT("    ZL1AA"));
    ASSERT_EQ(WrkdRows(), 3);
    EXPECT_EQ(frame->wrkdChild->panel->grid->GetCellValue(2, 0), wxT("    ZL1AA"));
    EXPECT_EQ(StatContacts(), 3);

    // A refresh of the logging grid alone leaves the log windows as they are.
    Add("2024-08-17 10:38:00", "VK4DEF", " 20 m ", "SSB");
    frame->RequestRefresh(false, wxT("QuonFrame::OnCallSign"));
    Tick();
    EXPECT_EQ(VLogRows(), 3);

    // A new contest closes them all, and they stay closed at the next start.
    CloseLogWindows(*frame);
    PumpEvents(50);
    EXPECT_EQ(Shell().VLogOpen + Shell().WrkdOpen + Shell().StatOpen, 0);
    EXPECT_EQ(frame->vlogChild, nullptr);
    EXPECT_EQ(frame->wrkdChild, nullptr);
    EXPECT_EQ(frame->statChild, nullptr);
    EXPECT_EQ(settings->Read(Key::VLogDisplayed), wxT("No"));
    EXPECT_EQ(settings->Read(Key::StatDisplayed), wxT("No"));
}

TEST_F(LogWindowsTogether, OpenWindowsPlacesAndFiltersSurviveARestart)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", "CW ");
    OpenFrame(1);
    frame->SetSize(0, 0, 1200, 900);
    PumpEvents(50);
    OpenAll();
    // Places are counted from the main window's log area, where the windows
    // stand side by side.
    const wxPoint origin = LogAreaOrigin(frame);
    frame->vlogChild->SetSize(origin.x, origin.y + 300, 700, 390);
    frame->wrkdChild->SetSize(origin.x + 400, origin.y, 380, 280);
    frame->statChild->SetSize(origin.x + 350, origin.y + 350, 410, 390);
    frame->vlogChild->BuildPanelNow();
    frame->wrkdChild->BuildPanelNow();
    frame->statChild->BuildPanelNow();
    Choose(frame->vlogChild->panel->modeBox, wxT("All"));
    Choose(frame->wrkdChild->panel->modeRadio, wxT("CW"));
    EXPECT_EQ(VLogRows(), 2);
    EXPECT_EQ(WrkdRows(), 1);
    ScreenshotOfAll("log_windows_beside_the_main_window");

    // The statistics window is closed by its button while it has the focus.
    Shell().StatActive = 1;
    const wxWindow* stat = frame->statChild;
    Press(LogWindow::Stat);
    PumpEvents(50);
    EXPECT_EQ(Shell().StatOpen, 0);
    EXPECT_EQ(frame->statChild, nullptr);
    EXPECT_EQ(std::find(OpenChildren.begin(), OpenChildren.end(), stat), OpenChildren.end());

    CloseFrame();
    EXPECT_EQ(settings->Read(Key::VLogDisplayed), wxT("Yes"));
    EXPECT_EQ(settings->Read(Key::WrkdDisplayed), wxT("Yes"));
    EXPECT_EQ(settings->Read(Key::StatDisplayed), wxT("No"));
    EXPECT_EQ(settings->Read(Key::VLogWindow), wxT("X 0 Y 300 W 700 H 390"));
    EXPECT_EQ(settings->Read(Key::WrkdWindow), wxT("X 400 Y 0 W 380 H 280"));
    EXPECT_EQ(settings->Read(Key::StatWindow), wxT("X 350 Y 350 W 410 H 390"));

    // The next start opens the two windows where they were, with their
    // filters.
    ResetShellState();
    Shell().AppConfig = settings.get();
    Shell().ConfigFolder = dir.wxPath();
    Shell().ContestFolder = dir.wxPath();
    OpenFrame(1);
    for (int i = 0; i < 40 && !(frame->vlogChild && frame->vlogChild->panel && frame->wrkdChild &&
                                frame->wrkdChild->panel);
         ++i)
        PumpEvents(25);
    ASSERT_NE(frame->vlogChild, nullptr);
    ASSERT_NE(frame->wrkdChild, nullptr);
    EXPECT_EQ(frame->statChild, nullptr);
    EXPECT_EQ(Shell().VLogOpen, 1);
    EXPECT_EQ(Shell().WrkdOpen, 1);
    const wxPoint area = LogAreaOrigin(frame);
    EXPECT_EQ(frame->vlogChild->GetRect(), wxRect(area.x, area.y + 300, 700, 390));
    EXPECT_EQ(frame->wrkdChild->GetRect(), wxRect(area.x + 400, area.y, 380, 280));
    ASSERT_NE(frame->vlogChild->panel, nullptr);
    EXPECT_EQ(frame->vlogChild->panel->modeBox->GetStringSelection(), wxT("All"));
    ASSERT_NE(frame->wrkdChild->panel, nullptr);
    EXPECT_EQ(frame->wrkdChild->panel->modeRadio->GetStringSelection(), wxT("CW"));
    EXPECT_EQ(VLogRows(), 2);
}
