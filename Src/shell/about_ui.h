// The About box: name, version and build reference, the supported contests,
// the maker's links, the version check and the switch of the silent check at
// start-up.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxStaticText;

class AboutDialog : public wxDialog {
public:
    explicit AboutDialog(wxWindow* parent);
    // Places the controls.
    void DoAbout();

    void OnCancel(wxCommandEvent& event);
    void OnCheckVersion(wxCommandEvent& event);
    void OnSilentCheck(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnCloseBox(wxCloseEvent& event);

    wxWindow* panel = nullptr;  // the dialog itself
    wxButton* okButton = nullptr;
    wxButton* checkButton = nullptr;
    wxCheckBox* silentCheck = nullptr;
    wxStaticText* resultLabel = nullptr;  // the outcome of a check, once run

private:
    wxDECLARE_EVENT_TABLE();
};

// The version check against the server in the settings, with the busy notice
// "Please wait, Checking for new version..." shown while it runs.
struct VersionCheckOutcome {
    bool newVersion = false;
    bool readOk = false;
};
VersionCheckOutcome CheckVersionWithNotice(bool silent);

// Opens the maker's download page in the default web browser.
void OpenDownloadPage();
