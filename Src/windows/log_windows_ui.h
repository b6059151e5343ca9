// What the main window does with the three log windows (log_child_ui.h):
// opens, closes and reopens them, and reads the log for them off the main
// thread.
#pragma once

#include "windows/log_child_ui.h"
#include "windows/log_window_host_ui.h"
#include "windows/log_windows.h"

#include <wx/string.h>

#include <cstddef>

// The log window `which` when it is open (its open flag set and in
// OpenChildren), else null.
LogChild* OpenLogWindow(LogWindowHost& host, LogWindow which);

// The main window's button of a log window: opens the window when it is
// closed, closes it when it was the active log window, and gives it the
// focus otherwise.
void ToggleLogWindow(LogWindowHost& host, LogWindow which);

// At start: opens the windows that were open at the last end
// ("/Frame/statDispl", "/Frame/wrkdDispl", "/Frame/vlogDispl", in this order).
void ReopenLogWindows(LogWindowHost& host);

// The full refresh: rebuilds every open log window, the all-log grid, the
// worked list and the statistics chart from one reading of the log.  The
// log is read and the windows' models built off the main thread; each
// window takes its model when it is made (an event of the main loop), so
// nothing that grows with the log holds up the main window.  A refresh asked
// for while a read is under way is made after it.
void RefreshLogWindows(LogWindowHost& host, const wxString& caller);

// A window's own read (it was opened, or its choices changed): the log read
// and the window's model built off the main thread, as in the full refresh,
// with the reads of other windows asked for meanwhile.  The window shows what
// it showed (a new one its headings) until the model comes.
void ReadLogWindow(LogChild& window, const wxString& caller);
// True while a read of the log windows is under way or asked for.
bool LogWindowsReadPending();
// How the last read of the log windows shown went: the whole log, or the
// rows changed since the read before (`rowsRead` of them).
struct LogWindowsRead {
    bool whole = false;
    std::size_t rowsRead = 0;
    bool modelsFollowed = false;  // the models followed the rows changed, not made anew
};
LogWindowsRead LastLogWindowsRead();

// Waits for the reads under way and asked for (if any) and shows them in the
// windows.
void FinishLogWindowsRefresh();
// The same, when its read is done (the event the reading thread posts).
void ShowLogWindowsRefreshWhenDone();
// Waits for the read under way and drops it and those asked for (the windows
// close).
void ForgetLogWindowsRefresh();

// Closes every open log window and notes it closed ("/Frame/vlogDispl" ...
// "No"): a new contest is being set up.
void CloseLogWindows(LogWindowHost& host);
// The host is going: its log windows go with it and ask nothing more of it.
void DetachLogWindows(LogWindowHost& host);
