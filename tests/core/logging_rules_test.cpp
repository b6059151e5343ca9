/*
 * Checks how a contest logging window works out its grid size, stored geometry, status text, list
 * of earlier contacts and can-work band label. Most tests run a table of inputs against exact
 * expected strings, so blanks and line breaks count as much as the words. Text widths come from a
 * function passed in, which lets pixel padding be tested without a real font. The can-work tests
 * depend on call order, because each add updates the bands held so far and returns the label for
 * all of them. No state passes between tests.
 */
#include "contests/contest_table.h"
#include "contests/entry_dispatch.h"
#include "core/logging_rules.h"
#include "shell/shell_texts.h"

#include <wx/wxsqlite3.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// A fixed-pitch font of `pixels` per character.
TextWidth Pitch(int pixels)
{
    // The width is captured by value, so the returned function stays valid after this call ends.
    return [pixels](const wxString& s) { return static_cast<int>(s.length()) * pixels; };
}

// Band, mode and serials go in exactly as given, outer blanks included, because the line layout
// tests depend on those blanks.
OtherContact Contact(const char* band, const char* mode, const char* time, const char* sent,
                     const char* rcvd, const char* name = "", const char* heading = "")
{
    OtherContact c;
    c.band = W(band);
    c.mode = W(mode);
    c.zDTime = W(time);
    c.nmbSent = W(sent);
    c.nmbRcvd = W(rcvd);
    c.name = W(name);
    c.heading = W(heading);
    return c;
}

}  // namespace

