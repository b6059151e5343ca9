// Window tests: the test program's main starts the toolkit (under Xvfb when
// there is no display), and these helpers let a test run the event loop for
// a while and run the built program.
#pragma once

#include <wx/string.h>
#include <map>
#include <string>
#include <vector>

class wxWindow;

namespace testing_support {

// Handles pending events for about `ms` milliseconds.
void PumpEvents(int ms);

// A process of the built program (or any program) started by a test.
struct ChildResult {
    bool exited = false;  // ended within the time given (else it was killed)
    int status = -1;      // exit status when it exited normally
    std::string errors;   // what it wrote to standard error
};

class ChildProcess {
public:
    // Starts `argv` in folder `cwd` with `env` added to the environment;
    // standard error goes to a file that Wait reads.
    ChildProcess(const std::vector<std::string>& argv, const std::string& cwd,
                 const std::map<std::string, std::string>& env);
    // The same as OrdinaryUserIds() (test_support.h): as "nobody" when the
    // tests run as root.  Not Started() when the ids could not be taken.
    ChildProcess(const std::vector<std::string>& argv, const std::string& cwd,
                 const std::map<std::string, std::string>& env, bool asOrdinaryUser);
    ~ChildProcess();
    bool Started() const { return pid_ > 0; }
    // Waits at most `ms` for the end; kills the process after that.
    ChildResult Wait(int ms);

private:
    int pid_ = -1;
    std::string errFile_;
};

// Runs `argv` to its end (at most `ms`) and returns its standard output.
std::string RunAndCapture(const std::vector<std::string>& argv, int ms);

// Names of the top-level windows on the display (as the X server knows them).
std::vector<std::string> WindowNames();

// The X window id of a shown window, as xdotool takes it ("" when it has
// none yet).
std::string XWindowIdOf(wxWindow* window);

}  // namespace testing_support
