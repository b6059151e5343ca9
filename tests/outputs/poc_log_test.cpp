/*
 * Checks the POC log writer by comparing the text it returns with the text expected, from a whole
 * file down to a single column. Row and Form build the input. PocLogBytes turns a form with rows,
 * or a form with an open log database, into the file; PocQsoLines writes the contact lines alone
 * and returns whether the end line takes two colons. ReadPocRows joins the two ways in, so that
 * their bytes can be compared. Each test builds its own data, so the order of the tests does not
 * matter.
 */
#include "outputs/poc_log.h"

#include "support/cabrillo_strict.h"
#include "support/hostile_values.h"

#include <gtest/gtest.h>

namespace {


// The arguments are all text and go by position, so two swapped ones still compile. A serial is
// stored with its letter last, as 0001P, and the file prints the letter first, as P 0001.
PocRow Row(const char* time, const char* band, const char* mode, const char* freq, const char* sent,
           const char* rcvd, const char* aLctr, const char* call, const char* name, const char* power,
           const char* pcMode = "")
{
    PocRow r;
    r.zDTime = time;
    r.band = band;
    r.mode = mode;
    r.freq = freq;
    r.nmbSent = sent;
    r.nmbRcvd = rcvd;
    r.aLctr = aLctr;
    r.callSign = call;
    r.name = name;
    r.txPower = power;
    r.pcMode = pcMode;
    return r;
}

PocForm Form()
{
    PocForm f;
    f.header.name = wxT("Jo Bloggs");
    f.header.address = {wxT("1 Main St"), wxT(""), wxT("Town"), wxT("3000")};
    f.header.email = wxT("jo@example.com");
    f.header.operators = wxT("VK3AA");
    f.header.soapbox = wxT("Great fun");
    f.callSign = wxT("VK3ABC");
    f.actvLctr = wxT("QF22AB");
    // In hundredths of a point: 123.50 is exactly a half and must come out as 124.
    f.claimedScore = 12350;
    return f;
}

}  // namespace

TEST(PocLog, WholeFileByteForByte)
{
    // The second and third contacts carry the gaps. An empty or blank frequency becomes the band's
    // lower edge (7000, 1800), the serial 012 without a letter leaves the letter column blank, and
    // an empty locator or a name that does not start with one (Bob) becomes four dashes. Locators
    // are cut to four characters and put in capitals, so qf22ab gives QF22.
    const std::vector<PocRow> rows = {
        Row("2020-06-13 01:02:59", " 40 m ", "SSB", "7025", "0001P", "0005Q", "qf22ab", "VK2XYZ", "qf33 Bob", "10"),
        Row("2020-06-13 01:10:00", " 40 m ", "CW ", "", "0002P", "012", "", "VK4LONGCALL1", "Bob", "100", "Y"),
        Row("2020-06-13 02:00:00", "160 m ", "DIG", " ", "0003P", "0001Q", "QF22", "ZL1AA", "RF70", "5"),
    };
    const std::string expected =
        "START-OF-LOG: 3.0\n\nCONTEST: POC\n\nCATEGORY-TRANSMITTER: ONE\n\nCLAIMED-SCORE: 124\n\n"
        "CALLSIGN: VK3ABC\n\nNAME: Jo Bloggs\n\n"
        "ADDRESS: 1 Main St\nADDRESS: \nADDRESS: Town\nADDRESS: 3000\n\n"
        "GRID-LOCATOR: QF22AB\n\nEMAIL: jo@example.com\n\nOPERATORS: VK3AA\n\n"
        "SOAPBOX: Great fun\nSOAPBOX:\n\nCREATED-BY: VK0QZX Quon (Ver 4.13.1)\n\n"
        "QSO:  7025 PH 2020-06-13 0102 VK3ABC     P 0001 QF22 VK2XYZ     Q 0005 QF33   10 \n"
        "QSO:  7000 CW 2020-06-13 0110 VK3ABC     P 0002 ---- VK4LONGCALL1  012 ----  100 \n"
        "QSO:  1800 DG 2020-06-13 0200 VK3ABC     P 0003 QF22 ZL1AA      Q 0001 RF70    5 \n"
        "\nEND-OF-LOG::\n\n\n";  // one of three after the contest: half rounded down
    EXPECT_EQ(PocLogBytes(Form(), rows), expected);
}

