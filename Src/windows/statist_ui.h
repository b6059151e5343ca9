// The statistics window: a heading, the band choice, the "All" Score Scale
// box and the hourly chart.  The panel's controls come from StatPanelFor, the
// bins from the contest's collector (contests/stat_bins.h) and the picture from
// BuildChartPicture (stat_chart.h); the canvas only draws the picture.
#pragma once

#include "windows/log_child_ui.h"
#include "contests/stat_bins.h"
#include "windows/stat_chart.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <vector>

class StatCanvas;
class StatPanel;
class wxCheckBox;
class wxRadioBox;
class wxStaticText;
struct LogRefreshRequest;

class StatChild : public LogChild {
public:
    StatChild(LogWindowHost& host, LogWindowReads& reads, const wxString& title, const wxPoint& pos,
              const wxSize& size);

    StatPanel* panel = nullptr;  // null until the first size

protected:
    void MakePanel(const wxSize& size) override;
    bool HasPanel() const override { return panel != nullptr; }
};

class StatPanel : public wxPanel {
public:
    // `window`: the log window the panel fills.
    StatPanel(LogChild* window, const wxPoint& pos, const wxSize& size);

    // Builds the controls and the chart of the current contest anew, the
    // chart counted off the main thread (it shows the bins it showed until
    // the new ones come); the two numbers are the shell's (0, 0), `caller`
    // names the caller.
    void DoStat(int first, int second, const wxString& caller);
    // Makes the controls and the chart anew, the chart with the bins it
    // showed and the scale the operator chose; false when the window shows
    // no chart.
    bool RemakeControls();
    // The same where the contest's panel is no longer the one the controls
    // were made for; else the controls stay as they stand, with what the
    // operator chose in them, and only the band the settings hold now is
    // selected.  False when the window shows no chart.
    bool UpdateControls();
    // The "All" Score Scale box: ticked, and ticked or cleared (the chart
    // scaled with it) without a click.
    bool AllScaleTicked() const;
    void TickAllScale(bool ticked);

    // For the reads of the log windows: the chart's part of a read (false
    // when the window shows no chart), and the bins it counted for `band`
    // (counted again when the band choice changed since).
    bool AddToRefresh(LogRefreshRequest& request) const;
    void ShowBins(const StatBins& bins, const wxString& band);
    // True when the chart shows the bins of a read, counted for `band`.
    bool BinsShown(wxString& band) const;
    // Asks for the chart's bins counted for the band chosen now (off the
    // main thread).
    void ReadBins(const wxString& caller);
    // The band chosen in the entry ("" when none is).
    wxString FrameBand() const;

    wxStaticText* heading = nullptr;
    wxRadioBox* bandBox = nullptr;
    wxCheckBox* scaleCheck = nullptr;
    wxSize size;
    StatCanvas* canvas = nullptr;
    wxStaticText* noDisplay = nullptr;  // the station log's text

private:
    void OnRadioBox(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    wxString BandSelection() const;

    LogChild* window_;  // the window the panel fills
    std::vector<wxString> bandItems_;
    StatPanelLayout made_;  // the layout the controls were made for
    bool binsShown_ = false;
    wxString binsBand_;

    wxDECLARE_EVENT_TABLE();
};

class StatCanvas : public wxScrolledWindow {
public:
    // `panel`: the panel the canvas is on.
    StatCanvas(StatPanel* panel, const wxPoint& pos, const wxSize& size, long style);

    // Collects the bins with `band` as the band selection here, on the
    // calling thread, and paints.
    void Redraw(const wxString& band);
    // Paints the bins as they are.
    void Repaint();
    // Collects the bins here with the band selection of the settings
    // ("/Stat/band"; the 80 m sprint: the main window's band).
    void Collect();

    void OnDraw(wxDC& dc) override;

    // The picture the canvas shows now (tests read it), laid out for the
    // canvas's size and drawn scaled by Fit().scale.
    ChartPicture Picture();
    ChartFit Fit() const;

    StatBins bins;
    std::int32_t chartMode = ChartScaleShownBands;

private:
    const StatPanel* panel_;
};
