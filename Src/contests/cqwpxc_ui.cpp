// CQ WPX on the windows: the set-up, Log QSO and the grid.  The rules are
// in cqwpxc.cpp and the shared DX layer.
#include "contests/cqwpxc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "contests/dxlayer_ui.h"

namespace {

class WpPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const WpSetup setup = WpSetupControls(Config());
        SetUpDxControls(screen, setup.setup, setup.infoLine);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result = LogWP(ContestEntryFields(screen), DxCountryPickOf(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        PaintDxGrid(grid, screen, WpGridRules(), texts::WpSummaryHeader, wxT("LgngPanel::DisplWPGrid"));
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeWpPanel() { return std::make_unique<WpPanel>(); }
