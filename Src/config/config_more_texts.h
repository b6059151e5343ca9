// Texts of the contest configuration beyond the Save checks: the notes and
// tooltips of the field-day, VK Shires and DX pages, the call-sign
// classification, the host-database load, the Contest Radar prompt, the
// backup settings and the database backup, exactly as the operator sees
// them (blanks and line breaks included).
#pragma once

namespace page_texts {

// Field-day and VHF-UHF pages.
inline constexpr const char* SectionLabel = "Section:";
inline constexpr const char* Page5PortableNote =
    "(The actual 'Section' and 6/24 hour operation\nare selected at the end of the contest based\non the contacts "
    "made during the contest and\ntime of operation.)";
inline constexpr const char* Page5HomeNote = "(The 6/24 hour operation is selected when\nlog in created.)";
inline constexpr const char* Page6Note =
    "(All contacts may be logged. The specific  'Section'\n to submit a log for is selected when log is created.)";
inline constexpr const char* GroupNote = "(Check MultiOp box if Group!)";
inline constexpr const char* Page7Note =
    "Sub-Section:\n  Single Band --  Any ONE band permitted by license.\n  Four Bands  --  Any 2 and up to 4, from "
    "6m/2m/70cm/23cm bands ONLY.\n  All Bands      --  Any 2 or more from all bands permitted by license.";
inline constexpr const char* SubSectionHint = "(automatically selected based on bands worked)";

// VK Shires page.
inline constexpr const char* ShireButtonLabel = "Select Shire";
inline constexpr const char* ShireButtonTip = "Press to select activated Shires.";

inline constexpr const char* CqZoneTip = "Enter CQ Zone for your QTH.";
inline constexpr const char* PrefectureTip = "Enter Prefecture Number for your QTH.";
inline constexpr const char* StateDistrictTip = "Enter state/district of your QTH.";
inline constexpr const char* ProvinceTip = "Enter province of your QTH.";
inline constexpr const char* TxOutputTip = "Enter approximate transmitter output power.";
inline constexpr const char* RegionTip = "Enter ITU Region currently in.";
inline constexpr const char* StateCodeTip = "Enter state code of your QTH.";
inline constexpr const char* ItuZoneTip = "Enter ITU Zone for your station or HQ abbrieviation.";
inline constexpr const char* OpAgeTip = "Enter your age or 0 for shy XYL.";
inline constexpr const char* ProvinceChoiceTip = "Select province code of your QTH.";
inline constexpr const char* BranchChoiceTip = "Select Branch where operating.";
inline constexpr const char* RegionCodeLabel = "Region Code:";
inline constexpr const char* SateCodeLabel = "Sate Code:";
inline constexpr const char* DxSingleNote =
    "(Contacts on all bands can always be logged. Selecting\n'One Band' Category above shows real time score for\n "
    "selected band only. For single-band entries, select the\n when the log is created.)\n\n(For logging portable "
    "stations, insert portable prefix\n before home callsign,e.g. ZL1/VK0QZX for a VK in NZ,)";
inline constexpr const char* DxPortableNote =
    "(For logging portable stations, insert portable prefix\n before home callsign,e.g. ZL1/VK0QZX for a VK in NZ,)";
inline constexpr const char* ArrlDxNote =
    "(Contacts on all bands can always be logged. Selecting\n'One Band' Category above shows real time score for\n "
    "selected band only. For single-band entries,select the\n band when the log is created.)\n\n(Also select then "
    "Assisted Category and Power Level\n as appropriate.)";
inline constexpr const char* JidxNote =
    "(Contacts on all bands can always be logged. Selecting\n'Single-Op/Slctd Band' Category above shows real time\n "
    "score for selected band only. For single-band entries,\n select the band when the log is created.)";
inline constexpr const char* PolishNote =
    "Contest entry category, bands, mode etc. are selected at\nthe end of contest when the Cabrillo log is created.";
inline constexpr const char* SwlNote = "PLEASE NOTE: \n    - SWL logging is NOT supported.";
inline constexpr const char* AadxNote =
    "(Contacts on all bands can always be logged. Selecting\n'One Band' Category above shows real time score for\n "
    "selected band only. For single-band entries, select the\n band when the log is created.)";

// Call-sign classification.
inline constexpr const char* PolandCountry = "Poland (Eu)";
inline constexpr const char* NoCountryYet = "???? (]";
inline constexpr const char* IndonesiaHostNote =
    "SORRY!   Quon does not support home country logging!\n    (No English version of home country rules.)";
inline constexpr const char* ScandinaviaHostNote =
    "SORRY!   Quon does not support logging for Scandinavian\n     countries at this time!";

// The host-database texts of a remote station are in config_texts.h.

// Contest Radar.
inline constexpr const char* RadarCaption = "Contest Radar update";
inline constexpr const char* RadarPrompt =
    "        Press OK to update Contest Radar web site\n        with your call sign   %s   and locator   %s.\n\n"
    "(Your default web browser will be launched for confirmation.)\n\nEnter optional comment (72 char max):";
inline constexpr const char* RadarPath = "/api.php";
inline constexpr const char* RadarQuery = "app=quon&callsign=%s&gridsquare=%s&comments=%s&redirect=yes";

// Backup settings.
inline constexpr const char* BackupTitle = "Backup Configuration";
inline constexpr const char* BackupFolderLabel = "Enter FULL Path for Backup Folder:";
inline constexpr const char* BackupLine1 = "The SQLite3 database is highly recoverable for program crashes.";
inline constexpr const char* BackupLine2 = "This backup is protection for a computer crash, so it should be";
inline constexpr const char* BackupLine3 = "off computer, for example, a USB drive.";
inline constexpr const char* BackupBrowseTip = "Press to select backup folder.";
inline constexpr const char* BackupPeriodBox = "Select Backup Period";
inline constexpr const char* BackupTypeBox = "Select Backup Type";
inline constexpr const char* BackupBell = "Bell?";
inline constexpr const char* BackupDeleteTip = "Press to delete backup configuration and STOP backup.";
inline constexpr const char* BackupSaveTip = "Press to save configuration.";
inline constexpr const char* BackupCancelTip = "Press to exit without saving.";
inline constexpr const char* BackupAutostart = "(Autostart)";
inline constexpr const char* BackupPicker = "Select Backup Folder";
inline constexpr const char* BackupHelpPage = "backup.htm";
inline constexpr const char* BackupOverwrite = "A database in that folder already exists!\n\n      Overwrite?";
inline constexpr const char* BackupOverwriteCaption = "Bacup Configuration";
inline constexpr const char* BackupNoFolder = "No folder specified for backup database!!";
inline constexpr const char* BackupNoFolderCaption = "Bacup Configuration!";
inline constexpr const char* BackupDeleteQuestion =
    "Press  Yes  to DELETE backup configuration and CANCEL further backups!\n\n";
inline constexpr const char* BackupDeleteCaption = "Backup Cancellation";

// Database backup.
inline constexpr const char* BackupErrorCaption = "Back-Up Error!";
inline constexpr const char* BackupPathNotFound = "Back-up Path not found!\n\nPath:   %s\n\nFix error and restart backup.";
inline constexpr const char* BackupProgressTitle = "DATABASE BACKUP...";
inline constexpr const char* BackupProgressMessage = "Backingup Databases . . .  Please wait. . .";
inline constexpr const char* BackupConfigFailed =
    "Back-up of the configuration file failed!\n\nFile:   %s\n\nThe previous copy is kept as QuonLog.CFK.";
inline constexpr const char* BackupIntoContestFolder =
    "The backup folder is the contest folder!\n\nPath:   %s\n\nChoose another folder for the backup.";
inline constexpr const char* BackupDatabaseFailed =
    "Back-up of the database failed!\n\nFile:   %s\n\n%s\n\nThe previous back-up is unchanged.";

}  // namespace page_texts
