/*
 * Puts the shared locator-contest controls on the frame and refreshes them from the shell state,
 * the configuration record and a grid model. The activated-locator choice is built from the
 * contest folder's locators, and the distance display reads the activated locator back from the
 * same record. The distance display uses the third country-control slot, which the grid display
 * clears when the call field is empty. Most functions do nothing when the strip they draw on is
 * absent, so they can run before the frame is fully built. The edit form at the end works on a
 * loaded contact instead and takes its bands and modes from the shared lists.
 */
#include "contests/lctr_contests_ui.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "core/cdist.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/loctrs.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/entry_screen_ui.h"
#include "core/station_network.h"
#include "edit/edit.h"
#include "edit/edit_texts.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// The name of the distance display among the country controls.
const wxString DistanceName = wxT("locatorDistance");

}  // namespace

// Client heights under 500 count as 500, so the result is never below 365: a height of 700 gives
// 565, a height of 400 gives 365.
int ActivatedChoiceTop(const PanelRoles& frame)
{
    int width = 0, height = 0;
    frame.services.Window()->GetClientSize(&width, &height);
    return std::max(height, 500) - 135;
}

void MakeActivatedLocatorChoice(const PanelRoles& frame, int contest, int y)
{
    if (!frame.strips.rightPanel)
        return;
    wxArrayString locators;
    SplitActivatedLocators(Shell().ContestFolder, locators);
    // The record is passed to be changed: when its activated locator is not among the items, the
    // first item is stored in it, so making the control can alter the configuration.
    const ActvLocatorChoice choice = ChooseActivatedLocator(contest, Config(), locators);
    ShellState& shell = Shell();
    shell.ActivationLabelText = T(texts::LcActivatedLabel);
    DestroyControl(ActivationLabel);
    DestroyControl(ActivationChoice);
    // A closed choice is as high as its face needs (the 40 pixels of its
    // place were the height of an open list); it stays above the foot of
    // the right strip, with its label above it.
    // Its face is given before it is made, so that the height it asks for
    // is that of its own face.
    ActivationChoice = new wxChoice;
    ActivationChoice->SetFont(*Font11ArialBold);
    ActivationChoice->Create(frame.strips.rightPanel, IdMdnhdChoice, wxPoint(15, y), wxSize(150, -1),
                             BoxLabels(choice.items), 0, wxDefaultValidator, wxT("choice"));
    // As wide as its longest locator text needs, within the right strip.
    const wxSize best = ActivationChoice->GetBestSize();
    // The room is the strip's width less the 15 pixels at the left and 2 at the right. On a strip
    // 220 wide it is 203: a best width of 180 is used as it is, 260 is cut to 203, and 120 is
    // raised to 150. With room of 150 or less the width stays 150.
    const int room = frame.strips.rightPanel->GetClientSize().x - 15 - 2;
    ActivationChoice->SetSize(wxSize(std::max(150, room > 150 ? std::min(best.x, room) : 150), best.y));
    const int bottom = frame.strips.rightPanel->GetClientSize().y - 2;
    const int height = ActivationChoice->GetSize().y;
    // The choice moves up only if it would pass the foot. With bottom 598 and height 30, y 565
    // stays and y 580 becomes 568. The test for 40 pixels keeps a raised choice low enough for its
    // label, 20 pixels higher, to fit on the strip; a shorter strip leaves y alone.
    const int top = bottom > 40 + height ? std::min(y, bottom - height) : y;
    ActivationChoice->Move(15, top);
    ActivationLabel =
        MakeLabel(frame.strips.rightPanel, shell.ActivationLabelText, wxPoint(15, top - 20), Font11ArialBold);
    // The selection is -1 when the contest has no locators, and the choice then stays empty.
    if (choice.selection >= 0)
        ActivationChoice->SetSelection(choice.selection);
    ActivationChoice->SetToolTip(T(texts::LcActivatedTip));
    ActivationChoice->Enable(choice.enabled);
    ReturnKeysWhenActivationListCloses(frame);
}

