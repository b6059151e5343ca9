/*
 * Shows the stored and the new data of one call side by side and lets the operator save the new
 * column. The controls exist only after DoNameDB, which must run once, after construction and
 * before the dialog is shown. Edits to the new name and locator pass through the Adjust functions,
 * which tidy the text and place the caret. Save collects the fields into a fresh form for
 * SaveNameEntry, together with the hasEntry flag remembered from the filling.
 */
#include "core/name_entry_ui.h"

#include "core/dialog_end_ui.h"
#include "core/fonts_ui.h"
#include "core/name_entry.h"
#include "core/names_list_ui.h"
#include "core/number_text.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

wxTextCtrl* Field(wxWindow* parent, int id, int x, int y, const char* tip = nullptr)
{
    auto* field = new wxTextCtrl(parent, id, wxEmptyString, wxPoint(x, y), wxSize(150, 25));
    if (tip)
        field->SetToolTip(T(tip));
    return field;
}

wxButton* Button(wxWindow* parent, int id, const char* label, int x, int width, const char* tip)
{
    auto* button = new wxButton(parent, id, T(label), wxPoint(x, 260), wxSize(width, 40));
    button->SetToolTip(T(tip));
    return button;
}

}  // namespace

// Of the text fields only the new name and new locator have identifiers here; the new location is
// taken as typed.
wxBEGIN_EVENT_TABLE(NameDBDialog, SmallDialog)
    EVT_BUTTON(IdNameEntrySave, NameDBDialog::OnButtonSave)
    EVT_BUTTON(IdNameEntryCancel, NameDBDialog::OnCancel)
    EVT_BUTTON(IdNameEntryList, NameDBDialog::OnButtonViewList)
    EVT_BUTTON(IdNameEntryHome, NameDBDialog::OnButtonHomeLctr)
    EVT_TEXT(IdNameEntryName, NameDBDialog::OnName)
    EVT_TEXT(IdNameEntryLocator, NameDBDialog::OnLocator)
wxEND_EVENT_TABLE()

NameDBDialog::NameDBDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, T(texts::NameEntryTitle), wxDefaultPosition, wxSize(640, 350),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxT("dialog"))
{
    SetHelpPage(wxT("prefix.htm"));
    panel = this;
    Centre(wxBOTH);
}

void NameDBDialog::DoNameDB(const wxString& call, const wxString& contactText)
{
    wxBusyCursor busy;
    // Controls take the dialog's font when they are created, so the bold font is set before they
    // are made and the former one put back afterwards.
    const wxFont saved = GetFont();
    SetFont(*Font13Bold);

    MakeLabel(panel, T(texts::NameEntryExisting), wxPoint(210, 20));
    MakeLabel(panel, T(texts::NameEntryNew), wxPoint(410, 20));
    const struct {
        const char* text;
        int y;
    } labels[] = {{texts::NameEntryCallLabel, 60},
                  {texts::NameEntryNameLabel, 100},
                  {texts::NameEntryLocatorLabel, 150},
                  {texts::NameEntryLocationLabel, 200}};
    // Right-aligned to x = 120: a label 70 pixels wide starts at x = 50. The width is measured in
    // the same bold font the label is drawn with.
    for (const auto& l : labels)
        MakeLabel(panel, T(l.text), wxPoint(120 - DrawnTextWidth(panel, T(l.text), *Font13Bold), l.y));

    callText = Field(panel, wxID_ANY, 290, 60);
    oldName = Field(panel, wxID_ANY, 200, 100);
    newName = Field(panel, IdNameEntryName, 400, 100, texts::NameEntryNameTip);
    oldLocator = Field(panel, wxID_ANY, 200, 150);
    newLocator = Field(panel, IdNameEntryLocator, 400, 150, texts::NameEntryLocatorTip);
    oldLocation = Field(panel, wxID_ANY, 200, 200);
    newLocation = Field(panel, wxID_ANY, 400, 200, texts::NameEntryLocationTip);

    homeLocatorButton = Button(panel, IdNameEntryHome, texts::NameEntryHomeButton, 30, 180, texts::NameEntryHomeTip);
    viewListButton = Button(panel, IdNameEntryList, texts::NameEntryListButton, 230, 180, texts::NameEntryListTip);
    saveButton = Button(panel, IdNameEntrySave, texts::NameEntrySaveButton, 430, 80, texts::NameEntrySaveTip);
    cancelButton =
        Button(panel, IdNameEntryCancel, texts::NameEntryCancelButton, 540, 80, texts::NameEntryCancelTip);
    // Enter therefore leaves without storing unless the operator has moved to another button.
    cancelButton->SetDefault();
    SetFont(saved);

    // Filled without change events: the form is already tidied.
    const NameEntryForm form = PrepareNameEntry(call, contactText);
    // Kept because OnButtonSave builds its form anew and must still know whether to try a revision
    // first.
    hasEntry = form.hasEntry;
    callText->ChangeValue(form.call);
    oldName->ChangeValue(form.oldName);
    newName->ChangeValue(form.newName);
    oldLocator->ChangeValue(form.oldLocator);
    newLocator->ChangeValue(form.newLocator);
    oldLocation->ChangeValue(form.oldLocation);
    newLocation->ChangeValue(form.newLocation);
    // The call stays fixed, as hasEntry was found for exactly this call; a disabled field can
    // still be read by the handlers.
    callText->Disable();
    oldName->Disable();
    oldLocator->Disable();
    oldLocation->Disable();
    // Set here because ChangeValue sends no event, so OnName has not run for the prefilled name.
    saveButton->Enable(form.saveEnabled);
}

