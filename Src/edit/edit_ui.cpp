/*
 * Shows one stored contact in a modal dialog, lets the user change it and passes the result on to
 * be saved or deleted. EditContact creates the dialog and LoadQso, which has to run before
 * ShowModal, reads the row and builds the controls, the contest's layout adding its own through
 * the Make methods. Text events send what was typed through rule functions and back into the
 * field. For a save or delete, ReadForm gathers the controls into an EditForm, and FinishSave
 * turns the outcome into a closed dialog or a focused field. Layouts differ, so a null control
 * pointer means that this form lacks the control.
 */
#include "edit/edit_ui.h"

#include "contests/alarac.h"
#include "contests/contest_table.h"
#include "contests/contest_table_ui.h"
#include "contests/lctr_contests.h"
#include "core/arcall.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/dxccdb_ui.h"
#include "core/dxprfx_ui.h"
#include "core/fonts_ui.h"
#include "core/help_controller_ui.h"
#include "core/name_entry_ui.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/shire_picker_ui.h"
#include "core/text_field.h"
#include "edit/edit_texts.h"
#include "scoring/scans_ui.h"
#include "core/entry_rules.h"
#include "core/label_ui.h"

#include <algorithm>

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/html/helpctrl.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <memory>

namespace {

// Widens the dialog to hold its widest control whole (a long country name,
// a pick list of long names) with a margin beside it.
void HoldEveryControl(wxWindow* dialog)
{
    // GetRight() is the last pixel inside a control, hence the added one. A control at x 420 and
    // 250 wide gives 670, and the client area grows to 685.
    int right = 0;
    // Hidden children take no room, and a child dialog is skipped because its position is in
    // screen coordinates, not the dialog's.
    for (wxWindow* child : dialog->GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            right = std::max(right, child->GetRect().GetRight() + 1);
    // Only growth is handled, so calling this again after each rebuild of the country display
    // can't shrink the dialog. The height stays as it is.
    const wxSize client = dialog->GetClientSize();
    if (right + 15 > client.x)
        dialog->SetClientSize(right + 15, client.y);
}

// The tool tip of the name field.
const char* NameTipText(EditNameTip tip)
{
    // The plain name tip is reached by leaving the switch, so a value without a case of its own
    // still gets a tip instead of running off the end of the function.
    switch (tip) {
    case EditNameTip::LocationName:
        return texts::EditNameTipZq;
    case EditNameTip::WorkedLocatorName:
        return texts::EditNameTipVu;
    case EditNameTip::MemberName:
        return texts::EditNameTipAl;
    case EditNameTip::NameComment:
        break;
    }
    return texts::EditNameTip;
}

// A missing list and a list with nothing selected both read as an empty string. Callers therefore
// need no test of their own, and GetString is not asked for the item at wxNOT_FOUND.
wxString ChoiceLabel(const wxChoice* choice)
{
    if (!choice || choice->GetSelection() == wxNOT_FOUND)
        return wxString();
    return choice->GetString(static_cast<unsigned>(choice->GetSelection()));
}

// A text field whose text a handler rewrote: the new text without a change
// event, the caret where the rule puts it, and a bell when it asks for one.
void Rewrite(wxTextCtrl* field, const EditFieldText& edit)
{
    // ChangeValue sends no text event, where SetValue would call the same handler again from
    // inside itself.
    if (field->GetValue() != edit.text)
        field->ChangeValue(edit.text);
    // Has to follow the text change, which moves the caret. It also runs when the text stayed the
    // same.
    field->SetInsertionPoint(edit.insertion);
    if (edit.bell)
        wxBell();
}

}  // namespace

// ---------------------------------------------------------------------------
// srTextCtrl

wxBEGIN_EVENT_TABLE(srTextCtrl, wxTextCtrl)
    EVT_CHAR(srTextCtrl::OnChar)
wxEND_EVENT_TABLE()

srTextCtrl::srTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                       const wxSize& size)
    : wxTextCtrl(parent, id, value, pos, size)
{
}

// Filters keys before the native control sees them; the text rules run later, in the dialog's
// EVT_TEXT handlers.
void srTextCtrl::OnChar(wxKeyEvent& event)
{
    // Skip() hands the key on to the control, which then inserts it. Without Skip() the key is
    // swallowed, which is how a letter is kept out of a digits field. Keys held with Control pass
    // so that shortcuts reach the control.
    if (!digitsOnly || DigitsOnlyKeyPasses(event.GetKeyCode()) || event.ControlDown()) {
        event.Skip();
        return;
    }
    wxBell();
}

// ---------------------------------------------------------------------------
// EditDialog

