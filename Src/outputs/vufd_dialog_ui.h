// The VHF-UHF field day's output dialog: the entrant form, the 24-hour or
// eight-hour choice, Create Log (outputs/vufd_log.h), View Existing and the
// upload to the society.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/string.h>

#include <functional>

class wxButton;
class wxChoice;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

// Builds the dialog over `parent`, shows it modally and returns its result
// (5008 after a written log, 5101 when closed).
int ShowVuOutputDialog(wxWindow* parent);

// The society's upload dialog for a log file.  Until one is installed the
// Upload Log button stays disabled.
using VuUploadDialog = std::function<void(wxWindow* parent, const wxString& path)>;
void SetVuUploadDialog(VuUploadDialog dialog);

class VUPrintDialog : public SmallDialog {
public:
    explicit VUPrintDialog(wxWindow* parent);
    void DoVUPrint();

    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonUpload(wxCommandEvent& event);
    void OnRadioPeriod(wxCommandEvent& event);
    void OnVuCharHook(wxKeyEvent& event);

    bool EightHours() const;

    wxRadioBox* seasonRadio = nullptr;
    wxRadioBox* periodRadio = nullptr;
    wxStaticText* startLabel = nullptr;
    wxStaticText* startHintLabel = nullptr;
    wxStaticText* operatorsLabel = nullptr;
    wxStaticText* fileNameLabel = nullptr;
    wxStaticText* uploadStatusLabel = nullptr;
    wxStaticText* bandCategoryLabel = nullptr;
    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* eMailText = nullptr;
    wxTextCtrl* adrsText1 = nullptr;
    wxTextCtrl* adrsText2 = nullptr;
    wxTextCtrl* adrsText3 = nullptr;
    wxTextCtrl* adrsText4 = nullptr;
    wxTextCtrl* operatorsText = nullptr;
    wxTextCtrl* locationText = nullptr;
    wxTextCtrl* commentsText = nullptr;
    wxTextCtrl* startText = nullptr;
    wxButton* closeButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* viewButton = nullptr;
    wxButton* uploadButton = nullptr;
    wxChoice* callAreaChoice = nullptr;
    wxString outputPath;

private:
    wxString homeKeyGroup, seasonKeyGroup;
};
