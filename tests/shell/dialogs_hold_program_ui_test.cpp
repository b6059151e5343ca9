// The built program under a window manager, with its log windows open,
// used with the mouse and real X key events at a person's pace: while a
// dialog is open the main window takes no command, the dialog stands in
// front of every log window (also one the operator clicks), it opens
// centred on the main window every time it opens, and once a dialog over it
// closes (one of ours or the toolkit's folder chooser) it has the keyboard
// again (Esc closes it).
#include "core/config_record.h"
#include "core/frame_layout.h"
#include "core/text_field.h"
#include "support/program_session_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

constexpr int KeyPace = 250;  // ms between keys, as an operator types

// Clicks at a place of the main window's client area.
void ClickIn(const std::string& window, int x, int y)
{
    XdoTool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
    SleepMs(KeyPace);
}

// The place of a button on the main window's left strip, from its place on
// the strip.
struct LeftStripButton {
    int x, y;
};
constexpr LeftStripButton ConfigButton{10 + 45, 110 + 17};
constexpr LeftStripButton ViewLogButton{10 + 45, 155 + 17};

void ClickLeftStrip(const std::string& window, const LeftStripButton& button)
{
    const ScreenRect client = ClientRectOf(window);
    const FrameLayout l = ComputeFrameLayout(client.w, client.h, 1280);
    ClickIn(window, l.leftPanel.x + button.x, l.leftPanel.y + button.y);
}

// The window named `name` once it is shown, "" when none comes.
std::string WaitForWindow(const std::string& name) { return FindWindow(name); }

// Waits until no window is named `name`; whether it went.
bool WaitUntilGone(const std::string& name)
{
    for (int i = 0; i < 40; ++i) {
        if (XdoTool({"search", "--onlyvisible", "--name", name}, 5000).empty())
            return true;
        SleepMs(250);
    }
    return false;
}

std::vector<std::string> VisibleWindowsNamed(const std::string& name)
{
    std::vector<std::string> ids;
    std::istringstream lines(XdoTool({"search", "--onlyvisible", "--name", name}, 5000));
    for (std::string id; std::getline(lines, id);)
        if (!id.empty())
            ids.push_back(id);
    return ids;
}

// The dialog's frame centred on the main window's (a few pixels for the
// rounding and the title bar).
void ExpectCentredOn(const std::string& dialog, const std::string& mainWindow, const char* what, int opening)
{
    const ScreenRect d = FrameRectOf(dialog);
    const ScreenRect m = FrameRectOf(mainWindow);
    const int dx = (d.x + d.w / 2) - (m.x + m.w / 2);
    const int dy = (d.y + d.h / 2) - (m.y + m.h / 2);
    EXPECT_LE(std::abs(dx), 30) << what << " opening " << opening << " at " << d.x << "," << d.y << " " << d.w << "x"
                                << d.h << ", main " << m.x << "," << m.y << " " << m.w << "x" << m.h;
    EXPECT_LE(std::abs(dy), 30) << what << " opening " << opening << " at " << d.x << "," << d.y << " " << d.w << "x"
                                << d.h << ", main " << m.x << "," << m.y << " " << m.w << "x" << m.h;
}

const char* const LogWindowTitles[] = {"Logging Window", "All Log Window", "Worked Stations List", "Statistics Window"};

// The dialog stands in front of every log window.
void ExpectInFrontOfLogWindows(const std::string& dialog, const char* what)
{
    const std::vector<std::string> stack = Stacking();
    const auto dialogAt = std::find(stack.begin(), stack.end(), dialog);
    ASSERT_NE(dialogAt, stack.end()) << what;
    for (const char* title : LogWindowTitles) {
        for (const std::string& child : VisibleWindowsNamed(title)) {
            const auto childAt = std::find(stack.begin(), stack.end(), child);
            if (childAt != stack.end()) {
                EXPECT_LT(childAt - stack.begin(), dialogAt - stack.begin()) << title << " stands over " << what;
            }
        }
    }
}

// A point of `child`'s client area that `dialog` does not cover, relative
// to the child's client area; false when the dialog covers it all.
bool UncoveredPoint(const std::string& child, const std::string& dialog, int& x, int& y)
{
    const ScreenRect c = ClientRectOf(child);
    const ScreenRect d = FrameRectOf(dialog);
    for (int py = c.y + 10; py < c.y + c.h - 5; py += 15)
        for (int px = c.x + 10; px < c.x + c.w - 5; px += 15)
            if (px < d.x || px >= d.x + d.w || py < d.y || py >= d.y + d.h) {
                x = px - c.x;
                y = py - c.y;
                return true;
            }
    return false;
}

