// CQ WPX on the windows: the set-up, Log QSO and the grid member.  The
// rules are in cqwpxc.cpp and the shared DX layer.
#include "contests/cqwpxc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "contests/dxlayer_ui.h"
#include "shell/logging_ui.h"
#include "shell/quon_frame_ui.h"

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call, 0 counts.  Log QSO judges again inside its write.
int WPEntryStatus = 0;

}  // namespace

void QuonFrame::CreateWPCtrls()
{
    const WpSetup setup = WpSetupControls(Config());
    SetUpDxControls(*this, setup.setup, setup.infoLine);
}

void QuonFrame::LogWPQso()
{
    wxString serialText;
    const LogResult result = LogWP(ContestEntryFields(*this), DxCountryPickOf(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplWPGrid(int row)
{
    (void)row;
    PaintDxGrid(*this, WpGridRules(), texts::WpSummaryHeader, wxT("LgngPanel::DisplWPGrid"), WPEntryStatus);
}

std::unique_ptr<ContestPanel> MakeWpPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateWPCtrls, &QuonFrame::LogWPQso, nullptr, &LgngPanel::DisplWPGrid};
    return std::make_unique<MemberPanel>(members);
}
