#include "config/calendar.h"

#include "core/clock.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"

#include <cstdlib>
#include <string>

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 of a Gregorian date, and back.  Day numbers let the
// rules step across month ends without forming a date that does not exist.
long DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDate CivilFromDays(long z)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    CalendarDate c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
    return c;
}

// 0 = Sunday .. 6 = Saturday; 1970-01-01 was a Thursday.
int WeekdayOfDays(long days)
{
    const long r = (days + 4) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r);
}

wxString FormatDays(long days)
{
    const CalendarDate c = CivilFromDays(days);
    return FormatDate(c.year, c.month, c.day);
}

long DaysOf(const CalendarDate& d) { return DaysFromCivil(d.year, d.month, d.day); }

long DaysOfText(const wxString& date)
{
    const std::string s = ToLatin1(date);
    if (s.size() < 10)
        return 0;
    return DaysFromCivil(std::atoi(s.substr(0, 4).c_str()), std::atoi(s.substr(5, 2).c_str()),
                         std::atoi(s.substr(8, 2).c_str()));
}

int YearOf(const wxString& date) { return std::atoi(ToLatin1(date.Left(4)).c_str()); }
int MonthOf(const wxString& date) { return std::atoi(ToLatin1(date.Mid(5, 2)).c_str()); }

wxString Sat(int year, int month, int n) { return NthSaturday(year, month, n); }
wxString Before(int year, int month, int d) { return SaturdayBefore(year, month, d); }

// A contest's calendar rule for one year, with its roll-over window in
// days (0: the rule has none).  False for a contest without a rule.
bool RuleFor(int contestNo, bool cw, int year, wxString& date, int& rollOver)
{
    rollOver = 60;
    switch (contestNo) {
    case 3: date = Sat(year, 7, 3); break;
    // The 2009 running was one week earlier than usual.
    case 5: date = Sat(year, 3, year == 2009 ? 2 : 3); break;
    case 9: date = Sat(year, 10, 1); break;
    case 10: date = cw ? Sat(year, 10, 2) : Sat(year, 10, 1); break;
    case 11: date = Before(year, 8, 31); rollOver = 30; break;
    case 12: date = cw ? Before(year, 11, 30) : Before(year, 10, 31); rollOver = 30; break;
    case 13: date = cw ? Before(year, 5, 31) : Before(year, 3, 31); rollOver = 30; break;
    case 14: date = cw ? Sat(year, 2, 3) : Sat(year, 3, 1); break;
    case 15: date = Sat(year, 12, 2); break;
    case 16: date = Sat(year, 7, 2); break;
    case 17: date = cw ? Sat(year, 4, 2) : Sat(year, 11, 2); break;
    case 18: date = Sat(year, 4, 1); break;
    case 19: date = Sat(year, 3, 3); break;
    case 20: date = cw ? Sat(year, 6, 3) : Sat(year, 9, 1); break;
    case 21: date = Sat(year, 1, 2); break;
    case 22: date = cw ? Sat(year, 9, 3) : Sat(year, 10, 2); break;
    case 23: date = Sat(year, 7, 1); break;
    // The last Saturday of February.
    case 24: date = Before(year, 2, -DaysInMonth(year, 2)); rollOver = 30; break;
    case 25: date = Sat(year, 4, 2); break;
    default: return false;
    }
    return true;
}

struct PeriodPart {
    wxString date, time;
};

}  // namespace

CalendarDate UtcToday()
{
    const UtcTime now = UtcFromMillis(CurrentClock().NowMillis());
    return CalendarDate{now.year, now.month, now.day};
}

wxString FormatDate(int year, int month, int day)
{
    return wxString::Format(wxT("%.4d-%.02d-%.02d"), year, month, day);
}

int DaysInMonth(int year, int month)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    return lengths[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
}

int WeekdayNumber(const wxString& date) { return WeekdayOfDays(DaysOfText(date)) + 1; }

wxString NthSaturday(int year, int month, int n)
{
    long day = DaysFromCivil(year, month, 1);
    while (WeekdayOfDays(day) != 6)
        ++day;
    return FormatDays(day + 7L * (n - 1));
}

wxString SaturdayBefore(int year, int month, int d)
{
    const int first = d > 0 ? d - 1 : -d;
    long day = DaysFromCivil(year, month, 1) + first - 1;
    while (WeekdayOfDays(day) != 6)
        --day;
    return FormatDays(day);
}

