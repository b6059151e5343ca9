/*
 * Pins the contest log that XwLogBytes builds for one of two sections: section 0 takes the
 * non-digital contacts and section 1 the digital ones. The output is a summary, the contact pages,
 * and two scoring tables with the best 2 and the best 7 days. XwDays sums points per day and band,
 * XwBestDays picks the days, and the writer lays out the table from both. Further tests cover the
 * stored header settings and reading rows from the log database, where the writer must give the
 * same bytes as from rows in memory.
 */
#include "outputs/xwmc_log.h"

#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "support/db_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <algorithm>

using namespace testing_support;

namespace {

// The defaults give a contact that counts: a blank status, a heading whose part before the slash
// prints as the distance 250, and a name whose first six characters print as the worked locator.
XwRow Row(const char* time, const char* band, const char* mode, const char* call, const char* points,
          const char* status = " ", const char* heading = "250/45", const char* name = "QF33cd near hill")
{
    XwRow r;
    r.zDTime = time;
    r.band = band;
    r.mode = mode;
    r.callSign = call;
    // The trailing blank is deliberate input: the report still prints as 59 in its column.
    r.rptSent = "59 ";
    r.nmbSent = "001";
    r.rptRcvd = "57";
    r.nmbRcvd = "12";
    r.points = points;
    r.status = status;
    r.heading = heading;
    r.aLctr = "qf22ab";
    r.name = name;
    return r;
}

XwForm Form(int section = 0)
{
    XwForm f;
    f.header.name = wxT("Jo Bloggs");
    f.header.address = {wxT("1 Main St"), wxT("Town"), wxT(""), wxT("3000")};
    f.header.email = wxT("jo@example.com  ");
    f.ownCall = wxT("VK3ABC");
    f.locators = wxT("qf22ab, qf23");
    f.section = section;
    f.today = wxT("12/12/2026");
    return f;
}

// The locators of the form are given in lower case and appear here in upper case, and the blanks
// after the e-mail address are gone.
const std::string Summary =
    "\t\t\tBrenwick Memorial VHF-UHF Contest 2026\n\n\t\t\t\tSummary\n\n"
    "\tCallsign:\tVK3ABC\n\n"
    "\tName:\t\tJo Bloggs\n\n"
    "\tAddress:\t1 Main St\n\t\t\tTown\n\t\t\t\n\t\t\t3000\n"
    "\n\te-Mail:\t\tjo@example.com\n"
    "\n\tActvt Loctrs:\tQF22AB, QF23\n";

const std::string Declaration =
    "\n\n\tDeclaration:\tThe station was operated in accordance with the\n"
    "\t\t\trules of the contest and in the spirit of fair\n"
    "\t\t\tand friendly competition.  I agree to accept the\n"
    "\t\t\tContest Manager's decision as final.\n\n"
    "\n\tSigned:\t\t_____ Jo Bloggs ____\t12/12/2026\n"
    "\n\n\n\tLog Created By:  VK0QZX Quon (Ver 4.13.1)\n\n\f\n";

// Reports and numbers have separate columns here, so 59 and 001 are not run together.
const std::string Columns =
    "    Date      Time   Band  Mode  Call Sign     Nmbr       Nmbr      Points   Dist     Actv/Wrkd\n"
    "              (UTC)  (MHz)                     Sent       Rcvd                        Locators\n\n";

// The line "Log Output" stands on the first contact page alone, so that head is two lines longer
// than the later ones. The form feed is not part of it: the summary ends with one, and later pages
// need it added before the head.
std::string Head(int page, const char* section, bool first)
{
    return "\n\t\t\t\t\t\t\t\t\t\tPage: " + std::to_string(page) +
           "\n\tBrenwick Memorial VHF-UHF Contest 2026\t\tCallsign:   VK3ABC\n\tSection:   " + section + "\n\n" +
           (first ? "\t\t\t\t\tLog Output\n\n" : "") + Columns;
}

// Unlike the head of a contact page, this one brings its own form feed, since a table always
// starts a new page behind other text.
std::string TableHead(int page, const char* section, int best)
{
    return "\n\f\n\n\t\t\t\t\t\t\t\t\t\tPage: " + std::to_string(page) +
           "\n\tBrenwick Memorial VHF-UHF Contest 2026\t\tCallsign:   VK3ABC\n\n\tSection:   " + section +
           "\n\t\t\t\tScoring Table - Best " + std::to_string(best) + " Days\n\n";
}

// Across a month end: a duplicate, a contact that does not count, a digital
// contact (section B), a long call, distance 0 and a 4 mm contact.
std::vector<XwRow> SmallLog()
{
    return {
        Row("2026-01-31 23:50:00", "  2 m ", "SSB", "VK2AA", "30"),
        Row("2026-02-01 00:10:00", "  4 mm", "CW ", "VK2AA", "20", " ", "-150/10", "qf33CD"),
        Row("2026-02-01 00:20:00", "  2 m ", "SSB", "VK2AA", "30", "D"),
        Row("2026-02-01 01:00:00", "  2 m ", "DIG", "VK4BB", "10"),
        Row("2026-02-01 02:00:00", "2.2 mm", "FM ", "VK3ABC/P", "5", "I"),
        Row("2026-02-01 03:00:00", " 70 cm", "SSB", "VK7LONGCALL/MM", "0", "  ", "0/0"),
    };
}

}  // namespace

