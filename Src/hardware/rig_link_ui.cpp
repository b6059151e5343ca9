// The configuration dialog's rig block, the start and stop of the rig link
// ("Start Omni-Rig" / "Stop Omni-Rig") and the rig servers' dialog.
#include "hardware/rig_link_ui.h"

#include "config/confg_ui.h"
#include "core/asker.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "hardware/rig_convert.h"
#include "hardware/rig_link.h"
#include "hardware/rig_texts.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Longest wait of the start for the rigs' first answers.
constexpr int FirstAnswersMs = 5000;
// Limit for each address tried, so a host name with several addresses can take longer.
constexpr int ConnectMs = 1000;

bool AnyRigOnLine(const RigEngine& engine)
{
    return engine.Rig1().Status() == RigOnLine || engine.Rig2().Status() == RigOnLine;
}

// Edits both endpoints and saves them only through OK. `changed` stays false after Cancel, and
// also after an OK that leaves both texts as they were.
class RigServersDialogWindow : public wxDialog {
public:
    RigServersDialogWindow(wxWindow* parent, Settings& settings)
        : wxDialog(parent, wxID_ANY, T(rigtexts::EndpointsTitle), wxDefaultPosition, wxSize(340, 190)),
          settings_(settings)
    {
        MakeLabel(this, T(rigtexts::Rig1Label), wxPoint(15, 18));
        MakeLabel(this, T(rigtexts::Rig2Label), wxPoint(15, 53));
        rig1_ = new wxTextCtrl(this, wxID_ANY, settings.Read(Key::RigServer1), wxPoint(70, 15), wxSize(240, 25));
        rig2_ = new wxTextCtrl(this, wxID_ANY, settings.Read(Key::RigServer2), wxPoint(70, 50), wxSize(240, 25));
        MakeLabel(this, T(rigtexts::EndpointsHint), wxPoint(15, 85));
        wxButton* ok = new wxButton(this, wxID_OK, wxT("OK"), wxPoint(70, 115), wxSize(90, 30));
        new wxButton(this, wxID_CANCEL, wxT("Cancel"), wxPoint(190, 115), wxSize(90, 30));
        ok->SetDefault();
        ok->Bind(wxEVT_BUTTON, &RigServersDialogWindow::OnOk, this);
        Centre();
    }
    bool changed = false;

private:
    // Both fields are checked before either is written, so a bad second entry cannot leave the
    // first one saved on its own.
    void OnOk(wxCommandEvent&)
    {
        bool good = true;
        // The loop goes on after a bad field, so each field gets its own colour and a corrected
        // one turns white again.
        for (wxTextCtrl* field : {rig1_, rig2_}) {
            const wxString text = field->GetValue().Strip(wxString::both);
            // The parser gives nothing for an empty text as well as for a bad one; empty is let
            // through here because it means "no rig".
            const bool valid = text.empty() || ParseRigEndpoint(text).has_value();
            field->SetBackgroundColour(valid ? *wxWHITE : wxColour(235, 190, 200));
            field->Refresh();
            good = good && valid;
        }
        if (!good) {
            wxBell();
            return;
        }
        const wxString one = rig1_->GetValue().Strip(wxString::both);
        const wxString two = rig2_->GetValue().Strip(wxString::both);
        // The comparison has to come before the writes, which would make both sides equal.
        changed = one != settings_.Read(Key::RigServer1) || two != settings_.Read(Key::RigServer2);
        settings_.Write(Key::RigServer1, one);
        settings_.Write(Key::RigServer2, two);
        settings_.Flush();
        EndModal(wxID_OK);
    }

    Settings& settings_;
    wxTextCtrl* rig1_ = nullptr;
    wxTextCtrl* rig2_ = nullptr;
};

}  // namespace

bool RigServersDialog(wxWindow* parent)
{
    Settings* settings = Shell().AppConfig;
    if (!settings)
        return false;
    RigServersDialogWindow dialog(parent, *settings);
    dialog.ShowModal();
    return dialog.changed;
}

std::function<bool(wxWindow* parent)> CnfgDialog::rigServersDialog = RigServersDialog;

// Without a rig server program, or in post-contest mode, the link is released and no control is
// made. The other rig methods therefore test the control pointers before using them.
void CnfgDialog::MakeRigBlock()
{
    ShellState& shell = Shell();
    const wxString path = shell.AppConfig ? ProbeRigServer(*shell.AppConfig) : wxString();
    if (shell.PostContestMode || wxString(path).Strip(wxString::trailing).empty()) {
        ReleaseRigLink(shell);
        return;
    }
    const wxFont before = GetFont();
    SetFont(*Font13Bold);
    // The toolkit's own height for this face cuts the text by a pixel.
    omniSettingsCheck =
        new wxCheckBox(ctrlParent, wxID_ANY, T(rigtexts::SettingsLabel), wxPoint(660, 10), wxSize(-1, 20));
    SetFont(*Font11);
    clrEntryCheck = new wxCheckBox(ctrlParent, IdCnfgClrEntry, T(rigtexts::ClearEntryLabel), wxPoint(660, 30));
    clrEntryCheck->SetValue(record && record->cf_ClrEntryFlds != 0);
    SetFont(*Font13Bold);
    omniRigButton =
        new wxButton(ctrlParent, IdCnfgOmniRig, T(rigtexts::StartLabel), wxPoint(520, 20), wxSize(130, 50));
    SetFont(*Font11);
    autoOmniRigCheck = new wxCheckBox(ctrlParent, IdCnfgAutoOmniRig, T(rigtexts::AutoStartLabel), wxPoint(330, 40),
                                      wxDefaultSize, wxALIGN_RIGHT);
    // Auto-start can be ticked only while a link is up; the branch below and the toggle enable it.
    autoOmniRigCheck->Disable();
    SetFont(before);
    if (manFrqCheck)
        manFrqCheck->Move(RigBlockManualFreqPlace);
    // The dialog may open over a running link. It then starts in the "Stop" state, with manual
    // frequency off because the rig supplies the frequency.
    if (RigLinkUp()) {
        omniRigButton->SetLabel(T(rigtexts::StopLabel));
        omniSettingsCheck->Disable();
        autoOmniRigCheck->Enable();
        autoOmniRigCheck->SetValue(Config().cf_AutoOmniRig != 0);
        if (manFrqCheck) {
            manFrqCheck->SetValue(false);
            manFrqCheck->Disable();
            shell.ManualFreqMode = 0;
        }
    }
}