wxBEGIN_EVENT_TABLE(EditDialog, wxDialog)
    EVT_CHOICE(IdEditBand, EditDialog::OnBandChoice)
    EVT_CHOICE(IdEditShire, EditDialog::OnShireChoice)
    EVT_CHOICE(IdEditPickList, EditDialog::OnSPListChoice)
    EVT_RADIOBOX(IdEditCountry, EditDialog::OnRadioBox)
    EVT_CHOICE(IdEditActvLctr, EditDialog::OnMdnhdChoice)
    EVT_TEXT(IdEditCall, EditDialog::OnCallSignText)
    EVT_TEXT(IdEditRptSent, EditDialog::OnRptSent)
    EVT_TEXT(IdEditNmbSent, EditDialog::OnNmbSent)
    EVT_TEXT(IdEditRptRcvd, EditDialog::OnRptRcvd)
    EVT_TEXT(IdEditNmbRcvd, EditDialog::OnNmbRcvd)
    EVT_TEXT(IdEditName, EditDialog::OnNameCmnt)
    EVT_BUTTON(IdEditSaveOnly, EditDialog::OnSave)
    EVT_BUTTON(IdEditSaveRecalc, EditDialog::OnSave)
    EVT_BUTTON(IdEditCancel, EditDialog::OnCancel)
    EVT_BUTTON(IdEditDelete, EditDialog::OnDelete)
    EVT_BUTTON(IdEditAddPrefix, EditDialog::OnButtonAddPrefix)
    EVT_BUTTON(IdEditAddName, EditDialog::OnButtonAddName)
    EVT_BUTTON(IdEditSelectShire, EditDialog::OnButtonShir)
    EVT_CHAR_HOOK(EditDialog::OnCharHook)
    EVT_RIGHT_UP(EditDialog::OnRightUp)
wxEND_EVENT_TABLE()

EditDialog::EditDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, T(texts::EditTitle), wxDefaultPosition, wxSize(640, 400),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      contest_(DescriptorOf(Shell().ContestNumber))
{
    panel = this;
    // Ties closing the dialog to the Cancel button's id, so that it ends in OnCancel with
    // EditCancelled.
    SetEscapeId(IdEditCancel);
}

