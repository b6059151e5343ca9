// The 80 m sprint on the windows: the entry controls by category, Log QSO,
// the logging grid with its colours and warnings, and the score box.  The
// rules are in qxsc.cpp.
#include "contests/qxsc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/qxsc.h"
#include "core/fonts_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

void QuonFrame::CreateQXCtrls()
{
    const QxSetup setup = QxSetupControls(Config());
    leftPanel->SetFont(*FontWindow);
    // The one band needs no band handler: the box has no identifier of its own.
    MakeBandBox(*this, setup.bands, setup.bandSelection, texts::QxBandTip, wxID_ANY, 205);
    MakeModeBox(*this, setup.modes, setup.modeSelection, texts::QxModeTip);
    EndContestSetup(*this, setup.sentReport, setup.infoLine);
}

void QuonFrame::LogQXQso()
{
    wxString serialText;
    const LogResult result = LogQX(ContestEntryFields(*this), &serialText);
    // The shell puts the mode's report back into the sent field afterwards.
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplQXGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);

    QxGridInput input;
    SetGridEntry(input, GridEntryOf(*frame), width);
    const QxGridModel model = QxGrid(input);

    ShowGridModel(*this, *frame, model, width, wxT("LgngPanel::DisplQXGrid"));
    ShowRigStatusAndClock(*frame, 290, false, 370);
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (model.showScore)
        ShowScoreLabel(*frame, model.scoreText, 10, 270);
    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakeQxPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateQXCtrls, &QuonFrame::LogQXQso, nullptr, &LgngPanel::DisplQXGrid};
    return std::make_unique<MemberPanel>(members);
}
