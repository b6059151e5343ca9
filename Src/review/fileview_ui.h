// The text-file viewer "Output File Display": shows a text file read-only
// in a fixed-pitch face and, when the caller offers it, lets the operator
// edit it once and write it back.  Its modal result is 5003 when the file
// was saved, else 5101.  ShowTextFile (review_hooks.h) runs it whole.
#pragma once

#include "core/outside_file.h"

#include <wx/dialog.h>
#include <wx/font.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

inline constexpr int ViewerEditId = 6159;
inline constexpr int ViewerSaveId = 6160;
inline constexpr int ViewerCancelId = 6161;

class OutFileView : public wxDialog {
public:
    explicit OutFileView(wxWindow* parent);

    // Loads `path` under `title` (empty: the dialog's own) and makes the
    // buttons; a file that cannot be read is reported here.
    void ShowFile(const wxString& path, const wxString& title, bool editable);

    void OnButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnClose(wxCloseEvent& event);

    wxTextCtrl* textView = nullptr;
    wxStaticText* cautionLabel = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* editButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxFont dialogFont;
    wxString filePath;
    bool editing = false;
    bool saved = false;
    bool crlf = false;  // the file's line ends, kept for the save

private:
    bool LoadText(OutsideFileError* error = nullptr);
    void EnterEditing();
    void Save();
    void EndEditing(bool reload);

    wxDECLARE_EVENT_TABLE();
};
