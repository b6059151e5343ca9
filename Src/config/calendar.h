// The contest calendar: the date a contest is next run, as proposed in the
// configuration dialog, and the contest period (start, end and, for three
// contests, a pause) made from a chosen date.  Pure Gregorian arithmetic on
// "yyyy-mm-dd" texts; "today" is the UTC date.
#pragma once

#include <wx/string.h>

struct ContestConfig;

struct CalendarDate {
    int year = 0, month = 0, day = 0;
};

// Today's UTC date from the program's clock.
CalendarDate UtcToday();

// "%.4d-%.02d-%.02d".
wxString FormatDate(int year, int month, int day);
int DaysInMonth(int year, int month);  // Gregorian leap rule

// 1 = Sunday .. 7 = Saturday.
int WeekdayNumber(const wxString& date);
// The n-th Saturday of the month.
wxString NthSaturday(int year, int month, int n);
// The last Saturday on or before day d - 1 when d > 0 (the last Saturday
// whose Sunday still lies on or before day d), on or before day -d when
// d <= 0.
wxString SaturdayBefore(int year, int month, int d);

// The date proposed for the contest's start: `storedDate` as it is when it
// is not blank; otherwise the contest's calendar rule for the next running
// (a contest that ended at most 30 or 60 days ago keeps its date, for
// logging after the contest), or `storedDate` for a contest without a rule
// (an empty text for the seasonal VHF-UHF field days).  `mode` is the
// label of the page's mode row ("CW " for CW), or empty.
wxString DefaultStartDate(int contestNo, const wxString& mode, const wxString& storedDate,
                          const CalendarDate& today);
wxString DefaultStartDate(int contestNo, const wxString& mode, const wxString& storedDate);

struct ContestPeriod {
    wxString startDate, startTime, endDate, endTime;
    bool hasPause = false;  // contests 23, 24 and 25
    wxString pauseStartDate, pauseStartTime, pauseEndDate, pauseEndTime;
};

// The period of a contest that starts on `date` (a date IsValidDate
// accepts).  Times count from the start of their date: "28:00" is 04:00 of
// the next day, "24:00" the end of the date.
ContestPeriod ContestPeriodFor(int contestNo, const wxString& date);

// Writes the period into the record's period fields (the pause fields only
// for contests 23 to 25) and has the contest clock built anew.
void SetContestPeriod(ContestConfig& record, int contestNo, const wxString& date);

// Empties the start and end fields (not the pause fields).
void ClearContestPeriod(ContestConfig& record);
