/*
 * Tests the rules that propose a contest's start date and those that derive its period from a
 * date. Both work from the descriptor that belongs to a contest number. DefaultStartDate gives
 * back a stored date if there is one and otherwise computes one from the mode and today; the
 * tables pass today explicitly, and a separate test fixes the clock for calls that omit it.
 * ContestPeriodFor yields start, end and an optional pause, which SetContestPeriod writes into a
 * contest record while it also clears the countdown text in the shared shell state.
 */
#include "contests/contest_table.h"
#include "config/calendar.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

}  // namespace

TEST(CalendarRules, DefaultStartDatesOverSeveralYears)
{
    // The mode matters only to contests with separate CW and phone dates. Two rows worked through:
    // June 2020 begins on a Monday, so its second Monday is the 8th and contest 8 starts on the
    // 6th. November 2019 has a fifth Saturday, the 30th, yet contest 12 is expected on the 23rd,
    // the Saturday whose Sunday still falls in November.
    struct Case {
        int contest;
        const char* mode;
        CalendarDate today;
        const char* expected;
    } cases[] = {
        // Felsk Mem FD: the last Saturday of February, leap years included.
        {24, "", {2000, 1, 10}, "2000-02-26"},
        {24, "", {2020, 1, 10}, "2020-02-29"},
        {24, "", {2023, 1, 10}, "2023-02-25"},
        {24, "", {2024, 1, 10}, "2024-02-24"},
        {24, "", {2100, 1, 10}, "2100-02-27"},
        // CQ WorldWide DX: CW in November, phone in October.
        {12, "CW ", {2019, 5, 1}, "2019-11-23"},
        {12, "PH", {2019, 5, 1}, "2019-10-26"},
        {12, "CW", {2019, 5, 1}, "2019-10-26"},  // "CW" without its blank is not CW
        {13, "CW ", {2020, 1, 1}, "2020-05-30"},
        {13, "PH", {2024, 1, 1}, "2024-03-30"},
        {11, "", {2019, 1, 1}, "2019-08-24"},
        {11, "", {2020, 1, 1}, "2020-08-29"},
        // VK Shires: two days before the second Monday of June, also when
        // June begins on a Monday; next year from August on.
        {8, "", {2020, 3, 1}, "2020-06-06"},
        {8, "", {2021, 7, 31}, "2021-06-12"},
        {8, "", {2024, 8, 1}, "2025-06-07"},
        // Brenwick: 1 January, of next year from March on.
        {6, "", {2024, 2, 29}, "2024-01-01"},
        {6, "", {2024, 3, 1}, "2025-01-01"},
        {6, "", {2023, 12, 31}, "2024-01-01"},
        // Tarquell: the third Saturday of March, the second in 2009.
        {5, "", {2009, 1, 1}, "2009-03-14"},
        {5, "", {2008, 6, 1}, "2009-03-14"},
        {5, "", {2024, 1, 1}, "2024-03-16"},
        {3, "", {2021, 1, 1}, "2021-07-17"},
        {9, "", {2024, 1, 1}, "2024-10-05"},
        {10, "CW ", {2024, 1, 1}, "2024-10-12"},
        {10, "PH", {2024, 1, 1}, "2024-10-05"},
        {14, "CW ", {2024, 1, 1}, "2024-02-17"},
        {14, "PH", {2024, 1, 1}, "2024-03-02"},
        {15, "", {2020, 1, 1}, "2020-12-12"},
        {16, "", {2024, 1, 1}, "2024-07-13"},
        {17, "CW ", {2021, 1, 1}, "2021-04-10"},
        {17, "PH", {2021, 1, 1}, "2021-11-13"},
        {18, "", {2024, 1, 1}, "2024-04-06"},
        {19, "", {2024, 1, 1}, "2024-03-16"},
        {20, "CW ", {2024, 1, 1}, "2024-06-15"},
        {20, "PH", {2024, 1, 1}, "2024-09-07"},
        {21, "", {2024, 1, 1}, "2024-01-13"},
        {22, "CW ", {2024, 1, 1}, "2024-09-21"},
        {22, "PH", {2024, 1, 1}, "2024-10-12"},
        {23, "", {2024, 1, 1}, "2024-07-06"},
        {25, "", {2024, 1, 1}, "2024-04-13"},
        // Roll-over: a contest just ended keeps its date for 30 or 60 days.
        {12, "CW ", {2019, 12, 20}, "2019-11-23"},
        {12, "CW ", {2019, 12, 23}, "2019-11-23"},
        {12, "CW ", {2019, 12, 24}, "2020-11-28"},
        {12, "CW ", {2020, 1, 1}, "2020-11-28"},
        {16, "", {2024, 9, 11}, "2024-07-13"},
        {16, "", {2024, 9, 12}, "2025-07-12"},
        // The rule starts from this year: after New Year a December contest
        // shows the coming December.
        {15, "", {2020, 12, 31}, "2020-12-12"},
        {15, "", {2021, 1, 2}, "2021-12-11"},
        {21, "", {2024, 12, 31}, "2025-01-11"},
        {24, "", {2024, 3, 26}, "2025-02-22"},
        {24, "", {2024, 3, 25}, "2024-02-24"},
        // No rule: the blank stored text; the seasonal field days: empty.
        {1, "", {2024, 1, 1}, " "},
        {27, "", {2024, 1, 1}, " "},
        {0, "", {2024, 1, 1}, " "},
        {7, "", {2024, 1, 1}, ""},
    };
    // The single blank passed as the stored date counts as none, so the rule applies; a contest
    // without a rule gives that blank back. The roll-over limit is inclusive: 2019-11-23 plus 30
    // days is 2019-12-23, which still shows the old date, and the 24th shows 2020. For contest 16,
    // 2024-07-13 plus 60 days is 2024-09-11, and the 12th moves on to 2025.
    for (const Case& c : cases)
        EXPECT_EQ(DefaultStartDate(DescriptorOf(c.contest), W(c.mode), W(" "), c.today), W(c.expected))
            << "contest " << c.contest << " mode '" << c.mode << "' today " << c.today.year << "-" << c.today.month
            << "-" << c.today.day;
}

