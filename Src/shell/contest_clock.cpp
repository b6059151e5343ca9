#include "shell/contest_clock.h"

#include "contests/contest_descriptor.h"
#include "core/asker.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "shell/command_texts.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t SecondsOf(UtcTime t)
{
    t.millisecond = 0;
    return MillisFromUtc(t) / 1000;
}

PeriodLabelStep Shown(const wxString& text, int x, int y)
{
    PeriodLabelStep step;
    step.deleteLabel = false;
    step.text = text;
    step.x = x;
    step.y = y;
    return step;
}

// Hours and minutes shown for a block of `blockHours` of which `hoursPassed`
// whole hours are over: one minute ahead of the time left.
PeriodLabelStep BlockCountdown(const char* format, int blockHours, int hoursPassed, const UtcTime& now, int x, int y)
{
    const int s = ((blockHours - hoursPassed) * 60 + 1 - now.minute) * 60 - now.second;
    return Shown(wxString::Format(T(format), s / 3600, (s / 60) % 60), x, y);
}

// A contact time text, second set to 0; false when it is no valid time.
bool ContactSeconds(const wxString& zDTime, std::int64_t& seconds)
{
    const wxString date = zDTime.Left(10);
    const wxString time = zDTime.Mid(11, 5);
    if (!IsValidDate(date) || !IsValidTime(time) || time.StartsWith(wxT("24")))
        return false;
    long year = 0, month = 0, day = 0, hour = 0, minute = 0;
    date.Mid(0, 4).ToLong(&year);
    date.Mid(5, 2).ToLong(&month);
    date.Mid(8, 2).ToLong(&day);
    time.Mid(0, 2).ToLong(&hour);
    time.Mid(3, 2).ToLong(&minute);
    UtcTime t;
    t.year = static_cast<std::uint16_t>(year);
    t.month = static_cast<std::uint16_t>(month);
    t.day = static_cast<std::uint16_t>(day);
    t.hour = static_cast<std::uint16_t>(hour);
    t.minute = static_cast<std::uint16_t>(minute);
    seconds = SecondsOf(t);
    return true;
}

wxString ContactTimeText(std::int64_t seconds)
{
    const UtcTime t = UtcFromMillis(seconds * 1000);
    return wxString::Format(wxT("%.4d-%.02d-%.02d %.02d:%.02d:%.02d"), t.year, t.month, t.day, t.hour, t.minute,
                            t.second);
}

