// The Tarquell field day on the windows: the entry controls with the band
// range, Log QSO, the logging grid of the current 3-hour block with its
// colours and warnings, the locator offered from an earlier contact, the
// score box and the contacts summary.  The rules are in zqfdc.cpp.
#include "contests/zqfdc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/zqfdc.h"
#include "core/fonts_ui.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/station_network.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

const char* const ZqPainterName = "LgngPanel::DisplZQGrid";

}  // namespace

void QuonFrame::CreateZQCtrls()
{
    ContestConfig& record = Config();
    const ZqSetup setup = ZqSetupControls(record, StationNetwork().StatusOpen());

    DestroyContestControl(nameCmntLabel);
    DestroyContestControl(timeToGoCheck);
    nameCmntLabel = MakeLabel(entryPanel, T(texts::ZqNameLabel), wxPoint(555, 20));
    if (nmbRcvd)
        nmbRcvd->digitsOnly = false;
    leftPanel->SetFont(*FontWindow);

    DestroyContestControl(bandBox);
    DestroyContestControl(bandRangeBox);
    wxArrayString ranges;
    ranges.Add(T(texts::RdBandRangeHf));
    ranges.Add(T(texts::RdBandRangeVhf));
    bandRangeBox = new wxRadioBox(leftPanel, IdBandRangeBox, T(texts::RdBandRange), wxPoint(10, 240),
                                  wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
    bandRangeBox->SetSelection(setup.bandRange);
    MakeBandBox(*this, setup.bands, setup.bandSelection, texts::ZqBandTip, IdBandBox, 300);

    if (entrySeqCheck) {
        entrySeqCheck->SetValue(setup.entrySeqTicked);
        entrySeqCheck->Enable(setup.entrySeqEnabled);
    }
    if (setup.netStatBox && rightPanel) {
        DestroyContestControl(netStatCheck);
        netStatCheck = new wxCheckBox(rightPanel, IdNetStatCheck, T(texts::RdNetStat), wxPoint(25, 45));
        netStatCheck->SetToolTip(T(texts::RdNetStatTip));
        netStatCheck->SetValue(setup.netStatTicked);
    }
    MakeModeBox(*this, setup.modes, setup.modeSelection, texts::ZqModeTip, ListedModeBoxHeight(setup.modes.size()));

    if (record.cf_PortStn != 0 && entryPanel) {
        DestroyContestControl(infoLabel1);
        infoLabel1 = MakeLabel(entryPanel, setup.serialText, wxPoint(425, 45), Font11ArialBold);
    }
    EndContestSetup(*this, setup.sentReport, setup.serialText);
}

void QuonFrame::LogZQQso()
{
    wxString serialText;
    const LogResult result = LogZQ(ContestEntryFields(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplZQGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const ContestConfig& record = Config();
    const TextWidth width = PrepareLogGrid(*this, *frame);

    ZqGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.now = ContestContactClock();
    input.categoryBands = ZqCategoryBands(GetField(record.cf_Category));
    input.multiOp = record.cf_MultiOp != 0;
    const ZqGridModel model = ZqGrid(input);

    const wxString offered = ShowGridModel(*this, *frame, model, width, T(ZqPainterName));
    if (model.offerLocator && frame->nameCmnt && frame->focusField != frame->nameCmnt && !offered.empty()) {
        frame->nameCmnt->Offer(offered);
    }

    const bool allMode = GetField(record.cf_Category).Contains(wxT("All Mode"));
    ShowRigStatusAndClock(*frame, 310, allMode, frame->layoutBottom - 80);
    // The activated locator at the foot of the right strip.
    if (!ActivationLabel && frame->rightPanel && (!frame->otherText || frame->layoutBottom > 520)) {
        Shell().ActivationLabelText = ZqActivationText(GetField(record.cf_ActvLctr));
        ActivationLabel = MakeLabel(frame->rightPanel, Shell().ActivationLabelText,
                                    wxPoint(15, frame->layoutBottom - 25), Font11ArialBold);
    }
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    const wxString ownLocator = Trimmed(GetField(record.cf_ActvLctr));
    wxString nameAnswer;
    if (model.callEntered) {
        NameDB names(false);
        nameAnswer = names.Lookup(Trimmed(input.callText), false);
    }
    if (model.entryStatusColour != EntryStatusColour::Duplicate && frame->nameCmnt &&
        Trimmed(frame->nameCmnt->GetValue()).empty() && frame->entryPanel)
        ShowNameNotice(*frame, model.lookUpName ? ZqNameNotice(nameAnswer, ownLocator) : wxString());
    // The distance and bearing to the locator typed for the call.
    const wxString distance =
        frame->nameCmnt ? ZqDistanceLine(input.callText, nameAnswer.AfterFirst(';').BeforeFirst(';'),
                                         Trimmed(frame->nameCmnt->GetValue()), ownLocator)
                        : wxString();
    if (!model.callEntered) {
        // No call: the summary takes the place.
        DestroyContestControl(frame->countryCtrls[2]);
    } else if (!distance.empty() && frame->rightPanel) {
        if (auto* label = dynamic_cast<wxStaticText*>(frame->countryCtrls[2]))
            SetLabelText(label, distance);
        else if (!frame->countryCtrls[2])
            frame->countryCtrls[2] = MakeLabel(frame->rightPanel, distance, wxPoint(20, 70));
    }

    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && frame->netStatCheck && frame->netStatCheck->GetValue()) {
        ShowNetStatus(160, net.StatusList().Lines(), T(ZqPainterName));
    } else if (!model.callEntered) {
        // The columns are laid out in pixels of the window face the box shows.
        const std::vector<SummaryLine> lines =
            ZqSummary(model.counts, input.categoryBands, SelectedBoxLabel(frame->bandBox), SummaryTextWidth(*frame));
        static const SummaryBoxPlace place{texts::RdSummaryTitle, texts::ZqSummaryHeader, 15, 35, wxSize(205, 200),
                                           false};
        ShowSummaryBox(*frame, 60, place, lines, lines.size() > 6 ? 5 : -1);
    }
    if (frame->focusField)
        frame->focusField->SetFocus();

    if (model.showScore) {
        if (input.multiOp)
            ShowScoreLabel(*frame, model.scoreText, 10, 290);
        else
            ShowScoreLabel(*frame, model.scoreText, 10, 300);
    }

    if (frame->PainterMayWriteMessages() && !model.warning.empty() && frame->msgLine1) {
        frame->msgText1 = model.warning;
        SetLabelText(frame->msgLine1, model.warning);
    }
}

std::unique_ptr<ContestPanel> MakeZqPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateZQCtrls, &QuonFrame::LogZQQso, nullptr, &LgngPanel::DisplZQGrid};
    return std::make_unique<MemberPanel>(members);
}
