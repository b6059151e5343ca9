// VK Shires on the windows: the entry controls with the activated-shire
// choice, Log QSO, the "Select Worked Shire" button, the logging grid with
// its warnings, the score labels and the contacts summary.  The rules are in
// vkshir.cpp.
#include "contests/vkshir_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_table.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/vkshir.h"
#include "core/arcall.h"
#include "core/config_record.h"
#include "core/ctables.h"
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
#include "edit/edit_texts.h"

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
void PickWorkedShire(const PanelRoles& screen)
{
    wxString chosen;
    int result = DialogClosed;
    {
        GetShireDialog picker(screen.services.Window(), Shell().ContestFolder);
        picker.DoGetShire(ShireModeWorked, wxString(),
                          screen.fields.callSign ? screen.fields.callSign->GetValue() : wxString(),
                          wxString::FromUTF8(PaddedContestName(VsContestNumber)), &chosen);
        result = picker.ShowModal();
    }
    if (result == DialogRebuild && screen.fields.nmbRcvd) {
        screen.fields.nmbRcvd->SetValue(chosen.Left(3));
        screen.fields.nmbRcvd->SetInsertionPointEnd();
        screen.fields.focusField = screen.fields.nmbRcvd;
        screen.messages.msgText1.clear();
        if (screen.messages.msgLine1)
            SetLabelText(screen.messages.msgLine1, wxEmptyString);
        screen.services.RequestRefresh(false, wxT("OnButtonShir"));
    }
    if (screen.fields.focusField)
        screen.fields.focusField->SetFocus();
}

class VsPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        ContestConfig& record = Config();
        const VsSetup setup = VsSetupControls(record, StationNetwork().StatusOpen());
        MakeBandAndModeBoxes(screen, setup.bands, setup.bandSelection, texts::VsBandTip, setup.modes,
                             setup.modeSelection, texts::VsModeTip);
        if (screen.strips.bandBox)
            screen.strips.bandBox->SetSize(wxSize(70, 205));
        if (setup.netStatBox && screen.strips.rightPanel) {
            screen.strips.netStatCheck =
                new wxCheckBox(screen.strips.rightPanel, IdNetStatCheck, T(texts::VsNetStat), wxPoint(20, 25));
            screen.strips.netStatCheck->SetToolTip(T(texts::VsNetStatTip));
            screen.strips.netStatCheck->SetValue(setup.netStatTicked);
        }
        DestroyControl(screen.fields.nameCmntLabel);
        if (screen.strips.entryPanel)
            screen.fields.nameCmntLabel = MakeLabel(screen.strips.entryPanel, T(texts::VsNameLabel), wxPoint(555, 20));

        DestroyControl(screen.strips.infoLabel1);
        if (setup.vkStation) {
            int width = 0, height = 0;
            screen.services.Window()->GetClientSize(&width, &height);
            CreateActivationChoice(screen, std::max(height, 500));
        }
        if (screen.strips.entryPanel)
            screen.strips.infoLabel1 = MakeLabel(screen.strips.entryPanel, VsInfoLine(record), wxPoint(430, 43));
        // Shire codes are letters.
        if (screen.fields.nmbRcvd)
            screen.fields.nmbRcvd->digitsOnly = 0;
        screen.strips.leftPanel->SetFont(*FontWindow);
        EndContestSetup(screen, setup.sentReport, VsInfoLine(record));
        // A file without a shire list is told once the main window shows (at
        // the start this set-up runs before it does), in front of it, and
        // before the first call is typed: a message box while a call is typed
        // would take the keys that follow.
        TellShireListOnceUp(*screen.services.Window());
    }

    bool HasActivationChoice() const override { return true; }
    void CreateActivationChoice(const PanelRoles& screen, int height) override
    {
        wxArrayString shires;
        SplitActivatedShires(Shell().ContestFolder, shires);
        const VsActivationChoice choice = VsActivatedShireChoice(Config(), shires);
        if (!choice.shown || !screen.strips.rightPanel)
            return;
        ShellState& shell = Shell();
        shell.ActivationLabelText = T(texts::VsActivatedLabel);
        DestroyControl(ActivationLabel);
        ActivationLabel =
            MakeLabel(screen.strips.rightPanel, shell.ActivationLabelText, wxPoint(15, height - 155), Font11ArialBold);
        DestroyControl(ActivationChoice);
        ActivationChoice = new wxChoice(screen.strips.rightPanel, IdShireChoice, wxPoint(25, height - 130),
                                        wxSize(100, -1), BoxLabels(choice.items));
        if (choice.selection >= 0)
            ActivationChoice->SetSelection(choice.selection);
        ActivationChoice->SetToolTip(T(texts::VsActivatedTip));
        ActivationChoice->SetFont(*Font11ArialBold);
        ReturnKeysWhenActivationListCloses(screen);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        const LogResult result = LogVS(ContestEntryFields(screen));
        ShowContestLogResult(screen, result, VsInfoLine(Config()), false);
        if (result.stored && screen.strips.noticeLabel)
            DestroyControl(screen.strips.noticeLabel);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);

        VsGridInput input;
        input.lastKnown = grid.lastKnown;
        input.callText = screen.fields.callSign ? screen.fields.callSign->GetValue() : wxString();
        input.rcvdText = screen.fields.nmbRcvd ? screen.fields.nmbRcvd->GetValue() : wxString();
        input.band = SelectedBoxLabel(screen.strips.bandBox);
        input.mode = SelectedBoxLabel(screen.strips.modeBox);
        input.now = ContestContactClock();
        input.tableOrder = screen.strips.tableOrderBox ? screen.strips.tableOrderBox->GetSelection() : -1;
        input.rowCount = screen.strips.gridRowCount;
        input.width = width;
        const VsGridModel model = VsGrid(input);

        if (screen.strips.tableOrderBox)
            screen.strips.tableOrderBox->Enable(!model.callEntered);
        FillLogGrid(grid, screen, model.cells, model.columns, model.currentCell, width, model.page);
        ShowOtherContactsOf(grid, screen, model.otherContacts, model.enteredBase, T(VsPainterName));
        ShowRigStatusAndClock(screen, 290, false, 370);

        // The entry colours and the warnings of the typed contact.
        // A refusal of Log QSO stays until the operator acts on it.
        auto line = [&screen](wxStaticText* label, wxString& text, const wxString& value) {
            if (!screen.messages.PainterMayWriteMessages())
                return;
            text = value;
            if (label)
                SetLabelText(label, value);
        };
        if (model.duplicate) {
            SetEntryStatusColour colour(screen.fields, EntryStatusColour::Duplicate);
            wxBell();
            line(screen.messages.msgLine1, screen.messages.msgText1, wxString());
            line(screen.messages.msgLine2, screen.messages.msgText2, wxString());
        } else {
            SetEntryColours colours(
                screen.fields,
                wxColour(model.modeColours.text.red, model.modeColours.text.green, model.modeColours.text.blue),
                wxColour(model.modeColours.background.red, model.modeColours.background.green,
                         model.modeColours.background.blue));
        }
        if (model.warningBeep)
            BeepOnce();
        if (model.noPoints) {
            line(screen.messages.msgLine1, screen.messages.msgText1, T(texts::VsWarnNoPoints));
            Colour(screen.fields.callSign, *wxYELLOW);
        }
        if (!model.line2.empty())
            line(screen.messages.msgLine2, screen.messages.msgText2, model.line2);
        // An unknown shire colours the received field; the focus stays where
        // the operator's keys put it.
        if (model.unknownShire)
            Colour(screen.fields.nmbRcvd, *wxYELLOW);
        if (model.needShire) {
            if (screen.messages.msgLine1 && screen.messages.msgLine1->GetLabel().empty())
                line(screen.messages.msgLine1, screen.messages.msgText1, T(texts::VsWarnNeedShire));
            Colour(screen.fields.nmbRcvd, *wxYELLOW);
        }
        if (!model.callEntered)
            beepArmed_ = true;

        // The right column: the network status, the summary or the typed call's
        // country and name.
        const StationNet& net = StationNetwork();
        if (net.StatusOpen() && screen.strips.netStatCheck && screen.strips.netStatCheck->GetValue()) {
            grid.ShowNetStatus(150, net.StatusList().Lines(), T(VsPainterName));
        } else if (!model.callEntered) {
            ShowSummary(screen, model.counts);
        } else {
            ShowCallCountry(screen, input.callText, 20, 80);
            ShowNameNotice(screen, VsNameNotice(input.callText.Strip(wxString::both)));
        }

        if (model.vkCallTyped && screen.strips.rightPanel) {
            if (!screen.strips.shireButton) {
                screen.strips.shireButton = new wxButton(screen.strips.rightPanel, IdShireButton,
                                                         T(texts::VsShireButton), wxPoint(30, 250), wxSize(160, 40));
                screen.strips.shireButton->SetFont(*Font11ArialBold);
                // The handler holds the screen, not the panel: the button
                // may outlive a panel made again.
                screen.strips.shireButton->Bind(wxEVT_BUTTON, [&screen](wxCommandEvent&) { PickWorkedShire(screen); });
            }
        } else {
            DestroyControl(screen.strips.shireButton);
        }

        if (model.showScore && screen.strips.leftPanel) {
            screen.strips.leftPanel->SetFont(*Font11ArialBold);
            DestroyControl(screen.strips.scoreLabel1);
            DestroyControl(screen.strips.scoreLabel2);
            DestroyControl(screen.strips.scoreLabel3);
            screen.strips.scoreLabel1 =
                MakeLabel(screen.strips.leftPanel, model.score1, wxPoint(10, 250), Font11ArialBold);
            screen.strips.scoreLabel2 =
                MakeLabel(screen.strips.leftPanel, model.score2, wxPoint(10, 290), Font11ArialBold);
            screen.strips.scoreLabel3 =
                MakeLabel(screen.strips.leftPanel, model.score3, wxPoint(10, 330), Font11ArialBold);
            screen.strips.leftPanel->SetFont(*FontWindow);
            DestroyControl(screen.strips.noticeLabel);
            DestroyControl(screen.strips.countryCtrls[1]);
        }
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }

