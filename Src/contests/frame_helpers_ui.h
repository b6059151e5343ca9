// Helpers of the main window for the contest modules: a titled box with a
// manual-frequency field and the check that maps a typed frequency to a
// VHF-and-up band, a titled box with two coloured status lines, and the two
// colour setters of the entry fields and the making of one.  The frame keeps the current boxes in
// the screen's freqBox and statusBox; whoever deletes a box object
// deletes its controls through it, never the controls alone.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>
#include <cstdint>

class msTextCtrl;
class EntryFieldControls;
class ScreenStrips;
struct PanelRoles;
class wxStaticBox;
class wxPoint;
class wxSize;
class wxStaticText;
class wxWindow;

class FrequencyBox {
public:
    // A group box titled `title` at (x, y), 200 x 50, with an empty
    // digits-only field at (x + 10, y + 23), 150 x 20.
    FrequencyBox(wxWindow* parent, const wxString& title, int x, int y);
    ~FrequencyBox();
    FrequencyBox(const FrequencyBox&) = delete;
    FrequencyBox& operator=(const FrequencyBox&) = delete;

    // The typed text when it is a whole number, else empty.
    wxString GetValue() const;
    // Sets the typed text and raises the field's change event.
    void SetValue(const wxString& text);

    wxStaticBox* box = nullptr;
    msTextCtrl* text = nullptr;
};

class StatusBox {
public:
    // A group box titled `title` at (x, y), 200 x 50, with line 1 at
    // (x + 10, y + 23) and line 2 at (x + 160, y + 23); each line text is a
    // status-line text ("label;COLOUR").
    StatusBox(wxWindow* parent, const wxString& title, int x, int y, const wxString& line1Text,
              const wxString& line2Text);
    ~StatusBox();
    StatusBox(const StatusBox&) = delete;
    StatusBox& operator=(const StatusBox&) = delete;

    void SetLine1(const wxString& text);
    void SetLine2(const wxString& text);

    wxStaticBox* box = nullptr;
    wxStaticText* line1 = nullptr;
    wxStaticText* line2 = nullptr;
};

// Checks a typed manual frequency against the band selected in the strips'
// band box, keeps the text in the shell's ManualFreqText and colours the
// field of the strips' frequency box.
class ManFrqCheck {
public:
    ManFrqCheck(const ScreenStrips& strips, const wxString& text);
    std::uint8_t ok = 0;
};

// Colours the entry fields by a contact status code (codes without a colour
// change nothing).
class SetEntryStatusColour {
public:
    SetEntryStatusColour(const EntryFieldControls& fields, int code);
};

// Gives the call, sent (when there is one), received and name fields the
// text colour and the background colour.
class SetEntryColours {
public:
    SetEntryColours(const EntryFieldControls& fields, const wxColour& text, const wxColour& background);
};

// An entry field of the main window at `pos`: Enter and Tab taken by the
// field, `tip` shown only while the main window is the active one, narrow
// margins, and its special keys served by `fields`.
msTextCtrl* MakeEntryField(EntryFieldControls& fields, wxWindow* parent, int id, const wxPoint& pos,
                           const wxSize& size, const char* tip);

// The activated locator's or shire's choice (ActivationChoice) hands the keys
// back to the call field when its list closes and leaves the choice with the
// focus (Esc, or the same item picked again): the operator's next key
// belongs to the call, not to the choice.
void ReturnKeysWhenActivationListCloses(const PanelRoles& frame);