void MakeWorkedLocatorLabel(const PanelRoles& frame)
{
    DestroyControl(frame.fields.nameCmntLabel);
    if (frame.strips.entryPanel)
        frame.fields.nameCmntLabel = MakeLabel(frame.strips.entryPanel, T(texts::LcWLctrLabel), wxPoint(555, 20));
}

// Ends in one of three ways: no text empties the slot, a label made here earlier gets the new text
// in place, and anything else in the slot is replaced by a new label.
void ShowLocatorDistance(const PanelRoles& frame, const wxString& call, const wxString& comment, const wxString& name,
                         LocatorDistanceRule rule)
{
    if (!frame.strips.rightPanel)
        return;
    wxString text;
    DistBearing db(rule);
    wxString trimmedComment = comment;
    trimmedComment.Trim(true);
    wxString trimmedCall = call;
    trimmedCall.Trim(true);
    db.DistanceBearing(trimmedCall, ActivatedLocator(Config()), trimmedComment, &text, name);
    // The slot is shared with other country displays, so the control's name is checked before its
    // text is reused; the cast gives null for a control that is not a static text.
    wxStaticText* shown = frame.strips.countryCtrls[2] && frame.strips.countryCtrls[2]->GetName() == DistanceName
        ? dynamic_cast<wxStaticText*>(frame.strips.countryCtrls[2])
        : nullptr;
    if (text.empty()) {
        DestroyControl(frame.strips.countryCtrls[2]);
        return;
    }
    if (shown) {
        // Setting the label only when the text differs spares a redraw on repeated calls with the
        // same locators.
        if (shown->GetLabel() != text)
            SetLabelText(shown, text);
        return;
    }
    DestroyControl(frame.strips.countryCtrls[2]);
    wxStaticText* label = MakeLabel(frame.strips.rightPanel, text, wxPoint(20, 70));
    // The name is what lets the next call recognise this label and update it rather than make it
    // again.
    label->SetName(DistanceName);
    frame.strips.countryCtrls[2] = label;
}

void MakeManualFreqBox(const PanelRoles& frame)
{
    if (frame.strips.freqBox || !frame.strips.rightPanel)
        return;
    frame.strips.freqBox = new FrequencyBox(frame.strips.rightPanel, T(texts::LcFreqBoxTitle), 15, 310);
    if (frame.strips.freqBox->text) {
        // ChangeValue sends no text event, so restoring the kept frequency does not run the check
        // below.
        frame.strips.freqBox->text->ChangeValue(Shell().ManualFreqText);
        // Each change is checked against the band and kept for the next
        // redraw, which makes the box again.
        frame.strips.freqBox->text->Bind(wxEVT_TEXT, [&strips = frame.strips](wxCommandEvent& event) {
            // The handler holds a reference to the strips, not a copy, so they must outlive this
            // text control.
            ManFrqCheck check(strips, event.GetString());
            event.Skip();
        });
    }
}

