// IARU HF on the windows: the set-up, Log QSO and the grid.  The rules are
// in iaruc.cpp and the shared DX layer.
#include "contests/iaruc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/iaruc.h"
#include "contests/ms_text_ctrl_ui.h"

namespace {

class IaPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const DxSetup setup = DxSetupControls(Config(), IaParams());
        SetUpDxControls(screen, setup, IaZoneLine(Config()));
        // Headquarters abbreviations are typed in the received field.
        if (screen.nmbRcvd)
            screen.nmbRcvd->digitsOnly = 0;
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        const LogResult result = LogIA(ContestEntryFields(screen), DxCountryPickOf(screen));
        ShowContestLogResult(screen, result, IaZoneLine(Config()), false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        PaintDxGrid(grid, screen, IaGridRules(), texts::IaSummaryHeader, wxT("LgngPanel::DisplIAGrid"));
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeIaPanel() { return std::make_unique<IaPanel>(); }
