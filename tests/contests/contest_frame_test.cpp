/*
 * Checks the helpers the contests share, from plain functions up to the stored log. Times, status
 * texts, cell colours and blank padding are tested on values alone. The ContestFrameStore tests
 * work on the contest log of RdLogTest: At sets the clock, ContestDbUse gives the connection, and
 * rows are stored before they are counted or read. Many checks on listings compare two ways to the
 * same answer, such as one index with another, kept totals with a real count, or ids sorted here
 * with SQLite's own order. A change to one way must therefore be matched in the other.
 */
#include "contests/contest_frame.h"
#include "contests/contest_table.h"
#include "contests/grid_read.h"

#include "core/namedb.h"
#include "core/raw_statement.h"
#include "rd_fixture.h"
#include "core/entry_keys.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

using namespace testing_support;

// Contact times are calculated as whole minutes or seconds from 1970-01-01 00:00:00. The seconds
// dropped by ContactMinute are given to MinuteText as a separate argument.
TEST(ContestFrameTime, ContactTimesReadAndWriteWholeMinutes)
{
    const auto m = ContactMinute(wxT("2026-08-15 23:59:59"));
    ASSERT_TRUE(m);
    // Reading cuts the seconds off and does not round, so 23:59:59 stays in minute 23:59 and does
    // not slip into the next day.
    EXPECT_EQ(MinuteText(*m, 0), wxT("2026-08-15 23:59:00"));
    EXPECT_EQ(MinuteText(*m + 1, 7), wxT("2026-08-16 00:00:07"));
    // 1440 minutes are one day, and 2024 is a leap year: the day after 29 February is 1 March.
    EXPECT_EQ(MinuteText(*ContactMinute(wxT("2024-02-29 12:00:00")) + 1440, 0), wxT("2024-03-01 12:00:00"));
    EXPECT_EQ(*ContactSeconds(wxT("1970-01-01 00:01:05")), 65);
    // One minute before the zero point is -1, so a division that rounds towards zero would not do
    // for times before 1970.
    EXPECT_EQ(*ContactMinute(wxT("1969-12-31 23:59:00")), -1);
    EXPECT_EQ(MinuteText(-1, 0), wxT("1969-12-31 23:59:00"));
    // Years of fewer or more than four digits keep the same form.
    EXPECT_EQ(MinuteText(*ContactMinute(wxT("0001-01-01 00:00:00")) + 61, 9), wxT("0001-01-01 01:01:09"));
    // One minute past the end of year 9999 gives a year of five digits; the text grows and is not
    // cut.
    EXPECT_EQ(MinuteText(*ContactMinute(wxT("9999-12-31 23:59:00")) + 1, 0), wxT("10000-01-01 00:00:00"));
    UtcTime clock;
    clock.year = 2026, clock.month = 8, clock.day = 5, clock.hour = 7, clock.minute = 3, clock.second = 9;
    EXPECT_EQ(FormatContactTime(clock), wxT("2026-08-05 07:03:09"));
    // The fields are written as they stand, with no check or carry: second 100 becomes "100",
    // since the width of two digits is just a minimum.
    clock.year = 12345, clock.second = 100;
    EXPECT_EQ(FormatContactTime(clock), wxT("12345-08-05 07:03:100"));

    // In turn: no text, no time, a month 13, a "T" for the blank, an hour 24 and a letter O in
    // place of a zero.
    for (const char* bad : {"", "2026-08-15", "2026-13-01 10:00:00", "2026-08-15T10:00:00", "2026-08-15 24:00:00",
                            "2026-08-15 1O:00:00"})
        EXPECT_FALSE(ContactMinute(wxString::FromUTF8(bad))) << bad;
    // A text read as its UTF-8 bytes are: characters past ASCII or text after
    // the time change nothing of what the bytes say.
    for (const char* text : {"2026-08-15 10:00:07 and more", "2026-08-15 10:00:0\xc3\xa9", "2026-08-15 10:00\xc3\xa9" "07",
                             "2026-08-15 10:00:07\xc3\xa9", "2026-08-1\xc3\xa9 10:00:07", "2026-08-15 10:00"}) {
        // The accented letter is one character but two bytes, so whatever follows it sits at
        // another position in the wide text than in the bytes. Both overloads must still give the
        // same answer, be it a time or none.
        const wxString wide = wxString::FromUTF8(text);
        EXPECT_EQ(ContactSeconds(wide), ContactSeconds(text, std::strlen(text))) << text;
        EXPECT_EQ(ContactMinute(wide), ContactMinute(text, std::strlen(text))) << text;
    }
    EXPECT_EQ(*ContactSeconds(wxT("2026-08-15 10:00:07 and more")) % 60, 7);
    // Here the accented letter takes the place of the day's second digit, so there is no date to
    // read.
    EXPECT_FALSE(ContactMinute(wxString::FromUTF8("2026-08-1\xc3\xa9 10:00:07")));

    // The repeat window: ends included, in whole minutes.
    const std::int64_t t = *ContactMinute(wxT("2026-08-15 12:00:30"));
    EXPECT_TRUE(WithinMinutes(t, t + 179, 179));
    EXPECT_TRUE(WithinMinutes(t + 179, t, 179));
    // The distance counts in both directions: 179 minutes are still inside, 180 are not.
    EXPECT_FALSE(WithinMinutes(t, t - 180, 179));
    // 179 minutes are 2 h 59 min, so 12:00 gives 09:01 and 14:59. The upper end carries second 59,
    // or contacts later in that last minute would fall out of a comparison of texts.
    const TimeRange r = MinuteWindowRange(t, 179);
    EXPECT_EQ(r.from, wxT("2026-08-15 09:01:00"));
    EXPECT_EQ(r.to, wxT("2026-08-15 14:59:59"));
}

TEST(ContestFrameTime, SundayIsWeekdayNumberZero)
{
    EXPECT_TRUE(IsSundayTime(wxT("2026-08-16 02:15:00")));   // a Sunday
    EXPECT_FALSE(IsSundayTime(wxT("2026-08-15 02:15:00")));  // Saturday
    EXPECT_FALSE(IsSundayTime(wxT("2026-08-14 02:15:00")));
    // A Sunday four days before the zero point: the weekday calculation must also hold for
    // negative day numbers.
    EXPECT_TRUE(IsSundayTime(wxT("1969-12-28 10:00:00")));
    // A text that is no time counts as no Sunday and raises no error.
    EXPECT_FALSE(IsSundayTime(wxT("garbage")));
    // 3 * 60 + 7 = 187, the seconds ignored. The hour needs its two digits: "3:07" gives -1.
    EXPECT_EQ(MinuteOfDayText(wxT("03:07:59")), 187);
    EXPECT_EQ(MinuteOfDayText(wxT("3:07")), -1);
}

