// Scandinavian Activity on the windows: the set-up, Log QSO and the grid
// member.  The rules are in sacc.cpp and the shared DX layer.
#include "contests/sacc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/sacc.h"
#include "contests/dxlayer_ui.h"
#include "shell/logging_ui.h"
#include "shell/quon_frame_ui.h"

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call or not Scandinavian, 0 counts.  Log QSO judges again inside its
// write.
int SAEntryStatus = 0;

}  // namespace

void QuonFrame::CreateSACtrls()
{
    const WpSetup setup = SaSetupControls(Config());
    SetUpDxControls(*this, setup.setup, setup.infoLine);
}

void QuonFrame::LogSAQso()
{
    wxString serialText;
    const LogResult result = LogSA(ContestEntryFields(*this), DxCountryPickOf(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplSAGrid(int row)
{
    (void)row;
    PaintDxGrid(*this, SaGridRules(), texts::WpSummaryHeader, wxT("LgngPanel::DisplSAGrid"), SAEntryStatus);
}

std::unique_ptr<ContestPanel> MakeSaPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateSACtrls, &QuonFrame::LogSAQso, nullptr, &LgngPanel::DisplSAGrid};
    return std::make_unique<MemberPanel>(members);
}
