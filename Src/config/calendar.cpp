/*
 * Proposes a contest's start date and works out its period from a chosen date, by the functions
 * and texts of the contest's descriptor. A stored date wins over the calendar rules, and dates are
 * compared as day numbers. ContestPeriodFor only computes; SetContestPeriod writes its result into
 * the record and empties the shell's clock text.
 */
#include "config/calendar.h"

#include "contests/contest_table.h"
#include "core/clock.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"

#include <cstdlib>
#include <string>

CalendarDate UtcToday()
{
    const UtcTime now = UtcFromMillis(CurrentClock().NowMillis());
    return CalendarDate{now.year, now.month, now.day};
}

wxString DefaultStartDate(const ContestDescriptor& contest, const wxString& mode, const wxString& storedDate,
                          const CalendarDate& today)
{
    wxString trimmed = storedDate;
    trimmed.Trim(true);
    if (!trimmed.empty())
        return storedDate;

    // This rule goes first when a contest has both kinds.
    if (contest.calendar.startFromToday)
        return contest.calendar.startFromToday(today);
    if (!contest.calendar.startInYear)
        return storedDate;
    // The trailing blank belongs to the label: "CW" without it does not count.
    const bool cw = mode == wxT("CW ");
    const wxString date = contest.calendar.startInYear(today.year, cw);
    // With 30 kept days a start on 2024-05-01 is still proposed on 2024-05-31; from 2024-06-01 on
    // the date for the next year is made.
    if (DaysOfText(date) + contest.calendar.startKeptDays < DaysFromCivil(today.year, today.month, today.day))
        return contest.calendar.startInYear(today.year + 1, cw);
    return date;
}

wxString DefaultStartDate(const ContestDescriptor& contest, const wxString& mode, const wxString& storedDate)
{
    return DefaultStartDate(contest, mode, storedDate, UtcToday());
}

ContestPeriod ContestPeriodFor(const ContestDescriptor& contest, const wxString& date)
{
    // A contest's own function replaces the whole computation, and its `times` text is then not
    // read.
    if (contest.calendar.periodFrom)
        return contest.calendar.periodFrom(date);

    // "HH:MM, Lh": the start time S, its hour h and the length L in hours.
    const std::string entry = contest.times;
    // Without a comma the length is 0. The number parser skips the blank and stops at the "h".
    const std::size_t comma = entry.find(',');
    const std::string start = entry.substr(0, comma);
    const int length = comma == std::string::npos ? 0 : std::atoi(entry.c_str() + comma + 1);
    const int hour = std::atoi(start.c_str());
    const wxString s = wxString::FromAscii(start.c_str());
    auto hours = [](int h) { return wxString::Format(wxT("%.02d:00"), h); };

    ContestPeriod p;
    const wxString next = NextDate(date);
    p.startDate = date;
    p.startTime = s;
    // The end hour is not wrapped, so start and length must stay within 24: "12:00, 12h" ends at
    // "24:00" on the same date.
    if (length < 24) {
        p.endDate = date;
        p.endTime = hours(hour + length);
    } else if (length == 48) {
        // Two whole days are meant, so the start time of the entry is overridden.
        p.startTime = wxT("00:00");
        p.endDate = next;
        p.endTime = wxT("24:00");
    } else if (length == 24) {
        p.endDate = next;
        p.endTime = p.startTime;
    } else {
        // The day already gained by the date is taken off the hour: "12:00, 30h" ends on the next
        // date at "18:00".
        p.endDate = next;
        p.endTime = hours(hour + length - 24);
    }
    return p;
}

void SetContestPeriod(ContestConfig& record, const ContestDescriptor& contest, const wxString& date)
{
    const ContestPeriod p = ContestPeriodFor(contest, date);
    SetField(record.cf_StartDate, p.startDate);
    SetField(record.cf_StartTime, p.startTime);
    SetField(record.cf_EndDate, p.endDate);
    SetField(record.cf_EndTime, p.endTime);
    if (p.hasPause) {
        SetField(record.cf_StartDate2, p.pauseStartDate);
        SetField(record.cf_StartTime2, p.pauseStartTime);
        SetField(record.cf_EndDate2, p.pauseEndDate);
        SetField(record.cf_EndTime2, p.pauseEndTime);
    }
    Shell().ContestClockText.clear();
}

void ClearContestPeriod(ContestConfig& record)
{
    SetField(record.cf_StartDate, wxString());
    SetField(record.cf_StartTime, wxString());
    SetField(record.cf_EndDate, wxString());
    SetField(record.cf_EndTime, wxString());
}
