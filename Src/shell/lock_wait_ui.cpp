#include "shell/lock_wait_ui.h"

#include "core/dbmngr.h"
#include "core/number_text.h"
#include "shell/held_input_ui.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include <memory>

namespace {

LockWaitNotice* shownNotice = nullptr;
// The operator's input while the notice is up.
std::unique_ptr<HeldInput> heldInput;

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
        // The keys typed meanwhile go to the windows once the action is done.
        heldInput.reset();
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
        // The keyboard stays with the window the operator types in, also
        // when the notice is clicked.
        gtk_window_set_accept_focus(GTK_WINDOW(shownNotice->GetHandle()), FALSE);
        shownNotice->ShowWithoutActivating();
        shownNotice->Update();
        heldInput = std::make_unique<HeldInput>(shownNotice);
    }
    // Only the notice takes clicks while the action waits; keys are kept.
    if (heldInput)
        heldInput->Serve();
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
