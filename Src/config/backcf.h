// The backup settings: the backup folder and how often and how the contest
// database is backed up, kept in two settings keys.  The dialog "Backup
// Configuration" shows and edits them; the main window reads them when it
// sets up the contest.
#pragma once

#include "config/config_lists.h"
#include "core/settings.h"

#include <wx/string.h>
#include <functional>

// The keys are Key::BackupPath ("/Backup/Path") and Key::BackupConfig
// ("/Backup/Cnfg", "%s:%s:%s" of the period label, the type label and the
// bell flag).

extern const PickList BackupPeriodList;  // "5 Mins", "10 Mins", "15 Mins", "30 Mins"
extern const PickList BackupTypeList;    // "Manual", "Automatic"

// The stored settings, the configuration text split at its colons.
struct BackupSettings {
    wxString path;
    wxString periodLabel;  // before the first ":"
    wxString typeLabel;    // between the first and the second ":"
    wxString bellField;    // after the second ":"; "" when nothing is stored
};
BackupSettings ReadBackupSettings(const Settings& settings);
BackupSettings SplitBackupConfig(const wxString& path, const wxString& config);

// What the dialog shows when it opens.
struct BackupDialogState {
    wxString path;
    int period = 1;            // row of BackupPeriodList ("10 Mins" when the stored one is none)
    int type = 0;              // row of BackupTypeList
    bool typeEnabled = true;   // a remote station backs up by hand only
    bool bell = true;          // nothing stored, or the flag holds "TRUE"
};
BackupDialogState InitialBackupDialog(const BackupSettings& stored, const wxString& runningDbType);

// "/Backup/Cnfg" for the chosen rows: "10 Mins:Automatic:TRUE".
wxString BackupConfigText(const wxString& periodLabel, const wxString& typeLabel, bool bell);

// The folder as stored: without trailing blanks and trailing "\" or "/"
// (the root "/" stays).
wxString CleanBackupPath(const wxString& text);

// "Save": an empty folder is refused ("No folder specified for backup
// database!!", after `beep`); otherwise both keys are written and flushed.
// True when saved (the dialog ends with 5100).
bool SaveBackupSettings(Settings& settings, const wxString& pathText, const wxString& periodLabel,
                        const wxString& typeLabel, bool bell, const std::function<void()>& beep = {});

// "Delete": without a stored folder only `beep` sounds and false comes back
// (the dialog stays open); otherwise the deletion question is asked and
// "Yes" empties both keys.  True when the dialog ends (with 5100).
bool DeleteBackupSettings(Settings& settings, const std::function<void()>& beep = {});

// The backup period in minutes of a period label (its leading number; 10
// when it has none).
int BackupPeriodMinutes(const wxString& periodLabel);

// "Browse": the picked folder already holds "QuonLog.db3" (ask before it is
// taken).
bool BackupFolderHasDatabase(const wxString& folder);
