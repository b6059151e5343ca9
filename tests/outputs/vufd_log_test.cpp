/*
 * Checks the VHF-UHF field day log writer and the functions that prepare its form: band category,
 * file name, season, and the start of an eight-hour period. Times become whole minutes through
 * ContactMinute, and a period start travels as such a minute number, from VuBestWindowStart or
 * VuTypedStart to the form's periodStart. VuLogBytes uses it for the header and for the comments
 * that mark the period among the contacts. Row, At and Form supply complete input, from which each
 * test changes the fields it is about.
 */
#include "outputs/vufd_log.h"

#include "contests/contest_frame.h"

#include <gtest/gtest.h>

namespace {

wxString U(const char* text) { return wxString::FromUTF8(text); }

// Every argument is text and goes by position; band is the stored label and iBand the number that
// the contact line prints.
VuRow Row(const char* time, const char* band, const char* iBand, const char* mode, const char* call,
          const char* rptSent, const char* nmbSent, const char* rptRcvd, const char* nmbRcvd, const char* status,
          const char* points, const char* aLctr, const char* name, const char* pcMode = "")
{
    VuRow r;
    r.zDTime = time;
    r.band = band;
    r.iBand = iBand;
    r.mode = mode;
    r.callSign = call;
    r.rptSent = rptSent;
    r.nmbSent = nmbSent;
    r.rptRcvd = rptRcvd;
    r.nmbRcvd = nmbRcvd;
    r.status = status;
    r.points = points;
    r.aLctr = aLctr;
    r.name = name;
    r.pcMode = pcMode;
    return r;
}

// The band label can be changed but iBand stays 144, so a test that depends on the band number has
// to set it afterwards.
VuRow At(const char* time, const char* points = "10", const char* band = "  2 m ")
{
    return Row(time, band, "144", "SSB", "VK2XYZ", "59", "1", "59", "1", "", points, "QF56OD", "QF22LE");
}

// A portable station with one operator and a 24-hour log, unless a test changes it.
VuForm Form()
{
    VuForm f;
    f.header.name = wxT("Jo Bloggs");
    f.header.address = {wxT("a1"), wxT(""), wxT(""), wxT("VK3")};
    f.header.email = wxT("jo@example.com");
    f.header.location = wxT("Mt Hill  ");
    f.ownCall = wxT("VK3ABC/P");
    f.portStn = 1;
    f.createdDate = wxT("2026-11-22");
    f.createdTime = wxT("10:15");
    return f;
}

// Takes the value out of the optional without a check, so the text must be a full, valid date and
// time.
std::int64_t M(const char* time) { return *ContactMinute(U(time)); }

}  // namespace

TEST(VufdLog, WholeFileByteForByte)
{
    // The duplicate without points is written as a line but not claimed, hence 2 contacts and 10 +
    // 20 = 30 points. Serials are filled to three digits and longer ones kept (7 gives 007, 1234
    // stays). A missing own locator becomes six dashes, a missing received one six blanks. The /P
    // stays in the header's call and is dropped from the contact lines.
    const std::vector<VuRow> rows = {
        Row("2026-11-21 01:02:59", "  2 m ", "144", "SSB", "VK2XYZ", "5", "7", "59 ", "1234", "", "10", "qf56od",
            "QF22le fine"),
        Row("2026-11-21 02:00:00", "  6 m ", "50", "CW ", "VK3LONGCALL12", "599", "2", "599", "3", "D", "", "qf56",
            "QF22 comment"),
        Row("2026-11-21 03:00:00", " 70 cm", "432", "FM ", "VK5AA", "59", "10", "59", "11", "", "20", "", "", "Y"),
    };
    const std::string expected =
        "\t\t\tSpring VHF-UHF Field Day Contest on  2026-11-21\n\n"
        "START-OF-LOG: 3.0\n\nCONTEST: WIA-VHF/UHF-FD\n\n"
        "CATEGORY-STATION: PORTABLE\nCATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-BAND: FOUR\n"
        "CATEGORY-TIME: 24-HOURS\n\nLOCATION: Mt Hill\n\n"
        "CLAIMED-CONTACTS: 2\nCLAIMED-SCORE: 30\n\n"
        "CALLSIGN: VK3ABC/P\n\nNAME: Jo Bloggs\n\n"
        "ADDRESS: a1\nADDRESS: \nADDRESS: \nADDRESS: VK3\n\nEMAIL: jo@example.com\n\n"
        "X-DECLARATION: By submitting this log, I/we declare that\n"
        "X-DECLARATION: the station was operated in accordance with\n"
        "X-DECLARATION: the rules and spirit of the contest. I/We agree\n"
        "X-DECLARATION: to accept Contest Manager's decision as final.\n\n"
        "SOAPBOX:\nSOAPBOX:\n\n"
        "CREATED-BY: VK0QZX Quon [Ver 4.13.1]  ON  2026-11-22 10:15\n\n"
        "QSO:   144 PH 2026-11-21 0102 VK3ABC        5   007  QF56OD VK2XYZ        59  1234  QF22LE\n"
        "QSO:    50 CW 2026-11-21 0200 VK3ABC        599 002  QF56   VK3LONGCALL12  599 003  QF22  \n"
        "QSO:   432 PH 2026-11-21 0300 VK3ABC        59  010  ------ VK5AA         59  011        \n"
        "\nEND-OF-LOG:\n\n\n";
    EXPECT_EQ(VuLogBytes(Form(), rows), expected);
}

