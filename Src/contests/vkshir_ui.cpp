// VK Shires on the windows: the entry controls with the activated-shire
// choice, Log QSO, the "Select Worked Shire" button, the logging grid with
// its warnings, the score labels and the contacts summary.  The rules are in
// vkshir.cpp.
#include "contests/vkshir_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_table.h"
#include "contests/contest_texts.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/vkshir.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/shire_picker.h"
#include "core/shire_picker_ui.h"
#include "core/shiredb.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/shell_state.h"
#include "core/station_network.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

const char* const VsPainterName = "VsPanel::PaintGrid";

void Colour(wxWindow* field, const wxColour& colour)
{
    if (!field)
        return;
    field->SetBackgroundColour(colour);
    field->Refresh();
}

void TellShireList() { VsShireCheck tellMissingList(true); }

gboolean TellShireListOnMap(GtkWidget* widget, GdkEvent*, gpointer)
{
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(TellShireListOnMap), nullptr);
    if (wxTheApp)
        wxTheApp->CallAfter([] { TellShireList(); });
    return FALSE;
}

// The notice of a missing shire list, once the main window is on the
// screen: a box shown before the window manager maps the main window would
// stand behind it.
void TellShireListOnceUp(wxWindow& window)
{
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget && !gtk_widget_get_mapped(widget)) {
        g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(TellShireListOnMap), nullptr);
        g_signal_connect(widget, "map-event", G_CALLBACK(TellShireListOnMap), nullptr);
        return;
    }
    window.CallAfter([] { TellShireList(); });
}

// "Select Worked Shire": the picked shire's code goes into the received
// field.
void PickWorkedShire(EntryScreen& screen)
{
    wxString chosen;
    int result = DialogClosed;
    {
        GetShireDialog picker(screen.Window(), Shell().ContestFolder);
        picker.DoGetShire(ShireModeWorked, wxString(), screen.callSign ? screen.callSign->GetValue() : wxString(),
                          wxString::FromUTF8(PaddedContestName(VsContestNumber)), &chosen);
        result = picker.ShowModal();
    }
    if (result == DialogRebuild && screen.nmbRcvd) {
        screen.nmbRcvd->SetValue(chosen.Left(3));
        screen.nmbRcvd->SetInsertionPointEnd();
        screen.focusField = screen.nmbRcvd;
        screen.msgText1.clear();
        if (screen.msgLine1)
            SetLabelText(screen.msgLine1, wxEmptyString);
        screen.RequestRefresh(false, wxT("OnButtonShir"));
    }
    if (screen.focusField)
        screen.focusField->SetFocus();
}

class VsPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        ContestConfig& record = Config();
        const VsSetup setup = VsSetupControls(record, StationNetwork().StatusOpen());
        MakeBandAndModeBoxes(screen, setup.bands, setup.bandSelection, texts::VsBandTip, setup.modes,
                             setup.modeSelection, texts::VsModeTip);
        if (screen.bandBox)
            screen.bandBox->SetSize(wxSize(70, 205));
        if (setup.netStatBox && screen.rightPanel) {
            screen.netStatCheck =
                new wxCheckBox(screen.rightPanel, IdNetStatCheck, T(texts::VsNetStat), wxPoint(20, 25));
            screen.netStatCheck->SetToolTip(T(texts::VsNetStatTip));
            screen.netStatCheck->SetValue(setup.netStatTicked);
        }
        DestroyContestControl(screen.nameCmntLabel);
        if (screen.entryPanel)
            screen.nameCmntLabel = MakeLabel(screen.entryPanel, T(texts::VsNameLabel), wxPoint(555, 20));

        DestroyContestControl(screen.infoLabel1);
        if (setup.vkStation) {
            int width = 0, height = 0;
            screen.Window()->GetClientSize(&width, &height);
            CreateActivationChoice(screen, std::max(height, 500));
        }
        if (screen.entryPanel)
            screen.infoLabel1 = MakeLabel(screen.entryPanel, VsInfoLine(record), wxPoint(430, 43));
        // Shire codes are letters.
        if (screen.nmbRcvd)
            screen.nmbRcvd->digitsOnly = 0;
        screen.leftPanel->SetFont(*FontWindow);
        EndContestSetup(screen, setup.sentReport, VsInfoLine(record));
        // A file without a shire list is told once the main window shows (at
        // the start this set-up runs before it does), in front of it, and
        // before the first call is typed: a message box while a call is typed
        // would take the keys that follow.
        TellShireListOnceUp(*screen.Window());
    }

    bool HasActivationChoice() const override { return true; }
    void CreateActivationChoice(EntryScreen& screen, int height) override
    {
        wxArrayString shires;
        SplitActivatedShires(Shell().ContestFolder, shires);
        const VsActivationChoice choice = VsActivatedShireChoice(Config(), shires);
        if (!choice.shown || !screen.rightPanel)
            return;
        ShellState& shell = Shell();
        shell.ActivationLabelText = T(texts::VsActivatedLabel);
        DestroyContestControl(ActivationLabel);
        ActivationLabel =
            MakeLabel(screen.rightPanel, shell.ActivationLabelText, wxPoint(15, height - 155), Font11ArialBold);
        DestroyContestControl(ActivationChoice);
        ActivationChoice = new wxChoice(screen.rightPanel, IdShireChoice, wxPoint(25, height - 130), wxSize(100, -1),
                                        BoxLabels(choice.items));
        if (choice.selection >= 0)
            ActivationChoice->SetSelection(choice.selection);
        ActivationChoice->SetToolTip(T(texts::VsActivatedTip));
        ActivationChoice->SetFont(*Font11ArialBold);
        ReturnKeysWhenActivationListCloses(screen);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        const LogResult result = LogVS(ContestEntryFields(screen));
        ShowContestLogResult(screen, result, VsInfoLine(Config()), false);
        if (result.stored && screen.noticeLabel)
            DestroyContestControl(screen.noticeLabel);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);

        VsGridInput input;
        input.callText = screen.callSign ? screen.callSign->GetValue() : wxString();
        input.rcvdText = screen.nmbRcvd ? screen.nmbRcvd->GetValue() : wxString();
        input.band = SelectedBoxLabel(screen.bandBox);
        input.mode = SelectedBoxLabel(screen.modeBox);
        input.now = ContestContactClock();
        input.tableOrder = screen.tableOrderBox ? screen.tableOrderBox->GetSelection() : -1;
        input.rowCount = screen.gridRowCount;
        input.width = width;
        const VsGridModel model = VsGrid(input);

        if (screen.tableOrderBox)
            screen.tableOrderBox->Enable(!model.callEntered);
        FillLogGrid(grid, screen, model.cells, model.columns, model.currentCell, width, model.page);
        ShowOtherContactsOf(grid, screen, model.otherContacts, model.enteredBase, T(VsPainterName));
        ShowRigStatusAndClock(screen, 290, false, 370);

        // The entry colours and the warnings of the typed contact.
        // A refusal of Log QSO stays until the operator acts on it.
        auto line = [&screen](wxStaticText* label, wxString& text, const wxString& value) {
            if (!screen.PainterMayWriteMessages())
                return;
            text = value;
            if (label)
                SetLabelText(label, value);
        };
        if (model.duplicate) {
            SetEntryStatusColour colour(EntryStatusColour::Duplicate);
            wxBell();
            line(screen.msgLine1, screen.msgText1, wxString());
            line(screen.msgLine2, screen.msgText2, wxString());
        } else {
            SetEntryColours colours(wxColour(model.modeColours.text.red, model.modeColours.text.green,
                                             model.modeColours.text.blue),
                                    wxColour(model.modeColours.background.red, model.modeColours.background.green,
                                             model.modeColours.background.blue));
        }
        if (model.warningBeep)
            BeepOnce();
        if (model.noPoints) {
            line(screen.msgLine1, screen.msgText1, T(texts::VsWarnNoPoints));
            Colour(screen.callSign, *wxYELLOW);
        }
        if (!model.line2.empty())
            line(screen.msgLine2, screen.msgText2, model.line2);
        // An unknown shire colours the received field; the focus stays where
        // the operator's keys put it.
        if (model.unknownShire)
            Colour(screen.nmbRcvd, *wxYELLOW);
        if (model.needShire) {
            if (screen.msgLine1 && screen.msgLine1->GetLabel().empty())
                line(screen.msgLine1, screen.msgText1, T(texts::VsWarnNeedShire));
            Colour(screen.nmbRcvd, *wxYELLOW);
        }
        if (!model.callEntered)
            beepArmed_ = true;

        // The right column: the network status, the summary or the typed call's
        // country and name.
        const StationNet& net = StationNetwork();
        if (net.StatusOpen() && screen.netStatCheck && screen.netStatCheck->GetValue()) {
            grid.ShowNetStatus(150, net.StatusList().Lines(), T(VsPainterName));
        } else if (!model.callEntered) {
            ShowSummary(screen, model.counts);
        } else {
            ShowCallCountry(screen, input.callText, 20, 80);
            ShowNameNotice(screen, VsNameNotice(input.callText.Strip(wxString::both)));
        }

        if (model.vkCallTyped && screen.rightPanel) {
            if (!screen.shireButton) {
                screen.shireButton = new wxButton(screen.rightPanel, IdShireButton, T(texts::VsShireButton),
                                                  wxPoint(30, 250), wxSize(160, 40));
                screen.shireButton->SetFont(*Font11ArialBold);
                // The handler holds the screen, not the panel: the button
                // may outlive a panel made again.
                screen.shireButton->Bind(wxEVT_BUTTON, [&screen](wxCommandEvent&) { PickWorkedShire(screen); });
            }
        } else {
            DestroyContestControl(screen.shireButton);
        }

        if (model.showScore && screen.leftPanel) {
            screen.leftPanel->SetFont(*Font11ArialBold);
            DestroyContestControl(screen.scoreLabel1);
            DestroyContestControl(screen.scoreLabel2);
            DestroyContestControl(screen.scoreLabel3);
            screen.scoreLabel1 = MakeLabel(screen.leftPanel, model.score1, wxPoint(10, 250), Font11ArialBold);
            screen.scoreLabel2 = MakeLabel(screen.leftPanel, model.score2, wxPoint(10, 290), Font11ArialBold);
            screen.scoreLabel3 = MakeLabel(screen.leftPanel, model.score3, wxPoint(10, 330), Font11ArialBold);
            screen.leftPanel->SetFont(*FontWindow);
            DestroyContestControl(screen.noticeLabel);
            DestroyContestControl(screen.countryCtrls[1]);
        }
        if (screen.focusField)
            screen.focusField->SetFocus();
    }

private:
    void BeepOnce()
    {
        if (beepArmed_) {
            wxBell();
            beepArmed_ = false;
        }
    }

    void ShowSummary(EntryScreen& screen, const VsCounts& counts)
    {
        const bool vkStation = Config().cf_VkStn != 0;
        // The header spaces its columns with blanks of the window face: the
        // lines are measured in that face too.
        const TextWidth width = SummaryTextWidth(screen);
        static const SummaryBoxPlace vkPlace{"", texts::VsSummaryHeaderVk, 20, 40, wxSize(195, 150), false};
        static const SummaryBoxPlace dxPlace{"", texts::VsSummaryHeaderDx, 20, 40, wxSize(195, 150), false};
        ShowSummaryBox(screen, 40, vkStation ? vkPlace : dxPlace,
                       VsSummary(counts, SelectedBoxLabel(screen.bandBox), vkStation, width), -1);
    }

    // The warnings ring once per entry: armed again whenever the call field
    // is empty.
    bool beepArmed_ = true;
};

}  // namespace

std::unique_ptr<ContestPanel> MakeVsPanel() { return std::make_unique<VsPanel>(); }
