// The notice a station shows while another station holds the shared
// contest database: a small window that does not block the others, with a
// Cancel button that gives up the action (which then writes nothing).
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxStaticText;

namespace lockwaittexts {
inline constexpr const char* Caption = "Contest database";
inline constexpr const char* Waiting = "Waiting for another station to finish with the contest database...";
inline constexpr const char* Cancel = "Cancel";
}  // namespace lockwaittexts

class LockWaitNotice : public wxDialog {
public:
    explicit LockWaitNotice(wxWindow* parent);

    bool Cancelled() const { return cancelled_; }
    wxButton* CancelButton() const { return cancelButton_; }

private:
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxButton* cancelButton_ = nullptr;
    bool cancelled_ = false;
};

// The contest database's wait observer: shows the notice on the first call
// (the keyboard stays where it was), keeps the windows alive while the
// station waits (only the notice takes clicks; every key typed meanwhile is
// kept, see HeldInput), and closes the notice when the wait ends (-1), when
// the kept keys go on to the windows in the order typed.  False once the
// operator pressed Cancel.
bool ObserveContestDbWait(int waitedMs);

// The notice being shown, null when none is.
LockWaitNotice* CurrentLockWaitNotice();

// Installs ObserveContestDbWait as the contest database's wait observer.
void InstallLockWaitNotice();

// For the application's handler of exceptions that leave an event handler:
// true when the exception being handled is a cancelled wait for the contest
// database, which ends the action and nothing else.  Call only from inside
// a catch block.
bool IsCancelledDbWait();
