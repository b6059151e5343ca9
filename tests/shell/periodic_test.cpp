/*
 * Checks the small steps under the periodic routine one at a time: clock texts, the UTC moment as
 * a wxDateTime, the merging of queued ticks and the countdown that gives the focus back to the
 * entry fields. The countdown keeps no state of its own: the caller passes in the last value and
 * stores the result, with -1 for not counting.
 */
#include "shell/periodic.h"

#include "contests/contest_table.h"

#include <gtest/gtest.h>
#include <clocale>

namespace {

UtcTime At(int y, int mo, int d, int h, int mi, int s)
{
    UtcTime t;
    t.year = static_cast<std::uint16_t>(y);
    t.month = static_cast<std::uint16_t>(mo);
    t.day = static_cast<std::uint16_t>(d);
    t.hour = static_cast<std::uint16_t>(h);
    t.minute = static_cast<std::uint16_t>(mi);
    t.second = static_cast<std::uint16_t>(s);
    return t;
}

}  // namespace

TEST(PeriodicClock, LabelTextsOfTheMoment)
{
    std::setlocale(LC_ALL, "C");  // the user's locale decides the clock labels; the tests pin C
    const UtcTime t = At(2026, 3, 7, 9, 5, 4);
    EXPECT_EQ(ClockDateText(t), wxT("03/07/26"));
    EXPECT_EQ(ClockTimeText(t), wxT("09:05:04"));
    EXPECT_EQ(ManualDateText(t), wxT("2026-03-07"));
    EXPECT_EQ(ManualTimeText(t), wxT("09:05:04"));
    EXPECT_EQ(ManualTimeText(t, true), wxT("09:05"));
    // The clock is centred on x 190: 190 - 80 / 2 is 150, and 81 / 2 is also 40.
    EXPECT_EQ(CentredClockX(80), 150);
    EXPECT_EQ(CentredClockX(81), 150);  // integer division
}

TEST(PeriodicClock, NowDateTimeIsTheSameUtcMomentToTheSecond)
{
    UtcTime t = At(2026, 12, 31, 23, 59, 58);
    t.millisecond = 870;
    const wxDateTime dt = DateTimeOfUtc(t);
    ASSERT_TRUE(dt.IsValid());
    // Formatting in UTC keeps the result independent of the time zone of the machine.
    EXPECT_EQ(dt.Format(wxT("%Y-%m-%d %H:%M:%S"), wxDateTime::UTC), wxT("2026-12-31 23:59:58"));
    EXPECT_EQ(dt.GetMillisecond(wxDateTime::UTC), 0);
    EXPECT_FALSE(DateTimeOfUtc(UtcTime{}).IsValid());  // before the first tick
}

TEST(PeriodicTicks, TicksQueuedWhileBusyGiveOneRun)
{
    TickCounter ticks;
    EXPECT_FALSE(ticks.TakeAll());
    for (int i = 0; i < 5; ++i)
        ticks.Tick();
    // Taking empties the counter, so five ticks give one true and the next call gives false.
    EXPECT_TRUE(ticks.TakeAll());
    EXPECT_FALSE(ticks.TakeAll());
}

TEST(PeriodicFocus, FocusReturnsFiveSecondsAfterItLeftTheEntryFields)
{
    struct Case {
        int contest;
        int secondsUntilReturn;
    } cases[] = {{1, 5}, {12, 5}, {14, 61}, {15, 61}, {18, 61}, {24, 61}};
    for (const Case& c : cases) {
        // The first run without the focus in the entry fields starts the count.
        bool give = false;
        // This call only starts the count, at 4 for contest 1, and is not counted in seconds. The
        // five calls after it go 3, 2, 1, 0 and then the return.
        int countdown = NextFocusCountdown(-1, false, false, true, DescriptorOf(c.contest), give);
        int seconds = 0;
        // The limit of 100 ends the loop when the focus is never given back, so the test fails
        // instead of hanging.
        while (!give && seconds < 100) {
            countdown = NextFocusCountdown(countdown, false, false, true, DescriptorOf(c.contest), give);
            ++seconds;
        }
        EXPECT_EQ(seconds, c.secondsUntilReturn) << "contest " << c.contest;
    }
}

TEST(PeriodicFocus, NoReturnWhileAnEntryFieldOrHelpHasItOrAnotherApplicationIsActive)
{
    // Starts as true to show that the call itself clears it.
    bool give = true;
    EXPECT_EQ(NextFocusCountdown(3, true, false, true, DescriptorOf(1), give), -1);
    EXPECT_FALSE(give);
    EXPECT_EQ(NextFocusCountdown(3, false, true, true, DescriptorOf(1), give), -1);
    EXPECT_FALSE(give);
    // Another application is active: the count runs out without a return,
    // and starts again.
    int countdown = 0;
    // A count of 0 is where the focus would be given back, so this is the call on which the
    // inactive application matters.
    countdown = NextFocusCountdown(countdown, false, false, false, DescriptorOf(1), give);
    EXPECT_FALSE(give);
    EXPECT_EQ(countdown, -1);
    EXPECT_EQ(NextFocusCountdown(countdown, false, false, false, DescriptorOf(1), give), 4);
}
