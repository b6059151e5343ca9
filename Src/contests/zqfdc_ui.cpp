// The Tarquell field day on the windows: the entry controls with the band
// range, Log QSO, the logging grid of the current 3-hour block with its
// colours and warnings, the locator offered from an earlier contact, the
// score box and the contacts summary.  The rules are in zqfdc.cpp.
#include "contests/zqfdc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/entry_screen_ui.h"
#include "contests/frame_helpers_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/zqfdc.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/station_network.h"
#include "core/text_field.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

const char* const ZqPainterName = "ZqPanel::PaintGrid";

class ZqPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        ContestConfig& record = Config();
        const ZqSetup setup = ZqSetupControls(record, StationNetwork().StatusOpen());

        DestroyContestControl(screen.nameCmntLabel);
        DestroyContestControl(screen.timeToGoCheck);
        screen.nameCmntLabel = MakeLabel(screen.entryPanel, T(texts::ZqNameLabel), wxPoint(555, 20));
        if (screen.nmbRcvd)
            screen.nmbRcvd->digitsOnly = false;
        screen.leftPanel->SetFont(*FontWindow);

        DestroyContestControl(screen.bandBox);
        DestroyContestControl(screen.bandRangeBox);
        wxArrayString ranges;
        ranges.Add(T(texts::RdBandRangeHf));
        ranges.Add(T(texts::RdBandRangeVhf));
        screen.bandRangeBox = new wxRadioBox(screen.leftPanel, IdBandRangeBox, T(texts::RdBandRange),
                                             wxPoint(10, 240), wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
        screen.bandRangeBox->SetSelection(setup.bandRange);
        MakeBandBox(screen, setup.bands, setup.bandSelection, texts::ZqBandTip, IdBandBox, 300);

        if (screen.entrySeqCheck) {
            screen.entrySeqCheck->SetValue(setup.entrySeqTicked);
            screen.entrySeqCheck->Enable(setup.entrySeqEnabled);
        }
        if (setup.netStatBox && screen.rightPanel) {
            DestroyContestControl(screen.netStatCheck);
            screen.netStatCheck =
                new wxCheckBox(screen.rightPanel, IdNetStatCheck, T(texts::RdNetStat), wxPoint(25, 45));
            screen.netStatCheck->SetToolTip(T(texts::RdNetStatTip));
            screen.netStatCheck->SetValue(setup.netStatTicked);
        }
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::ZqModeTip,
                    ListedModeBoxHeight(setup.modes.size()));

        if (record.cf_PortStn != 0 && screen.entryPanel) {
            DestroyContestControl(screen.infoLabel1);
            screen.infoLabel1 = MakeLabel(screen.entryPanel, setup.serialText, wxPoint(425, 45), Font11ArialBold);
        }
        EndContestSetup(screen, setup.sentReport, setup.serialText);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result = LogZQ(ContestEntryFields(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        const ContestConfig& record = Config();
        const TextWidth width = PrepareLogGrid(grid, screen);

        ZqGridInput input;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        input.now = ContestContactClock();
        input.categoryBands = ZqCategoryBands(GetField(record.cf_Category));
        input.multiOp = record.cf_MultiOp != 0;
        const ZqGridModel model = ZqGrid(input);

        const wxString offered = ShowGridModel(grid, screen, model, width, T(ZqPainterName));
        if (model.offerLocator && screen.nameCmnt && screen.focusField != screen.nameCmnt && !offered.empty()) {
            screen.nameCmnt->OfferUnlessTyped(offered);
        }

        const bool allMode = GetField(record.cf_Category).Contains(wxT("All Mode"));
        ShowRigStatusAndClock(screen, 310, allMode, screen.layoutBottom - 80);
        // The activated locator at the foot of the right strip.
        if (!ActivationLabel && screen.rightPanel && (!screen.otherText || screen.layoutBottom > 520)) {
            Shell().ActivationLabelText = ZqActivationText(GetField(record.cf_ActvLctr));
            ActivationLabel = MakeLabel(screen.rightPanel, Shell().ActivationLabelText,
                                        wxPoint(15, screen.layoutBottom - 25), Font11ArialBold);
        }
        ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
        const wxString ownLocator = Trimmed(GetField(record.cf_ActvLctr));
        wxString nameAnswer;
        if (model.callEntered) {
            NameDB names(false);
            nameAnswer = names.Lookup(Trimmed(input.callText), false);
        }
        if (model.entryStatusColour != EntryStatusColour::Duplicate && screen.nameCmnt &&
            Trimmed(screen.nameCmnt->GetValue()).empty() && screen.entryPanel)
            ShowNameNotice(screen, model.lookUpName ? ZqNameNotice(nameAnswer, ownLocator) : wxString());
        // The distance and bearing to the locator typed for the call.
        const wxString distance =
            screen.nameCmnt ? ZqDistanceLine(input.callText, nameAnswer.AfterFirst(';').BeforeFirst(';'),
                                             Trimmed(screen.nameCmnt->GetValue()), ownLocator)
                            : wxString();
        if (!model.callEntered) {
            // No call: the summary takes the place.
            DestroyContestControl(screen.countryCtrls[2]);
        } else if (!distance.empty() && screen.rightPanel) {
            if (auto* label = dynamic_cast<wxStaticText*>(screen.countryCtrls[2]))
                SetLabelText(label, distance);
            else if (!screen.countryCtrls[2])
                screen.countryCtrls[2] = MakeLabel(screen.rightPanel, distance, wxPoint(20, 70));
        }

        const StationNet& net = StationNetwork();
        if (net.StatusOpen() && screen.netStatCheck && screen.netStatCheck->GetValue()) {
            grid.ShowNetStatus(160, net.StatusList().Lines(), T(ZqPainterName));
        } else if (!model.callEntered) {
            // The columns are laid out in pixels of the window face the box shows.
            const std::vector<SummaryLine> lines = ZqSummary(
                model.counts, input.categoryBands, SelectedBoxLabel(screen.bandBox), SummaryTextWidth(screen));
            static const SummaryBoxPlace place{texts::RdSummaryTitle, texts::ZqSummaryHeader, 15, 35,
                                               wxSize(205, 200), false};
            ShowSummaryBox(screen, 60, place, lines, lines.size() > 6 ? 5 : -1);
        }
        if (screen.focusField)
            screen.focusField->SetFocus();

        if (model.showScore) {
            if (input.multiOp)
                ShowScoreLabel(screen, model.scoreText, 10, 290);
            else
                ShowScoreLabel(screen, model.scoreText, 10, 300);
        }

        if (screen.PainterMayWriteMessages() && !model.warning.empty() && screen.msgLine1) {
            screen.msgText1 = model.warning;
            SetLabelText(screen.msgLine1, model.warning);
        }
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeZqPanel() { return std::make_unique<ZqPanel>(); }
