// The submission dialogs: the upload to the society's server (UpldVKDialog,
// and UpldVUDialog with a description for the field-day logs), the
// organiser's web page with the log on the clipboard (UpldOtDialog) and the
// mail to the contest manager (SendDialog).
#pragma once

#include "core/dialog_end_ui.h"
#include "exchange/submission.h"

#include <wx/string.h>
#include <wx/timer.h>

#include <functional>

class wxButton;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// The one entry for every caller (the Cabrillo log dialog and the contest
// output dialogs): opens the dialog of `kind` for the log file at `logPath`
// and the submission code (not used by FieldDay), modally, and destroys it.
// None opens nothing.
void OpenSubmitDialog(wxWindow* parent, SubmitDialogKind kind, const wxString& logPath, const wxString& code);

// Whether the internet answers, under the busy cursor (the connection check
// with its defaults).  Tests put their own answer in its place.
bool SubmitConnectionAvailable();
void SetSubmitConnectionGate(std::function<bool()> gate);  // empty: the real check

class UpldVKDialog : public SmallDialog {
public:
    explicit UpldVKDialog(wxWindow* parent);
    void DoUpldVK(const wxString& path, const wxString& code);
    void OnButtonUpload(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxButton* cancelButton = nullptr;
    wxButton* uploadButton = nullptr;
    wxButton* viewButton = nullptr;
    wxString logPath;
};

class UpldVUDialog : public SmallDialog {
public:
    explicit UpldVUDialog(wxWindow* parent);
    void DoUpldVU(const wxString& path);
    void OnButtonUpload(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxTextCtrl* descriptionText = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* uploadButton = nullptr;
    wxButton* viewButton = nullptr;
    wxString logPath;
};

class UpldOtDialog : public SmallDialog {
public:
    explicit UpldOtDialog(wxWindow* parent);
    ~UpldOtDialog() override;
    void DoUpldOt(const wxString& path, const wxString& code);
    void OnButtonUpload(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnCheckConfirm(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnCloseBox(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxTextCtrl* urlText = nullptr;
    wxCheckBox* confirmCheck = nullptr;
    wxStaticText* firstLine = nullptr;
    wxStaticText* secondLine = nullptr;
    wxStaticText* hint = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* uploadButton = nullptr;
    wxButton* viewButton = nullptr;
    wxString logPath;
    wxString codeGroup;
    bool clipboardFilled = false;
    int launchWaitMs = 5000;  // the pause after the browser was started

private:
    void EndClearingClipboard();
    void Launched();
    wxTimer waitTimer_;
};

class SendDialog : public SmallDialog {
public:
    explicit SendDialog(wxWindow* parent);
    void DoSend(const wxString& path, const wxString& code);
    void OnButtonSend(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonHelp(wxCommandEvent& event);
    void OnCheckConfirm(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxTextCtrl* managerText = nullptr;
    wxTextCtrl* senderText = nullptr;
    wxTextCtrl* passwordText = nullptr;
    wxTextCtrl* serverText = nullptr;
    wxCheckBox* managerConfirm = nullptr;
    wxCheckBox* senderConfirm = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* sendButton = nullptr;
    wxButton* viewButton = nullptr;
    wxButton* helpButton = nullptr;
    wxString logPath;
    wxString ownCallGroup;
    wxString codeGroup;
    wxString messageBody;
};
