#include "log_windows_fixture_ui.h"
#include "shell/child_place_ui.h"
#include "shell/logging_ui.h"
#include "support/program_session_ui.h"
#include "support/quon_frame_test_access_ui.h"

#include <gtk/gtk.h>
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
    int VLogRows() { return VLogWindow()->panel->grid->GetNumberRows(); }
    int WrkdRows() { return WrkdWindow()->panel->grid->GetNumberRows(); }
    // Lets the main loop run until the chart counts `contacts` (at most
    // four seconds).
    void WaitForContacts(int contacts)
    {
        for (int i = 0; i < 400 && StatContacts() != contacts; ++i)
            PumpEvents(10);
    }
    int StatContacts()
    {
        int n = 0;
        for (const StatHour& h : StatWindow()->panel->canvas->bins.hours)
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
        for (wxWindow* w : {static_cast<wxWindow*>(VLogWindow()), static_cast<wxWindow*>(WrkdWindow()),
                            static_cast<wxWindow*>(StatWindow())})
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

TEST_F(LogWindowsTogether, ALoggedContactReachesAllThreeWindowsThroughTheMainLoop)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", "SSB");
    OpenFrame(1);
    OpenAll();
    ASSERT_TRUE(PanelsReady());
    for (wxWindow* child : {static_cast<wxWindow*>(VLogWindow()), static_cast<wxWindow*>(WrkdWindow()),
                            static_cast<wxWindow*>(StatWindow())})
        EXPECT_NE(std::find(OpenChildren.begin(), OpenChildren.end(), child), OpenChildren.end());
    EXPECT_EQ(VLogRows(), 2);
    EXPECT_EQ(WrkdRows(), 2);
    EXPECT_EQ(StatContacts(), 2);

    // The contact as Log QSO stores it, then the full refresh it asks for.
    Add("2024-08-17 10:35:00", "ZL1AA", " 20 m ", "SSB");
    frame->RequestRefresh(true, wxT("QuonFrame::OnButtonSave"));
    EXPECT_EQ(VLogRows(), 2);  // nothing before the tick
    Tick();
    // The log is read off the main thread; the windows take what was read
    // as an event of the main loop.
    WaitForContacts(3);
    EXPECT_EQ(VLogRows(), 3);
    EXPECT_EQ(VLogWindow()->panel->grid->GetCellValue(2, 4), wxT("    ZL1AA"));
    ASSERT_EQ(WrkdRows(), 3);
    EXPECT_EQ(WrkdWindow()->panel->grid->GetCellValue(2, 0), wxT("    ZL1AA"));
    EXPECT_EQ(StatContacts(), 3);
    EXPECT_EQ(StatWindow()->panel->canvas->bins.hours[HourBinOf(std::string("2024-08-17 10:35:00"))].qsos, 1);

    // A refresh of the logging grid alone leaves the log windows as they are.
    Add("2024-08-17 10:38:00", "VK4DEF", " 20 m ", "SSB");
    frame->RequestRefresh(false, wxT("QuonFrame::OnCallSign"));
    Tick();
    EXPECT_EQ(VLogRows(), 3);

    // A new contest closes them all, and they stay closed at the next start.
    CloseLogWindows(*frame);
    PumpEvents(50);
    EXPECT_EQ(Shell().VLogOpen + Shell().WrkdOpen + Shell().StatOpen, 0);
    EXPECT_EQ(VLogWindow(), nullptr);
    EXPECT_EQ(WrkdWindow(), nullptr);
    EXPECT_EQ(StatWindow(), nullptr);
    EXPECT_EQ(settings->Read(Key::VLogDisplayed), wxT("No"));
    EXPECT_EQ(settings->Read(Key::StatDisplayed), wxT("No"));
}

