// WARO on the windows: the entry controls with the category selector, Log
// QSO, the logging grid of the current half hour with its colours and
// warnings, the name offered from an earlier contact, and the score box.
// The rules are in waroc.cpp.
#include "contests/waroc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/grid_host_ui.h"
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
std::vector<WorkedTypeItem> WorkedTypeGroup(const PanelRoles& screen)
{
    // These points repeat the positions given to the box and the label in CreateCtrls, so the two
    // places must change together.
    return {{screen.strips.workedTypeBox, wxPoint(0, 30)}, {screen.strips.workedTypeLabel, wxPoint(10, 85)}};
}

// The panel has no data members: controls are reached through PanelRoles and grid state through
// GridHost, so what must outlast a call has to be kept there.
class WaPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        // The setup is worked out before a control is made, because the boxes, the sent report and
        // the serial text below all take their values from it.
        const WaSetup setup = WaSetupControls(Config());
        screen.strips.leftPanel->SetFont(*FontWindow);
        // The one band needs no band handler: the box has no identifier of its own.
        MakeBandBox(screen, setup.bands, setup.bandSelection, nullptr, wxID_ANY, 285);
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::WaModeTip);
        if (screen.fields.exchSent)
            screen.fields.exchSent->Offer(setup.sentReport);

        // The worked operator's category, below the right strip.
        DestroyControl(screen.strips.workedTypeBox);
        DestroyControl(screen.strips.workedTypeLabel);
        // The box and the label are made anew below if the bottom-right panel exists; the keys are
        // not.
        DestroyControl(screen.strips.workedTypeKeys);
        if (screen.strips.bottomRightPanel) {
            // The panel's font is switched to bold while the radio box is created, so that the new
            // child takes it up, and set back to the window font afterwards.
            screen.strips.bottomRightPanel->SetFont(*Font11ArialBold);
            std::vector<wxString> letters(std::begin(WaCategoryLetters), std::end(WaCategoryLetters));
            screen.strips.workedTypeBox =
                new wxRadioBox(screen.strips.bottomRightPanel, IdWorkedTypeBox, wxEmptyString, wxPoint(0, 30),
                               wxDefaultSize, BoxLabels(letters), 3, wxRA_SPECIFY_COLS);
            // The category the shell selects again after every stored contact.
            screen.strips.workedTypeBox->SetStringSelection(wxT("M"));
            screen.strips.workedTypeLabel =
                MakeLabel(screen.strips.bottomRightPanel, T(texts::WaWorkedTypeLabel), wxPoint(10, 85), Font10Bold);
            screen.strips.bottomRightPanel->SetFont(*FontWindow);
            KeepWorkedTypeGroupInView(screen, WorkedTypeGroup(screen));
        }

        if (screen.strips.entryPanel) {
            screen.strips.entryPanel->SetFont(*Font11ArialBold);
            // An existing label is kept and only gets new text from ShowSerialAndCategory, which
            // is called in either case.
            if (!screen.strips.infoLabel1)
                screen.strips.infoLabel1 =
                    MakeLabel(screen.strips.entryPanel, setup.serialText, wxPoint(430, 40), Font11ArialBold);
            ShowSerialAndCategory(screen, setup.serialText, setup.categoryText);
            DestroyControl(screen.fields.nameCmntLabel);
            screen.fields.nameCmntLabel =
                MakeLabel(screen.strips.entryPanel, T(texts::WaNameLabel), wxPoint(555, 20), Font11ArialBold);
            if (screen.fields.nameCmnt)
                screen.fields.nameCmnt->SetToolTip(T(texts::WaNameTip));
            screen.strips.entryPanel->SetFont(*FontWindow);
        }
        DestroyControl(screen.fields.entrySeqCheck);
        DestroyControl(screen.strips.noticeLabel);
        screen.fields.FocusEntryField(screen.fields.callSign);
    }

    // LogWA gets the category as the label selected in the radio box, and fills serialText for the
    // result display.
    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result =
            LogWA(ContestEntryFields(screen), SelectedBoxLabel(screen.strips.workedTypeBox), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    // A paint gathers the entry into the input, lets WaGrid decide everything, then copies the
    // model to the grid, labels and colours. The name offer comes late, so it shows in the model's
    // entry data only from the next paint on.
    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        KeepWorkedTypeGroupInView(screen, WorkedTypeGroup(screen));
        const TextWidth width = PrepareLogGrid(grid, screen);

        WaGridInput input;
        input.lastKnown = grid.lastKnown;
        SetGridEntry(input, GridEntryOf(screen), width);
        input.now = ContestContactClock();
        const WaGridModel model = WaGrid(input);

        ShowGridModel(grid, screen, model, width, wxT("WaPanel::PaintGrid"));
        ShowRigStatusAndClock(screen, 290, false, 370);
        ColourEntryFields(screen.fields, model.entryStatusColour, model.modeColours, model.beep);
        // The stored text and the label are set together so that they agree. An empty warning
        // leaves the line as it is, so a message already there is not wiped.
        if (screen.messages.PainterMayWriteMessages() && !model.warning.empty() && screen.messages.msgLine1) {
            screen.messages.msgText1 = model.warning;
            SetLabelText(screen.messages.msgLine1, model.warning);
        }

        // The score texts are always three.
        if (model.showScore)
            ShowScoreLabels(screen, model.scoreTexts, 10, 250, 40);
        if (screen.fields.callSign)
            ShowCallCountry(screen, screen.fields.callSign->GetValue(), 10, 80);

        // The name and category of an earlier contact with this station.
        if (!model.offeredName.empty() && screen.fields.nameCmnt &&
            wxString(screen.fields.nameCmnt->GetValue()).Trim(true).empty()) {
            // The offer is made only into a blank name box, so text the operator has typed is
            // never overwritten. The category follows the first letter, matched by case: an
            // offered name starting with N selects the item N, and without such an item the
            // selection stays.
            screen.fields.nameCmnt->Offer(model.offeredName);
            if (screen.strips.workedTypeBox) {
                const int item = screen.strips.workedTypeBox->FindString(model.offeredName.Left(1), true);
                if (item != wxNOT_FOUND)
                    screen.strips.workedTypeBox->SetSelection(item);
            }
        }
        // Focus is set again last, after the updates above, so that typing goes on in the field in
        // use.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

// The class is local to this file, so callers get a panel only here and work through the
// ContestPanel interface.
std::unique_ptr<ContestPanel> MakeWaPanel() { return std::make_unique<WaPanel>(); }