TEST(ContestFrameTime, LocalMinuteWrapsBothWays)
{
    // 16:30 is minute 990 of the day. The offsets are minutes east of UTC, and the sum is brought
    // back into 0 to 1439.
    const std::int64_t utc = *ContactSeconds(wxT("2026-08-15 16:30:00"));  // 16:30 UTC
    struct Case {
        // Worked: 990 + 600 = 1590, less 1440 is 150; 990 - 1000 = -10, plus 1440 is 1430; 990 +
        // 1500 = 2490, less 1440 is 1050.
        int offset, localMinute;
    } cases[] = {
        {600, 150},        // 02:30 the next day east of UTC
        {-300, 690},       // 11:30 west of UTC
        {345, 1335},       // 22:15, a quarter-hour zone
        {-1000, 1430},     // more than 16 h west: the day before
        {1500, 1050},      // a setting beyond a day still wraps
        {0, 990},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalZone::Fixed(c.offset).LocalMinuteOfDay(utc), c.localMinute) << c.offset;
    // 02:00 less five hours falls on the day before: 120 - 300 = -180, which wraps to 1260, or
    // 21:00.
    EXPECT_EQ(LocalZone::Fixed(-300).LocalMinuteOfDay(*ContactSeconds(wxT("2026-08-15 02:00:00"))), 21 * 60);
}

TEST(ContestFrameTime, MachineZoneFollowsItsSummerTime)
{
    // The text behind getenv's pointer may change with the next setenv, so it is copied at once.
    // Later the pointer serves just to tell whether TZ was set.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    ::setenv("TZ", "AEST-10AEDT,M10.1.0,M4.1.0/3", 1);
    ::tzset();
    // POSIX zone texts count hours west of UTC, so "AEST-10" is ten hours east. Both offsets are
    // taken while this zone is in force, before TZ is changed again.
    const LocalZone zone = LocalZone::Machine();
    const int winter = zone.OffsetAt(*ContactSeconds(wxT("2026-08-15 12:00:00")));
    // December is summer in this southern zone: 600 plus the 60 minutes of summer time.
    const int summer = zone.OffsetAt(*ContactSeconds(wxT("2026-12-15 12:00:00")));
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    const int west = LocalZone::Machine().OffsetAt(*ContactSeconds(wxT("2026-01-15 12:00:00")));
    // TZ is put back before the checks, for the sake of later tests in this process. An unset TZ
    // is unset again, because an empty one would mean something else to the C library.
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(winter, 600);
    EXPECT_EQ(summer, 660);
    EXPECT_EQ(west, -300);
}

TEST(ContestFrameStatus, TextsAndEntryValues)
{
    // A contact that counts is written as one blank and not as an empty text; StatusCounts below
    // relies on the difference.
    EXPECT_EQ(StatusText(QsoStatus::Counts), wxT(" "));
    EXPECT_EQ(StatusText(QsoStatus::Duplicate), wxT("D"));
    EXPECT_EQ(StatusText(QsoStatus::Invalid), wxT("I"));
    // The value that stands for a status in the entry must lead back to the same status.
    for (QsoStatus s : {QsoStatus::Counts, QsoStatus::Duplicate, QsoStatus::Invalid})
        EXPECT_EQ(StatusFromEntryValue(EntryStatusValue(s)), s);
    EXPECT_EQ(PointsText(QsoStatus::Counts, 12), wxT("12"));
    // A contact that does not count shows a blank for its points, whatever number it was given.
    EXPECT_EQ(PointsText(QsoStatus::Duplicate, 12), wxT(" "));
    EXPECT_TRUE(StatusCounts(wxT(" ")));
    // Two different questions: an empty status is blank but does not count, while a single blank
    // counts.
    EXPECT_FALSE(StatusCounts(wxT("")));
    EXPECT_TRUE(StatusBlank(wxT("")));
    EXPECT_FALSE(StatusBlank(wxT("D ")));
    EXPECT_EQ(ContactFreqText(14025, true), wxT("14025"));
    // The frequency text stays empty when the flag is false, and also for a negative frequency
    // when it is true.
    EXPECT_EQ(ContactFreqText(14025, false), wxT(""));
    EXPECT_EQ(ContactFreqText(-1, true), wxT(""));
}

TEST(ContestFrameCells, ColoursFollowModeThenStatus)
{
    struct Case {
        const char* mode;
        const char* status;
        // No value means that the cell's own colour is left as it was, as with SSB.
        std::optional<RgbColour> background, foreground;
    } cases[] = {
        {"CW ", " ", CyanColour, std::nullopt},
        {"FM ", " ", LightGreenColour, std::nullopt},
        {"DIG", " ", PinkColour, std::nullopt},
        {"SSB", " ", std::nullopt, std::nullopt},
        {"CW ", "D", RedColour, WhiteColour},
        {"SSB", "I", YellowColour, std::nullopt},
    };
    // Equal when both colours are missing, or when both are there and agree in red, green and
    // blue.
    auto same = [](const std::optional<RgbColour>& a, const std::optional<RgbColour>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->red == b->red && a->green == b->green && a->blue == b->blue));
    };
    for (const Case& c : cases) {
        GridCell cell;
        // The status overrides the mode: "CW " with "D" comes out red with white letters, not
        // cyan.
        ColourCellByModeAndStatus(cell, wxString::FromUTF8(c.mode), wxString::FromUTF8(c.status));
        EXPECT_TRUE(same(cell.background, c.background)) << c.mode << c.status;
        EXPECT_TRUE(same(cell.foreground, c.foreground)) << c.mode << c.status;
    }
    EXPECT_EQ(ModeEntryColours(wxT("CW ")).background.blue, 255);
    EXPECT_EQ(ModeEntryColours(wxT("AM ")).background.green, 255);
    EXPECT_EQ(ModeEntryColours(wxT("DIG")).background.red, PinkColour.red);

    // The cells run down the columns, three to a column here: 7 / 3 = 2 gives the column and the
    // remainder 1 the row.
    const GridPosition p = GridCellPosition(7, 3);
    EXPECT_EQ(p.row, 1);
    EXPECT_EQ(p.column, 2);
}

