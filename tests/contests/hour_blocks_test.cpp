/*
 * Tests the rule that decides whether an earlier contact still counts as being in the current
 * block of hours. A time text becomes a minute count through M. The first test asks BlockOf and
 * InBlockWindow about pairs of minutes, and the second compares the text range of BlockWindowRange
 * with fixed limits and then with InBlockWindow minute by minute. The yes-or-no answer and the
 * range must describe the same window, so a change to the block start or the grace has to reach
 * both.
 */
#include "contests/hour_blocks.h"

#include <gtest/gtest.h>

namespace {

// The result is dereferenced unchecked, so a time given here must be one that ContactMinute can
// parse.
std::int64_t M(const char* time) { return *ContactMinute(wxString::FromUTF8(time)); }

// Three-hour blocks counted from 01:00, with five minutes of grace: 01 to 03, 04 to 06 and so on,
// up to 22, 23 and 00 of the next day.
const HourBlocks ThreeFromOne{3, 1, 5};
const HourBlocks ClockHour{1, 0, 5};

}  // namespace

TEST(HourBlocks, WindowAcrossBlockEdgesAndMidnight)
{
    struct Case {
        const HourBlocks* blocks;
        const char *contact, *now;
        bool sameBlock, window;
    } cases[] = {
        // Blocks of three hours from 01:00.
        {&ThreeFromOne, "2026-03-07 01:05", "2026-03-07 03:50", true, true},
        {&ThreeFromOne, "2026-03-07 03:50", "2026-03-07 04:30", false, false},
        {&ThreeFromOne, "2026-03-07 03:57", "2026-03-07 04:01", false, true},   // grace
        {&ThreeFromOne, "2026-03-07 03:57", "2026-03-07 04:02", false, false},  // five whole minutes
        {&ThreeFromOne, "2026-03-07 03:54", "2026-03-07 04:00", false, false},
        {&ThreeFromOne, "2026-03-07 22:30", "2026-03-08 00:10", true, true},    // 00:xx is hour 24
        {&ThreeFromOne, "2026-03-08 00:59", "2026-03-08 01:00", false, true},
        {&ThreeFromOne, "2026-03-08 00:10", "2026-03-08 01:10", false, false},
        {&ThreeFromOne, "2026-03-07 04:01", "2026-03-07 03:57", false, false},  // no grace backwards
        // Clock hours; 00:xx and 01:xx follow 23:xx.
        {&ClockHour, "2026-03-08 00:30", "2026-03-08 00:50", true, true},
        {&ClockHour, "2026-03-08 00:50", "2026-03-08 01:05", false, false},
        {&ClockHour, "2026-03-07 23:58", "2026-03-08 00:01", false, true},
        {&ClockHour, "2026-03-07 03:58", "2026-03-07 04:03", false, false},
    };
    for (const Case& c : cases) {
        const std::int64_t contact = M(c.contact), now = M(c.now);
        EXPECT_EQ(BlockOf(*c.blocks, contact) == BlockOf(*c.blocks, now), c.sameBlock) << c.contact << " " << c.now;
        EXPECT_EQ(InBlockWindow(*c.blocks, contact, now), c.window) << c.contact << " " << c.now;
    }
}

TEST(HourBlocks, RangeHoldsTheGraceAndTheBlock)
{
    // One minute into the block, a contact less than five minutes old can date from 03:57 at the
    // earliest, four minutes back.
    const TimeRange r = BlockWindowRange(ThreeFromOne, M("2026-03-07 04:01"));
    EXPECT_EQ(r.from, wxT("2026-03-07 03:57:00"));  // the grace still open
    EXPECT_EQ(r.to, wxT("2026-03-07 06:59:59"));
    const TimeRange start = BlockWindowRange(ThreeFromOne, M("2026-03-07 04:00"));
    EXPECT_EQ(start.from, wxT("2026-03-07 03:56:00"));
    // This block began at 22:00 on the day before. At 00:20 it is 140 minutes old, so the range
    // starts at the block's own edge.
    const TimeRange night = BlockWindowRange(ThreeFromOne, M("2026-03-08 00:20"));
    EXPECT_EQ(night.from, wxT("2026-03-07 22:00:00"));  // the grace is over
    EXPECT_EQ(night.to, wxT("2026-03-08 00:59:59"));
    const TimeRange hour = BlockWindowRange(ClockHour, M("2026-03-08 01:20"));
    EXPECT_EQ(hour.from, wxT("2026-03-08 01:00:00"));
    EXPECT_EQ(hour.to, wxT("2026-03-08 01:59:59"));

    // Exactly the minutes of the window, around a block's start.
    for (const HourBlocks* blocks : {&ThreeFromOne, &ClockHour}) {
        const std::int64_t blockStart = M("2026-03-07 04:00");
        // Runs from the last two minutes of the old block to past the grace. At 04:03 the range
        // still reaches back to 03:59; at 04:04 it starts at 04:00.
        for (std::int64_t now = blockStart - 2; now <= blockStart + 8; ++now) {
            const TimeRange range = BlockWindowRange(*blocks, now);
            // 200 minutes each way is more than the longest block of 180, so both ends of the
            // range lie inside the scan.
            for (std::int64_t m = now - 200; m <= now + 200; ++m) {
                // Second 30 falls between the :00 that opens a range and the :59 that closes it.
                // The texts have a fixed width with the year first, so comparing them as strings
                // orders them by time.
                const wxString at = MinuteText(m, 30);
                EXPECT_EQ(at >= range.from && at <= range.to, InBlockWindow(*blocks, m, now))
                    << at << " at " << MinuteText(now, 0) << " blocks of " << blocks->hours;
            }
        }
    }
}