TEST_F(LogWindowsTogether, ContactsStoredWhileTheLogIsReadAllReachTheWindows)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    OpenFrame(1);
    OpenAll();
    ASSERT_TRUE(PanelsReady());
    // Three contacts in quick succession, a refresh asked for after each
    // (the later ones while the first is being read, as another station's
    // contacts come).
    const char* const calls[] = {"ZL1AA", "VK4DEF", "JA1XYZ"};
    const char* const times[] = {"2024-08-17 09:01:00", "2024-08-17 09:02:00", "2024-08-17 11:03:00"};
    for (int i = 0; i < 3; ++i) {
        Add(times[i], calls[i], " 20 m ", "SSB");
        frame->RequestRefresh(true, wxT("QuonFrame::OnButtonSave"));
        Tick();
    }
    WaitForContacts(4);
    FinishLogWindowsRefresh();  // a refresh asked for meanwhile comes after the first
    ASSERT_EQ(VLogRows(), 4);
    EXPECT_EQ(VLogWindow()->panel->grid->GetCellValue(3, 4), wxT("    JA1XYZ"));
    EXPECT_EQ(WrkdRows(), 4);
    EXPECT_EQ(StatContacts(), 4);
    const StatBins& bins = StatWindow()->panel->canvas->bins;
    EXPECT_EQ(bins.hours[9].qsos, 2);
    EXPECT_EQ(bins.hours[11].qsos, 1);
}

TEST_F(LogWindowsTogether, AnotherStationsContactEditAndDeleteReachEveryWindowThroughTheChangedRows)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", "SSB");
    Add("2024-08-17 09:25:00", "ZL1AA", " 20 m ", "SSB");
    OpenFrame(1);
    OpenAll();
    ASSERT_TRUE(PanelsReady());
    ASSERT_EQ(StatContacts(), 3);
    // The windows opened one by one, each reading the whole log: the first
    // refresh makes the models of those the last read left out.
    frame->RequestRefresh(true, wxT("LogWindowsTest"));
    Tick();
    FinishLogWindowsRefresh();

    // Another station, on a connection of its own to the same log: a
    // contact stored, then the refresh its message brings.
    AddByAnotherStation("2024-08-17 11:05:00", "JA1XYZ", " 20 m ", "SSB");
    frame->RequestRefresh(true, wxT("LogWindowsTest"));
    Tick();
    WaitForContacts(4);
    FinishLogWindowsRefresh();
    EXPECT_FALSE(LastLogWindowsRead().whole);
    EXPECT_EQ(LastLogWindowsRead().rowsRead, 1u);
    EXPECT_TRUE(LastLogWindowsRead().modelsFollowed);
    ASSERT_EQ(VLogRows(), 4);
    EXPECT_EQ(VLogWindow()->panel->grid->GetCellValue(3, 4), wxT("    JA1XYZ"));
    ASSERT_EQ(WrkdRows(), 4);
    EXPECT_EQ(WrkdWindow()->panel->grid->GetCellValue(0, 0), wxT("    JA1XYZ"));
    EXPECT_EQ(StatWindow()->panel->canvas->bins.hours[11].qsos, 1);

    // An edit and a delete by that station.
    RunByAnotherStation("UPDATE contLog SET sql_callSign = 'VK2XYW', sql_homeSign = 'VK2XYW', "
                        "sql_zDTime = '2024-08-17 10:20:00' WHERE sql_callSign = 'VK2XYZ';");
    RunByAnotherStation("DELETE FROM contLog WHERE sql_callSign = 'ZL1AA';");
    frame->RequestRefresh(true, wxT("LogWindowsTest"));
    Tick();
    WaitForContacts(3);
    FinishLogWindowsRefresh();
    EXPECT_FALSE(LastLogWindowsRead().whole);
    EXPECT_EQ(LastLogWindowsRead().rowsRead, 1u);  // the edited row; the deleted one is gone
    EXPECT_TRUE(LastLogWindowsRead().modelsFollowed);
    ASSERT_EQ(VLogRows(), 3);
    EXPECT_EQ(VLogWindow()->panel->grid->GetCellValue(1, 4), wxT("    VK2XYW"));
    ASSERT_EQ(WrkdRows(), 3);
    EXPECT_EQ(WrkdWindow()->panel->grid->GetCellValue(2, 0), wxT("    VK3ABC"));
    const StatBins& bins = StatWindow()->panel->canvas->bins;
    EXPECT_EQ(bins.hours[9].qsos, 0);
    EXPECT_EQ(bins.hours[10].qsos, 1);
}

