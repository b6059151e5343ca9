// Pictures of windows for review: when QUON_SCREENSHOT_DIR names a folder,
// a window test can leave a PNG of a dialog there.  Without it nothing is done.
#pragma once

#include "support/ui_test_support.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <cstdio>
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
    const std::string file = std::string(folder) + "/" + name + ".png";
    std::remove(file.c_str());
    RunAndCapture({"import", "-window", "root", "-crop", crop, file}, 10000);
    if (!wxFileExists(wxString::FromUTF8(file))) {
        // Without ImageMagick's import: the screen's pixels through the toolkit.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxBitmap shot(r.width, r.height);
        wxMemoryDC memory(shot);
        wxScreenDC screen;
        memory.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
        memory.SelectObject(wxNullBitmap);
        shot.SaveFile(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
    }
    window.Hide();
    PumpEvents(50);
}

}  // namespace testing_support
