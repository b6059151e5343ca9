// The contest clock (time to the start, pause, restart or end of the
// contest), the countdown of the current operating period, and the minute
// checks that ask for a redraw of the log windows.  Run once a second by the
// periodic routine with the shell's UTC time; the frame creates, changes and
// deletes the labels as told.  The checks that read the log use the time
// index and stop at the first row they need.
#pragma once

#include "core/clock.h"
#include "core/config_record.h"

#include <wx/string.h>
#include <cstdint>

struct ContestDescriptor;
struct ShellState;

// Minute numbers: day number x 1440 + hour x 60 + minute.  A time "HH:MM"
// counts from the start of its date ("28:00" is 04:00 of the next day).
// 64-bit: any year the record's date field can hold, and garbage in the
// fields, gives a number without overflow.
std::int64_t MinuteNumber(const wxString& date, const wxString& time);
std::int64_t MinuteNumberOf(const UtcTime& t);

struct ContestMinutes {
    std::int64_t start = 0, pause = 0, restart = 0, end = 0;
};
// The contest period of the record.  The pause (end of the first part) and
// the restart exist for contests 23, 24 and 25 only; an end whose minute
// ends in 9 is raised by one (23:59 counts to 00:00).
ContestMinutes ContestMinutesOf(const ContestDescriptor& contest, const ContestConfig& record);

enum class ClockEvent { None, Start, Pause, Restart, End, Finished };
struct ClockReading {
    ClockEvent event = ClockEvent::None;
    std::int64_t minutesLeft = 0;
    wxString text;  // ContestClockText
};
ClockReading ReadContestClock(const ContestDescriptor& contest, const ContestMinutes& minutes, std::int64_t nowMinute);

// What the frame does with ContestClockLabel this second.
struct ContestClockUpdate {
    bool deleteLabel = false;  // no contest start date: delete the label, set it to none
    bool createLabel = false;  // create it when it is none, on the right panel at
                               // (15, layoutBottom - 80), Font11ArialBold
    bool setLabelText = false;  // the label (when it exists) shows `text`
    wxString text;
    ClockEvent event = ClockEvent::None;
};

// What the frame does with PeriodClockLabel this second.
struct PeriodLabelStep {
    bool deleteLabel = true;  // delete the label and set it to none
    // Otherwise: create it on the left panel at (x, y) when it is none, else
    // give it `text`.
    wxString text;
    int x = 0, y = 0;
};

// The countdown of the operating period of contests 2 to 5, 8, 23 to 25 (the
// Portable Operations Challenge is PeriodClocks::TickPeriod's).
PeriodLabelStep PeriodCountdown(const ContestDescriptor& contest, const ContestConfig& record, const UtcTime& now);

// The 8-hour period of the Portable Operations Challenge from the oldest
// contact: `secondsLeft` = oldest contact (second 0) + 8 h - now.
struct PocPeriodStep {
    PeriodLabelStep label;
    bool announceEnd = false;  // show the end-of-period message (once)
};
// `hasContacts` false: not started.  Writes cf_PocPeriod.
PocPeriodStep PocPeriod(bool hasContacts, std::int64_t secondsLeft, std::int32_t& pocPeriod);

// A refresh asked by the minute checks.
struct MinuteRefresh {
    bool refresh = false;
    bool all = false;  // full refresh, else the logging grid only
    wxString name;
};
// The fixed minute triggers (second 0 only) of contests 2, 3, 5, 6, 8, 23 to
// 26; contests 1, 7 and 11 look at the log (MinuteScanVerdict).
MinuteRefresh FixedMinuteRefresh(const ContestDescriptor& contest, const UtcTime& now);

// Contests 1 and 7 (3 hours) and 11 (1 hour), by the repeat window of their
// descriptor: a contact exactly one window old (to the minute) asks for a
// full refresh, a younger one for a grid refresh, none for nothing.
MinuteRefresh MinuteScanVerdict(bool contactAtWindow, bool contactYounger);
// The contact-time texts that bound the scan: the minute one window ago
// ("yyyy-mm-dd HH:MM:00") and the minute after it.
void MinuteScanBounds(const UtcTime& now, int windowMinutes, wxString& windowStart, wxString& windowEnd);

// The state the clocks keep between seconds, and the steps that read the
// log.  The frame owns one (PeriodicClocks()).
class PeriodClocks {
public:
    // Contest clock.  `labelExists`: ContestClockLabel is not none.
    ContestClockUpdate TickContestClock(ShellState& shell, const ContestConfig& record,
                                        const ContestDescriptor& contest, const UtcTime& now, bool labelExists);
    // Period countdown; the Portable Operations Challenge reads the oldest
    // contact and a change marker of the log (a change asks for a full
    // refresh named "ReInitDTime 0", returned in `refresh`) and shows the
    // end-of-period message through the asker once.
    PeriodLabelStep TickPeriod(ContestConfig& record, const ContestDescriptor& contest, const UtcTime& now,
                               MinuteRefresh& refresh);
    // Minute triggers, only at second 0.
    MinuteRefresh TickMinute(const ContestDescriptor& contest, const UtcTime& now);

    const ContestMinutes& Minutes() const { return minutes_; }
    void Reset();

private:
    ContestMinutes minutes_;
    wxString shownText_;  // ShownClockText
    long long logMarker_ = -1;  // LogRowCount: the log as last seen
};

PeriodClocks& PeriodicClocks();
