// The source of "now" in UTC.  Tests install a fixed clock.
#pragma once

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t NowMillis() = 0;
    std::int64_t NowSeconds() { return NowMillis() / 1000; }
};

Clock& CurrentClock();
void SetClock(Clock* clock);  // nullptr restores the system clock

// Broken-down UTC time, field for field like the record the shell keeps.
struct UtcTime {
    std::uint16_t year = 0, month = 0, dayOfWeek = 0, day = 0;
    std::uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
};

UtcTime UtcFromMillis(std::int64_t millis);
std::int64_t MillisFromUtc(const UtcTime& t);
