// The Felsk field day on the windows: the entry controls with the serial and
// branch labels, Log QSO, the logging grid of the current clock hour with
// its colours and warnings, the branch pick list for a ZL call, the score
// boxes and the band summary.  The rules are in wqfdc.cpp.
#include "contests/wqfdc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/wqfdc.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

const char* const WqPainterName = "LgngPanel::DisplWQGrid";

}  // namespace

void QuonFrame::CreateWQCtrls()
{
    const WqSetup setup = WqSetupControls(Config());
    leftPanel->SetFont(*FontWindow);
    // One band needs no band handler: that box has no identifier of its own.
    MakeBandBox(*this, setup.bands, setup.bandSelection, setup.bandTip ? texts::WqBandTip : nullptr,
                setup.bands.size() > 1 ? static_cast<int>(IdBandBox) : static_cast<int>(wxID_ANY), 285);
    MakeModeBox(*this, setup.modes, setup.modeSelection, setup.modes.size() > 1 ? texts::WqModeTip : nullptr, 110);

    DestroyContestControl(infoLabel1);
    DestroyContestControl(infoLabel2);
    if (entryPanel) {
        entryPanel->SetFont(*Font11ArialBold);
        if (setup.zlStation) {
            infoLabel1 = MakeLabel(entryPanel, setup.serialText, wxPoint(430, 38), Font11ArialBold);
            infoLabel2 = MakeLabel(entryPanel, setup.branchText, wxPoint(438, 53), Font11ArialBold);
        } else {
            infoLabel1 = MakeLabel(entryPanel, setup.serialText, wxPoint(430, 45), Font11ArialBold);
        }
        entryPanel->SetFont(*FontWindow);
    }
    if (nmbRcvd)
        nmbRcvd->digitsOnly = false;
    msgText1.clear();
    msgText2.clear();
    EndContestSetup(*this, setup.sentReport, setup.serialText);
}

void QuonFrame::LogWQQso()
{
    wxString serialText;
    const LogResult result = LogWQ(ContestEntryFields(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplWQGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);

    WqGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.received = frame->nmbRcvd ? frame->nmbRcvd->GetValue() : wxString();
    input.now = ContestContactClock();
    const WqGridModel model = WqGrid(input);

    ShowGridModel(*this, *frame, model, width, T(WqPainterName));

    ShowRigStatusAndClock(*frame, 240, false, 320);
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);

    if (!model.callEntered) {
        const wxString category = GetField(Config().cf_Category).BeforeFirst('/');
        const int height = category == T(texts::ZqCategoryAllBand) && !frame->statusBox ? 220 : 140;
        // The columns are laid out in pixels of the window face the box shows.
        const SummaryBoxPlace place{texts::RdSummaryTitle, texts::WqSummaryHeader, 15, 35, wxSize(195, height), false};
        // Below the About button of the right strip.
        ShowSummaryBox(*frame, 60, place,
                       WqSummary(model.counts, SelectedBoxLabel(frame->bandBox), SummaryTextWidth(*frame)), -1);
        ShowScoreLabels(*frame, model.scoreTexts, 10, 245, 45);
    }

    if (model.zlCall && frame->rightPanel) {
        DestroyContestControl(frame->spListChoice);
        wxArrayString branches;
        for (const char* item : NzartBranchList)
            branches.Add(FromLatin1(item));
        // At the foot of the right strip: its place of old lies under the
        // box of the call's earlier contacts and the contest clock.
        frame->spListChoice = new wxChoice(frame->rightPanel, IdSpListChoice, wxPoint(15, frame->layoutBottom - 2),
                                           wxSize(195, -1), branches, 0, wxDefaultValidator, wxT("choice"));
        frame->spListChoice->SetSelection(0);
        if (frame->PainterMayWriteMessages() && frame->msgText2.empty() && frame->msgLine2)
            SetLabelText(frame->msgLine2, model.branchLine);
    }

    if (frame->PainterMayWriteMessages() && !model.warning.empty() && frame->msgLine1) {
        frame->msgText1 = model.warning;
        SetLabelText(frame->msgLine1, model.warning);
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakeWqPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateWQCtrls, &QuonFrame::LogWQQso, nullptr, &LgngPanel::DisplWQGrid};
    return std::make_unique<MemberPanel>(members);
}
