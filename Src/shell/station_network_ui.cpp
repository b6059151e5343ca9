/*
 * Once a second, passes the window's band, mode and rig frequency to the station network and turns
 * its answer into refresh requests. Full refreshes are also counted and timed in a file-wide
 * record that other code can only read.
 */
#include "shell/station_network_ui.h"

#include "contests/contest_panel_ui.h"
#include "core/clock.h"
#include "core/shell_state.h"

#include <wx/radiobox.h>

namespace {
OtherStationRefreshes refreshesFromOthers;
}

const OtherStationRefreshes& OtherStationRefreshCount() { return refreshesFromOthers; }

StationView FrameStationView(const ScreenStrips& strips)
{
    StationView view;
    view.selectorsShown = strips.bandBox && strips.modeBox;
    // Both labels stay empty when either selector is missing.
    if (view.selectorsShown) {
        view.bandLabel = strips.bandBox->GetStringSelection();
        view.modeLabel = strips.modeBox->GetStringSelection();
    }
    view.rigFreq = Shell().RigFreq;
    return view;
}

NetTick RunStationNetworkSecond(const ScreenStrips& strips, ScreenServices& services)
{
    const std::int64_t now = MillisFromUtc(Shell().UtcNow) / 1000;
    const NetTick tick = StationNetwork().OnTick(now, FrameStationView(strips), services.qsoCounter);
    if (tick.refreshPartial)
        services.RequestRefresh(false, wxString::FromUTF8(nettexts::RefreshStatus));
    if (tick.refreshAll) {
        services.RequestRefresh(true, wxString::FromUTF8(nettexts::RefreshUpdate));
        refreshesFromOthers.lastMillis = CurrentClock().NowMillis();
        // The old count is tested, so the first refresh sets both times alike and later ones move
        // only lastMillis.
        if (refreshesFromOthers.count++ == 0)
            refreshesFromOthers.firstMillis = refreshesFromOthers.lastMillis;
    }
    return tick;
}
