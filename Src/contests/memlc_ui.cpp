// The NZART Memorial contest on the windows: the entry controls by section,
// Log QSO, the logging grid of the current hour with its colours, warnings
// and multiplier notice, the three score labels, and the country of the
// typed call.  The rules are in memlc.cpp.
#include "contests/memlc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/memlc.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

void QuonFrame::CreateMECtrls()
{
    const MeSetup setup = MeSetupControls(Config());
    leftPanel->SetFont(*FontWindow);
    // The one band needs no band handler: the box has no identifier of its own.
    MakeBandBox(*this, setup.bands, setup.bandSelection, nullptr, wxID_ANY, 205);
    MakeModeBox(*this, setup.modes, setup.modeSelection, texts::MeModeTip);
    qsoCountry.clear();
    EndContestSetup(*this, setup.sentReport, setup.infoLine);
}

void QuonFrame::LogMEQso()
{
    wxString serialText;
    const LogResult result = LogME(ContestEntryFields(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplMEGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);

    MeGridInput input;
    SetGridEntry(input, GridEntryOf(*frame), width);
    input.now = ContestContactClock();
    const MeGridModel model = MeGrid(input);

    ShowGridModel(*this, *frame, model, width, wxT("LgngPanel::DisplMEGrid"));
    if (frame->PainterMayWriteMessages() && model.callEntered && frame->msgLine1) {
        frame->msgText1 = model.message;
        SetLabelText(frame->msgLine1, model.message);
    }
    ShowRigStatusAndClock(*frame, 290, false, 370);
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (model.showScore)
        ShowScoreLabels(*frame, model.score, 10, 250, 40);
    if (model.callEntered)
        ShowCallCountry(*frame, input.callText, 15, 80);
    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakeMePanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateMECtrls, &QuonFrame::LogMEQso, nullptr, &LgngPanel::DisplMEGrid};
    return std::make_unique<MemberPanel>(members);
}
