// The built program on an operator's desktop: a window manager on the
// display, the program started in a folder of its own, keys typed as real X
// key events at a person's pace (xdotool), and the main window closed as the
// operator closes it.
#pragma once

#include "support/ui_test_support.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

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

}  // namespace testing_support
