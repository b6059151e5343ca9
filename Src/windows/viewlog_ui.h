// The all-log window: every contact of the log in a grid, with the list
// order, the modes and the bands to show chosen on its panel.  The panel reads
// its choices and hands them to the all-log model (vlog_model.h); the grid
// shows the model's cells through a table that makes only the rows on screen.
#pragma once

#include "windows/log_child_ui.h"
#include "windows/vlog_model.h"

#include <wx/panel.h>

#include <vector>

class VLogPanel;
class VLogTable;
class wxCheckBox;
class wxGrid;
class wxGridEvent;
class wxRadioBox;
struct LogRefreshRequest;

class VLogChild : public LogChild {
public:
    VLogChild(LogWindowHost& host, LogWindowReads& reads, const wxString& title, const wxPoint& pos,
              const wxSize& size);
    ~VLogChild() override;

    VLogPanel* panel = nullptr;  // null until the first size

protected:
    void MakePanel(const wxSize& size) override;
    bool HasPanel() const override { return panel != nullptr; }
};

class VLogPanel : public wxPanel {
public:
    // `window`: the log window the panel fills.
    VLogPanel(LogChild* window, const wxPoint& pos, const wxSize& size);
    ~VLogPanel() override;

    // Rebuilds the grid from the log with the panel's choices: the log is
    // read off the main thread, and the grid shows what it showed until the
    // new rows come.  `row` and `rebuild` are the shell's arguments (-1,
    // true); `caller` names the caller for tracing.
    void DoVLog(int row, bool rebuild, const wxString& caller);

    // For the shell's full refresh: whether the grid reads the log at all (a
    // contest is configured); the grid's part of the refresh (false when it
    // reads nothing), and the grid the refresh built (the grid it replaces
    // is given back, for the caller to free where it likes).
    bool ReadsLog() const;
    bool AddToRefresh(LogRefreshRequest& request) const;
    VLogGrid ShowModel(VLogGrid model);

    // The choices as the controls hold them.
    VLogChoices Choices() const;
    // The contest running when the panel was made.
    const ContestDescriptor& Contest() const { return contest_; }
    // The model shown (tests and the edit command read it).
    const VLogGrid& Shown() const;

    wxSize size;
    wxRadioBox* listOrderBox = nullptr;
    wxRadioBox* modeBox = nullptr;
    wxRadioBox* bandBox = nullptr;
    std::vector<wxCheckBox*> bandChecks;  // the boxes of "Selected"
    int bandCheckCount = 0;
    wxGrid* grid = nullptr;
    int modelsShown = 0;  // grids shown so far (a refresh read earlier does not overwrite a later one)

private:
    void OnRadioBox(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnGridDClick(wxGridEvent& event);
    void ShowBandChecks();
    void RemoveBandChecks();
    unsigned long CheckMask() const;

    LogChild* window_;  // the window the panel fills
    const ContestDescriptor& contest_;  // the contest running when the panel was made
    int stripTop_ = 0;   // top of the strip of boxes along the bottom
    int checkTop_ = 0;   // top of the first row of band check boxes
    int checkRow_ = 20;  // distance of the rows of band check boxes
    std::vector<wxString> bandItems_, modeItems_, orderItems_, checkLabels_;
    VLogTable* table_ = nullptr;  // owned by the grid

    wxDECLARE_EVENT_TABLE();
};
