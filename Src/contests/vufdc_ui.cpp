// The VHF-UHF field day on the windows: entry controls with the
// activated-locator choice, Log QSO with the manual frequency, and the
// logging grid with its warnings, distance, score and summary.  The rules
// are in vufdc.cpp.
#include "contests/vufdc_ui.h"
#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/lctr_contests_ui.h"
#include "contests/vufdc.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "contests/entry_dispatch.h"
#include "contests/frame_helpers_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/station_network.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

// Connects the logging window's controls to the contest's rules. CreateCtrls builds the boxes from
// the setup values, and LogQso and PaintGrid later read those same controls through the shared
// PanelRoles, testing the optional ones for null. LogQso gathers the entry, lets LogVU judge and
// store it, then shows the result. PaintGrid copies the controls' state into a VuGridInput, has
// VuGrid compute the model and draws from that. The manual frequency passes between them through
// the shell state and the configuration.
const char* const VuPainterName = "VuPanel::PaintGrid";

class VuPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        ContestConfig& record = Config();
        const VuSetup setup = VuSetupControls(record, StationNetwork().StatusOpen());
        MakeWorkedLocatorLabel(screen);
        // The entry sequence check is ticked and locked, so the operator cannot switch it off in
        // this contest.
        if (screen.fields.entrySeqCheck) {
            screen.fields.entrySeqCheck->SetValue(true);
            screen.fields.entrySeqCheck->Enable(false);
        }
        if (screen.strips.leftPanel) {
            screen.strips.timeToGoCheck =
                new wxCheckBox(screen.strips.leftPanel, IdTimeToGoCheck, T(texts::LcTimeToGo), wxPoint(10, 380));
            screen.strips.timeToGoCheck->SetToolTip(T(texts::LcTimeToGoTip));
            screen.strips.timeToGoCheck->SetValue(setup.timeToGoTicked);
            screen.strips.leftPanel->SetFont(*FontWindow);
        }
        MakeBandBox(screen, setup.boxes.bands, setup.boxes.bandSelection, texts::LcBandTip, IdBandBox, 300);
        if (setup.netStatBox && screen.strips.rightPanel) {
            screen.strips.netStatCheck =
                new wxCheckBox(screen.strips.rightPanel, IdNetStatCheck, T(texts::LcNetStat), wxPoint(25, 45));
            screen.strips.netStatCheck->SetToolTip(T(texts::LcNetStatTip));
            screen.strips.netStatCheck->SetValue(setup.netStatTicked);
        }
        MakeModeBox(screen, setup.boxes.modes, setup.boxes.modeSelection, texts::LcModeTip, 110);
        // Must come before the "All" box below, whose condition counts the entries of this choice.
        CreateActivationChoice(screen, ActivatedChoiceTop(screen));
        // The "All" box appears only with more than one activated locator to choose from or in
        // multi-operator mode. Otherwise its pointer is left alone here, and PaintGrid reports the
        // box as missing when that is null.
        if (screen.strips.leftPanel &&
            ((ActivationChoice && ActivationChoice->GetCount() > 1) || record.cf_MultiOp != 0)) {
            screen.strips.showAllCheck =
                new wxCheckBox(screen.strips.leftPanel, IdShowAllCheck, T(texts::LcShowAll), wxPoint(70, 248));
            screen.strips.showAllCheck->SetToolTip(T(texts::LcShowAllTip));
            screen.strips.showAllCheck->SetValue(false);
        }
        DestroyControl(screen.strips.noticeLabel);
        EndContestSetup(screen, setup.boxes.sentReport,
                        SerialDisplayText(VhfFieldDayDescriptor(), Shell().NextSerial, 0));
    }

    bool HasActivationChoice() const override { return true; }
    void CreateActivationChoice(const PanelRoles& screen, int y) override
    {
        MakeActivatedLocatorChoice(screen, VuContestNumber, y);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        EntryFields entry = ContestEntryFields(screen);
        bool remember = false;
        // The manual box is consulted only when the entry carries no frequency of its own.
        // VuManualFreq returns an empty text for a value it rejects and leaves remember false, so
        // such a value is not kept below.
        if (entry.freqText.empty() && screen.strips.freqBox)
            entry.freqText = VuManualFreq(screen.strips.freqBox->GetValue(), entry.band, &remember);
        wxString serialText;
        const LogResult result = LogVU(entry, &serialText);
        // The manual frequency is remembered only once the contact is stored; a refused contact
        // leaves the earlier one in place.
        if (result.stored && remember) {
            const int band = screen.strips.bandBox ? screen.strips.bandBox->GetSelection() : -1;
            const int mode = screen.strips.modeBox ? screen.strips.modeBox->GetSelection() : -1;
            // The table is flat with five modes to a band: band 2 with mode 3 is slot 13, and the
            // last slot is 13 * 5 + 4 = 69. The bounds also reject the -1 of a missing box or an
            // empty selection, which would index outside that range.
            if (band >= 0 && band < 14 && mode >= 0 && mode < 5)
                SetField(Config().cf_ManFreq[band * 5 + mode], entry.freqText.Left(11));
            Shell().ManualFreqText = entry.freqText;
        }
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);
        VuGridInput input;
        // Handed on from the grid host, so that while painting the model can use what was last
        // known of the log.
        input.lastKnown = grid.lastKnown;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        input.comment = screen.fields.nameCmnt ? screen.fields.nameCmnt->GetValue() : wxString();
        input.now = ContestContactClock();
        input.timeToGo = screen.strips.timeToGoCheck && screen.strips.timeToGoCheck->GetValue();
        input.showAllBox = screen.strips.showAllCheck != nullptr;
        input.showAll = screen.strips.showAllCheck && screen.strips.showAllCheck->GetValue();
        input.multiOp = Config().cf_MultiOp != 0;
        // Only while the focus is elsewhere may the comment be refilled from the station's last
        // contact; otherwise the operator's typing would be overwritten.
        input.refillComment = screen.fields.focusField != screen.fields.nameCmnt;
        const LocatorGridModel model = VuGrid(input);

        ShowLocatorGrid(grid, screen, model, width, T(VuPainterName), 245, 27, nullptr, NetStatusShown(screen));
        SetGridHeaders(screen, texts::VuGridHeader, texts::VuGridHeader);
        const ShellState& shell = Shell();
        if (screen.strips.otherText) {
            if (shell.ManualFreqMode && shell.RigFreq < 0)
                MakeManualFreqBox(screen);
        } else {
            // Once the rig reports a frequency the manual box goes. The pointer is cleared with it
            // because LogQso and later paints test it before use.
            if (shell.RigFreq >= 0 && !screen.strips.statusBox) {
                delete screen.strips.freqBox;
                screen.strips.freqBox = nullptr;
            }
            ShowRigStatusAndClock(screen, 310, true, 370);
            // A negative RigFreq means no rig frequency, so the manual box is offered if that mode
            // is on.
            if (shell.RigFreq < 0 && shell.ManualFreqMode)
                MakeManualFreqBox(screen);
        }
        // The comment is read from the field again instead of from input.comment, so the distance
        // follows what the field shows now, after the grid was drawn.
        if (model.callEntered) {
            const wxString comment = screen.fields.nameCmnt ? screen.fields.nameCmnt->GetValue() : wxString();
            ShowLocatorDistance(screen, input.callText, comment, LocatorLookupName(input.callText),
                                VhfFieldDayDescriptor().locatorDistance);
            // Without a lookup an empty text is passed.
            ShowNameNotice(screen, model.lookUpName ? LocatorNameNotice(input.callText, ActivatedLocator(Config()),
                                                                        VhfFieldDayDescriptor().locatorDistance)
                                                    : wxString());
        }
        // Comes last, after controls may have been created or deleted above, so that typing
        // continues in the field the operator was using.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeVuPanel() { return std::make_unique<VuPanel>(); }