TEST(ContestFrameCells, PaddingMeasuresWithThePaintersWidth)
{
    // A font whose blank is half as wide as the other characters.
    const TextWidth width = [](const wxString& t) {
        int w = 0;
        for (wxUniChar c : t)
            w += c == ' ' ? 1 : 2;
        return w;
    };
    // The template measures 9 * 2 + 5 * 1 = 23 and the call 5 * 2 = 10, so 13 blanks of width 1
    // fill the gap.
    EXPECT_EQ(PadToWidthOf(wxT("VK2AB"), wxT("VK0QZX/PQ     "), width), wxT("VK2AB") + wxString(wxT(' '), 13));
    // With no measure given, a text longer than the template is likewise returned unchanged.
    EXPECT_EQ(PadToWidthOf(wxT("VK2AB"), wxT("VK2"), {}), wxT("VK2AB"));
    // The text is 4 wide and 6 are wanted, so two blanks of width 1 go in front, which sets
    // numbers flush right.
    EXPECT_EQ(PadFrontToPixels(wxT("12"), 6, width), wxT("  12"));
    // A font that draws blanks without width gets none: no blank would help.
    EXPECT_EQ(PadToWidthOf(wxT("A"), wxT("ABC"), [](const wxString& t) { return static_cast<int>(wxString(t).Trim().Len()); }),
              wxT("A"));
}

TEST(ContestFrameCells, PaddingAddsTheFewestBlanksAndMeasuresOnlyTheText)
{
    // Blanks 3 pixels wide, other characters 7; the painter's measure is
    // slow, so the padded copies are never measured: each blank adds its
    // width to the text's.
    std::vector<wxString> measured;
    // Notes down each text it is asked to measure, so that the test can tell what was measured and
    // how often.
    const TextWidth width = [&measured](const wxString& t) {
        measured.push_back(t);
        int w = 0;
        for (wxUniChar c : t)
            w += c == ' ' ? 3 : 7;
        return w;
    };
    const wxString tmpl = wxT("VK0QZX/PQ     ");  // 9 * 7 + 5 * 3 = 78
    // The blanks are the missing width over 3, rounded up. "VK2AB" is 35 wide and lacks 43, so it
    // gets 15; "VK0QZX/PQXYZ" is 84 wide, already past 78, and gets none.
    const struct {
        const char* call;
        std::size_t blanks;
    } cases[] = {{"", 26}, {"VK2AB", 15}, {"VK3ABC/P", 8}, {"VK0QZX/PQ", 5}, {"VK0QZX/PQ1", 3}, {"VK0QZX/PQXYZ", 0}};
    for (const auto& c : cases) {
        measured.clear();
        const wxString call = wxString::FromUTF8(c.call);
        EXPECT_EQ(PadToWidthOf(call, tmpl, width), call + wxString(wxT(' '), c.blanks)) << c.call;
        // Three measurements per call: the template, one blank and the call itself. Both lists are
        // sorted because the order is left open.
        std::vector<wxString> once{tmpl, wxT(" "), call};  // in any order
        std::sort(measured.begin(), measured.end());
        std::sort(once.begin(), once.end());
        EXPECT_EQ(measured, once) << c.call;
    }
    // Rounded up: 8 missing pixels need 3 blanks of 3, while 6 need exactly 2.
    EXPECT_EQ(BlanksToReach(70, 78, 3), 3);
    EXPECT_EQ(BlanksToReach(72, 78, 3), 2);
    EXPECT_EQ(BlanksToReach(78, 78, 3), 0);
}

// Adds nothing to RdLogTest; it gives the tests that need a log their own group name.
class ContestFrameStore : public RdLogTest {};

TEST_F(ContestFrameStore, JudgeSeesTheLogAndAFailureStoresNothing)
{
    At(wxT("2026-08-15 10:00:00"));
    ContestDbUse use;
    ContactRow row;
    // The quote mark would break a statement put together from texts, so it shows that the call is
    // stored as a value.
    row.callSign = row.homeSign = wxT("VK3'QUOTE");
    int judged = 0;
    // The judge is called before the row is inserted, so it counts 0 rows. What it changes in the
    // row, here the status, is what gets stored.
    InsertContact(use.db(), row, 1000, [&](wxSQLite3Database& db, ContactRow& r) {
        judged = db.ExecuteScalar("SELECT count(*) FROM contLog;");
        r.Status = wxT("D");
    });
    EXPECT_EQ(judged, 0);
    // The row is also filled in for the caller: its Seq is the number handed over, as text.
    EXPECT_EQ(row.Seq, wxT("1000"));

    ContactRow second;
    second.callSign = wxT("VK4ZZ");
    EXPECT_THROW(InsertContact(use.db(), second, 1000,
                                    [](wxSQLite3Database&, ContactRow&) { throw std::runtime_error("judge failed"); }),
                 std::runtime_error);
    // The exception reaches the caller with no transaction left open. An open one would hold back
    // later writes on this connection.
    EXPECT_TRUE(use.db().GetAutoCommit());
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog;"), 1);
    wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_callSign, sql_Status FROM contLog;");
    ASSERT_TRUE(rs.NextRow());
    EXPECT_EQ(rs.GetAsString(0), wxT("VK3'QUOTE"));
    EXPECT_EQ(rs.GetAsString(1), wxT("D"));
}

