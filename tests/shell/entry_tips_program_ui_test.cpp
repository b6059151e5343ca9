// The built program under a window manager, with the pointer resting on the
// call field while the operator types and presses F1, as real X events at a
// person's pace: the help window opens and no tip of the field comes up
// over the clock box beside it.
#include "core/config_record.h"
#include "core/frame_layout.h"
#include "core/text_field.h"
#include "support/program_session_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

constexpr int KeyPace = 250;  // ms between keys, as an operator types

// The tips shown on the screen: mapped windows of the tooltip type.
std::vector<ScreenRect> ShownTips()
{
    std::vector<ScreenRect> tips;
    std::istringstream tree(RunAndCapture({"xwininfo", "-root", "-children"}, 5000));
    for (std::string line; std::getline(tree, line);) {
        const std::size_t at = line.find("0x");
        if (at == std::string::npos || line.find("children") != std::string::npos)
            continue;
        const std::string id = line.substr(at, line.find(' ', at) - at);
        const std::string type = RunAndCapture({"xprop", "-id", id, "_NET_WM_WINDOW_TYPE"}, 5000);
        if (type.find("_NET_WM_WINDOW_TYPE_TOOLTIP") == std::string::npos)
            continue;
        if (RunAndCapture({"xwininfo", "-id", id}, 5000).find("IsViewable") == std::string::npos)
            continue;
        tips.push_back(ClientRectOf(std::to_string(std::stoul(id, nullptr, 16))));
    }
    return tips;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Text(const ScreenRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

}  // namespace

TEST(EntryTipsProgram, NoTipComesUpOverTheClockAfterF1)
{
    ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    const std::string work = MakeStationWorkFolder(dir);

    std::unique_ptr<ChildProcess> windowManager;
    ASSERT_TRUE(StartWindowManager(windowManager, dir.path())) << "the window manager did not start";
    ChildProcess quon({BuildPath("quon")}, work, {{"QUON_TEST_AUTOCLOSE_MS", "120000"}});
    ASSERT_TRUE(quon.Started());
    const std::string window = MainWindowInFront("Contest:  Remembrance Day");
    ASSERT_FALSE(window.empty()) << "no main window";

    // The call field and the clock box on the screen, from the layout.
    const ScreenRect client = ClientRectOf(window);
    const FrameLayout l = ComputeFrameLayout(client.w, client.h, 1280);
    const int entryX = client.x + l.entryPanel.x, entryY = client.y + l.entryPanel.y;
    const ScreenRect clock{entryX + 115, entryY + 20, 150, 80};
    const int callX = 275 + 105 / 2, callY = 40 + 25 / 2;

    // The pointer rests on the call field: its tip shows (hovering is the
    // operator's own asking for it).
    XdoTool({"mousemove", std::to_string(entryX + callX), std::to_string(entryY + callY)});
    SleepMs(2500);
    const std::vector<ScreenRect> hovered = ShownTips();
    EXPECT_FALSE(hovered.empty()) << "no tip on the call field under the pointer (the check sees no tips)";

    // A call typed (the tip goes), then F1: the help window opens over the
    // main window and the field's tip stays down.
    TypeAtPace("VK3AB", KeyPace);
    SleepMs(1000);
    XdoTool({"key", "F1"});
    ASSERT_FALSE(FindWindow("Help").empty()) << "F1 opened no help window";
    for (int second = 0; second < 4; ++second) {
        SleepMs(1000);
        for (const ScreenRect& tip : ShownTips())
            EXPECT_FALSE(Overlap(tip, clock)) << "a tip at " << Text(tip) << " covers the clock box at " << Text(clock)
                                              << ", " << second + 1 << " s after F1";
    }
    CloseByAltF4(quon, window);
}
