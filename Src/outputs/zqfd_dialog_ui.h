// The Tarquell Field Day's output dialog: the entrant form, the sections
// with their scores, Create Log (outputs/zqfd_log.h), View Log, Submit Log
// and, with the field-day switch, Import Log.
#pragma once

#include "core/dialog_end_ui.h"
#include "outputs/output_kit_ui.h"

#include <wx/string.h>

#include <array>
#include <functional>
#include <vector>

class wxButton;
class wxChoice;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

// Builds the dialog over `parent`, shows it modally and returns its result
// (5008 after a written log, 5101 otherwise).
int ShowZqOutputDialog(wxWindow* parent);

// The e-mail submission of a log file with its contest code.  Until one is
// installed Submit Log stays disabled.
using ZqSubmitDialog = OutputSubmitDialog;
void SetZqSubmitDialog(ZqSubmitDialog dialog);
// The text-log import (with the field-day switch); returns its result.
using ZqImportDialog = std::function<int(wxWindow* parent)>;
void SetZqImportDialog(ZqImportDialog dialog);

class ZQPrintDialog : public SmallDialog {
public:
    explicit ZQPrintDialog(wxWindow* parent);
    void DoZQPrint();

    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonSubmit(wxCommandEvent& event);
    void OnButtonImport(wxCommandEvent& event);
    void OnRadioSection(wxCommandEvent& event);
    void OnZqCharHook(wxKeyEvent& event);

    wxStaticText* operatorsLabel = nullptr;
    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* eMailText = nullptr;
    std::array<wxTextCtrl*, 4> adrsText{};
    wxTextCtrl* operatorsText = nullptr;
    wxTextCtrl* loctnText = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* viewButton = nullptr;
    wxButton* importButton = nullptr;
    wxButton* submitButton = nullptr;
    wxRadioBox* hoursRadio = nullptr;
    wxChoice* sectionChoice = nullptr;
    wxString outputPath;
    std::vector<wxString> sectionLines;
    bool sixHour = false;

private:
    wxString homeKeyGroup;
};
