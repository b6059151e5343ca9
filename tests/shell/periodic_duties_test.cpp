/*
 * Drives the periodic duties from hand-set clocks: the auto-log question, the look of the Log QSO
 * button, the backup schedule and the start of Post-Contest Entry. The auto-log, backup and
 * post-contest steps keep their state in the one object behind Shell(), so a count or flag left by
 * one call is the input of the next, and the tests reset or set it between cases. RunSeconds moves
 * a FixedClock past TickAutoLog and notes when the ScriptedAsker was asked; answers have to be
 * queued before the run that needs them. The post-contest tests work on a log table and check
 * Shell() and Config() as well as the returned values.
 */
#include "shell/periodic_duties.h"

#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/text_field.h"
#include "support/db_fixture.h"

#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// The date is fixed at 9 November 2024, so cases differ only in the time of day; the empty-log
// test expects this date back.
UtcTime At(int h, int mi, int s)
{
    UtcTime t;
    t.year = 2024, t.month = 11, t.day = 9, t.hour = h, t.minute = mi, t.second = s;
    return t;
}

// The periodic routine's once-a-second auto-log duty over a run of the
// clock: the seconds (from the start) at which the question came.
struct AutoLogRun {
    std::vector<int> askedAt;
    // None is left out, so an empty list means that no tick asked for anything to be done, as
    // after Cancel.
    std::vector<AutoLogAction> actions;
};

// Both ends of the run count: 45 seconds give 46 auto-log ticks, at 0 to 45. The count in Shell()
// is not reset here, so it carries over from whatever ran before.
AutoLogRun RunSeconds(FixedClock& clock, int seconds, std::int32_t askSave, const wxString& call,
                      const wxString& received, ScriptedAsker& asker, std::vector<int> keysAt = {})
{
    AutoLogRun run;
    const std::int64_t start = clock.now;
    std::int64_t shownSecond = -1;
    for (std::int64_t ms = 0; ms <= seconds * 1000LL; ms += 250) {  // one tick every 250 ms
        clock.now = start + ms;
        const std::int64_t second = clock.NowSeconds();
        // Only the first of the four ticks in a second goes on. Without this the count would fall
        // four times as fast, and a count of 20 would be used up in 5 seconds.
        if (second == shownSecond)
            continue;
        shownSecond = second;
        const int elapsed = static_cast<int>(second - start / 1000);
        // The asker's list may already hold questions from before, so its growth during the call,
        // not its size, shows that one came.
        const std::size_t before = asker.asked.size();
        const AutoLogAction a = TickAutoLog(Shell(), askSave, call, received);
        if (asker.asked.size() != before)
            run.askedAt.push_back(elapsed);
        if (a != AutoLogAction::None)
            run.actions.push_back(a);
        // Keys come after the tick of their second. With askSave 10, a key at 0 sets the count to
        // 20, the tick at 1 is the first to lower it, and the question falls at 20; set before the
        // tick, it would come at 19.
        for (int key : keysAt)
            if (key == elapsed)
                Shell().AutoLogCountdown = 2 * askSave;  // a key typed in an entry field during this second
    }
    return run;
}

}  // namespace