TEST_F(LogWindowsTogether, AnOpenedWindowShowsItsHeadingsUntilItsRowsComeAndAResizeReadsNothing)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", "SSB");
    OpenFrame(1);
    wxCommandEvent press(wxEVT_BUTTON);
    frame->OnButtonVLog(press);
    ASSERT_NE(VLogWindow(), nullptr);
    VLogWindow()->BuildPanelNow();
    ASSERT_NE(VLogWindow()->panel, nullptr);
    wxGrid* grid = VLogWindow()->panel->grid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetNumberCols(), 9);
    EXPECT_EQ(grid->GetColLabelValue(4), wxT("Call\nSign"));
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_TRUE(LogWindowsReadPending());
    // The rows come as an event of the main loop.
    for (int i = 0; i < 400 && VLogRows() == 0; ++i)
        PumpEvents(10);
    EXPECT_EQ(VLogRows(), 2);
    EXPECT_FALSE(LogWindowsReadPending());
    Press(LogWindow::Wrkd);
    ASSERT_EQ(WrkdRows(), 2);

    // A contact stored without a refresh, then each window made taller: the
    // rows they show are laid out anew, not read again.
    Add("2024-08-17 10:35:00", "ZL1AA", " 20 m ", "SSB");
    const int gridHeight = VLogWindow()->panel->grid->GetSize().y;
    for (LogChild* child : {static_cast<LogChild*>(VLogWindow()), static_cast<LogChild*>(WrkdWindow())}) {
        child->SetClientSize(child->GetClientSize() + wxSize(0, 60));
        child->BuildPanelNow();
        EXPECT_FALSE(LogWindowsReadPending()) << child->GetTitle();
    }
    ASSERT_EQ(VLogWindow()->panel->size, VLogWindow()->GetClientSize());
    EXPECT_GT(VLogWindow()->panel->grid->GetSize().y, gridHeight);
    EXPECT_EQ(VLogRows(), 2);
    EXPECT_EQ(VLogWindow()->panel->grid->GetCellValue(1, 4), wxT("    VK2XYZ"));
    EXPECT_EQ(WrkdRows(), 2);
    // A choice of the window's own reads the log again.
    Choose(VLogWindow()->panel->modeBox, wxT("All"));
    EXPECT_EQ(VLogRows(), 3);
}

