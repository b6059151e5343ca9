/*
 * Pins the text log that WaLogBytes builds from a station form and a list of contacts: a summary
 * with totals, then the contacts under a head for each day. Small helpers build a contact, the
 * form and the day head, so that a test names just the fields it is about. One test fixes the
 * whole output byte for byte, and the others look at page breaks, totals and gaps. The last one
 * feeds the same writer from a database and expects the same bytes as from rows in memory.
 */
#include "outputs/waro_log.h"

#include "support/hostile_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// With the defaults the status is empty, so the contact counts, and the multiplier mark is empty,
// so its call is printed without asterisks.
WaRow Row(const char* time, const char* mode, const char* call, const char* name, const char* points,
          const char* status = "", const char* nPref = "")
{
    WaRow r;
    r.zDTime = time;
    r.mode = mode;
    r.callSign = call;
    // A mode starting with C gets the three-digit report, any other mode the two-digit one. The
    // received report is copied from it below.
    r.rptSent = mode[0] == 'C' ? "599" : "59";
    r.nmbSent = "1";
    r.rptRcvd = r.rptSent;
    r.nmbRcvd = "12";
    r.name = name;
    r.points = points;
    r.status = status;
    r.nPref = nPref;
    return r;
}

WaForm Form()
{
    WaForm f;
    f.header.name = wxT("Ann Lee");
    // The empty third address line is kept in the output: it prints as a line holding just the
    // indent.
    f.header.address = {wxT("2 High St"), wxT("Wellington"), wxT(""), wxT("6011")};
    f.header.email = wxT("ann@example.nz");
    f.ownCall = wxT("ZL2ABC");
    f.category = wxT("WARO Member");
    f.today = wxT("12/12/2026");
    return f;
}

const std::string ColumnHead = "        Time    Mode    CallSign    Nmbr      Nmbr        Name        Points";
const std::string Units = "        (UTC)                       Sent      Rcvd";

// Each day starts on a new page, hence the leading form feed. Here the column head stands on a
// line of its own after an empty line, unlike on a continued page.
std::string DayHead(const char* date)
{
    return std::string("\f\n        Log for  ") + date + "\n\n" + ColumnHead + "\n" + Units + "\n\n";
}

}  // namespace

TEST(WaroOutputLog, SmallLogByteForByte)
{
    // Points that count are 5 + 3 + 5 + 5 = 18, from the contacts with an empty or blank status.
    // Two of those carry a mark, ZL2AB and ZL6IJ, so the score is 18 x 2 = 36. The letter before
    // the colon in the name selects the suffix: M gives (Mbr), O gives (OM), N gives (Non), and
    // the unknown X gives none.
    const std::vector<WaRow> rows = {
        Row("2026-03-01 12:25:00", "CW ", "ZL2AB", "M: John Smith", "5", "", "ZL2AB 0"),
        Row("2026-03-01 12:35:00", "SSB", "ZL3CD", "O: Bob", "3", " "),
        Row("2026-03-01 13:10:00", "CW ", "ZL4EF", "N: Alexander Hamilton", "4", "D", "ZL4EF 0"),
        Row("2026-03-01 13:15:00", "CW ", "ZL5GH", "X: Zed", "3", "I"),
        Row("2026-03-01 13:20:00", "CW ", "ZL6IJ", "M:", "5", "", "ZL6IJ 0"),
        Row("2026-03-02 00:05:00", "CW ", "ZL7KL", "M: Kim", "5", ""),
    };
    // Numbers are padded to three digits and joined to the report, so 599 and 1 print as 599001.
    // Names are cut to ten characters before the suffix. An empty line separates contacts of
    // different half-hours, as between 12:25 and 12:35, but not 13:10 and 13:20.
    const std::string expected =
        "                    2026  NZART Ombridge Contest\n\n"
        "                        S U M M A R Y\n\n"
        "        Callsign:       ZL2ABC\n\n"
        "        Name:           Ann Lee\n\n"
        "        Address:        2 High St\n"
        "                        Wellington\n"
        "                        \n"
        "                        6011\n\n"
        "        e-Mail:         ann@example.nz\n\n"
        "        Category:       WARO Member\n\n"
        // The duplicate's points and stale mark do not count.
        "        Total Points:    18    Multipliers:   2       Score:    36\n\n\n"
        "\n\n\tDeclaration:\tCERTIFIED THAT ALL CONTEST RULES WERE OBSERVED\n\n\n"
        "\n\tSigned:\t\t_____ Ann Lee ____\t12/12/2026\n"
        "\n\n\n        Log Created By:  VK0QZX Quon (Ver 4.13.1)\n\n" +
        DayHead("2026-03-01") +
        "        12:25   CW     *ZL2AB*      599001    599012    John Smith (Mbr) 5\n"
        "\n"
        "        12:35   SSB     ZL3CD       59001     59012     Bob (OM)         3\n"
        "\n"
        // A full name column runs into the status.
        "        13:10   CW     *ZL4EF*      599001    599012    Alexander  (Non)Duplicate\n"
        "        13:15   CW      ZL5GH       599001    599012    Zed             Invalid\n"
        "        13:20   CW     *ZL6IJ*      599001    599012     (Mbr)           5\n" +
        DayHead("2026-03-02") +
        "        00:05   CW      ZL7KL       599001    599012    Kim (Mbr)        5\n";
    EXPECT_EQ(WaLogBytes(Form(), rows), expected);
    // A log without contacts gives no file text at all, not even a summary.
    EXPECT_EQ(WaLogBytes(Form(), {}), "");
}