TEST(PeriodicDuties, AutoLogQuestionComesTwiceTheSettingAfterTheLastKeyAndCancelRearms)
{
    ResetShellState();
    FixedClock clock(1731147300000LL);
    ScriptedAsker asker;
    // One Cancel for each question expected, at 20 and 40. A third would come at 60, after the run
    // has ended.
    asker.Queue(Answer::Cancel);
    asker.Queue(Answer::Cancel);
    AutoLogRun run = RunSeconds(clock, 45, 10, W("VK2AB"), W("59012"), asker, {0});  // cf_AskSave 10
    EXPECT_EQ(run.askedAt, (std::vector<int>{20, 40}));
    EXPECT_TRUE(run.actions.empty());
    ASSERT_FALSE(asker.asked.empty());
    EXPECT_EQ(asker.asked[0].text, W("Do you want to LOG contact?!\n\n"));
    EXPECT_EQ(asker.asked[0].caption, W("QSO Log"));
    EXPECT_EQ(asker.asked[0].style, AskYesNoCancel | AskIconQuestion);

    // A key typed meanwhile moves the question on; Yes logs, No clears.
    asker.asked.clear();
    // The Cancel at 40 armed the count again, so it is still running when the first run ends; 0
    // means that nothing is being counted.
    Shell().AutoLogCountdown = 0;
    asker.Queue(Answer::Yes);
    // The key at 5 puts the count back to 20 when 15 were left, so the question moves from 20 to
    // 25.
    run = RunSeconds(clock, 30, 10, W("VK2AB"), W("59012"), asker, {0, 5});
    EXPECT_EQ(run.askedAt, (std::vector<int>{25}));
    EXPECT_EQ(run.actions, (std::vector<AutoLogAction>{AutoLogAction::LogQso}));
    // At 1 the next tick is the one that asks, so a single call is enough to see what No gives.
    Shell().AutoLogCountdown = 1;
    asker.Queue(Answer::No);
    EXPECT_EQ(TickAutoLog(Shell(), 10, W("VK2AB"), W("59012")), AutoLogAction::Clear);

    // No received exchange: no question, and the count stays at 0.
    asker.asked.clear();
    // An exchange of nothing but spaces counts as not received.
    run = RunSeconds(clock, 25, 10, W("VK2AB"), W("   "), asker, {0});
    EXPECT_TRUE(run.askedAt.empty());
    EXPECT_EQ(Shell().AutoLogCountdown, 0);
    ResetShellState();
}

TEST(PeriodicDuties, LogQsoBlinksWhenAFieldDayContactIsReady)
{
    // The braces zero every field, so cf_AskSave is 0 and the auto-log question is off until the
    // last check sets it.
    ContestConfig record{};
    record.cf_BlnkSave = 1;
    struct Case {
        int contest;
        bool rangeBox;
        int range;
        const char* call;
        const char* received;
        const char* name;
        // What the button shows before the step. The blink comes from alternating: a ready contact
        // goes from the default look to Ready, and from there back to Default on the next step.
        bool showingDefault;
        LogButtonLook look;
    } cases[] = {
        {7, false, 0, "VK2AB", "59001", "QF56ab Bob", true, LogButtonLook::Ready},
        {7, false, 0, "VK2AB", "59001", "QF56ab Bob", false, LogButtonLook::Default},
        {7, false, 0, "VK2AB", "59001", "Bob", true, LogButtonLook::NotReady},
        {7, false, 0, "VK2AB", "", "QF56ab", true, LogButtonLook::NotReady},
        {7, false, 0, "  ", "59001", "QF56ab", false, LogButtonLook::Default},
        {5, true, 1, "VK2AB", "59001", "QF56ab", true, LogButtonLook::Ready},
        {5, true, 0, "VK2AB", "59001", "QF56ab", true, LogButtonLook::Untouched},
        {2, false, 0, "VK2AB", "59001", "QF56ab", true, LogButtonLook::Untouched},
    };
    // A blank call, an empty exchange or a name text without a locator makes the contact not
    // ready. A button away from its default look still goes back to Default first, as the row with
    // the blank call shows. With a range box, selection 0 leaves the button untouched.
    for (const Case& c : cases) {
        ReadyToLogContext context;
        context.contest = &DescriptorOf(c.contest);
        context.hasRangeBox = c.rangeBox;
        context.rangeSelection = c.range;
        context.callText = W(c.call);
        context.receivedText = W(c.received);
        context.nameText = W(c.name);
        context.showingDefault = c.showingDefault;
        EXPECT_EQ(NextLogButtonLook(context, record), c.look) << c.contest << " " << c.name;
    }
    ReadyToLogContext context;
    context.contest = &DescriptorOf(7);
    context.callText = W("VK2AB");
    record.cf_AskSave = 10;  // the auto-log question rules instead
    EXPECT_EQ(NextLogButtonLook(context, record), LogButtonLook::Untouched);
}

