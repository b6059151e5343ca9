// Messages and captions of the shared core, exactly as the operator sees them.
#pragma once

namespace texts {

inline constexpr const char* ExceptionCaption = "Quon Exception  -  Closing!";
inline constexpr const char* DatabaseBusyRetry =
    "The contest database is busy (another station or program is using it).\n\nRetry?";
inline constexpr const char* DatabaseBusyCaption = "Quon Database Busy";

inline constexpr const char* ProgramVersion = "Quon (Ver 4.13.1)";

// Database check.
inline constexpr const char* StartErrorCaption = "Quon Start Error!";
inline constexpr const char* NoRemoteDatabase = "NO database found at the remote location\n\nPath: ";
inline constexpr const char* StartConfigQuestion = "\n\nStart Config?";
inline constexpr const char* EmptyRemoteDatabase = "Empty database at remote location\n\nPath: ";
inline constexpr const char* CancelLinkQuestion = "\n\nCancel this link?";
inline constexpr const char* NotMasterDatabase = "The database at the remote location\n\nPath: ";
inline constexpr const char* NotMasterDatabaseTail = "\n\nis NOT a   Master   database!!\n\nCancel this link?";
inline constexpr const char* RevisionLine1 = "The contest database being selected is at a revision";
inline constexpr const char* RevisionLine2 = "level created by an earlier Version of Quon";
inline constexpr const char* RevisionLine3 = "To open the database you need Quon version:   ";
inline constexpr const char* RevisionLine4 = "If you need a copy of that version, email to:";
inline constexpr const char* SupportEmail = "support@quon-logger.example";
// %s the database file, %s what SQLite finds wrong.
inline constexpr const char* DatabaseDamaged =
    "The contest database is damaged!!\n\nPath: %s\n\n%s\n\nNothing is written into it.";
// %s the database file, %s why it cannot be used.
inline constexpr const char* DatabaseUnusable =
    "The contest database cannot be used!!\n\nPath: %s\n\n%s\n\nNothing is written into it.";
inline constexpr const char* DatabaseNotAFile = "It is a folder (or a device or a pipe), not a database file.";
// %s the contest database: the log this run has used is not there any more.
inline constexpr const char* ContestLogGone =
    "The contest log is not there any more!!\n\nPath: %s\n\n"
    "It was deleted or moved, or something that is no database\nfile is in its place. "
    "No new log is made: nothing is stored\nor read until the log is back in its place, "
    "and the contact\nbeing entered stays in the entry fields.";
inline constexpr const char* ContestLogGoneCaption = "Quon Contest Log";
inline constexpr const char* DatabaseReadOnly = "The file is read-only for this user: contacts cannot be stored in it.";
inline constexpr const char* DatabaseFolderReadOnly =
    "Its folder cannot be written by this user: the journal and the lock file cannot be made there.";
// %s the database file.
inline constexpr const char* DatabaseForeign =
    "The file\n\nPath: %s\n\nis NOT a Quon contest database!!\n\nNothing is written into it.";

// Time-order check.
inline constexpr const char* TimeOrderQuestion = "Next contact date/time should be later than previous!\n\nContinue?";
inline constexpr const char* TimeOrderCaption = "QSO Log";
inline constexpr const char* SameMinuteFull =
    "Previous contact logged 5 seconds or less before end of minute \n\n      - increment time or edit previous contact!";
inline constexpr const char* SaveVerificationCaption = "Save Verification.";

// The country database "DXCC.db3" (%s: its path, then what is wrong).
inline constexpr const char* DxccCaption = "Quon Country Database";
inline constexpr const char* DxccUnreadable =
    "The country database\n\n%s\n\ncannot be read: %s\n\n"
    "Countries are not looked up and Prefix.txt is not imported until it is replaced.";
inline constexpr const char* DxccForeign =
    "The country database\n\n%s\n\nbelongs to another program (application id %s).\n\n"
    "It is not read, and Prefix.txt is not imported into it.";

// Data lines longer than the import reads: the file (full path) and the
// numbers of the lines.
inline constexpr const char* PrefixLongLines =
    "These lines of\n\n    %s\n\nare longer than 999 characters.  Only their first 999 characters were "
    "read, the rest of each line was left out:\n\n    %s\n\nShorten them and save the file again.";
inline constexpr const char* PrefixLongLinesCaption = "Prefix File";

// A file from outside that is refused (%s the file, %s why).
inline constexpr const char* OutsideFileRefused = "The file\n\n%s\n\nis not read: %s.";
inline constexpr const char* OutsideFileNotRegular = "it is a folder, a device or a pipe, not a file";
// %s the bound ("64 MB").
inline constexpr const char* OutsideFileTooLarge = "it is larger than %s";
inline constexpr const char* OutsideFileCaption = "Quon File Error";
// An import whose file read otherwise the second time (%s the file).
inline constexpr const char* OutsideFileChanged =
    "The file\n\n%s\n\nchanged while it was read. Nothing was imported.\n\n"
    "Import it again once it is no longer being written.";

// The settings file "Quon4.ini" could not be written (%s the file, %s why).
inline constexpr const char* SettingsNotWritten =
    "The Quon Settings File cannot be written!!\n\nPath: %s\n\n%s\n\n"
    "The settings of this session are kept and written at the next change and at the end.";
// The same when the write at the end of the run fails.
inline constexpr const char* SettingsNotWrittenAtEnd =
    "The Quon Settings File cannot be written!!\n\nPath: %s\n\n%s\n\n"
    "The settings of this session could not be saved.";
inline constexpr const char* SettingsNotWrittenCaption = "Quon Settings File";

// The configuration record.
inline constexpr const char* NotConfigFile = "NOT a Quon Configuration File -- Abort!!";
// %s the file, %d the bytes it holds, %d the bytes of a record.
inline constexpr const char* ConfigFileDamaged =
    "The Quon Configuration File is damaged!!\n\nPath: %s\n\nIt holds %d of the %d bytes of a record.\n\n"
    "The file is left as it is -- please set up the configuration.";
inline constexpr const char* UnknownContestTail =
    "possibly a later implementation, that cannot be processed by\n Quon (Ver 4.13.1)!\n\n"
    "Please make sure you are using the latest version of Quon.";

// The progress dialog of the log imports (it has a Cancel button).
inline constexpr const char* ImportingTitle = "IMPORTING...";
inline constexpr const char* ImportingMessage = " Please wait. . .............";

}  // namespace texts