TEST(VufdLog, HeaderByStationKindAndCreator)
{
    VuForm form = Form();
    form.portStn = 2;
    form.multiOp = 1;
    form.header.operators = wxT("VK3AA;VK3BB");
    form.eightHours = true;
    // The start lies after both contacts, yet both are still claimed below: the claimed counts are
    // not limited to the period.
    form.periodStart = M("2026-11-21 05:07:00");
    std::vector<VuRow> rows = {At("2026-11-21 01:00:00"), At("2026-11-21 02:00:00", "5", "  6 m ")};
    const std::string bytes = VuLogBytes(form, rows);
    for (const char* part : {"CATEGORY-STATION: ROVER\nCATEGORY-OPERATOR: MULTI-OP\nCATEGORY-TRANSMITTER: UNLIMITED\n",
                             "CATEGORY-TIME: 8-HOURS\nCATEGORY-START: 05:07\n\nCLAIMED-CONTACTS: 2\n",
                             "OPERATORS: VK3AA;VK3BB\n\n", "CREATED-BY: VK0QZX Quon (Ver 4.13.1)  on  2026-11-22 10:15\n"})
        EXPECT_NE(bytes.find(part), std::string::npos) << part;
    // Form() does fill in a location, so its absence here comes from the changed settings and not
    // from missing input.
    EXPECT_EQ(bytes.find("LOCATION:"), std::string::npos);
    // Nothing claimed: the plain creator form, both counts 0.
    for (VuRow& r : rows)
        r.points = " ";
    const std::string none = VuLogBytes(Form(), rows);
    EXPECT_NE(none.find("CLAIMED-CONTACTS: 0\nCLAIMED-SCORE: 0\n"), std::string::npos);
    EXPECT_NE(none.find("CREATED-BY: VK0QZX Quon (Ver 4.13.1)  on"), std::string::npos);
    // Three of seven after the contest: bracketed; two or none of seven: plain.
    for (int post : {3, 2, 0}) {
        std::vector<VuRow> seven(7, At("2026-11-21 01:00:00"));
        for (int i = 0; i < post; ++i)
            seven[i].pcMode = "Y";
        // Half of 7 rounded down is 3, so three late contacts are enough for the square brackets
        // and the capital ON.
        EXPECT_EQ(VuLogBytes(Form(), seven).find("[Ver 4.13.1]  ON") != std::string::npos, post == 3) << post;
    }
}