wxString DefaultStartDate(int contestNo, const wxString& mode, const wxString& storedDate, const CalendarDate& today)
{
    wxString trimmed = storedDate;
    trimmed.Trim(true);
    if (!trimmed.empty())
        return storedDate;

    switch (contestNo) {
    case 6:  // 1 January of the coming running
        return FormatDate(today.month <= 2 ? today.year : today.year + 1, 1, 1);
    case 7:
        return wxString();
    case 8: {
        // The Saturday two days before the second Monday of June.
        const int year = today.month >= 8 ? today.year + 1 : today.year;
        long day = DaysFromCivil(year, 6, 1);
        while (WeekdayOfDays(day) != 1)
            ++day;
        return FormatDays(day + 7 - 2);
    }
    default: break;
    }

    const bool cw = mode == wxT("CW ");
    wxString date;
    int rollOver = 0;
    if (!RuleFor(contestNo, cw, today.year, date, rollOver))
        return storedDate;
    if (DaysOfText(date) + rollOver < DaysOf(today))
        RuleFor(contestNo, cw, today.year + 1, date, rollOver);
    return date;
}

wxString DefaultStartDate(int contestNo, const wxString& mode, const wxString& storedDate)
{
    return DefaultStartDate(contestNo, mode, storedDate, UtcToday());
}

ContestPeriod ContestPeriodFor(int contestNo, const wxString& date)
{
    ContestPeriod p;
    const wxString next = NextDate(date);
    auto set = [&p](const wxString& sd, const wxChar* st, const wxString& ed, const wxChar* et) {
        p.startDate = sd;
        p.startTime = st;
        p.endDate = ed;
        p.endTime = et;
    };
    auto pause = [&p](const wxString& sd, const wxChar* st, const wxString& ed, const wxChar* et) {
        p.hasPause = true;
        p.pauseStartDate = sd;
        p.pauseStartTime = st;
        p.pauseEndDate = ed;
        p.pauseEndTime = et;
    };

    switch (contestNo) {
    case 4:
        set(date, wxT("10:00"), date, wxT("11:46"));
        return p;
    case 6: {
        const int year = YearOf(date);
        set(FormatDate(year, 1, 1), wxT("00:00"), FormatDate(year, 1, 31), wxT("24:00"));
        return p;
    }
    case 23:
        set(date, wxT("08:00"), next, wxT("11:00"));
        pause(date, wxT("11:00"), next, wxT("08:00"));
        return p;
    case 24:
        set(date, wxT("02:00"), next, wxT("02:00"));
        pause(date, wxT("11:00"), date, wxT("17:00"));
        return p;
    case 25:
        set(date, wxT("08:00"), next, wxT("10:00"));
        pause(date, wxT("10:00"), next, wxT("08:00"));
        return p;
    default: break;
    }

    // "HH:MM, Lh": the start time S, its hour h and the length L in hours.
    const std::string entry = contestNo >= 0 && contestNo < ContestCount ? ContestTimes[contestNo] : ContestTimes[0];
    const std::size_t comma = entry.find(',');
    const std::string start = entry.substr(0, comma);
    const int length = comma == std::string::npos ? 0 : std::atoi(entry.c_str() + comma + 1);
    const int hour = std::atoi(start.c_str());
    const wxString s = wxString::FromAscii(start.c_str());
    auto hours = [](int h) { return wxString::Format(wxT("%.02d:00"), h); };

    p.startDate = date;
    p.startTime = s;
    if (length < 24) {
        p.endDate = date;
        p.endTime = hours(hour + length);
    } else if (length == 48) {
        p.startTime = wxT("00:00");
        p.endDate = next;
        p.endTime = wxT("24:00");
    } else if (length == 24) {
        if (contestNo == 7) {
            // Summer time in south-eastern Australia moves the start to
            // 01:00 UTC from September to February, else it is 02:00.
            const int month = MonthOf(date);
            p.startTime = (month <= 2 || month >= 9) ? wxT("01:00") : wxT("02:00");
        }
        p.endDate = next;
        p.endTime = p.startTime;
    } else {
        p.endDate = next;
        p.endTime = hours(hour + length - 24);
    }
    return p;
}

void SetContestPeriod(ContestConfig& record, int contestNo, const wxString& date)
{
    const ContestPeriod p = ContestPeriodFor(contestNo, date);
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
