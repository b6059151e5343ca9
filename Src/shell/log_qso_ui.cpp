// Log QSO and the entry walk, the handlers of the operator's edits in the
// entry fields, Clear, and the special keys the fields queue for the tick.
#include "shell/log_qso_ui.h"

#include "contests/contest_table.h"
#include "contests/contest_table_ui.h"
#include "core/number_text.h"
#include "contests/entry_dispatch.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/recall.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"
#include "core/entry_keys.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

LogQsoStandIn& StandIn()
{
    static LogQsoStandIn standIn;
    return standIn;
}

// Writes a field edit back without a change event.
void WriteField(msTextCtrl* field, const FieldEdit& edit)
{
    if (!field)
        return;
    if (edit.bell)
        wxBell();
    if (!edit.write)
        return;
    if (field->GetValue() != edit.text)
        field->ChangeValue(edit.text);
    field->SetInsertionPoint(edit.insertion);
}

wxString SelectedLabel(const wxRadioBox* box)
{
    if (!box || box->GetSelection() == wxNOT_FOUND)
        return wxString();
    return box->GetStringSelection();
}

void SelectLabel(wxRadioBox* box, const wxString& label)
{
    if (!box)
        return;
    const int item = box->FindString(label, true);
    if (item != wxNOT_FOUND)
        box->SetSelection(item);
}

// Whether the field's change came from the operator's keys.  The toolkit
// keeps the field marked as changed until told otherwise, so the mark is
// taken here: a later write by the program (with or without a change event)
// then finds the field unmarked and runs no rule.
bool TakeOperatorEdit(msTextCtrl* field)
{
    if (!field || !field->IsModified())
        return false;
    field->DiscardEdits();
    return true;
}

void EmptyLabel(wxStaticText* label)
{
    if (label && !label->GetLabel().empty())
        SetLabelText(label, wxEmptyString);
}

}  // namespace

void SetLogQsoStandIn(LogQsoStandIn standIn) { StandIn() = std::move(standIn); }

// ---------------------------------------------------------------------------
// Fields and focus

msTextCtrl* QuonFrame::EntryFieldOf(EntryField field) const
{
    switch (field) {
    case EntryField::CallSign:
        return callSign;
    case EntryField::ExchSent:
        return exchSent;
    case EntryField::NmbRcvd:
        return nmbRcvd;
    case EntryField::NameCmnt:
        return nameCmnt;
    case EntryField::FifthField:
        return fifthField;
    case EntryField::None:
        break;
    }
    return nullptr;
}

namespace {

const EntryField EntryOrder[] = {EntryField::CallSign, EntryField::ExchSent, EntryField::NmbRcvd,
                                 EntryField::NameCmnt, EntryField::FifthField};

}  // namespace

EntryField QuonFrame::FocusedEntryField() const
{
    for (EntryField f : EntryOrder) {
        const msTextCtrl* field = EntryFieldOf(f);
        if (field && field->hasFocus)
            return f;
    }
    return EntryField::None;
}

EntryField QuonFrame::EntryFieldNamed(const msTextCtrl* control) const
{
    for (EntryField f : EntryOrder)
        if (control && EntryFieldOf(f) == control)
            return f;
    return EntryField::None;
}

void QuonFrame::FocusEntryField(msTextCtrl* field)
{
    if (!field)
        return;
    focusField = field;
    field->SetFocus();
    field->SelectOffer();
}

