/*
 * Asks for a serial number and hands the text to SaveSerialEntry, whose answer decides whether the
 * dialog closes. The constructor only sets up the window; DoSetSerial must follow it, since it
 * creates the controls and keeps the band that saving needs.
 */
#include "shell/serial_dialog_ui.h"

#include "core/fonts_ui.h"
#include "shell/command_texts.h"
#include "core/label_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/serial_rules.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <wx/button.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(SetSerialDialog, SmallDialog)
    EVT_BUTTON(IdSerialSave, SetSerialDialog::OnButtonSave)
    EVT_BUTTON(IdSerialCancel, SetSerialDialog::OnCancel)
wxEND_EVENT_TABLE()

SetSerialDialog::SetSerialDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, T(command_texts::SerialDialogTitle), wxDefaultPosition, wxSize(400, 250),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxT("dialog"))
{
    panel = this;
    Centre(wxBOTH);
}

void SetSerialDialog::DoSetSerial(const wxString& bandLabel)
{
    // The dialog's font is changed while the controls are created, because they take it over from
    // their parent, and is put back at the end.
    const wxFont saved = GetFont();
    SetFont(*Font13Bold);
    const wxString heading = T(command_texts::SerialHeading);
    // Centres the text on x = 200, half the dialog's width of 400: a heading 120 wide starts at
    // 140.
    MakeLabel(this, heading, wxPoint(200 - DrawnTextWidth(this, heading, *Font13Bold) / 2, 20), Font13Bold);
    if (SerialDialogShowsBandHeading(Config())) {
        const wxString second = T(command_texts::SerialBandHeading);
        MakeLabel(this, second, wxPoint(200 - DrawnTextWidth(this, second, *Font13Bold) / 2, 40), Font13Bold);
    }
    band = bandLabel;
    SetFont(*Font11ArialBold);
    serialEntry = new msTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(130, 100), wxSize(100, -1), 0, wxT("text"));
    serialEntry->digitsOnly = 1;
    saveButton = new wxButton(this, IdSerialSave, T(command_texts::SerialSaveLabel), wxPoint(50, 150), wxSize(100, 50));
    saveButton->SetToolTip(T(command_texts::SerialSaveTip));
    cancelButton =
        new wxButton(this, IdSerialCancel, T(command_texts::SerialCancelLabel), wxPoint(250, 150), wxSize(100, 50));
    cancelButton->SetToolTip(T(command_texts::SerialCancelTip));
    // Cancel is the default button, so Enter does not store a number by accident.
    cancelButton->SetDefault();
    SetFont(saved);
    serialEntry->SetFocus();
}

void SetSerialDialog::OnButtonSave(wxCommandEvent&)
{
    switch (SaveSerialEntry(serialEntry ? serialEntry->GetValue() : wxString(), band)) {
    case SerialSave::Stored:
        FinishDialog(this, SerialDialogSaved);
        break;
    case SerialSave::Cancelled:
        FinishDialog(this, SerialDialogCancelled);
        break;
    // The dialog stays open with its text, so the operator can correct the entry.
    case SerialSave::KeepOpen:
        break;
    }
}
