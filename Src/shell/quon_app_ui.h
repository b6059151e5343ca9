// The application: start-up in the working folder (settings, single-instance
// lock, version check, command line, configuration record, database check,
// main window) and the end of the run.
#pragma once

#include "shell/start_ahead.h"
#include "shell/startup.h"

#include <wx/app.h>
#include <wx/thread.h>

#include <memory>

class Settings;
class wxTimer;

class QuonApp : public wxApp {
public:
    QuonApp();
    ~QuonApp() override;
    // Before the toolkit starts: takes the single-instance lock and sets the
    // start's work made ahead going (the check of the contest database,
    // among others).
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;
    // An action whose wait for the shared database was cancelled ends
    // there; anything else is handled as the toolkit does.
    bool OnExceptionInMainLoop() override;

    wxCriticalSection ioLock;            // guards the input code the I/O-board threads publish
    wxThread* top16Thread = nullptr;     // the Top16 polling thread, when started
    bool top16Running = false;
    wxThread* gpio8Thread = nullptr;     // the GPIO8 polling thread, when started
    bool gpio8Running = false;

private:
    // Ends the start before the main window: gives back what the start took
    // (settings, the single-instance lock, fonts), in order, and keeps `why`
    // for the exit status.  Returns false, for OnInit to return.
    bool EndStart(StartEnd why);

    StartWorkAhead startWork_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<wxTimer> autoClose_;
    std::unique_ptr<wxTimer> testReport_;
};

wxDECLARE_APP(QuonApp);

// Why the start ended before the main window (a StartEnd value), kept past
// the application object for the exit status; -1 when it did not.
extern int QuonStartEnd;

// Name of the environment variable that makes the program close its main
// window by itself after that many milliseconds, with every message written
// to standard error instead of shown.  Used by the tests and the start-up
// benchmark, which run the program without an operator.
inline constexpr const char* AutoCloseVariable = "QUON_TEST_AUTOCLOSE_MS";

// Test hooks of the station-network tests, which run several programs side
// by side.  QUON_TEST_REPORT_FILE=<path> opens the All Log window and makes
// the program replace that file once a second with what it knows:
//   "station <line>"       each line of the network status list,
//   "updates <n> <first> <last>"  full refreshes for other stations' updates
//                          and the clock readings (ms since 1970) of the
//                          first and the last,
//   "logged <n> <first> <last>"  contacts stored by QUON_TEST_AUTOLOG and the
//                          clock readings of the first and last,
//   "failed <n>"           automatic Log QSO presses that stored nothing,
//   "alllog <n>"           rows of the All Log window (-1 without one).
// QUON_TEST_AUTOLOG=<n>[@<ms>] makes the program log n contacts through its
// own Log QSO (entry fields filled, then the button's handler), a few per
// idle moment, starting <ms> milliseconds after start-up (at once without).
// The calls are made from the station id, so that each station's differ.  In
// Remembrance Day the received number counts up; in VK Shires the received
// shire code is "MEL" (the shire list is looked at for it).
inline constexpr const char* ReportFileVariable = "QUON_TEST_REPORT_FILE";
inline constexpr const char* AutoLogVariable = "QUON_TEST_AUTOLOG";
