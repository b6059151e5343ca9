// CQ WW DX on the windows: the set-up, Log QSO and the grid member.  The
// rules are in cqwwc.cpp and the shared DX layer.
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer_ui.h"
#include "shell/logging_ui.h"
#include "shell/quon_frame_ui.h"

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call, 0 counts.  Log QSO judges again inside its write.
int WWEntryStatus = 0;

}  // namespace

void QuonFrame::CreateWWCtrls()
{
    const WwSetup setup = WwSetupControls(Config());
    SetUpDxControls(*this, setup.setup, setup.infoLine);
}

void QuonFrame::LogWWQso()
{
    const LogResult result = LogWW(ContestEntryFields(*this), DxCountryPickOf(*this));
    // The information line keeps the own zone.
    ShowContestLogResult(*this, result, WwZoneLine(Config()), false);
}

void LgngPanel::DisplWWGrid(int row)
{
    (void)row;
    PaintDxGrid(*this, WwGridRules(), texts::WwSummaryHeader, wxT("LgngPanel::DisplWWGrid"), WWEntryStatus);
}
