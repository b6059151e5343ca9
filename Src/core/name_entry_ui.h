// The name entry dialog "Add New Call Sign & Name to NameDB.": the stored
// name, locator and location of one worked call beside the new or revised
// ones, prefilled from the contact.  Opened by the contact editor.
#pragma once

#include "core/dialog_end_ui.h"

class wxButton;
class wxTextCtrl;

class NameDBDialog : public SmallDialog {
public:
    explicit NameDBDialog(wxWindow* parent);
    // Builds and fills the controls for the call and the contact's
    // name/comment text.
    void DoNameDB(const wxString& call, const wxString& contactText);

    void OnButtonSave(wxCommandEvent& event);
    void OnButtonViewList(wxCommandEvent& event);
    void OnButtonHomeLctr(wxCommandEvent& event);
    void OnName(wxCommandEvent& event);
    void OnLocator(wxCommandEvent& event);

    wxWindow* panel = nullptr;  // the dialog itself
    wxTextCtrl* callText = nullptr;
    wxTextCtrl* oldName = nullptr;
    wxTextCtrl* newName = nullptr;
    wxTextCtrl* oldLocator = nullptr;
    wxTextCtrl* newLocator = nullptr;
    wxTextCtrl* oldLocation = nullptr;
    wxTextCtrl* newLocation = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* viewListButton = nullptr;
    wxButton* homeLocatorButton = nullptr;
    bool hasEntry = false;  // the call was found: Save revises

private:
    wxDECLARE_EVENT_TABLE();
};
