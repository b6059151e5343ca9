// Transverter mapping's state and its start and stop: the table in force,
// the settings it is stored in, the save checks and the start at program
// start.
#pragma once

#include "hardware/xvtr_table.h"

#include <wx/string.h>

class Settings;
struct ContestConfig;

struct TransverterState {
    TransverterTable table;
    XvtrMapping mapping;
    bool enabled = false;  // XvtrEnabled
    bool manual = false;   // XvtrManual: the rig panel shows "Manual"
};
TransverterState& Transverters();

// The dialog rows as stored ("/Transverters/Trvtr1".."8"; missing: empty).
TransverterEntries LoadTransverterEntries(const Settings& settings);
// "/Transverters/Polarity" is "Inverted" (the default).
bool LoadPolarityInverted(const Settings& settings);

// The save of the transverter dialog.  `entries` are the dialog's rows; rows
// without an input code are cleared in it.  On success the table is in force
// and the result is 5100; otherwise `message` names the fault and the
// result is 5101 (mapping stopped).
struct TransverterSave {
    int result = 5101;
    wxString message;  // captioned "Configuration Error!"
};
TransverterSave SaveTransverters(Settings& settings, TransverterEntries& entries, bool inverted, bool autoStart,
                                 ContestConfig& record);

// Starts the mapping with the board of `record.cf_IoBoard`.
void EnableTransverters(const ContestConfig& record);
// Stops it (the dialog's "Disable").
void DisableTransverters(ContestConfig& record);

// Program start: finds the board, reads the table and starts the mapping
// when the table has a row.  Nothing is shown but a stored offset out of
// range (its row is left out); false when it did not start.
bool InitTransverters(const Settings& settings, ContestConfig& record);