TEST(VufdLog, BandCategoryAndFileName)
{
    // Sets iBand along with the label, because At() leaves it at 144 for any band.
    auto counted = [](const char* band, const char* iBand, const char* status = "") {
        VuRow r = At("2026-11-21 01:00:00", "10", band);
        r.iBand = iBand;
        r.status = status;
        return r;
    };
    // The bands themselves decide, not just their number: 2 m with 70 cm is Four Band, while 2 m
    // with 13 cm, also two bands, is All Band. Duplicates are ignored, and with nothing left to
    // judge by the answer is Four Band.
    EXPECT_EQ(VuBandCategory({counted("  2 m ", "144"), counted("  2 m ", "144")}), wxT("One Band"));
    EXPECT_EQ(VuBandCategory({counted("  2 m ", "144"), counted(" 70 cm", "432")}), wxT("Four Band"));
    EXPECT_EQ(VuBandCategory({counted("  2 m ", "144"), counted(" 13 cm", "2400")}), wxT("All Band"));
    EXPECT_EQ(VuBandCategory({counted("  2 m ", "144", "D")}), wxT("Four Band"));
    EXPECT_EQ(VuBandCategory({}), wxT("Four Band"));

    // The two numbers choose the letter and the flag chooses the digit, 1 for false and 2 for
    // true. A blank in the call gives an empty name.
    EXPECT_EQ(VuFileName(wxT("VK3ABC/P"), 1, 0, false), wxT("VK3ABC_A1.LOG"));
    EXPECT_EQ(VuFileName(wxT("VK3ABC"), 1, 1, false), wxT("VK3ABC_B1.LOG"));
    EXPECT_EQ(VuFileName(wxT("VK3ABC"), 2, 0, true), wxT("VK3ABC_D2.LOG"));
    EXPECT_EQ(VuFileName(wxT("VK3ABC"), 0, 1, true), wxT("VK3ABC_C2.LOG"));
    EXPECT_TRUE(VuFileName(wxT("VK3 ABC"), 0, 0, true).empty());
    // 9 and 10 stand on either side of the change from Winter to Spring.
    EXPECT_EQ(VuSeason(1), wxT("Summer"));
    EXPECT_EQ(VuSeason(9), wxT("Winter"));
    EXPECT_EQ(VuSeason(10), wxT("Spring"));
}

TEST(VufdLog, PeriodCommentsCountInTheGroupsOfFive)
{
    std::vector<VuRow> rows;
    for (const char* t : {"01:00", "02:00", "03:00", "04:00", "05:00", "06:00", "07:00", "08:00", "13:00"})
        rows.push_back(At((std::string("2026-11-21 ") + t + ":00").c_str()));
    // Turns the contact part of a file into one letter a line: Q for a contact, S and E for the
    // period's start and end comments, a dash for an empty line. The last dash is the empty line
    // before the end of the log.
    auto shape = [](const std::string& bytes) {
        std::string s;
        std::size_t at = bytes.find("QSO:");
        const std::size_t stop = bytes.find("END-OF-LOG");
        // Steps back from the first contact to the empty line that closes the header, so that a
        // start comment standing before that contact would be seen too.
        at = bytes.rfind("\n\n", at) + 2;
        while (at < stop) {
            const std::size_t end = bytes.find('\n', at);
            const std::string line = bytes.substr(at, end - at);
            s += line.empty() ? '-' : line.find("Start of 8") != std::string::npos ? 'S'
                                    : line.find("End of 8") != std::string::npos  ? 'E'
                                                                                  : 'Q';
            at = end + 1;
        }
        return s;
    };
    VuForm form = Form();
    form.eightHours = true;
    // The period runs from 04:00 to 12:00. The start comment goes before the 04:00 contact and is
    // the fourth line of its group, so the empty line comes after four contacts. The end comment
    // goes before the 13:00 contact and closes the second group.
    form.periodStart = M("2026-11-21 04:00:00");
    EXPECT_EQ(shape(VuLogBytes(form, rows)), "QQQSQ-QQQQE-Q-");
    // A period that ends after the last contact: the end comment last.
    form.periodStart = M("2026-11-21 06:00:00");
    EXPECT_EQ(shape(VuLogBytes(form, rows)), "QQQQQ-SQQQQ-E-");
    // A 24-hour log carries no comments.
    form.eightHours = false;
    EXPECT_EQ(shape(VuLogBytes(form, rows)), "QQQQQ-QQQQ-");
}

