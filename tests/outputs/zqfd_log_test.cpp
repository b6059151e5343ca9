/*
 * Checks how a field-day log becomes the text that is submitted: which contacts a section admits,
 * what the sections score, how the summary and the band pages are laid out, and how the list of
 * operators is kept in a file. Row and Form build the two inputs, the contacts and the particulars
 * of the entry. ZqLogBytes takes both and returns the finished text, which one test compares whole
 * and others search for telling fragments. The inputs are built afresh in each test, so nothing
 * carries over from one to the next.
 */
#include "outputs/zqfd_log.h"

#include <gtest/gtest.h>

namespace {

wxString U(const char* text) { return wxString::FromUTF8(text); }

// The band label heads and groups the pages, while iBand is the frequency as text that sections
// and band order go by. They are given apart, so a test can leave iBand empty.
ZqRow Row(const char* time, const char* band, const char* iBand, const char* mode, const char* call,
          const char* points, const char* status = " ", const char* heading = "", const char* name = "")
{
    ZqRow r;
    r.zDTime = time;
    r.band = band;
    r.iBand = iBand;
    r.mode = mode;
    r.callSign = call;
    r.rptSent = "59 ";
    r.nmbSent = "001";
    r.rptRcvd = "59";
    r.nmbRcvd = "002";
    r.points = points;
    r.status = status;
    r.heading = heading;
    r.name = name;
    return r;
}

// The section is padded to 17 characters, the length of "All Band/All Mode" and of the names in
// the membership test. The date is fixed text, so the signature line is the same on each run.
ZqForm Form(const char* section = "All Band/All Mode")
{
    ZqForm f;
    f.header.name = wxT("Jo Bloggs");
    f.header.address = {wxT("1 Main St"), wxT("Town"), wxT(""), wxT("3000")};
    f.header.email = wxT("jo@example.com ");
    f.header.location = wxT("Mt Hill");
    f.ownCall = wxT("VK3ABC");
    f.actvLctr = wxT("QF22AB");
    f.portStn = 1;
    f.section = PadRight(U(section), 17);
    f.today = wxT("12/12/2026");
    return f;
}

// The heading of a single operator's 20 m page; the summary test swaps one word in a copy to get
// the one for multiple operators.
const std::string Head =
    "\n\f\n\tTarquell Field Day Contest 2026\t\tCallsign:   VK3ABC\n"
    "\tSection:   24 Hour Portable Operation - Single Operator  ( 20 m )\n\n"
    "        Time   Band  Mode  Call Sign      Nmbr     Nmbr    Points  Dist   WLctr\n"
    "        (UTC)  (MHz)                      Sent     Rcvd\n\n";

}  // namespace

