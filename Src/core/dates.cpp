/*
 * Converts between calendar dates and day numbers by integer arithmetic, and builds contest
 * periods on top of that. Rules parse or form a date, step or compare weekdays on the day number,
 * and turn the result back into text through CivilFromDays and FormatDate. Nothing is validated
 * beyond a text's length and DaysInMonth's month range, and no state is shared.
 */
#include "core/dates.h"

#include "core/globls.h"
#include "core/text_field.h"

#include <cstdlib>
#include <string>

CalendarDate CivilFromDays(long z)
{
    // Day 0 moves to 0000-03-01; with years starting in March, the leap day comes last and month
    // lengths need no leap case.
    z += 719468;
    // Division truncates toward zero, so negatives are shifted first: z = -1 gives era -1, not 0.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    CalendarDate c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March = 0. Day number 0 gives yoe 369, doy 306 and mp 10, hence January 1 of
    // 1600 + 369 + 1 = 1970.
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
    return c;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

wxString FormatDate(int year, int month, int day)
{
    return wxString::Format(wxT("%.4d-%.02d-%.02d"), year, month, day);
}

int DaysInMonth(int year, int month)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    return lengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

long DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // The days before a month counted from March: April (1) gives 155 / 5 = 31, May (2) gives 308
    // / 5 = 61.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int WeekdayOfDays(long days)
{
    // 1970-01-01 was a Thursday.
    const long r = (days + 4) % 7;
    // The remainder keeps the sign of days before 1970: -5 gives -1, then 6, a Saturday.
    return static_cast<int>(r < 0 ? r + 7 : r);
}

wxString FormatDays(long days)
{
    const CalendarDate c = CivilFromDays(days);
    return FormatDate(c.year, c.month, c.day);
}

long DaysOfText(const wxString& date)
{
    const std::string s = ToLatin1(date);
    if (s.size() < 10)
        return 0;
    return DaysFromCivil(std::atoi(s.substr(0, 4).c_str()), std::atoi(s.substr(5, 2).c_str()),
                         std::atoi(s.substr(8, 2).c_str()));
}

int YearOfText(const wxString& date) { return std::atoi(ToLatin1(date.Left(4)).c_str()); }
int MonthOfText(const wxString& date) { return std::atoi(ToLatin1(date.Mid(5, 2)).c_str()); }

int WeekdayNumber(const wxString& date) { return WeekdayOfDays(DaysOfText(date)) + 1; }

wxString NthSaturday(int year, int month, int n)
{
    long day = DaysFromCivil(year, month, 1);
    while (WeekdayOfDays(day) != 6)
        ++day;
    // With the first Saturday on the 3rd, n = 2 gives the 10th.
    return FormatDays(day + 7L * (n - 1));
}

wxString SaturdayBefore(int year, int month, int d)
{
    const int first = d > 0 ? d - 1 : -d;
    // d = 8 starts the search at the 7th, d = -8 at the 8th, d = 0 at the previous month's last
    // day.
    long day = DaysFromCivil(year, month, 1) + first - 1;
    while (WeekdayOfDays(day) != 6)
        --day;
    return FormatDays(day);
}

ContestPeriod PeriodBetween(const wxString& startDate, const wxString& startTime, const wxString& endDate,
                            const wxString& endTime)
{
    ContestPeriod p;
    p.startDate = startDate;
    p.startTime = startTime;
    p.endDate = endDate;
    p.endTime = endTime;
    return p;
}

ContestPeriod PeriodWithPause(ContestPeriod period, const wxString& startDate, const wxString& startTime,
                              const wxString& endDate, const wxString& endTime)
{
    period.hasPause = true;
    period.pauseStartDate = startDate;
    period.pauseStartTime = startTime;
    period.pauseEndDate = endDate;
    period.pauseEndTime = endTime;
    return period;
}

ContestPeriod SameHoursOnTwoDays(const wxString& date, const wxString& from, const wxString& to)
{
    const wxString next = NextDate(date);
    // The pause runs from the first day's `to` until the next day's `from`.
    return PeriodWithPause(PeriodBetween(date, from, next, to), date, to, next, from);
}
