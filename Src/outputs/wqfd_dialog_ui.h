// The Felsk Memorial Field Day's output dialog: the entrant form, the
// operator and equipment boxes kept in oprtrs.txt, Create File
// (outputs/wqfd_log.h) and View Existing.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/string.h>

#include <array>

class wxButton;
class wxStaticText;
class wxTextCtrl;

// Builds the dialog over `parent`, shows it modally and returns its result
// (5100 after a written log, 5101 otherwise).
int ShowWqOutputDialog(wxWindow* parent);

class WQPrintDialog : public SmallDialog {
public:
    explicit WQPrintDialog(wxWindow* parent);
    void DoWQPrint();

    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnWqCharHook(wxKeyEvent& event);

    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* eMailText = nullptr;
    std::array<wxTextCtrl*, 4> adrsText{};
    // A New Zealand station's boxes (null for any other station).
    wxTextCtrl* memberOpsText = nullptr;
    wxTextCtrl* nonMemberOpsText = nullptr;
    wxTextCtrl* seniorOpText = nullptr;
    wxTextCtrl* equipmentText = nullptr;
    wxTextCtrl* powerText = nullptr;
    wxStaticText* branchLabel = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* viewButton = nullptr;
    wxString outputPath;

private:
    wxString homeKeyGroup;
};
