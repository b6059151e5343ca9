// The ALARA contest on the windows: the entry controls with the worked
// operator's category, Log QSO with its save check, the logging grid with
// its colours and the OM warning, the contacts summary and the score box.
// The rules are in alarac.cpp.
#include "contests/alarac_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/alarac.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// The worked-type group and its places in the bottom-right panel.
std::vector<WorkedTypeItem> WorkedTypeGroup(QuonFrame& frame)
{
    return {{frame.workedTypeLabel, wxPoint(0, 15)}, {frame.workedTypeBox, wxPoint(0, 30)},
            {frame.workedTypeKeys, wxPoint(0, 70)}};
}

const char* const AlPainterName = "LgngPanel::DisplALGrid";

void ShowMessageLines(QuonFrame& frame, const wxString& line1, const wxString& line2)
{
    frame.msgText1 = line1;
    frame.msgText2 = line2;
    if (frame.msgLine1)
        SetLabelText(frame.msgLine1, line1);
    if (frame.msgLine2)
        SetLabelText(frame.msgLine2, line2);
}

void MarkField(msTextCtrl* field)
{
    if (!field)
        return;
    field->SetBackgroundColour(wxColour(255, 255, 0));
    field->Refresh();
}

}  // namespace

void QuonFrame::CreateALCtrls()
{
    const AlSetup setup = AlSetupControls(Config());

    DestroyContestControl(nameCmntLabel);
    nameCmntLabel = MakeLabel(entryPanel, T(texts::AlNameLabel), wxPoint(555, 20));
    if (nameCmnt)
        nameCmnt->SetToolTip(T(texts::AlNameTip));
    // The received field takes "A" in place of a serial.
    if (nmbRcvd)
        nmbRcvd->digitsOnly = 0;
    DestroyContestControl(entrySeqCheck);

    leftPanel->SetFont(*FontWindow);
    DestroyContestControl(timeToGoCheck);
    timeToGoCheck = new wxCheckBox(leftPanel, IdTimeToGoCheck, T(texts::RdTimeToGo), wxPoint(10, 380));
    timeToGoCheck->SetToolTip(T(texts::RdTimeToGoTip));
    timeToGoCheck->SetValue(setup.timeToGoTicked);

    MakeBandBox(*this, setup.bands, setup.bandSelection, texts::AlBandTip, IdBandBox, 285);
    const int modeItems = static_cast<int>(setup.modes.size());
    MakeModeBox(*this, setup.modes, setup.modeSelection, texts::AlModeTip, ListedModeBoxHeight(setup.modes.size()));
    // VoIP comes only with EchoLink, never from the box itself.
    modeBox->Enable(modeItems - 1, false);
    if (!setup.modeBoxEnabled)
        modeBox->Disable();

    DestroyContestControl(workedTypeBox);
    DestroyContestControl(workedTypeLabel);
    DestroyContestControl(workedTypeKeys);
    if (bottomRightPanel) {
        std::vector<wxString> types;
        for (const char* t : ALWorkedTypeList)
            types.push_back(T(t));
        workedTypeBox = new wxRadioBox(bottomRightPanel, IdWorkedTypeBox, wxEmptyString, wxPoint(0, 30),
                                       wxDefaultSize, BoxLabels(types), 1, wxRA_SPECIFY_ROWS);
        workedTypeBox->SetSelection(1);  // "M"
        workedTypeLabel = MakeLabel(bottomRightPanel, T(texts::AlWorkedTypeLabel), wxPoint(0, 15), Font10Bold);
        workedTypeKeys = MakeLabel(bottomRightPanel, T(texts::AlWorkedTypeKeys), wxPoint(0, 70), Font10Bold);
        KeepWorkedTypeGroupInView(*this, WorkedTypeGroup(*this));
    }

    ShowSerialAndCategory(*this, setup.infoLine, setup.categoryLine);
    qsoCountry.clear();
    if (workedListButton)
        workedListButton->Disable();
    EndContestSetup(*this, setup.sentReport, setup.infoLine);
}

void QuonFrame::LogALQso()
{
    const AlLogResult result =
        LogAL(ContestEntryFields(*this), SelectedBoxLabel(workedTypeBox), qsoCountry,
              [this](const wxString& line1, const wxString& line2) {
                  ShowMessageLines(*this, line1, line2);
                  wxBell();
              });
    if (result.entryStatus < 0)
        ALEntryStatus = -1;
    if (result.asked)
        ALEntryError = true;
    // The question rang the bell already.
    LogResult shown = result.log;
    if (result.asked)
        shown.beep = false;
    ShowContestLogResult(*this, shown, result.serialText, false);
    if (result.sentYellow)
        MarkField(exchSent);
    if (result.rcvdYellow)
        MarkField(nmbRcvd);
}

void LgngPanel::DisplALGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    ALEntryStatus = 0;
    ALEntryError = false;
    KeepWorkedTypeGroupInView(*frame, WorkedTypeGroup(*frame));
    const TextWidth width = PrepareLogGrid(*this, *frame);
    // A refusal of Log QSO stays on screen until the operator acts on it.
    if (frame->PainterMayWriteMessages())
        ShowMessageLines(*frame, wxString(), wxString());

    AlGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.nameText = frame->nameCmnt ? frame->nameCmnt->GetValue() : wxString();
    input.workedType = SelectedBoxLabel(frame->workedTypeBox);
    input.band = entry.band;
    input.now = ContestContactClock();
    input.timeToGo = frame->timeToGoCheck && frame->timeToGoCheck->GetValue();
    const AlGridModel model = AlGrid(input);
    ALEntryStatus = model.entryStatus;
    ALEntryError = model.entryError;

    const wxString storedName = ShowGridModel(*this, *frame, model, width, T(AlPainterName));
    // The station's stored name (with its letter) comes back into the name
    // field, unless the operator is typing there.
    if (!model.otherContacts.empty() && frame->nameCmnt && frame->focusField != frame->nameCmnt) {
        frame->nameCmnt->Offer(storedName);
    }

    const bool hadStatusBox = frame->statusBox != nullptr;
    ShowRigStatusAndClock(*frame, 325, false, frame->layoutBottom - 80);
    if (!hadStatusBox && frame->statusBox && !frame->echoLinkCheck && frame->rightPanel)
        frame->echoLinkCheck = new wxCheckBox(frame->rightPanel, IdEchoLinkCheck, T(texts::AlEchoLink),
                                              wxPoint(150, 310));

    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (frame->PainterMayWriteMessages() && !model.warning.empty()) {
        frame->msgText2 = model.warning;
        if (frame->msgLine2)
            SetLabelText(frame->msgLine2, model.warning);
    }

    if (model.showScore) {
        static const SummaryBoxPlace place{texts::AlSummaryTitle, texts::AlSummaryHeader, 20, 40, wxSize(195, 150),
                                           false};
        const TextWidth summaryWidth = SummaryTextWidth(*frame);
        ShowSummaryBox(*frame, 40, place, AlSummary(model.counts, input.band, summaryWidth), -1);
        ShowScoreLabel(*frame, model.scoreText, 10, 250);
        DestroyContestControl(frame->noticeLabel);
        DestroyContestControl(frame->countryCtrls[1]);
    } else {
        ShowCallCountry(*frame, input.callText, 20, 80);
        if (model.lookUpName)
            ShowNameNotice(*frame, NameNotice(input.callText.Strip(wxString::both)));
    }

    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakeAlPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateALCtrls, &QuonFrame::LogALQso, nullptr, &LgngPanel::DisplALGrid};
    return std::make_unique<MemberPanel>(members);
}
