// QRP Hours on the windows: the entry controls, Log QSO, the logging grid
// with its messages, the country of the typed call and the score box.  The
// rules are in qrphc.cpp.
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/qrphc.h"
#include "core/fonts_ui.h"
#include "shell/label_ui.h"
#include "shell/logging_ui.h"
#include "shell/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "shell/shell_state.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

wxString T(const char* s) { return wxString::FromUTF8(s); }

}  // namespace

void QuonFrame::CreateQHCtrls()
{
    const QhSetup setup = QhSetupControls(Config());
    leftPanel->SetFont(*FontWindow);
    DestroyContestControl(bandBox);
    bandBox = new wxRadioBox(leftPanel, IdBandBox, wxEmptyString, wxPoint(110, 20), wxSize(70, 285),
                             BoxLabels(setup.bands), 1, wxRA_SPECIFY_COLS);
    bandBox->SetToolTip(T(texts::QhBandTip));
    bandBox->SetSelection(setup.bandSelection);
    DestroyContestControl(modeBox);
    modeBox = new wxRadioBox(leftPanel, IdModeBox, wxEmptyString, wxPoint(110, 370), wxSize(70, 90),
                             BoxLabels(setup.modes), 1, wxRA_SPECIFY_COLS);
    modeBox->SetToolTip(T(texts::QhModeTip));
    modeBox->SetSelection(setup.modeSelection);
    if (exchSent)
        exchSent->ChangeValue(setup.sentReport);
    if (infoLabel1)
        SetLabelText(infoLabel1, setup.infoLine);
    DestroyContestControl(noticeLabel);
    // No worked list and no hourly chart in this contest.
    if (workedListButton)
        workedListButton->Disable();
    if (statisticsButton)
        statisticsButton->Disable();
    FocusEntryField(callSign);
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
    input.callText = frame->callSign ? frame->callSign->GetValue() : wxString();
    input.band = SelectedBoxLabel(frame->bandBox);
    input.mode = SelectedBoxLabel(frame->modeBox);
    input.tableOrder = frame->tableOrderBox ? frame->tableOrderBox->GetSelection() : -1;
    input.rowCount = frame->gridRowCount;
    input.width = width;
    const QhGridModel model = QhGrid(input);

    if (frame->tableOrderBox)
        frame->tableOrderBox->Enable(!model.callEntered);
    if (frame->msgLine1) {
        frame->msgText1 = model.message;
        SetLabelText(frame->msgLine1, model.message);
    }
    FillLogGrid(*this, *frame, model.cells, model.columns, model.currentCell, width);
    ShowOtherContactsOf(*this, *frame, model.otherContacts, model.enteredBase, wxT("LgngPanel::DisplQHGrid"));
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
