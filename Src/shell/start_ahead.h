// The start's work made ahead, on threads of their own: the check of the
// contest database and the read of the country database beside the
// toolkit's own start, and the counts of the first logging grid once the
// main window is up (the window takes keys meanwhile; counted beside its
// making, they would only slow it on a machine of few cores).  Each reads a
// long log or a large file through.  One owner
// sets them going and, on every way out (a toolkit that does not start, a
// start that ends before the main window, the end of the run), waits for
// what is still at work and forgets what was not taken up.
#pragma once

#include <wx/string.h>

#include <future>

class Settings;
struct ContestDescriptor;

class StartWorkAhead {
public:
    StartWorkAhead() = default;
    ~StartWorkAhead();
    StartWorkAhead(const StartWorkAhead&) = delete;
    StartWorkAhead& operator=(const StartWorkAhead&) = delete;

    // Sets the work going for the contest database that `settings` name
    // (the country database only when the start of their contest reads it
    // through).  Only the holder of the single-instance lock may look at
    // the database.
    void Begin(const Settings& settings);

    // The start's own database check is over (or there was none to make):
    // a finding made ahead and not taken up is forgotten, so that no later
    // check takes it.
    void EndCheck();

    // The main window is up: the counts of its first logging grid begin
    // (nothing when Begin was not called).
    void CountTotals();

    // Waits for everything still at work and forgets what was not taken up.
    void Forget();

private:
    bool begun_ = false;
    wxString database_;
    const ContestDescriptor* contest_ = nullptr;  // the contest of the database
    std::future<void> countries_;  // the read of the country database
};
