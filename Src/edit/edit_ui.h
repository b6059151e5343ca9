// The contact editor: the modal dialog that loads one stored contact by its
// key, shows the current contest's layout, and saves, deletes and re-scores
// through the core (edit/edit.h).
#pragma once

#include "contests/edit_form_ui.h"
#include "edit/edit.h"

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <cstdint>

struct ContestDescriptor;
class wxButton;
class wxChoice;
class wxStaticText;
class wxWindow;

// A text control that takes digits and the editing keys only while
// `digitsOnly` is 1.
class srTextCtrl : public wxTextCtrl {
public:
    srTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size);
    void OnChar(wxKeyEvent& event);
    std::uint8_t digitsOnly = 0;

private:
    wxDECLARE_EVENT_TABLE();
};

// Opens the editor on the contact whose sql_Seq is `key`, with the category
// text of the caller, and runs it modally, again while it asks to be
// rebuilt.  Returns the last result (EditSaved, EditCancelled, EditDeleted).
// Both the main window and the log review open the editor through this.
int EditContact(wxWindow* parent, const wxString& key, const wxString& category);

class EditDialog : public wxDialog, public EditFormControls {
public:
    explicit EditDialog(wxWindow* parent);

    // Reads the contact and builds the controls; a key not in the log
    // leaves the dialog empty.
    void LoadQso(const wxString& key, const wxString& categoryText);

    // The form's controls.
    wxWindow* FormWindow() override;
    wxChoice* MakeChoice(int id, const wxPoint& pos, const std::vector<wxString>& items, const wxString& selected,
                         const char* tooltip) override;
    wxChoice* MakeModeChoice(const std::vector<wxString>& modes) override;
    wxTextCtrl* MakeNumberField(int id, const wxString& value, const wxPoint& pos, const wxSize& size,
                                bool digitsOnly) override;
    void MakeLabels(const char* sent, const char* rcvd, const char* name) override;
    void MakeSentText(const wxString& text) override;
    void MakeSentNumber(const wxString& shown, int width) override;
    void MakeReceivedField(const char* tooltip, bool digitsOnly, int width = 65) override;
    void MakeCountryDisplay(const wxString& current, int mode, const wxString& call = wxString()) override;
    wxString CountryShown() const override;
    void RebuildPickList() override;
    void RefreshLocatorDistance() override;

    // Handlers.
    void OnSave(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCallSignText(wxCommandEvent& event);
    void OnRptSent(wxCommandEvent& event);
    void OnRptRcvd(wxCommandEvent& event);
    void OnNmbSent(wxCommandEvent& event);
    void OnNmbRcvd(wxCommandEvent& event);
    void OnNameCmnt(wxCommandEvent& event);
    void OnBandChoice(wxCommandEvent& event);
    void OnShireChoice(wxCommandEvent& event);
    void OnSPListChoice(wxCommandEvent& event);
    void OnRadioBox(wxCommandEvent& event);
    void OnMdnhdChoice(wxCommandEvent& event);
    void OnButtonAddPrefix(wxCommandEvent& event);
    void OnButtonAddName(wxCommandEvent& event);
    void OnButtonShir(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnRightUp(wxMouseEvent& event);

    // The form a save reads, from the controls.
    EditForm ReadForm() const;
    wxWindow* FieldWindow(EditField field) const;

    wxString qsoSeq;
    wxWindow* panel = nullptr;
    wxStaticText* msgText = nullptr;
    wxButton* deleteButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* saveOnlyButton = nullptr;
    wxButton* lookupButton = nullptr;
    wxButton* saveRecalcButton = nullptr;
    wxTextCtrl* dateField = nullptr;
    wxTextCtrl* startDateField = nullptr;
    wxTextCtrl* startTimeField = nullptr;
    wxTextCtrl* timeField = nullptr;
    std::uint8_t bandChanged = 0;

private:
    // The contest the editor works in, the one running when it was made.
    const ContestDescriptor& contest_;
    // The distance display from `activated` to the name field's locator,
    // shown again (nothing when the name holds none).
    void ShowDistance(const wxString& activated);
    void FinishSave(const EditOutcome& outcome);
    EditHooks Hooks();

    wxDECLARE_EVENT_TABLE();
};
