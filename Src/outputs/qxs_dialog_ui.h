// The 80 m sprint's output dialog: the score and the category the log's
// modes imply, the entrant form, Create File (outputs/qxs_log.h) and View.
// The sprint offers no submission.
#pragma once

#include "core/dialog_end_ui.h"
#include "outputs/entrant_form_ui.h"

#include <wx/string.h>

#include <array>
#include <cstdint>

class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

// Builds the dialog over `parent`, shows it modally and returns its result
// (always 5101).
int ShowQxOutputDialog(wxWindow* parent);

class QXPrintDialog : public SmallDialog {
public:
    explicit QXPrintDialog(wxWindow* parent);
    void DoQXPrint();

    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);

    wxChoice* categoryChoice = nullptr;
    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* eMailText = nullptr;
    std::array<wxTextCtrl*, 4> adrsText{};
    wxButton* cancelButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* viewButton = nullptr;  // only when the file exists
    wxStaticText* scoreLabel = nullptr;
    wxString outputPath;
    std::int32_t totalScore = 0;

private:
    EntrantForm entrant;
};
