/*
 * Runs a modal dialog that shows one text file and can switch it, once, into an editing state.
 * ShowFile has to come before the dialog is run, since it creates the text control that the other
 * methods use without a check. The buttons arrive in OnButton, which leads to EnterEditing, Save
 * or EndEditing, and these swap the buttons and the control's read-only state. The path and the
 * line-end flag kept from loading are what Save writes with, and OnClose turns the saved flag into
 * the modal result.
 */
#include "review/fileview_ui.h"

#include "core/asker.h"
#include "core/dialog_end_ui.h"
#include "core/dxprfx_ui.h"
#include "core/fonts_ui.h"
#include "review/fileview.h"
#include "review/review_commands.h"
#include "review/review_hooks.h"
#include "review/review_texts.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

namespace t = reviewtexts;

wxString Text(const char* text) { return wxString::FromUTF8(text); }

}  // namespace

wxBEGIN_EVENT_TABLE(OutFileView, wxDialog)
    EVT_BUTTON(ViewerEditId, OutFileView::OnButton)
    EVT_BUTTON(ViewerSaveId, OutFileView::OnButton)
    EVT_BUTTON(ViewerCancelId, OutFileView::OnButton)
    EVT_CHAR_HOOK(OutFileView::OnCharHook)
    EVT_RIGHT_UP(OutFileView::OnRightUp)
    EVT_CLOSE(OutFileView::OnClose)
wxEND_EVENT_TABLE()

OutFileView::OutFileView(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Text(t::ViewerTitle), wxDefaultPosition, wxSize(800, 550), wxDEFAULT_DIALOG_STYLE)
{
    CentreOnParent(wxBOTH);
}

void OutFileView::ShowFile(const wxString& path, const wxString& title, bool editable)
{
    editing = false;
    // Kept because the dialog's font is changed for a while, here and in EnterEditing, and both
    // put this one back.
    dialogFont = GetFont();
    filePath = path;
    if (!title.empty())
        SetTitle(title);
    textView = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(10, 25), wxSize(770, 400),
                              wxTE_MULTILINE | wxTE_NOHIDESEL | wxHSCROLL);
    if (Font8Modern)
        textView->SetFont(*Font8Modern);
    OutsideFileError error = OutsideFileError::None;
    if (!LoadText(&error)) {
        // TellRefusedOutsideFile has the first say on the error; the general message is asked only
        // when it returns false.
        if (!TellRefusedOutsideFile(path, error, FileBound::ViewedText, Text(t::LoadErrorCaption)))
            CurrentAsker().Ask(ViewerLoadErrorText(path), Text(t::LoadErrorCaption), AskOk);
        // No buttons exist after a failed load, yet ShowTextFile still runs the dialog, so it is
        // left by closing it or by a right click on the dialog itself.
        return;
    }
    textView->SetEditable(false);
    // The larger font is set on the dialog only while the buttons are created, so that they can
    // inherit it.
    if (Font13Bold)
        SetFont(*Font13Bold);
    cancelButton = new wxButton(this, ViewerCancelId, Text(t::ViewerCancel), wxPoint(575, 450), wxSize(100, 40));
    cancelButton->SetToolTip(Text(t::ViewerCancelTip));
    cancelButton->SetDefault();
    if (editable) {
        editButton = new wxButton(this, ViewerEditId, Text(t::ViewerEdit), wxPoint(450, 450), wxSize(100, 40));
        editButton->SetToolTip(Text(t::ViewerEditTip));
    }
    SetFont(dialogFont);
}

bool OutFileView::LoadText(OutsideFileError* error)
{
    ViewedFile file;
    if (!LoadViewedFile(filePath, file, error))
        return false;
    // The flag and the view change only after a successful read, so a failed reload leaves both as
    // they were. ChangeValue, unlike SetValue, sends no text event.
    crlf = file.crlf;
    textView->ChangeValue(file.text);
    return true;
}

void OutFileView::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ViewerEditId:
        EnterEditing();
        break;
    case ViewerSaveId:
        Save();
        break;
    case ViewerCancelId:
        // The one button has two meanings: during editing it drops the changes by reading the file
        // again and keeps the dialog open, otherwise it closes the dialog.
        if (editing)
            EndEditing(true);
        else
            Close();
        break;
    default:
        break;
    }
}

void OutFileView::EnterEditing()
{
    editing = true;
    // The button is not created again when editing ends, which is what limits the dialog to one
    // edit.
    if (editButton) {
        editButton->Destroy();
        editButton = nullptr;
    }
    if (Font13Bold)
        SetFont(*Font13Bold);
    saveButton = new wxButton(this, ViewerSaveId, Text(t::ViewerSave), wxPoint(170, 450), wxSize(100, 40));
    saveButton->SetToolTip(Text(t::ViewerSaveTip));
    textView->SetEditable(true);
    textView->SetBackgroundColour(*wxCYAN);
    SetFont(dialogFont);
    cautionLabel = new wxStaticText(this, wxID_ANY, Text(t::ViewerCaution), wxPoint(100, 500));
    cautionLabel->SetForegroundColour(*wxBLUE);
}

void OutFileView::Save()
{
    const Answer answer =
        CurrentAsker().Ask(Text(t::SaveQuestion), Text(t::SaveQuestionCaption), AskYesNoCancel | AskIconQuestion);
    if (answer == Answer::Yes) {
        if (SaveViewedFile(filePath, textView->GetValue(), crlf))
            saved = true;
        else
            CurrentAsker().Ask(Text(t::SaveError), Text(t::SaveErrorCaption), AskOk);
    } else if (answer == Answer::No) {
        // No discards the changes by showing the file's content on disk again.
        if (!LoadText())
            CurrentAsker().Ask(Text(t::ReloadError), Text(t::LoadErrorCaption), AskOk);
    }
    // No reload is asked for: after No it has just been done, and after a successful write the
    // view already holds the file's text.
    EndEditing(false);
}

void OutFileView::EndEditing(bool reload)
{
    // The pointers are cleared with the controls, so a second call finds nothing to destroy.
    if (saveButton) {
        saveButton->Destroy();
        saveButton = nullptr;
    }
    if (cautionLabel) {
        cautionLabel->Destroy();
        cautionLabel = nullptr;
    }
    textView->SetEditable(false);
    if (reload)
        LoadText();  // a failure leaves the view as it is
    textView->SetBackgroundColour(*wxWHITE);
    textView->SetSelection(0, 0);
    textView->SetInsertionPoint(0);
    editing = false;
}

void OutFileView::OnCharHook(wxKeyEvent& event)
{
    DialogKey(event, [this] { Close(); });
}

void OutFileView::OnRightUp(wxMouseEvent&) { Close(); }

void OutFileView::OnClose(wxCloseEvent&) { FinishDialog(this, saved ? ReviewFileSaved : DialogClosed); }

// ---------------------------------------------------------------------------

int ShowTextFile(wxWindow* parent, const wxString& path, const wxString& title, bool editable)
{
    OutFileView viewer(parent);
    viewer.ShowFile(path, title, editable);
    return viewer.ShowModal();
}

void InstallTextFileViewer()
{
    // The hook passes no choice about editing, so a file opened through it is always offered for
    // editing.
    SetTextFileViewer([](wxWindow* parent, const wxString& path, const wxString& title) {
        return ShowTextFile(parent, path, title, true);
    });
}
