// The main window as the host of the log windows: their buttons, the places
// that keep them and the all-log grid, and the entry's band, mode and date
// their lists follow.
#include "contests/contest_grid_ui.h"
#include "shell/quon_frame_ui.h"
#include "windows/log_windows_ui.h"
#include "windows/statist_ui.h"
#include "windows/viewlog_ui.h"
#include "windows/worked_ui.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/radiobox.h>

// Turns a press on one of three buttons into a ToggleLogWindow call that carries this frame and a
// LogWindow value. The same value then selects the matching button or kept child pointer in the
// methods below, so one set of accessors covers the three windows. A button's background shows the
// state: the caller's colour while its window is open, buttonColour once it is closed.
void QuonFrame::OnButtonVLog(wxCommandEvent&) { ToggleLogWindow(*this, LogWindow::VLog); }

void QuonFrame::OnButtonWrkd(wxCommandEvent&) { ToggleLogWindow(*this, LogWindow::Wrkd); }

void QuonFrame::OnButtonStat(wxCommandEvent&) { ToggleLogWindow(*this, LogWindow::Stat); }

LogWindowEntry QuonFrame::EntryForLogWindows() const
{
    LogWindowEntry entry;
    entry.band = SelectedBoxLabel(bandBox);
    entry.mode = SelectedBoxLabel(modeBox);
    // Without a range box the range is -1, which no real selection index can equal.
    entry.bandRange = bandRangeBox ? bandRangeBox->GetSelection() : -1;
    entry.manualDate = manualDate;
    entry.manualTime = manualTime;
    return entry;
}

wxButton* QuonFrame::LogWindowButton(LogWindow which) const
{
    switch (which) {
    case LogWindow::VLog:
        return allLogButton;
    case LogWindow::Wrkd:
        return workedListButton;
    // Stat leaves the switch, so the return below it also gives every path a result.
    case LogWindow::Stat:
        break;
    }
    return statisticsButton;
}

LogChild* QuonFrame::KeptLogWindow(LogWindow which) const
{
    switch (which) {
    case LogWindow::VLog:
        return vlogChild;
    case LogWindow::Wrkd:
        return wrkdChild;
    case LogWindow::Stat:
        break;
    }
    return statChild;
}

// The casts are unchecked, so `window` must be of the class that belongs to `which`; null stays
// null and empties the place.
void QuonFrame::KeepLogWindow(LogWindow which, LogChild* window)
{
    // The log windows keep here the window of `which` only.
    switch (which) {
    case LogWindow::VLog:
        vlogChild = static_cast<VLogChild*>(window);
        return;
    case LogWindow::Wrkd:
        wrkdChild = static_cast<WrkdChild*>(window);
        return;
    case LogWindow::Stat:
        break;
    }
    statChild = static_cast<StatChild*>(window);
}

void QuonFrame::ShowLogWindowOpen(LogWindow which, const wxColour& colour)
{
    if (wxButton* button = LogWindowButton(which))
        button->SetBackgroundColour(colour);
}

void QuonFrame::ShowLogWindowClosed(LogWindow which)
{
    if (wxButton* button = LogWindowButton(which))
        button->SetBackgroundColour(buttonColour);
}

// Handled synchronously, starting at the frame's topmost pushed handler.
void QuonFrame::AllLogGridDoubleClicked(wxGridEvent& event) { GetEventHandler()->ProcessEvent(event); }
