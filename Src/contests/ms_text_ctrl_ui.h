// The entry-field control: a one-line text control that knows whether it has
// the keyboard focus (the periodic routine tracks and returns the focus with
// it) and whether it takes digits only.  OnChar does not act on the special
// keys (Tab, Esc, the arrows, the function keys, Space in the call and
// received fields): it queues them in the shell's PendingKey for the
// periodic routine and swallows them.  In a dialog's field Tab is the
// dialog's own: it goes on to the dialog's next control.
#pragma once

#include <wx/textctrl.h>
#include <cstdint>

class EntryFieldControls;

class msTextCtrl : public wxTextCtrl {
public:
    msTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
               const wxString& name = wxT("text"));

    // Gives the control the keyboard focus without touching its text: a
    // field that has the focus already is left alone, and GTK's habit of
    // selecting an entry's whole text when it takes the focus is switched
    // off (the periodic routine and every grid redraw give the focus back
    // while the operator types; a selected text would be replaced by the
    // next key).
    void SetFocus() override;

    // Writes a text the program offers the operator (an earlier contact's
    // locator or name, a recalled value, a default report): no change
    // event, the whole text selected, so that the first key typed replaces
    // it and Enter or the walk keys accept it.
    void Offer(const wxString& text);
    // The same, where an earlier offer or nothing stands in the field: a text
    // the operator typed there is kept.
    void OfferUnlessTyped(const wxString& text);
    // Whether the field holds a text other than the program's last offer
    // (the operator's own).
    bool HoldsTypedText() const;
    // Selects the offered text again while it stands untouched in the field
    // (the toolkit drops a field's selection when another one is selected).
    void SelectOffer();

    // An entry field of the main window: `fields` is acted on at once for
    // the keys typed in it (the other fields queue theirs for the tick).
    void ServeKeysWith(EntryFieldControls* fields) { fields_ = fields; }

    void OnChar(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    std::uint8_t hasFocus = 0;    // the control has the keyboard focus
    std::uint8_t digitsOnly = 0;  // only digits and editing keys may be typed

private:
    wxString offered_;  // the text last offered, until a key is typed
    EntryFieldControls* fields_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
