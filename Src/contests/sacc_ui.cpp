// Scandinavian Activity on the windows: the set-up, Log QSO and the grid.
// The rules are in sacc.cpp and the shared DX layer.
#include "contests/sacc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/sacc.h"

namespace {

class SaPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const WpSetup setup = SaSetupControls(Config());
        SetUpDxControls(screen, setup.setup, setup.infoLine);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result = LogSA(ContestEntryFields(screen), DxCountryPickOf(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        PaintDxGrid(grid, screen, SaGridRules(), texts::WpSummaryHeader, wxT("LgngPanel::DisplSAGrid"));
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeSaPanel() { return std::make_unique<SaPanel>(); }
