// WARO on the windows: the entry controls with the category selector, Log
// QSO, the logging grid of the current half hour with its colours and
// warnings, the name offered from an earlier contact, and the score box.
// The rules are in waroc.cpp.
#include "contests/waroc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/entry_screen_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/waroc.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

// The worked-type group and its places in the bottom-right panel.
std::vector<WorkedTypeItem> WorkedTypeGroup(EntryScreen& screen)
{
    return {{screen.workedTypeBox, wxPoint(0, 30)}, {screen.workedTypeLabel, wxPoint(10, 85)}};
}

class WaPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        const WaSetup setup = WaSetupControls(Config());
        screen.leftPanel->SetFont(*FontWindow);
        // The one band needs no band handler: the box has no identifier of its own.
        MakeBandBox(screen, setup.bands, setup.bandSelection, nullptr, wxID_ANY, 285);
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::WaModeTip);
        if (screen.exchSent)
            screen.exchSent->Offer(setup.sentReport);

        // The worked operator's category, below the right strip.
        DestroyContestControl(screen.workedTypeBox);
        DestroyContestControl(screen.workedTypeLabel);
        DestroyContestControl(screen.workedTypeKeys);
        if (screen.bottomRightPanel) {
            screen.bottomRightPanel->SetFont(*Font11ArialBold);
            std::vector<wxString> letters(std::begin(WaCategoryLetters), std::end(WaCategoryLetters));
            screen.workedTypeBox = new wxRadioBox(screen.bottomRightPanel, IdWorkedTypeBox, wxEmptyString,
                                                  wxPoint(0, 30), wxDefaultSize, BoxLabels(letters), 3,
                                                  wxRA_SPECIFY_COLS);
            // The category the shell selects again after every stored contact.
            screen.workedTypeBox->SetStringSelection(wxT("M"));
            screen.workedTypeLabel =
                MakeLabel(screen.bottomRightPanel, T(texts::WaWorkedTypeLabel), wxPoint(10, 85), Font10Bold);
            screen.bottomRightPanel->SetFont(*FontWindow);
            KeepWorkedTypeGroupInView(screen, WorkedTypeGroup(screen));
        }

        if (screen.entryPanel) {
            screen.entryPanel->SetFont(*Font11ArialBold);
            if (!screen.infoLabel1)
                screen.infoLabel1 = MakeLabel(screen.entryPanel, setup.serialText, wxPoint(430, 40), Font11ArialBold);
            ShowSerialAndCategory(screen, setup.serialText, setup.categoryText);
            DestroyContestControl(screen.nameCmntLabel);
            screen.nameCmntLabel =
                MakeLabel(screen.entryPanel, T(texts::WaNameLabel), wxPoint(555, 20), Font11ArialBold);
            if (screen.nameCmnt)
                screen.nameCmnt->SetToolTip(T(texts::WaNameTip));
            screen.entryPanel->SetFont(*FontWindow);
        }
        DestroyContestControl(screen.entrySeqCheck);
        DestroyContestControl(screen.noticeLabel);
        screen.FocusEntryField(screen.callSign);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result =
            LogWA(ContestEntryFields(screen), SelectedBoxLabel(screen.workedTypeBox), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        KeepWorkedTypeGroupInView(screen, WorkedTypeGroup(screen));
        const TextWidth width = PrepareLogGrid(grid, screen);

        WaGridInput input;
        SetGridEntry(input, GridEntryOf(screen), width);
        input.now = ContestContactClock();
        const WaGridModel model = WaGrid(input);

        ShowGridModel(grid, screen, model, width, wxT("WaPanel::PaintGrid"));
        ShowRigStatusAndClock(screen, 290, false, 370);
        ColourEntryFields(model.entryStatusColour, model.modeColours, model.beep);
        if (screen.PainterMayWriteMessages() && !model.warning.empty() && screen.msgLine1) {
            screen.msgText1 = model.warning;
            SetLabelText(screen.msgLine1, model.warning);
        }

        // The score texts are always three.
        if (model.showScore)
            ShowScoreLabels(screen, model.scoreTexts, 10, 250, 40);
        if (screen.callSign)
            ShowCallCountry(screen, screen.callSign->GetValue(), 10, 80);

        // The name and category of an earlier contact with this station.
        if (!model.offeredName.empty() && screen.nameCmnt &&
            wxString(screen.nameCmnt->GetValue()).Trim(true).empty()) {
            screen.nameCmnt->Offer(model.offeredName);
            if (screen.workedTypeBox) {
                const int item = screen.workedTypeBox->FindString(model.offeredName.Left(1), true);
                if (item != wxNOT_FOUND)
                    screen.workedTypeBox->SetSelection(item);
            }
        }
        if (screen.focusField)
            screen.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeWaPanel() { return std::make_unique<WaPanel>(); }