TEST(ZqfdLog, SectionMembership)
{
    // A true out means that the section shuts the contact out. 30 MHz belongs to H F and to
    // VHF-UHF alike. Modes are compared by case, so "cw " is outside C W, while All Mode takes
    // even "xyz".
    struct Case {
        const char* section;
        const char* iBand;
        const char* mode;
        bool out;
    } cases[] = {
        {"H F/C W          ", "14", "CW ", false},     {"H F/C W          ", "50", "CW ", true},
        {"H F/Phone        ", "28", "FM ", false},     {"H F/Phone        ", "28", "CW ", true},
        {"VHF-UHF/Digital  ", "144", "DIG", false},    {"VHF-UHF/Digital  ", "7", "DIG", true},
        {"All Band/All Mode", "1", "xyz", false},      {"All Band/C W     ", "1", "cw ", true},
        {"VHF-UHF/All Mode ", "30", "SSB", false},     {"H F/All Mode     ", "30", "SSB", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZqOutOfSection(c.section, c.iBand, c.mode), c.out) << c.section << c.iBand << c.mode;
}

TEST(ZqfdLog, SixHourWindowScoresAndSectionOrder)
{
    const std::vector<ZqRow> rows = {
        Row("2026-10-10 01:00:00", " 20 m ", "14", "CW ", "VK2AA", "2"),
        Row("2026-10-10 07:00:00", "  2 m ", "144", "SSB", "VK2BB", "10", "D"),  // 6:00:00 later: inside
        Row("2026-10-10 07:00:01", " 20 m ", "14", "SSB", "VK2CC", "100"),
    };
    EXPECT_TRUE(ZqExceedsSixHours(rows));
    EXPECT_FALSE(ZqExceedsSixHours({rows[0], rows[1]}));
    // A log without contacts gives the same answer as one that runs past six hours.
    EXPECT_TRUE(ZqExceedsSixHours({}));
    // With the six-hour flag the contact at 07:00:01 falls away and 2 + 10 = 12 remains; without
    // it the sum is 2 + 10 + 100 = 112.
    EXPECT_EQ(ZqSectionScore(U(ZqSections[3]), true, rows), 12);  // duplicates count
    EXPECT_EQ(ZqSectionScore(U(ZqSections[3]), false, rows), 112);
    EXPECT_EQ(ZqSectionScore(U(ZqSections[5]), false, rows), 100);
    const std::vector<wxString> lines = ZqSectionLines(false, rows);
    ASSERT_EQ(lines.size(), 12u);
    // The highest score comes first: 112 for all three contacts, 10 + 100 = 110 for the two on
    // SSB, 2 + 100 = 102 for the two on 14 MHz.
    EXPECT_EQ(lines[0], wxT("00112  All Band/All Mode"));
    EXPECT_EQ(lines[1], wxT("00110  All Band/Phone   "));
    EXPECT_EQ(lines[2], wxT("00102  H F/All Mode     "));
    // Equal scores: section names descending.
    EXPECT_EQ(lines[11], wxT("00000  All Band/Digital "));
    EXPECT_EQ(ZqBandList(rows), (std::vector<wxString>{wxT(" 20 m "), wxT("  2 m ")}));
    EXPECT_EQ(ZqCategoryText(true, 0, 0), wxT("Six Hour - Home Station"));
    EXPECT_EQ(ZqCategoryText(false, 1, 1), wxT("24 Hour Portable Operation - Multiple Operator"));
    EXPECT_EQ(ZqFileName(wxT("VK0QZX/P")), wxT("VK0QZX_LogToSubmit.TXT"));
}

TEST(ZqfdLog, SummaryAndOneBandPageByteForByte)
{
    ZqForm form = Form("H F/C W");
    form.multiOp = 1;
    // The blank line and the trailing blanks vanish from the printed operators, whereas the empty
    // third address line from Form is kept.
    form.header.operators = wxT("VK3AA\nVK3B\n\nVK3CCC  \n");
    const std::vector<ZqRow> rows = {
        Row("2026-10-10 01:00:00", " 20 m ", "14", "CW ", "VK2AA", "2"),
        Row("2026-10-10 01:05:00", " 20 m ", "14", "SSB", "VK2BB", "3"),
        Row("2026-10-10 01:10:30", " 20 m ", "14", "CW ", "VK2AA", "2", "D"),
    };
    // The SSB contact is outside the section: it counts in Made (3) and Avlb (2 + 3 + 2 = 7) but
    // not in Scoring (2) or Claimed (2 + 2 = 4), and dashes replace its points. The duplicate
    // counts in all four.
    const std::string expected =
        "\t\t\tTarquell Field Day Contest 2026\n\n\t\t\t\tContest   Log\n\n\tCallsign:\tVK3ABC\n\n"
        "\tName:\t\tJo Bloggs\n\n\tAddress:\t1 Main St\n\t\t\tTown\n\t\t\t\n\t\t\t3000\n"
        "\n\te-Mail:\t\tjo@example.com\n\n\tPortable Loctn:\tMt Hill\n\n\tActivtd Locatr:\tQF22AB\n"
        "\n\tCategory:\t24 Hour Portable Operation - Multiple Operator\n"
        "\n\tOperators:\tVK3AA\n\t\t\tVK3B\n\t\t\tVK3CCC\n"
        "\n\tSection:\tH F/C W          \n"
        "\n\tNo.of Contacts:\tScoring: 2\t(Made: 3)\n\n\tScore:\t\tClaimed: 4\t(Avlb: 7)"
        "\n\n\tDeclaration:\tI Hereby certify that this station was\n"
        "\t\t\toperated in accordance with the rules and\n"
        "\t\t\tspirit of the contest and that the contest\n"
        "\t\t\tmanager's decision will be accepted as final.\n\n"
        "\n\tSigned:\t\t_____ Jo Bloggs ____\t12/12/2026\n"
        "\n\n\n\tLog Created By:  VK0QZX Quon (Ver 4.13.1)\n\n" +
        std::string(Head).replace(Head.find("Single"), 6, "Multiple") +
        "        01:00   14    CW   VK2AA         59001     59002      2        \n"
        "        01:05   14   SSB   VK2BB         59001     59002   ------------\n"
        "        01:10   14    CW   VK2AA         59001     59002      2  *Dup* \n" +
        std::string(51, '\n') + "\n          Band Totals:\tContacts: 2\t\tPoints: 4\t\tPage: 2\n";
    EXPECT_EQ(ZqLogBytes(form, rows), expected);
}

TEST(ZqfdLog, GroupsPagesSixHourCutAndDistances)
{
    ZqForm form = Form();
    std::vector<ZqRow> rows;
    for (int i = 0; i < 6; ++i)
        rows.push_back(Row(wxString::Format("2026-10-10 01:%02d:00", i).utf8_str(), " 20 m ", "14", "CW ", "VK2AA", "1"));
    std::string bytes = ZqLogBytes(form, rows);
    // Rows one to five, a blank line, row six.
    EXPECT_NE(bytes.find("01:04   14    CW   VK2AA         59001     59002      1        \n\n        01:05"),
              std::string::npos);

    // Distances and locators on VHF; a second band starts a new page.
    rows = {Row("2026-10-10 01:00:00", "  6 m ", "50", "SSB", "VK2AA", "9", " ", "123/45", "QF33ab x"),
            Row("2026-10-10 01:01:00", "  6 m ", "50", "SSB", "VK2BB", "9", " ", "-150/10", "QF33"),
            Row("2026-10-10 01:02:00", " 20 m ", "14", "SSB", "VK2CC", "1")};
    bytes = ZqLogBytes(form, rows);
    // The distance is the part of the heading before the slash, and a minus sign prints as ">".
    // "QF33ab x" yields the locator QF33ab; the shorter "QF33" yields none.
    EXPECT_NE(bytes.find("   9     123   QF33ab\n"), std::string::npos);
    EXPECT_NE(bytes.find("   9  >  150\n"), std::string::npos);
    // Bands in ascending frequency: 20 m on page 2, 6 m on page 3.
    EXPECT_NE(bytes.find("Points: 1\t\tPage: 2\n\n\f"), std::string::npos);
    EXPECT_NE(bytes.find("Points: 18\t\tPage: 3\n"), std::string::npos);

    // 60 rows of one band: the first listing page's foot carries 2.
    rows.clear();
    for (int i = 0; i < 60; ++i)
        rows.push_back(Row(wxString::Format("2026-10-10 %02d:%02d:00", 1 + i / 60, i % 60).utf8_str(), " 20 m ", "14",
                           "CW ", "VK2AA", "1"));
    bytes = ZqLogBytes(form, rows);
    // A page that the band runs on from carries only its number; the band's totals wait for its
    // last page.
    EXPECT_NE(bytes.find("\t\t\t\t\t\t\tPage: 2\n\f"), std::string::npos);
    EXPECT_NE(bytes.find("Contacts: 60\t\tPoints: 60\t\tPage: 3\n"), std::string::npos);

    // A six-hour entry: the cut line once, blank score fields after it.
    form.sixHour = true;
    rows = {Row("2026-10-10 01:00:00", " 20 m ", "14", "CW ", "VK2AA", "1"),
            Row("2026-10-10 07:00:01", " 20 m ", "14", "CW ", "VK2BB", "1"),
            Row("2026-10-10 08:00:00", " 20 m ", "14", "CW ", "VK2CC", "1")};
    bytes = ZqLogBytes(form, rows);
    EXPECT_NE(bytes.find("\n        --------- End of SIX Hour Log ---------------\n\n        07:00"),
              std::string::npos);
    // The first and the last find agree only if the text stands there once, as the check above has
    // shown that it is present.
    EXPECT_EQ(bytes.find("End of SIX"), bytes.rfind("End of SIX"));
    EXPECT_NE(bytes.find("59002               \n"), std::string::npos);
    // Contacts after the cut are left out of Made too, not just out of Scoring.
    EXPECT_NE(bytes.find("Scoring: 1\t(Made: 1)"), std::string::npos);
}

TEST(ZqfdLog, PagesNumberedOnThroughBandsWorkedInTurn)
{
    // Two bands worked in turn, each over two pages: the higher band's
    // pages come after the whole of the lower one's, numbered on from it.
    std::vector<ZqRow> rows;
    // Odd numbers give 65 contacts of 1 point on 20 m, even ones 65 of 3 points on 2 m, so the
    // bands total 65 and 195 and the log 260.
    for (int i = 0; i < 130; ++i)
        rows.push_back(Row(wxString::Format("2026-10-10 %02d:%02d:00", 1 + i / 60, i % 60).utf8_str(),
                           i % 2 ? " 20 m " : "  2 m ", i % 2 ? "14" : "144", "CW ", "VK2AA", i % 2 ? "1" : "3"));
    const std::string bytes = ZqLogBytes(Form(), rows);
    std::vector<std::string> marks;
    for (std::size_t at = bytes.find("Page: "); at != std::string::npos; at = bytes.find("Page: ", at + 1))
        marks.push_back(bytes.substr(at, bytes.find('\n', at) - at));
    EXPECT_EQ(marks, (std::vector<std::string>{"Page: 2", "Page: 3", "Page: 4", "Page: 5"}));
    const std::size_t twoMetres = bytes.find("( 20 m )"), twentyTotals = bytes.find("Points: 65\t\tPage: 3\n");
    EXPECT_LT(twoMetres, twentyTotals);
    EXPECT_LT(twentyTotals, bytes.find("(  2 m )"));
    EXPECT_NE(bytes.find("Contacts: 65\t\tPoints: 195\t\tPage: 5\n"), std::string::npos);
    EXPECT_NE(bytes.find("Scoring: 130\t(Made: 130)\n\n\tScore:\t\tClaimed: 260"), std::string::npos);
}

TEST(ZqfdLog, BandsInAscendingFrequencyThenByFirstContactOnIt)
{
    // A band's place is its lowest frequency, even when that is not on its
    // first contact; bands on one frequency keep the order they were first
    // worked on it.
    const std::vector<ZqRow> rows = {
        Row("2026-10-10 01:00:00", "  2 m ", "144", "FM ", "VK2AA", "1"),
        Row("2026-10-10 01:01:00", " 20 m ", "14", "CW ", "VK2BB", "1"),
        Row("2026-10-10 01:02:00", " 15 m ", "", "CW ", "VK2CC", "1"),
        Row("2026-10-10 01:03:00", " 10 m ", "", "CW ", "VK2DD", "1"),
        Row("2026-10-10 01:04:00", " 20 m ", "14", "CW ", "VK2EE", "1"),
        Row("2026-10-10 01:05:00", "  2 m ", "", "FM ", "VK2FF", "1"),
    };
    // An empty frequency sorts below 14. The 2 m band gets one only at 01:05, so it follows 15 m
    // (01:02) and 10 m (01:03), although its first contact of all came earlier.
    const std::vector<wxString> expected = {wxT(" 15 m "), wxT(" 10 m "), wxT("  2 m "), wxT(" 20 m ")};
    EXPECT_EQ(ZqBandList(rows), expected);
}

TEST(ZqfdLog, OperatorsFileRoundTrip)
{
    for (const char* text : {"VK3AA\nVK3BB", "VK3AA\nVK3BB\n", "VK3AA\nVK3BB\n\n\n"}) {
        // However many line ends close the text, the file ends in exactly one, and reading it back
        // and writing it again changes nothing.
        const std::string bytes = ZqOperatorsFileBytes(U(text));
        EXPECT_EQ(bytes, "VK3AA\nVK3BB\n") << text;
        EXPECT_EQ(ZqOperatorsFileBytes(ZqOperatorsFromFile(bytes)), bytes);
    }
    EXPECT_EQ(ZqOperatorsFromFile("VK3AA\r\nVK3BB\r\n"), wxT("VK3AA\nVK3BB\n"));
}
