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
    void CreateCtrls(EntryScreen& screen) override;
    void LogQso(EntryScreen& screen, wxCommandEvent& event) override;
    void PaintGrid(GridHost& grid, EntryScreen& screen) override;

private:
    // The "Total Contacts Summary:" box with its title at `top`.
    static void PaintSummary(EntryScreen& screen, int top, const TtCounts& counts);
};

void TtPanel::CreateCtrls(EntryScreen& screen)
{
    const TtSetup setup = TtSetupControls(Config(), StationNetwork().StatusOpen());
    MakeBandAndModeBoxes(screen, setup.bands, setup.bandSelection, texts::TtBandTip, setup.modes, setup.modeSelection,
                         texts::TtModeTip);
    if (setup.netStatBox && screen.rightPanel) {
        screen.netStatCheck = new wxCheckBox(screen.rightPanel, IdNetStatCheck, T(texts::TtNetStat), wxPoint(25, 45));
        screen.netStatCheck->SetToolTip(T(texts::TtNetStatTip));
        screen.netStatCheck->SetValue(setup.netStatTicked);
    }
    EndContestSetup(screen, setup.sentReport, setup.infoLine);
}

void TtPanel::LogQso(EntryScreen& screen, wxCommandEvent&)
{
    wxString serialText;
    const LogResult result = LogTT(ContestEntryFields(screen), &serialText);
    ShowContestLogResult(screen, result, serialText, false);
}

void TtPanel::PaintGrid(GridHost& grid, EntryScreen& screen)
{
    // This grid is made anew on every paint.
    const TextWidth width = PrepareLogGrid(grid, screen, true);
    if (screen.PainterMayWriteMessages() && screen.msgLine1) {
        screen.msgText1.clear();
        SetLabelText(screen.msgLine1, wxEmptyString);
    }

    TtGridInput input;
    const GridEntry entry = GridEntryOf(screen);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.now = ContestContactClock();
    const TtGridModel model = TtGrid(input);

    ShowGridModel(grid, screen, model, width, T(TtPainterName));
    ShowRigStatusAndClock(screen, 310, true, screen.layoutBottom - 80);

    // A repeat (white on red) or a warning (black on yellow), with the beep;
    // otherwise the mode's colours.
    ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
    if (screen.PainterMayWriteMessages() && !model.warning.empty() && screen.msgLine1) {
        screen.msgText1 = model.warning;
        SetLabelText(screen.msgLine1, model.warning);
    }

    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && screen.netStatCheck && screen.netStatCheck->GetValue())
        grid.ShowNetStatus(150, net.StatusList().Lines(), T(TtPainterName));
    else if (!model.callEntered)
        PaintSummary(screen, 60, model.counts);

    if (screen.focusField)
        screen.focusField->SetFocus();

    if (model.showScore) {
        ShowScoreLabel(screen, model.scoreText, 10, 270);
        DestroyContestControl(screen.noticeLabel);
        DestroyContestControl(screen.countryCtrls[1]);
    } else {
        ShowCallCountry(screen, input.callText, 20, 80);
        ShowNameNotice(screen, NameNotice(input.callText.Strip(wxString::both)));
    }
}

void TtPanel::PaintSummary(EntryScreen& screen, int top, const TtCounts& counts)
{
    // The header spaces its columns with blanks of the window face: the lines
    // are measured in that face too.
    const TextWidth width = SummaryTextWidth(screen);
    static const SummaryBoxPlace place{texts::TtSummaryTitle, texts::TtSummaryHeader, 15, 35, wxSize(205, 200),
                                       false};
    ShowSummaryBox(screen, top, place, TtSummary(counts, SelectedBoxLabel(screen.bandBox), width), -1);
}

}  // namespace

std::unique_ptr<ContestPanel> MakeTtPanel() { return std::make_unique<TtPanel>(); }
