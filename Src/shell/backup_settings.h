// The backup button of the main window: the backup folder and schedule read
// from the settings ("/Backup/Path", "/Backup/Cnfg"), and whether a press
// starts a backup.
#pragma once

#include <wx/string.h>

struct ShellState;
class Settings;

// "/Backup/Cnfg" as the backup settings dialog writes it: period label,
// type label and bell, separated by colons ("15 Mins:Automatic:TRUE").
struct BackupCnfg {
    int period = 0;          // the number the period label starts with
    bool automatic = false;  // the type contains "Automatic"
    bool bell = false;       // the bell field contains "TRUE"
};
BackupCnfg ParseBackupCnfg(const wxString& value);

// Identifiers: the button (and F9), and the contest set-up's load.
inline constexpr int BackupButtonId = 6376;
inline constexpr int BackupSetupId = 6378;

// How the backup button looks after the settings were read.
enum class BackupButtonLook {
    Unchanged,  // no schedule was read
    Automatic,  // stock green background, black text
    Manual,     // stock cyan background, black text
};

struct BackupButtonStep {
    BackupButtonLook look = BackupButtonLook::Unchanged;  // also store the background in BackupButtonColour
    bool folderSet = false;  // the handler's answer: a backup folder is set
};

// The backup button's handler (only when the frame has the button): reads
// the settings when no folder is known yet or for the set-up's load, and
// fills BackupFolder, BackupPeriod, BackupAuto, BackupBell and BackupPending.
BackupButtonStep LoadBackupButton(ShellState& shell, const Settings& settings, int id);
