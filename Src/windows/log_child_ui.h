// What each of the three log windows is and shares: a frame of its own owned
// by the main window (so it can stand beside the logging window), with a
// panel made anew for every new client size.  The window keeps the shell's
// open and active flags and its button's colour, and writes its geometry when
// it goes.  It asks its reads of the reader it was handed (log_windows_ui.h
// makes them).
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

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

struct SettingKey;
class wxButton;
class wxGrid;
class wxGridCellAttr;
class LogChild;

// The reads of the log windows' models as a window asks for them.
class LogWindowReads {
public:
    virtual ~LogWindowReads() = default;
    // The window's own read (it was opened, or its choices changed).
    virtual void Read(LogChild& window, const wxString& caller) = 0;
    // True while a read is under way or asked for.
    virtual bool Pending() const = 0;
};

class LogChild : public wxFrame, public PlacedChild {
public:
    // `place` is counted from the top-left corner of the main window's log
    // area; the window belongs to `host`'s window and asks its reads of
    // `reads`.
    LogChild(LogWindowHost& host, LogWindowReads& reads, LogWindow which, const wxString& title,
             const wxPoint& place, const wxSize& size);
    ~LogChild() override;

    // The host (null once it has gone: DetachLogWindows).
    LogWindowHost* Host() const { return host_; }
    void ForgetHost() { host_ = nullptr; }

    // Closes the window, forced; the one close operation of all three windows.
    void OnQuit(wxCommandEvent& event);

    LogWindow Which() const { return which_; }
    // Asks the read of this window's model; true while a read is under way
    // or asked for.
    void ReadModel(const wxString& caller) { reads_.Read(*this, caller); }
    bool ReadPending() const { return reads_.Pending(); }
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
    LogWindowReads& reads_;
    LogWindow which_;
    wxSize panelSize_{-1, -1};
    bool buildQueued_ = false;

    wxDECLARE_EVENT_TABLE();
};

// True when the windows may read the contest database: a contest folder is
// set (without one nothing is read and the windows show an empty log).
bool LogWindowsCanRead();

// The shell's flags of the log window `which`: open, and the active window.
std::int32_t& LogWindowOpenFlag(LogWindow which);
std::int32_t& LogWindowActiveFlag(LogWindow which);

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
