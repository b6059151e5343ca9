// The prefix dialog "Add New Prefix/Call Sign to DXCC List.": the operator
// adds a prefix or a whole call to the country database for a chosen entity.
// The contact editor opens it with the base call of the edited contact and
// builds its own dialog again when this one ends with 5008.
#pragma once

#include "core/dialog_end_ui.h"

#include <functional>

class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

// Shows a text file for editing (the program's text-file viewer); returns
// 5003 when the file was saved.  Installed by the log review.
using TextFileViewer = std::function<int(wxWindow* parent, const wxString& path, const wxString& title)>;
void SetTextFileViewer(TextFileViewer viewer);

// Counts a saved change (a prefix, an edited contact) that the other stations
// of a shared log are to hear of (the main window's count of changes).
// Installed by the program once its main window is made; nothing is counted
// without one.
using NetworkChangeCounter = std::function<void()>;
void SetNetworkChangeCounter(NetworkChangeCounter counter);
void CountNetworkChange();

class DXPrfxDialog : public SmallDialog {
public:
    explicit DXPrfxDialog(wxWindow* parent);
    // Builds the controls; `text` (up to its first '/') goes into the prefix field.
    void DoDXPrfx(const wxString& text);

    void SavePrefix(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnPrefix(wxCommandEvent& event);

    wxTextCtrl* prefixText = nullptr;
    wxListBox* entityList = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* viewButton = nullptr;
    wxStaticText* countLabel = nullptr;
    wxString prefixFile;  // "Prefix.txt" in the working folder

private:
    wxDECLARE_EVENT_TABLE();
};
