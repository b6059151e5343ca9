// The main window's side of the configuration dialog: the Config button,
// and the dialog that the contest set-up shows when the program starts
// without a configuration or after the Config button.
#include "config/confg_ui.h"
#include "contests/contest_table.h"
#include "core/asker.h"
#include "core/destroy_control_ui.h"
#include "core/dialog_end_ui.h"
#include "core/settings.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/command_texts.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"
#include "windows/log_windows_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/radiobox.h>

namespace {

void WriteSetting(const SettingKey& key, const wxString& value)
{
    if (Settings* settings = Shell().AppConfig)
        settings->Write(key, value);
}

}  // namespace

void QuonFrame::OnButtonCnfg(wxCommandEvent&)
{
    ShellState& shell = Shell();
    shell.ConfigLoaded = -1;
    WriteSetting(Key::SelectConfigPath, shell.ConfigFolder);
    RunContestSetupNow();
    RequestRefresh(false, wxString::FromUTF8(command_texts::RefreshConfig));
    if (callSign) {
        callSign->SetFocus();
        focusField = callSign;
    }
}

bool QuonFrame::ConfigureWithoutRecord()
{
    ShellState& shell = Shell();
    RunConfigDialog(this);
    const wxString folder = wxString(shell.ConfigFolder).Trim(true);
    if (folder.empty() || !wxFileName::FileExists(ConfigFilePath(folder))) {
        CurrentAsker().Ask(wxString::FromUTF8(texts::NoConfigFileStart),
                           wxString::FromUTF8(texts::AlreadyStartedCaption), AskOk | AskIconInformation);
        // The window closes as at any end, which ends the program.
        Close(true);
        return false;
    }
    // A contest with the power field has the narrow Recall Last lower down.
    if (DescriptorOf(shell.ContestNumber).entryPowerField)
        MakeNarrowRecallButton(wxT("Recall Last"));
    return true;
}

bool QuonFrame::ConfigureFromButton()
{
    ShellState& shell = Shell();
    // The record as it stands goes to its file first (only when the file
    // exists): the dialog starts from that file.
    WriteConfigFile(shell.ConfigFolder, Config(), false, false);
    bool shown = false;
    const int result = RunConfigDialog(this, &shown);
    if (!shown)
        return false;
    if (result == DialogClosed) {
        shell.ConfigLoaded = 0;
        DestroyControl(rigBox);
        DestroyControl(digCheck);
        DestroyControl(echoLinkCheck);
        // The rig's status box and frequency box go with the rig panel.
        return false;
    }

    // A new contest: the log windows of the old one close.
    workedListButton->Enable(DescriptorOf(shell.ContestNumber).logWindows.workedListOffered);
    const bool vlog = shell.VLogOpen != 0, wrkd = shell.WrkdOpen != 0, stat = shell.StatOpen != 0;
    CloseLogWindows(*this);
    if (vlog)
        WriteSetting(Key::VLogDisplayed, wxT("No"));
    if (wrkd)
        WriteSetting(Key::WrkdDisplayed, wxT("No"));
    if (stat)
        WriteSetting(Key::StatDisplayed, wxT("No"));
    LayoutForSize();
    return true;
}
