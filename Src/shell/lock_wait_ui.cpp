#include "shell/lock_wait_ui.h"

#include "core/dbmngr.h"
#include "core/number_text.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

LockWaitNotice* shownNotice = nullptr;

}  // namespace

LockWaitNotice::LockWaitNotice(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, T(lockwaittexts::Caption), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSTAY_ON_TOP)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, T(lockwaittexts::Waiting)), 0, wxALL, 15);
    cancelButton_ = new wxButton(this, wxID_CANCEL, T(lockwaittexts::Cancel));
    sizer->Add(cancelButton_, 0, wxALIGN_CENTRE | wxLEFT | wxRIGHT | wxBOTTOM, 15);
    SetSizerAndFit(sizer);
    CentreOnScreen();
    cancelButton_->Bind(wxEVT_BUTTON, &LockWaitNotice::OnCancel, this);
    Bind(wxEVT_CLOSE_WINDOW, &LockWaitNotice::OnClose, this);
}

void LockWaitNotice::OnCancel(wxCommandEvent&)
{
    cancelled_ = true;
    cancelButton_->Disable();
}

void LockWaitNotice::OnClose(wxCloseEvent& event)
{
    // Closing the notice is a cancel; the window goes when the wait ends.
    if (event.CanVeto())
        event.Veto();
    cancelled_ = true;
}

bool ObserveContestDbWait(int waitedMs)
{
    if (waitedMs < 0) {
        if (shownNotice) {
            shownNotice->Hide();
            shownNotice->Destroy();
            shownNotice = nullptr;
        }
        return true;
    }
    if (!wxTheApp)
        return true;
    if (!shownNotice) {
        shownNotice = new LockWaitNotice(wxTheApp->GetTopWindow());
        shownNotice->Show();
        shownNotice->Update();
    }
    // Only the notice takes input while the action waits.
    wxSafeYield(shownNotice, true);
    return !(shownNotice && shownNotice->Cancelled());
}

LockWaitNotice* CurrentLockWaitNotice() { return shownNotice; }

void InstallLockWaitNotice() { SetContestDbWaitObserver(ObserveContestDbWait); }

bool IsCancelledDbWait()
{
    try {
        throw;
    } catch (const ContestDbCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}
