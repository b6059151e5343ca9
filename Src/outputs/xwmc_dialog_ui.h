// The Memorial VHF-UHF contest's output dialog: the entrant form, the
// section to print (A non-digital, B digital, one file each), Create File
// (outputs/xwmc_log.h), View and Submit Log.
#pragma once

#include "core/dialog_end_ui.h"
#include "outputs/output_kit_ui.h"

#include <wx/string.h>

#include <array>
#include <functional>

class wxButton;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

// Builds the dialog over `parent`, shows it modally and returns its result
// (5008 after a written log, 5101 otherwise).
int ShowXwOutputDialog(wxWindow* parent);

// The e-mail submission of a log file with its contest code.  Until one is
// installed Submit Log stays disabled.
using XwSubmitDialog = OutputSubmitDialog;
void SetXwSubmitDialog(XwSubmitDialog dialog);

class XWPrintDialog : public SmallDialog {
public:
    explicit XWPrintDialog(wxWindow* parent);
    void DoXWPrint();

    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonSubmit(wxCommandEvent& event);
    void OnRadioSection(wxCommandEvent& event);
    void OnXwCharHook(wxKeyEvent& event);

    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* eMailText = nullptr;
    std::array<wxTextCtrl*, 4> adrsText{};  // [3] is the post code
    wxTextCtrl* locationText = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* viewButton = nullptr;  // only while the section's file exists
    wxButton* submitButton = nullptr;
    wxRadioBox* sectionRadio = nullptr;
    wxStaticText* viewLabel = nullptr;   // only while the section's file exists
    wxStaticText* noLogLabel = nullptr;  // only while it does not
    wxString outputPath;

private:
    void ShowFileControls();
    wxString homeKeyGroup;
};
