// The main window's commands: band range, band, mode and option controls,
// the pick lists, Recall Last and F3, Edit QSO and the grids' double-click,
// Set Serial, View Log, the backup button, the manual clock's spinners and
// the periodic duties (ready-to-log colour, auto-log question, contest clock,
// period countdown, minute refresh, backup schedule, post-contest start).
// The decisions are the core's (band_mode_rules, recall, serial_rules,
// manual_time, periodic_duties, contest_clock, backup_settings); these
// handlers read the controls and show what comes back.
#include "contests/contest_table.h"
#include "core/destroy_control_ui.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "edit/edit_ui.h"
#include "core/clock.h"
#include "core/fonts_ui.h"
#include "core/settings.h"
#include "hardware/rig_link.h"
#include "shell/backup_progress_ui.h"
#include "shell/backup_settings.h"
#include "contests/entry_dispatch.h"
#include "shell/command_texts.h"
#include "shell/contest_clock.h"
#include "contests/frame_helpers_ui.h"
#include "core/frame_layout.h"
#include "core/label_ui.h"
#include "shell/manual_time.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/periodic.h"
#include "shell/periodic_duties.h"
#include "shell/quon_frame_ui.h"
#include "shell/recall.h"
#include "shell/serial_dialog_ui.h"
#include "core/serial_rules.h"
#include "core/shell_state.h"
#include "review/view_ui.h"
#include "windows/viewlog_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <vector>