TEST(LoggingRulesWindow, GridRowCountFromThePanelHeight)
{
    struct Case { int height; int rows; };
    // The expected rows fit (height - 40) / 20 rounded down, with a minimum of one: 479 gives 439
    // / 20 = 21, while 59 gives 0 and is raised to 1. Zero and negative heights still yield one
    // row.
    const std::vector<Case> cases = {{440, 20}, {479, 21}, {100, 3}, {60, 1}, {59, 1}, {40, 1}, {0, 1}, {-100, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GridRowCount(c.height), c.rows) << c.height;
}

TEST(LoggingRulesWindow, StoredGeometryIsRepaired)
{
    struct Case { const char* stored; const char* active; int x, y, w, h; };
    // Two kinds of repair are expected. A coordinate outside its range becomes 0 by itself and the
    // size is kept, but a bad size or a position off the active area resets everything to 0, 0,
    // 379, 439. Only the position is held against the area: X 120 W 300 reaches 420 on a 380 wide
    // area and is accepted. Y 420 is refused although the area is 450 high, so the usable height
    // is smaller than the full one.
    const std::vector<Case> cases = {
        {texts::LoggingWindowDefault, "380 x 450", 0, 0, 379, 479},
        {"X 120 Y 80 W 300 H 400", "380 x 450", 120, 80, 300, 400},
        {"X 600 Y 10 W 300 H 400", "1000 x 800", 0, 10, 300, 400},   // x above 500
        {"X -5 Y 501 W 300 H 400", "1000 x 800", 0, 0, 300, 400},
        {"X 10 Y 10 W 300 H 40", "1000 x 800", 0, 0, 379, 439},      // too low
        {"X 10 Y 10 W 20 H 400", "1000 x 800", 0, 0, 379, 439},      // too narrow
        {"X 400 Y 10 W 300 H 400", "380 x 450", 0, 0, 379, 439},     // off the usable width
        {"X 10 Y 420 W 300 H 400", "380 x 450", 0, 0, 379, 439},     // off the usable height
        {"", "380 x 450", 0, 0, 379, 439},
    };
    for (const auto& c : cases) {
        const WindowGeometry g = LoggingWindowGeometry(W(c.stored), W(c.active));
        EXPECT_EQ(g.x, c.x) << c.stored;
        EXPECT_EQ(g.y, c.y) << c.stored;
        EXPECT_EQ(g.w, c.w) << c.stored;
        EXPECT_EQ(g.h, c.h) << c.stored;
    }
    // The text written here has the same X Y W H form as the stored strings parsed above.
    EXPECT_EQ(GeometryText(WindowGeometry{5, 6, 379, 439}), W("X 5 Y 6 W 379 H 439"));
}

TEST(LoggingRulesWindow, NetStatusLinesDropTheArrivalStamp)
{
    EXPECT_EQ(NetStatusText({}), W(""));
    // A line break comes before each entry, not after it, so an empty list gives an empty string.
    // The cut falls at the bracket and leaves the blank before it; an entry with no bracket is
    // kept whole.
    EXPECT_EQ(NetStatusText({W("VK3ABC 1 CW  20m 14025 (12)"), W("VK3XYZ 2 SSB 40m (5)"), W("NOSTAMP")}),
              W("\nVK3ABC 1 CW  20m 14025 \nVK3XYZ 2 SSB 40m \nNOSTAMP"));
}

TEST(LoggingRulesOtherContacts, TitleCountsTheMatches)
{
    EXPECT_EQ(OtherContactsTitle(W("VK3ABC"), 3), W("Other Contacts for:  VK3ABC  (3)"));
}

TEST(LoggingRulesOtherContacts, ContactLines)
{
    struct Case { int contest; OtherContact contact; int pitch; const char* line; };
    // At 4 pixels per character the band "  2 m " is 24 wide, and two blanks take it to 32, past
    // 30. With the gap and the mode the line is then 14 characters, 56 pixels, and one blank
    // brings it to 60. At 6 pixels both limits are already passed, so nothing is added. Contests
    // 8, 9 and 10 skip the zero filling of the serial, but blanks around the sent text are still
    // dropped.
    const std::vector<Case> cases = {
        // Sunday 2020-01-05: a plus sign right before the time; no seconds.
        {1, Contact(" 20 m ", "CW ", "2020-01-05 14:07:33", "7", "59012"), 6,
         " 20 m    CW +14:07   007   59012\n"},
        // Saturday: two blanks.
        {1, Contact(" 20 m ", "CW ", "2020-01-04 14:07:33", "7", "59012"), 6,
         " 20 m    CW   14:07   007   59012\n"},
        // The band is right-aligned in 30 pixels, the mode padded to 60.
        {2, Contact("  2 m ", "SSB", "2020-01-04 09:15:00", "123", "5901"), 4,
         "    2 m    SSB   09:15   123   5901\n"},
        // Contests 8 and 10 show the sent text as it is, 9 with narrower gaps.
        {8, Contact(" 40 m ", "SSB", "2020-01-04 09:15:00", " 59VIC ", "59TAS"), 6,
         " 40 m    SSB  09:15  59VIC   59TAS\n"},
        {10, Contact(" 40 m ", "SSB", "2020-01-04 09:15:00", "7", "59003"), 6,
         " 40 m    SSB  09:15  7   59003\n"},
        {9, Contact(" 40 m ", "CW ", "2020-01-04 09:15:00", " 7Q ", "12P"), 6,
         " 40 m    CW   09:15 7Q  12P\n"},
        // An unreadable date is no Sunday; an empty serial shows as 000.
        {4, Contact(" 80 m ", "CW ", "bad", "", ""), 6, " 80 m    CW      000   \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OtherContactLine(DescriptorOf(c.contest), c.contact, Pitch(c.pitch)), W(c.line)) << c.line;
}

TEST(LoggingRulesOtherContacts, PaddingStopsWhenBlanksHaveNoWidth)
{
    // Blanks measure 0 here, so adding them can never reach the wanted width. Padding has to give
    // up once a blank brings no gain, or it would loop forever; the expected line shows one extra
    // blank before the band and one after the mode.
    const TextWidth inkOnly = [](const wxString& s) {
        int n = 0;
        for (wxUniChar ch : s)
            n += ch == ' ' ? 0 : 6;
        return n;
    };
    const wxString line =
        OtherContactLine(DescriptorOf(1), Contact("  2 m ", "SSB", "2020-01-04 09:15:00", "1", "59"), inkOnly);
    EXPECT_EQ(line, W("   2 m    SSB   09:15   001   59\n"));
}

TEST(LoggingRulesOtherContacts, CommentLines)
{
    const OtherContact withName = Contact(" 20 m ", "CW ", "2020-01-04 09:15:00", "1", "59", "O'Brien \t ");
    EXPECT_EQ(OtherContactComment(withName), W("O'Brien"));
    EXPECT_EQ(OtherContactCommentLine(DescriptorOf(1), withName), W("Cmnt: O'Brien\n"));

    const OtherContact locator = Contact("  2 m ", "SSB", "2020-01-04 09:15:00", "1", "59", "QF22LB", "123/45  ");
    // For these contests the name field is shown as a locator, and the bearing is the part of the
    // heading after the slash, without its trailing blanks: "123/45  " gives 45.
    for (int contest : {5, 6, 7})
        EXPECT_EQ(OtherContactCommentLine(DescriptorOf(contest), locator), W("Lctr:  QF22LB  (Brng: 45)\n")) << contest;
    EXPECT_EQ(OtherContactCommentLine(DescriptorOf(9), locator), W("Cmnt: QF22LB\n"));

    // A name of blanks only yields no line at all, not a bare "Cmnt: " label.
    const OtherContact none = Contact(" 20 m ", "CW ", "2020-01-04 09:15:00", "1", "59", "   ");
    EXPECT_EQ(OtherContactComment(none), W(""));
    EXPECT_EQ(OtherContactCommentLine(DescriptorOf(1), none), W(""));
}

TEST(LoggingRulesOtherContacts, ContactIsReadFromTheGridQuery)
{
    wxSQLite3Database db;
    db.Open(wxT(":memory:"));
    db.ExecuteUpdate(wxT("CREATE TABLE contLog (sql_Band TEXT, sql_Mode TEXT, sql_zDTime DATETIME, "
                         "sql_nmbSent TEXT, sql_nmbRcvd TEXT, sql_Name TEXT, sql_Heading TEXT, sql_callSign TEXT);"));
    // No columns are named, so the values below must follow the order of the CREATE TABLE
    // statement. Binding them also lets the apostrophe in the name through without escaping.
    wxSQLite3Statement insert = db.PrepareStatement(wxT("INSERT INTO contLog VALUES (?, ?, ?, ?, ?, ?, ?, ?);"));
    const char* values[] = {" 20 m ", "CW ", "2020-01-05 14:07:33", "7", "59012", "O'Brien", "123/45", "VK3ABC"};
    // SQLite parameters are numbered from 1, hence i + 1.
    for (int i = 0; i < 8; ++i)
        insert.Bind(i + 1, W(values[i]));
    insert.ExecuteUpdate();

    wxSQLite3Table table = db.GetTable(wxT("SELECT * FROM contLog;"));
    ASSERT_EQ(table.GetRowCount(), 1);
    table.SetRow(0);
    const OtherContact c = OtherContactFromRow(table);
    EXPECT_EQ(c.band, W(" 20 m "));
    EXPECT_EQ(c.name, W("O'Brien"));
    EXPECT_EQ(c.heading, W("123/45"));
    EXPECT_EQ(OtherContactLine(DescriptorOf(1), c, Pitch(6)), W(" 20 m    CW +14:07   007   59012\n"));
    db.Close();
}

TEST(LoggingRulesCanWork, BandKeys)
{
    struct Case { const char* band; const char* key; };
    const std::vector<Case> cases = {
        {" 70 cm", "70cm"}, {"  2 m ", "2m"}, {"1.25cm", "1.25cm"}, {"160 m ", "160m"},
        {"6.5 mm", "6.5mm"}, {" E/Lnk", "E/Lnk"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanWorkBandKey(W(c.band)), W(c.key)) << c.band;
}

TEST(LoggingRulesCanWork, VhfFieldDayCountsDownTwoHours)
{
    CanWorkBands bands;
    // The clock is in minutes since midnight and carries no date. Contact at 09:15 is minute 555,
    // so 45 of the 120 minutes have passed and 75 remain.
    const int now = 10 * 60;
    CanWorkLabel label = bands.AddTimed(W("  2 m "), W("2020-01-04 09:15:00"), now, 300);
    EXPECT_TRUE(label.shown);
    EXPECT_EQ(label.text, W("Can Work on Bands (in):\n2m(75) "));
    EXPECT_EQ(label.y, 250);

    // 140 minutes have passed since 07:40, more than the two hours, so the band shows "now" and
    // moves ahead of the one still waiting.
    label = bands.AddTimed(W(" 70 cm"), W("2020-01-04 07:40:00"), now, 300);
    EXPECT_EQ(label.text, W("Can Work on Bands (in):\n70cm(now) 2m(75) "));

    bands.AddTimed(W("  6 m "), W("2020-01-04 09:00:00"), now, 300);
    // Entries run from the shortest wait to the longest and break after three. The label's y moves
    // up 20 for the second line, from 300 - 50 to 300 - 70.
    label = bands.AddTimed(W(" 23 cm"), W("2020-01-04 08:30:00"), now, 300);
    EXPECT_EQ(label.text, W("Can Work on Bands (in):\n70cm(now) 23cm(30) 6m(60) \n2m(75) "));
    EXPECT_EQ(label.y, 300 - 70);  // four bands, two lines

    // A later row of the same band replaces its entry.
    label = bands.AddTimed(W("  2 m "), W("2020-01-04 09:50:00"), now, 300);
    EXPECT_EQ(bands.Entries().size(), 4u);
    EXPECT_EQ(label.text, W("Can Work on Bands (in):\n70cm(now) 23cm(30) 6m(60) \n2m(110) "));

    // A contact late on the previous day.
    CanWorkBands overnight;
    // 20 - 1430 is negative, so a day of 1440 minutes is added: 30 minutes have passed and 90
    // remain.
    label = overnight.AddTimed(W("  2 m "), W("2020-01-04 23:50:00"), 20, 300);
    EXPECT_EQ(label.text, W("Can Work on Bands (in):\n2m(90) "));
}

TEST(LoggingRulesCanWork, TarquellThreeHourBlocks)
{
    struct Case { const char* contact; const char* clock; bool listed; };
    // Blocks start at hours 1, 4, 7 and so on up to 22, with midnight counted as hour 24. A band
    // is listed when the current block starts at least 6 hours after the contact's: 02:30 is in
    // block 1 and 07:05 in block 7. The difference is not wrapped past midnight, so block 7 minus
    // block 22 does not qualify.
    const std::vector<Case> cases = {
        {"2020-01-04 02:30:00", "04:30:00", false},  // one block back
        {"2020-01-04 02:30:00", "07:03:00", false},  // first five minutes of a block
        {"2020-01-04 02:30:00", "07:05:00", true},
        {"2020-01-04 02:30:00", "08:01:00", true},   // not the first hour of the block
        {"2020-01-05 00:30:00", "07:05:00", false},  // 00:30 counts as hour 24
        {"2020-01-04 21:30:00", "00:10:00", false},  // now hour 24, block 22 minus block 19
        {"2020-01-04 18:30:00", "00:10:00", true},   // block 22 minus block 16
    };
    for (const auto& c : cases) {
        CanWorkBands bands;
        const CanWorkLabel label = bands.AddBlocks(W(" 40 m "), W(c.contact), W(c.clock), 345);
        EXPECT_EQ(label.shown, c.listed) << c.contact << " at " << c.clock;
        if (c.listed) {
            EXPECT_EQ(label.text, W("Can Work on Bands:\n40m ")) << c.clock;
            EXPECT_EQ(label.y, 345 - 50);
        }
    }
}

TEST(LoggingRulesCanWork, TarquellListsHighestBandFirstFiveToALine)
{
    CanWorkBands bands;
    const char* list[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m ", "  2 m "};
    CanWorkLabel label;
    // Bands are added from the longest wave to the shortest, the reverse of the expected order, so
    // the result proves sorting. The clock also works without seconds.
    for (const char* band : list)
        label = bands.AddBlocks(W(band), W("2020-01-04 02:30:00"), W("10:30"), 345);
    EXPECT_EQ(label.text, W("Can Work on Bands:\n2m 10m 15m 20m 40m \n80m 160m "));
    EXPECT_EQ(label.y, 345 - 70);

    // A later row of a band that does not qualify takes it off the list.
    label = bands.AddBlocks(W("  2 m "), W("2020-01-04 09:30:00"), W("10:30"), 345);
    EXPECT_EQ(label.text, W("Can Work on Bands:\n10m 15m 20m 40m 80m \n160m "));

    CanWorkBands single;
    single.AddBlocks(W(" 40 m "), W("2020-01-04 02:30:00"), W("10:30"), 345);
    // Removing the last band hides the label instead of leaving a heading with no bands under it.
    label = single.AddBlocks(W(" 40 m "), W("2020-01-04 09:30:00"), W("10:30"), 345);
    EXPECT_FALSE(label.shown);
    EXPECT_TRUE(single.Entries().empty());
}
