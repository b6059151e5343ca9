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

    void PaintGrid(GridHost& grid, EntryScreen&) override
    {
        PaintDxGrid(grid, AaGridRules(), texts::AaSummaryHeader, wxT("LgngPanel::DisplAAGrid"), entryStatus_);
    }

private:
    // The verdict of the last paint on the typed call: 1 duplicate, -1 own
    // call or the side rule, 0 counts.  Log QSO judges again inside its
    // write.
    int entryStatus_ = 0;
};

}  // namespace

std::unique_ptr<ContestPanel> MakeAaPanel() { return std::make_unique<AaPanel>(); }
