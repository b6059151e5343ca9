// The Memorial VHF-UHF contest on the windows: entry controls with the
// "Score" box and the activated-locator choice, Log QSO, and the logging
// grid with its score and analog/digital summary.  The rules are in
// xwmc.cpp.
#include "contests/xwmc_ui.h"
#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/lctr_contests_ui.h"
#include "contests/xwmc.h"
#include "core/fonts_ui.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "contests/entry_dispatch.h"
#include "contests/frame_helpers_ui.h"
#include "contests/ms_text_ctrl_ui.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

const char* const XwPainterName = "XwPanel::PaintGrid";

// The panel keeps no contest state of its own. PaintGrid collects what the controls hold at that
// moment into an XwGridInput and lets XwGrid work out the model again at each paint.
class XwPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        ContestConfig& record = Config();
        const XwSetup setup = XwSetupControls(record);
        MakeWorkedLocatorLabel(screen);
        if (screen.fields.entrySeqCheck) {
            // XwSetupControls gets the record for writing, so the tick is read from the record
            // after that call.
            screen.fields.entrySeqCheck->SetValue(record.cf_EntrySeq != 0);
            screen.fields.entrySeqCheck->Enable(!setup.entrySeqFixed);
        }
        if (screen.strips.leftPanel) {
            screen.strips.leftPanel->SetFont(*FontWindow);
            // The earlier box is destroyed first, because the pointer to it is overwritten just
            // below.
            DestroyControl(screen.strips.bandRangeBox);
            // The order of the items is fixed by their users: 0 is "Tot" and 1 is "Day", both in
            // setup.scoreSelection and in the test in PaintGrid.
            const wxString items[] = {T(texts::XwScoreTot), T(texts::XwScoreDay)};
            screen.strips.bandRangeBox =
                new wxRadioBox(screen.strips.leftPanel, IdBandRangeBox, T(texts::XwScoreBox), wxPoint(10, 240),
                               wxSize(90, -1), 2, items, 1, wxRA_SPECIFY_ROWS);
            screen.strips.bandRangeBox->SetSelection(setup.scoreSelection);
        }
        MakeBandBox(screen, setup.boxes.bands, setup.boxes.bandSelection, texts::LcBandTip, IdBandBox, 300);
        MakeModeBox(screen, setup.boxes.modes, setup.boxes.modeSelection, texts::LcModeTip, 110);
        CreateActivationChoice(screen, ActivatedChoiceTop(screen));
        EndContestSetup(screen, setup.boxes.sentReport,
                        SerialDisplayText(MemorialVhfDescriptor(), Shell().NextSerial, 0));
    }

    bool HasActivationChoice() const override { return true; }
    void CreateActivationChoice(const PanelRoles& screen, int y) override
    {
        MakeActivatedLocatorChoice(screen, XwContestNumber, y);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        // LogXW gets the address to write the serial text to; the text stays empty if nothing is
        // written.
        wxString serialText;
        const LogResult result = LogXW(ContestEntryFields(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);
        XwGridInput input;
        input.lastKnown = grid.lastKnown;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        input.now = ContestContactClock();
        // The box is missing when there was no left panel to put it on; the score is then the
        // total, as with item 0.
        input.dayScore = screen.strips.bandRangeBox && screen.strips.bandRangeBox->GetSelection() == 1;
        const LocatorGridModel model = XwGrid(input);

        ShowLocatorGrid(grid, screen, model, width, T(XwPainterName), 290, 43, texts::XwSummaryHeader);
        ShowRigStatusAndClock(screen, 310, true, 370);
        if (model.callEntered) {
            const wxString comment = screen.fields.nameCmnt ? screen.fields.nameCmnt->GetValue() : wxString();
            // The distance needs both ends: an activated locator of at least six characters and a
            // locator found in the comment. With a four-character activated locator nothing is
            // shown, even if the comment is complete.
            if (ActivatedLocator(Config()).length() >= 6 && !GetLocator(comment, 2).empty())
                ShowLocatorDistance(screen, input.callText, comment, wxString(), MemorialVhfDescriptor().locatorDistance);
        }
        // The focus goes back last, after the drawing and the labels, so that typing continues in
        // the field where it was.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeXwPanel() { return std::make_unique<XwPanel>(); }
