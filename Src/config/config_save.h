// "Save Config": after its checks, the dialog's private record becomes the
// running record, completed from the dialog's values, and is written to
// "QuonLog.CF3" and to the Contest row of the contest database.  The record
// file is written first: when that fails the operator is told and nothing
// else changes (the running record, the folders, the settings and the
// database stay as they were), so the dialog can stay open.
#pragma once

#include "config/save_checks.h"
#include "core/config_record.h"

#include <wx/string.h>
#include <functional>

class Asker;
class Settings;

// What Save asks of the parts that own windows, ports and mailslots.  An
// empty hook is skipped.
struct SaveHooks {
    std::function<void()> beep;                         // before every message
    std::function<void(ContestConfig&)> setupBearingPort;  // rotator port into cf_BearingPort (contests 1, 5, 6, 7)
    std::function<void()> releaseRigLink;               // drop the Omni-Rig engine connection
    std::function<void(bool open)> statusSlot;          // open or close the station-status channel
    std::function<void(bool open)> updateSlot;          // open or close the log-update channel
    std::function<void()> updateContestRadar;           // tell the Contest Radar service
};

// The record Save installs, before the file is written.
struct ComposedRecord {
    ContestConfig record;
    wxString configFolder;            // the contest folder
    wxString contestFolder;           // the host folder of a remote station, else the contest folder
    bool stopRigLink = false;         // the contest changes while the rig link is up
    bool multiOperator = false;
    enum class Slot { Keep, Open, Close } statusSlot = Slot::Keep;
    bool manualFreq = false;          // "Manual Frq Inp" is (or becomes) ticked
};

// The private record `copy` completed from the entries as Save does (pure:
// no file, no database, no shell state).  `live` is the running record (for
// the contest change); `manualFreqSetting` the value of "/Freq/ManFrq".
ComposedRecord ComposeSavedRecord(const SaveEntries& entries, const ContestConfig& copy, const ContestConfig& live,
                                  const wxString& manualFreqSetting);

struct SaveResult {
    bool ok = true;
    CfgCtrl focus = CfgCtrl::None;
    wxString message, caption;  // what stopped Save
};

// Installs and writes the configuration (the checks must have passed).
SaveResult CommitSave(const SaveEntries& entries, const ContestConfig& copy, Settings& settings, Asker& asker,
                      const SaveHooks& hooks);

// The whole of "Save Config": the checks, then the commit.  On success the
// dialog ends with 5100; otherwise it stays open with the focus on
// result.focus.
SaveResult SaveConfiguration(const SaveEntries& entries, ContestConfig& copy, Settings& settings, Asker& asker,
                             const SaveHooks& hooks);
