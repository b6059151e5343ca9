// Oceania DX on the windows: the set-up, Log QSO and the grid.  The rules
// are in odxc.cpp and the shared DX layer.
#include "contests/odxc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/odxc.h"

namespace {

class OdPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const WpSetup setup = OdSetupControls(Config());
        SetUpDxControls(screen, setup.setup, setup.infoLine);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result = LogOD(ContestEntryFields(screen), DxCountryPickOf(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        PaintDxGrid(grid, screen, OdGridRules(), texts::OdSummaryHeader, wxT("LgngPanel::DisplODGrid"));
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeOdPanel() { return std::make_unique<OdPanel>(); }