TEST(XwmcOutputLog, SectionALogByteForByte)
{
    // Section A counts three contacts for 30 + 20 + 0 = 50 points. A negative distance prints as
    // "> 150", and a distance of 0 leaves both distance and locators out. The active locator is
    // put in upper case and the worked one in lower case. The tables have no 420 column, since
    // that contact brought no points, and none for the invalid 136G contact. The empty line after
    // the fifth contact is the group separator.
    const std::string expected =
        Summary +
        "\n\tSection:\tAll bands, Non-Digital\n"
        "\n\tNo.of Contacts:\t3"
        "\n\n\tTotal Score:\t50" +
        Declaration + Head(2, "All bands, Non-Digital", true) +
        "  31/01/2026  23:50  144   SSB   VK2AA        59  001    57  012      30      250   QF22AB/qf33cd\n"
        "  01/02/2026  00:10   76G  CW    VK2AA        59  001    57  012      20    > 150   QF22AB/qf33cd\n"
        "  01/02/2026  00:20  144   SSB   VK2AA        59  001    57  012      30    *Dup*\n"
        "  01/02/2026  02:00  136G  FM    VK3ABC/P     59  001    57  012       5    *Inv*\n"
        "  01/02/2026  03:00  420   SSB   VK7LONGCALL/MM 59  001    57  012       0    \n"
        "\n"
        "\n\n\n\n" +
        TableHead(3, "All bands, Non-Digital", 2) +
        "   Day  Date\t  144\t  76\t  Daily\n"
        "       \t\t  MHz\t  GHz\t  Total\n\n"
        "   1  31/01/2026\t  30\t   0\t   30\n"
        "   2  01/02/2026\t   0\t  20\t   20\n"
        "\n   Band Total: \t  30\t  20\t   50\n\n\n\n\n" +
        TableHead(4, "All bands, Non-Digital", 7) +
        "   Day  Date\t  144\t  76\t  Daily\n"
        "       \t\t  MHz\t  GHz\t  Total\n\n"
        "   1  31/01/2026\t  30\t   0\t   30\n"
        "   2  01/02/2026\t   0\t  20\t   20\n"
        "\n   Band Total: \t  30\t  20\t   50\n\n\n\n\n";
    EXPECT_EQ(XwLogBytes(Form(0), SmallLog()), expected);
}

