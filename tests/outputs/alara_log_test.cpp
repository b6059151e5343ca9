/*
 * Pins the ALARA log text down to the byte. Log() gives parsed contacts and Lines the line
 * expected for each, matched by index, while Form() and Header pair the entrant's data with the
 * text it must produce. The tests go from one line, through whole files built from a list of rows,
 * to a file built straight from a log database, which must agree with the row version. A change of
 * layout therefore has to be made in Lines or Header as well.
 */
#include "outputs/alara_log.h"

#include "serial_log_fixture.h"
#include "support/hostile_values.h"

#include <gtest/gtest.h>

namespace {

// Six contacts: a group of five and one more.  The expected lines are
// written column by column: time (to 14), band (to 21), mode (to 26), call
// (to 39), sent (to 47), received (to 57), name and mark (to 74), points.
const std::vector<SerialLogRow>& Log()
{
    // Built once and returned by reference, so the iterators taken from separate Log() calls in
    // the whole-file test belong to one vector.
    static const std::vector<SerialLogRow> rows = {
        Row("2026-08-01 08:05:00", " 40 m ", "SSB", "VK3ABC", "59/7", "59/12", " ", "5", "M: Bernadette Jones"),
        Row("2026-08-01 08:10:00", " E/Lnk", "VoI", "VK2ABC/QRP", "59/8", "59/A", "", "4", "N: Sue"),
        Row("2026-08-01 08:20:00", " 20 m ", "CW ", "VK4ABCDEFGHIJK/P", "599/123", "599/45", "D", "10", "O: Tom"),
        Row("2026-08-01 08:30:00", "160 m ", "SSB", "VK5XX", "59/9", "59/3", "I", "3", "C: Club Station Radio"),
        Row("2026-08-01 08:40:00", "  2 m ", "FM ", "VK7AB", "59/10", "59/1", " ", "3", "Pat"),
        Row("2026-08-01 08:50:00", " 10 m ", "AM ", "ZL1AA", "59/11", "57/2", " ", "10", "M:  Ann  "),
    };
    return rows;
}

const char* const Lines[] = {
    "        08:05 " "   7   " "SSB  " "VK3ABC       " "59 007  " "59 012    " "Bernadette (Mbr) " " 5",
    "        08:10 " "E/Lnk  " "VoIP " "VK2ABC/QRP   " "59 008  " "59 A      " "Sue (Non)        " " 4",
    // A call longer than 13 characters pushes the columns after it.
    "        08:20 " "  14   " "CW   " "VK4ABCDEFGHIJK/P" "599123" "599045   " "Tom (OM)         " "Duplicate",
    "        08:30 " " 1.8   " "SSB  " "VK5XX        " "59 009  " "59 003    " "Club Stati (Club)" "Invalid",
    "        08:40 " " 144   " "FM   " "VK7AB        " "59 010  " "59 001    " "                 " " 3",
    "        08:50 " "  28   " "AM   " "ZL1AA        " "59 011  " "57 002    " "Ann (Mbr)        " "10",
};

AlForm Form()
{
    AlForm f;
    f.header.name = wxT("Jo Bloggs");
    f.header.address = {wxT("1 Main St"), wxT("Town"), wxT(""), wxT("3000")};
    f.header.email = wxT("jo@example.com");
    f.ownCall = wxT("VK3ABC/P");
    f.category = wxT("Single Op");
    // Not the sum of the points in Log(), which is 22 without the duplicate and the invalid
    // contact: the header prints the form's figure as given.
    f.claimedScore = 27;
    f.today = wxT("12/12/2026");
    f.timeNow = wxT("09:30");
    return f;
}

// The empty third address entry still gets its own line, holding only the indent.
const std::string Header =
    "                2026  A L A R A  Contest\n\n"
    "        Callsign:       VK3ABC/P\n\n"
    "        Name:           Jo Bloggs\n\n"
    "        Address:        1 Main St\n"
    "                        Town\n"
    "                        \n"
    "                        3000\n\n"
    "        e-Mail:         jo@example.com\n\n"
    "        Category:       Single Op\n\n"
    "        Total Score:    27\n\n\n"
    "\n\tSigned:\t\t_____ Jo Bloggs ____\t12/12/2026 09:30\n"
    "\n\n\n        Log Created By:  VK0QZX Quon (Ver 4.13.1)\n\n\n\n"
    "        Time   Band  Mode  CallSign    Nmbr    Nmbr      Name          Points\n"
    "        (UTC)  (MHz)                   Sent    Rcvd\n\n";

}  // namespace