TEST(VufdLog, SpanAndBestWindow)
{
    // Eight full hours between first and last contact are enough; one second less is not.
    EXPECT_TRUE(VuLogSpansEightHours({At("2026-11-21 01:00:00"), At("2026-11-21 09:00:30")}));
    EXPECT_FALSE(VuLogSpansEightHours({At("2026-11-21 01:00:00"), At("2026-11-21 08:59:59")}));
    EXPECT_FALSE(VuLogSpansEightHours({}));
    EXPECT_FALSE(VuBestWindowStart({}).has_value());

    // The windows are compared by points. In the fourth case 01:00 to 09:00 holds 1 + 30 = 31,
    // while 05:00 to 13:00 holds 30 + 30 = 60 and wins. In the last one 04:00 to 12:00 holds 20 +
    // 20 + 5 = 45 against 41 from 01:00, and the start is the whole minute 04:00 although the
    // first contact came ten seconds later.
    struct Case {
        std::vector<VuRow> rows;
        const char* start;
    } cases[] = {
        // Only 01:00 fits; the window is half open, so 09:00 is left out.
        {{At("2026-11-21 01:00:00"), At("2026-11-21 09:00:00")}, "2026-11-21 01:00:00"},
        // Shorter than eight hours: the first contact.
        {{At("2026-11-21 01:00:00", "1"), At("2026-11-21 08:59:00", "50")}, "2026-11-21 01:00:00"},
        // Equal windows: the earlier.
        {{At("2026-11-21 01:00:00"), At("2026-11-21 02:00:00"), At("2026-11-21 09:30:00"),
          At("2026-11-21 12:00:00")},
         "2026-11-21 01:00:00"},
        // The best window starts later.
        {{At("2026-11-21 01:00:00", "1"), At("2026-11-21 05:00:00", "30"), At("2026-11-21 12:00:00", "30"),
          At("2026-11-21 14:00:00", "1")},
         "2026-11-21 05:00:00"},
        // Two contacts in the first minute of the best window: both inside.
        {{At("2026-11-21 01:00:00", "1"), At("2026-11-21 04:00:10", "20"), At("2026-11-21 04:00:40", "20"),
          At("2026-11-21 11:00:00", "5"), At("2026-11-21 13:00:00", "1")},
         "2026-11-21 04:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VuBestWindowStart(c.rows), M(c.start)) << c.start;
}

TEST(VufdLog, TypedStartPlacedInTheContestDay)
{
    // A contest day runs from the start hour to the same hour of the next day, and the first
    // contact tells which day it is. In winter, with start hour 2, a first contact at 01:30 on the
    // 14th still belongs to the 13th: a typed 02:00 falls on the 13th, and a typed 01:00, being
    // before the start hour, on the 14th.
    struct Case {
        const char* first;
        const char* typed;
        bool vk6;
        const char* start;
    } cases[] = {
        {"2026-01-17 01:30:00", "00:30", false, "2026-01-18 00:30:00"},  // summer, start hour 1
        {"2026-01-17 01:30:00", "13:00", false, "2026-01-17 13:00:00"},
        {"2026-06-14 01:30:00", "02:00", false, "2026-06-13 02:00:00"},  // winter, start hour 2
        {"2026-06-14 01:30:00", "01:00", false, "2026-06-14 01:00:00"},
        {"2026-06-14 05:00:00", "03:59", true, "2026-06-15 03:59:00"},   // VK6, start hour 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(VuTypedStart({At(c.first)}, U(c.typed), c.vk6), M(c.start)) << c.first << " " << c.typed;
    // A start needs two digits on each side of the colon and a time from 00:00 to 23:59; blanks
    // after it are accepted.
    for (const char* bad : {"1:30", "24:00", "12:60", "ab:cd", "12:5", ""})
        EXPECT_FALSE(VuValidStartText(U(bad))) << bad;
    for (const char* good : {"12:05", "00:00", "23:59  "})
        EXPECT_TRUE(VuValidStartText(U(good))) << good;
}
