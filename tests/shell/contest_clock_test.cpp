#include "shell/contest_clock.h"

#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

#include <climits>
#include <cstdint>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

UtcTime At(int y, int mo, int d, int h, int mi, int s = 0)
{
    UtcTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
    return t;
}

ContestConfig Period(const char* startDate, const char* startTime, const char* endDate, const char* endTime)
{
    ContestConfig record{};
    SetField(record.cf_StartDate, W(startDate));
    SetField(record.cf_StartTime, W(startTime));
    SetField(record.cf_EndDate, W(endDate));
    SetField(record.cf_EndTime, W(endTime));
    return record;
}

}  // namespace

TEST(ContestClock, MinuteNumbersAndTheEndRule)
{
    EXPECT_EQ(MinuteNumber(W("2024-08-10"), W("08:00")) + 1440 + 60,
              MinuteNumber(W("2024-08-11"), W("09:00")));
    EXPECT_EQ(MinuteNumber(W("2024-08-10"), W("28:00")), MinuteNumber(W("2024-08-11"), W("04:00")));
    EXPECT_EQ(MinuteNumberOf(At(2024, 8, 10, 8, 0)), MinuteNumber(W("2024-08-10"), W("08:00")));

    const ContestConfig r1 = Period("2024-08-10", "08:00", "2024-08-10", "23:59");
    EXPECT_EQ(ContestMinutesOf(DescriptorOf(1), r1).end, MinuteNumber(W("2024-08-11"), W("00:00")));
    const ContestConfig r2 = Period("2024-08-10", "08:00", "2024-08-10", "11:46");
    EXPECT_EQ(ContestMinutesOf(DescriptorOf(1), r2).end, MinuteNumber(W("2024-08-10"), W("11:46")));
    const ContestConfig r3 = Period("2024-08-10", "08:00", "2024-08-10", "11:29");
    EXPECT_EQ(ContestMinutesOf(DescriptorOf(1), r3).end, MinuteNumber(W("2024-08-10"), W("11:30")));
}

TEST(ContestClock, FarAndGarbageDatesGiveMinuteNumbersWithoutOverflow)
{
    // Beyond what 32 bits hold, and still a day apart.
    const std::int64_t lastDay = MinuteNumber(W("9999-12-31"), W("23:59"));
    EXPECT_GT(lastDay, std::int64_t{INT32_MAX});
    EXPECT_EQ(lastDay - MinuteNumber(W("9999-12-30"), W("23:59")), 1440);

    // Whatever the record's fields hold, the clock reads them and says
    // something sensible: a time left is never negative.
    const std::int64_t now = MinuteNumberOf(At(2026, 12, 12, 18, 0));
    const char* const garbage[][2] = {
        {"99999999999-99-99", "99999999999:99999999999"},
        {"2147483647-12-31", "2147483647:2147483647"},
        {"-2147483648-01-01", "-99999999999:-99999999999"},
        {"-9999-99-99", "-2147483648:-2147483648"},
        {"9999-12-31", "23:59"},
        {"", ":"},
    };
    for (const auto& start : garbage) {
        for (const auto& end : garbage) {
            SCOPED_TRACE(std::string(start[0]) + " " + start[1] + " to " + end[0] + " " + end[1]);
            for (int contest : {1, 24}) {
                ContestConfig record = Period(start[0], start[1], end[0], end[1]);
                SetField(record.cf_StartDate2, W(end[0]));
                SetField(record.cf_StartTime2, W(start[1]));
                SetField(record.cf_EndDate2, W(start[0]));
                SetField(record.cf_EndTime2, W(end[1]));
                const ClockReading r = ReadContestClock(DescriptorOf(contest), ContestMinutesOf(DescriptorOf(contest), record), now);
                EXPECT_GE(r.minutesLeft, 0);
                EXPECT_FALSE(r.text.empty());
            }
        }
    }

    // A start in the year 9999 is still to come, and how far shows.
    const ClockReading far = ReadContestClock(
        DescriptorOf(1), ContestMinutesOf(DescriptorOf(1), Period("9999-12-31", "00:00", "9999-12-31", "23:59")), now);
    EXPECT_EQ(far.event, ClockEvent::Start);
    EXPECT_EQ(far.minutesLeft, MinuteNumber(W("9999-12-31"), W("00:00")) - now);
    EXPECT_EQ(far.text, W("Time to Contest START:\n    2912096 days, 6 hrs, 0 mins"));
}

