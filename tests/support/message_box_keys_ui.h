// A key typed into the next message box the program shows, through the X
// server at a person's pace, for tests that answer the program's real boxes.
#pragma once

#include "support/ui_test_support.h"

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace testing_support {

// The modal dialog shown now, other than `except`, or none.
inline wxDialog* ShownModalDialog(const wxDialog* except = nullptr)
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog != except && dialog->IsShown() && dialog->IsModal())
            return dialog;
    }
    return nullptr;
}

// Once a modal box other than `under` is up: the pointer goes over it (keys
// go to the window under the pointer when no window manager runs), `key` is
// pressed 250 ms later, and a box still up 5 s after that is closed with
// Cancel so that the test cannot hang.
class KeyIntoNextBox {
public:
    explicit KeyIntoNextBox(int key, wxDialog* under = nullptr) : key_(key), under_(under)
    {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
        timer_.StartOnce(50);
    }
    bool pressed = false;
    wxString boxText;  // the title of the box the key went to

private:
    static constexpr int KeyPace = 250;

    wxDialog* Box() const { return ShownModalDialog(under_); }
    void Step()
    {
        wxDialog* box = Box();
        wxUIActionSimulator sim;
        if (!box) {
            if (++waits_ < 200)
                timer_.StartOnce(50);
            return;
        }
        if (!pointed_) {
            pointed_ = true;
            const wxRect r = box->GetScreenRect();
            sim.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + 10);
            timer_.StartOnce(KeyPace);
        } else if (!pressed) {
            pressed = true;
            boxText = box->GetTitle();
            sim.Char(key_);
            timer_.StartOnce(5000);
        } else {
            box->EndModal(wxID_CANCEL);
        }
    }

    int key_;
    wxDialog* under_;
    wxTimer timer_;
    int waits_ = 0;
    bool pointed_ = false;
};

}  // namespace testing_support
