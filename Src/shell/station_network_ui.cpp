#include "shell/station_network_ui.h"

#include "core/clock.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"

#include <wx/radiobox.h>

namespace {
OtherStationRefreshes refreshesFromOthers;
}

const OtherStationRefreshes& OtherStationRefreshCount() { return refreshesFromOthers; }

StationView FrameStationView(const QuonFrame& frame)
{
    StationView view;
    view.selectorsShown = frame.bandBox && frame.modeBox;
    if (view.selectorsShown) {
        view.bandLabel = frame.bandBox->GetStringSelection();
        view.modeLabel = frame.modeBox->GetStringSelection();
    }
    view.rigFreq = Shell().RigFreq;
    return view;
}

NetTick RunStationNetworkSecond(QuonFrame& frame)
{
    const std::int64_t now = MillisFromUtc(Shell().UtcNow) / 1000;
    const NetTick tick = StationNetwork().OnTick(now, FrameStationView(frame), frame.qsoCounter);
    if (tick.refreshPartial)
        frame.RequestRefresh(false, wxString::FromUTF8(nettexts::RefreshStatus));
    if (tick.refreshAll) {
        frame.RequestRefresh(true, wxString::FromUTF8(nettexts::RefreshUpdate));
        refreshesFromOthers.lastMillis = CurrentClock().NowMillis();
        if (refreshesFromOthers.count++ == 0)
            refreshesFromOthers.firstMillis = refreshesFromOthers.lastMillis;
    }
    return tick;
}