TEST(ContestClock, CountdownTextsAndEvents)
{
    ContestConfig record = Period("2024-08-10", "08:00", "2024-08-11", "08:00");
    SetField(record.cf_StartDate2, W("2024-08-10"));
    SetField(record.cf_StartTime2, W("12:00"));
    SetField(record.cf_EndDate2, W("2024-08-10"));
    SetField(record.cf_EndTime2, W("20:00"));
    const int start = MinuteNumber(W("2024-08-10"), W("08:00"));
    struct Case {
        int contest;
        int now;  // minutes from the start
        ClockEvent event;
        const char* text;
    } cases[] = {
        {1, -1440, ClockEvent::Start, "Time to Contest START:\n    1 day, 0 hrs, 0 mins"},
        {1, -2 * 1440 - 61, ClockEvent::Start, "Time to Contest START:\n    2 days, 1 hour, 1 min"},
        {1, -61, ClockEvent::Start, "Time to Contest START:\n       1 hour, 1 min"},
        {1, -2, ClockEvent::Start, "Time to Contest START:\n       0 hrs, 2 mins"},
        {1, 60, ClockEvent::End, "Time to Contest END:\n       23 hrs, 0 mins"},
        {24, 60, ClockEvent::Pause, "Time to Contest PAUSE:\n       3 hrs, 0 mins"},
        {24, 300, ClockEvent::Restart, "Time to Contest RE-START:\n       7 hrs, 0 mins"},
        {24, 720, ClockEvent::End, "Time to Contest END:\n       12 hrs, 0 mins"},
        {1, 300, ClockEvent::End, "Time to Contest END:\n       19 hrs, 0 mins"},  // no pause outside 23..25
        {24, 1440, ClockEvent::Finished, "\nCONTEST  FINISHED!!!"},
    };
    for (const Case& c : cases) {
        const ClockReading r = ReadContestClock(DescriptorOf(c.contest), ContestMinutesOf(DescriptorOf(c.contest), record), start + c.now);
        EXPECT_EQ(r.event, c.event) << c.text;
        EXPECT_EQ(r.text, W(c.text));
    }
}

TEST(ContestClock, TheLabelFollowsTheClock)
{
    ResetShellState();
    ShellState& shell = Shell();
    PeriodClocks clocks;
    ContestConfig record = Period("2024-08-10", "08:00", "2024-08-10", "20:00");

    // First second: minutes computed, the label made and given the text.
    ContestClockUpdate u = clocks.TickContestClock(shell, record, DescriptorOf(1), At(2024, 8, 10, 7, 0), false);
    EXPECT_TRUE(u.createLabel && u.setLabelText);
    EXPECT_EQ(u.event, ClockEvent::Start);
    EXPECT_EQ(shell.ContestClockText, W("Time to Contest START:\n       1 hour, 0 mins"));
    // Same text: the label is left alone.
    u = clocks.TickContestClock(shell, record, DescriptorOf(1), At(2024, 8, 10, 7, 0, 30), true);
    EXPECT_FALSE(u.createLabel || u.setLabelText);
    // A new period takes effect once the text was emptied.
    record = Period("2024-08-10", "09:00", "2024-08-10", "20:00");
    u = clocks.TickContestClock(shell, record, DescriptorOf(1), At(2024, 8, 10, 7, 1), true);
    EXPECT_EQ(u.text, W("Time to Contest START:\n       0 hrs, 59 mins"));  // still the old period
    shell.ContestClockText.clear();
    // The label was deleted meanwhile (contest set-up): made again and filled.
    u = clocks.TickContestClock(shell, record, DescriptorOf(1), At(2024, 8, 10, 7, 1), false);
    EXPECT_TRUE(u.createLabel && u.setLabelText);
    EXPECT_EQ(u.text, W("Time to Contest START:\n       1 hour, 59 mins"));

    // No start date: no clock.
    SetField(record.cf_StartDate, W("  "));
    u = clocks.TickContestClock(shell, record, DescriptorOf(1), At(2024, 8, 10, 7, 2), true);
    EXPECT_TRUE(u.deleteLabel);
    EXPECT_TRUE(shell.ContestClockText.empty());
    ResetShellState();
}

