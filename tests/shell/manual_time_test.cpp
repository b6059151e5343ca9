/*
 * Checks the hand-set clock of the shell: single spinner steps on the shared UtcNow, the date and
 * time texts and change flags they return, and the start time taken for a contact. ApplySpin and
 * MarkQsoStartTime both work on the one Shell() object, so the tests that use it reset it first
 * and again at their end. Expected times are compared as fixed-width text.
 */
#include "shell/manual_time.h"

#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Leaves dayOfWeek unset, so a test that reads the weekday must first step the date.
UtcTime At(int y, int mo, int d, int h, int mi, int s = 0)
{
    UtcTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
    return t;
}

// The zero padding fixes the columns the checks cut by: Left(10) is the date, Mid(11, 5) the hours
// and minutes, Left(17) all before the seconds.
wxString Text(const UtcTime& t)
{
    return wxString::Format(wxT("%.4d-%.02d-%.02d %.02d:%.02d:%.02d"), t.year, t.month, t.day, t.hour, t.minute,
                            t.second);
}

}  // namespace

TEST(ManualTime, SpinnerStepsCarryThroughTheGregorianCalendar)
{
    // `to` is the whole clock after one step, and the other expected texts are cut from it. The
    // century rows pin the leap rule: 2100 divides by 100 but not by 400, so 28 February steps to
    // 1 March, while 2000 still has a 29th.
    struct Case {
        int spin;
        bool up;
        UtcTime from;
        const char* to;
    } cases[] = {
        {MinuteSpinId, true, At(2024, 11, 9, 10, 15, 42), "2024-11-09 10:16:42"},  // the seconds stay
        {MinuteSpinId, true, At(2024, 11, 9, 23, 59), "2024-11-10 00:00:00"},
        {MinuteSpinId, false, At(2024, 11, 10, 0, 0), "2024-11-09 23:59:00"},
        {MinuteSpinId, true, At(2024, 12, 31, 23, 59), "2025-01-01 00:00:00"},
        {MinuteSpinId, false, At(2025, 1, 1, 0, 0), "2024-12-31 23:59:00"},
        {HourSpinId, true, At(2024, 4, 30, 23, 5), "2024-05-01 00:05:00"},
        {HourSpinId, false, At(2024, 5, 1, 0, 5), "2024-04-30 23:05:00"},
        {DateSpinId, true, At(2024, 2, 28, 8, 0), "2024-02-29 08:00:00"},
        {DateSpinId, true, At(2023, 2, 28, 8, 0), "2023-03-01 08:00:00"},
        {DateSpinId, true, At(2100, 2, 28, 8, 0), "2100-03-01 08:00:00"},
        {DateSpinId, true, At(2000, 2, 28, 8, 0), "2000-02-29 08:00:00"},
        {DateSpinId, false, At(2024, 3, 1, 8, 0), "2024-02-29 08:00:00"},
        {DateSpinId, false, At(2023, 3, 1, 8, 0), "2023-02-28 08:00:00"},
        {DateSpinId, false, At(2024, 1, 1, 8, 0), "2023-12-31 08:00:00"},
        {DateSpinId, true, At(2024, 6, 30, 8, 0), "2024-07-01 08:00:00"},
    };
    for (const Case& c : cases) {
        ResetShellState();
        Shell().UtcNow = c.from;
        const SpinStep s = ApplySpin(Shell(), c.spin, c.up);
        EXPECT_EQ(Text(Shell().UtcNow), W(c.to)) << c.to;
        EXPECT_EQ(s.refresh, c.up ? W("QuonFrame::OnSpinUp") : W("QuonFrame::OnSpinDown"));
        EXPECT_EQ(s.manualDate, W(c.to).Left(10));
        if (c.spin != DateSpinId) {
            EXPECT_TRUE(s.timeChanged);
            EXPECT_EQ(s.timeLabel, W(c.to).Mid(11, 5));
            EXPECT_EQ(s.manualTime, W(c.to).Mid(11, 5) + wxT(":00"));  // always whole minutes
        }
        // A time spinner reports a date change only when it crosses midnight: 23:59 up to 00:00
        // does, 10:15 up to 10:16 does not. The date spinner reports one regardless.
        const bool dayMoved = W(c.to).Left(10) != Text(c.from).Left(10);
        EXPECT_EQ(s.dateChanged, dayMoved || c.spin == DateSpinId) << c.to;
        if (s.dateChanged) {
            EXPECT_EQ(s.shownDay, Shell().UtcNow.day);
        }
        // The moment used by the time-order check: the manual minute, second 0.
        EXPECT_EQ(Shell().NowDateTime.Format(wxT("%Y-%m-%d %H:%M:%S"), wxDateTime::UTC),
                  W(c.to).Left(17) + wxT("00"));
    }
    ResetShellState();
}