TEST(CalendarRules, AStoredDateIsReturnedUntouched)
{
    // Today is more than twenty years later, but a stored date is not rolled over.
    EXPECT_EQ(DefaultStartDate(DescriptorOf(12), W("CW "), W("2001-11-24"), CalendarDate{2024, 6, 1}), W("2001-11-24"));
    // The trailing blank has to survive: the stored text comes back as it is, neither trimmed nor
    // reformatted.
    EXPECT_EQ(DefaultStartDate(DescriptorOf(7), W(""), W("2024-01-20 "), CalendarDate{2024, 6, 1}), W("2024-01-20 "));
    // Blank texts of any length count as no date.
    EXPECT_EQ(DefaultStartDate(DescriptorOf(23), W(""), W("   "), CalendarDate{2024, 1, 1}), W("2024-07-06"));
    EXPECT_EQ(DefaultStartDate(DescriptorOf(23), W(""), W(""), CalendarDate{2024, 1, 1}), W("2024-07-06"));
}

TEST(CalendarRules, TodayComesFromTheClock)
{
    FixedClock clock(1574553600000LL);  // 2019-11-24 00:00:00 UTC
    // The fixed clock is one day past the start, well inside the 30 days, so the date stays in
    // 2019.
    EXPECT_EQ(DefaultStartDate(DescriptorOf(12), W("CW "), W("")), W("2019-11-23"));
    // November is past the March limit of this contest, so its 1 January is the one of the next
    // year.
    EXPECT_EQ(DefaultStartDate(DescriptorOf(6), W(""), W("")), W("2020-01-01"));
}

TEST(CalendarPeriod, PeriodsOfEachKindOfContest)
{
    // Start and end are each written as date, blank and time. An end at midnight is expected as
    // 24:00 of the last day, not 00:00 of the day after. Contest 12 lasts 48 hours from 28
    // February, so it ends on the 29th in 2024 but on 1 March in 2023. Contest 6 ignores the day
    // it is given: 13 January yields the whole month, from the 1st to the 31st.
    struct Case {
        int contest;
        const char* date;
        const char* start;
        const char* end;
    } cases[] = {
        // Hours past 24 run into the next day: 04:00 to 06:00 UTC on 2 May.
        {2, "2021-05-01", "2021-05-01 28:00", "2021-05-01 30:00"},
        {4, "2021-05-01", "2021-05-01 10:00", "2021-05-01 11:46"},
        {3, "2021-07-17", "2021-07-17 08:00", "2021-07-17 14:00"},
        {0, "2021-07-17", "2021-07-17 00:00", "2021-07-17 00:00"},
        {27, "2021-07-17", "2021-07-17 00:00", "2021-07-17 00:00"},
        {17, "2021-04-10", "2021-04-10 07:00", "2021-04-11 13:00"},
        {1, "2021-06-30", "2021-06-30 03:00", "2021-07-01 03:00"},
        {16, "2023-12-31", "2023-12-31 12:00", "2024-01-01 12:00"},
        {12, "2024-02-28", "2024-02-28 00:00", "2024-02-29 24:00"},
        {12, "2023-02-28", "2023-02-28 00:00", "2023-03-01 24:00"},
        {6, "2024-01-13", "2024-01-01 00:00", "2024-01-31 24:00"},
        // The seasonal field days start at 01:00 UTC from September to
        // February and at 02:00 from March to August.
        {7, "2024-01-20", "2024-01-20 01:00", "2024-01-21 01:00"},
        {7, "2024-06-15", "2024-06-15 02:00", "2024-06-16 02:00"},
        {7, "2024-11-16", "2024-11-16 01:00", "2024-11-17 01:00"},
        {23, "2024-07-06", "2024-07-06 08:00", "2024-07-07 11:00"},
        {24, "2024-02-24", "2024-02-24 02:00", "2024-02-25 02:00"},
        {25, "2024-04-30", "2024-04-30 08:00", "2024-05-01 10:00"},
    };
    for (const Case& c : cases) {
        const ContestPeriod p = ContestPeriodFor(DescriptorOf(c.contest), W(c.date));
        EXPECT_EQ(p.startDate + wxT(" ") + p.startTime, W(c.start)) << "contest " << c.contest;
        EXPECT_EQ(p.endDate + wxT(" ") + p.endTime, W(c.end)) << "contest " << c.contest;
        // Checked for every row, so a pause that turns up in any contest other than 23, 24 and 25
        // fails as well.
        EXPECT_EQ(p.hasPause, c.contest >= 23 && c.contest <= 25) << "contest " << c.contest;
    }
}

