// What the three log windows share, and what the main window does with them:
// each is a frame of its own owned by the main window (so it can stand beside
// the logging window), with a panel made anew for every new client size.  The
// window keeps the shell's open and active flags and its button's colour, and
// writes its geometry when it goes.
#pragma once

#include "core/grid_table_ui.h"
#include "shell/child_place_ui.h"
#include "windows/log_window_host_ui.h"
#include "windows/log_windows.h"
#include "windows/vlog_model.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/frame.h>

#include <map>
#include <tuple>
#include <vector>

struct SettingKey;
class wxButton;
class wxGrid;
class wxGridCellAttr;

class LogChild : public wxFrame, public PlacedChild {
public:
    // `place` is counted from the top-left corner of the main window's log
    // area; the window belongs to `host`'s window.
    LogChild(LogWindowHost& host, LogWindow which, const wxString& title, const wxPoint& place, const wxSize& size);
    ~LogChild() override;

    // The host (null once it has gone: DetachLogWindows).
    LogWindowHost* Host() const { return host_; }
    void ForgetHost() { host_ = nullptr; }

    // Closes the window, forced; the one close operation of all three windows.
    void OnQuit(wxCommandEvent& event);

    LogWindow Which() const { return which_; }
    // Makes the panel for the current client size now, when it has none of
    // that size yet (the size handler leaves it to the next idle moment).
    void BuildPanelNow();

protected:
    // Replaces the panel by a new one of `size` at (0, 0).
    virtual void MakePanel(const wxSize& size) = 0;
    virtual bool HasPanel() const = 0;

private:
    void OnSize(wxSizeEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnClose(wxCloseEvent& event);
    // Once the main window is on the screen: the window goes to its place
    // in the log area and in front of the main window.
    void Settle();

    LogWindowHost* host_;
    LogWindow which_;
    wxSize panelSize_{-1, -1};
    bool buildQueued_ = false;

    wxDECLARE_EVENT_TABLE();
};

// True when the windows may read the contest database: a contest folder is
// set (without one nothing is read and the windows show an empty log).
bool LogWindowsCanRead();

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

// --- The windows' settings -----------------------------------------------------

// The stored text of `key`, or its default while the program has no settings
// store.
wxString LogWindowSetting(const SettingKey& key);
// Stores `value` under `key`; nothing without a settings store.
void WriteLogWindowSetting(const SettingKey& key, const wxString& value);
// The ticked band boxes kept under the band-mask key `key`, or its default
// while the program has no settings store; and their storing (nothing
// without a store).
unsigned long LogWindowBandMask(const SettingKey& key);
void WriteLogWindowBandMask(const SettingKey& key, unsigned long mask);

// The choices of a radio box in the toolkit's array.
wxArrayString RadioChoices(const std::vector<wxString>& items);

// --- Grids over a model -------------------------------------------------------

// The toolkit's colour of a grid colour (invalid for None: the grid's default).
wxColour GridColourOf(GridColour colour);

// The cell looks a grid table hands out, one shared attribute per look.
class CellAttrCache {
public:
    CellAttrCache() = default;
    CellAttrCache(const CellAttrCache&) = delete;
    CellAttrCache& operator=(const CellAttrCache&) = delete;
    ~CellAttrCache();

    // A new reference to the read-only look with these colours (invalid: the
    // grid's default) and this horizontal alignment, cells centred
    // vertically.
    wxGridCellAttr* Get(const wxColour& back, const wxColour& text, int horizontalAlignment);

private:
    std::map<std::tuple<long, long, int>, wxGridCellAttr*> looks_;
};

// --- Laying out the panels -------------------------------------------------------

// The face of the log windows' panels: the main window's face at 8 points, as
// small as the controls of their strips were laid out for.
wxFont LogPanelFont();

// The height of one check box on `parent`, in its font.
int CheckBoxHeight(wxWindow* parent);

// The small bar-chart picture the log windows wear as their icon.
wxIcon ChartIcon();
