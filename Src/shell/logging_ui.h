// The logging window: a frame of its own owned by the main window
// (LgngChild) whose panel (LgngPanel) carries the live grid of the current
// contest.  The window draws nothing itself: LgngPanel::DisplGrid hands each
// redraw to the contest's panel (contests/contest_panel_ui.h), which builds
// the grid QuonFrame::logGrid on it and the boxes on the main window's right
// strip, using the two shared boxes of this file: the network status list
// and the other contacts of the call being entered, with the can-work list
// of the field days.
#pragma once

#include "contests/contest_kinds.h"
#include "contests/grid_host_ui.h"
#include "core/settings.h"
#include "shell/child_place_ui.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <vector>

class CanWorkBands;  // shell/logging_rules.h
class QuonFrame;
struct OtherContact;
class wxSQLite3Table;

// The logging window's place: left, top, outer width and height, the left
// and top counted from the top-left corner of the main window's log area.
namespace ShellKey {
inline constexpr SettingKey LgngWindow{"/Lgng/window", "X 0 Y 0 W 379 H 479"};
}

class LgngPanel;

class LgngChild : public wxFrame, public PlacedChild {
public:
    // `pos` is counted from the top-left corner of `frame`'s log area; the
    // window belongs to `frame`.
    LgngChild(QuonFrame& frame, const wxString& title, const wxPoint& pos, const wxSize& size);
    ~LgngChild() override;

    void OnSize(wxSizeEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnClose(wxCloseEvent& event);

    // Makes the logging window the active log window (Edit QSO then edits
    // the selected row of its grid).
    static void MarkActive();

    // Writes the window's place and client size ("/Lgng/window"); done when
    // the window goes, and before a new logging window replaces it.
    void StorePlace();

    // Makes the panel for the current client size now, when it has none of
    // that size yet (the size handler leaves it to the next idle moment).
    void BuildPanelNow();

    // The frame is going: the window and its panel ask nothing more of it.
    void ForgetFrame();

    LgngPanel* panel = nullptr;  // null until the first size event

private:
    // Once the main window is on the screen: the window goes to its place
    // in the log area and in front of the main window.
    void Settle();

    QuonFrame* frame_;  // null once it has gone
    bool buildQueued_ = false;

    wxDECLARE_EVENT_TABLE();
};

class LgngPanel : public wxPanel, public GridHost {
public:
    // The panel of `window`, which belongs to `frame`.
    LgngPanel(LgngChild& window, QuonFrame& frame, const wxPoint& pos, const wxSize& size);
    ~LgngPanel() override;
    // The frame is going: the panel asks nothing more of it.
    void ForgetFrame() { frame_ = nullptr; }

    // Redraws the grid of the current contest (the record's contest number
    // picks the painter).
    void DisplGrid();

    void ShowNetStatus(int y, const std::vector<wxString>& statusLines, const wxString& debugName) override;
    wxString ShowOtherContacts(int y, const wxString& band, const wxString& call, int matchNumber,
                               const wxString& debugName, wxSQLite3Table& row) override;
    wxString ShowOtherContacts(int y, const wxString& call, int matchNumber, const wxString& debugName,
                               const OtherContact& contact) override;

private:
    // Width of a text as drawn in the other-contacts box.
    int TextWidthOf(const wxString& text);
    void ShowCanWork(CanWorkAgain rule, const OtherContact& contact, int y);

    QuonFrame* frame_;  // null once it has gone
    std::unique_ptr<CanWorkBands> canWork_;
};

// --- Test seam -----------------------------------------------------------------
// A painter that stands in for the contest's panel, for tests: while set,
// DisplGrid calls it instead of the panel's painter (for every contest that
// has a grid).  Empty: the contest's own panel.
using GridPainterStandIn = std::function<void(LgngPanel& panel)>;
void SetGridPainterStandIn(GridPainterStandIn painter);
