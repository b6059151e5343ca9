// The modal "ADIF File I/O" dialog: its left half imports an ADIF file into
// the log of the current contest, its right half exports the log.
//
// Results: 5008 after an import ran to its end (the opener refills its
// grid); 5101 after Cancel, Esc, the close box, the right mouse button, and
// after the exported file was viewed.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/string.h>
#include <functional>

class wxButton;
class wxCheckBox;
class wxRadioBox;
class wxTextCtrl;

enum AdifId : int {
    IdAdifCreate = 6009,
    IdAdifImport = 6010,
    IdAdifCancel = 6011,
    IdAdifViewExport = 6012,
    IdAdifViewImport = 6013,
    IdAdifBrowse = 6014,
    IdAdifExportAll = 6015,
};

class ADIFDialog : public SmallDialog {
public:
    explicit ADIFDialog(wxWindow* parent);

    // Builds the form; called once before the dialog is shown.
    void DoADIF();

    void ExportAdif(wxCommandEvent& event);
    void ImportAdif(wxCommandEvent& event);
    void OnButtonViewExport(wxCommandEvent& event);
    void OnButtonViewImport(wxCommandEvent& event);
    void OnButtonBrowse(wxCommandEvent& event);
    void OnCheckExportAll(wxCommandEvent& event);
    void OnAdifCharHook(wxKeyEvent& event);

    // The file-open picker: the chosen full path, "" when cancelled.
    using FilePicker = std::function<wxString(wxWindow* parent, const wxString& message, const wxString& folder,
                                              const wxString& file, const wxString& wildcard)>;
    static FilePicker filePicker;  // default: the toolkit's file dialog
    // Shows a text file modally with a title, without editing.
    using FileViewer = std::function<void(wxWindow* parent, const wxString& path, const wxString& title)>;
    static FileViewer fileViewer;  // default: the text viewer, read-only

    wxWindow* panel = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* browseButton = nullptr;
    wxButton* createButton = nullptr;
    wxButton* importButton = nullptr;
    wxButton* viewImportButton = nullptr;
    wxRadioBox* importFromRadio = nullptr;  // memorial VHF-UHF contest only
    wxRadioBox* matchRadio = nullptr;
    wxCheckBox* exportAllCheck = nullptr;   // station log only
    wxTextCtrl* importPathText = nullptr;
    wxTextCtrl* exportNameText = nullptr;
    wxTextCtrl* exportDateText = nullptr;   // station log only
    wxString exportPath;
    wxString importDir;
    wxString importFile;

private:
    wxDECLARE_EVENT_TABLE();
};

// Makes, builds and shows the dialog over `parent` (the log review); returns
// its result, 5008 when the log changed.
int ShowAdifDialog(wxWindow* parent);