// Builds the controls from the row with this key, so it is meant to run once per dialog. The order
// matters: the layout reads the loaded row and the call field, and the final widening needs the
// finished form. If no row comes back, the dialog stays without controls.
void EditDialog::LoadQso(const wxString& key, const wxString& categoryText)
{
    // New controls take over the dialog's font when they are created. The font is therefore
    // switched before each group and put back from this copy afterwards.
    const wxFont windowFont = GetFont();
    category = categoryText;
    qsoSeq = key;
    const std::optional<LoadedQso> row = LoadEditedContact(key);
    if (!row)
        return;
    loaded = *row;

    SetFontIf(this, Font11ArialBold);
    MakeLabel(this, T(texts::EditFreqLabel1), wxPoint(20, 20));
    MakeLabel(this, T(texts::EditFreqLabel2), wxPoint(20, 40));
    MakeLabel(this, T(texts::EditBandLabel), wxPoint(20, 90));
    MakeLabel(this, T(texts::EditModeLabel), wxPoint(20, 140));
    MakeLabel(this, T(texts::EditCallLabel), wxPoint(20, 210));
    MakeLabel(this, T(texts::EditSentLabel), wxPoint(160, 190));
    MakeLabel(this, T(texts::EditRcvdLabel), wxPoint(250, 190));

    // The entry row leaves fixed gaps for the layout's fields: the sent number starts at x 185 and
    // must end before the received report at 235, and the received number starts at 275 and must
    // end before the name at 355.
    callSignField = new wxTextCtrl(this, IdEditCall, Trimmed(loaded.callSign), wxPoint(20, 230), wxSize(110, 25));
    callSignField->SetToolTip(T(texts::EditCallTip));
    SetFontIf(callSignField, Font11SlashedZero);
    rptSentField = MakeNumberField(IdEditRptSent, Trimmed(loaded.rptSent), wxPoint(145, 230), wxSize(30, 25), true);
    rptSentField->SetToolTip(T(texts::EditRptSentTip));
    rptRcvdField = MakeNumberField(IdEditRptRcvd, Trimmed(loaded.rptRcvd), wxPoint(235, 230), wxSize(30, 25), true);
    rptRcvdField->SetToolTip(T(texts::EditRptRcvdTip));
    nameCmntField = new wxTextCtrl(this, IdEditName, Trimmed(loaded.name), wxPoint(355, 230), wxSize(120, 25));
    nameCmntField->SetToolTip(T(NameTipText(contest_.edit.nameTip)));

    SetFont(windowFont);
    // Trim changes the string in place, so it works on a copy: the loaded row must stay as it was
    // read, since ReadForm passes it on.
    wxString freq = loaded.freq;
    freq.Trim(true).Trim(false);
    freqField = new wxTextCtrl(this, wxID_ANY, freq, wxPoint(20, 60), wxSize(100, 25));
    freqField->SetToolTip(T(texts::EditFreqTip));

    // The contest's layout; contests without one leave the dialog without
    // date, time and buttons.
    const EditFormLayout form = EditFormLayoutOf(contest_.number);
    if (!form.build)
        return;
    // Runs after the call, report, name and frequency fields exist, because the builder methods
    // use them: MakeCountryDisplay reads the call field when it gets no call.
    form.build(*this, contest_);

    SetFontIf(this, Font11ArialBold);
    const bool stationLog = contest_.stationLog;
    new wxStaticBox(this, wxID_ANY, T(stationLog ? texts::EditDateBoxSl : texts::EditDateBox), wxPoint(145, 60),
                    wxSize(stationLog ? 350 : 240, 120));
    MakeLabel(this, T(texts::EditDateHint), wxPoint(165, 90));
    MakeLabel(this, T(texts::EditTimeHint), wxPoint(285, 90));
    SetFontIf(this, Font13Bold);
    // A station log contact has a start in bDTime and an end in zDTime, and of the end just the
    // time is shown. Other contests show date and time of zDTime. Both branches set timeField, so
    // ReadForm finds the end time in the same place.
    if (stationLog) {
        const auto start = SplitDateTime(loaded.bDTime);
        startDateField = new wxTextCtrl(this, wxID_ANY, start.first, wxPoint(160, 110), wxSize(105, 25));
        startTimeField = new wxTextCtrl(this, wxID_ANY, start.second, wxPoint(280, 110), wxSize(90, 25));
        timeField = new wxTextCtrl(this, wxID_ANY, SplitDateTime(loaded.zDTime).second, wxPoint(385, 110),
                                   wxSize(90, 25));
    } else {
        const auto at = SplitDateTime(loaded.zDTime);
        dateField = new wxTextCtrl(this, wxID_ANY, at.first, wxPoint(160, 110), wxSize(105, 25));
        timeField = new wxTextCtrl(this, wxID_ANY, at.second, wxPoint(280, 110), wxSize(90, 25));
    }

    SetFont(windowFont);
    SetFontIf(this, Font11ArialBold);
    deleteButton = new wxButton(this, IdEditDelete, T(texts::EditDeleteButton), wxPoint(65, 310), wxSize(90, 40));
    deleteButton->SetToolTip(T(texts::EditDeleteTip));
    if (stationLog) {
        // Shares its id with the "ONLY" button of the other forms. OnSave looks at the id alone,
        // so the station log saves without a recalculation.
        saveOnlyButton =
            new wxButton(this, IdEditSaveOnly, T(texts::EditSaveSlButton), wxPoint(220, 300), wxSize(150, 60));
    } else {
        saveRecalcButton = new wxButton(this, IdEditSaveRecalc, T(texts::EditSaveRecalcButton), wxPoint(180, 300),
                                        wxSize(120, 60));
        saveRecalcButton->SetToolTip(T(texts::EditSaveRecalcTip));
        saveOnlyButton =
            new wxButton(this, IdEditSaveOnly, T(texts::EditSaveOnlyButton), wxPoint(300, 300), wxSize(100, 60));
    }
    saveOnlyButton->SetToolTip(T(texts::EditSaveOnlyTip));
    cancelButton = new wxButton(this, IdEditCancel, T(texts::EditCancelButton), wxPoint(440, 300), wxSize(100, 60));
    cancelButton->SetToolTip(T(texts::EditCancelTip));
    // Enter acts on the default button, so pressing it in a field leaves the contact unchanged
    // instead of saving or deleting.
    cancelButton->SetDefault();

    // The database is opened here just to learn whether it is available; without it the form has
    // no lookup button. The local object is gone again at the end of its branch.
    if (contest_.edit.lookup == EditLookup::AddName) {
        NameDB names(false);
        if (names.isOpen)
            lookupButton = new wxButton(this, IdEditAddName, T(texts::EditAddName), wxPoint(300, 20), wxSize(100, 40));
    } else if (contest_.edit.lookup == EditLookup::AddPrefix) {
        DXCCDB countries(false, wxT("edit"));
        if (countries.IsAvailable())
            lookupButton =
                new wxButton(this, IdEditAddPrefix, T(texts::EditAddPrefix), wxPoint(300, 20), wxSize(100, 40));
    }

    SetFontIf(this, Font10Bold);
    // Starts blank, and OnSave blanks it again before each attempt so that an old message does not
    // outlive its cause.
    msgText = MakeLabel(this, wxEmptyString, wxPoint(170, 280));
    SetFont(windowFont);
    HoldEveryControl(this);
}

