// IARU HF on the windows: the set-up, Log QSO and the grid member.  The
// rules are in iaruc.cpp and the shared DX layer.
#include "contests/iaruc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/iaruc.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call, 0 counts.  Log QSO judges again inside its write.
int IAEntryStatus = 0;

}  // namespace

void QuonFrame::CreateIACtrls()
{
    const DxSetup setup = DxSetupControls(Config(), IaParams());
    SetUpDxControls(*this, setup, IaZoneLine(Config()));
    // Headquarters abbreviations are typed in the received field.
    if (nmbRcvd)
        nmbRcvd->digitsOnly = 0;
}

void QuonFrame::LogIAQso()
{
    const LogResult result = LogIA(ContestEntryFields(*this), DxCountryPickOf(*this));
    ShowContestLogResult(*this, result, IaZoneLine(Config()), false);
}

void LgngPanel::DisplIAGrid(int row)
{
    (void)row;
    PaintDxGrid(*this, IaGridRules(), texts::IaSummaryHeader, wxT("LgngPanel::DisplIAGrid"), IAEntryStatus);
}

std::unique_ptr<ContestPanel> MakeIaPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateIACtrls, &QuonFrame::LogIAQso, nullptr, &LgngPanel::DisplIAGrid};
    return std::make_unique<MemberPanel>(members);
}
