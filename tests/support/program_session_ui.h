// The built program on an operator's desktop: a window manager on the
// display, the program started in a folder of its own, keys typed as real X
// key events at a person's pace (xdotool), and the main window closed as the
// operator closes it.
#pragma once

#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A Remembrance Day station on phone, with its own log in `folder`.
inline void MakeStationFolder(const std::string& folder)
{
    ContestConfig record = RemembranceDayRecord("VK2KEY", "Locl");
    SetField(record.cf_Category, wxT("Single Op"));
    SetField(record.cf_CurMode, wxT("SSB"));
    SetField(record.cf_Band, wxT(" 40 m "));
    MakeContestFolder(folder, record, "Locl");
}

// A station's work folder in `dir` whose settings point at a Remembrance Day
// log in a folder beside it; `settings` is more of the settings file.
inline std::string MakeStationWorkFolder(const TempWorkDir& dir, const std::string& settings = "")
{
    const std::string contest = dir.file("contest");
    const std::string work = dir.file("station");
    std::filesystem::create_directories(work);
    MakeStationFolder(contest);
    WriteFile(work + "/Quon4.ini", "[Config]\ncfPath=" + contest + "\n" + settings);
    return work;
}

// Whether the tools that type like an operator and manage the windows are here.
inline bool DesktopToolsPresent()
{
    return !RunAndCapture({"sh", "-c", "command -v xdotool openbox"}, 5000).empty();
}

inline void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

inline std::string XdoTool(const std::vector<std::string>& args, int ms = 60000)
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunAndCapture(argv, ms);
}

// Types `text` into the window that has the focus with `delay` ms between
// keys; "\t" is Tab and "\n" is Return.
inline void TypeAtPace(const std::string& text, int delay)
{
    XdoTool({"type", "--delay", std::to_string(delay), text}, 600000);
}

// Starts openbox, as on an operator's desktop (Alt+F4 closes, windows get
// activated); it is running once it names itself on the root window.
inline bool StartWindowManager(std::unique_ptr<ChildProcess>& windowManager, const std::string& folder)
{
    windowManager = std::make_unique<ChildProcess>(std::vector<std::string>{"/usr/bin/openbox", "--sm-disable"}, folder,
                                                   std::map<std::string, std::string>{});
    for (int i = 0; i < 100; ++i) {
        if (RunAndCapture({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, 5000).find("window id") != std::string::npos)
            return true;
        SleepMs(100);
    }
    return false;
}

// The first window whose name contains `name`, waiting for it; "" when none.
inline std::string FindWindow(const std::string& name)
{
    for (int i = 0; i < 60; ++i) {
        const std::string found = XdoTool({"search", "--name", name}, 5000);
        if (!found.empty())
            return found.substr(0, found.find('\n'));
        SleepMs(250);
    }
    return std::string();
}

// The main window whose name contains `name`, once the program has set it
// up, brought to the front (the call field has the focus then); "" when
// none came.
inline std::string MainWindowInFront(const std::string& name)
{
    const std::string window = FindWindow(name);
    if (window.empty())
        return window;
    SleepMs(1500);
    XdoTool({"windowactivate", "--sync", window});
    SleepMs(1000);
    return window;
}

// Closes the main window as the operator does, with Alt+F4.
inline ChildResult CloseByAltF4(ChildProcess& program, const std::string& window)
{
    XdoTool({"windowactivate", "--sync", window});
    XdoTool({"key", "alt+F4"});
    return program.Wait(30000);
}

// Window ids from the bottom of the stack to the top.
inline std::vector<std::string> Stacking()
{
    const std::string text = RunAndCapture({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}, 5000);
    std::vector<std::string> ids;
    std::size_t at = 0;
    while ((at = text.find("0x", at)) != std::string::npos) {
        const std::size_t end = text.find_first_of(", \n", at);
        ids.push_back(std::to_string(std::stoul(text.substr(at, end - at), nullptr, 16)));
        at = end;
    }
    return ids;
}

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A window's client area on the screen, as the X server has it.
inline ScreenRect ClientRectOf(const std::string& id)
{
    const std::string info = RunAndCapture({"xwininfo", "-id", id}, 5000);
    ScreenRect r;
    auto number = [&info](const char* label) {
        const std::size_t at = info.find(label);
        return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + std::strlen(label));
    };
    r.x = number("Absolute upper-left X:");
    r.y = number("Absolute upper-left Y:");
    r.w = number("Width:");
    r.h = number("Height:");
    return r;
}

// The same with the window manager's frame round it.
inline ScreenRect FrameRectOf(const std::string& id)
{
    ScreenRect r = ClientRectOf(id);
    int left = 0, right = 0, top = 0, bottom = 0;
    const std::string extents = RunAndCapture({"xprop", "-id", id, "_NET_FRAME_EXTENTS"}, 5000);
    const std::size_t at = extents.find('=');
    if (at != std::string::npos)
        std::sscanf(extents.c_str() + at + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom);
    return {r.x - left, r.y - top, r.w + left + right, r.h + top + bottom};
}

}  // namespace testing_support
