// Gregorian date arithmetic on "yyyy-mm-dd" texts and day numbers, and the
// period a contest runs: what the contests' calendar rules are written in.
#pragma once

#include <wx/string.h>

struct CalendarDate {
    int year = 0, month = 0, day = 0;
};

bool IsLeapYear(int year);  // Gregorian
// "%.4d-%.02d-%.02d".
wxString FormatDate(int year, int month, int day);
int DaysInMonth(int year, int month);  // Gregorian leap rule; 31 for a month outside 1..12

// Days since 1970-01-01 of a Gregorian date (day numbers step across month
// ends without forming a date that does not exist), and their weekday
// (0 = Sunday .. 6 = Saturday) and text.
long DaysFromCivil(int year, int month, int day);
CalendarDate CivilFromDays(long days);
int WeekdayOfDays(long days);
wxString FormatDays(long days);
// The day number of a "yyyy-mm-dd" text (0 for a shorter text).
long DaysOfText(const wxString& date);
// The leading year and month of a "yyyy-mm-dd" text.
int YearOfText(const wxString& date);
int MonthOfText(const wxString& date);

// 1 = Sunday .. 7 = Saturday.
int WeekdayNumber(const wxString& date);
// The n-th Saturday of the month.
wxString NthSaturday(int year, int month, int n);
// The last Saturday on or before day d - 1 when d > 0 (the last Saturday
// whose Sunday still lies on or before day d), on or before day -d when
// d <= 0.
wxString SaturdayBefore(int year, int month, int d);

// A contest's start and end and, for some contests, a pause.  Times count
// from the start of their date: "28:00" is 04:00 of the next day, "24:00"
// the end of the date.
struct ContestPeriod {
    wxString startDate, startTime, endDate, endTime;
    bool hasPause = false;
    wxString pauseStartDate, pauseStartTime, pauseEndDate, pauseEndTime;
};

// A period from `startDate` `startTime` to `endDate` `endTime`, without a pause.
ContestPeriod PeriodBetween(const wxString& startDate, const wxString& startTime, const wxString& endDate,
                            const wxString& endTime);
// The same with a pause.
ContestPeriod PeriodWithPause(ContestPeriod period, const wxString& startDate, const wxString& startTime,
                              const wxString& endDate, const wxString& endTime);
// The same hours, `from` to `to`, on `date` and on the day after, paused
// overnight.
ContestPeriod SameHoursOnTwoDays(const wxString& date, const wxString& from, const wxString& to);