TEST(XwmcOutputLog, SectionBTakesOnlyDigitalContacts)
{
    const std::string file = XwLogBytes(Form(1), SmallLog());
    EXPECT_NE(file.find("\n\tSection:\tAll bands, Digital\n\n\tNo.of Contacts:\t1\n\n\tTotal Score:\t10"),
              std::string::npos);
    // The single digital contact starts the contact pages at page 2, and the table has just the
    // one band it used. No group separator comes after one row, so only the four empty lines
    // follow.
    EXPECT_NE(file.find(Head(2, "All bands, Digital", true) +
                        "  01/02/2026  01:00  144   DIG   VK4BB        59  001    57  012      10      250   "
                        "QF22AB/qf33cd\n\n\n\n\n" +
                        TableHead(3, "All bands, Digital", 2) + "   Day  Date\t  144\t  Daily\n"),
              std::string::npos)
        << file;
    // The calls of the other section must not appear even as uncounted lines.
    EXPECT_EQ(file.find("VK2AA"), std::string::npos);

    // No digital contact at all: the first head alone, tables without rows or columns.
    std::vector<XwRow> analog = SmallLog();
    // Removes the fourth row, the one digital contact of the log.
    analog.erase(analog.begin() + 3);
    const std::string empty = XwLogBytes(Form(1), analog);
    EXPECT_NE(empty.find("No.of Contacts:\t0\n\n\tTotal Score:\t0\n"), std::string::npos);
    // Without contacts the heading, the total line and the spacing remain. The table page comes
    // straight after the first head, without the four empty lines that end a page with contacts.
    const std::string table = "   Day  Date\t  Daily\n       \t\t  Total\n\n\n   Band Total: \t    0\n\n\n\n\n";
    EXPECT_NE(empty.find(Head(2, "All bands, Digital", true) + TableHead(3, "All bands, Digital", 2) + table +
                         TableHead(4, "All bands, Digital", 7) + table),
              std::string::npos)
        << empty;
}

TEST(XwmcOutputLog, EmptyLocatorsAndLocationLines)
{
    XwForm form = Form(0);
    form.locators = wxT("   ");
    form.header.email = wxT("  ");
    form.header.location = wxT("Mt Hill  ");
    // The narrow literal must hold UTF-8 for this conversion to work. The output then has one byte
    // for the character, as the check below shows.
    form.header.name = wxString::FromUTF8("Zo\u00eb");
    const std::string file = XwLogBytes(form, SmallLog());
    // Without an e-mail address its line is left out and the location follows the address
    // directly. Locators of blanks alone become "Unknown".
    EXPECT_NE(file.find("\t\t\t3000\n\n\tPortable Loctn:\tMt Hill\n\n\tActvt Loctrs:\tUnknown\n"), std::string::npos)
        << file;
    EXPECT_NE(file.find("\tName:\t\tZo\xeb\n"), std::string::npos);  // Latin-1
    EXPECT_TRUE(XwLogBytes(form, {}).empty());
}

