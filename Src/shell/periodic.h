// The pure parts of the main window's periodic routine: the texts of the
// clock labels, the count of timer ticks, and the countdown that returns the
// keyboard focus to the entry fields.
#pragma once

#include "core/clock.h"

#include <wx/datetime.h>
#include <wx/string.h>

struct ContestDescriptor;

// The date label: `t` in the user's locale's short date format (at most 31
// characters).
wxString ClockDateText(const UtcTime& t);
// The time label: `t` in the user's locale's time format (at most 31 characters).
wxString ClockTimeText(const UtcTime& t);
// "%.4d-%.02d-%.02d" of year, month and day.
wxString ManualDateText(const UtcTime& t);
// "%.02d:%.02d:%.02d"; in Post-Contest Entry Mode "%.02d:%.02d".
wxString ManualTimeText(const UtcTime& t, bool postContest = false);
// The moment of `t` to the second (milliseconds 0), as the toolkit's date-time.
wxDateTime DateTimeOfUtc(const UtcTime& t);
// Left edge of a clock label of width `textWidth` centred on x = 190.
inline int CentredClockX(int textWidth) { return 190 - textWidth / 2; }

// Ticks of the 250 ms timer not yet served: the timer counts, the idle
// processing takes them all with one run of the routine.
class TickCounter {
public:
    void Tick() { ++pending_; }
    // True (and the count is cleared) when at least one tick is waiting.
    bool TakeAll()
    {
        if (pending_ == 0)
            return false;
        pending_ = 0;
        return true;
    }
    int Pending() const { return pending_; }

private:
    int pending_ = 0;
};

// One second of the focus-return countdown.  `countdown` is FocusCountdown
// (-1 when idle).  Returns the new countdown; `giveFocus` is set when the
// entry field that last had the focus should get it back now.
int NextFocusCountdown(int countdown, bool entryFieldFocused, bool helpOpen, bool applicationActive,
                       const ContestDescriptor& contest, bool& giveFocus);
