// The ALARA contest on the windows: the entry controls with the worked
// operator's category, Log QSO with its save check, the logging grid with
// its colours and the OM warning, the contacts summary and the score box.
// The rules are in alarac.cpp.
#include "contests/alarac_ui.h"

#include "contests/alarac.h"
#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "edit/edit_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// The worked-type group and its places in the bottom-right panel.
std::vector<WorkedTypeItem> WorkedTypeGroup(const PanelRoles& screen)
{
    // These points must match the ones CreateCtrls gives the same three controls, because each
    // paint hands this list to KeepWorkedTypeGroupInView again.
    return {{screen.strips.workedTypeLabel, wxPoint(0, 15)},
            {screen.strips.workedTypeBox, wxPoint(0, 30)},
            {screen.strips.workedTypeKeys, wxPoint(0, 70)}};
}

const char* const AlPainterName = "LgngPanel::DisplALGrid";

// The texts are kept in screen.messages even when a label does not exist, so the stored lines and
// the visible ones change together.
void ShowMessageLines(const PanelRoles& screen, const wxString& line1, const wxString& line2)
{
    screen.messages.msgText1 = line1;
    screen.messages.msgText2 = line2;
    if (screen.messages.msgLine1)
        SetLabelText(screen.messages.msgLine1, line1);
    if (screen.messages.msgLine2)
        SetLabelText(screen.messages.msgLine2, line2);
}

// A missing field is ignored. The Refresh makes the new background visible at once instead of at
// the next repaint of the control.
void MarkField(msTextCtrl* field)
{
    if (!field)
        return;
    field->SetBackgroundColour(wxColour(255, 255, 0));
    field->Refresh();
}

