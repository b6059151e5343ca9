// The manual clock of post-contest entry: the date, hour and minute spinners
// step the shell's UTC time (Gregorian calendar, seconds untouched), and the
// Station Log's start marks of a contact or a net.
#pragma once

#include "core/clock.h"

#include <wx/datetime.h>
#include <wx/string.h>

struct ShellState;

// One step of the manual clock; `up` steps forward, else back.  A minute
// step carries into the hour, an hour step into the date, a date step across
// months and years (February has 29 days in leap years).  The weekday is
// kept right; the seconds are not touched.
void StepManualMinute(UtcTime& t, bool up);
void StepManualHour(UtcTime& t, bool up);
void StepManualDate(UtcTime& t, bool up);

// Spinner identifiers.
inline constexpr int DateSpinId = 6412;
inline constexpr int HourSpinId = 6413;
inline constexpr int MinuteSpinId = 6414;

// Where the manual clock's spinners and texts stand across the clock box
// (left edge `boxLeft`, width `boxWidth`): the date spinner left of the
// date, the hour spinner left of the time and the minute spinner right of
// it, each row centred in the box, nothing over anything else.
struct ManualClockPlaces {
    int dateSpinX = 0, dateTextX = 0;
    int hourSpinX = 0, timeTextX = 0, minuteSpinX = 0;
};
ManualClockPlaces PlaceManualClock(int boxLeft, int boxWidth, int spinWidth, int dateTextWidth, int timeTextWidth);

struct SpinStep {
    // The time label (recreated at y = 70, placed by PlaceManualClock, Font13Bold)
    // shows `timeLabel` ("HH:MM"); QuonFrame::manualTime becomes
    // `manualTime` (the same with ":00").
    bool timeChanged = false;
    wxString timeLabel;
    wxString manualTime;
    // The date label (y = 45) shows `manualDate`, which QuonFrame::manualDate
    // becomes; QuonFrame::shownDay becomes `shownDay`.
    bool dateChanged = false;
    wxString manualDate;
    int shownDay = 0;
    wxString refresh;  // full refresh with this name
};

// A spinner arrow (or the Up and Down keys, as the minute spinner): steps
// the shell's UtcNow and sets NowDateTime from the manual date and time
// (seconds 0).  An identifier of no spinner changes nothing.
SpinStep ApplySpin(ShellState& shell, int spinId, bool up);

// The moment of the manual date and time texts ("yyyy-mm-dd", "HH:MM:SS"),
// or an invalid value when either is not a valid date or time.
wxDateTime ManualDateTime(const wxString& date, const wxString& time);

// Start QSO and Start NET of the Station Log.
struct QsoStartMark {
    wxString date;       // QuonFrame::qsoStartDate, "%.4d-%.02d-%.02d"
    wxString time;       // QuonFrame::qsoStartTime, "%.02d:%.02d:%.02d"
    wxString timeLabel;  // the start-time label: the locale's time format
    wxString startSecs;  // Start NET only: QsoStartSecs, seconds since 1970
};
// Reads the clock into UtcNow and makes the start texts; `net` also sets
// QsoStartSecs.  In post-contest entry the manual clock is the time: it is
// not overwritten by the system clock.
QsoStartMark MarkQsoStartTime(ShellState& shell, bool net);