// Shows the grid first, because that call returns the comment offered to the entry field, then the
// colours, the warning, the score and one of the two boxes.
void ShowLocatorGrid(GridHost& panel, const PanelRoles& frame, const LocatorGridModel& model, const TextWidth& width,
                     const wxString& painterName, int scoreTop, int scoreStep, const char* summaryHeader,
                     bool netStatus)
{
    const wxString name = ShowGridModel(panel, frame, model, width, painterName);
    // The comment is not offered while the operator is in that field, so a repaint cannot disturb
    // what is being typed.
    if (model.callEntered && !name.empty() && frame.fields.nameCmnt &&
        frame.fields.focusField != frame.fields.nameCmnt) {
        frame.fields.nameCmnt->OfferUnlessTyped(name);
    }
    ColourEntryFields(frame.fields, model.entryStatusColour, model.modeColours, model.beep);
    if (model.writeWarning && frame.messages.PainterMayWriteMessages()) {
        // The text is kept even when the message label does not exist; only the label update
        // depends on it.
        frame.messages.msgText1 = model.warning;
        if (frame.messages.msgLine1)
            SetLabelText(frame.messages.msgLine1, model.warning);
    }
    // The score stays on the screen while a call is typed; it is written
    // again when the call field is empty.
    if (model.showScore) {
        ShowScoreLabels(frame, model.scoreTexts, 10, scoreTop, scoreStep);
        // The notice and the distance belong to a typed call, so both go once the call field is
        // empty.
        DestroyControl(frame.strips.noticeLabel);
        DestroyControl(frame.strips.countryCtrls[2]);
    }
    // The network status takes precedence; the summary needs an empty call field, at least one
    // line and no other text on the strip.
    if (netStatus) {
        panel.ShowNetStatus(160, StationNetwork().StatusList().Lines(), painterName);
    } else if (model.showScore && !model.summary.empty() && !frame.strips.otherText) {
        static const SummaryBoxPlace place{texts::LcSummaryTitle, texts::LcSummaryHeader, 20, 40, wxSize(200, 200),
                                           false};
        // The static place is shared by all calls, so the header is set on a copy; a null
        // `summaryHeader` gives the usual one.
        SummaryBoxPlace shown = place;
        shown.header = summaryHeader ? summaryHeader : texts::LcSummaryHeader;
        ShowSummaryBox(frame, 60, shown, model.summary, -1);
    }
}

bool NetStatusShown(const PanelRoles& frame)
{
    return StationNetwork().StatusOpen() && frame.strips.netStatCheck && frame.strips.netStatCheck->GetValue();
}

void SetGridHeaders(const PanelRoles& frame, const char* first, const char* others)
{
    if (!frame.strips.logGrid)
        return;
    for (int c = 0; c < frame.strips.logGrid->GetNumberCols(); ++c)
        frame.strips.logGrid->SetColLabelValue(c, T(c == 0 ? first : others));
}

void BuildLocatorEditForm(EditFormControls& form, const ContestDescriptor& described)
{
    wxWindow* window = form.FormWindow();
    const LoadedQso& loaded = form.loaded;
    form.bandChoice =
        form.MakeChoice(IdEditBand, wxPoint(20, 110), LocatorVhfBands(), loaded.band, texts::EditBandTip);
    std::vector<wxString> modes = LocatorVhfModes();
    // The swap relies on the shared mode list having at least four entries, with AM third and FM
    // fourth.
    if (described.edit.fmBeforeAm)
        std::swap(modes[2], modes[3]);  // "FM " before "AM "
    form.modeChoice = form.MakeModeChoice(modes);
    form.MakeLabels(texts::EditRptNbr, texts::EditRptNbr, texts::EditWLctrName);
    MakeFormLabel(window, T(texts::EditActvLctr), wxPoint(490, 210));
    form.MakeSentNumber(SpacedSerial(loaded.nmbSent), 40);
    form.MakeReceivedField(texts::EditSerialTip, true);

    wxArrayString locators;
    SplitActivatedLocators(Shell().ContestFolder, locators);
    // The choice is built around the locator stored with the contact, not the one now active in
    // the configuration.
    const EditLocatorChoice c = EditActivatedChoice(locators, loaded.aLctr);
    wxArrayString items;
    for (const wxString& item : c.items)
        items.Add(item);
    form.actvLctrChoice = new wxChoice(window, IdEditActvLctr, wxPoint(490, 230), wxSize(120, 28), items);
    SetFontIf(form.actvLctrChoice, Font11ArialBold);
    if (c.selection >= 0)
        form.actvLctrChoice->SetSelection(c.selection);
    form.actvLctrChoice->SetToolTip(T(texts::EditActvLctrTip));
    // Comes last, when the activated-locator choice already exists and has its selection.
    form.RefreshLocatorDistance();
}
