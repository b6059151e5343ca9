// The activated-locator dialog "Get New Maidenhead Locators": shows the
// current list and takes further locators, checked, through the caller's
// string.  The dialog stores nothing itself.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

class GetLoctrDialog : public SmallDialog {
public:
    explicit GetLoctrDialog(wxWindow* parent);
    void DoGetLoctr(wxString* result);

    void OnButtonSave(wxCommandEvent& event);

    wxWindow* panel = nullptr;  // the dialog itself
    wxTextCtrl* newLocators = nullptr;
    wxStaticText* errorLabel = nullptr;  // the format-error line, while there is one
    wxTextCtrl* currentLocators = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* saveButton = nullptr;
    wxString* result = nullptr;

private:
    wxDECLARE_EVENT_TABLE();
};