// --- The form's controls ----------------------------------------------------

wxWindow* EditDialog::FormWindow() { return this; }

// The id chooses the EVT_TEXT handler that rewrites the field's text, while digitsOnly decides
// which keys get in at all. A new field needs both to be right.
wxTextCtrl* EditDialog::MakeNumberField(int id, const wxString& value, const wxPoint& pos, const wxSize& size,
                                        bool digitsOnly)
{
    auto* field = new srTextCtrl(this, id, value, pos, size);
    field->digitsOnly = digitsOnly ? 1 : 0;
    return field;
}

// Opens on the given value. With the items CW and SSB and the value FM, the list becomes CW, SSB,
// FM with index 2 selected. Index() heeds case, so "ssb" would also be added as a third entry.
wxChoice* EditDialog::MakeChoice(int id, const wxPoint& pos, const std::vector<wxString>& items,
                                 const wxString& selected, const char* tooltip)
{
    wxArrayString list;
    for (const wxString& item : items)
        list.Add(item);
    // A stored value the list does not hold is offered too, so that a save
    // never writes an empty selection.
    if (!selected.empty() && list.Index(selected) == wxNOT_FOUND)
        list.Add(selected);
    // A closed choice as tall as an entry field, so that the label under
    // it stays visible.
    wxChoice* choice = new wxChoice(this, id, pos, wxSize(100, 28), list);
    // Not found is left for an empty value that the list lacks; the choice then opens with nothing
    // selected, which ChoiceLabel reads as empty.
    const int at = list.Index(selected);
    if (at != wxNOT_FOUND)
        choice->SetSelection(at);
    // The tip is optional: RebuildPickList passes null.
    if (tooltip)
        choice->SetToolTip(T(tooltip));
    return choice;
}

// The x positions repeat those of the sent report, received report and name fields, 20 pixels
// above them. If a field moves, its label has to follow.
void EditDialog::MakeLabels(const char* sent, const char* rcvd, const char* name)
{
    MakeFormLabel(this, T(sent), wxPoint(145, 210));
    MakeFormLabel(this, T(rcvd), wxPoint(235, 210));
    MakeFormLabel(this, T(name), wxPoint(355, 210));
}

// Plain text in the place of the sent number. No entry field is made, so ReadForm marks the number
// as not editable.
void EditDialog::MakeSentText(const wxString& text)
{
    sentText = MakeLabel(this, text, wxPoint(185, 233));
}

// The caller chooses the width, and anything over 80 would run into the name field.
void EditDialog::MakeReceivedField(const char* tooltip, bool digitsOnly, int width)
{
    nmbRcvdField = MakeNumberField(IdEditNmbRcvd, Trimmed(loaded.nmbRcvd), wxPoint(275, 230), wxSize(width, 25),
                                   digitsOnly);
    nmbRcvdField->SetToolTip(T(tooltip));
}

// An empty call means the one now in the call field. The four member pointers are passed by
// address so that the controls made here can be found again by CountryShown and OnRadioBox.
void EditDialog::MakeCountryDisplay(const wxString& current, int mode, const wxString& call)
{
    DXCCDB countries(false, wxT("edit"));
    AddCountryControls(countries, this, &infoText, &countryText, &countryCandidates, &countryExtra, wxID_ANY,
                       wxPoint(420, 20), call.empty() ? Trimmed(callSignField->GetValue()) : call, current,
                       contest_.number, mode);
}

// Reads back whichever kind of control shows the country, trying label, radio box and list in that
// order. A cast of a null pointer gives null, so a control that was not made is passed over. A
// radio box with nothing selected ends the search with an empty string.
wxString EditDialog::CountryShown() const
{
    if (auto* text = dynamic_cast<wxStaticText*>(countryText))
        return Trimmed(text->GetLabel());
    if (auto* radio = dynamic_cast<wxRadioBox*>(countryCandidates))
        return radio->GetSelection() == wxNOT_FOUND ? wxString() : Trimmed(radio->GetStringSelection());
    if (auto* choice = dynamic_cast<wxChoice*>(countryExtra))
        return Trimmed(ChoiceLabel(choice));
    return wxString();
}

// Post-contest mode gives an entry field with the stored number; otherwise the text in "shown" is
// displayed. ReadForm tells the two apart by whether nmbSentField is null.
void EditDialog::MakeSentNumber(const wxString& shown, int width)
{
    if (Shell().PostContestMode)
        nmbSentField = MakeNumberField(IdEditNmbSent, loaded.nmbSent, wxPoint(185, 230), wxSize(width, 25), false);
    else
        MakeSentText(shown);
}

