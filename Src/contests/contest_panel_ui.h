// A contest's part of the windows: its entry controls, its Log QSO and its
// grid painter, with what they keep between a paint and the next Log QSO.
// The main window holds the panel of the contest set up and hands it the
// entry screen; the logging window hands it the grid.
#pragma once

class EntryScreen;
class GridHost;
class wxCommandEvent;

class ContestPanel {
public:
    virtual ~ContestPanel() = default;

    // The contest's own entry controls, built on the screen's strips after
    // the common ones.
    virtual void CreateCtrls(EntryScreen& screen) = 0;
    // Log QSO: checks and stores the typed contact and shows the verdict;
    // sets the screen's logQsoStored.  `event` is the button's (the Station
    // Log tells Log QSO from Log NET by it).
    virtual void LogQso(EntryScreen& screen, wxCommandEvent& event) = 0;
    // Redraws the logging grid and the contest's boxes of the right strip.
    virtual void PaintGrid(GridHost& grid, EntryScreen& screen) = 0;
    // The contests that show the activated locator or shire as a choice:
    // makes the choice again at a new height.
    virtual bool HasActivationChoice() const { return false; }
    virtual void CreateActivationChoice(EntryScreen& screen, int height)
    {
        (void)screen;
        (void)height;
    }
};
