// Trans-Tasman Low Bands on the windows: the entry controls, Log QSO, the
// logging grid with its warnings, the block score box and the per-band
// summary.  The rules are in ttlbc.cpp.
#include "contests/ttlbc_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/ttlbc.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/station_network.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const char* const TtPainterName = "TtPanel::PaintGrid";

class TtPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override;
    void LogQso(const PanelRoles& screen, wxCommandEvent& event) override;
    void PaintGrid(GridHost& grid, const PanelRoles& screen) override;

private:
    // The "Total Contacts Summary:" box with its title at `top`.
    static void PaintSummary(const PanelRoles& screen, int top, const TtCounts& counts);
};

void TtPanel::CreateCtrls(const PanelRoles& screen)
{
    const TtSetup setup = TtSetupControls(Config(), StationNetwork().StatusOpen());
    MakeBandAndModeBoxes(screen, setup.bands, setup.bandSelection, texts::TtBandTip, setup.modes, setup.modeSelection,
                         texts::TtModeTip);
    if (setup.netStatBox && screen.strips.rightPanel) {
        screen.strips.netStatCheck =
            new wxCheckBox(screen.strips.rightPanel, IdNetStatCheck, T(texts::TtNetStat), wxPoint(25, 45));
        screen.strips.netStatCheck->SetToolTip(T(texts::TtNetStatTip));
        screen.strips.netStatCheck->SetValue(setup.netStatTicked);
    }
    EndContestSetup(screen, setup.sentReport, setup.infoLine);
}

void TtPanel::LogQso(const PanelRoles& screen, wxCommandEvent&)
{
    wxString serialText;
    const LogResult result = LogTT(ContestEntryFields(screen), &serialText);
    ShowContestLogResult(screen, result, serialText, false);
}

void TtPanel::PaintGrid(GridHost& grid, const PanelRoles& screen)
{
    // This grid is made anew on every paint.
    const TextWidth width = PrepareLogGrid(grid, screen, true);
    if (screen.messages.PainterMayWriteMessages() && screen.messages.msgLine1) {
        screen.messages.msgText1.clear();
        SetLabelText(screen.messages.msgLine1, wxEmptyString);
    }

    TtGridInput input;
    input.lastKnown = grid.lastKnown;
    const GridEntry entry = GridEntryOf(screen);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.now = ContestContactClock();
    const TtGridModel model = TtGrid(input);

    ShowGridModel(grid, screen, model, width, T(TtPainterName));
    ShowRigStatusAndClock(screen, 310, true, screen.strips.layoutBottom - 80);

    // A repeat (white on red) or a warning (black on yellow), with the beep;
    // otherwise the mode's colours.
    ColourEntryFields(screen.fields, model.entryStatusColour, model.modeColours, model.beep);
    if (screen.messages.PainterMayWriteMessages() && !model.warning.empty() && screen.messages.msgLine1) {
        screen.messages.msgText1 = model.warning;
        SetLabelText(screen.messages.msgLine1, model.warning);
    }

    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && screen.strips.netStatCheck && screen.strips.netStatCheck->GetValue())
        grid.ShowNetStatus(150, net.StatusList().Lines(), T(TtPainterName));
    else if (!model.callEntered)
        PaintSummary(screen, 60, model.counts);

    if (screen.fields.focusField)
        screen.fields.focusField->SetFocus();

    if (model.showScore) {
        ShowScoreLabel(screen, model.scoreText, 10, 270);
        DestroyControl(screen.strips.noticeLabel);
        DestroyControl(screen.strips.countryCtrls[1]);
    } else {
        ShowCallCountry(screen, input.callText, 20, 80);
        ShowNameNotice(screen, NameNotice(input.callText.Strip(wxString::both)));
    }
}

void TtPanel::PaintSummary(const PanelRoles& screen, int top, const TtCounts& counts)
{
    // The header spaces its columns with blanks of the window face: the lines
    // are measured in that face too.
    const TextWidth width = SummaryTextWidth(screen);
    static const SummaryBoxPlace place{texts::TtSummaryTitle, texts::TtSummaryHeader, 15, 35, wxSize(205, 200),
                                       false};
    ShowSummaryBox(screen, top, place, TtSummary(counts, SelectedBoxLabel(screen.strips.bandBox), width), -1);
}

}  // namespace

std::unique_ptr<ContestPanel> MakeTtPanel() { return std::make_unique<TtPanel>(); }