TEST(AlaraLog, ContactLines)
{
    for (std::size_t i = 0; i < Log().size(); ++i)
        EXPECT_EQ(AlLogLine(Log()[i]), Lines[i]) << i;
}

TEST(AlaraLog, WholeFileWithGroupsOfFive)
{
    std::string expected = Header;
    for (int i = 0; i < 5; ++i)
        expected += std::string(Lines[i]) + "\n";
    // The newline in front of the sixth contact is the blank line that closes the group of five.
    expected += "\n" + std::string(Lines[5]) + "\n" + "\n\n        End of log.";
    EXPECT_EQ(AlLogBytes(Form(), Log()), expected);

    // A count that is a multiple of five: the group's blank line comes
    // before the end line too.
    const std::vector<SerialLogRow> five(Log().begin(), Log().begin() + 5);
    std::string fiveExpected = Header;
    for (int i = 0; i < 5; ++i)
        fiveExpected += std::string(Lines[i]) + "\n";
    fiveExpected += "\n\n\n        End of log.";
    EXPECT_EQ(AlLogBytes(Form(), five), fiveExpected);

    // Without contacts the result is empty, not a header on its own.
    EXPECT_EQ(AlLogBytes(Form(), {}), "");
}

TEST(AlaraLog, LatinOneAndSerialEdges)
{
    // A copy, so that the shared rows stay as they are for the other tests.
    SerialLogRow r = Log()[0];
    r.name = "M: Zo\xEB";  // Latin-1, as the log is read
    r.rptSent = "599";
    r.nmbSent = "123";
    r.rptRcvd = "";
    r.nmbRcvd = "";
    const std::string line = AlLogLine(r);
    // Column 39 starts the sent field. A three-digit report leaves no gap before its number, and
    // an empty report and number print as 0 and 000.
    EXPECT_EQ(line.substr(39, 18), "599123  0  000    ");
    AlForm f = Form();
    // The form holds Unicode text, yet the file must carry the single Latin-1 byte EB, the same
    // byte that the row's name already has.
    f.header.name = wxString::FromUTF8("Zoë");
    const std::string bytes = AlLogBytes(f, {r});
    EXPECT_NE(bytes.find("Name:           Zo\xEB\n"), std::string::npos);
    EXPECT_NE(bytes.find("Zo\xEB (Mbr)"), std::string::npos);
}

TEST(AlaraLog, FileNameIsTheCallInLowerCase)
{
    // The call is cut at the slash and trailing spaces are dropped. A call that starts with a
    // parent folder gives an empty name instead of a path.
    EXPECT_EQ(AlFileName(wxT("VK0ZQ/7")), wxT("vk0zq.txt"));
    EXPECT_EQ(AlFileName(wxT("VK3ABC  ")), wxT("vk3abc.txt"));
    EXPECT_EQ(AlFileName(wxT("../VK3")), wxT(""));
}

TEST(AlaraLog, FileWrittenRowByRowFromTheLog)
{
    testing_support::MemoryLog log;
    EXPECT_EQ(AlLogBytes(Form(), log.db), "");
    // The later contact has no name and counts: nothing of the earlier
    // one's may reach its line.
    log.Add({{"sql_zDTime", wxT("2026-08-01 08:05:00")}, {"sql_Band", wxT(" 40 m ")}, {"sql_Mode", wxT("SSB")},
             {"sql_callSign", wxT("VK3ABC")}, {"sql_rptSent", wxT("59")}, {"sql_nmbSent", wxT("7")},
             {"sql_rptRcvd", wxT("59")}, {"sql_nmbRcvd", wxT("12")}, {"sql_Status", wxT(" ")},
             {"sql_Points", wxT("5")}, {"sql_Name", wxT("M: Bernadette Jones")}});
    log.Add({{"sql_zDTime", wxT("2026-08-01 08:40:00")}, {"sql_Band", wxT("  2 m ")}, {"sql_Mode", wxT("FM ")},
             {"sql_callSign", wxT("VK7AB")}, {"sql_rptSent", wxT("59")}, {"sql_nmbSent", wxT("10")},
             {"sql_rptRcvd", wxT("59")}, {"sql_nmbRcvd", wxT("1")}, {"sql_Points", wxT("3")}});
    const std::string file = AlLogBytes(Form(), log.db);
    // Both overloads must give the same bytes, whether the rows are read one at a time or
    // collected first.
    EXPECT_EQ(file, AlLogBytes(Form(), ReadSerialLogRows(log.db)));
    EXPECT_EQ(file, Header + Lines[0] + "\n" + Lines[4] + "\n\n\n        End of log.") << file;
}