TEST(PeriodicDuties, BackupScheduleFallsDueAtWholePeriods)
{
    struct Case {
        int period, autoBackup, bell;
        bool button;
        UtcTime now;
        BackupAlert alert;
        int pending;
    } cases[] = {
        {15, 1, 1, true, At(10, 0, 0), BackupAlert::Automatic, 1},
        {15, 1, 1, true, At(10, 45, 0), BackupAlert::Automatic, 1},
        {15, 1, 1, true, At(10, 45, 1), BackupAlert::None, 7},
        {15, 1, 1, true, At(10, 20, 0), BackupAlert::None, 7},
        {5, 0, 0, true, At(10, 5, 0), BackupAlert::Reminder, 0},
        {20, 1, 0, true, At(10, 10, 0), BackupAlert::Automatic, 1},  // other periods count as 10
        {20, 1, 0, true, At(10, 20, 0), BackupAlert::Automatic, 1},
        {30, 1, 0, false, At(10, 30, 0), BackupAlert::None, 0},      // no button: nothing pending
        {0, 1, 0, true, At(10, 30, 0), BackupAlert::None, 0},        // no schedule
    };
    for (const Case& c : cases) {
        ResetShellState();
        ShellState& shell = Shell();
        shell.BackupPeriod = c.period;
        shell.BackupAuto = c.autoBackup;
        shell.BackupBell = c.bell;
        // A marker that the tick does not write in these cases: 7 afterwards means the field was
        // left alone, while 0 means it was cleared, as by a reminder, a missing button or a period
        // of 0.
        shell.BackupPending = 7;
        // A backup is due at second 0 of a minute that the period divides: with 15, 10:45:00 is
        // due, but 10:45:01 and 10:20:00 are not. A period of 20 is treated as 10, so 10:10:00 is
        // due too.
        const BackupScheduleStep s = TickBackupSchedule(shell, c.button, c.now);
        EXPECT_EQ(s.alert, c.alert) << c.period << " " << c.now.minute << ":" << c.now.second;
        EXPECT_EQ(s.bell, c.alert != BackupAlert::None && c.bell);
        EXPECT_EQ(shell.BackupPending, c.pending) << c.period << " " << c.now.minute;
    }

    // The pending backup starts in the last quarter of a real second, and a
    // failed one ends the schedule.
    ShellState& shell = Shell();
    shell.BackupFolder = W("/backups");
    shell.BackupPending = 1;
    // Only the milliseconds within the second matter: 500 is too early, 750 is the first that
    // starts.
    EXPECT_FALSE(BackupStartsNow(shell, 1731147300500LL));
    EXPECT_TRUE(BackupStartsNow(shell, 1731147300750LL));
    // Handing out the folder also clears the pending mark. That is why the check at 999 ms fails
    // although the time is right, and one due backup cannot start twice.
    EXPECT_EQ(BeginPendingBackup(shell), W("/backups"));
    EXPECT_EQ(shell.BackupPending, 0);
    EXPECT_FALSE(BackupStartsNow(shell, 1731147300999LL));
    shell.BackupPeriod = 15;
    shell.BackupAuto = 1;
    // The result tells whether the schedule was ended: false after a success, which keeps the
    // period of 15, and true after a failure, which sets period and automatic mode to 0.
    EXPECT_FALSE(EndPendingBackup(shell, true));
    EXPECT_EQ(shell.BackupPeriod, 15);
    EXPECT_TRUE(EndPendingBackup(shell, false));
    EXPECT_EQ(shell.BackupPeriod, 0);
    EXPECT_EQ(shell.BackupAuto, 0);
    ResetShellState();
}

namespace {

class PostContestStartTest : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
        Shell().UtcNow = At(13, 14, 15);
        // 1 asks for Post-Contest Entry; StartPostContestEntry turns it into -1 once the mode has
        // begun.
        Shell().PostContestMode = 1;
    }
    void Log(const char* time, const char* band, const char* mode)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = W(time);
        row.Band = W(band);
        row.Mode = W(mode);
        InsertContact(use.db(), row, 1700000000);
    }
    // The selections in the results are indexes into these lists: " 40 m " is 2 and "CW " is 0.
    // The padding matches the texts given to Log.
    const std::vector<wxString> bands{W("160 m "), W(" 80 m "), W(" 40 m "), W(" 20 m ")};
    const std::vector<wxString> modes{W("CW "), W("SSB")};
};

}  // namespace

