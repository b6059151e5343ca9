// A contest's form in the contact editor: the controls of the editor that
// a contest's form layout builds on (EditFormControls) and the layout itself
// with the events it answers in its own way (EditFormLayout).  The editor
// (edit/edit_ui.h) makes what every form shares (frequency, call, reports,
// name, date and time, buttons) and hands itself to the layout the contest
// table names for the contest.
#pragma once

#include "contests/contest_edit.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

struct ContestDescriptor;
class wxButton;
class wxChoice;
class wxFont;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// Identifiers of the editor's controls.
enum EditDialogId {
    IdEditPickList = 6130,
    IdEditActvLctr = 6131,
    IdEditShire = 6132,
    IdEditBand = 6133,
    IdEditCountry = 6134,
    IdEditCall = 6135,
    IdEditRptSent = 6136,
    IdEditNmbSent = 6137,
    IdEditRptRcvd = 6138,
    IdEditNmbRcvd = 6139,
    IdEditName = 6140,
    IdEditSaveOnly = 6141,
    IdEditSaveRecalc = 6142,
    IdEditCancel = 6143,
    IdEditDelete = 6144,
    IdEditAddPrefix = 6145,
    IdEditAddName = 6146,
    IdEditSelectShire = 6148,
};

// The editor's controls as a form layout sees them, and the makers of the
// controls the forms share.  A null pointer: the control is not shown.
class EditFormControls {
public:
    virtual ~EditFormControls() = default;

    // The window the form's controls are made on.
    virtual wxWindow* FormWindow() = 0;
    // A closed choice of `items` at `pos` with `selected` selected (a
    // stored value the list does not hold is offered too).
    virtual wxChoice* MakeChoice(int id, const wxPoint& pos, const std::vector<wxString>& items,
                                 const wxString& selected, const char* tooltip) = 0;
    // The mode choice of `modes`; a stored mode not offered opens as "SSB".
    virtual wxChoice* MakeModeChoice(const std::vector<wxString>& modes) = 0;
    // A text field; with `digitsOnly` it takes digits and the editing keys only.
    virtual wxTextCtrl* MakeNumberField(int id, const wxString& value, const wxPoint& pos, const wxSize& size,
                                        bool digitsOnly) = 0;
    // The labels over the sent, received and name fields.
    virtual void MakeLabels(const char* sent, const char* rcvd, const char* name) = 0;
    // The read-only sent exchange.
    virtual void MakeSentText(const wxString& text) = 0;
    // The sent number as a field in post-contest mode, else as text.
    virtual void MakeSentNumber(const wxString& shown, int width) = 0;
    // The received field with the stored received number.
    virtual void MakeReceivedField(const char* tooltip, bool digitsOnly, int width = 65) = 0;
    // The country display of the call (the typed call when `call` is empty).
    virtual void MakeCountryDisplay(const wxString& current, int mode, const wxString& call = wxString()) = 0;
    // The country the display shows.
    virtual wxString CountryShown() const = 0;
    // The state or province list of the shown country, made again.
    virtual void RebuildPickList() = 0;
    // The distance display of the locator contests, shown again.
    virtual void RefreshLocatorDistance() = 0;

    LoadedQso loaded;
    wxString category;
    wxString countryFull;
    wxString loadedAlBand;  // ALARA: the band the contact had when loaded
    wxTextCtrl* rptSentField = nullptr;
    wxTextCtrl* nmbRcvdField = nullptr;
    wxTextCtrl* rptRcvdField = nullptr;
    wxTextCtrl* callSignField = nullptr;
    wxTextCtrl* nameCmntField = nullptr;
    wxTextCtrl* nmbSentField = nullptr;
    wxTextCtrl* freqField = nullptr;
    wxTextCtrl* txPowerField = nullptr;
    wxButton* branchButton = nullptr;
    wxChoice* bandChoice = nullptr;
    wxChoice* modeChoice = nullptr;
    wxChoice* shireChoice = nullptr;
    wxChoice* pickList = nullptr;
    wxChoice* sideChoice = nullptr;  // SP DX without the country database
    wxChoice* actvLctrChoice = nullptr;
    wxWindow* countryCandidates = nullptr;
    wxWindow* countryExtra = nullptr;
    wxWindow* infoText = nullptr;
    wxWindow* countryText = nullptr;
    wxStaticText* shireText = nullptr;
    wxStaticText* sentText = nullptr;  // the read-only sent exchange
};

// A contest's form: the layout that builds its controls, and the events of
// the editor it answers in its own way.
struct EditFormLayout {
    void (*build)(EditFormControls& form, const ContestDescriptor& described) = nullptr;
    // The call was typed: the form's own lists follow it, before the
    // country display is made again (null: nothing follows it).
    void (*callTyped)(EditFormControls& form) = nullptr;
    // An item of the pick list was chosen: its code goes into the received
    // field (null: it replaces the received text, the field takes the focus).
    void (*codePicked)(EditFormControls& form, const wxString& code) = nullptr;
    // A country candidate was chosen while the pick list is shown (null:
    // the list is open for a country of a special category only).
    void (*countryPicked)(EditFormControls& form) = nullptr;
};

// `font` on `window` when it is loaded.
void SetFontIf(wxWindow* window, const wxFont* font);
// A label in the labels' font (bold), the window's own font kept.
wxStaticText* MakeFormLabel(wxWindow* window, const wxString& text, const wxPoint& pos);
// The texts of `list`, `n` of them, as labels.
std::vector<wxString> FormLabels(const char* const* list, std::size_t n);
// The country display's value for the stored contact: "country (continent)".
wxString StoredCountry(const LoadedQso& loaded);
