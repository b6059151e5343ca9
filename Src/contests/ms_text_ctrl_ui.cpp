#include "contests/ms_text_ctrl_ui.h"

#include "contests/entry_screen_ui.h"
#include "core/entry_keys.h"

#include <wx/utils.h>

#include <gtk/gtk.h>

wxBEGIN_EVENT_TABLE(msTextCtrl, wxTextCtrl)
    EVT_CHAR(msTextCtrl::OnChar)
    EVT_SET_FOCUS(msTextCtrl::OnSetFocus)
    EVT_KILL_FOCUS(msTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

namespace {

// GTK selects an entry's whole text whenever it is given the focus, also
// when it has it already.  Entry fields take the focus back many times while
// a contact is typed, so the selection is switched off for the program.
void KeepTextOnFocus()
{
    static bool done = false;
    if (done)
        return;
    if (GtkSettings* settings = gtk_settings_get_default()) {
        g_object_set(settings, "gtk-entry-select-on-focus", FALSE, nullptr);
        done = true;
    }
}

}  // namespace

msTextCtrl::msTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                       const wxSize& size, long style, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, name)
{
    KeepTextOnFocus();
}

void msTextCtrl::SetFocus()
{
    if (hasFocus && FindFocus() == this)
        return;
    KeepTextOnFocus();
    wxTextCtrl::SetFocus();
}

void msTextCtrl::Offer(const wxString& text)
{
    // The same offer again (a report after every contact): nothing to do.
    long from = 0, to = 0;
    GetSelection(&from, &to);
    if (offered_ == text && GetValue() == text && (text.empty() || (from == 0 && to == GetLastPosition())))
        return;
    if (GetValue() != text)
        ChangeValue(text);
    offered_ = text;
    if (text.empty())
        SetInsertionPoint(0);
    else
        SelectAll();
}

bool msTextCtrl::HoldsTypedText() const
{
    const wxString shown = GetValue();
    return !shown.empty() && shown != offered_;
}

void msTextCtrl::OfferUnlessTyped(const wxString& text)
{
    if (!HoldsTypedText())
        Offer(text);
}

void msTextCtrl::SelectOffer()
{
    if (!offered_.empty() && GetValue() == offered_)
        SelectAll();
}

void msTextCtrl::OnChar(wxKeyEvent& event)
{
    // Space is queued only while the call or the received field has the focus.
    if (fields_)
        fields_->ServeKeyTypedBefore(this);
    // Tab in a dialog's field goes on to the dialog's next control, as in
    // any dialog: the main window's walk through its entry fields would take
    // the keyboard out of the dialog to the window behind it.  Only the
    // window's entry fields are served by its fields.
    if (event.GetKeyCode() == WXK_TAB && !fields_) {
        event.Skip();
        return;
    }
    const bool spaceQueues = fields_ &&
        ((fields_->callSign && fields_->callSign->hasFocus) || (fields_->nmbRcvd && fields_->nmbRcvd->hasFocus));
    switch (TakeEntryKey(event.GetKeyCode(), digitsOnly != 0, spaceQueues)) {
    case KeyVerdict::Queue:
        // Keys that move the focus or write the entry fields act now; the
        // others wait for the periodic routine.
        if (fields_)
            fields_->ServeEntryKey(this);
        break;
    case KeyVerdict::Refuse:
        wxBell();
        break;
    case KeyVerdict::Pass:
        offered_.clear();  // the operator's own text from here on
        event.Skip();      // typed, or Enter raising the text-enter event
        break;
    }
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