TEST(CalendarPeriod, PausesOfTheThreeContestsThatHaveOne)
{
    // All three rows use the same start date, so the differences come from the contests alone: the
    // pause of 24 ends on the day it begins, while those of 23 and 25 run overnight to 08:00.
    struct Case {
        int contest;
        const char* from;
        const char* to;
    } cases[] = {
        {23, "2024-07-06 11:00", "2024-07-07 08:00"},
        {24, "2024-07-06 11:00", "2024-07-06 17:00"},
        {25, "2024-07-06 10:00", "2024-07-07 08:00"},
    };
    for (const Case& c : cases) {
        // The date need not be one the calendar rule would propose: contest 24 belongs to
        // February, and its pause is still laid on the July day given.
        const ContestPeriod p = ContestPeriodFor(DescriptorOf(c.contest), W("2024-07-06"));
        EXPECT_EQ(p.pauseStartDate + wxT(" ") + p.pauseStartTime, W(c.from)) << c.contest;
        EXPECT_EQ(p.pauseEndDate + wxT(" ") + p.pauseEndTime, W(c.to)) << c.contest;
    }
}

TEST(CalendarPeriod, SetContestPeriodWritesTheRecordAndRestartsTheClock)
{
    ResetShellState();
    ContestConfig r;
    r.Clear();
    // A recognisable old value in the second pair makes an unwanted write visible; the clock text
    // below is set so that its clearing can be seen.
    SetField(r.cf_StartDate2, wxT("1999-01-01"));
    SetField(r.cf_StartTime2, wxT("01:00"));
    Shell().ContestClockText = wxT("Time to Contest START:");

    SetContestPeriod(r, DescriptorOf(17), W("2021-04-10"));
    EXPECT_EQ(GetField(r.cf_StartDate), W("2021-04-10"));
    EXPECT_EQ(GetField(r.cf_StartTime), W("07:00"));
    EXPECT_EQ(GetField(r.cf_EndDate), W("2021-04-11"));
    EXPECT_EQ(GetField(r.cf_EndTime), W("13:00"));
    // Only the three contests with a pause write the second pair.
    EXPECT_EQ(GetField(r.cf_StartDate2), W("1999-01-01"));
    EXPECT_EQ(GetField(r.cf_StartTime2), W("01:00"));
    EXPECT_TRUE(Shell().ContestClockText.empty());

    // The same record is used again, so the values from 1999 must now give way to the pause of
    // contest 24.
    SetContestPeriod(r, DescriptorOf(24), W("2024-02-24"));
    EXPECT_EQ(GetField(r.cf_StartDate2), W("2024-02-24"));
    EXPECT_EQ(GetField(r.cf_StartTime2), W("11:00"));
    EXPECT_EQ(GetField(r.cf_EndDate2), W("2024-02-24"));
    EXPECT_EQ(GetField(r.cf_EndTime2), W("17:00"));

    ClearContestPeriod(r);
    EXPECT_TRUE(GetField(r.cf_StartDate).empty());
    EXPECT_TRUE(GetField(r.cf_EndTime).empty());
    // Clearing empties the main period only; the pause dates stay in the record.
    EXPECT_EQ(GetField(r.cf_StartDate2), W("2024-02-24"));
    // The shell state is shared by the whole test program, so nothing set here may reach the next
    // test.
    ResetShellState();
}