TEST_F(ContestFrameStore, LogContactStepsAroundTheModule)
{
    At(wxT("2026-08-15 10:00:05"));
    LogSteps steps;
    steps.sourceName = "test";
    // A small check in place of a contest's own: received text first, then the call, each with its
    // message line and the field to go to.
    steps.check = [](const EntryFields& e) {
        EntryCheck c;
        if (e.nmbRcvd.empty())
            c.Line2("ERR: rcvd", keycode::FocusReceived);
        if (e.callSign.empty())
            c.Line1("ERR: call", keycode::FocusCall);
        return c;
    };
    steps.judge = [](wxSQLite3Database&, ContactRow& row) { row.Status = wxT(" "); };
    // Asks for the sent field to be set again after a stored contact; the effect shows in setSent
    // and sentText below.
    steps.resetsSent = true;

    EntryFields e;
    e.band = wxT(" 20 m ");
    e.mode = wxT("SSB");
    LogResult refused = LogContact(DescriptorOf(Shell().ContestNumber), e, steps);
    EXPECT_FALSE(refused.stored);
    EXPECT_TRUE(refused.beep);
    // Both faults are reported in one go, on separate lines. The focus goes to the call, the last
    // one tested.
    EXPECT_EQ(refused.msgLine1, wxT("ERR: call"));
    EXPECT_EQ(refused.msgLine2, wxT("ERR: rcvd"));
    EXPECT_EQ(Shell().PendingKey, keycode::FocusCall);

    e.callSign = wxT("VK3ABC/P");
    e.nmbRcvd = wxT("5905");
    e.freqText = wxT("14200");
    // Stands for a recall under way, which a stored contact must end: the flag goes back to 0 and
    // the result says so.
    Shell().RecallPending = 1;
    Shell().ContestModeSel = 0;
    LogResult ok = LogContact(DescriptorOf(Shell().ContestNumber), e, steps);
    ASSERT_TRUE(ok.stored);
    EXPECT_TRUE(ok.msgLine1.empty());
    EXPECT_TRUE(ok.recallEnded);
    EXPECT_EQ(Shell().RecallPending, 0);
    EXPECT_TRUE(ok.clearCall && ok.clearRcvd && ok.clearName);
    EXPECT_TRUE(ok.setSent);
    // The sent field goes back to the plain report for SSB, with no number behind it.
    EXPECT_EQ(ok.sentText, wxT("59"));
    EXPECT_EQ(ok.row.zDTime, wxT("2026-08-15 10:00:05"));
    // The base call is worked out without the "/P", while the contact takes its time from the
    // clock set by At.
    EXPECT_EQ(ok.row.homeSign, wxT("VK3ABC"));
    EXPECT_EQ(ok.row.iBand, wxT("    14"));
    // Seq is the test clock's value divided by 1000, so the contact's number follows from its
    // time.
    EXPECT_EQ(ok.row.Seq, wxString::Format(wxT("%lld"), static_cast<long long>(clock.now / 1000)));
    EXPECT_EQ(Shell().PendingKey, keycode::FocusCall);
}