TEST(ManualTime, WeekdayFollowsTheDate)
{
    UtcTime t = At(2024, 11, 9, 12, 0);  // a Saturday
    StepManualDate(t, true);
    EXPECT_EQ(t.dayOfWeek, 0);  // Sunday
    // From 12:00 the minute step borrows from the hour, giving 11:59, and the hour step then gives
    // 10:59.
    StepManualMinute(t, false);
    StepManualHour(t, false);
    EXPECT_EQ(Text(t), W("2024-11-10 10:59:00"));
}

TEST(ManualTime, UnknownSpinnerAndInvalidTexts)
{
    ResetShellState();
    Shell().UtcNow = At(2024, 11, 9, 10, 15);
    const SpinStep s = ApplySpin(Shell(), 6415, true);
    EXPECT_FALSE(s.timeChanged || s.dateChanged);
    EXPECT_TRUE(s.refresh.empty());
    EXPECT_EQ(Text(Shell().UtcNow), W("2024-11-09 10:15:00"));

    // Out-of-range parts are refused, not carried over: 30 February does not become 1 March, nor
    // 10:60 become 11:00.
    EXPECT_FALSE(ManualDateTime(W("2024-02-30"), W("10:00:00")).IsValid());
    EXPECT_FALSE(ManualDateTime(W("2024-02-10"), W("10:60:00")).IsValid());
    EXPECT_TRUE(ManualDateTime(W("2024-02-29"), W("23:59:00")).IsValid());
    ResetShellState();
}

TEST(ManualTime, StartMarksReadTheClockOutsidePostContestEntry)
{
    ResetShellState();
    // The clock takes milliseconds, while startSecs below holds whole seconds.
    FixedClock clock(1731147345000LL);  // 2024-11-09 10:15:45 UTC
    QsoStartMark m = MarkQsoStartTime(Shell(), false);
    EXPECT_EQ(m.date, W("2024-11-09"));
    EXPECT_EQ(m.time, W("10:15:45"));
    EXPECT_FALSE(m.timeLabel.empty());
    EXPECT_TRUE(m.startSecs.empty());
    EXPECT_TRUE(Shell().QsoStartSecs.empty());

    // Only the true flag fills startSecs, in the result and in the shell alike.
    m = MarkQsoStartTime(Shell(), true);
    EXPECT_EQ(m.startSecs, W("1731147345"));
    EXPECT_EQ(Shell().QsoStartSecs, W("1731147345"));

    // Post-contest entry: the manual clock is not overwritten.
    Shell().PostContestMode = -1;
    // A date far from the fixed clock's shows which source was read.
    Shell().UtcNow = At(2023, 5, 6, 7, 8);
    m = MarkQsoStartTime(Shell(), false);
    EXPECT_EQ(m.date, W("2023-05-06"));
    EXPECT_EQ(m.time, W("07:08:00"));
    EXPECT_EQ(Text(Shell().UtcNow), W("2023-05-06 07:08:00"));
    ResetShellState();
}
