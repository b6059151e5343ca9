// The built program under a window manager, used as an operator uses it:
// typed into with real X key events at a person's pace (xdotool), so that
// every character must arrive, in order, in every entry field, however the
// keys fall against the program's 250 ms tick; and closed and started again
// with its child windows, which must come back where they were.
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "support/program_session_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <memory>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const char* const Title = "VK2KEY  -  Contest:  Remembrance Day  -  Catg:  Single Op  -  Quon (Ver 4.13.1)";

// Presses named keys ("space", "Tab", "F6", "BackSpace", "Return"), then
// gives the program a tick and a half to act on a queued one, as a person
// pauses after moving to the next field.
void Press(const std::string& key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        XdoTool({"key", key});
    SleepMs(400);
}

struct Typed {
    int delay;
    const char* call;
    const char* sent;
    const char* received;
    const char* name;
    const char* rptRcvd;
    const char* nmbRcvd;
};

}  // namespace

TEST(TypingProgram, EveryKeyArrivesWholeAtAPersonsPace)
{
    ASSERT_TRUE(DesktopToolsPresent())
        << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    const std::string work = MakeStationWorkFolder(dir);

    std::unique_ptr<ChildProcess> windowManager;
    ASSERT_TRUE(StartWindowManager(windowManager, dir.path())) << "the window manager did not start";
    ChildProcess quon({BuildPath("quon")}, work, {{"QUON_TEST_AUTOCLOSE_MS", "240000"}});
    ASSERT_TRUE(quon.Started());

    // The main window, in front: the call field has the focus after set-up.
    const std::string window = MainWindowInFront("Contest:  Remembrance Day");
    ASSERT_FALSE(window.empty()) << "no main window";

    const Typed contacts[] = {
        {50, "VK3/VK2ABC", "57", "59015", "ANN", "59", "015"},
        {150, "VK4AAA", "55", "58016", "BOB", "58", "016"},
        {300, "ZL2AB", "59", "57017", "CATH", "57", "017"},
        {600, "VK2DEF", "58", "56018", "DON", "56", "018"},
    };
    for (const Typed& c : contacts) {
        TypeAtPace(c.call, c.delay);
        Press("F6");              // the sent field, "59" in it
        Press("End");
        Press("BackSpace", 2);
        TypeAtPace(c.sent, c.delay);
        Press("F7");              // the received field
        TypeAtPace(c.received, c.delay);
        Press("F8");              // the name field
        TypeAtPace(c.name, c.delay);
        XdoTool({"key", "Return"});  // Enter in the name field logs the contact
        SleepMs(1500);
    }

    const ChildResult end = CloseByAltF4(quon, window);
    EXPECT_TRUE(end.exited) << end.errors;
    EXPECT_EQ(end.errors.find("Gtk-"), std::string::npos) << end.errors;
    EXPECT_EQ(end.errors.find("ClientToScreen"), std::string::npos) << end.errors;

    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(dir.file("contest") + "/QuonLog.db3"));
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_callSign, sql_rptSent, sql_rptRcvd, sql_nmbRcvd, sql_Name FROM contLog ORDER BY sql_Seq;");
    std::size_t n = 0;
    for (; rs.NextRow(); ++n) {
        ASSERT_LT(n, std::size(contacts)) << "more rows than contacts typed";
        const Typed& c = contacts[n];
        EXPECT_EQ(rs.GetAsString(0).ToStdString(), c.call) << c.delay << " ms";
        EXPECT_EQ(rs.GetAsString(1).ToStdString(), c.sent) << c.delay << " ms";
        EXPECT_EQ(rs.GetAsString(2).ToStdString(), c.rptRcvd) << c.delay << " ms";
        EXPECT_EQ(rs.GetAsString(3).ToStdString(), c.nmbRcvd) << c.delay << " ms";
        EXPECT_EQ(rs.GetAsString(4).ToStdString(), c.name) << c.delay << " ms";
    }
    EXPECT_EQ(n, std::size(contacts));
    rs.Finalize();
    db.Close();
}

namespace {

// A settings value, as the program wrote it ("" when missing).
std::string IniValue(const std::string& ini, const std::string& group, const std::string& key)
{
    const std::size_t at = ini.find("[" + group + "]");
    if (at == std::string::npos)
        return std::string();
    const std::size_t end = ini.find("\n[", at + 1);
    const std::size_t k = ini.find("\n" + key + "=", at);
    if (k == std::string::npos || (end != std::string::npos && k > end))
        return std::string();
    const std::size_t from = k + key.size() + 2;
    return ini.substr(from, ini.find('\n', from) - from);
}

}  // namespace

