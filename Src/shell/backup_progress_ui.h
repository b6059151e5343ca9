// The "DATABASE BACKUP..." progress window of a backup: its message and a
// gauge at the backup's percent, hiding itself at the end of the range.
// While it is up the backup holds the program as a modal dialog would, but
// the operator loses nothing: a backup may start by itself in the middle of
// a call being typed, so the window does not take the keyboard, the keys
// typed meanwhile are kept and reach the field they were typed for once the
// backup is over (see HeldInput), and clicks into the other windows are
// dropped.
//
// A caller builds a BackupProgressDialog on the stack around the backup and
// hands Progress() to BackupDatabases; the window shows when the backup
// starts (a missing folder is told without it) and is gone at the latest
// when the object is destroyed (a backup that failed half way).
#pragma once

#include "config/backup.h"

#include <wx/dialog.h>

#include <chrono>
#include <memory>

class HeldInput;
class wxGauge;
class wxStaticText;

class BackupProgressWindow : public wxDialog {
public:
    BackupProgressWindow();

    // Moves the gauge; at 100 the window hides itself.
    void Step(int percent);
    wxString Message() const;
    int Percent() const;

private:
    wxStaticText* message_ = nullptr;
    wxGauge* gauge_ = nullptr;
};

class BackupProgressDialog {
public:
    BackupProgressDialog();
    ~BackupProgressDialog();
    BackupProgressDialog(const BackupProgressDialog&) = delete;
    BackupProgressDialog& operator=(const BackupProgressDialog&) = delete;

    BackupProgress Progress()
    {
        return [this](int percent) { Step(percent); };
    }

    // The window on screen (null when none); for tests.
    static BackupProgressWindow* Current();

private:
    void Step(int percent);

    BackupProgressWindow* window_ = nullptr;
    std::unique_ptr<HeldInput> heldInput_;
    bool served_ = false;
    std::chrono::steady_clock::time_point lastServed_;
};

// Backs up into `folder` with the window on screen; true when all was copied.
bool BackupWithProgress(const wxString& folder);
