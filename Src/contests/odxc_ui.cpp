// Oceania DX on the windows: the set-up, Log QSO and the grid member.  The
// rules are in odxc.cpp and the shared DX layer.
#include "contests/odxc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/odxc.h"
#include "contests/dxlayer_ui.h"
#include "shell/logging_ui.h"
#include "shell/quon_frame_ui.h"

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call, 0 counts.  Log QSO judges again inside its write.
int ODEntryStatus = 0;

}  // namespace

void QuonFrame::CreateODCtrls()
{
    const WpSetup setup = OdSetupControls(Config());
    SetUpDxControls(*this, setup.setup, setup.infoLine);
}

void QuonFrame::LogODQso()
{
    wxString serialText;
    const LogResult result = LogOD(ContestEntryFields(*this), DxCountryPickOf(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplODGrid(int row)
{
    (void)row;
    PaintDxGrid(*this, OdGridRules(), texts::OdSummaryHeader, wxT("LgngPanel::DisplODGrid"), ODEntryStatus);
}

std::unique_ptr<ContestPanel> MakeOdPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateODCtrls, &QuonFrame::LogODQso, nullptr, &LgngPanel::DisplODGrid};
    return std::make_unique<MemberPanel>(members);
}
