// The worked-stations window: one row per station worked, one column per
// band, with the stations worked within the contest's repeat period marked,
// the "CanWrk" box that keeps only the stations that may be worked now, and
// for two contests the export to worked.txt and worked.csv.  The panel reads
// its controls and the main window's band, mode and clock into a request; the
// worked-list model (worked_model.h) builds the list, the grid shows it.
#pragma once

#include "windows/log_child_ui.h"
#include "windows/worked_model.h"

#include <wx/panel.h>

#include <vector>

class WorkedTable;
class WrkdPanel;
class wxButton;
class wxCheckBox;
class wxGrid;
class wxRadioBox;
class wxStaticText;
struct LogRefreshRequest;

class WrkdChild : public LogChild {
public:
    WrkdChild(LogWindowHost& host, LogWindowReads& reads, const wxString& title, const wxPoint& pos,
              const wxSize& size);

    WrkdPanel* panel = nullptr;  // null until the first size

protected:
    void MakePanel(const wxSize& size) override;
    bool HasPanel() const override { return panel != nullptr; }
};

class WrkdPanel : public wxPanel {
public:
    // `window`: the log window the panel fills.
    WrkdPanel(LogChild* window, const wxPoint& pos, const wxSize& size);
    ~WrkdPanel() override;

    // Rebuilds the list of the current contest from the log, read off the
    // main thread (the grid shows what it showed until the new list comes).
    // `kind` is 0 for construction and the shell's refresh, 1 for a change
    // made in the panel; `caller` names the caller for tracing.
    void DoList(int kind, const wxString& caller);

    // For the shell's full refresh: whether the list is built from the log
    // by the worked-list model (not the station log's); the list's part of
    // the refresh (false when it reads nothing), and the list the refresh
    // built (the list it replaces is given back, for the caller to free
    // where it likes).
    bool ReadsLog() const;
    bool AddToRefresh(LogRefreshRequest& request);
    WorkedList ShowList(WorkedList list);

    // The request the controls and the main window make now.
    WorkedRequest Request() const;
    // The list shown (tests read it).
    const WorkedList& Shown() const;

    wxSize size;
    wxGrid* grid = nullptr;
    int listsShown = 0;  // lists shown so far (a refresh read earlier does not overwrite a later one)
    wxPanel* panel = nullptr;  // the panel itself, parent of every control
    wxStaticText* legend = nullptr;
    wxRadioBox* bandRadio = nullptr;
    wxRadioBox* modeRadio = nullptr;
    std::vector<wxCheckBox*> bandChecks;  // the boxes of "Selected"
    wxCheckBox* canWorkCheck = nullptr;
    wxButton* exportButton = nullptr;

private:
    void OnRadioBox(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnButtonExport(wxCommandEvent& event);
    void MakeControls();
    void ShowBandChecks();
    void RemoveBandChecks();
    unsigned long CheckMask() const;
    void ListSLWorked(const wxString& caller);
    // Asks for the list of the current contest from the log.
    void BuildFromLog(const wxString& caller);

    LogChild* window_;  // the window the panel fills
    const ContestDescriptor& contest_;  // the contest running when the panel was made
    WorkedDispatch dispatch_;
    WorkedPanelLayout layout_;
    WorkedCheckSet checkSet_;
    WorkedTable* table_ = nullptr;  // owned by the grid
    // The strip of controls along the bottom.
    int stripTop_ = 0;      // the legend and the mode box
    int checkOffset_ = 50;  // first row of band check boxes, below stripTop_
    int checkRow_ = 20;     // distance of the rows of check boxes
    int checkX_ = 170;      // first column of check boxes
    int canWorkX_ = 120;

    wxDECLARE_EVENT_TABLE();
};
