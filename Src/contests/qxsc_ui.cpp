// The 80 m sprint on the windows: the entry controls by category, Log QSO,
// the logging grid with its colours and warnings, and the score box.  The
// rules are in qxsc.cpp.
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/qxsc.h"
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

}  // namespace

void QuonFrame::CreateQXCtrls()
{
    const QxSetup setup = QxSetupControls(Config());
    leftPanel->SetFont(*FontWindow);
    // The one band needs no band handler: the box has no identifier of its own.
    DestroyContestControl(bandBox);
    bandBox = new wxRadioBox(leftPanel, wxID_ANY, wxEmptyString, wxPoint(110, 20), wxSize(70, 205),
                             BoxLabels(setup.bands), 1, wxRA_SPECIFY_COLS);
    bandBox->SetToolTip(T(texts::QxBandTip));
    bandBox->SetSelection(setup.bandSelection);
    DestroyContestControl(modeBox);
    modeBox = new wxRadioBox(leftPanel, IdModeBox, wxEmptyString, wxPoint(110, 370), wxSize(70, 90),
                             BoxLabels(setup.modes), 1, wxRA_SPECIFY_COLS);
    modeBox->SetToolTip(T(texts::QxModeTip));
    modeBox->SetSelection(setup.modeSelection);
    if (exchSent)
        exchSent->ChangeValue(setup.sentReport);
    if (infoLabel1)
        SetLabelText(infoLabel1, setup.infoLine);
    DestroyContestControl(noticeLabel);
    FocusEntryField(callSign);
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
    input.callText = frame->callSign ? frame->callSign->GetValue() : wxString();
    input.mode = SelectedBoxLabel(frame->modeBox);
    input.tableOrder = frame->tableOrderBox ? frame->tableOrderBox->GetSelection() : -1;
    input.rowCount = frame->gridRowCount;
    input.width = width;
    const QxGridModel model = QxGrid(input);

    if (frame->tableOrderBox)
        frame->tableOrderBox->Enable(!model.callEntered);
    FillLogGrid(*this, *frame, model.cells, model.columns, model.currentCell, width);
    ShowOtherContactsOf(*this, *frame, model.otherContacts, model.enteredBase, wxT("LgngPanel::DisplQXGrid"));
    ShowRigStatusAndClock(*frame, 290, false, 370);
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (model.showScore)
        ShowScoreLabel(*frame, model.scoreText, 10, 270);
    if (frame->focusField)
        frame->focusField->SetFocus();
}
