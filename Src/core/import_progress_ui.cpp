/*
 * Shows an import's progress in a modal dialog and turns the operator's Cancel into a false result
 * from Step. While it lives, the object also stands in as the current asker and passes questions
 * on to the one it replaced.
 */
#include "core/import_progress_ui.h"

#include "core/core_texts.h"

#include <wx/progdlg.h>

#include <algorithm>

namespace {

wxProgressDialog* CurrentDialog = nullptr;

}  // namespace

wxProgressDialog* ImportProgressDialog::Current() { return CurrentDialog; }

ImportProgressDialog::ImportProgressDialog() : previous_(CurrentAsker()) { SetAsker(this); }

ImportProgressDialog::~ImportProgressDialog()
{
    Close();
    SetAsker(&previous_);
}

bool ImportProgressDialog::Step(int done, int total)
{
    // A cancel is final; without this a later Step would open a new dialog.
    if (cancelled_)
        return false;
    // Widened because done * 100 can overflow an int.
    const int percent =
        total > 0 ? static_cast<int>(std::clamp<long long>(static_cast<long long>(done) * 100 / total, 0, 100)) : 0;
    if (!dialog_) {
        // No parent, application-modal; short of 100 until the end, so that
        // it does not hide itself while the import still runs.
        dialog_ = std::make_unique<wxProgressDialog>(wxString::FromUTF8(texts::ImportingTitle),
                                                     wxString::FromUTF8(texts::ImportingMessage), 100, nullptr,
                                                     wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_CAN_ABORT);
        CurrentDialog = dialog_.get();
    }
    // The dialog takes the operator's Cancel at every step.
    const bool goOn = dialog_->Update(std::min(percent, 99));
    if (!goOn || dialog_->WasCancelled()) {
        cancelled_ = true;
        Close();
        return false;
    }
    return true;
}

void ImportProgressDialog::Close()
{
    if (!dialog_)
        return;
    CurrentDialog = nullptr;
    dialog_->Hide();
    dialog_.reset();
}

Answer ImportProgressDialog::Ask(const wxString& text, const wxString& caption, int style)
{
    // An application-modal dialog would block the question's window; the next Step opens a new
    // one.
    Close();
    return previous_.Ask(text, caption, style);
}
