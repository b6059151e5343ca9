// Keys typed into a shown main window with the toolkit's input simulator:
// they go through the X server, as an operator's keys do.
#pragma once

#include "contests/ms_text_ctrl_ui.h"
#include "support/ui_test_support.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace testing_support {

// Puts the pointer on `field` (keys go to the window under the pointer when
// no window manager runs) and gives it the focus.
inline void FocusField(msTextCtrl* field)
{
    wxUIActionSimulator sim;
    sim.MouseMove(field->GetScreenPosition() + wxPoint(5, 5));
    PumpEvents(50);
    field->SetFocus();
    for (int waited = 0; waited < 3000 && !field->hasFocus; waited += 25)
        PumpEvents(25);
    PumpEvents(50);
}

// Simulated keys reach the program through the X server, late when the
// machine is busy: waits until the focused field has taken them (its text
// changed and then stayed the same for a while), or a while without change.
inline void SettleField(wxTextCtrl* field, const wxString& before)
{
    wxString last = field ? field->GetValue() : wxString();
    int steady = 0;
    for (int waited = 0; waited < 3000; waited += 50) {
        PumpEvents(50);
        const wxString now = field ? field->GetValue() : wxString();
        steady = (now == last) ? steady + 50 : 0;
        last = now;
        if (steady >= (now != before ? 150 : 1500))
            break;
    }
}

// Types `text` into the field that has the focus.
inline void TypeKeys(const char* text)
{
    wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    const wxString before = field ? field->GetValue() : wxString();
    wxUIActionSimulator sim;
    sim.Text(text);
    SettleField(field, before);
}

// Types `text` into the field that has the focus at a person's pace: one
// key every `pace` ms, the program's events running in between.
inline void TypeKeysAtPace(const char* text, int pace = 250)
{
    wxUIActionSimulator sim;
    for (const char* key = text; *key; ++key) {
        const char one[2] = {*key, 0};
        sim.Text(one);
        PumpEvents(pace);
    }
}

// Presses one key (WXK_RETURN, WXK_TAB, ...) in the field that has the focus.
inline void PressKey(int key)
{
    wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    const wxString before = field ? field->GetValue() : wxString();
    wxUIActionSimulator sim;
    sim.Char(key);
    SettleField(field, before);
}

}  // namespace testing_support
