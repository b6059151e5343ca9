// The NZART Memorial contest on the windows: the entry controls by section,
// Log QSO, the logging grid of the current hour with its colours, warnings
// and multiplier notice, the three score labels, and the country of the
// typed call.  The rules are in memlc.cpp.
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/memlc.h"
#include "core/fonts_ui.h"
#include "shell/label_ui.h"
#include "shell/logging_ui.h"
#include "shell/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

wxString T(const char* s) { return wxString::FromUTF8(s); }

// The three score labels of the left panel, one under the other.
void ShowMeScore(QuonFrame& frame, const ScoreBox& score)
{
    if (!frame.leftPanel)
        return;
    frame.leftPanel->SetFont(*Font11ArialBold);
    wxStaticText** labels[] = {&frame.scoreLabel1, &frame.scoreLabel2, &frame.scoreLabel3};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        DestroyContestControl(*labels[i]);
        if (i < score.labels.size())
            *labels[i] = MakeLabel(frame.leftPanel, score.labels[i].text, wxPoint(10, 250 + 40 * static_cast<int>(i)),
                                   Font11ArialBold);
    }
    frame.leftPanel->SetFont(*FontWindow);
}

}  // namespace

void QuonFrame::CreateMECtrls()
{
    const MeSetup setup = MeSetupControls(Config());
    leftPanel->SetFont(*FontWindow);
    // The one band needs no band handler: the box has no identifier of its own.
    DestroyContestControl(bandBox);
    bandBox = new wxRadioBox(leftPanel, wxID_ANY, wxEmptyString, wxPoint(110, 20), wxSize(70, 205),
                             BoxLabels(setup.bands), 1, wxRA_SPECIFY_COLS);
    bandBox->SetSelection(setup.bandSelection);
    DestroyContestControl(modeBox);
    modeBox = new wxRadioBox(leftPanel, IdModeBox, wxEmptyString, wxPoint(110, 370), wxSize(70, 90),
                             BoxLabels(setup.modes), 1, wxRA_SPECIFY_COLS);
    modeBox->SetToolTip(T(texts::MeModeTip));
    modeBox->SetSelection(setup.modeSelection);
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
    input.callText = frame->callSign ? frame->callSign->GetValue() : wxString();
    input.mode = SelectedBoxLabel(frame->modeBox);
    input.now = ContestContactClock();
    input.tableOrder = frame->tableOrderBox ? frame->tableOrderBox->GetSelection() : -1;
    input.rowCount = frame->gridRowCount;
    input.width = width;
    const MeGridModel model = MeGrid(input);

    if (frame->tableOrderBox)
        frame->tableOrderBox->Enable(!model.callEntered);
    FillLogGrid(*this, *frame, model.cells, model.columns, model.currentCell, width);
    ShowOtherContactsOf(*this, *frame, model.otherContacts, model.enteredBase, wxT("LgngPanel::DisplMEGrid"));
    if (model.callEntered && frame->msgLine1) {
        frame->msgText1 = model.message;
        SetLabelText(frame->msgLine1, model.message);
    }
    ShowRigStatusAndClock(*frame, 290, false, 370);
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (model.showScore)
        ShowMeScore(*frame, model.score);
    if (model.callEntered)
        ShowCallCountry(*frame, input.callText, 15, 80);
    if (frame->focusField)
        frame->focusField->SetFocus();
}
