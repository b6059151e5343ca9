// All Asian DX on the windows: the set-up, Log QSO and the grid.  The rules
// are in aadxc.cpp and the shared DX layer.
#include "contests/aadxc_ui.h"

#include "contests/aadxc.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"

namespace {

class AaPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const AaSetup setup = AaSetupControls(Config());
        SetUpDxControls(screen, setup.setup, setup.infoLine);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        const LogResult result = LogAA(ContestEntryFields(screen), DxCountryPickOf(screen));
        // The information line keeps the own age.
        ShowContestLogResult(screen, result, AaAgeLine(Config()), false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        PaintDxGrid(grid, screen, AaGridRules(), texts::AaSummaryHeader, wxT("LgngPanel::DisplAAGrid"));
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeAaPanel() { return std::make_unique<AaPanel>(); }