// Every shown log window asked to the front (as the window manager may put
// one) and clicked where `dialog` leaves it free, in its client area and
// on its title bar (away from the window menu's icon), as an operator
// reaching for the log while the dialog waits: the dialog stays in front of
// them all.
void ClickLogWindowsBehind(const std::string& dialog, const char* what)
{
    for (const char* title : LogWindowTitles) {
        for (const std::string& child : VisibleWindowsNamed(title)) {
            int x = 0, y = 0;
            if (!UncoveredPoint(child, dialog, x, y))
                continue;
            XdoTool({"windowraise", child});
            SleepMs(300);
            XdoTool({"mousemove", "--window", child, std::to_string(x), std::to_string(y), "click", "1"});
            SleepMs(500);
            ExpectInFrontOfLogWindows(dialog, (std::string(what) + " after a click on " + title).c_str());
            const ScreenRect frame = FrameRectOf(child);
            const ScreenRect client = ClientRectOf(child);
            const ScreenRect d = FrameRectOf(dialog);
            for (int px = frame.x + 40; px < frame.x + frame.w - 80; px += 20) {
                const int py = frame.y + (client.y - frame.y) / 2;
                if (px >= d.x && px < d.x + d.w && py >= d.y && py < d.y + d.h)
                    continue;
                XdoTool({"mousemove", std::to_string(px), std::to_string(py), "click", "1"});
                SleepMs(500);
                ExpectInFrontOfLogWindows(dialog,
                                          (std::string(what) + " after a click on the title of " + title).c_str());
                break;
            }
        }
    }
}

void CloseWithEsc(const std::string& dialog, const char* name)
{
    XdoTool({"windowactivate", "--sync", dialog});
    SleepMs(KeyPace);
    XdoTool({"key", "--delay", std::to_string(KeyPace), "Escape"});
    EXPECT_TRUE(WaitUntilGone(name)) << name << " stays open after Esc";
    SleepMs(500);
}

}  // namespace