TEST_F(PostContestStartTest, ClockStartsAtTheNewestContact)
{
    // The newest contact is inserted first, so the test would fail if the last row inserted were
    // taken instead of the latest time.
    Log("2024-03-02 08:30:45", " 40 m ", "CW ");
    Log("2024-03-01 22:10:00", " 20 m ", "SSB");
    PostContestStart s = StartPostContestEntry(DescriptorOf(2), W(" 20 m "), bands, modes);
    EXPECT_EQ(Shell().PostContestMode, -1);
    EXPECT_TRUE(s.fromContact);
    EXPECT_EQ(s.manualDate, W("2024-03-02"));
    EXPECT_EQ(s.dateLabel, W("2024-03-02"));
    EXPECT_EQ(s.manualTime, W("08:30"));
    EXPECT_EQ(s.shownDay, 2);
    // Entry works in whole minutes: the contact's 08:30:45 becomes 08:30:00 in the shared clock.
    EXPECT_EQ(Shell().UtcNow.second, 0);
    EXPECT_EQ(s.bandSelection, 2);
    EXPECT_EQ(s.modeSelection, 0);
    EXPECT_EQ(GetField(Config().cf_Band), W(" 40 m "));
    EXPECT_EQ(GetField(Config().cf_CurMode), W("CW "));
    EXPECT_EQ(Shell().ContestModeSel, 1);
    EXPECT_EQ(s.sentText, W("599"));
    EXPECT_EQ(Shell().NowDateTime.Format(wxT("%Y-%m-%d %H:%M:%S"), wxDateTime::UTC), W("2024-03-02 08:30:00"));

    // Per band first for a multi-operator station; the Station Log's report is empty.
    Config().cf_MultiOp = 1;
    // Now the current band counts: the newest contact on " 20 m " is the one of 22:10 the day
    // before, although " 40 m " has a later one.
    s = StartPostContestEntry(DescriptorOf(27), W(" 20 m "), bands, modes);
    EXPECT_EQ(s.manualDate, W("2024-03-01"));
    EXPECT_EQ(s.manualTime, W("22:10"));
    EXPECT_EQ(s.bandSelection, 3);
    EXPECT_TRUE(s.writeSent && s.sentText.empty());

    // A band the box does not have selects its first item.
    s = StartPostContestEntry(DescriptorOf(2), W(" 10 m "), std::vector<wxString>{W(" 80 m ")}, modes);
    EXPECT_EQ(s.bandSelection, 0);
    // The fallback is stored as well, so the configured band agrees with what the box shows.
    EXPECT_EQ(GetField(Config().cf_Band), W(" 80 m "));
}

TEST_F(PostContestStartTest, EmptyLogStartsAtTheContestStartOrKeepsTheClock)
{
    SetField(Config().cf_StartDate, W("2024-08-10"));
    SetField(Config().cf_StartTime, W("08:00"));
    PostContestStart s = StartPostContestEntry(DescriptorOf(2), W(" 20 m "), bands, modes);
    EXPECT_FALSE(s.fromContact);
    EXPECT_EQ(s.manualDate, W("2024-08-10"));
    EXPECT_EQ(s.manualTime, W("08:00"));
    // With no contact there is no band to take over, and -1 stands for no selection.
    EXPECT_EQ(s.bandSelection, -1);

    SetField(Config().cf_StartTime, W(""));
    // The clock is set again because the call before moved it to the contest start; without a
    // start time, its date, hour and minute are kept and only the 15 seconds are dropped.
    Shell().UtcNow = At(13, 14, 15);
    s = StartPostContestEntry(DescriptorOf(2), W(" 20 m "), bands, modes);
    EXPECT_EQ(s.manualDate, W("2024-11-09"));
    EXPECT_EQ(s.manualTime, W("13:14"));
    EXPECT_EQ(Shell().UtcNow.second, 0);
}
