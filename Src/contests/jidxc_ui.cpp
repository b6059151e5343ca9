// Japan International DX on the windows: the set-up, Log QSO and the grid member.  The
// rules are in jidxc.cpp and the shared DX layer.
#include "contests/jidxc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/cqwwc.h"
#include "contests/jidxc.h"
#include "contests/dxlayer_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call, 0 counts.  Log QSO judges again inside its write.
int JAEntryStatus = 0;

}  // namespace

void QuonFrame::CreateJACtrls()
{
    const JaSetup setup = JaSetupControls(Config());
    SetUpDxControls(*this, setup.setup, setup.infoLine);
    if (nmbRcvd)
        nmbRcvd->SetToolTip(setup.rcvdTip);
}

void QuonFrame::LogJAQso()
{
    const LogResult result = LogJA(ContestEntryFields(*this), DxCountryPickOf(*this));
    // The information line keeps the own zone.
    ShowContestLogResult(*this, result, WwZoneLine(Config()), false);
}

void LgngPanel::DisplJAGrid(int row)
{
    (void)row;
    PaintDxGrid(*this, JaGridRules(), JaSummaryHeader(Config().cf_HostStn != 0), wxT("LgngPanel::DisplJAGrid"),
                JAEntryStatus);
}

std::unique_ptr<ContestPanel> MakeJaPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateJACtrls, &QuonFrame::LogJAQso, nullptr, &LgngPanel::DisplJAGrid};
    return std::make_unique<MemberPanel>(members);
}