TEST(ContestClock, PeriodCountdowns)
{
    ContestConfig record{};
    struct Case {
        int contest;
        UtcTime now;
        bool shown;
        const char* text;
        int x, y;
    } cases[] = {
        {2, At(2024, 8, 10, 10, 15), true, "Hour left:\n   45 min", 15, 380},
        {23, At(2024, 8, 10, 10, 0), true, "Hour left:\n   60 min", 15, 380},
        {25, At(2024, 8, 10, 10, 10), true, "1/2 Hour left:\n   20 min", 15, 380},
        {25, At(2024, 8, 10, 10, 40), true, "1/2 Hour left:\n   20 min", 15, 380},
        {3, At(2024, 8, 10, 10, 0, 0), true, "Time to end\nof 2 hrs block:\n    2 h, 1 m", 7, 410},
        {3, At(2024, 8, 10, 11, 59, 30), true, "Time to end\nof 2 hrs block:\n    0 h, 1 m", 7, 410},
        {5, At(2024, 8, 10, 0, 30), true, "Time to end\nof 3 hrs block:\n    0 h, 31 m", 7, 360},
        {5, At(2024, 8, 10, 1, 0), true, "Time to end\nof 3 hrs block:\n    3 h, 1 m", 7, 360},
        {8, At(2024, 8, 10, 6, 30), true, "Time to end\nof 4 hrs block:\n    1 h, 31 m", 7, 400},
        {4, At(2024, 8, 10, 11, 40), true, "Time left:\n   6 min", 15, 380},
        {4, At(2024, 8, 10, 11, 50), true, "Time left:\n Finished!", 15, 380},
        {4, At(2024, 8, 10, 10, 50), true, "Time left:\n   56 min", 15, 380},  // no start time set
        {4, At(2024, 8, 10, 12, 0), false, "", 0, 0},
        {1, At(2024, 8, 10, 12, 0), false, "", 0, 0},
    };
    for (const Case& c : cases) {
        const PeriodLabelStep s = PeriodCountdown(DescriptorOf(c.contest), record, c.now);
        EXPECT_EQ(!s.deleteLabel, c.shown) << c.contest << " " << c.text;
        EXPECT_EQ(s.text, W(c.text)) << c.contest;
        if (c.shown) {
            EXPECT_EQ(s.x, c.x);
            EXPECT_EQ(s.y, c.y);
        }
    }
    SetField(record.cf_StartTime, W("10:00"));
    EXPECT_TRUE(PeriodCountdown(DescriptorOf(4), record, At(2024, 8, 10, 10, 50)).deleteLabel);
}

TEST(ContestClock, PortableChallengePeriodAnnouncesItsEndOnce)
{
    std::int32_t poc = 0;
    PocPeriodStep s = PocPeriod(false, 0, poc);
    EXPECT_EQ(s.label.text, W("8-hrs Period:\n Not Started"));
    EXPECT_EQ(s.label.x, 10);
    EXPECT_EQ(s.label.y, 335);

    s = PocPeriod(true, 3 * 3600 + 25 * 60 + 10, poc);
    EXPECT_EQ(s.label.text, W("End of 8-hrs\nin:  3hr 25mn"));
    EXPECT_EQ(poc, 0);

    s = PocPeriod(true, -10, poc);
    EXPECT_TRUE(s.announceEnd);
    EXPECT_EQ(poc, 1);
    EXPECT_EQ(s.label.text, W("8-hrs Period:\n  FINISHED"));
    EXPECT_FALSE(PocPeriod(true, -20, poc).announceEnd);  // once

    poc = 0;  // started more than an hour after the end: no message
    EXPECT_FALSE(PocPeriod(true, -3600, poc).announceEnd);
    EXPECT_EQ(poc, 1);
}

TEST(ContestClock, FixedMinuteTriggers)
{
    struct Case {
        int contest;
        UtcTime now;
        bool refresh, all;
        const char* name;
    } cases[] = {
        {2, At(2024, 8, 10, 10, 0), true, true, "QuonFrame::ReInitDTime 5c"},
        {2, At(2024, 8, 10, 10, 0, 1), false, false, ""},
        {2, At(2024, 8, 10, 10, 1), false, false, ""},
        {3, At(2024, 8, 10, 10, 5), true, true, "QuonFrame::ReInitDTime 5a"},
        {3, At(2024, 8, 10, 11, 0), false, false, ""},
        {5, At(2024, 8, 10, 22, 3), true, true, "QuonFrame::ReInitDTime 1d"},
        {5, At(2024, 8, 10, 0, 3), false, false, ""},
        {6, At(2024, 8, 10, 0, 0), true, true, "QuonFrame::ReInitDTime 2d"},
        {8, At(2024, 8, 10, 20, 0), true, true, "QuonFrame::ReInitDTime 6d"},
        {8, At(2024, 8, 10, 21, 0), false, false, ""},
        {23, At(2024, 8, 10, 21, 0), true, false, "QuonFrame::ReInitDTime 5d"},
        {26, At(2024, 8, 10, 21, 5), true, false, "QuonFrame::ReInitDTime 4d"},
        {24, At(2024, 8, 10, 21, 6), false, false, ""},
        {25, At(2024, 8, 10, 21, 30), true, false, "QuonFrame::ReInitDTime 3d"},
        {12, At(2024, 8, 10, 0, 0), false, false, ""},
    };
    for (const Case& c : cases) {
        const MinuteRefresh r = FixedMinuteRefresh(DescriptorOf(c.contest), c.now);
        EXPECT_EQ(r.refresh, c.refresh) << c.contest << " " << c.now.hour << ":" << c.now.minute;
        EXPECT_EQ(r.all, c.all) << c.contest;
        EXPECT_EQ(r.name, W(c.name)) << c.contest;
    }
}

