// QRP Hours on the windows: the entry controls, Log QSO, the logging grid
// with its messages, the country of the typed call and the score box.  The
// rules are in qrphc.cpp.
#include "contests/qrphc_ui.h"
#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/qrphc.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "edit/edit.h"
#include "edit/edit_texts.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Connects the QRP Hours rules to the logging window and builds an editor form that takes its
// bands from a descriptor. CreateCtrls must run first, since it settles the band, mode and report
// that the entry fields start with. LogQso passes the fields to LogQH and shows the result.
// PaintGrid collects the typed entry, has QhGrid read the log and judge the call, and then spreads
// the returned model over the grid, message line, score, country label and field colours; it
// decides no rule itself.
class QhPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        // Corrects the stored band and mode in the configuration as well, so the boxes below must
        // be made from its result and not from older values.
        const QhSetup setup = QhSetupControls(Config());
        MakeBandAndModeBoxes(screen, setup.bands, setup.bandSelection, texts::QhBandTip, setup.modes,
                             setup.modeSelection, texts::QhModeTip);
        // No worked list and no hourly chart in this contest.
        screen.services.DisableWorkedList();
        screen.services.DisableStatistics();
        EndContestSetup(screen, setup.sentReport, setup.infoLine);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        // Filled in by LogQH when the contact is stored; otherwise it stays empty.
        wxString serialText;
        const LogResult result = LogQH(ContestEntryFields(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, true);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        // The width measure is needed before the read, because it goes into the input and the
        // cells are padded with it.
        const TextWidth width = PrepareLogGrid(grid, screen);

        QhGridInput input;
        input.lastKnown = grid.lastKnown;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        const QhGridModel model = QhGrid(input);

        ShowGridModel(grid, screen, model, width, wxT("QhPanel::PaintGrid"));
        // Both the permission and the control are needed. An empty message is written too, which
        // clears the warning of an earlier call.
        if (screen.messages.PainterMayWriteMessages() && screen.messages.msgLine1) {
            screen.messages.msgText1 = model.message;
            SetLabelText(screen.messages.msgLine1, model.message);
        }
        ShowRigStatusAndClock(screen, 310, true, 370);

        if (model.showScore)
            ShowScoreLabel(screen, model.scoreText, 10, 290);
        // The country label belongs to the typed call, so it is removed once the call field is
        // empty.
        if (model.callEntered)
            ShowCallCountry(screen, input.callText, 15, 80);
        else
            DestroyControl(screen.strips.countryCtrls[1]);
        ColourEntryFields(screen.fields, model.entryStatusColour, model.modeColours, model.beep);
        // Done last, after the labels and colours have been changed; there may be no field to
        // return to.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeQhPanel() { return std::make_unique<QhPanel>(); }

void BuildReportSerialEditForm(EditFormControls& form, const ContestDescriptor& described)
{
    const LoadedQso& loaded = form.loaded;
    // The bands the entry strip offers.
    const EntryBoxes& boxes = described.entryBoxes;
    // The bands come from the descriptor, so contests with different bands can share this form,
    // while the modes are the three of QhModes.
    form.bandChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 110),
                                      FormLabels(boxes.bands, static_cast<std::size_t>(boxes.bandCount)),
                                      loaded.band, texts::EditOperationBandTip);
    form.modeChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 160), FormLabels(QhModes, 3), loaded.mode, texts::EditModeTip);
    form.MakeLabels(texts::EditRptExg, texts::EditRptExg, texts::EditNameCmnt);
    form.MakeSentNumber(SpacedSerial(loaded.nmbSent), 40);
    form.MakeReceivedField(texts::EditSerialTip, true);
}
