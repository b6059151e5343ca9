/*
 * Holds the fixed opening parameters of each log window and decides whether a saved rectangle can
 * still be used.
 */
#include "windows/log_windows.h"

#include "windows/windows_texts.h"

const LogWindowParams& LogWindowParamsFor(LogWindow which)
{
    // Static, so the reference returned stays valid after the call.
    static const LogWindowParams vlog{wintexts::VLogTitle, &Key::VLogWindow, {5, 5, 850, 500}, "YELLOW GREEN"};
    static const LogWindowParams wrkd{wintexts::WrkdTitle, &Key::WrkdWindow, {5, 5, 450, 350}, "AQUAMARINE"};
    static const LogWindowParams stat{wintexts::StatTitle, &Key::StatWindow, {5, 5, 750, 580}, "WHITE"};
    switch (which) {
    case LogWindow::VLog:
        return vlog;
    case LogWindow::Wrkd:
        return wrkd;
    case LogWindow::Stat:
        break;
    }
    // Stat, or a value outside the enum, ends here.
    return stat;
}

WindowRect LogWindowGeometry(const wxString& saved, const WindowRect& area, const WindowRect& reset)
{
    const WindowRect r = ParseGeometry(saved);
    const long long right = static_cast<long long>(area.x) + area.w;
    const long long bottom = static_cast<long long>(area.y) + area.h;
    // Widened before adding: a huge saved x plus the width could overflow int.
    const long long windowRight = static_cast<long long>(r.x) + r.w;
    // For an area of 1000 by 700 at 0,0, x 970 is kept and 971 resets.
    if (r.h < 50 || r.w < 50 || r.y < area.y - 10 || r.x > right - 30 || r.y > bottom - 50 || windowRight < area.x + 30)
        return reset;
    return r;
}