TEST_F(LogWindowsTogether, ChoicesMadeWhileTheLogIsReadAreReadAfterItAndAClosedWindowTakesNothing)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 09:20:00", "VK2XYZ", " 20 m ", "CW ");
    OpenFrame(1);
    OpenAll();
    StatPanel* stat = StatWindow()->panel;
    SetTicked(stat->scaleCheck, true);
    // Three choices in quick succession: the first starts a read, the other
    // two wait for it; the all-log window closes meanwhile.
    Choose(VLogWindow()->panel->modeBox, wxT("All"), false);
    Choose(WrkdWindow()->panel->modeRadio, wxT("CW"), false);
    Choose(stat->bandBox, wxT(" 20 m "), false);
    EXPECT_TRUE(LogWindowsReadPending());
    VLogWindow()->Close(true);
    PumpEvents(50);
    FinishLogWindowsRefresh();
    EXPECT_EQ(VLogWindow(), nullptr);
    EXPECT_FALSE(LogWindowsReadPending());
    ASSERT_EQ(WrkdRows(), 1);
    EXPECT_EQ(WrkdWindow()->panel->grid->GetCellValue(0, 0), wxT("    VK2XYZ"));
    EXPECT_EQ(StatContacts(), 1);
    EXPECT_EQ(settings->Read(Key::StatBand), wxT(" 20 m "));
    // A band chosen leaves the "All" Score Scale box as it was.
    EXPECT_TRUE(stat->scaleCheck->GetValue());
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
    VLogWindow()->SetSize(origin.x, origin.y + 300, 700, 390);
    WrkdWindow()->SetSize(origin.x + 400, origin.y, 380, 280);
    StatWindow()->SetSize(origin.x + 350, origin.y + 350, 410, 390);
    VLogWindow()->BuildPanelNow();
    WrkdWindow()->BuildPanelNow();
    StatWindow()->BuildPanelNow();
    Choose(VLogWindow()->panel->modeBox, wxT("All"));
    Choose(WrkdWindow()->panel->modeRadio, wxT("CW"));
    EXPECT_EQ(VLogRows(), 2);
    EXPECT_EQ(WrkdRows(), 1);
    ScreenshotOfAll("log_windows_beside_the_main_window");

    // The statistics window is closed by its button while it has the focus.
    Shell().StatActive = 1;
    const wxWindow* stat = StatWindow();
    Press(LogWindow::Stat);
    PumpEvents(50);
    EXPECT_EQ(Shell().StatOpen, 0);
    EXPECT_EQ(StatWindow(), nullptr);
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
    frame->SetSize(0, 0, 1200, 900);  // the main window as it was left
    for (int i = 0; i < 40 && !(VLogWindow() && VLogWindow()->panel && WrkdWindow() &&
                                WrkdWindow()->panel);
         ++i)
        PumpEvents(25);
    ASSERT_NE(VLogWindow(), nullptr);
    ASSERT_NE(WrkdWindow(), nullptr);
    EXPECT_EQ(StatWindow(), nullptr);
    EXPECT_EQ(Shell().VLogOpen, 1);
    EXPECT_EQ(Shell().WrkdOpen, 1);
    const wxPoint area = LogAreaOrigin(frame);
    EXPECT_EQ(VLogWindow()->GetRect(), wxRect(area.x, area.y + 300, 700, 390));
    EXPECT_EQ(WrkdWindow()->GetRect(), wxRect(area.x + 400, area.y, 380, 280));
    ASSERT_NE(VLogWindow()->panel, nullptr);
    EXPECT_EQ(VLogWindow()->panel->modeBox->GetStringSelection(), wxT("All"));
    ASSERT_NE(WrkdWindow()->panel, nullptr);
    EXPECT_EQ(WrkdWindow()->panel->modeRadio->GetStringSelection(), wxT("CW"));
    FinishLogWindowsRefresh();  // the rows they read
    EXPECT_EQ(VLogRows(), 2);
}

namespace {

// The window's frame on the screen as the window manager draws it (its
// client area when no window manager frames it).
wxRect OuterRect(wxWindow* window)
{
    GtkWidget* widget = window ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow)
        return window ? window->GetScreenRect() : wxRect();
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gdkWindow, &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}

class ChildWindowsInTheLogArea : public LogWindowsTogether {
protected:
    // The keyboard goes to `window`, as when the operator clicks into it (no
    // window manager runs in the test program: the pointer and the X focus
    // are put on it).
    void FocusOnWindow(wxWindow* window)
    {
        const wxRect r = window->GetScreenRect();
        XdoTool({"mousemove", std::to_string(r.x + r.width / 2), std::to_string(r.y + 10)});
        XdoTool({"windowfocus", "--sync", XWindowIdOf(window)});
    }
    // No child window covers anything on the strips around the log area:
    // the entry fields and their key hints, the buttons, the score and
    // summary boxes.
    void ExpectStripsUncovered(const std::string& what)
    {
        const QuonFrameTestAccess controls(*frame);
        const wxWindow* strips[] = {controls.TopPanel(), frame->leftPanel,           frame->entryPanel,
                                    frame->rightPanel,   controls.BottomLeftPanel(), frame->bottomRightPanel};
        wxTopLevelWindow* children[] = {FrameControls(frame).LoggingWindow(), VLogWindow(), WrkdWindow(), StatWindow()};
        for (wxTopLevelWindow* child : children) {
            ASSERT_NE(child, nullptr) << what;
            const wxRect outer = OuterRect(child);
            for (const wxWindow* strip : strips) {
                const wxRect r = strip->GetScreenRect();
                if (r.width <= 0 || r.height <= 0)
                    continue;
                EXPECT_FALSE(outer.Intersects(r))
                    << what << ": " << child->GetTitle() << " at " << outer.x << "," << outer.y << " " << outer.width
                    << "x" << outer.height << " covers a strip at " << r.x << "," << r.y << " " << r.width << "x"
                    << r.height;
            }
        }
    }
    void Settle()
    {
        const auto loggingWindowShown = [this] {
            const LgngChild* window = FrameControls(frame).LoggingWindow();
            return window && window->IsShownOnScreen();
        };
        for (int i = 0; i < 40 && !(PanelsReady() && loggingWindowShown()); ++i)
            PumpEvents(25);
        PumpEvents(600);  // the window manager puts the frames round them
    }
};

}  // namespace