TEST_F(ContestFrameStore, PostContestTimeRefusedStoresNothingAndKeepsQuiet)
{
    ScriptedAsker asker;
    // One answer is laid ready. The first contact is logged before post-contest mode is on and
    // must not use it up.
    asker.Queue(Answer::No);
    At(wxT("2026-08-15 10:00:00"));
    ASSERT_TRUE(Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB")).stored);
    Shell().PostContestMode = 1;
    At(wxT("2026-08-15 09:00:00"));  // earlier than the newest contact: the operator says No
    const LogResult r = Log(wxT("VK4ABC"), wxT(" 20 m "), wxT("SSB"));
    EXPECT_FALSE(r.stored);
    // Refused by the operator's own answer and not by an error, hence no beep.
    EXPECT_FALSE(r.beep);
    EXPECT_EQ(ScoredRows().size(), 1u);
    // One question for two contacts: the first was stored without being asked about.
    EXPECT_EQ(asker.asked.size(), 1u);
}

TEST_F(ContestFrameStore, NameNoticeFromTheNameDatabase)
{
    // The names text must be in place before NameDB is created. That object lives in a block of
    // its own, so it is gone before the first notice is looked up.
    WriteFile(dir.file("Name.txt"), ReadFile(FixturePath("Name_small.txt")));
    { NameDB create(true); }
    EXPECT_EQ(NameNotice(wxT("VK3OB")), wxT("Pat O'Brien,   Wagga Wagga"));
    EXPECT_EQ(NameNotice(wxT("VK0ABC")), wxT("Ann,   Ballarat"));
    // A call without an entry gives an empty notice, not an error.
    EXPECT_EQ(NameNotice(wxT("VK9NOPE")), wxT(""));
}

TEST_F(ContestFrameStore, StationContactsAndTheOnesThatCount)
{
    struct Row {
        const char* home;
        const char* band;
        const char* time;
        // An empty status and a missing one are stored separately, because SQL compares them
        // differently; neither counts.
        const char* status;  // nullptr: NULL
    };
    const Row rows[] = {
        {"VK3ABC", " 40 m ", "2026-08-15 10:00:00", " "},
        {"VK3ABC", " 40 m ", "2026-08-15 10:01:00", "D"},
        {"VK3ABC", " 40 m ", "2026-08-15 10:02:00", "I"},
        {"VK3ABC", " 40 m ", "2026-08-15 10:03:00", ""},
        {"VK3ABC", " 40 m ", "2026-08-15 10:04:00", nullptr},
        {"VK3ABC", " 40 m ", "2026-08-15 10:05:00", " X"},  // counts: the status begins with a blank
        {"VK3ABC", " 40 m ", "2026-08-15 10:06:00", "D "},
        {"VK3ABC", " 80 m ", "2026-08-15 10:07:00", " "},    // another band
        {"VK3ABC", " 40 m ", "2026-08-15 13:00:00", " "},    // outside the range
        {"VK3ABCD", " 40 m ", "2026-08-15 10:08:00", " "},   // another station
    };
    {
        // This block ends the first use of the database before the listings below open their own.
        ContestDbUse use;
        for (const Row& r : rows) {
            wxSQLite3Statement st = use.db().PrepareStatement(
                "INSERT INTO contLog (sql_homeSign, sql_callSign, sql_Band, sql_zDTime, sql_Status) "
                "VALUES (?, ?, ?, ?, ?);");
            st.Bind(1, wxString::FromUTF8(r.home));
            st.Bind(2, wxString::FromUTF8(r.home));
            st.Bind(3, wxString::FromUTF8(r.band));
            st.Bind(4, wxString::FromUTF8(r.time));
            if (r.status)
                st.Bind(5, wxString::FromUTF8(r.status));
            else
                st.BindNull(5);
            st.ExecuteUpdate();
        }
    }
    const TimeRange range{wxT("2026-08-15 09:00:00"), wxT("2026-08-15 11:00:00")};
    // Cuts "HH:MM" out of the time, which is enough to name a row, as the rows lie on different
    // minutes.
    auto times = [](const std::vector<LoggedContact>& contacts) {
        std::vector<wxString> t;
        for (const LoggedContact& c : contacts)
            t.push_back(c.zDTime.Mid(11, 5));
        return t;
    };
    ContestDbUse use;
    // Status plays no part here: repeats and invalid contacts are listed too. The base call must
    // match in full, so VK3ABCD stays out.
    EXPECT_EQ(times(StationContacts(use.db(), wxT("VK3ABC"), wxT(" 40 m "), range)),
              (std::vector<wxString>{wxT("10:00"), wxT("10:01"), wxT("10:02"), wxT("10:03"), wxT("10:04"),
                                     wxT("10:05"), wxT("10:06")}));
    // Those that count are exactly those StatusCounts accepts.
    std::vector<wxString> counting;
    // An empty band stands for every band, which brings in the 80 m contact at 10:07.
    for (const LoggedContact& c : StationContacts(use.db(), wxT("VK3ABC"), wxString(), range))
        if (StatusCounts(c.status))
            counting.push_back(c.zDTime.Mid(11, 5));
    // The condition in the database and StatusCounts state the same rule twice. This holds them
    // together, including the status " X", which counts for its leading blank.
    EXPECT_EQ(times(CountingStationContacts(use.db(), wxT("VK3ABC"), wxString(), range)), counting);
    EXPECT_EQ(counting, (std::vector<wxString>{wxT("10:00"), wxT("10:05"), wxT("10:07")}));
    EXPECT_EQ(times(CountingStationContacts(use.db(), wxT("VK3ABC"), wxT(" 40 m "), range)),
              (std::vector<wxString>{wxT("10:00"), wxT("10:05")}));
}

TEST_F(ContestFrameStore, TypedStationsOfABandCountedAndReadInCallThenTimeOrder)
{
    // Stations of the prefix on two bands, stored out of call and time order.
    const char* const rows[][3] = {
        {"JA1XY", " 20 m ", "2026-08-15 10:05:00"}, {"JA1AB", " 15 m ", "2026-08-15 10:00:00"},
        {"JA1AB", " 20 m ", "2026-08-15 10:04:00"}, {"JA2CD", " 20 m ", "2026-08-15 10:01:00"},
        {"JA1AB", " 20 m ", "2026-08-15 10:02:00"}, {"JA1AB", " 15 m ", "2026-08-15 10:03:00"},
        {"JA1AB", " 20 m ", "2026-08-15 10:02:00"}, {"JA1CC", " 15 m ", "2026-08-15 09:00:00"},
    };
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    for (const auto& r : rows) {
        wxSQLite3Statement st = db.PrepareStatement(
            "INSERT INTO contLog (sql_homeSign, sql_callSign, sql_Band, sql_zDTime) VALUES (?, ?, ?, ?);");
        st.Bind(1, wxString::FromUTF8(r[0]));
        st.Bind(2, wxString::FromUTF8(r[0]));
        st.Bind(3, wxString::FromUTF8(r[1]));
        st.Bind(4, wxString::FromUTF8(r[2]));
        st.ExecuteUpdate();
    }
    // A short prefix is counted from the totals kept with the log.
    EXPECT_EQ(KeptPrefixCount(db, wxT(" 20 m "), wxT("JA")), 5u);
    EXPECT_EQ(KeptPrefixCount(db, wxT(" 15 m "), wxT("J")), 3u);
    EXPECT_EQ(KeptPrefixCount(db, wxString(), wxT("JA")), 8u);
    EXPECT_EQ(KeptPrefixCount(db, wxT(" 40 m "), wxT("JA")), 0u);
    // A prefix must stand at the start and without gaps: "J1" does not match "JA1".
    EXPECT_EQ(KeptPrefixCount(db, wxT(" 20 m "), wxT("J1")), 0u);
    const ContactListing listing = StationsBeginningWith(wxT("JA1"), wxT(" 20 m "), WholeLogRange);
    ASSERT_EQ(CountListed(db, listing), 4u);
    // Counting stops at the given limit, so 2 means "at least 2" and not the total.
    EXPECT_EQ(CountListedUpTo(db, listing, 2), 2u);
    const auto readRow = [](wxSQLite3ResultSet& rs) {
        return std::string((rs.GetAsString(0) + wxT(" ") + rs.GetAsString(1) + wxT(" ") + rs.GetAsString(2)).utf8_str());
    };
    // Rows 5 and 7 share call and time, and the row id settles their order. Without that last key,
    // reading forwards and backwards could disagree.
    const std::vector<std::string> expected = {"JA1AB 2026-08-15 10:02:00 5", "JA1AB 2026-08-15 10:02:00 7",
                                               "JA1AB 2026-08-15 10:04:00 3", "JA1XY 2026-08-15 10:05:00 1"};
    const char* const columns = "sql_homeSign, sql_zDTime, sql_rowId";
    // The three numbers are the first row, the count and the assumed total.
    EXPECT_EQ(ReadListed<std::string>(db, listing, columns, 0, 4, 4, readRow), expected);
    // A span nearer the end is read backwards and comes in the same order.
    EXPECT_EQ(ReadListed<std::string>(db, listing, columns, 2, 2, 4, readRow),
              std::vector<std::string>(expected.begin() + 2, expected.end()));

    // A reader that fills a row in place reads the same, and a total that
    // promises more rows than the log holds (another station deleted some)
    // gives the rows there are, in order, either way.
    const auto readInto = [&readRow](wxSQLite3ResultSet& rs, std::string& row) { row = readRow(rs); };
    const auto slice = [&expected](std::size_t from, std::size_t to) {
        return std::vector<std::string>(expected.begin() + static_cast<std::ptrdiff_t>(from),
                                         expected.begin() + static_cast<std::ptrdiff_t>(to));
    };
    // The total decides where a backward read starts. With first 5, count 4 and total 10, one row
    // is skipped from the end (10 - 5 - 4). The log holds 4 rows, so the three before it remain,
    // which is slice(0, 3).
    struct Span {
        std::size_t first, count, total;
        std::vector<std::string> rows;
    } spans[] = {{0, 4, 4, expected}, {2, 2, 4, slice(2, 4)},  {1, 3, 4, slice(1, 4)},
                 {0, 9, 9, expected}, {5, 4, 10, slice(0, 3)}, {4, 3, 4, {}}};
    // Both kinds of reader, the one returning a row and the one filling it in place, must pass the
    // same spans.
    for (const Span& span : spans) {
        EXPECT_EQ(ReadListed<std::string>(db, listing, columns, span.first, span.count, span.total, readInto),
                  span.rows)
            << span.first << "+" << span.count << " of " << span.total;
        EXPECT_EQ(ReadListed<std::string>(db, listing, columns, span.first, span.count, span.total, readRow),
                  span.rows)
            << span.first << "+" << span.count << " of " << span.total;
    }
}

TEST_F(ContestFrameStore, TypedStationsOfATimeWindowListTheSameByEitherIndex)
{
    // A long log of VK stations over ten hours on two bands, a few ZL ones.
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    // One transaction around the 3000 inserts, so that SQLite does not commit after each of them.
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(
        "INSERT INTO contLog (sql_homeSign, sql_callSign, sql_Band, sql_zDTime) VALUES (?, ?, ?, ?);");
    for (int i = 0; i < 3000; ++i) {
        // Every hundredth contact, beginning with number 7, is a ZL station; the rest are VK. That
        // makes "V" a poor choice of index key and "ZL2" a good one.
        const wxString call = i % 100 == 7 ? wxString::Format(wxT("ZL%dQ%c"), i % 3 + 1, 'A' + i % 26)
                                           : wxString::Format(wxT("VK%d%c%c"), i % 8 + 1, 'A' + i % 26, 'A' + i / 26 % 26);
        st.Bind(1, call);
        // A few calls are portable while the base call stays bare, and it is the base call that
        // the listings search.
        st.Bind(2, i % 50 == 3 ? call + wxT("/P") : call);
        st.Bind(3, i % 3 == 0 ? wxT(" 40 m ") : wxT(" 20 m "));
        // Five contacts a minute and 300 an hour: contact 1266 lies at 04:13:01.
        st.Bind(4, wxString::Format(wxT("2026-08-15 %02d:%02d:%02d"), i / 300, i / 5 % 60, i % 5));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
    // Ten minutes at five contacts each hold the 50 contacts 1250 to 1299, few against 3000.
    const TimeRange window{wxT("2026-08-15 04:10:00"), wxT("2026-08-15 04:19:59")};
    const auto listed = [&db](const ContactListing& listing) {
        std::vector<std::string> rows;
        // The total is counted first and handed on as the row limit, so the statement takes the
        // whole listing.
        const std::size_t total = CountListed(db, listing);
        for (wxSQLite3ResultSet rs = ListedStatement(db, listing, "sql_rowId", false, 0, total).ExecuteQuery();
             rs.NextRow();)
            rows.push_back(std::string(rs.GetAsString(0).utf8_str()));
        return rows;
    };
    struct Case {
        const char* base;
        const char* band;
        TypedIndex chosen;
    } cases[] = {
        // Nearly every contact begins with these: the window's few by time.
        {"V", " 20 m ", TypedIndex::Times},
        {"VK", "", TypedIndex::Times},
        {"VK3", " 40 m ", TypedIndex::Times},
        // Few contacts begin with these: by base call.
        {"VK3CB", " 20 m ", TypedIndex::BaseCalls},
        {"ZL2", "", TypedIndex::BaseCalls},
        {"W", " 20 m ", TypedIndex::BaseCalls},
    };
    for (const Case& c : cases) {
        const wxString base = wxString::FromUTF8(c.base), band = wxString::FromUTF8(c.band);
        // This overload gets the database and picks the index itself. Comparing the condition text
        // shows which one it took.
        const ContactListing chosen = StationsBeginningWith(db, base, band, window, nullptr);
        EXPECT_EQ(chosen.where, StationsBeginningWith(base, band, window, c.chosen).where) << c.base << "," << c.band;
        const std::vector<std::string> byTime = listed(StationsBeginningWith(base, band, window, TypedIndex::Times));
        // The choice of index may change the speed but not the rows or their order.
        EXPECT_EQ(listed(StationsBeginningWith(base, band, window, TypedIndex::BaseCalls)), byTime) << c.base;
        EXPECT_EQ(listed(chosen), byTime) << c.base;
        // On one band a listing by time is ordered by the keys its index holds.
        EXPECT_EQ(chosen.keysFirst, !band.empty() && c.chosen == TypedIndex::Times) << c.base;
        // A span near the end is read backwards, in the same order.
        if (byTime.size() >= 3) {
            // Starts three from the end and takes two, so the last row has to be skipped, not
            // returned.
            const ContactListing byTimeListing = StationsBeginningWith(base, band, window, TypedIndex::Times);
            const std::vector<std::string> tail = ReadListed<std::string>(
                db, byTimeListing, "sql_rowId", byTime.size() - 3, 2, byTime.size(),
                [](wxSQLite3ResultSet& rs) { return std::string(rs.GetAsString(0).utf8_str()); });
            EXPECT_EQ(tail, std::vector<std::string>(byTime.end() - 3, byTime.end() - 1)) << c.base;
        }
    }
    // Guards against listings that agree because they are empty. Of contacts 1250 to 1299, just
    // 1266 and 1290 are both VK3 and on 40 m.
    EXPECT_EQ(listed(StationsBeginningWith(wxT("VK3"), wxT(" 40 m "), window, TypedIndex::Times)).size(), 2u);
    // The listing by time asks the index of (band and) time.
    for (const char* band : {" 20 m ", ""}) {
        const ContactListing l =
            StationsBeginningWith(wxT("VK"), wxString::FromUTF8(band), window, TypedIndex::Times);
        wxString plan;
        for (wxSQLite3ResultSet rs =
                 db.ExecuteQuery(wxT("EXPLAIN QUERY PLAN SELECT sql_rowId FROM contLog WHERE ") + l.where + wxT(";"));
             rs.NextRow();)
            plan += rs.GetAsString(3);
        EXPECT_TRUE(plan.Contains(*band ? wxT("sql_Band_zDTime_homeSign_Idx") : wxT("sql_zDTime_Idx"))) << plan;
    }
}

// The row ids sorted from a listing's keys come in the order SQLite's ORDER
// BY gives them, whatever the keys hold; the rows read by id come in the
// order of the ids.
TEST_F(ContestFrameStore, RowIdsSortedFromKeysFollowTheListingsOrder)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    // Base calls and times that are missing, numbers, one text beginning
    // another, texts with a zero byte or bytes past ASCII, and ties.
    db.ExecuteUpdate(
        "INSERT INTO contLog (sql_homeSign, sql_zDTime, sql_Band) VALUES "
        "('VK3AB', '2026-08-15 01:00:00', 'b'), ('VK3A', '2026-08-15 02:00:00', 'b'), (NULL, '2026-08-15 03:00:00', 'b'), "
        "('VK3A', NULL, 'b'), ('VK3A', 5, 'b'), ('VK3A', -2.5, 'b'), (12, 'x', 'b'), (3.5, 'x', 'b'), "
        "(CAST(x'564B00' AS TEXT), 'x', 'b'), ('VK', 'x', 'b'), ('V\xc3\x96K', 'x', 'b'), ('VK3AB', '2026-08-15 01:00:00', 'b'), "
        "('VK3A', '2026-08-15 02:00:00', 'c'), (x'00', 'x', 'b'), ('', '', 'b'), ('VK3A', 5, 'b');");
    db.Commit();
    ContactListing listing;
    // Made by hand and not by StationsBeginningWith, so that rows without a normal base call are
    // listed as well.
    listing.where = wxT("sql_Band = ?");
    listing.values = {wxT("b")};
    listing.keysFirst = true;
    // Runs the comparison for both orders that CallOrTimeOrder offers.
    for (int tableOrder : {0, 1}) {
        listing.order = CallOrTimeOrder(tableOrder);
        std::vector<std::int64_t> expected;
        // SQLite's own sorting is the yardstick. The limit of 100 lies well above the rows stored.
        wxSQLite3Statement st = ListedStatement(db, listing, "sql_rowId", false, 0, 100);
        for (wxSQLite3ResultSet rs = st.ExecuteQuery(); rs.NextRow();)
            expected.push_back(rs.GetInt64(0).GetValue());
        // Sixteen rows went in, and the one on band "c" is left out.
        ASSERT_EQ(expected.size(), 15u);
        const std::vector<std::int64_t> ids = ListedRowIds(db, listing);
        EXPECT_EQ(ids, expected) << tableOrder;
        // Only a span sorted: it holds the same ids in the same order, and
        // the others lie on its own side of it.
        const auto asSet = [](std::vector<std::int64_t>::const_iterator from,
                              std::vector<std::int64_t>::const_iterator to) {
            std::vector<std::int64_t> v(from, to);
            std::sort(v.begin(), v.end());
            return v;
        };
        // The spans include an empty one, 7 to 7, and one reaching past the end, 12 to 40, which
        // must act like 12 to 15.
        for (const CellSpan span : {CellSpan{0, 5}, CellSpan{5, 10}, CellSpan{3, 15}, CellSpan{0, 15}, CellSpan{7, 7},
                                    CellSpan{12, 40}}) {
            // The function is told the number of rows and answers with the span it wants sorted;
            // the ids outside still come back, in no promised order.
            const std::vector<std::int64_t> part = ListedRowIds(db, listing, [span](std::size_t total) {
                EXPECT_EQ(total, 15u);
                return span;
            });
            ASSERT_EQ(part.size(), expected.size());
            const auto first = static_cast<std::ptrdiff_t>(span.first);
            const auto end = static_cast<std::ptrdiff_t>(std::min<std::size_t>(span.end, 15));
            EXPECT_TRUE(std::equal(part.begin() + first, part.begin() + end, expected.begin() + first))
                << tableOrder << " span " << span.first << "-" << span.end;
            // Outside the span just the membership is compared, so both sides are sorted before
            // the check.
            EXPECT_EQ(asSet(part.begin(), part.begin() + first), asSet(expected.begin(), expected.begin() + first));
            EXPECT_EQ(asSet(part.begin() + end, part.end()), asSet(expected.begin() + end, expected.end()));
        }
        // The ids are asked for backwards, which matches no order of the table or the listing. The
        // rows must come in the order of the request.
        const std::vector<std::int64_t> reversed(ids.rbegin(), ids.rend());
        EXPECT_EQ(ReadRowsById<std::int64_t>(db, "sql_rowId", reversed.data(), reversed.size(),
                                             [](wxSQLite3ResultSet& rs) { return rs.GetInt64(0).GetValue(); }),
                  reversed);
    }
}

TEST_F(ContestFrameStore, KeptCountsOfADayCountWhatTheDaysListingTakes)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    wxSQLite3Statement st = db.PrepareStatement(
        "INSERT INTO contLog (sql_homeSign, sql_callSign, sql_Band, sql_zDTime, sql_Mode) VALUES (?, ?, ?, ?, ?);");
    // Modes in turn, one of them none.
    int stored = 0;
    const auto store = [&st, &stored](const char* call, const char* band, const wxString& time) {
        st.Bind(1, wxString::FromUTF8(call));
        st.Bind(2, wxString::FromUTF8(call));
        st.Bind(3, wxString::FromUTF8(band));
        st.Bind(4, time);
        // Four modes in turn: DIG, SSB, an empty text and NULL. The last two look alike on screen
        // but not to an SQL comparison.
        if (stored % 4 == 3)
            st.BindNull(5);
        else
            st.Bind(5, stored % 4 == 0 ? wxString(wxT("DIG")) : stored % 4 == 1 ? wxString(wxT("SSB")) : wxString());
        ++stored;
        st.ExecuteUpdate();
        st.Reset();
    };
    // The day's edges and times that lie outside it though they begin with
    // its date.
    const char* const times[] = {"2026-11-21 00:00:00", "2026-11-21 12:30:00", "2026-11-21 23:59:59",
                                 "2026-11-20 23:59:59", "2026-11-22 00:00:00", "2026-11-21",
                                 "2026-11-21 23:59:59.5", "2026-11-21T10:00:00"};
    const char* const calls[] = {"VK3AB", "VK3XY", "VK2AB", "ZL2CD", "V"};
    int n = 0;
    for (const char* time : times)
        for (const char* call : calls)
            store(call, n++ % 3 ? " 2 m " : " 6 m ", wxString::FromUTF8(time));
    const TimeRange day{wxT("2026-11-21 00:00:00"), wxT("2026-11-21 23:59:59")};
    ASSERT_EQ(WholeDayOf(day), std::optional<wxString>(wxT("2026-11-21")));
    // One second short is no whole day, and neither is the range of the whole log; the kept day
    // counts would be wrong for both.
    EXPECT_FALSE(WholeDayOf(TimeRange{wxT("2026-11-21 00:00:00"), wxT("2026-11-21 23:59:58")}));
    EXPECT_FALSE(WholeDayOf(WholeLogRange));
    // Compares the kept counts with a real count of the listing. Band " 70 cm" and prefix "W" were
    // not stored and must give 0 both ways.
    const auto agree = [&db, &day] {
        for (const char* band : {" 2 m ", " 6 m ", " 70 cm"})
            for (const char* prefix : {"V", "VK", "VK3", "Z", "ZL2", "W"}) {
                const wxString b = wxString::FromUTF8(band), base = wxString::FromUTF8(prefix);
                const std::size_t listed = CountListed(db, StationsBeginningWith(base, b, day, TypedIndex::Times));
                EXPECT_EQ(KeptDayPrefixCount(db, b, wxT("2026-11-21"), base), listed) << band << prefix;
                // ... and of one mode or the others, as the listing narrowed to them takes.
                for (const ModeMatch& mode : {ModeMatch{wxT("DIG"), true}, ModeMatch{wxT("DIG"), false},
                                              ModeMatch{wxString(), true}, ModeMatch{wxString(), false}}) {
                    // The same mode condition is added to the listing, so rows with an empty or
                    // missing mode must fall on the same side in both counts.
                    ContactListing narrowed = StationsBeginningWith(base, b, day, TypedIndex::Times);
                    NarrowListing(narrowed, ConditionOf(mode));
                    EXPECT_EQ(KeptDayPrefixCount(db, b, wxT("2026-11-21"), base, mode), CountListed(db, narrowed))
                        << band << prefix << " mode " << mode.mode << (mode.equal ? " =" : " <>");
                }
            }
    };
    agree();
    // Kept through a store and a delete on the connection.
    store("VK3ZZ", " 2 m ", wxT("2026-11-21 08:00:00"));
    // Rows are added and removed after the first comparison, so counts set up once and not kept
    // current would fail the second.
    db.ExecuteUpdate("DELETE FROM contLog WHERE sql_homeSign = 'ZL2CD' AND sql_zDTime = '2026-11-21 12:30:00';");
    agree();
}

