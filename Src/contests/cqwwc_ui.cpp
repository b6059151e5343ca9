// CQ WW DX on the windows: the set-up, Log QSO and the grid.  The rules are
// in cqwwc.cpp and the shared DX layer.
#include "contests/cqwwc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer_ui.h"

namespace {

class WwPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const WwSetup setup = WwSetupControls(Config());
        SetUpDxControls(screen, setup.setup, setup.infoLine);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        const LogResult result = LogWW(ContestEntryFields(screen), DxCountryPickOf(screen));
        // The information line keeps the own zone.
        ShowContestLogResult(screen, result, WwZoneLine(Config()), false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        PaintDxGrid(grid, screen, WwGridRules(), texts::WwSummaryHeader, wxT("LgngPanel::DisplWWGrid"));
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeWwPanel() { return std::make_unique<WwPanel>(); }
