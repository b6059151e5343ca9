// YB DX on the windows: the set-up, Log QSO and the grid.  The rules are in
// ybdxc.cpp and the shared DX layer.
#include "contests/ybdxc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/ybdxc.h"

namespace {

class YbPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const YbSetup setup = YbSetupControls(Config());
        SetUpDxControls(screen, setup.setup, setup.infoLine);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result = LogYB(ContestEntryFields(screen), DxCountryPickOf(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        PaintDxGrid(grid, screen, YbGridRules(), texts::YbSummaryHeader, wxT("LgngPanel::DisplIAGrid"));
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeYbPanel() { return std::make_unique<YbPanel>(); }
