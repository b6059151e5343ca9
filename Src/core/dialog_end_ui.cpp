#include "core/dialog_end_ui.h"

#include "shell/quon_frame_ui.h"

#include <wx/html/helpctrl.h>

wxBEGIN_EVENT_TABLE(SmallDialog, wxDialog)
    EVT_CHAR_HOOK(SmallDialog::OnCharHook)
    EVT_RIGHT_UP(SmallDialog::OnRightUp)
    EVT_CLOSE(SmallDialog::OnCloseBox)
wxEND_EVENT_TABLE()

void SmallDialog::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        FinishDialog(this, DialogClosed);
        break;
    case WXK_F1:
        if (HelpController)
            HelpController->DisplayContents();
        break;
    default:
        event.Skip();
        break;
    }
}

void SmallDialog::OnCancel(wxCommandEvent&) { FinishDialog(this, DialogClosed); }

void SmallDialog::OnRightUp(wxMouseEvent&) { FinishDialog(this, DialogClosed); }

void SmallDialog::OnCloseBox(wxCloseEvent&) { FinishDialog(this, DialogClosed); }
