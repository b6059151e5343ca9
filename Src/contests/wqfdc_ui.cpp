// The Felsk field day on the windows: the entry controls with the serial and
// branch labels, Log QSO, the logging grid of the current clock hour with
// its colours and warnings, the branch pick list for a ZL call, the score
// boxes and the band summary.  The rules are in wqfdc.cpp.
#include "contests/wqfdc_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/frame_helpers_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/wqfdc.h"
#include "core/arcall.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "edit/edit.h"
#include "edit/edit_texts.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

const char* const WqPainterName = "WqPanel::PaintGrid";

class WqPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        // Comes first because it also writes the chosen band and mode back to the configuration
        // record; the boxes and labels below show what it returns.
        const WqSetup setup = WqSetupControls(Config());
        screen.strips.leftPanel->SetFont(*FontWindow);
        // One band needs no band handler: that box has no identifier of its own.
        MakeBandBox(screen, setup.bands, setup.bandSelection, setup.bandTip ? texts::WqBandTip : nullptr,
                    setup.bands.size() > 1 ? static_cast<int>(IdBandBox) : static_cast<int>(wxID_ANY), 285);
        // With a single mode there is nothing to choose, so the box gets no tooltip.
        MakeModeBox(screen, setup.modes, setup.modeSelection, setup.modes.size() > 1 ? texts::WqModeTip : nullptr,
                    110);

        // The labels of an earlier set-up go before new ones are made, also when there is no entry
        // panel to hold new ones.
        DestroyControl(screen.strips.infoLabel1);
        DestroyControl(screen.strips.infoLabel2);
        if (screen.strips.entryPanel) {
            screen.strips.entryPanel->SetFont(*Font11ArialBold);
            // A New Zealand station needs two lines, the serial at height 38 and its branch at 53;
            // any other station has the serial alone, at 45.
            if (setup.zlStation) {
                screen.strips.infoLabel1 =
                    MakeLabel(screen.strips.entryPanel, setup.serialText, wxPoint(430, 38), Font11ArialBold);
                screen.strips.infoLabel2 =
                    MakeLabel(screen.strips.entryPanel, setup.branchText, wxPoint(438, 53), Font11ArialBold);
            } else {
                screen.strips.infoLabel1 =
                    MakeLabel(screen.strips.entryPanel, setup.serialText, wxPoint(430, 45), Font11ArialBold);
            }
            screen.strips.entryPanel->SetFont(*FontWindow);
        }
        // The received field has to accept the separator and a branch after the serial, as in
        // "012/05", which a digits-only field would refuse.
        if (screen.fields.nmbRcvd)
            screen.fields.nmbRcvd->digitsOnly = false;
        screen.messages.msgText1.clear();
        screen.messages.msgText2.clear();
        EndContestSetup(screen, setup.sentReport, setup.serialText);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        // LogWQ fills in the text of the serial label, and ShowContestLogResult puts it on the
        // screen together with the result.
        wxString serialText;
        const LogResult result = LogWQ(ContestEntryFields(screen), &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);

        // All that the rules need is gathered into `input` first; WqGrid then works out the model
        // without touching a window, and the rest of the method puts that model on the screen.
        WqGridInput input;
        input.lastKnown = grid.lastKnown;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        // The branch typed so far goes in with the call, so the grid can respond before the
        // contact is logged.
        input.received = screen.fields.nmbRcvd ? screen.fields.nmbRcvd->GetValue() : wxString();
        input.now = ContestContactClock();
        const WqGridModel model = WqGrid(input);

        ShowGridModel(grid, screen, model, width, T(WqPainterName));

        ShowRigStatusAndClock(screen, 240, false, 320);
        ColourEntryFields(screen.fields, model.entryStatusColour, model.modeColours, model.beep);

        // The summary and the score labels belong to the idle screen; once a call is entered they
        // are not drawn here.
        if (!model.callEntered) {
            const wxString category = GetField(Config().cf_Category).BeforeFirst('/');
            // The tall box needs the all-band category and a strip without a status box; in every
            // other case 140 pixels have to do.
            const int height = category == T(texts::ZqCategoryAllBand) && !screen.strips.statusBox ? 220 : 140;
            // The columns are laid out in pixels of the window face the box shows.
            const SummaryBoxPlace place{texts::RdSummaryTitle, texts::WqSummaryHeader, 15, 35, wxSize(195, height),
                                        false};
            // Below the About button of the right strip.
            ShowSummaryBox(screen, 60, place,
                           WqSummary(model.counts, SelectedBoxLabel(screen.strips.bandBox), SummaryTextWidth(screen)),
                           -1);
            ShowScoreLabels(screen, model.scoreTexts, 10, 245, 45);
        }

        // The list is made anew at each painting with a ZL call, so the old control is destroyed
        // first and the selection starts again at the first branch.
        if (model.zlCall && screen.strips.rightPanel) {
            DestroyControl(screen.strips.spListChoice);
            wxArrayString branches;
            for (const char* item : NzartBranchList)
                branches.Add(FromLatin1(item));
            // At the foot of the right strip: its place of old lies under the
            // box of the call's earlier contacts and the contest clock.
            screen.strips.spListChoice =
                new wxChoice(screen.strips.rightPanel, IdSpListChoice, wxPoint(15, screen.strips.layoutBottom - 2),
                             wxSize(195, -1), branches, 0, wxDefaultValidator, wxT("choice"));
            screen.strips.spListChoice->SetSelection(0);
            // The branch line gives way to a message already held in msgText2. It is written to
            // the label but not to msgText2, so the next painting still finds that text empty and
            // can replace the line when the typed branch changes.
            if (screen.messages.PainterMayWriteMessages() && screen.messages.msgText2.empty() &&
                screen.messages.msgLine2)
                SetLabelText(screen.messages.msgLine2, model.branchLine);
        }

        if (screen.messages.PainterMayWriteMessages() && !model.warning.empty() && screen.messages.msgLine1) {
            // Unlike the branch line, the warning is also kept in msgText1, so the stored message
            // and the label agree.
            screen.messages.msgText1 = model.warning;
            SetLabelText(screen.messages.msgLine1, model.warning);
        }
        // Done last, after the controls have been rebuilt, so that typing goes on in the field
        // that had the focus.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeWqPanel() { return std::make_unique<WqPanel>(); }

