// The 80 m sprint on the windows: the entry controls by category, Log QSO,
// the logging grid with its colours and warnings, and the score box.  The
// rules are in qxsc.cpp.
#include "contests/qxsc_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/qxsc.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "edit/edit.h"
#include "edit/edit_texts.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

class QxPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        const QxSetup setup = QxSetupControls(Config());
        screen.strips.leftPanel->SetFont(*FontWindow);
        // The one band needs no band handler: the box has no identifier of its own.
        MakeBandBox(screen, setup.bands, setup.bandSelection, texts::QxBandTip, wxID_ANY, 205);
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::QxModeTip);
        EndContestSetup(screen, setup.sentReport, setup.infoLine);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        wxString serialText;
        const LogResult result = LogQX(ContestEntryFields(screen), &serialText);
        // The shell puts the mode's report back into the sent field afterwards.
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);

        QxGridInput input;
        input.lastKnown = grid.lastKnown;
        SetGridEntry(input, GridEntryOf(screen), width);
        const QxGridModel model = QxGrid(input);

        ShowGridModel(grid, screen, model, width, wxT("QxPanel::PaintGrid"));
        ShowRigStatusAndClock(screen, 290, false, 370);
        ColourEntryFields(screen.fields, model.entryStatusColour, model.modeColours, model.beep);
        if (model.showScore)
            ShowScoreLabel(screen, model.scoreText, 10, 270);
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeQxPanel() { return std::make_unique<QxPanel>(); }

void BuildQxEditForm(EditFormControls& form, const ContestDescriptor&)
{
    const LoadedQso& loaded = form.loaded;
    form.bandChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 110), FormLabels(Band80, 1), T(Band80[0]),
                                      texts::EditOperationBandTip);
    form.modeChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 160), QxCategoryModes(form.category), loaded.mode,
                                      texts::EditModeTip);
    form.MakeLabels(texts::EditRptNbr, texts::EditRptNbr, texts::EditCmntName);
    form.MakeSentText(SpacedSerial(loaded.nmbSent));
    form.MakeReceivedField(texts::EditSerialTip, true);
}
