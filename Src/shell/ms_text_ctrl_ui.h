// The entry-field control: a one-line text control that knows whether it has
// the keyboard focus (the periodic routine tracks and returns the focus with
// it) and whether it takes digits only.  The special-key queue of the entry
// fields is added to OnChar with the entry fields.
#pragma once

#include <wx/textctrl.h>
#include <cstdint>

class msTextCtrl : public wxTextCtrl {
public:
    msTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
               const wxString& name = wxT("text"));

    void OnChar(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    std::uint8_t hasFocus = 0;    // the control has the keyboard focus
    std::uint8_t digitsOnly = 0;  // only digits and editing keys may be typed

private:
    wxDECLARE_EVENT_TABLE();
};
