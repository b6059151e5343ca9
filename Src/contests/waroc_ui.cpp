// WARO on the windows: the entry controls with the category selector, Log
// QSO, the logging grid of the current half hour with its colours and
// warnings, the name offered from an earlier contact, and the score box.
// The rules are in waroc.cpp.
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/waroc.h"
#include "core/fonts_ui.h"
#include "shell/label_ui.h"
#include "shell/logging_ui.h"
#include "shell/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

wxString T(const char* s) { return wxString::FromUTF8(s); }

}  // namespace

void QuonFrame::CreateWACtrls()
{
    const WaSetup setup = WaSetupControls(Config());
    leftPanel->SetFont(*FontWindow);
    // The one band needs no band handler: the box has no identifier of its own.
    DestroyContestControl(bandBox);
    bandBox = new wxRadioBox(leftPanel, wxID_ANY, wxEmptyString, wxPoint(110, 20), wxSize(70, 285),
                             BoxLabels(setup.bands), 1, wxRA_SPECIFY_COLS);
    bandBox->SetSelection(setup.bandSelection);
    DestroyContestControl(modeBox);
    modeBox = new wxRadioBox(leftPanel, IdModeBox, wxEmptyString, wxPoint(110, 370), wxSize(70, 90),
                             BoxLabels(setup.modes), 1, wxRA_SPECIFY_COLS);
    modeBox->SetToolTip(T(texts::WaModeTip));
    modeBox->SetSelection(setup.modeSelection);
    if (exchSent)
        exchSent->ChangeValue(setup.sentReport);

    // The worked operator's category, below the right strip.
    DestroyContestControl(workedTypeBox);
    DestroyContestControl(workedTypeLabel);
    DestroyContestControl(workedTypeKeys);
    if (bottomRightPanel) {
        bottomRightPanel->SetFont(*Font11ArialBold);
        std::vector<wxString> letters(std::begin(WaCategoryLetters), std::end(WaCategoryLetters));
        workedTypeBox = new wxRadioBox(bottomRightPanel, IdWorkedTypeBox, wxEmptyString, wxPoint(0, 30),
                                       wxDefaultSize, BoxLabels(letters), 3, wxRA_SPECIFY_COLS);
        // The category the shell selects again after every stored contact.
        workedTypeBox->SetStringSelection(wxT("M"));
        workedTypeLabel = MakeLabel(bottomRightPanel, T(texts::WaWorkedTypeLabel), wxPoint(10, 85), Font10Bold);
        bottomRightPanel->SetFont(*FontWindow);
    }

    if (entryPanel) {
        entryPanel->SetFont(*Font11ArialBold);
        if (!infoLabel1)
            infoLabel1 = MakeLabel(entryPanel, setup.serialText, wxPoint(430, 40), Font11ArialBold);
        ShowSerialAndCategory(*this, setup.serialText, setup.categoryText);
        DestroyContestControl(nameCmntLabel);
        nameCmntLabel = MakeLabel(entryPanel, T(texts::WaNameLabel), wxPoint(555, 20), Font11ArialBold);
        if (nameCmnt)
            nameCmnt->SetToolTip(T(texts::WaNameTip));
        entryPanel->SetFont(*FontWindow);
    }
    DestroyContestControl(entrySeqCheck);
    DestroyContestControl(noticeLabel);
    FocusEntryField(callSign);
}

void QuonFrame::LogWAQso()
{
    wxString serialText;
    const LogResult result = LogWA(ContestEntryFields(*this), SelectedBoxLabel(workedTypeBox), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplWAGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);

    WaGridInput input;
    input.callText = frame->callSign ? frame->callSign->GetValue() : wxString();
    input.mode = SelectedBoxLabel(frame->modeBox);
    input.now = ContestContactClock();
    input.tableOrder = frame->tableOrderBox ? frame->tableOrderBox->GetSelection() : -1;
    input.rowCount = frame->gridRowCount;
    input.width = width;
    const WaGridModel model = WaGrid(input);

    if (frame->tableOrderBox)
        frame->tableOrderBox->Enable(!model.callEntered);
    FillLogGrid(*this, *frame, model.cells, model.columns, model.currentCell, width);
    ShowOtherContactsOf(*this, *frame, model.otherContacts, model.enteredBase, wxT("LgngPanel::DisplWAGrid"));
    ShowRigStatusAndClock(*frame, 290, false, 370);
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (!model.warning.empty() && frame->msgLine1) {
        frame->msgText1 = model.warning;
        SetLabelText(frame->msgLine1, model.warning);
    }

    if (model.showScore && frame->leftPanel) {
        frame->leftPanel->SetFont(*Font11ArialBold);
        wxStaticText** labels[] = {&frame->scoreLabel1, &frame->scoreLabel2, &frame->scoreLabel3};
        const int tops[] = {250, 290, 330};
        for (std::size_t i = 0; i < 3 && i < model.scoreTexts.size(); ++i) {
            DestroyContestControl(*labels[i]);
            *labels[i] = MakeLabel(frame->leftPanel, model.scoreTexts[i], wxPoint(10, tops[i]), Font11ArialBold);
        }
        frame->leftPanel->SetFont(*FontWindow);
    }
    if (frame->callSign)
        ShowCallCountry(*frame, frame->callSign->GetValue(), 10, 80);

    // The name and category of an earlier contact with this station.
    if (!model.offeredName.empty() && frame->nameCmnt && wxString(frame->nameCmnt->GetValue()).Trim(true).empty()) {
        frame->nameCmnt->ChangeValue(model.offeredName);
        if (frame->workedTypeBox) {
            const int item = frame->workedTypeBox->FindString(model.offeredName.Left(1), true);
            if (item != wxNOT_FOUND)
                frame->workedTypeBox->SetSelection(item);
        }
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}
