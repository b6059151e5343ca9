// VK Shires on the windows: the entry controls with the activated-shire
// choice, Log QSO, the "Select Worked Shire" button, the logging grid with
// its warnings, the score labels and the contacts summary.  The rules are in
// vkshir.cpp.
#include "contests/vkshir_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/vkshir.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/shire_picker.h"
#include "core/shire_picker_ui.h"
#include "core/shiredb.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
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

const char* const VsPainterName = "LgngPanel::DisplVSGrid";

// The warnings ring once per entry: armed again whenever the call field is
// empty.
int VSBeepArmed = 1;

void BeepOnce()
{
    if (VSBeepArmed) {
        wxBell();
        VSBeepArmed = 0;
    }
}

void Colour(wxWindow* field, const wxColour& colour)
{
    if (!field)
        return;
    field->SetBackgroundColour(colour);
    field->Refresh();
}

}  // namespace

// The verdict of the last redraw on the contact being typed.
int VSEntryStatus = 0;

namespace {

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
void TellShireListOnceUp(QuonFrame& frame)
{
    auto* widget = static_cast<GtkWidget*>(frame.GetHandle());
    if (widget && !gtk_widget_get_mapped(widget)) {
        g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(TellShireListOnMap), nullptr);
        g_signal_connect(widget, "map-event", G_CALLBACK(TellShireListOnMap), nullptr);
        return;
    }
    frame.CallAfter([] { TellShireList(); });
}

}  // namespace

void QuonFrame::CreateVSCtrls()
{
    ContestConfig& record = Config();
    const VsSetup setup = VsSetupControls(record, StationNetwork().StatusOpen());
    MakeBandAndModeBoxes(*this, setup.bands, setup.bandSelection, texts::VsBandTip, setup.modes, setup.modeSelection,
                         texts::VsModeTip);
    if (bandBox)
        bandBox->SetSize(wxSize(70, 205));
    if (setup.netStatBox && rightPanel) {
        netStatCheck = new wxCheckBox(rightPanel, IdNetStatCheck, T(texts::VsNetStat), wxPoint(20, 25));
        netStatCheck->SetToolTip(T(texts::VsNetStatTip));
        netStatCheck->SetValue(setup.netStatTicked);
    }
    DestroyContestControl(nameCmntLabel);
    if (entryPanel)
        nameCmntLabel = MakeLabel(entryPanel, T(texts::VsNameLabel), wxPoint(555, 20));

    DestroyContestControl(infoLabel1);
    if (setup.vkStation) {
        int width = 0, height = 0;
        GetClientSize(&width, &height);
        CreateVSActvChoice(std::max(height, 500));
    }
    if (entryPanel)
        infoLabel1 = MakeLabel(entryPanel, VsInfoLine(record), wxPoint(430, 43));
    // Shire codes are letters.
    if (nmbRcvd)
        nmbRcvd->digitsOnly = 0;
    leftPanel->SetFont(*FontWindow);
    EndContestSetup(*this, setup.sentReport, VsInfoLine(record));
    // A file without a shire list is told once the main window shows (at
    // the start this set-up runs before it does), in front of it, and
    // before the first call is typed: a message box while a call is typed
    // would take the keys that follow.
    TellShireListOnceUp(*this);
}

void QuonFrame::CreateVSActvChoice(int height)
{
    wxArrayString shires;
    SplitActivatedShires(Shell().ContestFolder, shires);
    const VsActivationChoice choice = VsActivatedShireChoice(Config(), shires);
    if (!choice.shown || !rightPanel)
        return;
    ShellState& shell = Shell();
    shell.ActivationLabelText = T(texts::VsActivatedLabel);
    DestroyContestControl(ActivationLabel);
    ActivationLabel = MakeLabel(rightPanel, shell.ActivationLabelText, wxPoint(15, height - 155), Font11ArialBold);
    DestroyContestControl(ActivationChoice);
    ActivationChoice = new wxChoice(rightPanel, IdShireChoice, wxPoint(25, height - 130), wxSize(100, -1),
                                    BoxLabels(choice.items));
    if (choice.selection >= 0)
        ActivationChoice->SetSelection(choice.selection);
    ActivationChoice->SetToolTip(T(texts::VsActivatedTip));
    ActivationChoice->SetFont(*Font11ArialBold);
    ReturnKeysWhenActivationListCloses(*this);
}

void QuonFrame::LogVSQso()
{
    const LogResult result = LogVS(ContestEntryFields(*this));
    ShowContestLogResult(*this, result, VsInfoLine(Config()), false);
    if (result.stored && noticeLabel)
        DestroyContestControl(noticeLabel);
}

void QuonFrame::OnButtonShir(wxCommandEvent&)
{
    wxString chosen;
    int result = DialogClosed;
    {
        GetShireDialog picker(this, Shell().ContestFolder);
        picker.DoGetShire(ShireModeWorked, wxString(), callSign ? callSign->GetValue() : wxString(),
                          T(texts::VsContestName), &chosen);
        result = picker.ShowModal();
    }
    if (result == DialogRebuild && nmbRcvd) {
        nmbRcvd->SetValue(chosen.Left(3));
        nmbRcvd->SetInsertionPointEnd();
        focusField = nmbRcvd;
        msgText1.clear();
        if (msgLine1)
            SetLabelText(msgLine1, wxEmptyString);
        RequestRefresh(false, wxT("OnButtonShir"));
    }
    if (focusField)
        focusField->SetFocus();
}