void CnfgDialog::ShowRigLinkStopped()
{
    // No button means that the block was not made, as in the restart at start-up, so there is
    // nothing to show.
    if (!omniRigButton)
        return;
    omniRigButton->SetLabel(T(rigtexts::StartLabel));
    if (omniSettingsCheck)
        omniSettingsCheck->Enable();
    if (autoOmniRigCheck) {
        autoOmniRigCheck->SetValue(false);
        autoOmniRigCheck->Disable();
    }
    if (manFrqCheck) {
        manFrqCheck->Enable();
        // Starting the link clears the manual tick but leaves this setting alone, so the stop can
        // bring the operator's choice back from it.
        Settings* settings = Shell().AppConfig;
        if (settings && settings->Read(Key::ManualFrequency) == wxT("TRUE")) {
            Shell().ManualFreqMode = 1;
            manFrqCheck->SetValue(true);
        }
    }
}

// Handles both directions: a link that is up is stopped, otherwise one is started and tested. A
// null `omniRigButton` marks the restart at start-up, which runs without the block's controls.
void CnfgDialog::ToggleOmniRig(wxCommandEvent&)
{
    ShellState& shell = Shell();
    ContestConfig& live = Config();
    // Cleared in the live settings and in the dialog's record alike, since Save would otherwise
    // copy the old value back.
    live.cf_DigMode = 0;
    if (record)
        record->cf_DigMode = 0;
    if (RigLinkUp()) {
        StopRigLink(shell, live);
        if (record)
            record->cf_AutoOmniRig = 0;  // Save copies the dialog's record
        ShowRigLinkStopped();
        return;
    }

    wxBusyCursor busy;
    Settings* settings = shell.AppConfig;
    if (!settings)
        return;
    // "Settings" ticked: the rig servers first, so that the start uses them.
    if (omniSettingsCheck && omniSettingsCheck->GetValue() && rigServersDialog)
        rigServersDialog(this);
    // The button needs a server to reach; the restart at start-up goes on
    // to the on-line question, whose No ends the auto-start.
    const bool restart = omniRigButton == nullptr;
    // For a restart an unreachable server still yields an engine, so null then means that the
    // settings name no usable server.
    RigLink() = StartRigLink(*settings, ConnectMs, !restart);
    if (!RigLink()) {
        CurrentAsker().Ask(T(rigtexts::StartFailed), T(rigtexts::StartFailedCaption), AskOk | AskIconError);
        return;
    }
    if (omniRigButton) {
        omniRigButton->SetLabel(T(rigtexts::StopLabel));
        if (omniSettingsCheck)
            omniSettingsCheck->Disable();
        if (autoOmniRigCheck)
            autoOmniRigCheck->Enable();
        if (manFrqCheck) {
            manFrqCheck->SetValue(false);
            manFrqCheck->Disable();
            shell.ManualFreqMode = 0;
        }
    }

    // The on-line test: the rigs' first answers; then the rig servers'
    // dialog and the answers again; then the question.
    for (;;) {
        // Ends as soon as both rigs have finished an attempt, failed ones included. A rig without
        // an endpoint counts as finished at once, so the full time passes only when a configured
        // rig is slow.
        RigLink()->WaitNextAnswers(FirstAnswersMs);
        if (AnyRigOnLine(*RigLink()))
            return;
        // At start-up this dialog is not shown, so the servers' dialog is placed over the parent
        // window instead.
        if (rigServersDialog && rigServersDialog(IsShown() ? static_cast<wxWindow*>(this) : GetParent())) {
            // The replacement is built before the old link is given up. If the edited settings
            // name no server the result is null and the old link stays, so `RigLink()` is never
            // null in this loop.
            std::unique_ptr<RigEngine> again = StartRigLink(*settings, ConnectMs, false);
            if (again) {
                // Joins the old workers before the new link takes the slot.
                RigLink().reset();
                RigLink() = std::move(again);
            }
        }
        RigLink()->WaitNextAnswers(FirstAnswersMs);
        if (AnyRigOnLine(*RigLink()))
            return;
        const wxString question = wxString::Format(T(rigtexts::NoRigOnLine), RigLink()->Rig1().StatusText(),
                                                   RigLink()->Rig2().StatusText());
        // Yes goes round the loop again, servers' dialog included. Any other answer stops the link
        // and clears auto-start in both records, so that Save does not restore it.
        if (CurrentAsker().Ask(question, T(rigtexts::NoRigOnLineCaption), AskYesNo | AskIconError) != Answer::Yes) {
            StopRigLink(shell, live);
            if (record)
                record->cf_AutoOmniRig = 0;
            ShowRigLinkStopped();
            return;
        }
    }
}