namespace {

// Where a block countdown goes in the right strip: below the contest clock
// (at layoutBottom - 80, two lines), above the strip's foot (layoutBottom +
// 25).
constexpr int PeriodClockAboveBottom = 35;

// Gives an empty text both for a missing box and for a box with nothing selected. Callers can pass
// any box pointer without a check, but cannot tell the two cases apart.
wxString SelectedLabel(const wxRadioBox* box)
{
    if (!box || box->GetSelection() == wxNOT_FOUND)
        return wxString();
    return box->GetStringSelection();
}

// A missing box reads as item 0, while a box with nothing selected gives wxNOT_FOUND (-1). Code
// that must know whether the box exists passes a separate flag, such as hasRangeBox.
int Selection(const wxRadioBox* box) { return box ? box->GetSelection() : 0; }

// A missing box gives an empty list, so the rules functions see "no modes" instead of a null
// pointer.
std::vector<wxString> ItemsOf(const wxRadioBox* box)
{
    std::vector<wxString> items;
    if (box)
        for (unsigned i = 0; i < box->GetCount(); ++i)
            items.push_back(box->GetString(i));
    return items;
}

wxArrayString ArrayOf(const std::vector<wxString>& items)
{
    wxArrayString array;
    for (const wxString& item : items)
        array.Add(item);
    return array;
}

// The match is case-sensitive, and a label the box does not hold leaves the selection as it is.
// SetSelection sends no event, so OnRadioBox does not run; a caller that needs the mode step must
// start it itself, as OnCheckBox does.
void SelectLabel(wxRadioBox* box, const wxString& label)
{
    if (!box)
        return;
    const int item = box->FindString(label, true);
    if (item != wxNOT_FOUND)
        box->SetSelection(item);
}

// A value the program puts back into an entry field for the operator to
// accept or type over (Recall Last, F3): the handlers see a change event
// that they leave alone, and the whole text is selected.
void OfferRecalled(msTextCtrl* field, const wxString& text)
{
    if (!field)
        return;
    field->SetValue(text);
    field->Offer(text);
}

// A field write by the program; `event` false writes without a change event.
void WriteText(msTextCtrl* field, const wxString& text, bool event)
{
    if (!field)
        return;
    if (event)
        field->SetValue(text);
    else
        field->ChangeValue(text);
    // Typing then continues behind the written text, whichever of the two calls wrote it.
    field->SetInsertionPointEnd();
}

// Labels that are already empty are skipped, which spares them a needless redraw.
void EmptyLabel(wxStaticText* label)
{
    if (label && !label->GetLabel().empty())
        SetLabelText(label, wxEmptyString);
}

wxColour ColourOf(const RgbColour& c) { return wxColour(c.red, c.green, c.blue); }

// The state the frame's log windows set when they are activated.
bool AllLogActive() { return Shell().VLogActive != 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Band range, band, mode, worked type, candidate country

void QuonFrame::OnRadioBox(wxCommandEvent& event)
{
    // The range, band and mode cases work alike: they copy the state of the controls into a plain
    // context, let a rules function work out a step, and then apply that step to the controls that
    // exist. The worked type and country cases act directly.
    ShellState& shell = Shell();
    ContestConfig& record = Config();
    const ContestDescriptor& described = DescriptorOf(shell.ContestNumber);

    // Shared by the band box and the range box. It reads the member bandBox when it runs, not when
    // it is defined, so after the range case has replaced the box it works on the new one.
    auto bandStep = [&]() {
        if (!bandBox)
            return;
        BandStepContext context;
        context.bandLabel = SelectedLabel(bandBox);
        context.bandSelection = Selection(bandBox);
        context.modes = ItemsOf(modeBox);
        // Here -1 stands for "no mode box"; Selection() would give 0, which is also a real item.
        context.modeSelection = modeBox ? modeBox->GetSelection() : -1;
        context.hasRangeBox = bandRangeBox != nullptr;
        context.rangeSelection = Selection(bandRangeBox);
        context.hasExchSent = exchSent != nullptr;
        context.sentReport = exchSent ? exchSent->GetValue() : wxString();
        context.rigDrivesAlara = RigLinkUp() && rigBox && rigBox->GetStringSelection() != wxT("Manual");
        context.hasFreqBox = freqBox != nullptr;
        // The field alone is not enough: the descriptor must also say that the contest has a power
        // entry, otherwise fifthField is not treated as one.
        context.hasPowerField = fifthField != nullptr && described.entryPowerField;
        const BandStep step = ApplyBandSelection(described, context, record, shell);
        // From here on each flag of the step is tested together with its control, because a
        // contest need not have built that control. A flag without its control is dropped
        // silently.
        if (step.untickDig && digCheck)
            digCheck->SetValue(false);
        // The index comes from the rules and not from the box, so it is checked against the item
        // count; wxRadioBox does not accept an index outside its items.
        if (step.selectMode && modeBox && step.modeSelection >= 0 &&
            step.modeSelection < static_cast<int>(modeBox->GetCount()))
            modeBox->SetSelection(step.modeSelection);
        if (step.setModeBoxEnabled && modeBox)
            modeBox->Enable(step.modeBoxEnabled);
        // Enable(4, ...) addresses the fifth item, so the box must hold at least five: a count of
        // 5 passes the test, a count of 4 does not.
        if (modeBox && modeBox->GetCount() > 4 &&
            described.entry.bandStepMode == BandStepMode::EchoLink)
            modeBox->Enable(4, step.enableVoipItem);
        if (step.writePower && fifthField)
            fifthField->Offer(step.powerText);
        if (step.writeSent && exchSent)
            exchSent->Offer(step.sentText);
        // White is taken as the neutral colour: a call field that is already white needs no reset.
        if (step.resetEntryColours && callSign && callSign->GetBackgroundColour() != *wxWHITE)
            SetEntryStatusColour(*this, 0);
        if (step.showSerial && infoLabel1)
            SetLabelText(infoLabel1, step.serialText);
        if (step.setFreq && freqBox)
            freqBox->SetValue(step.freqText);
        // An empty name means that no refresh is wanted; the same convention holds for the other
        // steps applied by these handlers. The focus goes back to the entry only along with a
        // refresh.
        if (!step.refresh.empty()) {
            RequestRefresh(true, step.refresh);
            if (focusField)
                focusField->SetFocus();
        }
    };

    switch (event.GetId()) {
    case IdBandRangeBox: {
        if (!bandRangeBox)
            return;
        // Everything wanted from the old band and mode boxes is read here, before the band box is
        // destroyed further down.
        BandRangeContext context;
        context.rangeSelection = bandRangeBox->GetSelection();
        context.leavingBandSelection = Selection(bandBox);
        context.leavingModeLabel = SelectedLabel(modeBox);
        context.rigSetsBand = rigBox && rigBox->GetStringSelection() != wxT("Manual");
        const BandRangeStep step = ApplyBandRange(described, context, record);
        // Such a range change leaves the list of bands alone, so it returns before the band box is
        // rebuilt and without a band step.
        if (step.scoreOnly) {
            RequestRefresh(true, step.refresh);
            if (focusField)
                focusField->SetFocus();
            return;
        }
        // The items of a wxRadioBox are fixed when it is created, so a new list of bands needs a
        // new box in the same place.
        DestroyControl(bandBox);
        bandBox = new wxRadioBox(leftPanel, IdBandBox, wxEmptyString, wxPoint(110, 20), wxSize(70, 300),
                                 ArrayOf(step.bands), 1, wxRA_SPECIFY_COLS, wxDefaultValidator,
                                 T(command_texts::BandBoxName));
        // An index outside the new list, -1 for example, leaves the box with the selection it was
        // created with.
        if (step.bandSelection >= 0 && step.bandSelection < static_cast<int>(bandBox->GetCount()))
            bandBox->SetSelection(step.bandSelection);
        if (step.disableBandBox)
            bandBox->Disable();
        if (step.setEntrySeq && entrySeqCheck) {
            entrySeqCheck->SetValue(step.entrySeqTicked);
            entrySeqCheck->Enable(step.entrySeqEnabled);
        }
        // SetSelection above sent no event, so the band step has to be run by hand. It comes after
        // the rebuild because it reads the label and index of the new box.
        if (step.runBandStep)
            bandStep();
        break;
    }
    case IdBandBox:
        bandStep();
        break;
    case IdModeBox: {
        if (!modeBox)
            return;
        ModeStepContext context;
        context.modeLabel = SelectedLabel(modeBox);
        context.modeSelection = modeBox->GetSelection();
        context.bandSelection = Selection(bandBox);
        context.hasRangeBox = bandRangeBox != nullptr;
        context.rangeSelection = Selection(bandRangeBox);
        context.hasExchSent = exchSent != nullptr;
        context.hasFreqBox = freqBox != nullptr;
        context.hasPowerField = fifthField != nullptr && described.entryPowerField;
        context.rigSelected = RigLinkUp() && rigBox && rigBox->GetStringSelection() != wxT("Manual");
        const ModeStep step = ApplyModeSelection(described, context, record, shell);
        if (step.writeSent && exchSent) {
            exchSent->Offer(step.sentText);
            if (focusField)
                focusField->SetFocus();
        }
        if (step.setFreq && freqBox)
            freqBox->SetValue(step.freqText);
        // step.updateAerial: the aerial switching follows the mode here.
        if (step.resetEntryColours && callSign && callSign->GetBackgroundColour() != *wxWHITE)
            SetEntryStatusColour(*this, 0);
        if (step.writePower && fifthField)
            fifthField->Offer(step.powerText);
        // The band box is made anew for the same reason as in the range case: its items cannot be
        // exchanged. Unlike there, no band step follows.
        if (step.rebuildBandBox) {
            DestroyControl(bandBox);
            bandBox = new wxRadioBox(leftPanel, IdBandBox, wxEmptyString, wxPoint(110, 20), wxSize(70, 300),
                                     ArrayOf(step.bands), 1, wxRA_SPECIFY_COLS, wxDefaultValidator,
                                     T(command_texts::BandBoxName));
            bandBox->SetToolTip(T(command_texts::BandBoxTip));
            if (step.bandSelection >= 0 && step.bandSelection < static_cast<int>(bandBox->GetCount()))
                bandBox->SetSelection(step.bandSelection);
            if (step.disableBandBox)
                bandBox->Disable();
        }
        // The mode step itself chooses between a full refresh and the logging grid only
        // (refreshAll); the band step asks for the full one whenever it names a refresh.
        if (!step.refresh.empty()) {
            RequestRefresh(step.refreshAll, step.refresh);
            if (focusField)
                focusField->SetFocus();
        }
        break;
    }
    case IdWorkedTypeBox: {
        if (!workedTypeBox)
            return;
        const NameRewrite rewrite =
            WorkedTypeName(nameCmnt ? nameCmnt->GetValue() : wxString(), SelectedLabel(workedTypeBox));
        // This write raises the change event, unlike the pick lists' write to the received field,
        // so the name field's handlers see the new text.
        if (rewrite.write)
            WriteText(nameCmnt, rewrite.text, true);
        RequestRefresh(true, T(command_texts::RefreshRadioWorkedType));
        if (focusField)
            focusField->SetFocus();
        break;
    }
    case IdCountryBox:
        // The chosen country is kept in the frame after this event; Recall Last sets the same
        // member. The false asks for the logging grid only.
        qsoCountry = event.GetString();
        RequestRefresh(false, T(command_texts::RefreshRadioCountry));
        if (focusField)
            focusField->SetFocus();
        break;
    default:
        break;
    }
}

void QuonFrame::OnRadioOrder(wxCommandEvent&)
{
    if (!tableOrderBox)
        return;
    // Without a settings object the order is not stored, but the refresh below still runs.
    if (Settings* settings = Shell().AppConfig)
        StoreTableOrder(*settings, tableOrderBox->GetSelection());
    RequestRefresh(false, T(command_texts::RefreshRadioOrder));
    if (focusField)
        focusField->SetFocus();
}

void QuonFrame::OnCheckBox(wxCommandEvent& event)
{
    const int id = event.GetId();
    const bool ticked = event.IsChecked();
    const CheckBoxStep step =
        ApplyCheckBox(id, ticked, exchSent ? exchSent->GetValue() : wxString(), Config(), Shell());
    // SelectLabel only changes what the two boxes show. Whatever has to follow from the new mode
    // is left to the mode step further down, if the step asks for it.
    if (step.echoLinkOn) {
        SelectLabel(bandBox, T(command_texts::EchoLinkBand));
        SelectLabel(modeBox, T(command_texts::VoipMode));
        if (rigBox)
            rigBox->Disable();
    }
    if (step.enableRigBox && rigBox)
        rigBox->Enable();
    if (step.writeSent && exchSent)
        exchSent->Offer(step.sentText);
    if (step.updateRigPanel)
        DoRigPanel();
    if (step.selectDig)
        SelectLabel(modeBox, T(command_texts::DigMode));
    // The selections made above sent no event, so a made-up radio box event runs the mode case of
    // OnRadioBox. That case reads modeBox itself, so this must stay below the SelectLabel calls,
    // or it would work with the previous mode.
    if (step.runModeStep && modeBox) {
        wxCommandEvent mode(wxEVT_RADIOBOX, IdModeBox);
        mode.SetInt(modeBox->GetSelection());
        OnRadioBox(mode);
    }
    if (!step.refresh.empty())
        RequestRefresh(false, step.refresh);
    if (step.focusBack && focusField)
        focusField->SetFocus();
}

// ---------------------------------------------------------------------------
// Pick lists

namespace {

// The common end of the shire and state picks: bell, serial line, received text and refresh, each
// only if the pick asks for it, and then the focus.
void ShowEntryPick(QuonFrame& f, const EntryPick& pick)
{
    if (pick.bell)
        wxBell();
    if (pick.showInfo && f.infoLabel1)
        SetLabelText(f.infoLabel1, pick.infoText);
    // Written without a change event; where the pick needs a refresh, it is requested explicitly
    // just below.
    if (pick.writeReceived && f.nmbRcvd)
        WriteText(f.nmbRcvd, pick.receivedText, false);
    if (!pick.refresh.empty())
        f.RequestRefresh(true, pick.refresh);
    // focusField is changed together with the real focus. Otherwise the next handler that ends
    // with focusField->SetFocus() would pull the operator back to the earlier field.
    msTextCtrl* target = pick.focusReceived ? f.nmbRcvd : f.callSign;
    if (target) {
        f.focusField = target;
        target->SetFocus();
    }
}

}  // namespace

void QuonFrame::OnMdnhdChoice(wxCommandEvent& event)
{
    const LocatorPick pick = PickActivatedLocator(event.GetString(), Config());
    if (pick.stored)
        RequestRefresh(true, T(command_texts::RefreshMdnhdChoice));
    // The choice box already shows the new item when this handler runs, so on a bell it is set
    // back to the item named by the pick. Setting it from the program does not call this handler
    // again.
    if (pick.bell) {
        if (ActivationChoice)
            ActivationChoice->SetStringSelection(pick.reselect);
        wxBell();
    }
    if (focusField)
        focusField->SetFocus();
}

void QuonFrame::OnShireChoice(wxCommandEvent& event)
{
    ShowEntryPick(*this, PickActivatedShire(DescriptorOf(Shell().ContestNumber), event.GetString(),
                                            callSign ? callSign->GetValue() : wxString(), Config()));
}

void QuonFrame::OnSPListChoice(wxCommandEvent& event)
{
    // An empty item ends here, before a bell, a text or the focus can change.
    const wxString item = event.GetString();
    if (item.empty())
        return;
    ShowEntryPick(*this, PickStateCode(DescriptorOf(Shell().ContestNumber), item,
                                       nmbRcvd ? nmbRcvd->GetValue() : wxString(),
                                       callSign ? callSign->GetValue() : wxString()));
}

// ---------------------------------------------------------------------------
// Recall Last, F3, Start QSO / Start NET, Edit QSO

void QuonFrame::OnButtonRecall(wxCommandEvent&)
{
    // Three outcomes are possible. markQsoStart turns the button into a start mark and returns at
    // once; a found contact is put into the fields; with nothing found, the fields keep their
    // text, but the message lines are still emptied and the call sign gets the focus.
    const RecalledContact r = RecallLastContact(SelectedLabel(bandBox));
    if (r.markQsoStart) {
        // The Station Log: Recall Last is "Start QSO".
        MarkQsoStart();
        return;
    }
    if (r.found) {
        // Nothing in this method enables these buttons again, so another step has to do it once
        // the recalled contact is dealt with.
        for (wxButton* button : {recallButton, viewLogButton, editQsoButton, configButton})
            if (button)
                button->Disable();
        SelectLabel(workedTypeBox, r.workedType);
        if (exchSent)
            exchSent->Offer(r.rptSent);
        if (r.showSerial && infoLabel1)
            SetLabelText(infoLabel1, r.serialText);
        qsoCountry = r.country;
        OfferRecalled(callSign, r.callSign);
        OfferRecalled(nmbRcvd, r.received);
        OfferRecalled(nameCmnt, r.name);
        // Selecting the band and mode this way raises no event, so no band or mode step runs and
        // the sent report offered above stays as it was in the recalled contact.
        SelectLabel(bandBox, r.band);
        SelectLabel(modeBox, r.mode);
    }
    EmptyLabel(msgLine1);
    EmptyLabel(msgLine2);
    EndRefusalMessages();
    if (!r.refresh.empty())
        RequestRefresh(true, r.refresh);
    FocusEntryField(callSign);
}

void QuonFrame::OnButtonRecallF3(wxCommandEvent&)
{
    // Fetches just the call sign, where Recall Last brings back a whole contact. If none is found,
    // the entry stays untouched, focus included; otherwise the focus moves on to the received
    // field, since the call is already filled in.
    const LastCallFetch fetch = RecallLastCallSign(DescriptorOf(Shell().ContestNumber));
    if (!fetch.found)
        return;
    OfferRecalled(callSign, fetch.callSign);
    RequestRefresh(true, fetch.refresh);
    FocusEntryField(nmbRcvd);
}

// The Station Log's Start QSO: the next contact starts now.
void QuonFrame::MarkQsoStart()
{
    // The false marks a single contact; OnButtonStartQso passes true for a net. The two starts
    // block each other: this one disables the Start NET button, and the net start disables the
    // recall button, which is Start QSO in the Station Log.
    const QsoStartMark mark = MarkQsoStartTime(Shell(), false);
    qsoStartDate = mark.date;
    qsoStartTime = mark.time;
    if (startTimeLabel)
        SetLabelText(startTimeLabel, mark.timeLabel);
    if (recallButton)
        recallButton->SetBackgroundColour(*wxGREEN);
    if (startNetButton)
        startNetButton->Disable();
    if (focusField)
        focusField->SetFocus();
}

void QuonFrame::OnButtonStartQso(wxCommandEvent& event)
{
    // Two kinds of start arrive here. An event with another identifier marks a single contact;
    // IdStartQsoButton is the one that goes on to the net start below.
    if (event.GetId() != IdStartQsoButton) {
        MarkQsoStart();
        return;
    }
    // Start NET: every contact logged until Clear shares this start.
    const QsoStartMark mark = MarkQsoStartTime(Shell(), true);
    qsoStartDate = mark.date;
    qsoStartTime = mark.time;
    if (startTimeLabel)
        SetLabelText(startTimeLabel, mark.timeLabel);
    const wxColour netColour(wxT("GREEN YELLOW"));
    if (startNetButton)
        startNetButton->SetBackgroundColour(netColour);
    if (recallButton)
        recallButton->Disable();
    // Becomes usable only after the shared start time has been stored above.
    if (logNetButton) {
        logNetButton->Enable();
        logNetButton->SetBackgroundColour(netColour);
    }
    if (focusField)
        focusField->SetFocus();
}

namespace {

// The contact of a row of the all-log grid, read from the rows it shows.
EditTarget AllLogEditTargetOf(const VLogChild* child, bool hasSelection, int row)
{
    // Takes the place of the window's rows when the all-log window or its panel does not exist, so
    // the call below needs no separate branch. It is static because `shown` refers to it and does
    // not copy it.
    static const VLogGrid none;
    const VLogGrid& shown = child && child->panel ? child->panel->Shown() : none;
    // The row number is a place among the rows shown. The function passed along translates such a
    // place into the contact's Seq value, so the lookup follows what the operator sees.
    return AllLogEditTarget(shown.RowCount(), hasSelection, row, [&shown](std::size_t r) { return shown.Seq(r); });
}

}  // namespace

void QuonFrame::OnGridDClick(wxGridEvent& event)
{
    // Tested first, so where editing is not allowed a double-click does nothing at all, not even
    // ring the bell.
    if (!EditAllowed(Config()))
        return;
    // The event carries the identifier of the grid that was clicked, so the two window-active
    // flags that OnButtonEdit supplies are not needed and are passed as false.
    const EditGrid grid = EditGridFor(event.GetId(), false, false);
    EditTarget target;
    // The logging grid is looked up by row and column, the all-log grid by row alone. The missing
    // logging grid is reported as having 0 rows.
    if (grid == EditGrid::LogGrid)
        target = LogGridEditTarget(logGridRows, event.GetRow(), event.GetCol(),
                                   logGrid ? logGrid->GetNumberRows() : 0);
    else if (grid == EditGrid::AllLogGrid)
        target = AllLogEditTargetOf(vlogChild, true, event.GetRow());
    if (target.bell)
        wxBell();
    if (target.run)
        RunContactEditor(target.key);
}

void QuonFrame::OnButtonEdit(wxCommandEvent& event)
{
    if (!EditAllowed(Config()))
        return;
    const ShellState& shell = Shell();
    // A click on the button does not tell which grid is meant, so the flags of the active windows
    // are passed along to decide it.
    const EditGrid grid = EditGridFor(event.GetId(), shell.LgngActive != 0, AllLogActive());
    EditTarget target;
    if (grid == EditGrid::LogGrid && logGrid) {
        // The logging grid works with its cursor cell, while the all-log grid below works with
        // whole selected rows.
        target = LogGridEditTarget(logGridRows, logGrid->GetGridCursorRow(), logGrid->GetGridCursorCol(),
                                   logGrid->GetNumberRows());
    } else if (grid == EditGrid::AllLogGrid && vlogGrid) {
        // With several rows selected, the first one listed is edited. With none, the row is -1 and
        // hasSelection is false, so rows[0] is not read from an empty array.
        const wxArrayInt rows = vlogGrid->GetSelectedRows();
        target = AllLogEditTargetOf(vlogChild, !rows.empty(), rows.empty() ? -1 : rows[0]);
    }
    if (target.bell)
        wxBell();
    if (target.run)
        RunContactEditor(target.key);
}

void QuonFrame::RunContactEditor(const wxString& key)
{
    // The editor runs to its end before the next line; its result is not looked at, so cancelling
    // and saving lead to the same clean-up.
    EditContact(this, key, GetField(Config().cf_Category));
    // Whatever the editor did, the entry starts afresh and every window
    // shows the log as it now is.
    wxCommandEvent clear(wxEVT_BUTTON);
    OnButtonClear(clear);
    RequestRefresh(true, wxString::FromUTF8(command_texts::RefreshEdit));
}

// ---------------------------------------------------------------------------
// Set Serial, View Log, backup

void QuonFrame::OnButtonSerial(wxCommandEvent&)
{
    // Only the result code leaves the inner block. The dialog is destroyed at its closing brace,
    // before the serial line is rewritten and the focus goes back to the entry.
    int result = SerialDialogCancelled;
    {
        SetSerialDialog dialog(this);
        dialog.DoSetSerial(SelectedLabel(bandBox));
        result = dialog.ShowModal();
    }
    const ContestDescriptor& described = DescriptorOf(Shell().ContestNumber);
    // AcceptSetSerial is called on every saved dialog; infoLabel1 decides only whether the text it
    // returns is shown. A cancelled dialog reaches neither call.
    if (result == SerialDialogSaved && infoLabel1)
        SetLabelText(infoLabel1, AcceptSetSerial(described));
    else if (result == SerialDialogSaved)
        AcceptSetSerial(described);
    if (focusField)
        focusField->SetFocus();
}

void QuonFrame::OnButtonView(wxCommandEvent&)
{
    RunViewDialog(this);
    wxCommandEvent clear(wxEVT_BUTTON, IdClearButton);
    OnButtonClear(clear);
}

void QuonFrame::OnButtonBackup(wxCommandEvent& event) { RunBackupButton(event.GetId()); }

// The identifier tells LoadBackupButton on whose behalf it is called; a click passes the event's
// own. The result says whether a backup folder is set, and is false straight away without a button
// or settings.
bool QuonFrame::RunBackupButton(int id)
{
    ShellState& shell = Shell();
    if (!backupButton || !shell.AppConfig)
        return false;
    const BackupButtonStep step = LoadBackupButton(shell, *shell.AppConfig, id);
    if (step.look != BackupButtonLook::Unchanged) {
        backupButton->SetBackgroundColour(step.look == BackupButtonLook::Automatic ? *wxGREEN : *wxCYAN);
        backupButton->SetForegroundColour(*wxBLACK);
        // Remembered because the backup schedule later paints its alert over the button (step 18
        // of RunPeriodicDuty); RunPendingBackup uses this value to bring the normal look back.
        BackupButtonColour = backupButton->GetBackgroundColour();
    }
    return step.folderSet;
}

void QuonFrame::RunPendingBackup()
{
    ShellState& shell = Shell();
    // This can be called repeatedly: it returns until a backup is pending and BackupStartsNow
    // agrees for the present millisecond time.
    if (!shell.BackupPending || !BackupStartsNow(shell, CurrentClock().NowMillis()))
        return;
    // Begin and End enclose the copy. Begin hands out the folder, and End is told whether the copy
    // succeeded, so both must run in this order around BackupWithProgress.
    const wxString folder = BeginPendingBackup(shell);
    // The alert colours are taken off before the copy starts, whatever its result will be.
    if (backupButton) {
        backupButton->SetForegroundColour(*wxBLACK);
        backupButton->SetBackgroundColour(BackupButtonColour);
    }
    const bool backedUp = BackupWithProgress(folder);
    if (EndPendingBackup(shell, backedUp)) {
        // The remembered colour is changed along with the button. If only the button were
        // repainted, the next pending backup would bring the earlier colour back.
        BackupButtonColour = ConfigButtonColour;
        if (backupButton) {
            backupButton->SetForegroundColour(*wxBLACK);
            backupButton->SetBackgroundColour(ConfigButtonColour);
        }
    }
}

// ---------------------------------------------------------------------------
// The manual clock

void QuonFrame::ShowManualClock(const wxString& date, const wxString& time)
{
    // ShowSpinStep may pass the text of these very labels. GetLabel returned it as a separate
    // string, so destroying the labels first does not harm the arguments.
    DestroyControl(dateLabel);
    DestroyControl(timeLabel);
    // Both labels are created at x 0 just to learn their drawn widths. PlaceManualClock then works
    // out the columns from those widths, and labels and spinners are moved there; their heights
    // stay 45 and 70.
    dateLabel = MakeLabel(entryPanel, date, wxPoint(0, 45), Font13Bold);
    timeLabel = MakeLabel(entryPanel, time, wxPoint(0, 70), Font13Bold);
    // Without the box, the place and size that PrepareContestControls gives it are used: x 115, y
    // 20, 150 wide and 80 high.
    const wxRect box = dateTimeBox ? dateTimeBox->GetRect() : wxRect(115, 20, 150, 80);
    // One width serves for all three spinners, which are created with the same default size and
    // style; without spinners it is 0.
    const int spinWidth = dateSpin ? dateSpin->GetSize().x : 0;
    const ManualClockPlaces p =
        PlaceManualClock(box.x, box.width, spinWidth, dateLabel->GetSize().x, timeLabel->GetSize().x);
    dateLabel->Move(p.dateTextX, 45);
    timeLabel->Move(p.timeTextX, 70);
    if (dateSpin)
        dateSpin->Move(p.dateSpinX, 45);
    if (hourSpin)
        hourSpin->Move(p.hourSpinX, 70);
    if (minuteSpin)
        minuteSpin->Move(p.minuteSpinX, 70);
}

void QuonFrame::ShowSpinStep(const SpinStep& step)
{
    // The stored time and date change only when the step says so, and shownDay moves together with
    // the date.
    if (step.timeChanged)
        manualTime = step.manualTime;
    if (step.dateChanged) {
        manualDate = step.manualDate;
        shownDay = step.shownDay;
    }
    // ShowManualClock rebuilds both labels, so the half that did not change is supplied from the
    // label on the screen. If only the minute changed, for example, the date text is read back
    // from dateLabel.
    if (step.timeChanged || step.dateChanged)
        ShowManualClock(step.dateChanged ? step.manualDate : (dateLabel ? dateLabel->GetLabel() : wxString()),
                        step.timeChanged ? step.timeLabel : (timeLabel ? timeLabel->GetLabel() : wxString()));
    if (!step.refresh.empty())
        RequestRefresh(true, step.refresh);
}

// Up and down differ only in the last argument; the event's identifier tells which of the three
// spinners was used.
void QuonFrame::OnSpinUp(wxSpinEvent& event) { ShowSpinStep(ApplySpin(Shell(), event.GetId(), true)); }

void QuonFrame::OnSpinDown(wxSpinEvent& event) { ShowSpinStep(ApplySpin(Shell(), event.GetId(), false)); }

// ---------------------------------------------------------------------------
// Periodic duties

void QuonFrame::RunPeriodicDuty(int step)
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();
    const ContestDescriptor& contest = DescriptorOf(shell.ContestNumber);
    const UtcTime& now = shell.UtcNow;
    // Each call carries out one duty, picked by its number; a number without a case does nothing.
    // `now` refers to the shell's own time and is not a copy.
    switch (step) {
    case 10: {  // ready-to-log colour of Log QSO
        if (!logQsoButton)
            return;
        // A field that does not exist is handed over as empty text, so the rule needs no pointers
        // to controls.
        ReadyToLogContext context;
        context.contest = &contest;
        context.hasRangeBox = bandRangeBox != nullptr;
        context.rangeSelection = Selection(bandRangeBox);
        context.callText = callSign ? callSign->GetValue() : wxString();
        context.receivedText = nmbRcvd ? nmbRcvd->GetValue() : wxString();
        context.nameText = nameCmnt ? nameCmnt->GetValue() : wxString();
        // The present look is read back from the button's colour, with no flag kept beside it.
        // Code that paints this button in some other colour therefore also changes what the rule
        // is told.
        context.showingDefault = logQsoButton->GetBackgroundColour() == ConfigButtonColour;
        switch (NextLogButtonLook(context, record)) {
        case LogButtonLook::Untouched:
            break;
        case LogButtonLook::Default:
            logQsoButton->SetBackgroundColour(ConfigButtonColour);
            break;
        case LogButtonLook::Ready:
            logQsoButton->SetBackgroundColour(ColourOf(ReadyToLogColour));
            break;
        case LogButtonLook::NotReady:
            logQsoButton->SetBackgroundColour(ColourOf(NotReadyToLogColour));
            break;
        }
        break;
    }
    case 11: {  // auto-log question
        const AutoLogAction action = TickAutoLog(shell, record.cf_AskSave, callSign ? callSign->GetValue() : wxString(),
                                                 nmbRcvd ? nmbRcvd->GetValue() : wxString());
        // The action is carried out through the normal button handlers with made-up events, so an
        // automatic save takes the same path as a click on Log QSO.
        if (action == AutoLogAction::LogQso) {
            wxCommandEvent click(wxEVT_BUTTON, IdLogQsoButton);
            click.SetEventObject(logQsoButton);
            OnButtonSave(click);
        } else if (action == AutoLogAction::Clear) {
            wxCommandEvent click(wxEVT_BUTTON, IdClearButton);
            OnButtonClear(click);
        }
        break;
    }
    case 13: {  // contest clock
        // The clock object knows nothing of the controls, so it is told whether the label exists;
        // it answers with flags that are applied below.
        const ContestClockUpdate u =
            PeriodicClocks().TickContestClock(shell, record, contest, now, ContestClockLabel != nullptr);
        // Deleting ends the duty for this second, so the update's create and text flags are not
        // looked at.
        if (u.deleteLabel) {
            DestroyControl(ContestClockLabel);
            break;
        }
        // A new label receives its text at creation, so the other branch is for an existing label,
        // and it writes only when the text differs. An unchanged text is not redrawn every second.
        if (u.createLabel && !ContestClockLabel && rightPanel)
            ContestClockLabel = MakeLabel(rightPanel, u.text, wxPoint(15, layoutBottom - 80), Font11ArialBold);
        else if (u.setLabelText && ContestClockLabel && ContestClockLabel->GetLabel() != u.text)
            SetLabelText(ContestClockLabel, u.text);
        break;
    }
    case 14: {  // period countdown
        // A second result of TickPeriod beside the label step. It is acted on at the end of this
        // case, so a refresh is requested even when the label has just been deleted.
        MinuteRefresh refresh;
        const PeriodLabelStep p = PeriodicClocks().TickPeriod(record, contest, now, refresh);
        if (p.deleteLabel) {
            DestroyControl(PeriodClockLabel);
        } else if (!PeriodClockLabel && leftPanel) {
            // Created at its usual place first, because the overlap test below needs the size the
            // text really takes up when drawn.
            PeriodClockLabel = MakeLabel(leftPanel, p.text, wxPoint(p.x, p.y));
            // A countdown whose place meets the place of Recall Last in the
            // narrow layout goes to the foot of the right strip, below the
            // contest clock: in every layout, so that it stands in one place
            // in every session (the wide layout may come only after it).
            wxRect text = PeriodClockLabel->GetRect();
            int descent = 0;
            PeriodClockLabel->GetTextExtent(wxT("g"), nullptr, nullptr, &descent);
            text.height -= descent;  // the last line's digits reach no lower
            const WindowRect recall = NarrowRecallPlace(contest.entryPowerField);
            if (rightPanel && text.Intersects(wxRect(recall.x, recall.y, recall.w, recall.h))) {
                // The new place lies on another panel, so the label is destroyed and made again
                // with rightPanel as its parent. Later seconds find it existing and only change
                // its text.
                DestroyControl(PeriodClockLabel);
                PeriodClockLabel = MakeLabel(rightPanel, p.text, wxPoint(15, layoutBottom - PeriodClockAboveBottom));
            }
        } else if (PeriodClockLabel && PeriodClockLabel->GetLabel() != p.text) {
            // This branch leaves parent and place alone, so a label that went to the right strip
            // stays there while its text counts down.
            SetLabelText(PeriodClockLabel, p.text);
        }
        // The foot of the right strip moves with the window's height.
        if (PeriodClockLabel && PeriodClockLabel->GetParent() == rightPanel &&
            PeriodClockLabel->GetPosition().y != layoutBottom - PeriodClockAboveBottom)
            PeriodClockLabel->Move(15, layoutBottom - PeriodClockAboveBottom);
        if (refresh.refresh)
            RequestRefresh(refresh.all, refresh.name);
        break;
    }
    case 17: {  // minute refresh triggers
        const MinuteRefresh refresh = PeriodicClocks().TickMinute(contest, now);
        if (refresh.refresh)
            RequestRefresh(refresh.all, refresh.name);
        break;
    }
    case 18: {  // backup schedule
        // The alert colours are painted on the button only; BackupButtonColour keeps the normal
        // look, which RunPendingBackup puts back.
        const BackupScheduleStep s = TickBackupSchedule(shell, backupButton != nullptr, now);
        if (s.alert == BackupAlert::Automatic && backupButton) {
            backupButton->SetForegroundColour(*wxWHITE);
            backupButton->SetBackgroundColour(*wxRED);
        } else if (s.alert == BackupAlert::Reminder && backupButton) {
            backupButton->SetForegroundColour(*wxBLACK);
            backupButton->SetBackgroundColour(*wxWHITE);
        }
        // The bell is independent of the two colour branches and can ring when neither has
        // applied.
        if (s.bell)
            wxBell();
        break;
    }
    case 21: {  // start of post-contest entry
        // Only the value 1 runs the start. Other places, such as PrepareContestControls, treat any
        // nonzero value as post-contest entry.
        if (shell.PostContestMode != 1)
            return;
        // The item lists are passed along so that the answer can name band and mode by their index
        // in these very boxes.
        const PostContestStart start =
            StartPostContestEntry(contest, SelectedLabel(bandBox), ItemsOf(bandBox), ItemsOf(modeBox));
        // PrepareContestControls leaves the spinners alone in post-contest mode, so earlier ones
        // may still exist. Without this, a second set would be laid over them.
        DestroyControl(dateSpin);
        DestroyControl(hourSpin);
        DestroyControl(minuteSpin);
        const long style = wxSP_VERTICAL | wxSP_ARROW_KEYS;
        // These positions are only starting places: ShowManualClock below moves all three next to
        // the measured labels, so the spinners must be created before that call.
        dateSpin =
            new wxSpinButton(entryPanel, IdDateSpin, wxPoint(120, 45), wxDefaultSize, style, wxT("wxSpinButton"));
        hourSpin =
            new wxSpinButton(entryPanel, IdHourSpin, wxPoint(138, 65), wxDefaultSize, style, wxT("wxSpinButton"));
        minuteSpin =
            new wxSpinButton(entryPanel, IdMinuteSpin, wxPoint(227, 65), wxDefaultSize, style, wxT("wxSpinButton"));
        // Band, mode and sent report are preset only when the start was taken from a contact;
        // otherwise the controls keep what they show. The indexes are checked against the boxes as
        // in the band step.
        if (start.fromContact) {
            if (bandBox && start.bandSelection >= 0 && start.bandSelection < static_cast<int>(bandBox->GetCount()))
                bandBox->SetSelection(start.bandSelection);
            if (modeBox && start.modeSelection >= 0 && start.modeSelection < static_cast<int>(modeBox->GetCount()))
                modeBox->SetSelection(start.modeSelection);
            if (start.writeSent && exchSent)
                exchSent->Offer(start.sentText);
        }
        // The date exists in two forms, manualDate to keep and dateLabel to show, while the time
        // uses one text for both. ShowManualClock only displays, so the members are set here.
        manualDate = start.manualDate;
        shownDay = start.shownDay;
        manualTime = start.manualTime;
        ShowManualClock(start.dateLabel, start.manualTime);
        DestroyControl(ContestClockLabel);
        DestroyControl(PeriodClockLabel);
        ReInitGridDo();
        break;
    }
    default:
        break;
    }
}