TEST(XwmcOutputLog, BandColumnsIncludeTheFourAndTwoPointTwoMillimetreBands)
{
    struct Case {
        const char* band;
        int column;
    } cases[] = {
        {"  6 m ", 0}, {"  2 m ", 1},  {" 70 cm", 2},  {" 23 cm", 3},  {" 13 cm", 4},  {"  9 cm", 5},
        {"  6 cm", 6}, {"  3 cm", 7},  {"1.25cm", 8},  {"6.5 mm", 9},  {"  4 mm", 10}, {"2.5 mm", 11},
        {"2.2 mm", 12}, {"1.25mm", 13}, {" 20 m ", -1}, {"=>1mm", -1},  {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XwBandColumn(c.band), c.column) << c.band;

    const std::vector<XwRow> rows = {
        Row("2026-01-10 01:00:00", "2.2 mm", "CW ", "VK2AA", "40"),
        Row("2026-01-10 02:00:00", "  4 mm", "CW ", "VK2AB", "30"),
        Row("2026-01-10 03:00:00", " 20 m ", "CW ", "VK2AC", "7"),  // no column, still in the day total
    };
    const std::string file = XwLogBytes(Form(0), rows);
    EXPECT_NE(file.find("  136G  CW "), std::string::npos);
    EXPECT_NE(file.find("  ????  CW "), std::string::npos);
    // The columns follow the band order, not the log: 76 comes before 136 although the 2.2 mm
    // contact was made first. The total is 30 + 40 + 7 = 77, so it can be more than the sum of the
    // columns shown.
    EXPECT_NE(file.find("   Day  Date\t  76\t 136\t  Daily\n       \t\t  GHz\t GHz\t  Total\n\n"
                        "   1  10/01/2026\t  30\t  40\t   77\n\n   Band Total: \t  30\t  40\t   77\n"),
              std::string::npos)
        << file;
}

TEST(XwmcOutputLog, DayTableCountsOnlyContactsThatCount)
{
    const std::vector<XwRow> rows = {
        Row("2026-01-01 10:00:00", "  2 m ", "SSB", "VK2AA", "9"),
        Row("2026-01-01 11:00:00", "  2 m ", "SSB", "VK2AA", "9", "D"),
        Row("2026-01-01 12:00:00", "  6 m ", "SSB", "VK3ABC", "4", "I "),
        Row("2026-01-01 13:00:00", "  6 m ", "DIG", "VK2BB", "6"),
        Row("2026-01-31 23:59:00", "  6 m ", "CW ", "VK2CC", "2"),    // day 30: last day of the table
        Row("2026-02-01 00:00:00", "  6 m ", "CW ", "VK2DD", "100"),  // day 31: in the log, in no table
    };
    // Days are numbered from the date of the first contact, here 2026-01-01, so 2026-01-31 has
    // index 30. Cells are indexed by day and then by band column, where 6 m is 0 and 2 m is 1.
    const XwDayTable a = XwDays(0, rows);
    EXPECT_EQ(a.totals[0], 9);
    EXPECT_EQ(a.cells[0][1], 9);
    EXPECT_EQ(a.cells[0][0], 0);
    EXPECT_EQ(a.totals[30], 2);
    // The same rows seen from section B: the digital contact on 6 m is the one left, and it goes
    // to another cell than the 2 m points.
    const XwDayTable b = XwDays(1, rows);
    EXPECT_EQ(b.totals[0], 6);
    EXPECT_EQ(b.cells[0][0], 6);

    const std::string file = XwLogBytes(Form(0), rows);
    // The summary counts 9 + 2 + 100 = 111 points from three contacts, while the tables reach only
    // 11, because the contact of day 31 has no place in them. The two totals are therefore not
    // meant to agree.
    EXPECT_NE(file.find("No.of Contacts:\t3\n\n\tTotal Score:\t111"), std::string::npos);
    EXPECT_NE(file.find("VK2DD"), std::string::npos);
    EXPECT_NE(file.find("\n   Band Total: \t   2\t   9\t   11\n"), std::string::npos) << file;
}

TEST(XwmcOutputLog, BestDaysTakeTheHighestTotalsWithTiesToTheEarlierDay)
{
    // Only the totals are filled in, as the choice of days does not need the cells. Days not set
    // here count as empty.
    XwDayTable t;
    t.totals[0] = 10;
    t.totals[3] = 50;
    t.totals[5] = 10;
    t.totals[8] = 20;
    // The result holds day indexes in date order, not in order of points. The tables can therefore
    // print the days as they come.
    EXPECT_EQ(XwBestDays(t, 2), (std::vector<int>{3, 8}));
    EXPECT_EQ(XwBestDays(t, 3), (std::vector<int>{0, 3, 8}));  // 0 and 5 tie: the earlier day
    EXPECT_EQ(XwBestDays(t, 7), (std::vector<int>{0, 3, 5, 8}));  // empty days left out
    for (int d = 10; d < 20; ++d)
        t.totals[d] = 15;
    // The days with 50 and 20 points leave five places for ten days of 15 points, and the earliest
    // five get them. The days with 10 points, chosen before, drop out.
    EXPECT_EQ(XwBestDays(t, 7), (std::vector<int>{3, 8, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(XwBestDays(XwDayTable{}, 7).empty());

    // One day of contacts: both tables show the one row.
    const std::string file = XwLogBytes(Form(0), {Row("2026-01-10 01:00:00", "  2 m ", "SSB", "VK2AA", "12")});
    const std::string row = "   1  10/01/2026\t  12\t   12\n";
    const std::size_t first = file.find(row);
    ASSERT_NE(first, std::string::npos) << file;
    // The second search starts one character after the first hit, so it has to find the row of the
    // other table.
    EXPECT_NE(file.find(row, first + 1), std::string::npos);
}

TEST(XwmcOutputLog, FirstLogPageTakesFortyThreeContacts)
{
    std::vector<XwRow> rows;
    // The calls run from VK2A10 to VK2A53, so each row can be found by its call. The 43rd is
    // VK2A52 and the 44th VK2A53.
    for (int i = 0; i < 44; ++i) {
        const std::string call = "VK2A" + std::to_string(10 + i);
        rows.push_back(Row("2026-01-10 01:00:00", "  2 m ", "SSB", call.c_str(), "3"));
    }
    const std::string file = XwLogBytes(Form(0), rows);
    const std::string pageThree =
        "\n\f\n" + Head(3, "All bands, Non-Digital", false) + "  10/01/2026  01:00  144   SSB   VK2A53 ";
    const std::size_t at = file.find(pageThree);
    ASSERT_NE(at, std::string::npos) << file;
    // The 43rd row ends page 2, after eight group separators.
    EXPECT_EQ(file.find('\n', file.find("VK2A52 ")) + 1, at);
    const std::size_t pageTwo = file.find(Head(2, "All bands, Non-Digital", true));
    const std::string body = file.substr(pageTwo, at - pageTwo);
    // The head of the first page has 10 line feeds. A separator comes after each five contacts,
    // and 43 contacts have eight full groups.
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 10 + 43 + 8);
    // Page 3 has points: four empty lines, then the tables as pages 4 and 5.
    EXPECT_NE(file.find("VK2A53       59  001    57  012       3      250   QF22AB/qf33cd\n\n\n\n\n" +
                        TableHead(4, "All bands, Non-Digital", 2)),
              std::string::npos);
    EXPECT_NE(file.find(TableHead(5, "All bands, Non-Digital", 7)), std::string::npos);
}

TEST(XwmcOutputLog, FileNamesPerSection)
{
    // The letter at the end tells the sections apart, so the files for both can lie in one
    // directory. What follows the slash in the call is dropped, and a call that gives no usable
    // name leads to an empty result.
    EXPECT_EQ(XwFileName(wxT("VK3ABC/P"), 0), wxT("VK3ABC_A.TXT"));
    EXPECT_EQ(XwFileName(wxT("VK3ABC"), 1), wxT("VK3ABC_B.TXT"));
    EXPECT_TRUE(XwFileName(wxT("../X"), 0).empty());
    EXPECT_TRUE(XwInSection(1, "DIG"));
    EXPECT_FALSE(XwInSection(0, "DIG"));
    EXPECT_TRUE(XwInSection(0, "FM "));
}

TEST(XwmcOutputLog, HeaderKeysAndTheStationsNameBeforeTheGlobalOne)
{
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/quon.ini"));
    settings.Write(Key::GlobalName, wxT("Global Jo"));
    // Nothing is stored for the station yet, so its name falls back to the global one. An empty
    // station path gives the global name too.
    EXPECT_EQ(ReadXwHeader(settings, wxT("/VK3ABC/")).name, wxT("Global Jo"));
    EXPECT_EQ(XwStoredName(settings, wxString()), wxT("Global Jo"));

    OutputHeader h;
    h.name = wxT("Jo Bloggs");
    h.address = {wxT("1 Main St"), wxT("Town"), wxT("State"), wxT("3000")};
    h.email = wxT("jo@example.com");
    h.location = wxT("Mt Hill");
    // Writing the station's header must change its own keys only. The global name is read again
    // below to prove it was not replaced.
    WriteXwHeader(settings, wxT("/VK3ABC/"), h);
    const OutputHeader back = ReadXwHeader(settings, wxT("/VK3ABC/"));
    EXPECT_EQ(back.name, wxT("Jo Bloggs"));
    EXPECT_EQ(back.address, h.address);
    EXPECT_EQ(back.email, h.email);
    EXPECT_EQ(back.location, wxT("Mt Hill"));
    EXPECT_EQ(settings.Read(SettingKey{"/VK3ABC/Loctn", ""}), wxT("Mt Hill"));
    EXPECT_EQ(settings.Read(Key::GlobalName), wxT("Global Jo"));
    // The post code stays out of the fourth address line of other logs.
    EXPECT_EQ(settings.Read(SettingKey{"/VK3ABC/PostCode", ""}), wxT("3000"));
    EXPECT_EQ(settings.Read(SettingKey{"/VK3ABC/Adrs4", ""}), wxString());
    settings.Write(SettingKey{"/VK3ABC/Adrs4", ""}, wxT("Australia"));
    WriteXwHeader(settings, wxT("/VK3ABC/"), h);
    EXPECT_EQ(settings.Read(SettingKey{"/VK3ABC/Adrs4", ""}), wxT("Australia"));
    // Another station still sees the global name.
    EXPECT_EQ(XwStoredName(settings, wxT("/VK4XY/")), wxT("Global Jo"));
}

class XwmcOutputRows : public ContestFolderTest {};

TEST_F(XwmcOutputRows, ReadInTimeOrderAsLatin1WithEmptyNulls)
{
    OpenLogTable();
    FreeContestDb();
    {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_Points, sql_Status, sql_Name, "
            "sql_Seq) VALUES (?, '  2 m ', 'SSB', ?, '12', ' ', ?, ?);");
        // The later contact is inserted first and gets the lower sequence number. Reading by
        // insertion or by sequence would therefore give the wrong order.
        const char* values[][3] = {{"2026-01-10 02:00:00", "VK2BB", "QF33 Br\u00e4u"},
                                   {"2026-01-10 01:00:00", "VK2AA", "QF44"}};
        int seq = 1;
        for (const auto& v : values) {
            st.Bind(1, wxString::FromUTF8(v[0]));
            st.Bind(2, wxString::FromUTF8(v[1]));
            st.Bind(3, wxString::FromUTF8(v[2]));
            st.Bind(4, wxString::Format(wxT("%d"), seq++));
            st.ExecuteUpdate();
            // SQLite takes no new bindings on a statement that has been run until it is reset, so
            // this has to come before the next pass.
            st.Reset();
        }
    }
    // The use that inserted the rows ended with its block. Reading goes through a new one.
    ContestDbUse use;
    const std::vector<XwRow> rows = ReadXwRows(use.db());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].callSign, "VK2AA");
    // Two bytes of UTF-8 for the letter have become the single byte e4. The escape ends there
    // because u is not a hexadecimal digit.
    EXPECT_EQ(rows[1].name, "QF33 Br\xe4u");
    EXPECT_EQ(rows[1].heading, "");  // NULL
    EXPECT_EQ(rows[1].band, "  2 m ");
}