TEST_F(ContestFrameStore, AWindowHoldingTheWholeBandListsWhatTheWholeLogDoes)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    const auto store = [&db](const char* call, const char* band, const wxString& time) {
        wxSQLite3Statement st = db.PrepareStatement(
            "INSERT INTO contLog (sql_homeSign, sql_callSign, sql_Band, sql_zDTime) VALUES (?, ?, ?, ?);");
        st.Bind(1, wxString::FromUTF8(call));
        st.Bind(2, wxString::FromUTF8(call));
        st.Bind(3, wxString::FromUTF8(band));
        st.Bind(4, time);
        st.ExecuteUpdate();
    };
    // Forty contacts from 01:00 to 10:39. The odd ones are on 2 m, which gives that band 20
    // contacts, all with VK3AB.
    for (int i = 0; i < 40; ++i)
        store(i % 4 ? "VK3AB" : "ZL2CD", i % 2 ? " 2 m " : " 6 m ",
              wxString::Format(wxT("2026-11-21 %02d:%02d:00"), 1 + i / 4, i % 60));
    const TimeRange day{wxT("2026-11-21 00:00:00"), wxT("2026-11-21 23:59:59")};
    // Ends after the first 20 contacts, so it holds just half of each band.
    const TimeRange morning{wxT("2026-11-21 00:00:00"), wxT("2026-11-21 05:59:59")};
    // When the window holds the whole band, the listings within it and over
    // the whole log take the same rows, and the kept totals count them.
    const auto sameAsWholeLog = [&db](const wxString& band, const TimeRange& range) {
        for (const char* prefix : {"V", "VK", "Z", "VK3A"}) {
            const wxString base = wxString::FromUTF8(prefix);
            const std::size_t inWindow = CountListed(db, StationsBeginningWith(base, band, range, TypedIndex::Times));
            // Kept totals exist for short prefixes, so they are asked for up to KeptPrefixLength;
            // a longer one is checked by the two listings alone.
            if (inWindow != CountListed(db, StationsBeginningWith(base, band, WholeLogRange)) ||
                (base.length() <= KeptPrefixLength && inWindow != KeptPrefixCount(db, band, base)))
                return false;
        }
        return true;
    };
    struct Case {
        const char* band;
        TimeRange range;
        // An empty band gives false even though the day holds every contact here: the answer is
        // given for one named band.
        bool whole;
    } cases[] = {
        {" 2 m ", day, true}, {" 2 m ", morning, false}, {"", day, false}, {" 2 m ", WholeLogRange, true},
    };
    for (const Case& c : cases) {
        const wxString band = wxString::FromUTF8(c.band);
        EXPECT_EQ(RangeHoldsWholeBand(db, band, c.range), c.whole) << c.band << " " << c.range.to;
        if (c.whole && !band.empty()) {
            EXPECT_TRUE(sameAsWholeLog(band, c.range)) << c.band;
        }
    }
    // A band with a time stored as a number, or without one, is not held
    // whole by a window of texts (neither would be listed in it).
    db.ExecuteUpdate("INSERT INTO contLog (sql_homeSign, sql_callSign, sql_Band, sql_zDTime) "
                     "VALUES ('VK3AB', 'VK3AB', ' 6 m ', 20261121), ('VK3AB', 'VK3AB', ' 2 m ', NULL);");
    // SQLite sorts numbers before texts and finds no comparison with NULL true, so neither row can
    // lie between two text times.
    EXPECT_FALSE(RangeHoldsWholeBand(db, wxT(" 6 m "), day));
    EXPECT_FALSE(RangeHoldsWholeBand(db, wxT(" 2 m "), day));
    // The window still lists 20 contacts on 2 m while the band now holds 21, so treating them as
    // equal would lose one.
    EXPECT_FALSE(sameAsWholeLog(wxT(" 2 m "), day));
}

