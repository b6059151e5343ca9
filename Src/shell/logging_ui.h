// The logging window: a frame of its own owned by the main window
// (LgngChild) whose panel (LgngPanel) carries the live grid of the current
// contest.  The window draws nothing itself: LgngPanel::DisplGrid hands each
// redraw to the contest's Displ<XX>Grid member, which builds the grid
// QuonFrame::logGrid on the panel and the boxes on the main window's right
// strip, using the two shared boxes of this file: the network status list
// and the other contacts of the call being entered, with the can-work list
// of the field days.
//
// A contest module adds its painter as a member of LgngPanel (declared in the
// block below) and its case to the switch in LgngPanel::DisplGrid.
#pragma once

#include "contests/grid_host_ui.h"
#include "core/settings.h"
#include "shell/child_place_ui.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <vector>

class CanWorkBands;  // shell/logging_rules.h
struct OtherContact;
struct RdCounts;  // contests/rdc.h
struct TtCounts;  // contests/ttlbc.h
struct SlCounts;  // contests/stnlog.h
struct SlContact;
struct VsCounts;  // contests/vkshir.h
class wxSQLite3Table;

// The logging window's place: left, top, outer width and height, the left
// and top counted from the top-left corner of the main window's log area.
namespace ShellKey {
inline constexpr SettingKey LgngWindow{"/Lgng/window", "X 0 Y 0 W 379 H 479"};
}

class LgngPanel;

class LgngChild : public wxFrame, public PlacedChild {
public:
    // `pos` is counted from the top-left corner of the main window's log area.
    LgngChild(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size);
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

    LgngPanel* panel = nullptr;  // null until the first size event

private:
    // Once the main window is on the screen: the window goes to its place
    // in the log area and in front of the main window.
    void Settle();

    bool buildQueued_ = false;

    wxDECLARE_EVENT_TABLE();
};

class LgngPanel : public wxPanel, public GridHost {
public:
    LgngPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~LgngPanel() override;

    // Redraws the grid of the current contest (the record's contest number
    // picks the painter; the integer is not used).
    void DisplGrid(int row, const wxString& debugName);

    void ShowNetStatus(int y, const std::vector<wxString>& statusLines, const wxString& debugName) override;
    wxString ShowOtherContacts(int y, const wxString& band, const wxString& call, int matchNumber,
                               const wxString& debugName, wxSQLite3Table& row) override;
    wxString ShowOtherContacts(int y, const wxString& call, int matchNumber, const wxString& debugName,
                               const OtherContact& contact) override;

    // --- Grid painters of the contest modules (Displ<XX>Grid) ----------------
    // Remembrance Day (Src/contests/rdc_ui.cpp); the summary box of the
    // right strip at `top`.
    void DisplRDGrid(int row);
    void DisplRDSummary(int top, const RdCounts& counts);
    // QRP Hours (Src/contests/qrphc_ui.cpp).
    void DisplQHGrid(int row);
    // Trans-Tasman Low Bands (Src/contests/ttlbc_ui.cpp); the per-band
    // summary of the right strip at `top`.
    void DisplTTGrid(int row);
    void DisplTTSummary(int top, const TtCounts& counts);
    // 80 m sprint (Src/contests/qxsc_ui.cpp).
    void DisplQXGrid(int row);
    // WARO (Src/contests/waroc_ui.cpp).
    void DisplWAGrid(int row);
    // Tarquell field day (Src/contests/zqfdc_ui.cpp).
    void DisplZQGrid(int row);
    // Felsk field day (Src/contests/wqfdc_ui.cpp).
    void DisplWQGrid(int row);
    // Station Log (Src/contests/stnlog_ui.cpp); the contacts summary at
    // `top` of the right strip, and one earlier contact of the typed call.
    void DisplSLGrid(int row);
    void DisplSLSummary(int top, const SlCounts& counts);
    void ShowSLOtherContacts(int y, const wxString& band, const wxString& call, int count, const SlContact& contact);
    // NZART Memorial (Src/contests/memlc_ui.cpp).
    void DisplMEGrid(int row);
    void DisplWWGrid(int row);
    void DisplWPGrid(int row);
    void DisplARGrid(int row);
    void DisplIAGrid(int row);
    void DisplA1Grid(int row);
    void DisplODGrid(int row);
    void DisplSAGrid(int row);
    void DisplSPGrid(int row);
    void DisplYBGrid(int row);
    void DisplJAGrid(int row);
    void DisplAAGrid(int row);
    // ALARA (Src/contests/alarac_ui.cpp); the contacts summary is part of it.
    void DisplALGrid(int row);
    // VK Shires (Src/contests/vkshir_ui.cpp).
    void DisplVSGrid(int row);
    void DisplVSSummary(const VsCounts& counts);
    // The locator contests: Memorial VHF-UHF (xwmc_ui.cpp), VHF-UHF field
    // day (vufdc_ui.cpp), Portable Operations Challenge (pocc_ui.cpp).
    void DisplXWGrid(int row);
    void DisplVUGrid(int row);
    void DisplPOGrid(int row);

private:
    // Width of a text as drawn in the other-contacts box.
    int TextWidthOf(const wxString& text);
    void ShowCanWork(int contest, const OtherContact& contact, int y);

    std::unique_ptr<CanWorkBands> canWork_;
};

// --- Test seam -----------------------------------------------------------------
// A painter that stands in for the contest's grid member, for tests: while
// set, DisplGrid calls it instead of the contest's member (for every contest
// that has a grid).  Empty: the contest's own member.
using GridPainterStandIn = std::function<void(LgngPanel& panel)>;
void SetGridPainterStandIn(GridPainterStandIn painter);
