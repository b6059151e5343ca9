// Messages and captions of the shell, exactly as the operator sees them.
#pragma once

#include "core/entry_texts.h"
#include "core/maker_texts.h"

namespace texts {

// %s the settings file.
inline constexpr const char* SettingsFileDamaged =
    "The Quon Settings File cannot be read whole!!\n\nPath: %s\n\n"
    "Settings that cannot be read take their defaults.\nThe file is left as it is until a setting is changed.";

// Start-up.
inline constexpr const char* AlreadyStarted = "Contest Logger is already started!!";
inline constexpr const char* AlreadyStartedCaption = "Contest Logger Start Error!";
inline constexpr const char* NewVersionQuestion = "NEW VERSION AVAILABLE!!\n\nLaunch web broser to inspect?";
inline constexpr const char* NewVersionCaption = "Quon Version Check!";
// %s the contest database: told when the start makes the log of a
// configured contest whose database is missing or holds no tables.
inline constexpr const char* LogMadeAtStart =
    "No contest log was found for the configured contest.\n\nPath: %s\n\nA new, empty log has been made there.";
inline constexpr const char* LogMadeAtStartCaption = "Quon Start";
inline constexpr const char* HelpBookFailed = "Cannot open Quon help file!";
inline constexpr const char* HelpBookFailedCaption = "Message";

// The version check.
inline constexpr const char* VersionCheckCaption = "Version Check!";
inline constexpr const char* CannotConnectServer = "Cannot connect to Server!!";
inline constexpr const char* ServerFolderFailed = "Failed to change directory on Server!";
inline constexpr const char* NoServerData = "No data is available from server!";
inline constexpr const char* ServerReadError = "Read error from server!";
inline constexpr const char* CheckingVersion = "Please wait, Checking for new version...";
inline constexpr const char* VersionCheckNotConfigured =
    "The version check is not configured.\n\nSet the server's log-in (User and Password in the\n"
    "[Version] group of Quon4.ini), then check again.";
// A log-in is set but the address would send it unencrypted.
inline constexpr const char* VersionCheckPlainAddress =
    "The version check sends the server's log-in over an encrypted\nconnection only: nothing was sent.\n\n"
    "Give an address that begins with https:// or ftps://\n(Url in the [Version] group of Quon4.ini).";

// --- Entry fields, contest set-up, Log QSO and the logging window ---------

// Entry-field labels, key hints and tool tips.
inline constexpr const char* CallSignLabel = "Call Sign:";
inline constexpr const char* ExchSentLabel = "Exch Sent:";
inline constexpr const char* NmbRcvdLabel = "Exch Rcvd:";
inline constexpr const char* NameCmntLabel = "Name/Cmnt:";
inline constexpr const char* F5Hint = "< F5 >";
inline constexpr const char* F6Hint = "< F6 >";
inline constexpr const char* F7Hint = "< F7 >";
inline constexpr const char* F8Hint = "< F8 >";
inline constexpr const char* CallSignTip = "Enter the call sign of station being worked.";
inline constexpr const char* ExchSentTip = "Enter the signal report of station being worked.";
inline constexpr const char* NmbRcvdTip = "Enter the signal report and/or serial number received.";
inline constexpr const char* NameCmntTip = "OPTIONAL: Enter operator name or comment.";
inline constexpr const char* EntrySeqTip = "Check to include as part of entry sequence.";
inline constexpr const char* FirstSerialShown = "0 0 1";

// Contest set-up (the caption of its start error is AlreadyStartedCaption).
inline constexpr const char* NoConfigFileStart = "Cannot start -- No Configuration File!!";
inline constexpr const char* BackupButtonLabel = "B/Up <F9>";
inline constexpr const char* AboutShortLabel = "Abt";
inline constexpr const char* AboutLabel = "About";
inline constexpr const char* DateTimeBoxTitle = " Date/Time (UTC) ";
inline constexpr const char* SetSerialLabel = "Set Serial";
inline constexpr const char* SetSerialTip = "Press to set next serial number on selected band.";

// The logging window.
inline constexpr const char* LoggingWindowTitle = "Logging Window";
inline constexpr const char* LoggingWindowDefault = "X 0 Y 0 W 379 H 479";
inline constexpr const char* NetStatusTitle = "N/w Group Status";
}  // namespace texts
