/*
 * Turns the stored backup schedule into ShellState fields and tells the caller how the button
 * should look. LoadBackupButton reads the settings only for a blank folder or the set-up id;
 * otherwise the values already in the state stand.
 */
#include "shell/backup_settings.h"

#include "core/settings.h"
#include "core/entry_rules.h"
#include "core/shell_state.h"

#include <wx/tokenzr.h>

BackupCnfg ParseBackupCnfg(const wxString& value)
{
    // Empty fields are kept so that positions hold: "15 Mins::TRUE" gives a manual schedule with
    // the bell on.
    wxStringTokenizer parts(value, wxT(":"), wxTOKEN_RET_EMPTY_ALL);
    const wxString period = parts.GetNextToken();
    const wxString type = parts.GetNextToken();
    const wxString bell = parts.GetNextToken();
    BackupCnfg c;
    c.period = LeadingInteger(period);
    c.automatic = type.Contains(wxT("Automatic"));
    c.bell = bell.Contains(wxT("TRUE"));
    return c;
}

BackupButtonStep LoadBackupButton(ShellState& shell, const Settings& settings, int id)
{
    BackupButtonStep step;
    shell.BackupFolder.Trim(true);
    if (shell.BackupFolder.empty() || id == BackupSetupId) {
        shell.BackupFolder = settings.Read(Key::BackupPath);
        if (!shell.BackupFolder.empty()) {
            const wxString cnfg = settings.Read(Key::BackupConfig);
            if (!cnfg.empty()) {
                const BackupCnfg c = ParseBackupCnfg(cnfg);
                shell.BackupPeriod = c.period;
                if (c.automatic) {
                    shell.BackupAuto = 1;
                    shell.BackupPending = 1;
                    step.look = BackupButtonLook::Automatic;
                } else {
                    // BackupPending is left as it was; a manual schedule does not clear a waiting
                    // backup.
                    shell.BackupAuto = 0;
                    step.look = BackupButtonLook::Manual;
                }
                shell.BackupBell = c.bell ? 1 : 0;
            }
        }
    }
    // Trims again because the path may have just been read; one of blanks alone counts as unset.
    shell.BackupFolder.Trim(true);
    step.folderSet = !shell.BackupFolder.empty();
    if (step.folderSet && id == BackupButtonId)
        shell.BackupPending = 1;
    return step;
}