private:
    void BeepOnce()
    {
        if (beepArmed_) {
            wxBell();
            beepArmed_ = false;
        }
    }

    void ShowSummary(const PanelRoles& screen, const VsCounts& counts)
    {
        const bool vkStation = Config().cf_VkStn != 0;
        // The header spaces its columns with blanks of the window face: the
        // lines are measured in that face too.
        const TextWidth width = SummaryTextWidth(screen);
        static const SummaryBoxPlace vkPlace{"", texts::VsSummaryHeaderVk, 20, 40, wxSize(195, 150), false};
        static const SummaryBoxPlace dxPlace{"", texts::VsSummaryHeaderDx, 20, 40, wxSize(195, 150), false};
        ShowSummaryBox(screen, 40, vkStation ? vkPlace : dxPlace,
                       VsSummary(counts, SelectedBoxLabel(screen.strips.bandBox), vkStation, width), -1);
    }

    // The warnings ring once per entry: armed again whenever the call field
    // is empty.
    bool beepArmed_ = true;
};

}  // namespace

std::unique_ptr<ContestPanel> MakeVsPanel() { return std::make_unique<VsPanel>(); }

void BuildVsEditForm(EditFormControls& form, const ContestDescriptor&)
{
    wxWindow* window = form.FormWindow();
    const LoadedQso& loaded = form.loaded;
    form.bandChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 110), FormLabels(BandsHF5, 5), loaded.band, texts::EditBandTip);
    form.modeChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 160), FormLabels(VsModes, 2), loaded.mode, texts::EditModeTip);
    form.MakeLabels(texts::EditRptExg, texts::EditRptExg, texts::EditCmntName);
    form.shireText = MakeLabel(window, loaded.nmbSent, wxPoint(185, 233));
    form.MakeReceivedField(texts::EditShireZoneTip, false);
    arCall call(Trimmed(loaded.callSign));
    const wxString received = Trimmed(loaded.nmbRcvd);
    bool flagged = false;
    if (call.IsVk()) {
        SetFontIf(window, Font11ArialBold);
        form.branchButton =
            new wxButton(window, IdEditSelectShire, T(texts::EditSelectShire), wxPoint(420, 125), wxSize(160, 40));
        VsShireCheck shires(false);
        flagged = shires.Lookup(received) == -1;
        if (Config().cf_PortStn) {
            MakeLabel(window, T(texts::EditActivatedShire), wxPoint(490, 210));
            wxArrayString activated;
            SplitActivatedShires(Shell().ContestFolder, activated);
            std::vector<wxString> items(activated.begin(), activated.end());
            form.shireChoice = form.MakeChoice(IdEditShire, wxPoint(490, 230), items, loaded.nmbSent, nullptr);
            form.shireChoice->SetSize(70, 25);
        }
    } else {
        const int zone = LeadingInteger(received);
        flagged = zone == 0 || zone > 40;
    }
    form.nmbRcvdField->SetBackgroundColour(flagged ? *wxYELLOW : *wxWHITE);
    form.nmbRcvdField->Refresh();
    form.MakeCountryDisplay(StoredCountry(loaded), 1);
}