wxChoice* EditDialog::MakeModeChoice(const std::vector<wxString>& modes)
{
    // A stored mode the contest does not offer opens as "SSB".
    const bool offered = std::find(modes.begin(), modes.end(), loaded.mode) != modes.end();
    // MakeChoice adds the fallback if the contest's list lacks it, so the mode list opens with a
    // selection either way.
    return MakeChoice(wxID_ANY, wxPoint(20, 160), modes, offered ? loaded.mode : wxString(wxT("SSB")),
                      texts::EditModeTip);
}

// Replaces the line under the country display. The old label goes first and its pointer is
// cleared, because an empty text makes no new one and the next call would otherwise destroy it
// twice.
void EditDialog::ShowDistance(const wxString& activated)
{
    if (infoText) {
        infoText->Destroy();
        infoText = nullptr;
    }
    const wxString text =
        EditDistanceText(contest_, callSignField->GetValue(), activated,
                         nameCmntField ? nameCmntField->GetValue() : wxString());
    if (!text.empty())
        infoText = MakeLabel(this, text, wxPoint(420, 40));
}

// Three cases: the activated locator from the configuration, no distance at all, or the locator
// chosen in the list. In the last case the label is removed when the entries don't call for a
// distance, so that no outdated figure stays on show.
void EditDialog::RefreshLocatorDistance()
{
    const EditDistance distance = contest_.edit.distance;
    if (distance == EditDistance::OwnLocator) {
        ShowDistance(ActivatedLocator(Config()));
        return;
    }
    if (distance == EditDistance::None)
        return;
    const wxString activated = ChoiceLabel(actvLctrChoice);
    if (EditShowsDistance(contest_, activated, nameCmntField->GetValue())) {
        ShowDistance(activated);
    } else if (infoText) {
        infoText->Destroy();
        infoText = nullptr;
    }
}

// --- Saving and deleting --------------------------------------------------

EditForm EditDialog::ReadForm() const
{
    // Takes a snapshot of the controls, with the row as it was read beside it. A field this form
    // lacks reads as an empty string, so one function serves all layouts.
    EditForm f;
    f.seq = qsoSeq;
    f.loaded = loaded;
    auto text = [](const wxTextCtrl* field) { return field ? field->GetValue() : wxString(); };
    f.date = text(dateField);
    f.time = text(timeField);
    f.startDate = text(startDateField);
    f.startTime = text(startTimeField);
    f.freq = text(freqField);
    f.band = ChoiceLabel(bandChoice);
    f.mode = ChoiceLabel(modeChoice);
    f.call = text(callSignField);
    f.rptSent = text(rptSentField);
    f.rptRcvd = text(rptRcvdField);
    // Keeps two cases apart that both give an empty nmbSent: a field the user cleared, and a form
    // without that field.
    f.nmbSentEditable = nmbSentField != nullptr;
    f.nmbSent = text(nmbSentField);
    f.nmbRcvd = text(nmbRcvdField);
    f.name = text(nameCmntField);
    // A form with a shire label reports what that label shows now, which OnShireChoice keeps in
    // step with the list; other forms report the stored number.
    f.sentShown = shireText ? shireText->GetLabel() : loaded.nmbSent;
    f.countryShown = CountryShown();
    f.category = category;
    f.activated = ChoiceLabel(actvLctrChoice);
    f.txPower = text(txPowerField);
    return f;
}

// Null means either a value without a case or a control this form does not have; FinishSave then
// leaves the focus where it is.
wxWindow* EditDialog::FieldWindow(EditField field) const
{
    switch (field) {
    case EditField::Date: return dateField;
    case EditField::Time: return timeField;
    case EditField::StartDate: return startDateField;
    case EditField::StartTime: return startTimeField;
    case EditField::Freq: return freqField;
    case EditField::Call: return callSignField;
    case EditField::RptSent: return rptSentField;
    case EditField::RptRcvd: return rptRcvdField;
    case EditField::NmbSent: return nmbSentField;
    case EditField::NmbRcvd: return nmbRcvdField;
    case EditField::Name: return nameCmntField;
    case EditField::Mode: return modeChoice;
    case EditField::ActvLctr: return actvLctrChoice;
    default: return nullptr;
    }
}

