// The modal dialog "Backup Configuration": the backup folder, the backup
// period and type and the bell, kept in the settings "/Backup/Path" and
// "/Backup/Cnfg".  It starts no backup itself.
//
// Results: 5100 after "Save" or "Delete"; 5101 after "Cancel", Esc, the
// right mouse button or the close box.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/string.h>
#include <functional>

class wxButton;
class wxCheckBox;
class wxRadioBox;
class wxTextCtrl;

enum BackCfId : int {
    IdBackCfSave = 6029,
    IdBackCfCancel = 6030,
    IdBackCfBrowse = 6031,
    IdBackCfDelete = 6032,
};

class BackCfDialog : public SmallDialog {
public:
    explicit BackCfDialog(wxWindow* parent);
    ~BackCfDialog() override;

    // Builds the controls from the stored settings; the caller then shows
    // the dialog modally.
    void DoBackCf();

    void OnButtonSave(wxCommandEvent& event);
    void OnButtonBrowse(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);
    void OnBackCfCharHook(wxKeyEvent& event);
    void OnHelp();

    // The folder picker: the chosen folder, "" when the operator cancelled.
    using FolderPicker = std::function<wxString(wxWindow* parent, const wxString& title, const wxString& start)>;
    static FolderPicker folderPicker;  // default: the toolkit's folder dialog

    wxWindow* ctrlParent = nullptr;
    wxTextCtrl* pathText = nullptr;
    wxRadioBox* periodRadio = nullptr;
    wxRadioBox* typeRadio = nullptr;
    wxCheckBox* bellCheck = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* deleteButton = nullptr;
    wxButton* browseButton = nullptr;
    wxString backupPath;
    wxString periodLabel;
    wxString typeLabel;
    wxString bellField;

private:
    wxDECLARE_EVENT_TABLE();
};

// Makes, builds and shows the dialog; returns its result.
int RunBackCfDialog(wxWindow* parent);