namespace {

class ClockLog : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }
    void Log(const char* time)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = W(time);
        InsertContact(use.db(), row, 1700000000);
    }
};

}  // namespace

TEST_F(ClockLog, RepeatWindowScanAsksForRedrawsUntilTheContactCanBeWorkedAgain)
{
    PeriodClocks clocks;
    EXPECT_FALSE(clocks.TickMinute(DescriptorOf(1), At(2024, 11, 9, 12, 0)).refresh);  // empty log
    Log("2024-11-09 09:15:40");
    Log("2024-11-09 06:00:00");
    struct Case {
        int contest;
        UtcTime now;
        bool refresh, all;
    } cases[] = {
        {1, At(2024, 11, 9, 9, 16), true, false},
        {1, At(2024, 11, 9, 12, 14), true, false},
        {1, At(2024, 11, 9, 12, 15), true, true},
        {1, At(2024, 11, 9, 12, 15, 1), false, false},  // only at second 0
        {1, At(2024, 11, 9, 12, 16), false, false},
        {7, At(2024, 11, 9, 9, 0), true, true},          // the older contact's window ends
        {11, At(2024, 11, 9, 10, 15), true, true},       // one hour
        {11, At(2024, 11, 9, 10, 16), false, false},
        {2, At(2024, 11, 9, 12, 15), false, false},
    };
    for (const Case& c : cases) {
        const MinuteRefresh r = clocks.TickMinute(DescriptorOf(c.contest), c.now);
        EXPECT_EQ(r.refresh, c.refresh) << c.contest << " " << c.now.hour << ":" << c.now.minute;
        EXPECT_EQ(r.all, c.all) << c.contest << " " << c.now.hour << ":" << c.now.minute;
        if (r.refresh) {
            EXPECT_EQ(r.name, c.all ? W("QuonFrame::ReInitDTime 1b") : W("QuonFrame::ReInitDTime 1a"));
        }
    }
    wxString from, to;
    MinuteScanBounds(At(2024, 11, 9, 0, 10, 30), 180, from, to);
    EXPECT_EQ(from, W("2024-11-08 21:10:00"));
    EXPECT_EQ(to, W("2024-11-08 21:11:00"));
}

TEST_F(ClockLog, PortableChallengeCountsFromTheOldestContact)
{
    ScriptedAsker asker;
    PeriodClocks clocks;
    ContestConfig& record = Config();
    MinuteRefresh refresh;
    EXPECT_TRUE(clocks.TickPeriod(record, DescriptorOf(9), At(2024, 11, 9, 12, 0), refresh).deleteLabel);  // no start date

    SetField(record.cf_StartDate, W("2024-11-09"));
    PeriodLabelStep s = clocks.TickPeriod(record, DescriptorOf(9), At(2024, 11, 9, 12, 0), refresh);
    EXPECT_EQ(s.text, W("8-hrs Period:\n Not Started"));
    EXPECT_FALSE(refresh.refresh);

    Log("2024-11-09 10:20:50");
    Log("2024-11-09 09:05:30");
    s = clocks.TickPeriod(record, DescriptorOf(9), At(2024, 11, 9, 12, 0, 15), refresh);
    EXPECT_EQ(s.text, W("End of 8-hrs\nin:  5hr 4mn"));
    EXPECT_TRUE(refresh.refresh && refresh.all);
    EXPECT_EQ(refresh.name, W("ReInitDTime 0"));
    clocks.TickPeriod(record, DescriptorOf(9), At(2024, 11, 9, 12, 0, 16), refresh);
    EXPECT_FALSE(refresh.refresh);  // the log did not change

    s = clocks.TickPeriod(record, DescriptorOf(9), At(2024, 11, 9, 17, 5, 0), refresh);
    EXPECT_EQ(s.text, W("8-hrs Period:\n  FINISHED"));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, W("Quon Information!"));
    EXPECT_EQ(asker.asked[0].style, AskOk | AskIconError);
    clocks.TickPeriod(record, DescriptorOf(9), At(2024, 11, 9, 17, 5, 1), refresh);
    EXPECT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(record.cf_PocPeriod, 1);
}