TEST(ContestFrameRows, ColumnTextReadsAsTheToolkitDoes)
{
    // Plain ASCII takes the quick way; anything else, and a text longer than
    // the quick way's room, reads as GetAsString reads it.
    wxSQLite3Database db;
    db.Open(wxT(":memory:"));
    // Column 6 has a zero byte inside, column 7 is not valid UTF-8, and the last two are 300
    // characters of plain ASCII and a long text ending in an accented letter.
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT 'W1AW', '', NULL, 14, -2.5, 'Åland Is.', CAST(X'4142004344' AS TEXT), CAST(X'C328' AS TEXT), "
        "' 20 m ', printf('%.300c', 'x'), 'x' || printf('%.200c', 'y') || 'é';");
    ASSERT_TRUE(rs.NextRow());
    // Starts out filled and is used again for each column, so anything left over from the text
    // before would show.
    wxString reused = wxT("an earlier, longer text");
    for (int column = 0; column < rs.GetColumnCount(); ++column) {
        const wxString expected = rs.GetAsString(column);
        EXPECT_EQ(ColumnText(rs, column), expected) << column;
        ReadColumnText(rs, column, reused);
        EXPECT_EQ(reused, expected) << column;
    }
    EXPECT_EQ(ColumnText(rs, 5), wxString::FromUTF8("Åland Is."));
    // The text ends at the zero byte, as GetAsString reads it: "AB" out of five stored bytes.
    EXPECT_EQ(ColumnText(rs, 6), wxT("AB"));
    EXPECT_EQ(ColumnText(rs, 3), wxT("14"));
    db.Close();
}