TEST_F(XwmcOutputRows, FileWrittenRowByRowFromTheLog)
{
    OpenLogTable();
    FreeContestDb();
    ContestDbUse use;
    // The table exists but is empty, and that gives an empty text just as an empty list of rows
    // does.
    EXPECT_TRUE(XwLogBytes(Form(0), use.db()).empty());
    // The later contact has no distance: nothing of the earlier one's may
    // reach its line.
    use.db().ExecuteUpdate(
        "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_Points, sql_Status, sql_Heading, "
        "sql_ALctr, sql_Name, sql_Seq) VALUES "
        "('2026-01-10 01:00:00', '  2 m ', 'SSB', 'VK2AA', '12', ' ', '250/45', 'qf22ab', 'QF33cd hill', 1), "
        "('2026-01-10 02:00:00', '  2 m ', 'SSB', 'VK2BB', '7', ' ', NULL, NULL, NULL, 2);");
    const std::string file = XwLogBytes(Form(0), use.db());
    // Rows taken one at a time from the database must produce the same text as the full list read
    // first.
    EXPECT_EQ(file, XwLogBytes(Form(0), ReadXwRows(use.db())));
    EXPECT_NE(file.find("VK2AA        0   000    0   000      12      250   QF22AB/qf33cd\n"), std::string::npos)
        << file;
    // The line ends after the points, with no distance and no locators. A heading kept from the
    // first contact would show up as 250 here.
    EXPECT_NE(file.find("VK2BB        0   000    0   000       7    \n"), std::string::npos) << file;
    EXPECT_NE(file.find("\tNo.of Contacts:\t2\n\n\tTotal Score:\t19\n"), std::string::npos);
}
