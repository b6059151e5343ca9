/*
 * Pins the field day log that WqLogBytes builds from a station form and its contacts, and the
 * small file that keeps the operators between sessions. The log has three parts in a fixed order:
 * a summary with the counts per band and mode, a page of calls claimed as branch points, and the
 * contact pages, 80 m before 40 m. WqCount supplies the numbers, and the form decides the station
 * wording and the operator and equipment rows. Helpers build rows, heads and runs of blanks, so
 * expected texts can be put together piece by piece.
 */
#include "outputs/wqfd_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

wxString U(const char* text) { return wxString::FromUTF8(text); }
std::string Blanks(std::size_t n) { return std::string(n, ' '); }
// These are line feeds, used for the empty lines that fill a page. Form feeds are written out as
// \f where they are expected.
std::string Feeds(std::size_t n) { return std::string(n, '\n'); }

// The received number may carry the branch after a slash, as in 005/05. The last argument is the
// multiplier mark: branch, mode and band run together at fixed widths, as in "05SSB 80 m ". The
// default of one blank means no multiplier, and the call then prints without asterisks.
WqRow Row(const char* time, const char* band, const char* mode, const char* call, const char* rcvd,
          const char* status, const char* points, const char* nPref = " ")
{
    WqRow r;
    r.zDTime = time;
    r.band = band;
    r.mode = mode;
    r.callSign = call;
    r.rptSent = mode[0] == 'C' ? "599" : "59";
    r.nmbSent = "001";
    r.rptRcvd = r.rptSent;
    r.nmbRcvd = rcvd;
    r.status = status;
    r.points = points;
    r.nPref = nPref;
    return r;
}

WqForm ZlForm()
{
    WqForm f;
    f.header.name = wxT("Jo Bloggs");
    f.header.address = {wxT("1 Main St"), wxT("Hamilton"), wxT(""), wxT("3200")};
    f.header.email = wxT("jo@example.nz  ");
    f.ownCall = wxT("ZL1ABC");
    f.zlStation = true;
    f.branch = wxT("12");
    // 1 makes the section line say Field Station. The overseas test sets 0 and gets Home Station.
    f.portStn = 1;
    f.category = wxT("Multi-Op");
    f.ops.members = {wxT("Jo Bloggs ZL1ABC"), wxT("Ann Lee ZL1AL")};
    f.ops.senior = wxT("Jo Bloggs");
    f.ops.nonMembers = {wxT("Tim")};
    // Equipment lines share their rows with the power, which stands to the right of the first one.
    f.ops.equipment = {wxT("FT-991A"), wxT("Dipole")};
    f.ops.power = wxT("100 W");
    f.today = wxT("12/12/2026");
    return f;
}

// Page numbers run on from the 80 m pages to the 40 m pages, so callers pass the number expected
// across both bands. The station text is replaceable because a station without a branch name gets
// other wording.
std::string PageHead(int page, const char* station = "Callsign:  ZL1ABC   12  Hamilton ARC")
{
    return "\n\tNZART Felsk Field Day Contest                             Page:  " + std::to_string(page) + "\n\t" +
           station +
           "\n\n\tDate        Time   Call Sign    Mode  Band    Nmbr      Nmbr      Points\n"
           "\t(UTC)       (UTC)                     (MHz)   Sent      Rcvd\n\n";
}

const std::string BranchHead =
    "\n\t               LIST OF CALLSIGNS CLAIMED AS BRANCH POINTS\n"
    "\n\tBRANCH                   80 PHONE      80 CW       40 PHONE      40 CW"
    "\n\t  No.   BRANCH NAME      CALLSIGN     CALLSIGN     CALLSIGN     CALLSIGN\n";