void NameDBDialog::OnName(wxCommandEvent&)
{
    // The pointer is null until DoNameDB has assigned the new control, so an event arriving
    // earlier is ignored.
    if (!newName)
        return;
    const NameFieldEdit edit = AdjustNewName(newName->GetValue(), newName->GetInsertionPoint());
    if (!edit.rewrite) {
        saveButton->Disable();
        return;
    }
    // Typing "b" brings the text back as "B", and the field is rewritten; text that is already
    // tidy is left alone.
    if (edit.text != newName->GetValue())
        newName->ChangeValue(edit.text);  // no second change event
    // Comes after ChangeValue, since replacing the text moves the caret; without it the operator
    // would lose the place in the middle of a word.
    newName->SetInsertionPoint(edit.caret);
    saveButton->Enable(NameSaveAllowed(callText->GetValue(), edit.text));
}

// Save is not touched here: an incomplete locator is normal while typing, and its form is checked
// only when saving.
void NameDBDialog::OnLocator(wxCommandEvent&)
{
    if (!newLocator)
        return;
    const NameFieldEdit edit = AdjustNewLocator(newLocator->GetValue(), newLocator->GetInsertionPoint());
    if (!edit.rewrite)
        return;
    if (edit.text != newLocator->GetValue())
        newLocator->ChangeValue(edit.text);
    newLocator->SetInsertionPoint(edit.caret);
}

// The old column is left out of the form, as SaveNameEntry does not read it. Failures are told
// further down, so this handler only decides what happens to the fields.
void NameDBDialog::OnButtonSave(wxCommandEvent&)
{
    NameEntryForm form;
    form.call = callText->GetValue();
    form.newName = newName->GetValue();
    form.newLocator = newLocator->GetValue();
    form.newLocation = newLocation->GetValue();
    form.hasEntry = hasEntry;
    switch (SaveNameEntry(form)) {
    case NameSaveResult::InvalidLocator:
        // The operator returns to the field at fault with all the input still in place.
        newLocator->SetFocus();
        return;
    case NameSaveResult::NotStored:
        return;  // the fields stay for another try
    case NameSaveResult::Saved:
        break;
    }
    // The dialog stays open after a save, with its fields emptied. As this raises no change event,
    // OnName does not run and Save has to be disabled separately.
    for (wxTextCtrl* field : {callText, oldName, newName, oldLocator, newLocator, oldLocation, newLocation})
        field->ChangeValue(wxEmptyString);
    saveButton->Disable();
    callText->SetFocus();
}

// Only opens the page; a locator found there has to be typed into the new column by the operator.
void NameDBDialog::OnButtonHomeLctr(wxCommandEvent&) { OpenHomeLocatorPage(callText->GetValue()); }

void NameDBDialog::OnButtonViewList(wxCommandEvent&)
{
    {
        // The list is a child of this dialog, so the block destroys it before this dialog is
        // finished. Edits not saved by then are not stored.
        ShowNamesDialog names(this);
        names.DoShowNames();
        names.ShowModal();
    }
    FinishDialog(this, DialogDone);
}