// The class holds no data of its own: everything lives in PanelRoles. CreateCtrls puts the
// controls there, LogQso reads them to store a contact, and PaintGrid reads them again to work out
// the grid, colours and messages. A control may be null, so most uses test the pointer first.
class AlPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        const AlSetup setup = AlSetupControls(Config());

        // The old label is destroyed before the pointer is overwritten, as the pointer would
        // otherwise no longer lead to it. The other controls rebuilt below follow the same order.
        DestroyControl(screen.fields.nameCmntLabel);
        screen.fields.nameCmntLabel = MakeLabel(screen.strips.entryPanel, T(texts::AlNameLabel), wxPoint(555, 20));
        if (screen.fields.nameCmnt)
            screen.fields.nameCmnt->SetToolTip(T(texts::AlNameTip));
        // The received field takes "A" in place of a serial.
        if (screen.fields.nmbRcvd)
            screen.fields.nmbRcvd->digitsOnly = 0;
        DestroyControl(screen.fields.entrySeqCheck);

        // The font is set before the check box is made, because a wxWidgets child takes over its
        // parent's font when it is created.
        screen.strips.leftPanel->SetFont(*FontWindow);
        DestroyControl(screen.strips.timeToGoCheck);
        screen.strips.timeToGoCheck =
            new wxCheckBox(screen.strips.leftPanel, IdTimeToGoCheck, T(texts::RdTimeToGo), wxPoint(10, 380));
        screen.strips.timeToGoCheck->SetToolTip(T(texts::RdTimeToGoTip));
        screen.strips.timeToGoCheck->SetValue(setup.timeToGoTicked);

        MakeBandBox(screen, setup.bands, setup.bandSelection, texts::AlBandTip, IdBandBox, 285);
        // The disabled item is found by position, size minus one, so the mode list must not be
        // empty and must end with VoIP. Five modes give index 4.
        const int modeItems = static_cast<int>(setup.modes.size());
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::AlModeTip,
                    ListedModeBoxHeight(setup.modes.size()));
        // VoIP comes only with EchoLink, never from the box itself.
        screen.strips.modeBox->Enable(modeItems - 1, false);
        if (!setup.modeBoxEnabled)
            screen.strips.modeBox->Disable();

        DestroyControl(screen.strips.workedTypeBox);
        DestroyControl(screen.strips.workedTypeLabel);
        DestroyControl(screen.strips.workedTypeKeys);
        // Without the bottom-right panel no worked-type controls are made. The label, box and keys
        // text belong together and are created in one go.
        if (screen.strips.bottomRightPanel) {
            std::vector<wxString> types;
            for (const char* t : ALWorkedTypeList)
                types.push_back(T(t));
            // One row as the major dimension lays all the types out side by side, so the index
            // used for the selection runs from left to right.
            screen.strips.workedTypeBox =
                new wxRadioBox(screen.strips.bottomRightPanel, IdWorkedTypeBox, wxEmptyString, wxPoint(0, 30),
                               wxDefaultSize, BoxLabels(types), 1, wxRA_SPECIFY_ROWS);
            screen.strips.workedTypeBox->SetSelection(1); // "M"
            screen.strips.workedTypeLabel =
                MakeLabel(screen.strips.bottomRightPanel, T(texts::AlWorkedTypeLabel), wxPoint(0, 15), Font10Bold);
            screen.strips.workedTypeKeys =
                MakeLabel(screen.strips.bottomRightPanel, T(texts::AlWorkedTypeKeys), wxPoint(0, 70), Font10Bold);
            KeepWorkedTypeGroupInView(screen, WorkedTypeGroup(screen));
        }

        ShowSerialAndCategory(screen, setup.infoLine, setup.categoryLine);
        // LogQso passes this country to LogAL, so a value left from an earlier contest must not
        // survive the setup.
        screen.fields.qsoCountry.clear();
        screen.services.DisableWorkedList();
        EndContestSetup(screen, setup.sentReport, setup.infoLine);
    }

    // LogAL does the checking and storing; this method only gathers the inputs and shows the
    // outcome. The callback runs while LogAL is still at work, so its two lines and the bell reach
    // the operator before the result is shown.
    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        const AlLogResult result =
            LogAL(ContestEntryFields(screen), SelectedBoxLabel(screen.strips.workedTypeBox), screen.fields.qsoCountry,
                  [&screen](const wxString& line1, const wxString& line2) {
                      ShowMessageLines(screen, line1, line2);
                      wxBell();
                  });
        // The question rang the bell already.
        LogResult shown = result.log;
        if (result.asked)
            shown.beep = false;
        ShowContestLogResult(screen, shown, result.serialText, false);
        // The yellow marks go on after the result has been shown, so they are the last colour set
        // here. Either, both or neither field may be marked.
        if (result.sentYellow)
            MarkField(screen.fields.exchSent);
        if (result.rcvdYellow)
            MarkField(screen.fields.nmbRcvd);
    }

    // One paint runs in a fixed order: clear the messages if allowed, collect the entry, let
    // AlGrid compute a model, then show that model. The steps after AlGrid take their colours,
    // warning and choice of view from the model, so new rules belong in AlGrid and not here.
    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        KeepWorkedTypeGroupInView(screen, WorkedTypeGroup(screen));
        const TextWidth width = PrepareLogGrid(grid, screen);
        // A refusal of Log QSO stays on screen until the operator acts on it.
        if (screen.messages.PainterMayWriteMessages())
            ShowMessageLines(screen, wxString(), wxString());

        AlGridInput input;
        input.lastKnown = grid.lastKnown;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        // Without a name field the model gets an empty name.
        input.nameText = screen.fields.nameCmnt ? screen.fields.nameCmnt->GetValue() : wxString();
        input.workedType = SelectedBoxLabel(screen.strips.workedTypeBox);
        input.band = entry.band;
        input.now = ContestContactClock();
        input.timeToGo = screen.strips.timeToGoCheck && screen.strips.timeToGoCheck->GetValue();
        const AlGridModel model = AlGrid(input);
        const wxString storedName = ShowGridModel(grid, screen, model, width, T(AlPainterName));
        // The station's stored name (with its letter) comes back into the name
        // field, unless the operator is typing there or typed a name there.
        if (!model.otherContacts.empty() && screen.fields.nameCmnt &&
            screen.fields.focusField != screen.fields.nameCmnt) {
            screen.fields.nameCmnt->OfferUnlessTyped(storedName);
        }

        // ShowRigStatusAndClock may create the status box, so its absence has to be noted
        // beforehand. The EchoLink check box is made only in the paint in which the status box
        // first appears, and only if there is none yet, so later paints leave its tick alone.
        const bool hadStatusBox = screen.strips.statusBox != nullptr;
        ShowRigStatusAndClock(screen, 325, false, screen.strips.layoutBottom - 80);
        if (!hadStatusBox && screen.strips.statusBox && !screen.strips.echoLinkCheck && screen.strips.rightPanel)
            screen.strips.echoLinkCheck =
                new wxCheckBox(screen.strips.rightPanel, IdEchoLinkCheck, T(texts::AlEchoLink), wxPoint(150, 310));

        ColourEntryFields(screen.fields, model.entryStatusColour, model.modeColours, model.beep);
        // This must follow the clearing at the start of the paint, which would otherwise wipe the
        // warning. Only the second line is written; the first stays blank from that clearing.
        if (screen.messages.PainterMayWriteMessages() && !model.warning.empty()) {
            screen.messages.msgText2 = model.warning;
            if (screen.messages.msgLine2)
                SetLabelText(screen.messages.msgLine2, model.warning);
        }

        // The two views exclude each other. The score view removes the notice and a country
        // control that the call view may have left in the same area; the other branch shows the
        // country and, when the model asks for it, the name notice.
        if (model.showScore) {
            static const SummaryBoxPlace place{texts::AlSummaryTitle, texts::AlSummaryHeader, 20, 40,
                                               wxSize(195, 150), false};
            const TextWidth summaryWidth = SummaryTextWidth(screen);
            ShowSummaryBox(screen, 40, place, AlSummary(model.counts, input.band, summaryWidth), -1);
            ShowScoreLabel(screen, model.scoreText, 10, 250);
            DestroyControl(screen.strips.noticeLabel);
            DestroyControl(screen.strips.countryCtrls[1]);
        } else {
            ShowCallCountry(screen, input.callText, 20, 80);
            if (model.lookUpName)
                ShowNameNotice(screen, NameNotice(input.callText.Strip(wxString::both)));
        }

        // Controls were created and destroyed during the paint, which can move the keyboard focus,
        // so it goes back to the field the operator was in.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeAlPanel() { return std::make_unique<AlPanel>(); }