void LgngPanel::DisplVSGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);

    VsGridInput input;
    input.callText = frame->callSign ? frame->callSign->GetValue() : wxString();
    input.rcvdText = frame->nmbRcvd ? frame->nmbRcvd->GetValue() : wxString();
    input.band = SelectedBoxLabel(frame->bandBox);
    input.mode = SelectedBoxLabel(frame->modeBox);
    input.now = ContestContactClock();
    input.tableOrder = frame->tableOrderBox ? frame->tableOrderBox->GetSelection() : -1;
    input.rowCount = frame->gridRowCount;
    input.width = width;
    const VsGridModel model = VsGrid(input);
    VSEntryStatus = model.entryStatus;

    if (frame->tableOrderBox)
        frame->tableOrderBox->Enable(!model.callEntered);
    FillLogGrid(*this, *frame, model.cells, model.columns, model.currentCell, width, model.page);
    ShowOtherContactsOf(*this, *frame, model.otherContacts, model.enteredBase, T(VsPainterName));
    ShowRigStatusAndClock(*frame, 290, false, 370);

    // The entry colours and the warnings of the typed contact.
    // A refusal of Log QSO stays until the operator acts on it.
    auto line = [frame](wxStaticText* label, wxString& text, const wxString& value) {
        if (!frame->PainterMayWriteMessages())
            return;
        text = value;
        if (label)
            SetLabelText(label, value);
    };
    if (model.duplicate) {
        SetEntryStatusColour colour(EntryStatusColour::Duplicate);
        wxBell();
        line(frame->msgLine1, frame->msgText1, wxString());
        line(frame->msgLine2, frame->msgText2, wxString());
    } else {
        SetEntryColours colours(wxColour(model.modeColours.text.red, model.modeColours.text.green,
                                         model.modeColours.text.blue),
                                wxColour(model.modeColours.background.red, model.modeColours.background.green,
                                         model.modeColours.background.blue));
    }
    if (model.warningBeep)
        BeepOnce();
    if (model.noPoints) {
        line(frame->msgLine1, frame->msgText1, T(texts::VsWarnNoPoints));
        Colour(frame->callSign, *wxYELLOW);
    }
    if (!model.line2.empty())
        line(frame->msgLine2, frame->msgText2, model.line2);
    // An unknown shire colours the received field; the focus stays where
    // the operator's keys put it.
    if (model.unknownShire)
        Colour(frame->nmbRcvd, *wxYELLOW);
    if (model.needShire) {
        if (frame->msgLine1 && frame->msgLine1->GetLabel().empty())
            line(frame->msgLine1, frame->msgText1, T(texts::VsWarnNeedShire));
        Colour(frame->nmbRcvd, *wxYELLOW);
    }
    if (!model.callEntered)
        VSBeepArmed = 1;

    // The right column: the network status, the summary or the typed call's
    // country and name.
    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && frame->netStatCheck && frame->netStatCheck->GetValue()) {
        ShowNetStatus(150, net.StatusList().Lines(), T(VsPainterName));
    } else if (!model.callEntered) {
        DisplVSSummary(model.counts);
    } else {
        ShowCallCountry(*frame, input.callText, 20, 80);
        ShowNameNotice(*frame, VsNameNotice(input.callText.Strip(wxString::both)));
    }

    if (model.vkCallTyped && frame->rightPanel) {
        if (!frame->shireButton) {
            frame->shireButton = new wxButton(frame->rightPanel, IdShireButton, T(texts::VsShireButton),
                                              wxPoint(30, 250), wxSize(160, 40));
            frame->shireButton->SetFont(*Font11ArialBold);
        }
    } else {
        DestroyContestControl(frame->shireButton);
    }

    if (model.showScore && frame->leftPanel) {
        frame->leftPanel->SetFont(*Font11ArialBold);
        DestroyContestControl(frame->scoreLabel1);
        DestroyContestControl(frame->scoreLabel2);
        DestroyContestControl(frame->scoreLabel3);
        frame->scoreLabel1 = MakeLabel(frame->leftPanel, model.score1, wxPoint(10, 250), Font11ArialBold);
        frame->scoreLabel2 = MakeLabel(frame->leftPanel, model.score2, wxPoint(10, 290), Font11ArialBold);
        frame->scoreLabel3 = MakeLabel(frame->leftPanel, model.score3, wxPoint(10, 330), Font11ArialBold);
        frame->leftPanel->SetFont(*FontWindow);
        DestroyContestControl(frame->noticeLabel);
        DestroyContestControl(frame->countryCtrls[1]);
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}

void LgngPanel::DisplVSSummary(const VsCounts& counts)
{
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const bool vkStation = Config().cf_VkStn != 0;
    // The header spaces its columns with blanks of the window face: the lines
    // are measured in that face too.
    const TextWidth width = SummaryTextWidth(*frame);
    static const SummaryBoxPlace vkPlace{"", texts::VsSummaryHeaderVk, 20, 40, wxSize(195, 150), false};
    static const SummaryBoxPlace dxPlace{"", texts::VsSummaryHeaderDx, 20, 40, wxSize(195, 150), false};
    ShowSummaryBox(*frame, 40, vkStation ? vkPlace : dxPlace,
                   VsSummary(counts, SelectedBoxLabel(frame->bandBox), vkStation, width), -1);
}

std::unique_ptr<ContestPanel> MakeVsPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateVSCtrls, &QuonFrame::LogVSQso, nullptr, &LgngPanel::DisplVSGrid, &QuonFrame::CreateVSActvChoice};
    return std::make_unique<MemberPanel>(members);
}
