#include "shell/manual_time.h"

#include "core/dates.h"
#include "core/globls.h"
#include "shell/command_texts.h"
#include "shell/periodic.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <algorithm>

namespace {

int MonthLength(int year, int month) { return DaysInMonth(year, month); }

void FixWeekday(UtcTime& t)
{
    if (t.month >= 1 && t.month <= 12 && t.day >= 1)
        t.dayOfWeek = static_cast<std::uint16_t>(DayOfWeek(ManualDateText(t)));
}

}  // namespace

void StepManualDate(UtcTime& t, bool up)
{
    int year = t.year, month = t.month, day = t.day;
    if (month < 1 || month > 12)
        month = 1;
    if (up) {
        ++day;
        if (day > MonthLength(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    } else {
        --day;
        if (day < 1) {
            if (--month < 1) {
                month = 12;
                --year;
            }
            day = MonthLength(year, month);
        }
    }
    t.year = static_cast<std::uint16_t>(year);
    t.month = static_cast<std::uint16_t>(month);
    t.day = static_cast<std::uint16_t>(day);
    FixWeekday(t);
}

void StepManualHour(UtcTime& t, bool up)
{
    int hour = t.hour;
    if (up) {
        if (++hour >= 24) {
            hour = 0;
            StepManualDate(t, true);
        }
    } else {
        if (--hour < 0) {
            hour = 23;
            StepManualDate(t, false);
        }
    }
    t.hour = static_cast<std::uint16_t>(hour);
}

void StepManualMinute(UtcTime& t, bool up)
{
    int minute = t.minute;
    if (up) {
        if (++minute >= 60) {
            minute = 0;
            StepManualHour(t, true);
        }
    } else {
        if (--minute < 0) {
            minute = 59;
            StepManualHour(t, false);
        }
    }
    t.minute = static_cast<std::uint16_t>(minute);
}

wxDateTime ManualDateTime(const wxString& date, const wxString& time)
{
    if (!IsValidDate(date) || !IsValidTime(time) || time.StartsWith(wxT("24")))
        return wxDateTime();
    long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    date.Mid(0, 4).ToLong(&year);
    date.Mid(5, 2).ToLong(&month);
    date.Mid(8, 2).ToLong(&day);
    time.Mid(0, 2).ToLong(&hour);
    time.Mid(3, 2).ToLong(&minute);
    if (time.length() > 5)
        time.Mid(6, 2).ToLong(&second);
    UtcTime t;
    t.year = static_cast<std::uint16_t>(year);
    t.month = static_cast<std::uint16_t>(month);
    t.day = static_cast<std::uint16_t>(day);
    t.hour = static_cast<std::uint16_t>(hour);
    t.minute = static_cast<std::uint16_t>(minute);
    t.second = static_cast<std::uint16_t>(second);
    return DateTimeOfUtc(t);
}

ManualClockPlaces PlaceManualClock(int boxLeft, int boxWidth, int spinWidth, int dateTextWidth, int timeTextWidth)
{
    constexpr int Gap = 4;
    constexpr int Border = 3;
    auto rowStart = [boxLeft, boxWidth](int rowWidth) {
        return std::max(boxLeft + Border, boxLeft + (boxWidth - rowWidth) / 2);
    };
    ManualClockPlaces p;
    p.dateSpinX = rowStart(spinWidth + Gap + dateTextWidth);
    p.dateTextX = p.dateSpinX + spinWidth + Gap;
    p.hourSpinX = rowStart(spinWidth + Gap + timeTextWidth + Gap + spinWidth);
    p.timeTextX = p.hourSpinX + spinWidth + Gap;
    p.minuteSpinX = p.timeTextX + timeTextWidth + Gap;
    return p;
}

SpinStep ApplySpin(ShellState& shell, int spinId, bool up)
{
    SpinStep step;
    UtcTime& t = shell.UtcNow;
    const int before = t.year * 10000 + t.month * 100 + t.day;
    switch (spinId) {
    case MinuteSpinId:
        StepManualMinute(t, up);
        step.timeChanged = true;
        break;
    case HourSpinId:
        StepManualHour(t, up);
        step.timeChanged = true;
        break;
    case DateSpinId:
        StepManualDate(t, up);
        break;
    default:
        return step;
    }
    step.dateChanged = spinId == DateSpinId || before != t.year * 10000 + t.month * 100 + t.day;

    const wxString hhmm = ManualTimeText(t, true);
    if (step.timeChanged) {
        step.timeLabel = hhmm;
        step.manualTime = hhmm + wxT(":00");
    }
    step.manualDate = ManualDateText(t);
    if (step.dateChanged)
        step.shownDay = t.day;
    shell.NowDateTime = ManualDateTime(step.manualDate, hhmm + wxT(":00"));
    step.refresh = T(up ? command_texts::RefreshSpinUp : command_texts::RefreshSpinDown);
    return step;
}

QsoStartMark MarkQsoStartTime(ShellState& shell, bool net)
{
    if (shell.PostContestMode == 0)
        shell.UtcNow = UtcFromMillis(CurrentClock().NowMillis());
    const UtcTime& t = shell.UtcNow;
    QsoStartMark mark;
    mark.date = ManualDateText(t);
    mark.time = wxString::Format(wxT("%.02d:%.02d:%.02d"), t.hour, t.minute, t.second);
    mark.timeLabel = ClockTimeText(t);
    if (net) {
        UtcTime whole = t;
        whole.millisecond = 0;
        mark.startSecs = wxString::Format(wxT("%lld"), static_cast<long long>(MillisFromUtc(whole) / 1000));
        shell.QsoStartSecs = mark.startSecs;
    }
    return mark;
}
