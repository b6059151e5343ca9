// The WARO Ombridge contest's output dialog: the entrant form, Create File
// (outputs/waro_log.h) and View.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/string.h>

#include <array>

class wxButton;
class wxTextCtrl;

// Builds the dialog over `parent`, shows it modally and returns its result
// (always 5101: the review shows it once).
int ShowWaOutputDialog(wxWindow* parent);

class WAPrintDialog : public SmallDialog {
public:
    explicit WAPrintDialog(wxWindow* parent);
    void DoWAPrint();

    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnWaCharHook(wxKeyEvent& event);

    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* eMailText = nullptr;
    std::array<wxTextCtrl*, 4> adrsText{};
    wxButton* cancelButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* viewButton = nullptr;  // only when the output file exists
    wxString outputPath;

private:
    wxString homeKeyGroup;
};
