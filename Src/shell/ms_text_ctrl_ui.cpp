#include "shell/ms_text_ctrl_ui.h"

wxBEGIN_EVENT_TABLE(msTextCtrl, wxTextCtrl)
    EVT_CHAR(msTextCtrl::OnChar)
    EVT_SET_FOCUS(msTextCtrl::OnSetFocus)
    EVT_KILL_FOCUS(msTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

msTextCtrl::msTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                       const wxSize& size, long style, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, name)
{
}

void msTextCtrl::OnChar(wxKeyEvent& event)
{
    // Special keys and the digits-only rule come with the entry fields.
    event.Skip();
}

void msTextCtrl::OnSetFocus(wxFocusEvent& event)
{
    hasFocus = 1;
    event.Skip();
}

void msTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    hasFocus = 0;
    event.Skip();
}
