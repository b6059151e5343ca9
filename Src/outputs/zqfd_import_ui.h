// The field-day text-log import dialog (outputs/zqfd_import.h), opened by
// Import Log of the field-day output dialog with the field-day switch.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/string.h>

class wxButton;
class wxTextCtrl;

// Builds the dialog over `parent`, shows it modally and returns its result
// (always 5101).
int ShowZqTextImport(wxWindow* parent);

class ZQTextImport : public SmallDialog {
public:
    explicit ZQTextImport(wxWindow* parent);
    void DoZQTextImport();

    void OnButtonBrowse(wxCommandEvent& event);
    void OnButtonViewImport(wxCommandEvent& event);
    void OnButtonImport(wxCommandEvent& event);
    void OnImportCharHook(wxKeyEvent& event);

    wxButton* cancelButton = nullptr;
    wxButton* browseButton = nullptr;
    wxButton* importFileButton = nullptr;
    wxButton* viewImportButton = nullptr;
    wxTextCtrl* pathText = nullptr;
    wxString importDir, importFile;
};
