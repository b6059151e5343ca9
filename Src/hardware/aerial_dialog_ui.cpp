/*
 * Lets the user choose which modes count as vertical, and restarts the relay board with the new
 * settings. DoApsco builds the controls from the stored settings, OnSave writes them back and runs
 * the release and set-up of the board, and RunApscoDialog ties the steps together. DoApsco must
 * run before the dialog is shown, since OnSave reads the controls through pointers that are null
 * until then.
 */
#include "hardware/aerial_dialog_ui.h"

#include "core/asker.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "hardware/aerial.h"
#include "hardware/board_library.h"
#include "hardware/hw_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxBEGIN_EVENT_TABLE(ApscoDialog, SmallDialog)
    EVT_BUTTON(IdApscoSave, ApscoDialog::OnSave)
    EVT_BUTTON(IdApscoCancel, ApscoDialog::OnCancel)
wxEND_EVENT_TABLE()

ApscoDialog::ApscoDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, T(hwtexts::ApscoTitle), wxDefaultPosition, wxSize(500, 450),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
}

void ApscoDialog::DoApsco()
{
    const Settings* settings = Shell().AppConfig;
    auto* title = new wxStaticText(this, wxID_ANY, T(hwtexts::ApscoTitle), wxPoint(0, 20), wxSize(500, -1),
                                   wxALIGN_CENTRE_HORIZONTAL);
    (void)title;
    new wxStaticText(this, wxID_ANY, T(hwtexts::Select), wxPoint(140, 80));
    new wxStaticText(this, wxID_ANY, T(hwtexts::Interface), wxPoint(140, 100));
    // USB is ticked and greyed out, so the user cannot change it and OnSave finds it set.
    usbCheck = new wxCheckBox(this, wxID_ANY, T(hwtexts::Usb), wxPoint(140, 130));
    usbCheck->SetValue(true);
    usbCheck->Enable(false);
    new wxStaticText(this, wxID_ANY, T(hwtexts::SelectVertical), wxPoint(300, 80));
    new wxStaticText(this, wxID_ANY, T(hwtexts::PolarisationModes), wxPoint(300, 100));
    fmCheck = new wxCheckBox(this, wxID_ANY, T(hwtexts::Fm), wxPoint(320, 130));
    // The box is ticked for the exact text "Yes"; any other value, or no settings at all, leaves
    // it clear.
    fmCheck->SetValue(settings && settings->Read(Key::AntennaFm) == wxT("Yes"));
    digCheck = new wxCheckBox(this, wxID_ANY, T(hwtexts::Dig), wxPoint(320, 160));
    digCheck->SetValue(settings && settings->Read(Key::AntennaDig) == wxT("Yes"));
    new wxStaticText(this, wxID_ANY, T(hwtexts::Frequencies), wxPoint(190, 190));
    new wxStaticText(this, wxID_ANY, T(hwtexts::FrequenciesNote), wxPoint(150, 210));
    freqText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(240, 240), wxSize(200, 25));
    freqText->Enable(false);
    auto* save = new wxButton(this, IdApscoSave, T(hwtexts::Save), wxPoint(110, 325), wxSize(90, 50));
    save->SetToolTip(T(hwtexts::SaveTip));
    auto* cancel = new wxButton(this, IdApscoCancel, T(hwtexts::Cancel), wxPoint(300, 325), wxSize(90, 50));
    cancel->SetToolTip(T(hwtexts::CancelExitTip));
    // Enter falls on Cancel, so a stray key press does not rewrite the settings or restart the
    // board.
    cancel->SetDefault();
}

void ApscoDialog::OnSave(wxCommandEvent&)
{
    Settings* settings = Shell().AppConfig;
    if (settings) {
        settings->Write(Key::AntennaFm, fmCheck->GetValue() ? wxT("Yes") : wxT("No"));
        settings->Write(Key::AntennaDig, digCheck->GetValue() ? wxT("Yes") : wxT("No"));
        wxString freq = freqText->GetValue();
        settings->Write(Key::AntennaFreq, freq.Trim(true).Trim(false));
        // The old library goes before the new set-up. Passing false sends no switching order here;
        // RelayBoardInit switches relay 1 off itself once a board is listed.
        ReleaseRelayBoard(false);
        const bool usb = usbCheck->GetValue();
        // Written before the set-up, because RelayBoardInit replaces it with OFF on failure; in
        // the reverse order a board that did not answer would stay marked USB.
        settings->Write(Key::AntennaInterface, usb ? wxT("USB") : wxT("OFF"));
        if (usb) {
            const wxString message = RelayBoardInit(*settings, BoardLibraryFolder(settings));
            if (!message.empty())
                CurrentAsker().Ask(message, T(hwtexts::RelayErrorCaption), AskOk | AskIconError);
        }
        // Flushed last, so that an OFF written by a failed set-up is stored too.
        settings->Flush();
    }
    FinishDialog(this, DialogDone);
}

int RunApscoDialog(wxWindow* parent)
{
    ApscoDialog dialog(parent);
    dialog.DoApsco();
    return dialog.ShowModal();
}
