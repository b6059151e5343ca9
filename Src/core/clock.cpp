/*
 * Supplies the current time through a replaceable clock and converts between epoch milliseconds
 * and UTC calendar fields. Callers reach the clock through one file-wide pointer, which starts at
 * the system clock. The two conversions never consult that pointer.
 */
#include "core/clock.h"
#include "core/dates.h"

#include <chrono>

namespace {

class SystemClock : public Clock {
public:
    std::int64_t NowMillis() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

SystemClock systemClock;
Clock* current = &systemClock;

}  // namespace

Clock& CurrentClock() { return *current; }

// Ownership stays with the caller, so an installed clock must outlive its use here.
void SetClock(Clock* clock) { current = clock ? clock : &systemClock; }

UtcTime UtcFromMillis(std::int64_t millis)
{
    // Division truncates towards zero, so negative remainders borrow from the next unit: -1 ms
    // becomes second -1 with 999 ms, then day -1 with 86399 s.
    std::int64_t secs = millis / 1000;
    std::int64_t ms = millis % 1000;
    if (ms < 0) {
        ms += 1000;
        --secs;
    }
    std::int64_t days = secs / 86400;
    std::int64_t rem = secs % 86400;
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Civil date from day count.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;

    UtcTime t;
    // The computed year begins in March, so January and February need one added.
    t.year = static_cast<std::uint16_t>(y + (m <= 2));
    t.month = static_cast<std::uint16_t>(m);
    t.day = static_cast<std::uint16_t>(d);
    t.dayOfWeek = static_cast<std::uint16_t>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.hour = static_cast<std::uint16_t>(rem / 3600);
    t.minute = static_cast<std::uint16_t>((rem % 3600) / 60);
    t.second = static_cast<std::uint16_t>(rem % 60);
    t.millisecond = static_cast<std::uint16_t>(ms);
    return t;
}

// dayOfWeek is ignored; the date alone fixes the day count.
std::int64_t MillisFromUtc(const UtcTime& t)
{
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.day);
    return ((days * 86400) + t.hour * 3600 + t.minute * 60 + t.second) * 1000 + t.millisecond;
}
