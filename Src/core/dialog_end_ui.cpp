/*
 * Turns Esc, Cancel, a right-button release and the close box into one ending, FinishDialog with
 * DialogClosed; DialogKey takes the Esc action as a callback.
 */
#include "core/dialog_end_ui.h"

#include "core/help_controller_ui.h"

#include <wx/html/helpctrl.h>

wxBEGIN_EVENT_TABLE(SmallDialog, wxDialog)
    EVT_CHAR_HOOK(SmallDialog::OnCharHook)
    EVT_RIGHT_UP(SmallDialog::OnRightUp)
    EVT_CLOSE(SmallDialog::OnCloseBox)
wxEND_EVENT_TABLE()

void DialogKey(wxKeyEvent& event, const std::function<void()>& escape, const wxString& helpPage)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        escape();
        break;
    case WXK_F1:
        // Without a help controller F1 does nothing, but is still consumed.
        if (HelpController) {
            if (helpPage.empty())
                HelpController->DisplayContents();
            else
                HelpController->Display(helpPage);
        }
        break;
    default:
        // Unskipped, the key would never reach the focused control.
        event.Skip();
        break;
    }
}

void SmallDialog::OnCharHook(wxKeyEvent& event)
{
    DialogKey(event, [this] { FinishDialog(this, DialogClosed); }, helpPage_);
}

void SmallDialog::OnCancel(wxCommandEvent&) { FinishDialog(this, DialogClosed); }

void SmallDialog::OnRightUp(wxMouseEvent&) { FinishDialog(this, DialogClosed); }

// Destroys nothing: the dialog is only ended or hidden, so its return code stays readable.
void SmallDialog::OnCloseBox(wxCloseEvent&) { FinishDialog(this, DialogClosed); }
