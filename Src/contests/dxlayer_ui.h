// The DX contests on the windows: what their set-up, Log QSO, grid and
// editor form share, and the panel of the DX contests that are nothing but that
// (dxlayer.h holds the rules).
#pragma once

#include "contests/contest_panel_ui.h"
#include "contests/dxlayer.h"

#include <functional>

class EditFormControls;
struct ContestDescriptor;

class GridHost;
struct PanelRoles;

// The band and mode boxes of a DX set-up, the information line and the end
// of the set-up; the worked country is forgotten.
void SetUpDxControls(const PanelRoles& frame, const DxSetup& setup, const wxString& infoLine);

// The worked country of the call in the call field: the operator's pick
// when the country controls were built for exactly that call, else a fresh
// lookup.
DxCountryPick DxCountryPickOf(const PanelRoles& frame);

// The country controls of the typed call on the right strip at (x, y); the
// call is remembered, so that DxCountryPickOf takes the operator's pick
// for exactly that call.
void ShowDxCallCountry(const PanelRoles& frame, const wxString& typedCall, int x, int y);

// The grid of a DX contest: the grid, "New MULTIPLIER", the summary box and
// the score labels while no call is typed, the country controls while one
// is.  Returns the verdict on the typed call: 1 duplicate, -1 own call or
// rule, 0 counts.
int PaintDxGrid(GridHost& panel, const PanelRoles& screen, const DxGridRules& rules, const char* summaryHeader,
                const wxString& painterName);

// A DX contest's set-up as its window shows it: the band and mode boxes,
// the information line, the hint of the received field (empty: the field
// keeps its own) and whether letters are typed there.
struct DxWindowSetup {
    DxSetup setup;
    wxString infoLine;
    wxString rcvdTip;
    bool rcvdTakesLetters = false;
};

// Log QSO of a DX contest: checks and stores the typed contact with the
// worked country; `infoLine` gets the information line shown once stored.
using DxLogQso = std::function<LogResult(const EntryFields& entry, const DxCountryPick& country, wxString* infoLine)>;

// Log QSO of a contest whose information line keeps the own exchange:
// `ownLine` of the record, read once `logQso` is done.
DxLogQso LogKeepingOwnLine(LogResult (*logQso)(const EntryFields& entry, const DxCountryPick& country),
                           wxString (*ownLine)(const ContestConfig& record));

// What a DX contest brings to the shared DX panel.
struct DxPanelFacts {
    // Sets the record's band and mode; what the set-up shows.
    std::function<DxWindowSetup(ContestConfig& record)> setUp;
    DxLogQso logQso;
    std::function<const DxGridRules&()> gridRules;
    std::function<const char*()> summaryHeader;
    // The painter's name in the grid's trace.
    wxString painterName;
};

// The panel of a DX contest whose set-up, Log QSO and grid are the shared
// DX steps with its own rules.
class DxPanel : public ContestPanel {
public:
    explicit DxPanel(DxPanelFacts facts);

    void CreateCtrls(const PanelRoles& screen) override;
    void LogQso(const PanelRoles& screen, wxCommandEvent& event) override;
    void PaintGrid(GridHost& grid, const PanelRoles& screen) override;

private:
    DxPanelFacts facts_;
};

// The editor form of the DX contests: the contest's received exchange and
// bands, and the country display.
void BuildDxEditForm(EditFormControls& form, const ContestDescriptor& described);