TEST(PocLog, ScoreRoundingTransmittersAndEmptyLog)
{
    // Rounding is to the nearest whole point: 123.49 goes down, 123.50 goes up, and 0.49 prints as
    // 0.
    struct Case {
        int hundredths;
        const char* line;
    } cases[] = {{12349, "CLAIMED-SCORE: 123\n"}, {12350, "CLAIMED-SCORE: 124\n"}, {49, "CLAIMED-SCORE: 0\n"}};
    PocForm form = Form();
    for (const Case& c : cases) {
        form.claimedScore = c.hundredths;
        EXPECT_NE(PocLogBytes(form, {}).find(c.line), std::string::npos) << c.hundredths;
    }
    // A 1 here gives TWO; Form() leaves the field at its default, which the whole-file test sees
    // as ONE.
    form.nmbrTx = 1;
    form.header.soapbox.clear();
    const std::string empty = PocLogBytes(form, {});
    EXPECT_NE(empty.find("CATEGORY-TRANSMITTER: TWO\n"), std::string::npos);
    EXPECT_NE(empty.find("\n\nSOAPBOX:\nSOAPBOX:\n\nCREATED-BY"), std::string::npos);
    const std::string tail = "(Ver 4.13.1)\n\n\nEND-OF-LOG:\n\n\n";
    EXPECT_EQ(empty.substr(empty.size() - tail.size()), tail);
}

TEST(PocLog, GroupsOfFiveAndPostContestEnd)
{
    // Two colons need at least one contact entered after the contest and at least half of all, the
    // half rounded down: 7 / 2 is 3, so 3 of 7 pass and 2 do not. For a single contact the half is
    // 0, yet 0 of 1 still gives one colon.
    struct Case {
        int contacts, postContest;
        bool twoColons;
    } cases[] = {{10, 5, true}, {10, 4, false}, {3, 1, true}, {7, 3, true}, {7, 2, false}, {1, 0, false}};
    for (const Case& c : cases) {
        std::vector<PocRow> rows;
        for (int i = 0; i < c.contacts; ++i)
            rows.push_back(Row("2020-06-13 01:00:00", " 20 m ", "CW ", "14025", "0001P", "0001P", "QF22", "VK2XYZ",
                               "QF33", "10", i < c.postContest ? "Y" : ""));
        OutputText out;
        EXPECT_EQ(PocQsoLines(out, wxT("VK3ABC"), rows), c.twoColons) << c.contacts << "/" << c.postContest;
        if (c.contacts == 10) {
            // An empty line after the fifth and the tenth line.
            const std::string& b = out.Bytes();
            // All ten lines have the same length because their rows differ in pcMode alone, which
            // is not printed. So the first line's length, line end included, locates the rest, and
            // the two bytes over are the empty lines.
            const std::size_t line = b.find('\n') + 1;
            EXPECT_EQ(b.size(), 10 * line + 2);
            EXPECT_EQ(b.substr(5 * line, 1), "\n");
            EXPECT_EQ(b.substr(b.size() - 1), "\n");
        }
    }
}

TEST(PocLog, FileNameFromTheOwnCall)
{
    // The part from the slash on is dropped and the case kept. A call that gives no usable name
    // returns an empty string, which a caller has to check before it opens a file.
    EXPECT_EQ(PocFileName(wxT("VK3abc/P")), wxT("VK3abc.CBR"));
    EXPECT_TRUE(PocFileName(wxT("../x")).empty());
}

