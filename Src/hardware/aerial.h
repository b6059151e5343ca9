// The aerial relay board (relay 1 off: horizontal, on: vertical) through
// its library, and the rotator port named by "bearing.cfg".
#pragma once

#include "hardware/board_library.h"

#include <wx/string.h>

#include <memory>
#include <string>

class Settings;
struct ContestConfig;

struct RelayLibrary {
    BoardLibrary lib;
    int (*ListRelays)(char* buffer) = nullptr;
    int (*SetRelays)(const char* id, int relay, int state) = nullptr;
    int (*dllversion)() = nullptr;
};

struct AerialState {
    std::unique_ptr<RelayLibrary> antennaDll;  // in use exactly while set
    std::string relayBoardId;
    wxString antennaFreqList;
};
AerialState& Aerial();

// Loads and tests the relay board.  Empty on success; otherwise the message
// to show (captioned "Antenna Switching Initialisation Error!"), after
// "/Antenna/Interface" was set to "OFF" and the library unloaded.
wxString RelayBoardInit(Settings& settings, const wxString& libraryFolder);
int SetRelay(int relay, int state);
// Relay 1 off and the library unloaded (shut-down, or before a new set-up).
void ReleaseRelayBoard(bool switchOff);

// The polarisation of a tick: reads "/Antenna/" + mode; true for vertical.
bool AerialTickVertical(const Settings& settings, const wxString& modeLabel, long long rigFreqKhz);

// The rotator port: reads "bearing.cfg" from `folder` into the record's
// cf_BearingPort and sets the port's line up.  Empty when done or when there
// is no file; otherwise the message to show (captioned "Configuration
// Error!").
wxString CnfgBrgPort(ContestConfig& record, const wxString& folder);