namespace {

// The branch list of a New Zealand call, made once.
void MakeBranchList(EditFormControls& form)
{
    // WqEditCallTyped comes here again while the call remains a ZL call; the existing list and its
    // selection are then left alone.
    if (form.pickList)
        return;
    const std::vector<wxString> branches = FormLabels(NzartBranchList, 91);
    form.pickList = form.MakeChoice(IdEditPickList, wxPoint(410, 125), branches, branches.front(), nullptr);
    WidenChoiceToItems(form.pickList, 195);
}

}  // namespace

void BuildWqEditForm(EditFormControls& form, const ContestDescriptor&)
{
    // The received field has to be made before the call is tested, because the branch of a call
    // that is not ZL is cut from it: "012/05" is shown as "012".
    const LoadedQso& loaded = form.loaded;
    form.bandChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 110), WqEditBands(form.category), loaded.band, texts::EditBandTip);
    form.modeChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 160), WqEditModes(form.category), loaded.mode, texts::EditModeTip);
    form.MakeLabels(texts::EditRptExg, texts::EditRptExg, texts::EditCmntName);
    form.MakeSentText(loaded.nmbSent);
    form.MakeReceivedField(texts::EditShireZoneTip, false);
    if (arCall(Trimmed(form.callSignField->GetValue())).IsZl())
        MakeBranchList(form);
    else
        form.nmbRcvdField->ChangeValue(form.nmbRcvdField->GetValue().BeforeFirst(wxT('/')));
    form.MakeCountryDisplay(StoredCountry(loaded), 1);
}

void WqEditCallTyped(EditFormControls& form)
{
    // A New Zealand call gets the branch list; any other loses it and its
    // branch.
    arCall call(Trimmed(form.callSignField->GetValue()));
    // The pointer is cleared along with the control, since MakeBranchList takes a non-null pointer
    // as a list that still exists. ChangeValue sets the text without sending a text event, so the
    // cut does not set off the field's own handler.
    if (!call.IsZl()) {
        if (form.pickList) {
            form.pickList->Destroy();
            form.pickList = nullptr;
        }
        if (form.nmbRcvdField)
            form.nmbRcvdField->ChangeValue(form.nmbRcvdField->GetValue().BeforeFirst(wxT('/')));
    } else {
        MakeBranchList(form);
    }
}

void WqEditBranchPicked(EditFormControls& form, const wxString& code)
{
    // WithBranch combines the text now in the field with the picked code; ChangeValue again keeps
    // this from counting as typing.
    form.nmbRcvdField->ChangeValue(WithBranch(form.nmbRcvdField->GetValue(), code));
}
