// QRP Hours on the windows: the entry controls, Log QSO, the logging grid
// with its messages, the country of the typed call and the score box.  The
// rules are in qrphc.cpp.
#include "contests/qrphc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/qrphc.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

void QuonFrame::CreateQHCtrls()
{
    const QhSetup setup = QhSetupControls(Config());
    MakeBandAndModeBoxes(*this, setup.bands, setup.bandSelection, texts::QhBandTip, setup.modes, setup.modeSelection,
                         texts::QhModeTip);
    // No worked list and no hourly chart in this contest.
    if (workedListButton)
        workedListButton->Disable();
    if (statisticsButton)
        statisticsButton->Disable();
    EndContestSetup(*this, setup.sentReport, setup.infoLine);
}

void QuonFrame::LogQHQso()
{
    wxString serialText;
    const LogResult result = LogQH(ContestEntryFields(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, true);
}

void LgngPanel::DisplQHGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);

    QhGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    const QhGridModel model = QhGrid(input);

    ShowGridModel(*this, *frame, model, width, wxT("LgngPanel::DisplQHGrid"));
    if (frame->PainterMayWriteMessages() && frame->msgLine1) {
        frame->msgText1 = model.message;
        SetLabelText(frame->msgLine1, model.message);
    }
    ShowRigStatusAndClock(*frame, 310, true, 370);

    if (model.showScore)
        ShowScoreLabel(*frame, model.scoreText, 10, 290);
    if (model.callEntered)
        ShowCallCountry(*frame, input.callText, 15, 80);
    else
        DestroyContestControl(frame->countryCtrls[1]);
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakeQhPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateQHCtrls, &QuonFrame::LogQHQso, nullptr, &LgngPanel::DisplQHGrid};
    return std::make_unique<MemberPanel>(members);
}