TEST(OperatorProgram, ChildWindowsComeBackWhereTheyWereInFrontOfTheMainWindow)
{
    TempWorkDir dir;
    const std::string contest = dir.file("contest");
    const std::string work = dir.file("station");
    fs::create_directories(work);
    MakeStationFolder(contest);
    std::unique_ptr<ChildProcess> windowManager;
    ASSERT_TRUE(StartWindowManager(windowManager, dir.path())) << "the window manager did not start";

    struct Child {
        const char* title;
        const char* group;
        const char* place;
    } const children[] = {
        {"Logging Window", "Lgng", "X 30 Y 20 W 379 H 479"},
        {"All Log Window", "VLog", "X 120 Y 60 W 600 H 400"},
        {"Worked Stations List", "Wrkd", "X 200 Y 100 W 379 H 379"},
        {"Statistics Window", "Stat", "X 10 Y 150 W 600 H 480"},
    };
    for (const bool open : {true, false}) {
        std::string ini = "[Config]\ncfPath=" + contest + "\n[Frame]\n";
        const char* shown = open ? "Yes" : "No";
        ini += std::string("statDispl=") + shown + "\nwrkdDispl=" + shown + "\nvlogDispl=" + shown + "\n";
        for (const Child& c : children)
            ini += std::string("[") + c.group + "]\nwindow=" + c.place + "\n";
        WriteFile(work + "/Quon4.ini", ini);

        ChildProcess quon({BuildPath("quon")}, work, {{"QUON_TEST_AUTOCLOSE_MS", "60000"}});
        ASSERT_TRUE(quon.Started());
        const std::string window = FindWindow("Contest:  Remembrance Day");
        ASSERT_FALSE(window.empty()) << "no main window";
        SleepMs(2000);
        if (open) {
            // The first start (no "/Frame/window" yet): the main window takes
            // the whole work area (no panel takes any of the screen here),
            // but for the window manager's frame.
            int screenW = 0, screenH = 0, width = 0, height = 0;
            std::istringstream(XdoTool({"getdisplaygeometry"}, 5000)) >> screenW >> screenH;
            const std::string geometry = XdoTool({"getwindowgeometry", window}, 5000);
            const std::size_t at = geometry.find("Geometry: ");
            ASSERT_NE(at, std::string::npos) << geometry;
            std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &width, &height);
            EXPECT_GE(width, screenW - 10) << geometry;
            EXPECT_GE(height, screenH - 60) << geometry;
        }
        // Every child that is open stands in front of the main window, also
        // after the operator clicks into the main window (on its left strip,
        // where no child stands).
        XdoTool({"mousemove", "--window", window, "60", "330", "click", "1"});
        SleepMs(1500);
        const std::vector<std::string> stack = Stacking();
        const auto mainAt = std::find(stack.begin(), stack.end(), window);
        ASSERT_NE(mainAt, stack.end());
        for (const Child& c : children) {
            const bool expected = open || std::string(c.group) == "Lgng";
            const std::string child = expected ? FindWindow(c.title) : XdoTool({"search", "--name", c.title}, 5000);
            EXPECT_EQ(!child.empty(), expected) << c.title;
            if (child.empty())
                continue;
            const std::string id = child.substr(0, child.find('\n'));
            EXPECT_GT(std::find(stack.begin(), stack.end(), id) - stack.begin(), mainAt - stack.begin())
                << c.title << " is behind the main window";
            // Wholly in the log area, frame and all: the strips round it (entry
            // fields, key hints, buttons, score boxes) stay in view.
            const ScreenRect main = ClientRectOf(window);
            const ScreenRect area{main.x + 190, main.y + 20, main.w - 410, main.h - 130};
            const ScreenRect frame = FrameRectOf(id);
            EXPECT_TRUE(frame.x >= area.x && frame.y >= area.y && frame.x + frame.w <= area.x + area.w &&
                        frame.y + frame.h <= area.y + area.h)
                << c.title << " at " << frame.x << "," << frame.y << " " << frame.w << "x" << frame.h
                << " outside the log area " << area.x << "," << area.y << " " << area.w << "x" << area.h;
        }

        const ChildResult end = CloseByAltF4(quon, window);
        ASSERT_TRUE(end.exited) << end.errors;
        EXPECT_EQ(end.errors.find("Gtk-"), std::string::npos) << end.errors;
        EXPECT_EQ(end.errors.find("ClientToScreen"), std::string::npos) << end.errors;
    EXPECT_EQ(end.errors.find("ClientToScreen"), std::string::npos) << end.errors;
        // The places and sizes the windows were given are the ones stored:
        // nothing moves from one start to the next.
        const std::string after = ReadFile(work + "/Quon4.ini");
        for (const Child& c : children)
            EXPECT_EQ(IniValue(after, c.group, "window"), c.place) << c.title << (open ? " open" : " closed");
        EXPECT_EQ(IniValue(after, "Frame", "statDispl"), shown);
    }
}