// Gives the save and delete routines their busy display and rescoring as callbacks. The callables
// must be copyable, so the two unique pointers sit in shared holders, and both busy hooks work on
// the same ones. The begin hook captures the dialog and must not be called after it is gone.
EditHooks EditDialog::Hooks()
{
    auto busy = std::make_shared<std::unique_ptr<wxBusyInfo>>();
    auto cursor = std::make_shared<std::unique_ptr<wxBusyCursor>>();
    EditHooks hooks;
    const bool quiet = contest_.stationLog;
    hooks.busyBegin = [busy, cursor, quiet, this]() {
        if (quiet)
            return;
        *busy = std::make_unique<wxBusyInfo>(T(texts::EditBusy), this);
        *cursor = std::make_unique<wxBusyCursor>();
    };
    // Takes the displays down in reverse order. After a quiet begin both holders are empty and the
    // resets do nothing.
    hooks.busyEnd = [busy, cursor]() {
        cursor->reset();
        busy->reset();
    };
    // The scan object is created and dropped at once; nothing is read back from it.
    hooks.rescore = [](const ContestDescriptor& contest, const wxString& band) { ScanDups scan(contest, band); };
    return hooks;
}

// Counting comes first because it applies whether or not the dialog closes. An outcome that is not
// done keeps the dialog open with the entries intact and moves the focus to the field it names.
void EditDialog::FinishSave(const EditOutcome& outcome)
{
    if (outcome.countQso)
        CountNetworkChange();
    if (outcome.done) {
        EndModal(outcome.result);
        return;
    }
    if (wxWindow* field = FieldWindow(outcome.focus))
        field->SetFocus();
}

// Serves both save buttons; the id of the event alone decides whether the score is recalculated.
void EditDialog::OnSave(wxCommandEvent& event)
{
    if (msgText)
        SetLabelText(msgText, wxEmptyString);
    // Not const, because the save may correct the reports and the mode in it; the corrections are
    // read back below.
    EditForm form = ReadForm();
    form.recalc = event.GetId() == IdEditSaveRecalc;
    const EditOutcome outcome = SaveEditedContact(contest_, form, Hooks());
    // What the save corrected on the way stays in the fields.
    if (rptSentField && rptSentField->GetValue() != form.rptSent)
        rptSentField->ChangeValue(form.rptSent);
    if (rptRcvdField && rptRcvdField->GetValue() != form.rptRcvd)
        rptRcvdField->ChangeValue(form.rptRcvd);
    if (modeChoice && !form.mode.empty() && ChoiceLabel(modeChoice) != form.mode) {
        // A mode the list lacks is appended so that it can be selected, as MakeChoice does when
        // the form opens. The comparison heeds case.
        int at = modeChoice->FindString(form.mode, true);
        if (at == wxNOT_FOUND)
            at = modeChoice->Append(form.mode);
        modeChoice->SetSelection(at);
    }
    // Stands last since it may end the dialog; if the save was refused, the user sees the
    // corrected fields.
    FinishSave(outcome);
}

// Passes the form on like a save, but copies nothing back into the fields.
void EditDialog::OnDelete(wxCommandEvent&)
{
    EditForm form = ReadForm();
    FinishSave(DeleteEditedContact(contest_, form, Hooks()));
}

void EditDialog::OnCancel(wxCommandEvent&) { EndModal(EditCancelled); }

// --- Field handlers -------------------------------------------------------

void EditDialog::OnCallSignText(wxCommandEvent&)
{
    // Text set by the program does not mark the field as modified, so this lets just the user's
    // typing through. The null test covers an event sent before the member is assigned.
    if (!callSignField || !callSignField->IsModified())
        return;
    Rewrite(callSignField, EditCallText(callSignField->GetValue(), callSignField->GetInsertionPoint()));
    // A rewrite with ChangeValue clears the modified mark; this sets it again, as the text still
    // stems from the user.
    callSignField->MarkDirty();
    const CallCountryRule rule = CallCountryRuleOf(contest_);
    if (!rule.rebuild)
        return;
    const EditFormLayout form = EditFormLayoutOf(contest_.number);
    // The layout's own reaction comes before the country is looked up again.
    if (form.callTyped)
        form.callTyped(*this);
    // The argument is worked out before the call, so the country is read from the old controls
    // before new ones are made.
    MakeCountryDisplay(rule.keepCurrent ? CutAfterLastParen(CountryShown()) : wxString(), rule.mode);
    // Has to follow the country display, since the choice of list depends on the country shown.
    if (contest_.edit.pickListFollowsCall)
        RebuildPickList();
    HoldEveryControl(this);
}