TEST(DialogsHoldTheWindow, TheMainWindowTakesNoCommandAndDialogsStandCentredInFront)
{
    ASSERT_TRUE(DesktopToolsPresent())
        << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    // The log windows where the dialogs' buttons come: the Statistics window
    // over View Log's Close, the Worked List over the configuration's middle.
    const std::string work = MakeStationWorkFolder(dir, "[Frame]\nstatDispl=Yes\nwrkdDispl=Yes\nvlogDispl=Yes\n"
                                                        "[Stat]\nwindow=X 500 Y 400 W 600 H 400\n"
                                                        "[Wrkd]\nwindow=X 250 Y 150 W 379 H 379\n"
                                                        "[VLog]\nwindow=X 120 Y 60 W 600 H 300\n");

    std::unique_ptr<ChildProcess> windowManager;
    ASSERT_TRUE(StartWindowManager(windowManager, dir.path())) << "the window manager did not start";
    ChildProcess quon({BuildPath("quon")}, work, {{"QUON_TEST_AUTOCLOSE_MS", "240000"}});
    ASSERT_TRUE(quon.Started());
    const std::string window = FindWindow("Contest:  Remembrance Day");
    ASSERT_FALSE(window.empty()) << "no main window";
    ASSERT_FALSE(FindWindow("Statistics Window").empty());
    SleepMs(1500);
    XdoTool({"windowactivate", "--sync", window});
    SleepMs(1000);
    // A contact in the log, for the editor.
    TypeAtPace("VK3ABC", KeyPace);
    XdoTool({"key", "F7"});
    SleepMs(400);
    TypeAtPace("59001", KeyPace);
    XdoTool({"key", "Return"});
    SleepMs(1500);

    for (int opening = 1; opening <= 3; ++opening) {
        ClickLeftStrip(window, ViewLogButton);
        const std::string view = WaitForWindow("View Contest Log");
        ASSERT_FALSE(view.empty()) << "View Log did not open, opening " << opening;
        SleepMs(1000);
        ExpectCentredOn(view, window, "View Log", opening);
        ExpectInFrontOfLogWindows(view, "View Log");
        if (opening == 1) {
            ClickLogWindowsBehind(view, "View Log");
            // The main window's buttons do nothing while View Log is open:
            // Config opens no configuration, Statistics closes no window.
            ClickLeftStrip(window, ConfigButton);
            const ScreenRect client = ClientRectOf(window);
            const FrameLayout l = ComputeFrameLayout(client.w, client.h, 1280);
            ClickIn(window, l.topPanel.x + 170 + 35, l.topPanel.y + 2 + 8);
            SleepMs(1500);
            EXPECT_TRUE(XdoTool({"search", "--onlyvisible", "--name", "Contest Configuration"}, 5000).empty())
                << "the main window's Config opened the configuration over View Log";
            EXPECT_FALSE(VisibleWindowsNamed("Statistics Window").empty())
                << "the main window's Statistics button closed its window under View Log";
            EXPECT_FALSE(VisibleWindowsNamed("View Contest Log").empty());
            ExpectInFrontOfLogWindows(view, "View Log after clicks on the main window");
        }
        if (opening == 2) {
            // The editor over View Log (a double click on the contact), and
            // its Save ONLY, after which the log windows are redrawn.
            XdoTool({"mousemove", "--window", view, "355", "64", "click", "--repeat", "2", "--delay", "80", "1"});
            const std::string editor = WaitForWindow("Edit  QSO");
            ASSERT_FALSE(editor.empty()) << "no editor";
            SleepMs(1000);
            ExpectCentredOn(editor, window, "the editor", opening);
            ExpectInFrontOfLogWindows(editor, "the editor");
            ClickLeftStrip(window, ConfigButton);
            SleepMs(1000);
            EXPECT_TRUE(VisibleWindowsNamed("Contest Configuration").empty())
                << "the main window's Config opened the configuration over the editor";
            XdoTool({"mousemove", "--window", editor, "349", "327", "click", "1"});
            EXPECT_TRUE(WaitUntilGone("Edit  QSO")) << "Save ONLY did not close the editor";
            SleepMs(1500);
            ExpectInFrontOfLogWindows(view, "View Log after the editor");
        }
        if (opening == 3) {
            // The output dialog over View Log, closed with Esc: the next Esc
            // closes View Log, with no click to give it the keyboard.
            XdoTool({"mousemove", "--window", view, "567", "495", "click", "1"});
            const std::string output = WaitForWindow("Cabrillo File Output");
            ASSERT_FALSE(output.empty()) << "no Cabrillo dialog";
            SleepMs(1000);
            XdoTool({"key", "Escape"});
            EXPECT_TRUE(WaitUntilGone("Cabrillo File Output")) << "Esc did not close the Cabrillo dialog";
            SleepMs(KeyPace);
            XdoTool({"key", "Escape"});
            EXPECT_TRUE(WaitUntilGone("View Contest Log")) << "View Log stays open after Esc";
            continue;
        }
        CloseWithEsc(view, "View Contest Log");
    }

    // Once View Log is closed, the main window takes its commands again.
    for (int opening = 1; opening <= 2; ++opening) {
        ClickLeftStrip(window, ConfigButton);
        const std::string config = WaitForWindow("Contest Configuration");
        ASSERT_FALSE(config.empty()) << "Config did not open, opening " << opening;
        SleepMs(1000);
        ExpectCentredOn(config, window, "the configuration", opening);
        ExpectInFrontOfLogWindows(config, "the configuration");
        if (opening == 1)
            ClickLogWindowsBehind(config, "the configuration");
        if (opening == 2) {
            // The toolkit's folder chooser over it (Browse), closed with
            // Esc: the next Esc closes the configuration, with no click to
            // give it the keyboard.
            XdoTool({"mousemove", "--window", config, "197", "80", "click", "1"});
            ASSERT_FALSE(WaitForWindow("Select Contest Folder").empty()) << "Browse opened no folder chooser";
            SleepMs(1000);
            XdoTool({"key", "Escape"});
            EXPECT_TRUE(WaitUntilGone("Select Contest Folder")) << "Esc did not close the folder chooser";
            SleepMs(KeyPace);
            XdoTool({"key", "Escape"});
            EXPECT_TRUE(WaitUntilGone("Contest Configuration")) << "the configuration stays open after Esc";
            SleepMs(500);
            continue;
        }
        CloseWithEsc(config, "Contest Configuration");
    }

    const ChildResult end = CloseByAltF4(quon, window);
    EXPECT_TRUE(end.exited) << end.errors;
    EXPECT_EQ(end.errors.find("Gtk-"), std::string::npos) << end.errors;
}
