// YB DX on the windows: the set-up, Log QSO and the grid member.  The
// rules are in ybdxc.cpp and the shared DX layer.
#include "contests/ybdxc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/ybdxc.h"
#include "contests/dxlayer_ui.h"
#include "shell/logging_ui.h"
#include "shell/quon_frame_ui.h"

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call, 0 counts.  Log QSO judges again inside its write.
int YBEntryStatus = 0;

}  // namespace

void QuonFrame::CreateYBCtrls()
{
    const YbSetup setup = YbSetupControls(Config());
    SetUpDxControls(*this, setup.setup, setup.infoLine);
}

void QuonFrame::LogYBQso()
{
    wxString serialText;
    const LogResult result = LogYB(ContestEntryFields(*this), DxCountryPickOf(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplYBGrid(int row)
{
    (void)row;
    PaintDxGrid(*this, YbGridRules(), texts::YbSummaryHeader, wxT("LgngPanel::DisplIAGrid"), YBEntryStatus);
}

std::unique_ptr<ContestPanel> MakeYbPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateYBCtrls, &QuonFrame::LogYBQso, nullptr, &LgngPanel::DisplYBGrid};
    return std::make_unique<MemberPanel>(members);
}
