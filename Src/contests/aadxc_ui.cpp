// All Asian DX on the windows: the set-up, Log QSO and the grid member.  The
// rules are in aadxc.cpp and the shared DX layer.
#include "contests/aadxc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/aadxc.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "shell/logging_ui.h"
#include "shell/quon_frame_ui.h"

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call or the side rule, 0 counts.  Log QSO judges again inside its write.
int AAEntryStatus = 0;

}  // namespace

void QuonFrame::CreateAACtrls()
{
    const AaSetup setup = AaSetupControls(Config());
    SetUpDxControls(*this, setup.setup, setup.infoLine);
}

void QuonFrame::LogAAQso()
{
    const LogResult result = LogAA(ContestEntryFields(*this), DxCountryPickOf(*this));
    // The information line keeps the own age.
    ShowContestLogResult(*this, result, AaAgeLine(Config()), false);
}

void LgngPanel::DisplAAGrid(int row)
{
    (void)row;
    PaintDxGrid(*this, AaGridRules(), texts::AaSummaryHeader, wxT("LgngPanel::DisplAAGrid"), AAEntryStatus);
}

std::unique_ptr<ContestPanel> MakeAaPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateAACtrls, &QuonFrame::LogAAQso, nullptr, &LgngPanel::DisplAAGrid};
    return std::make_unique<MemberPanel>(members);
}
