// The VHF-UHF field day on the windows: entry controls with the
// activated-locator choice, Log QSO with the manual frequency, and the
// logging grid with its warnings, distance, score and summary.  The rules
// are in vufdc.cpp.
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/lctr_contests_ui.h"
#include "contests/vufdc.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "contests/entry_dispatch.h"
#include "shell/frame_helpers_ui.h"
#include "shell/logging_ui.h"
#include "shell/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/station_network.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

const char* const VuPainterName = "LgngPanel::DisplVUGrid";

}  // namespace

// The verdict of the last redraw on the contact being typed.
int VUEntryStatus = 0;

void QuonFrame::CreateVUCtrls()
{
    ContestConfig& record = Config();
    const VuSetup setup = VuSetupControls(record, StationNetwork().StatusOpen());
    MakeWorkedLocatorLabel(*this);
    if (entrySeqCheck) {
        entrySeqCheck->SetValue(true);
        entrySeqCheck->Enable(false);
    }
    if (leftPanel) {
        timeToGoCheck = new wxCheckBox(leftPanel, IdTimeToGoCheck, T(texts::LcTimeToGo), wxPoint(10, 380));
        timeToGoCheck->SetToolTip(T(texts::LcTimeToGoTip));
        timeToGoCheck->SetValue(setup.timeToGoTicked);
        leftPanel->SetFont(*FontWindow);
    }
    MakeBandBox(*this, setup.boxes.bands, setup.boxes.bandSelection, texts::LcBandTip, IdBandBox, 300);
    if (setup.netStatBox && rightPanel) {
        netStatCheck = new wxCheckBox(rightPanel, IdNetStatCheck, T(texts::LcNetStat), wxPoint(25, 45));
        netStatCheck->SetToolTip(T(texts::LcNetStatTip));
        netStatCheck->SetValue(setup.netStatTicked);
    }
    MakeModeBox(*this, setup.boxes.modes, setup.boxes.modeSelection, texts::LcModeTip, 110);
    CreateVUActvChoice(ActivatedChoiceTop(*this));
    if (leftPanel && ((ActivationChoice && ActivationChoice->GetCount() > 1) || record.cf_MultiOp != 0)) {
        showAllCheck = new wxCheckBox(leftPanel, IdShowAllCheck, T(texts::LcShowAll), wxPoint(70, 248));
        showAllCheck->SetToolTip(T(texts::LcShowAllTip));
        showAllCheck->SetValue(false);
    }
    DestroyContestControl(noticeLabel);
    EndContestSetup(*this, setup.boxes.sentReport, SerialDisplayText(VhfFieldDayDescriptor(), Shell().NextSerial, 0));
}

void QuonFrame::CreateVUActvChoice(int y) { MakeActivatedLocatorChoice(*this, VuContestNumber, y); }

void QuonFrame::LogVUQso()
{
    EntryFields entry = ContestEntryFields(*this);
    bool remember = false;
    if (entry.freqText.empty() && freqBox)
        entry.freqText = VuManualFreq(freqBox->GetValue(), entry.band, &remember);
    wxString serialText;
    const LogResult result = LogVU(entry, &serialText);
    if (result.stored && remember) {
        const int band = bandBox ? bandBox->GetSelection() : -1;
        const int mode = modeBox ? modeBox->GetSelection() : -1;
        if (band >= 0 && band < 14 && mode >= 0 && mode < 5)
            SetField(Config().cf_ManFreq[band * 5 + mode], entry.freqText.Left(11));
        Shell().ManualFreqText = entry.freqText;
    }
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplVUGrid(int row)
{
    (void)row;
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);
    VuGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.comment = frame->nameCmnt ? frame->nameCmnt->GetValue() : wxString();
    input.now = ContestContactClock();
    input.timeToGo = frame->timeToGoCheck && frame->timeToGoCheck->GetValue();
    input.showAllBox = frame->showAllCheck != nullptr;
    input.showAll = frame->showAllCheck && frame->showAllCheck->GetValue();
    input.multiOp = Config().cf_MultiOp != 0;
    input.refillComment = frame->focusField != frame->nameCmnt;
    const LocatorGridModel model = VuGrid(input);
    VUEntryStatus = model.entryStatus;

    ShowLocatorGrid(*this, *frame, model, width, T(VuPainterName), 245, 27, nullptr, NetStatusShown(*frame));
    SetGridHeaders(*frame, texts::VuGridHeader, texts::VuGridHeader);
    const ShellState& shell = Shell();
    if (frame->otherText) {
        if (shell.ManualFreqMode && shell.RigFreq < 0)
            MakeManualFreqBox(*frame);
    } else {
        if (shell.RigFreq >= 0 && !frame->statusBox) {
            delete frame->freqBox;
            frame->freqBox = nullptr;
        }
        ShowRigStatusAndClock(*frame, 310, true, 370);
        if (shell.RigFreq < 0 && shell.ManualFreqMode)
            MakeManualFreqBox(*frame);
    }
    if (model.callEntered) {
        const wxString comment = frame->nameCmnt ? frame->nameCmnt->GetValue() : wxString();
        ShowLocatorDistance(*frame, input.callText, comment, LocatorLookupName(input.callText));
        ShowNameNotice(*frame, model.lookUpName ? LocatorNameNotice(input.callText, ActivatedLocator(Config()))
                                                : wxString());
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}