void QuonFrame::TrackEntryFocus()
{
    for (msTextCtrl* field : {callSign, exchSent, nmbRcvd, nameCmnt, fifthField}) {
        if (field && field->hasFocus) {
            focusField = field;
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Log QSO

void QuonFrame::ShowLogMessages(const wxString& line1, const wxString& line2, bool refused)
{
    msgText1 = line1;
    msgText2 = line2;
    if (msgLine2)
        SetLabelText(msgLine2, msgText2);
    if (msgLine1)
        SetLabelText(msgLine1, msgText1);
    // A refusal that says nothing leaves the painters free.
    refusalStands = refused && !(line1.empty() && line2.empty());
}

void QuonFrame::DisableWorkedList()
{
    if (workedListButton)
        workedListButton->Disable();
}

void QuonFrame::DisableStatistics()
{
    if (statisticsButton)
        statisticsButton->Disable();
}

void QuonFrame::EndRecall()
{
    for (wxButton* button : {recallButton, viewLogButton, editQsoButton, configButton})
        if (button)
            button->Enable();
}

void QuonFrame::UnmarkQsoStart()
{
    if (recallButton && clearButton)
        recallButton->SetBackgroundColour(clearButton->GetBackgroundColour());
}

void QuonFrame::OnButtonSave(wxCommandEvent& event)
{
    ShellState& shell = Shell();
    const ContestDescriptor& contest = DescriptorOf(shell.ContestNumber);
    const LogQsoDispatch dispatch = contest.logQso;
    if (dispatch == LogQsoDispatch::Nothing)
        return;
    EndRefusalMessages();
    // A contest without rules stores nothing: its Log QSO only resets the
    // entry.
    bool stored = dispatch == LogQsoDispatch::ResetOnly;
    if (dispatch == LogQsoDispatch::Member) {
        // The member reads the call as it is logged: "3ABC" with "VK"
        // ticked is VK3ABC.
        const wxString typed = callSign ? callSign->GetValue() : wxString();
        const wxString call = CallToLog();
        if (callSign && call != typed)
            callSign->ChangeValue(call);
        stored = LogContestQso(event);
        // A refused call stays as the operator typed it.
        if (!stored && callSign && callSign->GetValue() == call && call != typed)
            callSign->ChangeValue(typed);
    }

    RequestRefresh(true, T(texts::RefreshOnButtonSave));
    // The entry is made ready for the next contact once this one is stored;
    // a refused one keeps what was typed and chosen.
    if (stored) {
        if (LogQsoResetsReport(contest)) {
            const ModeReport report = ReportForMode(SelectedLabel(modeBox));
            StoreModeReport(report);
            if (exchSent)
                exchSent->Offer(report.report);
        }
        SelectLabel(workedTypeBox, wxT("M"));
    }
    FocusEntryField(callSign);
    // A refused contact names the field at fault: it gets the focus now,
    // before the operator's next key.
    ServePendingKeyAtOnce();
}

bool QuonFrame::LogContestQso(wxCommandEvent& event)
{
    logQsoStored = false;
    if (StandIn())
        return StandIn()(*this, event);
    // The contest's panel logs (19 has none, 26 no rules).
    if (ContestPanel* panel = PanelOf(Shell().ContestNumber))
        panel->LogQso(panelRoles_, event);
    return logQsoStored;
}

// ---------------------------------------------------------------------------
// The entry walk

void QuonFrame::OnTextEnter(wxCommandEvent& event)
{
    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);
    EntryField focused = FocusedEntryField();
    if (focused == EntryField::None) {
        // The field that raised Enter has the focus, also when the toolkit
        // has not told it yet.
        switch (event.GetId()) {
        case IdCallSign:
            focused = EntryField::CallSign;
            break;
        case IdExchSent:
            focused = EntryField::ExchSent;
            break;
        case IdNmbRcvd:
            focused = EntryField::NmbRcvd;
            break;
        case IdNameCmnt:
            focused = EntryField::NameCmnt;
            break;
        case IdFifthField:
            focused = EntryField::FifthField;
            break;
        default:
            break;
        }
    }
    const bool entrySeq = entrySeqCheck && entrySeqCheck->GetValue();
    const EnterStep step =
        EnterWalk(contest, focused, exchSent != nullptr, entrySeq,
                  nmbRcvd ? nmbRcvd->GetValue() : wxString());
    switch (step.action) {
    case EnterAction::Focus:
        FocusEntryField(EntryFieldOf(step.target));
        if (step.vkShiresNotice && PainterMayWriteMessages()) {
            EmptyLabel(msgLine1);
            RequestRefresh(false, T(texts::RefreshOnTextEnter));
        }
        break;
    case EnterAction::FocusSentAfterFirst:
        if (exchSent) {
            FocusEntryField(exchSent);
            exchSent->SetInsertionPoint(1);
        }
        break;
    case EnterAction::LogQso: {
        wxCommandEvent click(wxEVT_BUTTON, IdLogQsoButton);
        click.SetEventObject(logQsoButton);
        OnButtonSave(click);
        break;
    }
    }
}

// ---------------------------------------------------------------------------
// The operator's edits

void QuonFrame::OnCallSign(wxCommandEvent&)
{
    if (!TakeOperatorEdit(callSign))
        return;
    EndRefusalMessages();
    ShellState& shell = Shell();
    EmptyLabel(msgLine1);
    const FieldEdit edit = FilterCallSign(callSign->GetValue(), callSign->GetInsertionPoint());
    const bool rangeBox = bandRangeBox != nullptr;
    // An offered name goes with the call it was offered for; a name the
    // operator typed stays (a mended call keeps it).
    if (nameCmnt && !nameCmnt->HoldsTypedText() &&
        CallChangeEmptiesName(DescriptorOf(shell.ContestNumber), rangeBox,
                              rangeBox ? bandRangeBox->GetSelection() : -1))
        nameCmnt->ChangeValue(wxEmptyString);
    WriteField(callSign, edit);
    RequestRefresh(false, T(texts::RefreshOnCallSign));
    shell.EntryFreq = shell.RigFreqShown;
}

wxString QuonFrame::CallToLog() const
{
    const wxString typed = callSign ? callSign->GetValue() : wxString();
    return CallWithPrefix(typed, prefixCheck && prefixCheck->GetValue() ? prefixCheck->GetLabel() : wxString());
}

void QuonFrame::OnRptSent(wxCommandEvent&)
{
    if (!TakeOperatorEdit(exchSent))
        return;
    EndRefusalMessages();
    EmptyLabel(msgLine1);
    WriteField(exchSent, CutSentReport(DescriptorOf(Shell().ContestNumber), exchSent->GetValue(),
                                       exchSent->GetInsertionPoint(), Shell().ContestModeSel));
}

void QuonFrame::OnNmbRcvd(wxCommandEvent&)
{
    if (!TakeOperatorEdit(nmbRcvd))
        return;
    EndRefusalMessages();
    const ShellState& shell = Shell();
    const ContestDescriptor& described = DescriptorOf(shell.ContestNumber);
    const ReceivedContext context =
        MakeReceivedContext(described, shell.ContestModeSel, Config(), callSign ? callSign->GetValue() : wxString());
    const ReceivedEdit edit = EditReceived(described, context, nmbRcvd->GetValue(), nmbRcvd->GetInsertionPoint());
    WriteField(nmbRcvd, edit.field);
    if (edit.setMsgLine1 && msgLine1)
        SetLabelText(msgLine1, edit.msgLine1);
    if (edit.clearMsgLine2)
        EmptyLabel(msgLine2);
    if (edit.focusReceived)
        nmbRcvd->SetFocus();
    if (!edit.refresh.empty())
        RequestRefresh(false, edit.refresh);
}

void QuonFrame::OnNameCmnt(wxCommandEvent&)
{
    if (!TakeOperatorEdit(nameCmnt))
        return;
    EndRefusalMessages();
    const NameEdit edit =
        EditNameComment(DescriptorOf(Shell().ContestNumber), nameCmnt->GetValue(), nameCmnt->GetInsertionPoint());
    if (edit.clearMsgLine2)
        EmptyLabel(msgLine2);
    if (edit.dropBearing && countryCtrls[2]) {
        countryCtrls[2]->Destroy();
        countryCtrls[2] = nullptr;
    }
    if (edit.selectWorkedType)
        SelectLabel(workedTypeBox, edit.workedType);
    WriteField(nameCmnt, edit.field);
    if (!edit.refresh.empty())
        RequestRefresh(edit.refreshAll, edit.refresh);
    if (edit.focusBack && focusField)
        focusField->SetFocus();
}

void QuonFrame::OnNmbSent(wxCommandEvent&)
{
    if (!TakeOperatorEdit(fifthField))
        return;
    EndRefusalMessages();
    const PowerEdit edit = EditTxPower(fifthField->GetValue(), fifthField->GetInsertionPoint());
    WriteField(fifthField, edit.field);
    if (edit.power > 0) {
        const int band = bandBox ? bandBox->GetSelection() : -1;
        const int mode = modeBox ? modeBox->GetSelection() : -1;
        const int index = BandTxPowerIndex(band, mode);
        if (index >= 0)
            Config().cf_BandTxPwr[index] = edit.power;
    }
}

// ---------------------------------------------------------------------------
// Clear

void QuonFrame::OnButtonClear(wxCommandEvent&)
{
    ClearContext context;
    context.bandLabel = SelectedLabel(bandBox);
    context.bandIndex = bandBox ? bandBox->GetSelection() : 0;
    context.modeLabel = SelectedLabel(modeBox);
    context.hasExchSent = exchSent != nullptr;
    // With a recalled contact pending, Clear asks before the contact is lost.
    const ClearStep step = ClearEntry(DescriptorOf(Shell().ContestNumber), context);
    if (!step.cleared) {
        FocusEntryField(callSign);
        return;
    }
    if (step.recallEnded) {
        for (wxButton* button : {viewLogButton, editQsoButton, configButton})
            if (button)
                button->Enable();
        if (recallButton)
            recallButton->Enable(step.recallButtonEnabled);
    }
    if (step.countChange)
        ++qsoCounter;
    EndRefusalMessages();

    for (msTextCtrl* field : {callSign, nmbRcvd, nameCmnt})
        if (field)
            field->ChangeValue(wxEmptyString);
    // No call is being typed: the rig's moves clear nothing until one is.
    Shell().EntryFreq = -1;
    FocusEntryField(callSign);
    EmptyLabel(msgLine1);
    EmptyLabel(msgLine2);

    // The serial contests take the next serial number from the log.
    if (step.showSerial && infoLabel1)
        SetLabelText(infoLabel1, step.serialText);
    if (step.selectWorkedType)
        SelectLabel(workedTypeBox, step.workedType);
    if (step.whiteEntryFields) {
        for (msTextCtrl* field : {callSign, nmbRcvd}) {
            if (field) {
                field->SetBackgroundColour(*wxWHITE);
                field->Refresh();
            }
        }
    }
    if (step.emptyInfoLabel)
        EmptyLabel(infoLabel1);
    if (step.writeSent && exchSent)
        exchSent->Offer(step.sentText);
    qsoCountry.clear();

    RequestRefresh(true, step.refresh);
    FocusEntryField(callSign);

    // The Station Log's start of a contact (and of a net) is reset.
    if (startTimeLabel) {
        EmptyLabel(startTimeLabel);
        qsoStartTime.clear();
        qsoStartDate.clear();
        const wxColour clearColour = clearButton ? clearButton->GetBackgroundColour() : wxColour();
        if (recallButton && clearColour.IsOk())
            recallButton->SetBackgroundColour(clearColour);
        if (startNetButton) {
            if (clearColour.IsOk())
                startNetButton->SetBackgroundColour(clearColour);
            if (recallButton)
                recallButton->Enable();
            startNetButton->Enable();
            if (logNetButton) {
                logNetButton->Disable();
                if (clearColour.IsOk())
                    logNetButton->SetBackgroundColour(clearColour);
            }
            Shell().QsoStartSecs.clear();
        }
    }

    if (noticeLabel) {
        noticeLabel->Destroy();
        noticeLabel = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Special keys

void QuonFrame::ServeEntryKey(const msTextCtrl* field)
{
    const EntryField typedIn = EntryFieldNamed(field);
    if (typedIn == EntryField::None)
        return;  // the fields of dialogs queue their keys for the tick
    ServePendingKeyAtOnce(typedIn);
}

void QuonFrame::ServeKeyTypedBefore(const msTextCtrl* field)
{
    const EntryField typedIn = EntryFieldNamed(field);
    ShellState& shell = Shell();
    if (typedIn == EntryField::None || !KeyWaitsForTheTick(shell.PendingKey))
        return;
    DispatchPendingKey(typedIn);
    shell.PendingKey = 0;
}

void QuonFrame::ServePendingKeyAtOnce() { ServePendingKeyAtOnce(EntryField::None); }

void QuonFrame::ServePendingKeyAtOnce(EntryField typedIn)
{
    ShellState& shell = Shell();
    if (!KeyActsAtOnce(shell.PendingKey))
        return;
    // As the tick does it: the handler still finds the key queued, and the
    // key is cleared after it, whatever it did.
    DispatchPendingKey(typedIn);
    shell.PendingKey = 0;
}

void QuonFrame::DispatchPendingKey() { DispatchPendingKey(EntryField::None); }

void QuonFrame::DispatchPendingKey(EntryField typedIn)
{
    ShellState& shell = Shell();
    const int code = shell.PendingKey;
    if (code == 0)
        return;

    KeyContext context;
    // The field the key was typed in has the keyboard, also while its
    // window is not the active one (the keys kept during a wait come back
    // before the window manager gives the main window the keyboard again,
    // and the fields learn of their focus only then).
    context.focused = typedIn != EntryField::None ? typedIn : FocusedEntryField();
    context.hasExchSent = exchSent != nullptr;
    context.hasFifthField = fifthField != nullptr;
    context.postContestMode = shell.PostContestMode != 0;
    context.hasBandBox = bandBox != nullptr;
    context.bandSelection = bandBox ? bandBox->GetSelection() : 0;
    context.bandCount = bandBox ? static_cast<int>(bandBox->GetCount()) : 0;
    context.recallPending = shell.RecallPending != 0;
    context.hasWorkedTypeBox = workedTypeBox != nullptr;
    context.workedTypeCount = workedTypeBox ? static_cast<int>(workedTypeBox->GetCount()) : 0;
    const KeyStep step = DecidePendingKey(code, context);

    // The handlers of other controls get an event made for the purpose,
    // through the event table, as if the control had been used.
    auto command = [this](wxEventType type, int id, int selection) {
        wxCommandEvent event(type, id);
        event.SetInt(selection);
        event.SetEventObject(this);
        ProcessWindowEvent(event);
    };
    switch (step.action) {
    case KeyAction::None:
        break;
    case KeyAction::Focus:
        if (msTextCtrl* field = EntryFieldOf(step.target)) {
            FocusEntryField(field);
            if (step.caretToEnd)
                field->SetInsertionPointEnd();
        }
        break;
    case KeyAction::Clear: {
        wxCommandEvent clear(wxEVT_BUTTON, IdClearButton);
        OnButtonClear(clear);
        break;
    }
    case KeyAction::SpinUp:
    case KeyAction::SpinDown: {
        wxSpinEvent spin(step.action == KeyAction::SpinUp ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, IdMinuteSpin);
        spin.SetEventObject(minuteSpin ? static_cast<wxObject*>(minuteSpin) : this);
        ProcessWindowEvent(spin);
        break;
    }
    case KeyAction::SelectBand:
        bandBox->SetSelection(step.item);
        command(wxEVT_RADIOBOX, IdBandBox, step.item);
        break;
    case KeyAction::Help: {
        wxCommandEvent help(wxEVT_BUTTON, IdHelpButton);
        OnButtonHelp(help);
        break;
    }
    case KeyAction::Bell:
        wxBell();
        break;
    case KeyAction::Recall:
        command(wxEVT_BUTTON, IdRecallButton, 0);
        break;
    case KeyAction::RecallLastCall:
    {
        // F3 fetches the last worked call.
        wxCommandEvent f3(wxEVT_BUTTON, IdRecallButton);
        OnButtonRecallF3(f3);
        break;
    }
    case KeyAction::Backup:
        command(wxEVT_BUTTON, IdBackupButton, 0);
        break;
    case KeyAction::SelectWorkedType:
        workedTypeBox->SetSelection(step.item);
        command(wxEVT_RADIOBOX, IdWorkedTypeBox, step.item);
        break;
    }
}