template <typename Read>
auto WithLog(const wxString& sourceName, Read read) -> decltype(read(std::declval<wxSQLite3Database&>()))
{
    using Result = decltype(read(std::declval<wxSQLite3Database&>()));
    for (;;) {
        try {
            ContestDbUse use;
            if (!use.db().TableExists(wxT("contLog")))
                return Result();
            return read(use.db());
        } catch (const ContestDbCancelled&) {
            return Result();
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, sourceName, __LINE__);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------

std::int64_t MinuteNumber(const wxString& date, const wxString& time)
{
    const wxString t = Trimmed(time);
    long hours = 0, minutes = 0;
    t.BeforeFirst(':').ToLong(&hours);
    t.AfterFirst(':').ToLong(&minutes);
    // Hours and minutes beyond any day count as what 32 bits hold: with the
    // day number (32 bits too) the sum stays far inside 64 bits.
    const auto bounded = [](long v) -> std::int64_t {
        return std::max<long>(std::min<long>(v, INT32_MAX), INT32_MIN);
    };
    return std::int64_t{DateToDayNumber(date)} * 1440 + bounded(hours) * 60 + bounded(minutes);
}

std::int64_t MinuteNumberOf(const UtcTime& t)
{
    return std::int64_t{DateToDayNumber(wxString::Format(wxT("%04d-%02d-%02d"), t.year, t.month, t.day))} * 1440 +
           t.hour * 60 + t.minute;
}

ContestMinutes ContestMinutesOf(const ContestDescriptor& contest, const ContestConfig& record)
{
    ContestMinutes m;
    m.start = MinuteNumber(GetField(record.cf_StartDate), GetField(record.cf_StartTime));
    if (contest.twoParts) {
        m.pause = MinuteNumber(GetField(record.cf_StartDate2), GetField(record.cf_StartTime2));
        m.restart = MinuteNumber(GetField(record.cf_EndDate2), GetField(record.cf_EndTime2));
    }
    m.end = MinuteNumber(GetField(record.cf_EndDate), GetField(record.cf_EndTime));
    if (m.end % 10 == 9)
        ++m.end;
    return m;
}

ClockReading ReadContestClock(const ContestDescriptor& contest, const ContestMinutes& m, std::int64_t now)
{
    ClockReading r;
    if (now >= m.end) {
        r.event = ClockEvent::Finished;
        r.text = T(command_texts::ClockFinished);
        return r;
    }
    const char* heading = command_texts::ClockToEnd;
    if (now < m.start) {
        r.event = ClockEvent::Start;
        r.minutesLeft = m.start - now;
        heading = command_texts::ClockToStart;
    } else if (contest.twoParts && now < m.pause) {
        r.event = ClockEvent::Pause;
        r.minutesLeft = m.pause - now;
        heading = command_texts::ClockToPause;
    } else if (contest.twoParts && now < m.restart) {
        r.event = ClockEvent::Restart;
        r.minutesLeft = m.restart - now;
        heading = command_texts::ClockToRestart;
    } else {
        r.event = ClockEvent::End;
        r.minutesLeft = m.end - now;
    }
    const std::int64_t left = r.minutesLeft;
    // A count of days beyond what the label can say stops there.
    const int days = static_cast<int>(std::min<std::int64_t>(left / 1440, INT32_MAX));
    const int hours = static_cast<int>((left / 60) % 24);
    const int minutes = static_cast<int>(left % 60);
    const wxString minuteWord = minutes == 1 ? wxT("min") : wxT("mins");
    const wxString hourWord = hours == 1 ? wxT("hour") : wxT("hrs");
    const wxString dayWord = days > 1 ? wxT("days") : wxT("day");
    wxString counts;
    if (days == 0)
        counts = wxString::Format(T(command_texts::ClockShort), hours, hourWord, minutes, minuteWord);
    else
        counts = wxString::Format(T(command_texts::ClockLong), days, dayWord, hours, hourWord, minutes, minuteWord);
    r.text = T(heading) + counts;
    return r;
}

// ---------------------------------------------------------------------------

PeriodLabelStep PeriodCountdown(const ContestDescriptor& contest, const ContestConfig& record, const UtcTime& now)
{
    switch (contest.periodClock) {
    case PeriodClock::Hour:
        return Shown(wxString::Format(T(command_texts::HourLeft), 60 - now.minute), 15, 380);
    case PeriodClock::HalfHour:
        return Shown(wxString::Format(T(command_texts::HalfHourLeft), now.minute < 30 ? 30 - now.minute : 60 - now.minute),
                     15, 380);
    case PeriodClock::TwoHourBlock:
        return BlockCountdown(command_texts::TwoHourBlock, 2, now.hour % 2, now, 7, 410);
    case PeriodClock::ThreeHourBlock: {
        // Blocks begin at 01, 04 ... 22; hour 0 belongs to the block of 22.
        const int hour = now.hour == 0 ? 24 : now.hour;
        return BlockCountdown(command_texts::ThreeHourBlock, 3, (hour - 1) % 3, now, 7, 360);
    }
    case PeriodClock::FourHourBlock:
        return BlockCountdown(command_texts::FourHourBlock, 4, now.hour % 4, now, 7, 400);
    case PeriodClock::Sprint: {
        const bool noStart = Trimmed(GetField(record.cf_StartTime)).empty();
        int left = 0;
        if (now.hour == 11)
            left = 46 - now.minute;
        else if (now.hour == 10 && noStart)
            left = 106 - now.minute;
        else
            return PeriodLabelStep();
        return Shown(left < 0 ? T(command_texts::SprintFinished)
                              : wxString::Format(T(command_texts::SprintLeft), left),
                     15, 380);
    }
    case PeriodClock::None:
        break;
    }
    return PeriodLabelStep();
}

PocPeriodStep PocPeriod(bool hasContacts, std::int64_t secondsLeft, std::int32_t& pocPeriod)
{
    PocPeriodStep step;
    if (!hasContacts) {
        pocPeriod = 0;
        step.label = Shown(T(command_texts::PocNotStarted), 10, 335);
        return step;
    }
    int hours = 0, minutes = 0;
    if (secondsLeft > 0) {
        hours = static_cast<int>(secondsLeft / 3600);
        minutes = static_cast<int>((secondsLeft % 3600) / 60);
    }
    if (hours == 0 && minutes == 0) {
        step.announceEnd = pocPeriod == 0 && secondsLeft > -3600;
        pocPeriod = 1;
        step.label = Shown(T(command_texts::PocFinished), 10, 335);
        return step;
    }
    pocPeriod = 0;
    step.label = Shown(wxString::Format(T(command_texts::PocLeft), hours, minutes), 10, 335);
    return step;
}

// ---------------------------------------------------------------------------

MinuteRefresh FixedMinuteRefresh(const ContestDescriptor& contest, const UtcTime& now)
{
    MinuteRefresh r;
    const MinuteRefreshRule& rule = contest.minuteRefresh;
    if (now.second != 0 || rule.due == nullptr || !rule.due(now.hour, now.minute))
        return r;
    r.refresh = true;
    r.all = rule.all;
    r.name = T(rule.name);
    return r;
}

MinuteRefresh MinuteScanVerdict(bool contactAtWindow, bool contactYounger)
{
    MinuteRefresh r;
    if (contactAtWindow) {
        r.refresh = true;
        r.all = true;
        r.name = T(command_texts::RefreshScanFull);
    } else if (contactYounger) {
        r.refresh = true;
        r.all = false;
        r.name = T(command_texts::RefreshScanPartial);
    }
    return r;
}

void MinuteScanBounds(const UtcTime& now, int windowMinutes, wxString& windowStart, wxString& windowEnd)
{
    UtcTime minute = now;
    minute.second = 0;
    const std::int64_t start = SecondsOf(minute) - static_cast<std::int64_t>(windowMinutes) * 60;
    windowStart = ContactTimeText(start);
    windowEnd = ContactTimeText(start + 60);
}

// ---------------------------------------------------------------------------

ContestClockUpdate PeriodClocks::TickContestClock(ShellState& shell, const ContestConfig& record,
                                                  const ContestDescriptor& contest, const UtcTime& now,
                                                  bool labelExists)
{
    ContestClockUpdate u;
    if (Trimmed(GetField(record.cf_StartDate)).empty()) {
        shell.ContestClockText.clear();
        u.deleteLabel = true;
        return u;
    }
    if (Trimmed(shell.ContestClockText).empty()) {
        minutes_ = ContestMinutesOf(contest, record);
        if (!labelExists) {
            u.createLabel = true;
            labelExists = true;
            shownText_.clear();  // the new label shows nothing yet
        }
    }
    const ClockReading reading = ReadContestClock(contest, minutes_, MinuteNumberOf(now));
    shell.ContestClockText = reading.text;
    u.text = reading.text;
    u.event = reading.event;
    if (labelExists && shell.ContestClockText != shownText_) {
        u.setLabelText = true;
        shownText_ = shell.ContestClockText;
    }
    return u;
}

PeriodLabelStep PeriodClocks::TickPeriod(ContestConfig& record, const ContestDescriptor& contest,
                                         const UtcTime& now, MinuteRefresh& refresh)
{
    refresh = MinuteRefresh();
    if (!contest.periodFromFirstContact)
        return PeriodCountdown(contest, record, now);
    if (Trimmed(GetField(record.cf_StartDate)).empty())
        return PeriodLabelStep();

    // The oldest contact through the time index, and the newest row id as a
    // marker of a changed log: two single-row reads, whatever the log's size.
    struct PocLog {
        bool hasContacts = false;
        std::int64_t oldest = 0;
        long long marker = -1;
    };
    const PocLog log = WithLog(wxT("quon"), [](wxSQLite3Database& db) {
        PocLog l;
        wxSQLite3ResultSet rs = db.ExecuteQuery(
            "SELECT sql_zDTime FROM contLog WHERE sql_zDTime IS NOT NULL ORDER BY sql_zDTime LIMIT 1;");
        if (rs.NextRow())
            l.hasContacts = ContactSeconds(rs.GetAsString(0), l.oldest);
        rs.Finalize();
        wxSQLite3ResultSet mark = db.ExecuteQuery("SELECT max(sql_rowId) FROM contLog;");
        if (mark.NextRow() && !mark.IsNull(0))
            l.marker = mark.GetInt64(0).GetValue();
        return l;
    });
    if (log.hasContacts && log.marker != logMarker_) {
        logMarker_ = log.marker;
        refresh.refresh = true;
        refresh.all = true;
        refresh.name = T(command_texts::RefreshPocRows);
    }
    const std::int64_t left = log.hasContacts ? log.oldest + 28800 - SecondsOf(now) : 0;
    const PocPeriodStep step = PocPeriod(log.hasContacts, left, record.cf_PocPeriod);
    // The message box is modal and the routine goes on meanwhile: the
    // period is marked handled before it is shown, so it is shown once.
    if (step.announceEnd)
        CurrentAsker().Ask(T(command_texts::PocOverMessage), T(command_texts::PocOverCaption), AskOk | AskIconError);
    return step.label;
}

MinuteRefresh PeriodClocks::TickMinute(const ContestDescriptor& contest, const UtcTime& now)
{
    if (now.second != 0)
        return MinuteRefresh();
    const int window = contest.repeatWindowMinutes;
    if (window == 0)
        return FixedMinuteRefresh(contest, now);

    wxString start, end;
    MinuteScanBounds(now, window, start, end);
    struct Scan {
        bool atWindow = false, younger = false;
    };
    const Scan scan = WithLog(wxT("quon"), [&](wxSQLite3Database& db) {
        Scan s;
        wxSQLite3Statement at = db.PrepareStatement(
            "SELECT 1 FROM contLog WHERE sql_zDTime >= ? AND sql_zDTime < ? LIMIT 1;");
        at.Bind(1, start);
        at.Bind(2, end);
        s.atWindow = at.ExecuteQuery().NextRow();
        if (!s.atWindow) {
            wxSQLite3Statement young = db.PrepareStatement("SELECT 1 FROM contLog WHERE sql_zDTime >= ? LIMIT 1;");
            young.Bind(1, end);
            s.younger = young.ExecuteQuery().NextRow();
        }
        return s;
    });
    return MinuteScanVerdict(scan.atWindow, scan.younger);
}

void PeriodClocks::Reset()
{
    minutes_ = ContestMinutes();
    shownText_.clear();
    logMarker_ = -1;
}

PeriodClocks& PeriodicClocks()
{
    static PeriodClocks clocks;
    return clocks;
}
