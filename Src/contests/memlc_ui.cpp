// The NZART Memorial contest on the windows: the entry controls by section,
// Log QSO, the logging grid of the current hour with its colours, warnings
// and multiplier notice, the three score labels, and the country of the
// typed call.  The rules are in memlc.cpp.
#include "contests/memlc_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/memlc.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "edit/edit_texts.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Keeps no state of its own between calls: set-up reads the configuration record, logging reads
// the entry fields, and each repaint builds a new grid model.
class MePanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        const MeSetup setup = MeSetupControls(Config());
        // In wxWidgets a child window takes over its parent's font when it is created, so the
        // panel's font is set before the boxes are made.
        screen.strips.leftPanel->SetFont(*FontWindow);
        // The one band needs no band handler: the box has no identifier of its own.
        MakeBandBox(screen, setup.bands, setup.bandSelection, nullptr, wxID_ANY, 205);
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::MeModeTip);
        // Emptied so that the country of a call worked before the set-up does not linger on the
        // screen.
        screen.fields.qsoCountry.clear();
        EndContestSetup(screen, setup.sentReport, setup.infoLine);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        wxString serialText;
        // LogME receives a copy of what the fields hold and fills serialText, which the result
        // display then shows.
        const LogResult result = LogME(ContestEntryFields(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);

        // The width that PrepareLogGrid returned goes both into the entry and into ShowGridModel,
        // so the texts are laid out and shown with the same measure.
        MeGridInput input;
        input.lastKnown = grid.lastKnown;
        SetGridEntry(input, GridEntryOf(screen), width);
        input.now = ContestContactClock();
        const MeGridModel model = MeGrid(input);

        ShowGridModel(grid, screen, model, width, wxT("MePanel::PaintGrid"));
        // The message line is written only with a call typed and while the painter has leave to
        // write. The kept text and the label are set together so that they cannot differ.
        if (screen.messages.PainterMayWriteMessages() && model.callEntered && screen.messages.msgLine1) {
            screen.messages.msgText1 = model.message;
            SetLabelText(screen.messages.msgLine1, model.message);
        }
        ShowRigStatusAndClock(screen, 290, false, 370);
        ColourEntryFields(screen.fields, model.entryStatusColour, model.modeColours, model.beep);
        if (model.showScore)
            ShowScoreLabels(screen, model.score, 10, 250, 40);
        if (model.callEntered)
            ShowCallCountry(screen, input.callText, 15, 80);
        // Done last, so that nothing the repaint does to other controls leaves the keyboard away
        // from the entry field.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeMePanel() { return std::make_unique<MePanel>(); }

void BuildMeEditForm(EditFormControls& form, const ContestDescriptor&)
{
    const LoadedQso& loaded = form.loaded;
    // The band list is a single label, Band80.
    form.bandChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 110), FormLabels(Band80, 1), loaded.band, nullptr);
    // The modes offered depend on the category the form was opened with, so the stored mode is
    // looked for in that category's list.
    form.modeChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 160), MeCategoryModes(form.category), loaded.mode,
                                      texts::EditModeTip);
    form.MakeLabels(texts::EditRptExg, texts::EditRptExg, texts::EditCmntName);
    form.MakeSentText(loaded.nmbSent);
    form.MakeReceivedField(texts::EditShireZoneTip, false);
    form.MakeCountryDisplay(StoredCountry(loaded), 1);
}
