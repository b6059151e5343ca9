// The Tarquell field day on the windows: the entry controls with the band
// range, Log QSO, the logging grid of the current 3-hour block with its
// colours and warnings, the locator offered from an earlier contact, the
// score box and the contacts summary.  The rules are in zqfdc.cpp.
#include "contests/zqfdc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/frame_helpers_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/zqfdc.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/station_network.h"
#include "core/text_field.h"
#include "edit/edit.h"
#include "edit/edit_texts.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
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
    void CreateCtrls(const PanelRoles& screen) override
    {
        ContestConfig& record = Config();
        const ZqSetup setup = ZqSetupControls(record, StationNetwork().StatusOpen());

        DestroyControl(screen.fields.nameCmntLabel);
        DestroyControl(screen.strips.timeToGoCheck);
        screen.fields.nameCmntLabel = MakeLabel(screen.strips.entryPanel, T(texts::ZqNameLabel), wxPoint(555, 20));
        if (screen.fields.nmbRcvd)
            screen.fields.nmbRcvd->digitsOnly = false;
        screen.strips.leftPanel->SetFont(*FontWindow);

        DestroyControl(screen.strips.bandBox);
        DestroyControl(screen.strips.bandRangeBox);
        wxArrayString ranges;
        ranges.Add(T(texts::RdBandRangeHf));
        ranges.Add(T(texts::RdBandRangeVhf));
        screen.strips.bandRangeBox = new wxRadioBox(screen.strips.leftPanel, IdBandRangeBox, T(texts::RdBandRange),
                                                    wxPoint(10, 240), wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
        screen.strips.bandRangeBox->SetSelection(setup.bandRange);
        MakeBandBox(screen, setup.bands, setup.bandSelection, texts::ZqBandTip, IdBandBox, 300);

        if (screen.fields.entrySeqCheck) {
            screen.fields.entrySeqCheck->SetValue(setup.entrySeqTicked);
            screen.fields.entrySeqCheck->Enable(setup.entrySeqEnabled);
        }
        if (setup.netStatBox && screen.strips.rightPanel) {
            DestroyControl(screen.strips.netStatCheck);
            screen.strips.netStatCheck =
                new wxCheckBox(screen.strips.rightPanel, IdNetStatCheck, T(texts::RdNetStat), wxPoint(25, 45));
            screen.strips.netStatCheck->SetToolTip(T(texts::RdNetStatTip));
            screen.strips.netStatCheck->SetValue(setup.netStatTicked);
        }
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::ZqModeTip,
                    ListedModeBoxHeight(setup.modes.size()));

        if (record.cf_PortStn != 0 && screen.strips.entryPanel) {
            DestroyControl(screen.strips.infoLabel1);
            screen.strips.infoLabel1 =
                MakeLabel(screen.strips.entryPanel, setup.serialText, wxPoint(425, 45), Font11ArialBold);
        }
        EndContestSetup(screen, setup.sentReport, setup.serialText);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result = LogZQ(ContestEntryFields(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const ContestConfig& record = Config();
        const TextWidth width = PrepareLogGrid(grid, screen);

        ZqGridInput input;
        input.lastKnown = grid.lastKnown;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        input.now = ContestContactClock();
        input.categoryBands = ZqCategoryBands(GetField(record.cf_Category));
        input.multiOp = record.cf_MultiOp != 0;
        const ZqGridModel model = ZqGrid(input);

        const wxString offered = ShowGridModel(grid, screen, model, width, T(ZqPainterName));
        if (model.offerLocator && screen.fields.nameCmnt && screen.fields.focusField != screen.fields.nameCmnt &&
            !offered.empty()) {
            screen.fields.nameCmnt->OfferUnlessTyped(offered);
        }

        const bool allMode = GetField(record.cf_Category).Contains(wxT("All Mode"));
        ShowRigStatusAndClock(screen, 310, allMode, screen.strips.layoutBottom - 80);
        // The activated locator at the foot of the right strip.
        if (!ActivationLabel && screen.strips.rightPanel &&
            (!screen.strips.otherText || screen.strips.layoutBottom > 520)) {
            Shell().ActivationLabelText = ZqActivationText(GetField(record.cf_ActvLctr));
            ActivationLabel = MakeLabel(screen.strips.rightPanel, Shell().ActivationLabelText,
                                        wxPoint(15, screen.strips.layoutBottom - 25), Font11ArialBold);
        }
        ColourEntryFields(screen.fields, model.entryStatusColour, model.modeColours, model.beep);
        const wxString ownLocator = Trimmed(GetField(record.cf_ActvLctr));
        wxString nameAnswer;
        if (model.callEntered) {
            NameDB names(false);
            nameAnswer = names.Lookup(Trimmed(input.callText), false);
        }
        if (model.entryStatusColour != EntryStatusColour::Duplicate && screen.fields.nameCmnt &&
            Trimmed(screen.fields.nameCmnt->GetValue()).empty() && screen.strips.entryPanel)
            ShowNameNotice(screen, model.lookUpName ? ZqNameNotice(nameAnswer, ownLocator) : wxString());
        // The distance and bearing to the locator typed for the call.
        const wxString distance = screen.fields.nameCmnt
            ? ZqDistanceLine(input.callText, nameAnswer.AfterFirst(';').BeforeFirst(';'),
                             Trimmed(screen.fields.nameCmnt->GetValue()), ownLocator)
            : wxString();
        if (!model.callEntered) {
            // No call: the summary takes the place.
            DestroyControl(screen.strips.countryCtrls[2]);
        } else if (!distance.empty() && screen.strips.rightPanel) {
            if (auto* label = dynamic_cast<wxStaticText*>(screen.strips.countryCtrls[2]))
                SetLabelText(label, distance);
            else if (!screen.strips.countryCtrls[2])
                screen.strips.countryCtrls[2] = MakeLabel(screen.strips.rightPanel, distance, wxPoint(20, 70));
        }

        const StationNet& net = StationNetwork();
        if (net.StatusOpen() && screen.strips.netStatCheck && screen.strips.netStatCheck->GetValue()) {
            grid.ShowNetStatus(160, net.StatusList().Lines(), T(ZqPainterName));
        } else if (!model.callEntered) {
            // The columns are laid out in pixels of the window face the box shows.
            const std::vector<SummaryLine> lines = ZqSummary(
                model.counts, input.categoryBands, SelectedBoxLabel(screen.strips.bandBox), SummaryTextWidth(screen));
            static const SummaryBoxPlace place{texts::RdSummaryTitle, texts::ZqSummaryHeader, 15, 35,
                                               wxSize(205, 200), false};
            ShowSummaryBox(screen, 60, place, lines, lines.size() > 6 ? 5 : -1);
        }
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();

        if (model.showScore) {
            if (input.multiOp)
                ShowScoreLabel(screen, model.scoreText, 10, 290);
            else
                ShowScoreLabel(screen, model.scoreText, 10, 300);
        }

        if (screen.messages.PainterMayWriteMessages() && !model.warning.empty() && screen.messages.msgLine1) {
            screen.messages.msgText1 = model.warning;
            SetLabelText(screen.messages.msgLine1, model.warning);
        }
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeZqPanel() { return std::make_unique<ZqPanel>(); }

void BuildZqEditForm(EditFormControls& form, const ContestDescriptor&)
{
    const LoadedQso& loaded = form.loaded;
    form.bandChoice = form.MakeChoice(IdEditBand, wxPoint(20, 110), ZqCategoryBands(form.category), loaded.band,
                                      texts::EditBandTip);
    form.modeChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 160), ZqEditModes(form.category), loaded.mode, texts::EditModeTip);
    form.MakeLabels(texts::EditRptNbr, texts::EditRptNbr, texts::EditLoctnName);
    form.MakeSentNumber(SpacedSerial(loaded.nmbSent), 40);
    form.MakeReceivedField(texts::EditSerialTip, false);
    form.RefreshLocatorDistance();
}
