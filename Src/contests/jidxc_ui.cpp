// Japan International DX on the windows: the set-up, Log QSO and the grid.
// The rules are in jidxc.cpp and the shared DX layer.
#include "contests/jidxc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/jidxc.h"
#include "contests/ms_text_ctrl_ui.h"

namespace {

class JaPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const JaSetup setup = JaSetupControls(Config());
        SetUpDxControls(screen, setup.setup, setup.infoLine);
        if (screen.nmbRcvd)
            screen.nmbRcvd->SetToolTip(setup.rcvdTip);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        const LogResult result = LogJA(ContestEntryFields(screen), DxCountryPickOf(screen));
        // The information line keeps the own zone.
        ShowContestLogResult(screen, result, WwZoneLine(Config()), false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        PaintDxGrid(grid, screen, JaGridRules(), JaSummaryHeader(Config().cf_HostStn != 0),
                    wxT("LgngPanel::DisplJAGrid"));
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeJaPanel() { return std::make_unique<JaPanel>(); }
