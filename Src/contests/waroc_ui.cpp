// WARO on the windows: the entry controls with the category selector, Log
// QSO, the logging grid of the current half hour with its colours and
// warnings, the name offered from an earlier contact, and the score box.
// The rules are in waroc.cpp.
#include "contests/waroc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/waroc.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

// The worked-type group and its places in the bottom-right panel.
std::vector<WorkedTypeItem> WorkedTypeGroup(QuonFrame& frame)
{
    return {{frame.workedTypeBox, wxPoint(0, 30)}, {frame.workedTypeLabel, wxPoint(10, 85)}};
}

}  // namespace

void QuonFrame::CreateWACtrls()
{
    const WaSetup setup = WaSetupControls(Config());
    leftPanel->SetFont(*FontWindow);
    // The one band needs no band handler: the box has no identifier of its own.
    MakeBandBox(*this, setup.bands, setup.bandSelection, nullptr, wxID_ANY, 285);
    MakeModeBox(*this, setup.modes, setup.modeSelection, texts::WaModeTip);
    if (exchSent)
        exchSent->Offer(setup.sentReport);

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
        KeepWorkedTypeGroupInView(*this, WorkedTypeGroup(*this));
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
    KeepWorkedTypeGroupInView(*frame, WorkedTypeGroup(*frame));
    const TextWidth width = PrepareLogGrid(*this, *frame);

    WaGridInput input;
    SetGridEntry(input, GridEntryOf(*frame), width);
    input.now = ContestContactClock();
    const WaGridModel model = WaGrid(input);

    ShowGridModel(*this, *frame, model, width, wxT("LgngPanel::DisplWAGrid"));
    ShowRigStatusAndClock(*frame, 290, false, 370);
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (frame->PainterMayWriteMessages() && !model.warning.empty() && frame->msgLine1) {
        frame->msgText1 = model.warning;
        SetLabelText(frame->msgLine1, model.warning);
    }

    // The score texts are always three.
    if (model.showScore)
        ShowScoreLabels(*frame, model.scoreTexts, 10, 250, 40);
    if (frame->callSign)
        ShowCallCountry(*frame, frame->callSign->GetValue(), 10, 80);

    // The name and category of an earlier contact with this station.
    if (!model.offeredName.empty() && frame->nameCmnt && wxString(frame->nameCmnt->GetValue()).Trim(true).empty()) {
        frame->nameCmnt->Offer(model.offeredName);
        if (frame->workedTypeBox) {
            const int item = frame->workedTypeBox->FindString(model.offeredName.Left(1), true);
            if (item != wxNOT_FOUND)
                frame->workedTypeBox->SetSelection(item);
        }
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakeWaPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateWACtrls, &QuonFrame::LogWAQso, nullptr, &LgngPanel::DisplWAGrid};
    return std::make_unique<MemberPanel>(members);
}
