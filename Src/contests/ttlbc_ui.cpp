// Trans-Tasman Low Bands on the windows: the entry controls, Log QSO, the
// logging grid with its warnings, the block score box and the per-band
// summary.  The rules are in ttlbc.cpp.
#include "contests/ttlbc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/ttlbc.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/station_network.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const char* const TtPainterName = "LgngPanel::DisplTTGrid";

}  // namespace

void QuonFrame::CreateTTCtrls()
{
    const TtSetup setup = TtSetupControls(Config(), StationNetwork().StatusOpen());
    MakeBandAndModeBoxes(*this, setup.bands, setup.bandSelection, texts::TtBandTip, setup.modes, setup.modeSelection,
                         texts::TtModeTip);
    if (setup.netStatBox && rightPanel) {
        netStatCheck = new wxCheckBox(rightPanel, IdNetStatCheck, T(texts::TtNetStat), wxPoint(25, 45));
        netStatCheck->SetToolTip(T(texts::TtNetStatTip));
        netStatCheck->SetValue(setup.netStatTicked);
    }
    EndContestSetup(*this, setup.sentReport, setup.infoLine);
}

void QuonFrame::LogTTQso()
{
    wxString serialText;
    const LogResult result = LogTT(ContestEntryFields(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplTTGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    // This grid is made anew on every paint.
    const TextWidth width = PrepareLogGrid(*this, *frame, true);
    if (frame->PainterMayWriteMessages() && frame->msgLine1) {
        frame->msgText1.clear();
        SetLabelText(frame->msgLine1, wxEmptyString);
    }

    TtGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.now = ContestContactClock();
    const TtGridModel model = TtGrid(input);

    ShowGridModel(*this, *frame, model, width, T(TtPainterName));
    ShowRigStatusAndClock(*frame, 310, true, frame->layoutBottom - 80);

    // A repeat (white on red) or a warning (black on yellow), with the beep;
    // otherwise the mode's colours.
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (frame->PainterMayWriteMessages() && !model.warning.empty() && frame->msgLine1) {
        frame->msgText1 = model.warning;
        SetLabelText(frame->msgLine1, model.warning);
    }

    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && frame->netStatCheck && frame->netStatCheck->GetValue())
        ShowNetStatus(150, net.StatusList().Lines(), T(TtPainterName));
    else if (!model.callEntered)
        DisplTTSummary(60, model.counts);

    if (frame->focusField)
        frame->focusField->SetFocus();

    if (model.showScore) {
        ShowScoreLabel(*frame, model.scoreText, 10, 270);
        DestroyContestControl(frame->noticeLabel);
        DestroyContestControl(frame->countryCtrls[1]);
    } else {
        ShowCallCountry(*frame, input.callText, 20, 80);
        ShowNameNotice(*frame, NameNotice(input.callText.Strip(wxString::both)));
    }
}

void LgngPanel::DisplTTSummary(int top, const TtCounts& counts)
{
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    // The header spaces its columns with blanks of the window face: the lines
    // are measured in that face too.
    const TextWidth width = SummaryTextWidth(*frame);
    static const SummaryBoxPlace place{texts::TtSummaryTitle, texts::TtSummaryHeader, 15, 35, wxSize(205, 200),
                                       false};
    ShowSummaryBox(*frame, top, place, TtSummary(counts, SelectedBoxLabel(frame->bandBox), width), -1);
}

std::unique_ptr<ContestPanel> MakeTtPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateTTCtrls, &QuonFrame::LogTTQso, nullptr, &LgngPanel::DisplTTGrid};
    return std::make_unique<MemberPanel>(members);
}
