/*
 * Builds the dialog's controls and passes checked input to the caller's string. The constructor
 * leaves the dialog without controls; DoGetLoctr must run before it is shown, since it creates
 * them and remembers the string that OnButtonSave fills. Saving clears that string, runs
 * CheckNewLocators, and then either shows an error line for another try or ends the dialog with
 * DialogRebuild.
 */
#include "core/loctr_picker_ui.h"

#include "core/dialog_end_ui.h"
#include "core/fonts_ui.h"
#include "core/loctr_picker.h"
#include "core/loctrs.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <wx/button.h>
#include <wx/html/helpctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

wxStaticText* Centred(wxWindow* parent, const wxString& text, int y, const wxFont& font)
{
    // 250 is the middle of the 500-pixel dialog: a text 120 pixels wide starts at 190.
    return MakeLabel(parent, text, wxPoint(250 - DrawnTextWidth(parent, text, font) / 2, y), &font);
}

}  // namespace

wxBEGIN_EVENT_TABLE(GetLoctrDialog, SmallDialog)
    EVT_BUTTON(IdLoctrSave, GetLoctrDialog::OnButtonSave)
    EVT_BUTTON(IdLoctrCancel, GetLoctrDialog::OnCancel)
wxEND_EVENT_TABLE()

GetLoctrDialog::GetLoctrDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, T(texts::LoctrPickerTitle), wxDefaultPosition, wxSize(500, 450),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxT("dialog"))
{
    panel = this;
    Centre(wxBOTH);
}

void GetLoctrDialog::DoGetLoctr(wxString* resultText)
{
    // Only the pointer is kept, so the string must outlive the dialog's use of it; with null
    // nothing is handed back.
    result = resultText;
    const wxFont saved = GetFont();
    SetFont(*Font11);

    // Shown for reference: what is typed here is not used.
    currentLocators = new wxTextCtrl(panel, wxID_ANY, ReadActivatedLocators(Shell().ContestFolder), wxPoint(50, 40),
                                     wxSize(400, 100), wxTE_MULTILINE, wxDefaultValidator, wxT("text"));
    currentLocators->SetFont(*Font8Modern);

    SetFont(*Font13Bold);
    Centred(panel, T(texts::LoctrCurrentLabel), 10, *Font13Bold);
    Centred(panel, T(texts::LoctrEnterLabel), 180, *Font13Bold);
    Centred(panel, T(texts::LoctrSeparatorLabel), 200, *Font13Bold);

    newLocators = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxPoint(50, 250), wxSize(400, 25), 0,
                                 wxDefaultValidator, wxT("text"));
    newLocators->SetToolTip(T(texts::LoctrEntryTip));
    newLocators->SetFont(*Font11);
    newLocators->SetFocus();

    saveButton = new wxButton(panel, IdLoctrSave, T(texts::LoctrSaveButton), wxPoint(50, 290), wxSize(100, 50));
    saveButton->SetToolTip(T(texts::LoctrSaveTip));
    cancelButton =
        new wxButton(panel, IdLoctrCancel, T(texts::LoctrCancelButton), wxPoint(350, 290), wxSize(100, 50));
    cancelButton->SetToolTip(T(texts::LoctrCancelTip));
    // Cancel, not Save, is the default button, so Enter in the entry box does not save.
    cancelButton->SetDefault();
    SetFont(saved);
}

void GetLoctrDialog::OnButtonSave(wxCommandEvent&)
{
    // Removed first, or each refused save would lay another label over the last one.
    if (errorLabel) {
        errorLabel->Destroy();
        errorLabel = nullptr;
    }
    // Cleared before the check, so a refused entry leaves the caller's string empty instead of
    // holding its former text.
    if (result)
        result->clear();
    const LoctrSaveOutcome outcome = CheckNewLocators(newLocators->GetValue());
    if (!outcome.accepted) {
        wxBell();
        errorLabel = MakeLabel(panel, outcome.errorText, wxPoint(70, 230), Font13Bold);
        newLocators->SetFocus();
        return;
    }
    if (result)
        *result = outcome.result;
    FinishDialog(this, DialogRebuild);
}