// Two contests share this form, and the band step mode tells them apart. With EchoLink stepping
// there are six bands, and the loaded band decides which modes are offered; otherwise there is one
// band with CW and SSB. The labels and fields after the branch are the same for both.
void BuildMemberEditForm(EditFormControls& form, const ContestDescriptor& described)
{
    const LoadedQso& loaded = form.loaded;
    // The EchoLink band takes its own mode and no frequency.
    if (described.entry.bandStepMode == BandStepMode::EchoLink) {
        // The band choice has an id of its own here, unlike the single-band choice in the other
        // branch, and the loaded band is remembered beside it in loadedAlBand.
        form.bandChoice =
            form.MakeChoice(IdEditBand, wxPoint(20, 110), FormLabels(ALBandList, 6), loaded.band, texts::EditBandTip);
        form.loadedAlBand = loaded.band;
        if (loaded.band == T(ALBandList[5])) {
            form.modeChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 160), {T(ALModeList[4])}, T(ALModeList[4]),
                                              texts::EditModeTip);
            // ChangeValue empties the field without sending a text event, which SetValue would do.
            form.freqField->ChangeValue(wxEmptyString);
            form.freqField->Disable();
        } else {
            // Only the first four modes are listed, so the EchoLink mode at index 4 cannot be
            // picked for another band.
            form.modeChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 160), FormLabels(ALModeList, 4), loaded.mode,
                                              texts::EditModeTip);
        }
    } else {
        form.bandChoice =
            form.MakeChoice(wxID_ANY, wxPoint(20, 110), FormLabels(Band80, 1), loaded.band, texts::EditBandTip);
        form.modeChoice =
            form.MakeChoice(wxID_ANY, wxPoint(20, 160), {T("CW "), T("SSB")}, loaded.mode, texts::EditModeTip);
    }
    form.MakeLabels(texts::EditRptExg, texts::EditRptExg, texts::EditTypeName);
    form.MakeSentText(loaded.nmbSent);
    form.MakeReceivedField(texts::EditSerialTip, true);
    form.MakeCountryDisplay(wxString(), -1);
}
