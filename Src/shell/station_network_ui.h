// The main window's side of the station network: what the window shows is
// handed to the network once a second, and what arrived becomes a refresh.
#pragma once

#include "core/station_network.h"

#include <cstdint>

class ScreenServices;
class ScreenStrips;

// What the main window shows now: the band and mode selectors of its strips
// (when both exist), their selected labels and the rig frequency.
StationView FrameStationView(const ScreenStrips& strips);

// The network step of the periodic routine's once-a-second block: sends
// and receives through StationNetwork() and requests the grid refresh for a
// changed status list and the full refresh for another station's update
// of the window's services, whose count of changes it hands on.
NetTick RunStationNetworkSecond(const ScreenStrips& strips, ScreenServices& services);

// The full refreshes requested for other stations' updates in this run, and
// the clock readings (ms since 1970) of the first and the last.
struct OtherStationRefreshes {
    int count = 0;
    std::int64_t firstMillis = 0;
    std::int64_t lastMillis = 0;
};
const OtherStationRefreshes& OtherStationRefreshCount();
