// The VHF-UHF field day on the windows: entry controls with the
// activated-locator choice, Log QSO with the manual frequency, and the
// logging grid with its warnings, distance, score and summary.  The rules
// are in vufdc.cpp.
#include "contests/vufdc_ui.h"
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

const char* const VuPainterName = "VuPanel::PaintGrid";

class VuPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        ContestConfig& record = Config();
        const VuSetup setup = VuSetupControls(record, StationNetwork().StatusOpen());
        MakeWorkedLocatorLabel(screen);
        if (screen.entrySeqCheck) {
            screen.entrySeqCheck->SetValue(true);
            screen.entrySeqCheck->Enable(false);
        }
        if (screen.leftPanel) {
            screen.timeToGoCheck =
                new wxCheckBox(screen.leftPanel, IdTimeToGoCheck, T(texts::LcTimeToGo), wxPoint(10, 380));
            screen.timeToGoCheck->SetToolTip(T(texts::LcTimeToGoTip));
            screen.timeToGoCheck->SetValue(setup.timeToGoTicked);
            screen.leftPanel->SetFont(*FontWindow);
        }
        MakeBandBox(screen, setup.boxes.bands, setup.boxes.bandSelection, texts::LcBandTip, IdBandBox, 300);
        if (setup.netStatBox && screen.rightPanel) {
            screen.netStatCheck =
                new wxCheckBox(screen.rightPanel, IdNetStatCheck, T(texts::LcNetStat), wxPoint(25, 45));
            screen.netStatCheck->SetToolTip(T(texts::LcNetStatTip));
            screen.netStatCheck->SetValue(setup.netStatTicked);
        }
        MakeModeBox(screen, setup.boxes.modes, setup.boxes.modeSelection, texts::LcModeTip, 110);
        CreateActivationChoice(screen, ActivatedChoiceTop(screen));
        if (screen.leftPanel && ((ActivationChoice && ActivationChoice->GetCount() > 1) || record.cf_MultiOp != 0)) {
            screen.showAllCheck =
                new wxCheckBox(screen.leftPanel, IdShowAllCheck, T(texts::LcShowAll), wxPoint(70, 248));
            screen.showAllCheck->SetToolTip(T(texts::LcShowAllTip));
            screen.showAllCheck->SetValue(false);
        }
        DestroyContestControl(screen.noticeLabel);
        EndContestSetup(screen, setup.boxes.sentReport, SerialDisplayText(VhfFieldDayDescriptor(), Shell().NextSerial, 0));
    }

    bool HasActivationChoice() const override { return true; }
    void CreateActivationChoice(EntryScreen& screen, int y) override
    {
        MakeActivatedLocatorChoice(screen, VuContestNumber, y);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        EntryFields entry = ContestEntryFields(screen);
        bool remember = false;
        if (entry.freqText.empty() && screen.freqBox)
            entry.freqText = VuManualFreq(screen.freqBox->GetValue(), entry.band, &remember);
        wxString serialText;
        const LogResult result = LogVU(entry, &serialText);
        if (result.stored && remember) {
            const int band = screen.bandBox ? screen.bandBox->GetSelection() : -1;
            const int mode = screen.modeBox ? screen.modeBox->GetSelection() : -1;
            if (band >= 0 && band < 14 && mode >= 0 && mode < 5)
                SetField(Config().cf_ManFreq[band * 5 + mode], entry.freqText.Left(11));
            Shell().ManualFreqText = entry.freqText;
        }
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);
        VuGridInput input;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        input.comment = screen.nameCmnt ? screen.nameCmnt->GetValue() : wxString();
        input.now = ContestContactClock();
        input.timeToGo = screen.timeToGoCheck && screen.timeToGoCheck->GetValue();
        input.showAllBox = screen.showAllCheck != nullptr;
        input.showAll = screen.showAllCheck && screen.showAllCheck->GetValue();
        input.multiOp = Config().cf_MultiOp != 0;
        input.refillComment = screen.focusField != screen.nameCmnt;
        const LocatorGridModel model = VuGrid(input);

        ShowLocatorGrid(grid, screen, model, width, T(VuPainterName), 245, 27, nullptr, NetStatusShown(screen));
        SetGridHeaders(screen, texts::VuGridHeader, texts::VuGridHeader);
        const ShellState& shell = Shell();
        if (screen.otherText) {
            if (shell.ManualFreqMode && shell.RigFreq < 0)
                MakeManualFreqBox(screen);
        } else {
            if (shell.RigFreq >= 0 && !screen.statusBox) {
                delete screen.freqBox;
                screen.freqBox = nullptr;
            }
            ShowRigStatusAndClock(screen, 310, true, 370);
            if (shell.RigFreq < 0 && shell.ManualFreqMode)
                MakeManualFreqBox(screen);
        }
        if (model.callEntered) {
            const wxString comment = screen.nameCmnt ? screen.nameCmnt->GetValue() : wxString();
            ShowLocatorDistance(screen, input.callText, comment, LocatorLookupName(input.callText));
            ShowNameNotice(screen, model.lookUpName ? LocatorNameNotice(input.callText, ActivatedLocator(Config()))
                                                    : wxString());
        }
        if (screen.focusField)
            screen.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeVuPanel() { return std::make_unique<VuPanel>(); }
