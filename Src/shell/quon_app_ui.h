// The application: start-up in the working folder (settings, single-instance
// lock, version check, command line, configuration record, database check,
// main window) and the end of the run.
#pragma once

#include <wx/app.h>
#include <wx/thread.h>

#include <memory>

class Settings;
class wxTimer;

class QuonApp : public wxApp {
public:
    QuonApp();
    ~QuonApp() override;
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
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<wxTimer> autoClose_;
};

wxDECLARE_APP(QuonApp);

// Name of the environment variable that makes the program close its main
// window by itself after that many milliseconds, with every message written
// to standard error instead of shown.  Used by the tests and the start-up
// benchmark, which run the program without an operator.
inline constexpr const char* AutoCloseVariable = "QUON_TEST_AUTOCLOSE_MS";