void EditDialog::RebuildPickList()
{
    // The old list goes first and the pointer is cleared, so a country without a list leaves none
    // behind and OnRadioBox sees null.
    if (pickList) {
        pickList->Destroy();
        pickList = nullptr;
    }
    const ContestConfig& r = Config();
    std::vector<wxString> items;
    // The country shown is compared with the names from the configuration, not with fixed texts.
    // The counts 52, 14 and 33 below have to match the tables they go with.
    switch (PickListOf(CountryShown(), GetField(r.cf_UsaName), GetField(r.cf_CanadaName), GetField(r.cf_MexicoName))) {
    case PickListKind::UsaStates:
        items = FormLabels(UsaStateList, 52);
        break;
    case PickListKind::CanadaProvinces:
        items = FormLabels(CanadaProvList, 14);
        break;
    case PickListKind::MexicoStates:
        items = FormLabels(MexicoStateList, 33);
        break;
    case PickListKind::None:
        return;
    }
    // Opens on the first item, and front() needs the list to hold at least one.
    pickList = MakeChoice(IdEditPickList, wxPoint(410, 160), items, items.front(), nullptr);
    WidenChoiceToItems(pickList, 195);
}

void EditDialog::OnSPListChoice(wxCommandEvent&)
{
    // An empty code means that the entry stands for nothing to fill in, so the received field
    // keeps its text.
    const wxString code = PickListCode(contest_, ChoiceLabel(pickList));
    if (code.empty() || !nmbRcvdField)
        return;
    const EditFormLayout form = EditFormLayoutOf(contest_.number);
    // A layout with its own handler takes over completely; the plain fill below is for the others.
    if (form.codePicked) {
        form.codePicked(*this, code);
        return;
    }
    nmbRcvdField->ChangeValue(code);
    nmbRcvdField->SetInsertionPointEnd();
    nmbRcvdField->SetFocus();
}

void EditDialog::OnRadioBox(wxCommandEvent&)
{
    auto* radio = dynamic_cast<wxRadioBox*>(countryCandidates);
    // Kept as a member so that a layout's countryPicked handler can use it; no selection gives an
    // empty string.
    countryFull = radio && radio->GetSelection() != wxNOT_FOUND ? radio->GetStringSelection() : wxString();
    if (!pickList)
        return;
    const EditFormLayout form = EditFormLayoutOf(contest_.number);
    if (form.countryPicked) {
        form.countryPicked(*this);
        return;
    }
    // The pick list is usable just for countries listed in the configuration. Without the test for
    // an empty name, a blank entry there would match a radio box with no selection and enable the
    // list.
    bool special = false;
    for (const auto& text : Config().cf_SpclCtgry)
        special = special || (!countryFull.empty() && countryFull == GetField(text));
    pickList->Enable(special);
}

void EditDialog::OnRptSent(wxCommandEvent&)
{
    // The selected mode goes along because the length of a report depends on it. It is read at
    // each change, so a new mode counts from the next key typed.
    if (rptSentField && rptSentField->IsModified())
        Rewrite(rptSentField,
                EditReportText(rptSentField->GetValue(), rptSentField->GetInsertionPoint(), ChoiceLabel(modeChoice)));
}

void EditDialog::OnRptRcvd(wxCommandEvent&)
{
    if (rptRcvdField && rptRcvdField->IsModified())
        Rewrite(rptRcvdField,
                EditReportText(rptRcvdField->GetValue(), rptRcvdField->GetInsertionPoint(), ChoiceLabel(modeChoice)));
}

void EditDialog::OnNmbSent(wxCommandEvent&)
{
    // The flag true stands for the sent side; OnNmbRcvd passes false to the same rule function.
    if (nmbSentField && nmbSentField->IsModified())
        Rewrite(nmbSentField, EditNumberText(contest_, true, nmbSentField->GetValue(),
                                             nmbSentField->GetInsertionPoint(), Config().cf_ArrlSide));
}

void EditDialog::OnNmbRcvd(wxCommandEvent&)
{
    if (nmbRcvdField && nmbRcvdField->IsModified())
        Rewrite(nmbRcvdField, EditNumberText(contest_, false, nmbRcvdField->GetValue(),
                                             nmbRcvdField->GetInsertionPoint(), Config().cf_ArrlSide));
}

void EditDialog::OnNameCmnt(wxCommandEvent&)
{
    if (!nameCmntField || !nameCmntField->IsModified())
        return;
    Rewrite(nameCmntField, EditNameText(contest_, nameCmntField->GetValue(), nameCmntField->GetInsertionPoint()));
    // Comes after the rewrite because the distance is worked out from the text now in the field.
    RefreshLocatorDistance();
}

void EditDialog::OnMdnhdChoice(wxCommandEvent&) { RefreshLocatorDistance(); }

