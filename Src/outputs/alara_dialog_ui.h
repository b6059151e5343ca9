// The ALARA contest's output dialog: the entrant form, Create File
// (outputs/alara_log.h), View Log and Submit Log (the e-mail to the contest
// manager).
#pragma once

#include "core/dialog_end_ui.h"
#include "outputs/output_kit_ui.h"
#include "outputs/entrant_form_ui.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>

class wxButton;
class wxTextCtrl;

// Builds the dialog over `parent` with the review's claimed score, shows it
// modally and returns its result (5008 after a written log, 5101 otherwise).
int ShowAlOutputDialog(wxWindow* parent, int claimedScore);

// The e-mail submission of a log file with its contest code.  Until one is
// installed Submit Log stays disabled.
using AlSubmitDialog = OutputSubmitDialog;
void SetAlSubmitDialog(AlSubmitDialog dialog);

class ALPrintDialog : public SmallDialog {
public:
    explicit ALPrintDialog(wxWindow* parent);
    void DoALPrint(std::int32_t score);

    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonSubmit(wxCommandEvent& event);

    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* eMailText = nullptr;
    std::array<wxTextCtrl*, 4> adrsText{};
    wxButton* cancelButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* viewButton = nullptr;  // only when the file exists
    wxButton* submitButton = nullptr;
    wxString outputPath;
    std::int32_t claimedScore = 0;

private:
    EntrantForm entrant;
};
