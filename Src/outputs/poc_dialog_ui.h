// The Portable Operations Challenge output dialog: the entrant form, Create
// New Log (outputs/poc_log.h), View Existing and the POC help page.  The
// POC offers no submission.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/string.h>

#include <array>
#include <cstdint>

class wxButton;
class wxStaticText;
class wxTextCtrl;

// Builds the dialog over `parent`, shows it modally and returns its result
// (5008 after a written log, 5101 when closed).
int ShowPocOutputDialog(wxWindow* parent, int claimedScore);

class POPrintDialog : public SmallDialog {
public:
    explicit POPrintDialog(wxWindow* parent);
    void DoPOPrint(std::int32_t score);

    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonHelp(wxCommandEvent& event);
    void OnOperators(wxCommandEvent& event);
    void OnPocCharHook(wxKeyEvent& event);

    wxStaticText* operatorsLabel = nullptr;
    wxStaticText* fileNameLabel = nullptr;
    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* eMailText = nullptr;
    std::array<wxTextCtrl*, 4> adrsText{};
    wxTextCtrl* operatorsText = nullptr;
    wxTextCtrl* commentsText = nullptr;
    wxButton* closeButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* viewButton = nullptr;
    wxButton* helpButton = nullptr;
    wxString outputPath;
    std::int32_t claimedScore = 0;

private:
    wxString homeKeyGroup;
};
