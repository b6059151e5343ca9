// Pictures of windows for review: when QUON_SCREENSHOT_DIR names a folder,
// a window test can leave a PNG of a dialog there.  Without it nothing is done.
#pragma once

#include "support/ui_test_support.h"

#include <wx/toplevel.h>

#include <cstdlib>
#include <string>

namespace testing_support {

inline void ScreenshotIfAsked(wxTopLevelWindow& window, const std::string& name)
{
    const char* folder = std::getenv("QUON_SCREENSHOT_DIR");
    if (!folder || !*folder)
        return;
    window.Move(0, 0);
    window.Show();
    window.Raise();
    PumpEvents(800);
    const wxRect r = window.GetScreenRect();
    const std::string crop = std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) +
                             "+" + std::to_string(r.y);
    RunAndCapture({"import", "-window", "root", "-crop", crop, std::string(folder) + "/" + name + ".png"}, 10000);
    window.Hide();
    PumpEvents(50);
}

}  // namespace testing_support
