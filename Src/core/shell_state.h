// The shell's cross-cutting state, one object for the whole run, used on the
// GUI thread only.  Window pointers and colours live with the windows; what
// is here needs no window.
#pragma once

#include "core/clock.h"
#include "core/config_record.h"

#include <wx/datetime.h>
#include <wx/string.h>
#include <cstdint>
#include <memory>

class Settings;

struct RgbColour {
    unsigned char red, green, blue;
};

struct ShellState {
    // Process objects.
    Settings* AppConfig = nullptr;      // the settings store "Quon4.ini"
    ContestConfig* ConfigRecord = nullptr;  // the one configuration record

    // Folders.
    wxString ConfigFolder;   // holds QuonLog.CF3 ("/Config/cfPath")
    wxString ContestFolder;  // holds QuonLog.db3, DB3.loc, notes and outputs
    // The contest folder whose log this run has opened: no log is made
    // there again while the program runs.  LogGoneTold: the log's absence
    // was told and the log has not been opened since.
    wxString LogOpenedFolder;
    bool LogGoneTold = false;

    // Contest and run state.
    std::int32_t ContestNumber = 0;
    std::int32_t ContestModeSel = 0;
    std::int32_t PostContestMode = 0;
    std::int32_t ConfigLoaded = 0;
    std::uint8_t ContestSetupBusy = 0;
    std::uint8_t CabrilloImportSwitch = 0;
    std::uint8_t ZqfdSwitch = 0;

    // Entry state.
    std::int32_t PendingKey = 0;
    std::int32_t RecallPending = 0;
    std::int32_t NextSerial = 1;
    std::int32_t AutoLogCountdown = 0;
    wxString QsoStartSecs;
    std::uint8_t ManualFreqMode = 0;
    wxString ManualFreqText;
    wxString ActivationLabelText;

    // Time.
    UtcTime UtcNow;             // all zero until the first tick
    wxDateTime NowDateTime;     // invalid until the first tick
    wxDateTime OutputOpenTime;  // invalid

    // Rig.
    std::int64_t RigFreq = -1;
    std::uint8_t RigSelected = 1;
    std::int64_t RigFreqShown = -1;
    std::int64_t EntryFreq = -1;
    bool RigInBand = false;  // RigFreq lies in a band of the band box
    wxString RigName, RigStatusLine1, RigStatusLine2;
    std::int32_t XvtrContest = 0;

    // Windows open and active.
    std::int32_t VLogOpen = 0, WrkdOpen = 0, StatOpen = 0;
    std::int32_t LgngActive = 0, VLogActive = 0, WrkdActive = 0, StatActive = 0;
    wxString ContestClockText;
    std::uint8_t RefreshPending = 0, RefreshAll = 0;

    // Backup.
    wxString BackupFolder;
    std::int32_t BackupPeriod = 0;
    std::int32_t BackupAuto = 0;
    std::int32_t BackupPending = 0;
    std::int32_t BackupBell = 0;
};

// Warning and good-status colours of entry fields and grid rows.
inline constexpr RgbColour PinkColour{235, 190, 200};
inline constexpr RgbColour LightGreenColour{208, 237, 164};

// The one shell state.  Its ConfigRecord points at a zeroed record that
// lives for the whole run.
ShellState& Shell();

// The record in force (never null).
ContestConfig& Config();

// Puts the shell state back to its start values with a zeroed record
// (tests and a fresh start use it).
void ResetShellState();
