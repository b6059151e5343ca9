// How the small dialogs end, their results, and the handlers they share.
#pragma once

#include <wx/dialog.h>

#include <functional>

inline constexpr int DialogDone = 5100;     // done or saved
inline constexpr int DialogClosed = 5101;   // cancelled or closed (also Esc)
inline constexpr int DialogRebuild = 5008;  // saved: the caller reads the result or builds its dialog again

// Ends a modal dialog with `code`; a dialog that is not shown modally (built
// but not yet shown) keeps the code as its return code and is hidden.
inline void FinishDialog(wxDialog* dialog, int code)
{
    if (dialog->IsModal()) {
        dialog->EndModal(code);
    } else {
        dialog->SetReturnCode(code);
        dialog->Hide();
    }
}

// The keys of a dialog: Esc runs `escape`; F1 opens `helpPage` in the help
// book, or the book's contents when `helpPage` is empty; every other key
// passes on.
void DialogKey(wxKeyEvent& event, const std::function<void()>& escape, const wxString& helpPage = wxString());

// A small dialog: Cancel (bind it to SmallDialog::OnCancel), the release of
// the right mouse button, the close box and Esc end it with DialogClosed;
// F1 opens the help contents, or the dialog's own page once SetHelpPage has
// named one; every other key passes.
class SmallDialog : public wxDialog {
public:
    using wxDialog::wxDialog;

protected:
    void SetHelpPage(const wxString& page) { helpPage_ = page; }

    void OnCharHook(wxKeyEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnCloseBox(wxCloseEvent& event);

private:
    wxString helpPage_;

    wxDECLARE_EVENT_TABLE();
};