TEST(WaroOutputLog, ContinuedPagesAndHalfHourGaps)
{
    // 51 rows fill a page; the continued head carries the column head on its
    // title line and no gap follows it.
    std::vector<WaRow> rows;
    // The first 30 contacts fall at 08:00 and the other 23 at 08:30, so the half-hour gap comes
    // inside the first page. That gap does not use up one of the 51 rows.
    for (int i = 0; i < 53; ++i)
        rows.push_back(Row(wxString::Format("2026-03-01 08:%02d:00", i < 30 ? 0 : 30).utf8_str(), "CW ", "ZL2AB",
                           "M: Jo", "5"));
    const std::string bytes = WaLogBytes(Form(), rows);
    const std::string row0 = "        08:00   CW      ZL2AB       599001    599012    Jo (Mbr)         5\n";
    const std::string row30 = "        08:30   CW      ZL2AB       599001    599012    Jo (Mbr)         5\n";
    const std::string continued =
        "\f\n        Log for  2026-03-01 (continued)" + ColumnHead + "\n" + Units + "\n\n";
    // Rows 1-30 at 08:00, a gap, rows 31-51, the continued head, rows 52-53.
    std::string page;
    for (int i = 0; i < 30; ++i)
        page += row0;
    page += "\n";
    for (int i = 30; i < 51; ++i)
        page += row30;
    page += continued + row30 + row30;
    // The rest of the output is compared up to its end, so this also proves that nothing follows
    // the last row.
    EXPECT_EQ(bytes.substr(bytes.find(DayHead("2026-03-01")) + DayHead("2026-03-01").size()), page);

    // A new half-hour after a day head gets no gap; one after a row does.
    rows = {Row("2026-03-01 23:59:00", "CW ", "ZL2AB", "M: Jo", "5"),
            Row("2026-03-02 00:05:00", "CW ", "ZL2AB", "M: Jo", "5"),
            Row("2026-03-02 00:29:59", "CW ", "ZL2AB", "M: Jo", "5"),
            Row("2026-03-02 00:30:00", "CW ", "ZL2AB", "M: Jo", "5")};
    const std::string days = WaLogBytes(Form(), rows);
    EXPECT_NE(days.find(DayHead("2026-03-02") + "        00:05"), std::string::npos);
    // 00:29:59 prints as 00:29 and still belongs to the half-hour of 00:05, so it follows
    // directly. One second later a new half-hour begins and the empty line appears.
    EXPECT_NE(days.find("5\n        00:29"), std::string::npos);
    EXPECT_NE(days.find("5\n\n        00:30"), std::string::npos);
}

TEST(WaroOutputLog, SummaryCountsOnlyContactsThatCount)
{
    const std::vector<WaRow> rows = {
        Row("2026-03-01 08:00:00", "CW ", "ZL2AB", "M: Jo", "5", "", "ZL2AB 0"),
        Row("2026-03-01 08:01:00", "CW ", "ZL2AB", "M: Jo", "5", "D", "ZL2AB 0"),
        Row("2026-03-01 08:02:00", "CW ", "K1AA", "N: Al", "4", "I", "  "),
        Row("2026-03-01 08:03:00", "CW ", "ZL3AB", "N: Al", "4", "  ", "  "),
    };
    // Only the first and last contacts count: 5 + 4 = 9 points. The last one's mark is just
    // blanks, which is no multiplier, so one remains and the score is 9 x 1 = 9.
    const WaLogTotals totals = WaCount(rows);
    EXPECT_EQ(totals.points, 9);
    EXPECT_EQ(totals.multipliers, 1);
    EXPECT_NE(WaLogBytes(Form(), rows).find("Total Points:    9    Multipliers:   1       Score:    9\n"),
              std::string::npos);
}

TEST(WaroOutputLog, FileWrittenRowByRowFromTheLog)
{
    testing_support::MemoryLog log;
    EXPECT_EQ(WaLogBytes(Form(), log.db), "");
    // The later contact has no branch mark and does not count: nothing of
    // the earlier one's may reach its line or the totals.
    log.Add({{"sql_zDTime", wxT("2026-03-01 08:00:00")}, {"sql_Mode", wxT("CW ")}, {"sql_callSign", wxT("ZL2AB")},
             {"sql_Name", wxT("M: Jo")}, {"sql_nPref", wxT("ZL2AB 0")}, {"sql_Points", wxT("5")}});
    // The name and the mark are left unset here, so a writer that reuses one row object must clear
    // those fields between contacts.
    log.Add({{"sql_zDTime", wxT("2026-03-01 08:40:00")}, {"sql_Mode", wxT("CW ")}, {"sql_callSign", wxT("K1AA")},
             {"sql_Points", wxT("4")}, {"sql_Status", wxT("I")}});
    const std::string file = WaLogBytes(Form(), log.db);
    // Both overloads must agree byte for byte, so a change to the layout or the counting has to
    // reach the two of them.
    EXPECT_EQ(file, WaLogBytes(Form(), ReadWaRows(log.db)));
    EXPECT_NE(file.find("Total Points:    5    Multipliers:   1       Score:    5\n"), std::string::npos) << file;
    EXPECT_NE(file.find("*ZL2AB*"), std::string::npos) << file;
    // The blanks on both sides show that the call is printed without the asterisks that ZL2AB has.
    EXPECT_NE(file.find(" K1AA "), std::string::npos) << file;
    // The search starts at the second call, since the first contact's line rightly contains (Mbr).
    EXPECT_EQ(file.find("(Mbr)", file.find("K1AA")), std::string::npos) << file;
}