// A contact page of 80 m: `count` contacts of one hour.
std::vector<WqRow> OneHour(int count, const char* band = " 80 m ", int hour = 1)
{
    std::vector<WqRow> rows;
    // The index is spread over minutes and seconds, so up to 60 contacts share minute 00. The log
    // prints no seconds, which makes their lines identical.
    for (int i = 0; i < count; ++i)
        rows.push_back(Row(wxString::Format("2026-02-07 %02d:%02d:%02d", hour, i / 60, i % 60).utf8_str(), band,
                           "CW ", "ZL2AAA", "005/05", "", "5"));
    return rows;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    // The search resumes one character after the start of each hit, so overlapping hits would be
    // counted too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(FelskOutputLog, SmallLogByteForByte)
{
    // Five of the seven contacts count. Their points are 3 + 5 + 10 + 3 + 5 = 26, and the three
    // marks among them give 26 x 3 = 78. The duplicate and the invalid contact add nothing to the
    // summary but keep their lines on the contact pages.
    const std::vector<WqRow> rows = {
        Row("2026-02-07 01:05:00", " 80 m ", "SSB", "ZL2AAA", "005/05", "", "3", "05SSB 80 m "),
        Row("2026-02-07 01:20:00", " 80 m ", "CW ", "ZL3BBB", "010/02", "", "5", "02CW  80 m "),
        Row("2026-02-07 01:40:00", " 80 m ", "SSB", "ZL2AAA", "006/05", "D", ""),
        Row("2026-02-07 02:10:00", " 80 m ", "SSB", "VK2XYZ", "007", " ", "10"),
        Row("2026-02-07 03:00:00", " 40 m ", "FM ", "ZL4CCC", "003/05", "", "3", "05FM  40 m "),
        Row("2026-02-07 03:30:00", " 40 m ", "CW ", "ZL1ABC", "009/12", "I", ""),
        Row("2026-02-07 04:00:00", " 20 m ", "CW ", "ZL5DDD", "004/07", "", "5"),
    };
    // The left column of the operator and equipment rows is 40 wide: the 16 characters of the
    // first operator need 24 blanks, and the 7 of FT-991A need 33. The padding stays even where
    // nothing follows on the right.
    const std::string summary =
        "\t            NEW ZEALAND ASSOCIATION OF RADIO TRANSMITTERS (INC)\n\n"
        "\t              FELSK MEMORIAL FIELD DAY CONTEST for 2026\n\n\n"
        "\tCALLSIGN:\tZL1ABC               BRANCH:  Hamilton ARC\n\n"
        "\tNAME:\t\tJo Bloggs\n\n"
        "\tADDRESS:\t1 Main St\n\t\t\tHamilton\n\t\t\t\n\t\t\t3200\n"
        "\n\te-MAIL:\t\tjo@example.nz\n"
        "\n\tSECTION: Field Station - Multi-Op\n"
        "\n\tNZART MEMBER OPERATORS:                 NON-MEMBER OPERATORS:"
        "\n\tJo Bloggs ZL1ABC" + Blanks(24) + "Tim"
        "\n\tAnn Lee ZL1AL" + Blanks(27) +
        "\n\n\tSENIOR OPERATOR:   Jo Bloggs"
        "\n\n\tTotal Number.of Contacts:    5\n"
        "\n\tBAND &      NUM of    UNIT    CONTACT         BAND &    BRANCH"
        "\n\t MODE     CONTACTS    VALUE   POINTS           MODE      MULTS"
        "\n\t80 Phone       1       x 3  =     3           80 PH         1"
        "\n\t80 C W         1       x 5  =     5           80 CW         1"
        "\n\t80 O'seas      1       x10  =    10"
        "\n\t40 Phone       1       x 3  =     3           40 PH         1"
        "\n\t40 C W         1       x 5  =     5           40 CW         0"
        "\n\t40 O'seas      0       x10  =     0\n"
        "\n\t                      Total                     Total"
        "\n\t             Contact Points:     26      Branch Mults:      3"
        "\n\n\t               TOTAL POINTS:     78"
        "\n\n\tEQUIPMENT USED                          POWER OUTPUT"
        "\n\tFT-991A" + Blanks(33) + "100 W"
        "\n\tDipole" + Blanks(34) +
        "\n\n\tDeclaration:\tCERTIFIED THAT ALL FIELD DAY RULES WERE OBSERVED\n\n"
        "\n\tSigned1:\t\t___________________________\t12/12/2026\n\n"
        "\n\tSigned2:\t\t___________________________"
        "\n\n\n\tLog Created By:  VK0QZX Quon (Ver 4.13.1)\n\n"
        "\n\f\n";
    // FM is phone: ZL4CCC in the 40 PHONE column.
    const std::string branches = BranchHead +
                                 "\n\t  02  Auckland ARC" + Blanks(21) + "ZL3BBB" + Blanks(20) +
                                 "\n\t  05  Christchurch ARC" + Blanks(4) + "ZL2AAA" + Blanks(20) + "ZL4CCC" +
                                 Blanks(7) + Feeds(51) + "\n\f\n";
    // The 20 m contact counts in the 40 m classes but has no page; FM shows as FM.
    const std::string pages =
        PageHead(1) +
        "\t2026-02-07   01:05  *ZL2AAA*    SSB   3.5   59001     59005/05       3\n"
        "\t2026-02-07   01:20  *ZL3BBB*    CW    3.5   599001    599010/02      5\n"
        "\t2026-02-07   01:40   ZL2AAA     SSB   3.5   59001     59006/05    *Dup*\n"
        "\n"
        "\t2026-02-07   02:10   VK2XYZ     SSB   3.5   59001     59007         10\n" +
        Feeds(49) + "\f" + PageHead(2) +
        "\t2026-02-07   03:00  *ZL4CCC*    FM     7    59001     59003/05       3\n"
        "\t2026-02-07   03:30   ZL1ABC     CW     7    599001    599009/12   *Inv*\n" +
        Feeds(52);
    const std::string bytes = WqLogBytes(ZlForm(), rows);
    // The summary is compared by itself first, so a difference there is told apart from one in the
    // pages behind it.
    EXPECT_EQ(bytes.substr(0, summary.size()), summary);
    EXPECT_EQ(bytes, summary + branches + pages);
    EXPECT_EQ(WqLogBytes(ZlForm(), {}), "");
}

TEST(FelskOutputLog, CountingClassesAndMultipliers)
{
    // Each case is one contact and the class it must land in. SSB, AM and DIG are phone, and 20 m
    // falls in the 40 m classes. A call from outside New Zealand goes to overseas whatever its
    // mode. The last field is the expected number of multipliers.
    struct Case {
        const char* band;
        const char* mode;
        const char* call;
        const char* status;
        const char* nPref;
        int phone80, cw80, os80, phone40, cw40, os40, mults;
    } cases[] = {
        {" 80 m ", "SSB", "ZL2AA", "", "05SSB 80 m ", 1, 0, 0, 0, 0, 0, 1},
        {" 80 m ", "AM ", "ZL2AA", " ", "", 1, 0, 0, 0, 0, 0, 0},
        {" 80 m ", "CW ", "ZL2AA", "  ", "05CW  80 m ", 0, 1, 0, 0, 0, 0, 1},
        {" 80 m ", "CW ", "VK2AA", "", "05CW  80 m ", 0, 0, 1, 0, 0, 0, 0},  // overseas: no multiplier
        {" 40 m ", "DIG", "ZL2AA", "", "", 0, 0, 0, 1, 0, 0, 0},
        {" 20 m ", "CW ", "ZL2AA", "", "", 0, 0, 0, 0, 1, 0, 0},
        {" 40 m ", "SSB", "K1AA", "", "", 0, 0, 0, 0, 0, 1, 0},
        {" 80 m ", "SSB", "ZL2AA", "D", "05SSB 80 m ", 0, 0, 0, 0, 0, 0, 0},
        {" 40 m ", "CW ", "ZL2AA", "I", "", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The stored points are 99 in each case, a value that none of the classes is worth, so
        // using them by mistake would show in the result.
        const WqScore s = WqCount({Row("2026-02-07 01:00:00", c.band, c.mode, c.call, "1/05", c.status, "99", c.nPref)});
        // The expected total follows from the class columns: 1 where the contact counts, 0 for the
        // duplicate and the invalid one.
        const int counted = c.phone80 + c.cw80 + c.os80 + c.phone40 + c.cw40 + c.os40;
        EXPECT_EQ(s.contacts, counted) << c.band << c.mode << c.call << c.status;
        // Index 0 of these arrays is 80 m and index 1 is 40 m.
        EXPECT_EQ(s.phone[0], c.phone80) << c.mode << c.call;
        EXPECT_EQ(s.cw[0], c.cw80) << c.mode << c.call;
        EXPECT_EQ(s.overseas[0], c.os80) << c.call;
        EXPECT_EQ(s.phone[1], c.phone40) << c.mode << c.band;
        EXPECT_EQ(s.cw[1], c.cw40) << c.band;
        EXPECT_EQ(s.overseas[1], c.os40) << c.call;
        EXPECT_EQ(s.Multipliers(), c.mults) << c.mode << c.call << c.status;
        // The stored points take no part.
        EXPECT_EQ(s.Points(), 3 * (c.phone80 + c.phone40) + 5 * (c.cw80 + c.cw40) + 10 * (c.os80 + c.os40));
    }
}

TEST(FelskOutputLog, ContactPagesBreakAtFiftyFourRowsAndHourSeparators)
{
    WqForm form = ZlForm();
    // 55 contacts of one hour: 54 fill page 1, the 55th starts page 2.
    std::string bytes = WqLogBytes(form, OneHour(55));
    const std::string row = "\t2026-02-07   01:00   ZL2AAA     CW    3.5   599001    599005/05      5\n";
    std::size_t first = bytes.find(PageHead(1));
    ASSERT_NE(first, std::string::npos);
    std::size_t second = bytes.find("\f" + PageHead(2));
    ASSERT_NE(second, std::string::npos);
    // Cuts out what lies between the two page heads. The form feed before the second head is left
    // out as well, because the position found is that of the form feed.
    const std::string page1 = bytes.substr(first + PageHead(1).size(), second - first - PageHead(1).size());
    EXPECT_EQ(std::count(page1.begin(), page1.end(), '\n'), 54);
    // Contacts within one hour have no separator, so two line feeds in a row must not occur.
    EXPECT_EQ(page1.find("\n\n"), std::string::npos);
    // Page 2: one row and 53 empty lines, then the form feed after 80 m; no 40 m pages.
    const std::string tail = bytes.substr(second + 1 + PageHead(2).size());
    EXPECT_EQ(tail, "\t2026-02-07   01:00   ZL2AAA     CW    3.5   599001    599005/05      5\n" + Feeds(53) + "\f");
    EXPECT_EQ(row.size(), tail.find('\n') + 1);

    // An hour separator takes a row's place: 53 contacts then fill page 1.
    std::vector<WqRow> rows = OneHour(30);
    for (const WqRow& r : OneHour(24, " 80 m ", 2))
        rows.push_back(r);
    bytes = WqLogBytes(form, rows);
    second = bytes.find("\f" + PageHead(2));
    ASSERT_NE(second, std::string::npos);
    const std::string separated = bytes.substr(0, second);
    EXPECT_EQ(Count(separated, "\t2026-02-07   "), 53u);
    // Matching the end of a contact line before the empty line keeps the page head, which also
    // ends in an empty line, from being counted.
    EXPECT_EQ(Count(separated, "   5\n\n\t2026-02-07   02:00"), 1u);
    EXPECT_EQ(Count(bytes.substr(second), "\t2026-02-07   02:"), 1u);

    // 80 m empty: no 80 m page and no form feed; 40 m starts at page 1.
    bytes = WqLogBytes(form, OneHour(1, " 40 m "));
    // The first three characters end the branch page, so the 40 m page must follow it directly.
    EXPECT_NE(bytes.find("\n\f\n" + PageHead(1)), std::string::npos);
    EXPECT_EQ(bytes.find("Page:  2"), std::string::npos);
    // The last character is a line feed, not a form feed: 40 m pages are filled up but not closed
    // with one.
    EXPECT_EQ(bytes.back(), '\n');
    // 40 m continues the 80 m page numbers.
    rows = OneHour(55);
    // 55 contacts on 80 m take pages 1 and 2, so the single 40 m contact must appear on page 3.
    rows.push_back(OneHour(1, " 40 m ", 5).front());
    bytes = WqLogBytes(form, rows);
    EXPECT_NE(bytes.find("\f" + PageHead(3)), std::string::npos);
}

TEST(FelskOutputLog, OverseasStationAndWideColumns)
{
    WqForm form = ZlForm();
    form.zlStation = false;
    form.branch = wxT("");
    form.portStn = 0;
    form.ops.members.clear();
    form.ops.nonMembers.clear();
    form.ops.senior.clear();
    form.ops.equipment.clear();
    // Blanks alone must be treated like an empty text, both here and for the e-mail, whose line
    // then disappears.
    form.ops.power = wxT("   ");
    form.header.email = wxT("  ");
    const std::vector<WqRow> rows = {
        Row("2026-02-07 01:05:00", " 80 m ", "CW ", "ZL2AAA/QRP1", "005/05", "", "5", "05CW  80 m "),
    };
    const std::string bytes = WqLogBytes(form, rows);
    EXPECT_NE(bytes.find("\tCALLSIGN:\tZL1ABC               (Overseas)\n\n\tNAME:"), std::string::npos);
    EXPECT_EQ(bytes.find("e-MAIL"), std::string::npos);
    EXPECT_NE(bytes.find("\n\tSECTION: Home Station - Multi-Op\n"
                         "\n\tNZART MEMBER OPERATORS:                 NON-MEMBER OPERATORS:"
                         "\n\n\tTotal Number.of Contacts:    1\n"),
              std::string::npos);
    // The row for the senior operator is left out when there is none, as are the operator rows
    // above it.
    EXPECT_EQ(bytes.find("SENIOR"), std::string::npos);
    // Its New Zealand contacts still give multipliers.
    EXPECT_NE(bytes.find("80 CW         1"), std::string::npos);
    // No equipment and a blank power box: no equipment row.
    EXPECT_NE(bytes.find("POWER OUTPUT\n\n\tDeclaration"), std::string::npos);
    // No branch name: the page head says Home Station; a long marked call is written whole.
    EXPECT_NE(bytes.find(PageHead(1, "Callsign:  ZL1ABC   Home Station") +
                         "\t2026-02-07   01:05  *ZL2AAA/QRP1*  CW    3.5   599001"),
              std::string::npos);

    // Operator and equipment lines are fitted to 40 and the rows cut to 80.
    form = ZlForm();
    // The member is cut to 39 characters plus one blank, so the columns never touch. The
    // non-member is cut to 40, which brings the row to 80. Sue stands on a second row behind 40
    // blanks, because the left column has run out of entries.
    form.ops.members = {U(std::string(45, 'M').c_str())};
    form.ops.nonMembers = {U(std::string(50, 'N').c_str()), wxT("Sue")};
    // With no equipment but a power value, one row is still written: 40 blanks and the power.
    form.ops.equipment = {};
    const std::string wide = WqLogBytes(form, rows);
    EXPECT_NE(wide.find("\n\t" + std::string(39, 'M') + " " + std::string(40, 'N') + "\n\t" + Blanks(40) + "Sue\n"),
              std::string::npos);
    EXPECT_NE(wide.find("POWER OUTPUT\n\t" + Blanks(40) + "100 W\n"), std::string::npos);
}

TEST(FelskOutputLog, BranchPageGroupsByBranchNumber)
{
    // The later call of a branch and column replaces the earlier one; the
    // page is filled to its length.
    std::vector<WqRow> rows = {
        Row("2026-02-07 01:00:00", " 80 m ", "CW ", "ZL2AA", "1/05", "", "5", "05CW  80 m "),
        Row("2026-02-07 01:01:00", " 40 m ", "CW ", "ZL2BB", "1/05", "", "5", "05CW  40 m "),
        Row("2026-02-07 01:02:00", " 80 m ", "SSB", "ZL2CC", "1/31", "", "3", "31SSB 80 m "),
        Row("2026-02-07 01:03:00", " 80 m ", "CW ", "ZL2DD", "1/05", "", "5", "05CW  80 m "),
        Row("2026-02-07 01:04:00", " 80 m ", "CW ", "ZL2EE", "1/07", "D", "", "07CW  80 m "),
    };
    const std::string bytes = WqLogBytes(ZlForm(), rows);
    const std::size_t at = bytes.find(BranchHead);
    ASSERT_NE(at, std::string::npos);
    // The page is the text after the head up to the closing form feed. The search for that mark
    // starts at the head, as the summary before it ends with the same characters.
    const std::string page = bytes.substr(at + BranchHead.size(), bytes.find("\n\f\n", at) - at - BranchHead.size());
    EXPECT_NE(page.find("\n\t  05  Christchurch ARC" + Blanks(17) + "ZL2DD" + Blanks(21) + "ZL2BB"), std::string::npos);
    EXPECT_EQ(page.find("ZL2AA"), std::string::npos);
    EXPECT_EQ(page.find("ZL2EE"), std::string::npos);  // a duplicate claims nothing
    EXPECT_NE(page.find("\n\t  31  "), std::string::npos);
    // Two branch rows plus 51 empty lines. The sum stays at 53 however many rows there are here,
    // so more branches mean fewer empty lines.
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 2 + 51);

    // No marked contact: the three heads, 53 empty lines and the form feed.
    rows = {Row("2026-02-07 01:00:00", " 80 m ", "CW ", "ZL2AA", "1/05", "", "5", " ")};
    EXPECT_NE(WqLogBytes(ZlForm(), rows).find(BranchHead + Feeds(53) + "\n\f\n"), std::string::npos);
}

TEST(FelskOutputLog, OperatorsFile)
{
    WqOperators ops;
    // The box text is split at line feeds and a carriage return before one is dropped. The empty
    // line in the middle is kept as an entry of its own.
    ops.members = WqBoxLines(wxT("Jo ZL1AA\r\n\nAnn ZL1AB"));
    ops.senior = wxT("Jo ZL1AA");
    ops.nonMembers = WqBoxLines(wxT("  \n "));  // blanks only: no lines
    ops.equipment = WqBoxLines(wxT("FT-991A\n") + wxString(300, 'x'));
    ops.power = wxT(" ");
    EXPECT_EQ(ops.members, (std::vector<wxString>{wxT("Jo ZL1AA"), wxT(""), wxT("Ann ZL1AB")}));
    EXPECT_TRUE(ops.nonMembers.empty());

    const std::string zl = WqOperatorsFileBytes(ops, true);
    // The first line counts the entries of each group: members, senior operator, non-members,
    // equipment and power. The texts follow in that order, one to a line. The blank power counts
    // as 00 and writes no line.
    EXPECT_EQ(zl, "03   01   00   02   00\nJo ZL1AA\n\nAnn ZL1AB\nJo ZL1AA\nFT-991A\n" + std::string(300, 'x') + "\n");
    // Blank lines are skipped when read back; long lines stay whole.
    const WqOperators back = WqOperatorsFromFile(zl);
    EXPECT_EQ(WqBoxText(back.members), wxT("Jo ZL1AA\nAnn ZL1AB"));
    EXPECT_EQ(back.senior, wxT("Jo ZL1AA"));
    EXPECT_TRUE(back.nonMembers.empty());
    EXPECT_EQ(back.equipment, (std::vector<wxString>{wxT("FT-991A"), wxString(300, 'x')}));
    EXPECT_EQ(back.power, wxT(""));

    // An overseas station keeps only its equipment and power.
    ops.power = wxT("400W  ");
    const std::string overseas = WqOperatorsFileBytes(ops, false);
    // Five counts of two digits with three blanks between them and the line feed make 23
    // characters. Members, senior operator and non-members are zero although the operators object
    // still holds them.
    EXPECT_EQ(overseas.substr(0, 23), "00   00   00   02   01\n");
    const WqOperators o = WqOperatorsFromFile(overseas);
    EXPECT_TRUE(o.members.empty());
    EXPECT_EQ(o.senior, wxT(""));
    EXPECT_EQ(o.power, wxT("400W"));

    // Damaged or short files give what they hold.
    EXPECT_TRUE(WqOperatorsFromFile("").equipment.empty());
    // The count line promises two members and one equipment line, but the text ends after one
    // member. That member is kept, and the missing ones are not replaced by empty entries.
    EXPECT_EQ(WqOperatorsFromFile("02   00   00   01   00\nJo\n").members, (std::vector<wxString>{wxT("Jo")}));
    EXPECT_TRUE(WqOperatorsFromFile("garbage\nline\n").members.empty());
    // The part of the call from the slash on is dropped, since a slash would separate directories.
    // A call that leaves no usable name gives an empty file name, so callers have to check for
    // that.
    EXPECT_EQ(WqFileName(wxT("ZL1ABC/P")), wxT("ZL1ABC.TXT"));
    EXPECT_EQ(WqFileName(wxT("../x")), wxT(""));
}
