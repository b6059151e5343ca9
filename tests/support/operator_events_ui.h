// What an operator does to a dialog's controls, as events the controls'
// handlers receive, and a screenshot of a window when QUON_SCREENSHOT_DIR is set.
#pragma once

#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>

namespace testing_support {

inline void Click(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Selects `row` of a choice as the operator does: the choice's event follows.
inline void Choose(wxChoice* choice, int row)
{
    choice->SetSelection(row);
    wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
    chosen.SetEventObject(choice);
    chosen.SetInt(row);
    choice->GetEventHandler()->ProcessEvent(chosen);
}

inline void ChooseText(wxChoice* choice, const wxString& text)
{
    const int row = choice->FindString(text, true);
    ASSERT_NE(row, wxNOT_FOUND) << text;
    Choose(choice, row);
}

inline void Tick(wxCheckBox* check, bool on)
{
    check->SetValue(on);
    wxCommandEvent clicked(wxEVT_CHECKBOX, check->GetId());
    clicked.SetEventObject(check);
    clicked.SetInt(on ? 1 : 0);
    check->GetEventHandler()->ProcessEvent(clicked);
}

inline void PickRadio(wxRadioBox* radio, int row)
{
    radio->SetSelection(row);
    wxCommandEvent picked(wxEVT_RADIOBOX, radio->GetId());
    picked.SetEventObject(radio);
    picked.SetInt(row);
    radio->GetEventHandler()->ProcessEvent(picked);
}

// Text typed by the operator: the field is marked as changed by the user.
inline void Type(wxTextCtrl* field, const wxString& text)
{
    field->ChangeValue(text);
    field->MarkDirty();
    field->SetInsertionPointEnd();
    wxCommandEvent typed(wxEVT_TEXT, field->GetId());
    typed.SetEventObject(field);
    typed.SetString(text);
    field->GetEventHandler()->ProcessEvent(typed);
}

// A picture of `window` in QUON_SCREENSHOT_DIR/<name>.png when that is set.
inline void ShotOf(wxWindow& window, const std::string& name)
{
    const char* folder = std::getenv("QUON_SCREENSHOT_DIR");
    if (!folder || !*folder)
        return;
    window.Show();
    window.Raise();
    PumpEvents(600);
    const wxRect r = window.GetScreenRect();
    const std::string crop = std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) +
                             "+" + std::to_string(r.y);
    RunAndCapture({"import", "-window", "root", "-crop", crop, std::string(folder) + "/" + name + ".png"}, 10000);
}

}  // namespace testing_support