TEST(PocLog, ContactsWithoutFrequencyTakeTheBandsLowerEdge)
{
    // An empty, blank or 0 frequency counts as missing, while a stored one such as 1830 is kept.
    // The column is five wide, right-aligned, in kHz up to 10 m and in MHz for 6 m and 2 m; an
    // unknown band fills it with X.
    struct Case {
        const char* band;
        const char* freq;
        const char* column;
    } const cases[] = {
        {" 80 m ", "", " 3500 "}, {" 10 m ", "0", "28000 "}, {"160 m ", "", " 1800 "}, {" 30 m ", "", "10100 "},
        {" 17 m ", " ", "18068 "}, {" 12 m ", "", "24890 "}, {"630 m ", "", "  472 "}, {"  6 m ", "", "   50 "},
        {"  2 m ", "", "  144 "}, {" 20 m ", "14025", "14025 "}, {"160 m ", "1830", " 1830 "},
        {"  ?? ", "", "XXXXX "},
    };
    for (const Case& c : cases) {
        OutputText out;
        PocQsoLines(out, wxT("VK3ABC"),
                    {Row("2020-06-13 02:00:00", c.band, "CW ", c.freq, "0003P", "0001Q", "QF22", "ZL1AA", "RF70", "5")});
        // Eleven bytes are the five of the line's tag and blank plus the six of the column with
        // its closing blank.
        EXPECT_EQ(out.Bytes().substr(0, 11), std::string("QSO: ") + c.column) << c.band;
    }
}

TEST(PocLog, TheLogIsAStrictCabrilloFile)
{
    testing_support::MemoryLog plain;
    plain.Add({{"sql_zDTime", wxT("2020-06-13 01:02:59")}, {"sql_Band", wxT("160 m ")}, {"sql_Mode", wxT("SSB")},
               {"sql_nmbSent", wxT("0001P")}, {"sql_nmbRcvd", wxT("0005Q")}, {"sql_ALctr", wxT("qf22ab")},
               {"sql_callSign", wxT("VK2XYZ")}, {"sql_Name", wxT("qf33")}, {"sql_txPower", wxT("10")}});
    const std::string file = PocLogBytes(Form(), ReadPocRows(plain.db));
    std::string faults;
    for (const std::string& f : testing_support::StrictCabrillo3Faults(file))
        faults += f + "\n";
    EXPECT_EQ(faults, "") << file;
}

TEST(PocLog, FileWrittenRowByRowFromTheLog)
{
    testing_support::MemoryLog log;
    // The database form returns nothing for a log without contacts, unlike the form that takes
    // rows, which still writes header and end line for an empty list.
    EXPECT_EQ(PocLogBytes(Form(), log.db), "");  // nothing to write
    // The later contact has no power and was not entered after the contest:
    // nothing of the earlier one's may reach its line.
    log.Add({{"sql_zDTime", wxT("2020-06-13 01:02:59")}, {"sql_Band", wxT(" 80 m ")}, {"sql_Mode", wxT("SSB")},
             {"sql_nmbSent", wxT("0001P")}, {"sql_nmbRcvd", wxT("0005Q")}, {"sql_ALctr", wxT("qf22ab")},
             {"sql_callSign", wxT("VK2XYZ")}, {"sql_Name", wxT("qf33")}, {"sql_txPower", wxT("10")},
             {"sql_pcMode", wxT("P")}});
    log.Add({{"sql_zDTime", wxT("2020-06-13 01:40:00")}, {"sql_Band", wxT(" 80 m ")}, {"sql_Mode", wxT("CW ")},
             {"sql_callSign", wxT("ZL1AA")}});
    const std::string file = PocLogBytes(Form(), log.db);
    EXPECT_EQ(file, PocLogBytes(Form(), ReadPocRows(log.db)));
    // The search for the power 10 starts at the later contact's call, since the earlier line
    // rightly holds that power.
    const std::size_t second = file.find("ZL1AA");
    ASSERT_NE(second, std::string::npos) << file;
    EXPECT_EQ(file.find("10", second), std::string::npos) << file;
    EXPECT_NE(file.find("\nEND-OF-LOG::\n"), std::string::npos) << file;  // one of two after the contest
}