void EditDialog::OnBandChoice(wxCommandEvent&)
{
    // Set for each contest, before the return that ends the handler for those whose bands don't
    // affect the mode list.
    bandChanged = 1;
    if (contest_.entry.bandStepMode != BandStepMode::EchoLink || !modeChoice)
        return;
    const wxString echoLink = T(ALBandList[5]);
    // Taken before Destroy(), after which the old list can't be asked for its place.
    const wxPoint at = modeChoice->GetPosition();
    // This band leaves a single mode, already selected, and a frequency field that is empty and
    // disabled, so ReadForm then reports an empty frequency.
    if (ChoiceLabel(bandChoice) == echoLink) {
        modeChoice->Destroy();
        modeChoice = MakeChoice(wxID_ANY, at, {T(ALModeList[4])}, T(ALModeList[4]), texts::EditModeTip);
        freqField->ChangeValue(wxEmptyString);
        freqField->Disable();
    } else if (loadedAlBand == echoLink) {
        modeChoice->Destroy();
        modeChoice = MakeChoice(wxID_ANY, at, FormLabels(ALModeList, 4), wxString(), texts::EditModeTip);
        freqField->Enable();
    }
}

void EditDialog::OnShireChoice(wxCommandEvent&)
{
    // The label is more than display: ReadForm takes the sent value from it.
    if (shireText && shireChoice)
        SetLabelText(shireText, ChoiceLabel(shireChoice));
}

void EditDialog::OnButtonAddPrefix(wxCommandEvent&)
{
    // The inner block ends the prefix dialog before this one may be closed. EditRebuild is passed
    // on as this dialog's own result, which makes EditContact load the stored contact into a new
    // dialog.
    int result = 0;
    {
        DXPrfxDialog dialog(this);
        dialog.DoDXPrfx(arCall(Trimmed(callSignField->GetValue())).GetBaseCall());
        result = dialog.ShowModal();
    }
    if (result == EditRebuild)
        EndModal(EditRebuild);
}

void EditDialog::OnButtonAddName(wxCommandEvent&)
{
    wxString call = callSignField->GetValue();
    // Names are looked up without the low power suffix: CALL/QRP becomes CALL, and CALL/P/QRP
    // becomes CALL/P.
    if (call.Contains(wxT("/QRP")))
        call = call.BeforeLast(wxT('/'));
    NameDBDialog dialog(this);
    dialog.DoNameDB(call, nameCmntField ? nameCmntField->GetValue() : wxString());
    dialog.ShowModal();
}

void EditDialog::OnButtonShir(wxCommandEvent&)
{
    // Declared outside the block because the picker writes to it through a pointer and it is read
    // after the picker is gone.
    wxString chosen;
    int result = 0;
    {
        GetShireDialog dialog(this, Shell().ContestFolder);
        dialog.DoGetShire(128, wxEmptyString, callSignField->GetValue(), T(texts::EditShiresContest), &chosen);
        result = dialog.ShowModal();
    }
    if (!nmbRcvdField)
        return;
    // Here EditRebuild means that a shire was chosen, and this dialog stays open. The first three
    // characters go into the field; with any other result its text is kept. The focus returns to
    // it either way.
    if (result == EditRebuild) {
        nmbRcvdField->ChangeValue(chosen.Left(3));
        nmbRcvdField->SetBackgroundColour(*wxWHITE);
        nmbRcvdField->Refresh();
    }
    nmbRcvdField->SetInsertionPointEnd();
    nmbRcvdField->SetFocus();
}

void EditDialog::OnCharHook(wxKeyEvent& event)
{
    // Sees the key before the focused control does and needs no Cancel button, so it also closes a
    // form whose layout made none.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        EndModal(EditCancelled);
        return;
    }
    if (event.GetKeyCode() == WXK_F1 && HelpController) {
        HelpController->Display(T(texts::EditHelpPage));
        return;
    }
    // Needed for typing to work: without it no other key would reach the fields. F1 comes here too
    // when there is no help controller.
    event.Skip();
}

// Applies to clicks on the dialog's own surface; mouse events are not passed up from child
// controls.
void EditDialog::OnRightUp(wxMouseEvent&) { EndModal(EditCancelled); }

// ---------------------------------------------------------------------------

int EditContact(wxWindow* parent, const wxString& key, const wxString& categoryText)
{
    // Starting with EditRebuild makes the loop run at least once. Each round builds a new dialog
    // and reads the row again, so changes made in the prefix dialog show up; any other result ends
    // the loop and goes to the caller.
    int result = EditRebuild;
    while (result == EditRebuild) {
        EditDialog* dialog = new EditDialog(parent);
        dialog->LoadQso(key, categoryText);
        result = dialog->ShowModal();
        // Destroy() rather than delete, because wxWidgets puts off freeing a dialog until its
        // pending events are handled.
        dialog->Destroy();
    }
    return result;
}
