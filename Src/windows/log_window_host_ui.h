// What the log windows need of the window that hosts them (the main window):
// the window they belong to, the entry's band, mode and date their lists
// follow, the places where it keeps the open windows and the all-log grid for
// its own commands, and the buttons that show which windows are open.  The
// log windows reach the host through this interface only.
#pragma once

#include "windows/log_windows.h"

#include <wx/string.h>

class LogChild;
class wxColour;
class wxGrid;
class wxGridEvent;
class wxWindow;

// The entry's choices as the host shows them.
struct LogWindowEntry {
    wxString band;                    // the band box's choice ("" when none is chosen)
    wxString mode;                    // the mode box's choice ("" when none is chosen)
    int bandRange = -1;               // the band-range box's choice (-1: no box, or none chosen)
    wxString manualDate, manualTime;  // the manual clock's date and time
};

class LogWindowHost {
public:
    virtual ~LogWindowHost() = default;

    // The window the log windows belong to: each is a frame owned by it.
    virtual wxWindow* LogWindowsOwner() = 0;
    // The entry's band, mode and date, read when a list is made.
    virtual LogWindowEntry EntryForLogWindows() const = 0;

    // The log window `which` as the host keeps it (null: none), and its
    // keeping (null: the window went).
    virtual LogChild* KeptLogWindow(LogWindow which) const = 0;
    virtual void KeepLogWindow(LogWindow which, LogChild* window) = 0;
    // The button of the log window `which` shows the window open (in
    // `colour`) or closed (in the colour of the host's buttons).
    virtual void ShowLogWindowOpen(LogWindow which, const wxColour& colour) = 0;
    virtual void ShowLogWindowClosed(LogWindow which) = 0;

    // The grid the all-log window shows (null: none), which the host's
    // contact editor reads the selected row of.
    virtual wxGrid* AllLogGrid() const = 0;
    virtual void KeepAllLogGrid(wxGrid* grid) = 0;
    // A double click in the all-log grid: the host opens that contact.
    virtual void AllLogGridDoubleClicked(wxGridEvent& event) = 0;
};
