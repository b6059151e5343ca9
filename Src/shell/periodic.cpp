#include "shell/periodic.h"

#include "contests/contest_descriptor.h"
#include <ctime>

namespace {

std::tm TmOf(const UtcTime& t)
{
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_wday = t.dayOfWeek;
    tm.tm_isdst = 0;
    return tm;
}

wxString Strftime(const char* format, const UtcTime& t)
{
    const std::tm tm = TmOf(t);
    char buf[32];
    const size_t n = std::strftime(buf, sizeof buf, format, &tm);
    return wxString(buf, wxConvLibc, n);
}

}  // namespace

wxString ClockDateText(const UtcTime& t) { return Strftime("%x", t); }

wxString ClockTimeText(const UtcTime& t) { return Strftime("%X", t); }

wxString ManualDateText(const UtcTime& t) { return wxString::Format(wxT("%.4d-%.02d-%.02d"), t.year, t.month, t.day); }

wxString ManualTimeText(const UtcTime& t, bool postContest)
{
    if (postContest)
        return wxString::Format(wxT("%.02d:%.02d"), t.hour, t.minute);
    return wxString::Format(wxT("%.02d:%.02d:%.02d"), t.hour, t.minute, t.second);
}

wxDateTime DateTimeOfUtc(const UtcTime& t)
{
    if (t.year == 0 || t.month < 1 || t.month > 12 || t.day < 1)
        return wxDateTime();
    UtcTime whole = t;
    whole.millisecond = 0;
    return wxDateTime(wxLongLong(MillisFromUtc(whole)));
}

int NextFocusCountdown(int countdown, bool entryFieldFocused, bool helpOpen, bool applicationActive,
                       const ContestDescriptor& contest, bool& giveFocus)
{
    giveFocus = false;
    if (entryFieldFocused || helpOpen)
        return -1;
    if (countdown < 0) {
        return contest.slowFocusReturn ? 60 : 4;
    }
    --countdown;
    if (countdown < 0 && applicationActive)
        giveFocus = true;
    return countdown;
}