// Three contests; each log window at its default place (nothing stored), at
// a stored place over the entry line, and at the reset place a stored
// geometry too small to use gives.  The main window is the smallest one the
// program keeps at start (850 x 650).  (The program's own test under a
// window manager, operator_program_ui_test.cpp, checks the same with the
// frames round the windows.)
TEST_F(ChildWindowsInTheLogArea, DefaultStoredAndResetPlacesLeaveTheStripsFree)
{
    struct Geometry {
        const char* what;
        const char* lgng;  // nullptr: nothing stored
        const char* other;
    } const geometries[] = {
        {"default", nullptr, nullptr},
        {"stored over the entry line", "X 0 Y 420 W 379 H 479", "X 0 Y 400 W 750 H 580"},
        {"reset", "X 0 Y 0 W 379 H 40", "X 5 Y 5 W 750 H 40"},
    };
    for (const int contest : {1, 7, 12}) {
        for (const Geometry& g : geometries) {
            const std::string what = "contest " + std::to_string(contest) + ", " + g.what;
            for (const SettingKey* key : {&ShellKey::LgngWindow, &Key::VLogWindow, &Key::WrkdWindow, &Key::StatWindow})
                settings->Delete(*key);
            for (const SettingKey* key : {&Key::VLogDisplayed, &Key::WrkdDisplayed, &Key::StatDisplayed})
                settings->Write(*key, wxT("No"));
            if (g.lgng) {
                settings->Write(ShellKey::LgngWindow, wxString::FromUTF8(g.lgng));
                for (const SettingKey* key : {&Key::VLogWindow, &Key::WrkdWindow, &Key::StatWindow})
                    settings->Write(*key, wxString::FromUTF8(g.other));
            }
            OpenFrame(contest);
            PumpEvents(300);
            OpenAll();
            Settle();
            ExpectStripsUncovered(what);
            CloseFrame();
            // As at the next start of the program.
            Shell().VLogOpen = Shell().WrkdOpen = Shell().StatOpen = 0;
        }
    }
}

// Ctrl+F5 and Ctrl+F7 typed in the statistics window as in the main window:
// the all-log window opens, and the statistics window, which has the focus,
// closes.
TEST_F(ChildWindowsInTheLogArea, MainWindowKeysWorkInAChildWindow)
{
    OpenFrame(1);
    frame->SetSize(0, 0, 1200, 900);
    PumpEvents(300);
    Press(LogWindow::Stat);
    Settle();
    ASSERT_NE(StatWindow(), nullptr);
    FocusOnWindow(StatWindow());
    for (int i = 0; i < 40 && !Shell().StatActive; ++i)
        PumpEvents(25);
    ASSERT_EQ(Shell().StatActive, 1) << "the statistics window did not get the focus";

    XdoTool({"key", "ctrl+F5"});
    for (int i = 0; i < 40 && !VLogWindow(); ++i)
        PumpEvents(25);
    EXPECT_EQ(Shell().VLogOpen, 1);
    ASSERT_NE(VLogWindow(), nullptr);

    Settle();
    FocusOnWindow(StatWindow());
    for (int i = 0; i < 40 && !Shell().StatActive; ++i)
        PumpEvents(25);
    ASSERT_EQ(Shell().StatActive, 1);
    XdoTool({"key", "ctrl+F7"});
    for (int i = 0; i < 40 && StatWindow(); ++i)
        PumpEvents(25);
    EXPECT_EQ(Shell().StatOpen, 0);
    EXPECT_EQ(StatWindow(), nullptr);
    EXPECT_EQ(Shell().VLogOpen, 1);
}
