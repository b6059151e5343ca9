// The ADIF export: the header and record lines byte for byte, the export
// name, and the export of a log (station log selection and marks).
#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/adif_writer.h"
#include "support/db_fixture.h"
#include "support/hostile_values.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <string>

using namespace testing_support;

namespace {

// Reads the literal as UTF-8, so "Café" or "Ωmega" reaches the writer as real characters whatever
// the locale of the machine.
wxString W(const char* s) { return wxString::FromUTF8(s); }

// Sets the fields that every record test needs and leaves bDTime, name, ALctr, txPower and the
// country fields empty, so that a tag for one of them appears only when a case fills it. The blank
// after "59" is deliberate: the expected lines hold "<RST_Sent:2>59", so the length is taken after
// trimming.
AdifExportRow Row(const char* call, const char* band, const char* freq, const char* mode)
{
    AdifExportRow r;
    r.callSign = W(call);
    r.zDTime = W("2024-08-17 06:05:04");
    r.band = W(band);
    r.freq = W(freq);
    r.mode = W(mode);
    r.rptSent = W("59 ");
    r.rptRcvd = W("57");
    r.nmbSent = W("001");
    r.nmbRcvd = W("59");
    return r;
}

}  // namespace

// Compares the two ends of the header exactly and leaves the text between them free. That middle
// part is held only to the two rules checked last: no earlier tag, and CR LF line ends.
TEST(AdifWriter, HeaderByteForByte)
{
    AdifHeaderInfo info;
    // One string feeds three places: the first line shows it whole, PROGRAMID takes the "Quon" in
    // front and PROGRAMVERSION the "4.13.1" within the brackets.
    info.programVersion = W("Quon (Ver 4.13.1)");
    info.rowCount = 12;
    // The "<" has to come out as "?", because a reader would take it for the start of a tag. The
    // ">" opens nothing and stays.
    info.logbookSource = W("/home/op/<logs>");
    // Padded with blanks as a fixed-width field would be; the expected length 15 counts
    // "Remembrance Day" alone.
    info.contestName = W("Remembrance Day          ");
    info.now.year = 2024;
    // Values of one digit from here on prove the zero padding: 2024-08-07 09:03 in the text and
    // 20240807 090305 in the time stamp.
    info.now.month = 8;
    info.now.day = 7;
    info.now.hour = 9;
    info.now.minute = 3;
    info.now.second = 5;
    const std::string h = AdifHeader(info);
    const std::string expected =
        "ADIF Export from: Quon (Ver 4.13.1)\r\n\r\n"
        "Exported  12  records from\r\n   logbook source:  /home/op/?logs>\r\n   on (UTC): 2024-08-07  09:03\r\n\r\n";
    EXPECT_EQ(h.substr(0, expected.size()), expected);
    const std::string tail =
        "<CONTEST_ID:15>Remembrance Day\r\n\r\n<PROGRAMID:4>Quon\r\n<PROGRAMVERSION:6>4.13.1\r\n"
        "<CREATED_TIMESTAMP:15>20240807 090305\r\n\r\n<ADIF_Ver:2>3.\r\n<Eoh>\r\n\r\n";
    // Has to stop the test when it fails: with a header shorter than the tail, the unsigned
    // subtraction below would wrap and substr would throw.
    ASSERT_GE(h.size(), tail.size());
    EXPECT_EQ(h.substr(h.size() - tail.size()), tail);
    // The contest is the file's first tag.
    EXPECT_EQ(h.find('<'), h.find("<CONTEST_ID"));
    // Every line ends with CR LF.
    for (std::size_t i = h.find('\n'); i != std::string::npos; i = h.find('\n', i + 1))
        EXPECT_EQ(h[i - 1], '\r');
}

// Compares whole lines, so the order of the tags, their lengths and the blank after each value are
// all fixed. The contest number decides which tags are possible: 5, 7 and 9 write MY_GRIDSQUARE
// even when it is empty, and 27 writes no serial numbers.
TEST(AdifWriter, RecordLines)
{
    struct Case {
        AdifExportRow row;
        int contest;
        const char* line;
    };
    // The name begins with a locator, so QF22 is written as GRIDSQUARE while the whole name still
    // goes to Comment. The frequency is in kHz and written in MHz: 144150 becomes 144.150.
    AdifExportRow locator = Row("VK3ABC/P ", "  2 m ", "144150", "SSB");
    locator.ALctr = W("QF22ab ");
    locator.name = W("QF22 Fred at home ");
    locator.txPower = W("10W");
    // Here the locator stands at the end of the name, which must not yield a GRIDSQUARE. The empty
    // frequency falls back to a value for the band, 432 for 70 cm.
    AdifExportRow notLocator = Row("VK3ABC", " 70 cm", "", "FM ");
    notLocator.name = W("home QF22");
    // With both times set, the date and Time_On come from bDTime and Time_Off from zDTime. The
    // contact crosses midnight to show that QSO_Date is the day of the start, 20240816. Where
    // bDTime is empty, as in the other cases, zDTime supplies Time_On and Time_Off is left out.
    AdifExportRow station = Row("W1AW", " 30 m ", "10125", "VoI");
    station.bDTime = W("2024-08-16 23:58:00");
    station.zDTime = W("2024-08-17 00:02:30");
    station.name = W("Café");
    // Varies only the three country fields, so any difference between these lines comes from them.
    const auto worked = [](const char* country, const char* continent, const char* multpl) {
        AdifExportRow r = Row("TA1AA", " 20 m ", "", "CW ");
        r.Country = W(country);
        r.Contnt = W(continent);
        r.Multpl = W(multpl);
        return r;
    };
    // A sent serial of digits alone goes to STX, as 001 does; "-12" is not one and goes to
    // STX_STRING. The received serial uses SRX_STRING either way. The frequency "x" is no number,
    // so the band's 3.5 is written.
    AdifExportRow signedSerial = Row("ZL1AA", " 80 m ", "x", "CW ");
    signedSerial.nmbSent = W("-12");
    signedSerial.nmbRcvd = W("5A1");
    const Case cases[] = {
        {Row("VK3ABC", " 20 m ", "", "SSB"), 1,
         "<Call:6>VK3ABC <QSO_Date:8>20240817 <Time_On:6>060504 <Band:3>20m <Freq:2>14 <Mode:3>SSB "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <Eor>\r\n\r\n"},
        {Row("VK3ABC", " 20 m ", "14025", "CW "), 1,
         "<Call:6>VK3ABC <QSO_Date:8>20240817 <Time_On:6>060504 <Band:3>20m <Freq:6>14.025 <Mode:2>CW "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <Eor>\r\n\r\n"},
        {Row("VK3ABC", " ?? m ", "0", "XX "), 1,
         "<Call:6>VK3ABC <QSO_Date:8>20240817 <Time_On:6>060504 <Band:5>=>1mm <Freq:6>300000 <Mode:2>XX "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <Eor>\r\n\r\n"},
        {Row("VK3ABC", " E/Lnk", "", "VoI"), 11,
         "<Call:6>VK3ABC <QSO_Date:8>20240817 <Time_On:6>060504 <Band:5>E/Lnk <Freq:5>E/Lnk <Mode:4>VoIP "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <Eor>\r\n\r\n"},
        {Row("VK3ABC", "2.2 mm", "", "CW "), 7,
         "<Call:6>VK3ABC <QSO_Date:8>20240817 <Time_On:6>060504 <Band:6>2.2 mm <Freq:6>134000 <Mode:2>CW "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <MY_GRIDSQUARE:0> <STX:3>001 <SRX_STRING:2>59 <Eor>\r\n\r\n"},
        {locator, 9,
         "<Call:8>VK3ABC/P <QSO_Date:8>20240817 <Time_On:6>060504 <Band:2>2m <Freq:7>144.150 <Mode:3>SSB "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <MY_GRIDSQUARE:6>QF22ab <GRIDSQUARE:4>QF22 <STX:3>001 <SRX_STRING:2>59 "
         "<Comment:17>QF22 Fred at home <TX_POWER:3>10W <Eor>\r\n\r\n"},
        {notLocator, 5,
         "<Call:6>VK3ABC <QSO_Date:8>20240817 <Time_On:6>060504 <Band:4>70cm <Freq:3>432 <Mode:2>FM "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <MY_GRIDSQUARE:0> <STX:3>001 <SRX_STRING:2>59 <Comment:9>home QF22 "
         "<Eor>\r\n\r\n"},
        {station, 27,
         "<Call:4>W1AW <QSO_Date:8>20240816 <Time_On:6>235800 <Time_Off:6>000230 <Band:3>30m <Freq:6>10.125 "
         "<Mode:4>VoIP <RST_Sent:2>59 <RST_Rcvd:2>57 <Comment:4>Caf\xE9 <Eor>\r\n\r\n"},
        {signedSerial, 1,
         "<Call:5>ZL1AA <QSO_Date:8>20240817 <Time_On:6>060504 <Band:3>80m <Freq:3>3.5 <Mode:2>CW "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX_STRING:3>-12 <SRX_STRING:3>5A1 <Eor>\r\n\r\n"},
        // The worked country: picked among candidates, looked up, without a
        // continent; one of the mobile stations ("Mb") and an empty one are
        // left to the import's look-up.
        {worked("Turkey", "Eu", "Y"), 20,
         "<Call:5>TA1AA <QSO_Date:8>20240817 <Time_On:6>060504 <Band:3>20m <Freq:2>14 <Mode:2>CW "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <COUNTRY:6>Turkey <CONT:2>EU "
         "<APP_QUON_COUNTRY_PICKED:1>Y <Eor>\r\n\r\n"},
        {worked("United States ", "NA", ""), 14,
         "<Call:5>TA1AA <QSO_Date:8>20240817 <Time_On:6>060504 <Band:3>20m <Freq:2>14 <Mode:2>CW "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <COUNTRY:13>United States <CONT:2>NA "
         "<Eor>\r\n\r\n"},
        {worked("Nowhere", "", ""), 14,
         "<Call:5>TA1AA <QSO_Date:8>20240817 <Time_On:6>060504 <Band:3>20m <Freq:2>14 <Mode:2>CW "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <COUNTRY:7>Nowhere <Eor>\r\n\r\n"},
        {worked("Marine Mobile", "Mb", ""), 14,
         "<Call:5>TA1AA <QSO_Date:8>20240817 <Time_On:6>060504 <Band:3>20m <Freq:2>14 <Mode:2>CW "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <Eor>\r\n\r\n"},
        {worked("", "As", "Y"), 14,
         "<Call:5>TA1AA <QSO_Date:8>20240817 <Time_On:6>060504 <Band:3>20m <Freq:2>14 <Mode:2>CW "
         "<RST_Sent:2>59 <RST_Rcvd:2>57 <STX:3>001 <SRX_STRING:2>59 <Eor>\r\n\r\n"},
    };
    // The expected line doubles as the failure message, which tells the cases apart.
    for (const Case& c : cases)
        EXPECT_EQ(AdifRecordLine(c.row, DescriptorOf(c.contest)), c.line) << c.line;

    // Characters outside Latin-1 are written "?", and a length counts bytes.
    AdifExportRow wide = Row("VK3ABC", " 20 m ", "", "SSB");
    // The omega takes two bytes in UTF-8 but becomes a single "?", hence length 5 for "?mega". The
    // é of "Café" above is within Latin-1 and is written as the one byte E9, hence length 4.
    wide.name = W("Ωmega");
    EXPECT_NE(AdifRecordLine(wide, DescriptorOf(1)).find("<Comment:5>?mega "), std::string::npos);
}

TEST(AdifWriter, HostileValuesStayInTheirTags)
{
    // Date, band, frequency and mode keep their ordinary values; the eight text fields listed
    // below are the ones replaced.
    AdifExportRow hostile = Row("VK3ABC", " 20 m ", "14025", "SSB");
    for (wxString* value : {&hostile.callSign, &hostile.rptSent, &hostile.rptRcvd, &hostile.nmbSent,
                            &hostile.nmbRcvd, &hostile.ALctr, &hostile.name, &hostile.txPower})
        *value = Hostile(std::string(value->utf8_str()).c_str());
    // Made from the hostile row itself, so both rows hold the same text apart from what Calm
    // changes. Equal lines then mean that the writer treats a hostile value just as it treats its
    // calm form.
    AdifExportRow calm = hostile;
    for (wxString* value : {&calm.callSign, &calm.rptSent, &calm.rptRcvd, &calm.nmbSent, &calm.nmbRcvd, &calm.ALctr,
                            &calm.name, &calm.txPower})
        *value = Calm(*value);
    // These three give different sets of tags: serials alone, serials with grid squares, and the
    // station log without serials.
    for (int contest : {1, 9, 27}) {
        const std::string line = AdifRecordLine(hostile, DescriptorOf(contest));
        // A record ends with CR LF CR LF, four bytes, so the first CR of the line must stand at
        // size minus 4. One found earlier would have come from a value.
        EXPECT_EQ(line, AdifRecordLine(calm, DescriptorOf(contest))) << contest;
        // The record's own line ends only, at its end.
        EXPECT_EQ(line.find('\r'), line.size() - 4) << contest;
        EXPECT_FALSE(HasForeignControls(line, "\r\n")) << contest;
    }
}

// The name is cut at the dot, put in upper case and stripped of blanks, separators and letters
// such as ë, while "-" and "_" stay. When nothing is left, as with ".hidden" or "../../etc/x", the
// default ADIEXP is used.
TEST(AdifWriter, ExportFileNames)
{
    const char* cases[][2] = {
        {"ADIFEXP", "ADIFEXP.ADI"}, {"myfile.txt", "MYFILE.ADI"}, {".hidden", "ADIEXP.ADI"},
        {"   ", "ADIEXP.ADI"},      {"../../etc/x", "ADIEXP.ADI"}, {"a/b\\c d", "ABCD.ADI"},
        {"log-1_b ", "LOG-1_B.ADI"}, {"Zoë", "ZO.ADI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdifExportFileName(W(c[0])), W(c[1])) << c[0];
}

namespace {

// Each test works on one log and one output name, OUT.ADI. The marks that one export sets are
// still there for the next export in the same test, so the order of the calls matters.
class AdifExportTest : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }
    // Adds one contact on 20 m with the call used for both sign columns. An empty status means not
    // yet exported, and start may be empty too.
    void Add(const char* call, const char* start, const char* end, const char* status = "")
    {
        ContestDbUse use;
        InsertContactColumns(use.db(),
                             {{"sql_callSign", W(call)},
                              {"sql_homeSign", W(call)},
                              {"sql_bDTime", W(start)},
                              {"sql_zDTime", W(end)},
                              {"sql_Band", W(" 20 m ")},
                              {"sql_Mode", W("SSB")},
                              {"sql_Status", W(status)},
                              {"sql_Seq", W("")}},
                             1700000000);
    }
    // Returns the bytes of the exported file, or an empty string if there is none. The row count
    // in the header info is not set here: ExportAdifLog has to fill it in. A test that must know
    // whether this very call wrote the file passes result.
    std::string Export(int contest, const AdifExportChoice& choice, AdifExportResult* result = nullptr)
    {
        AdifHeaderInfo info;
        info.programVersion = W("Quon (Ver 4.13.1)");
        info.contestName = W("Station Log");
        const wxString path = W(dir.file("OUT.ADI").c_str());
        const AdifExportResult r = ExportAdifLog(path, DescriptorOf(contest), choice, info);
        if (result)
            *result = r;
        return FileExists(dir.file("OUT.ADI")) ? ReadFile(dir.file("OUT.ADI")) : std::string();
    }
    // Puts "|" after each status, so an unmarked contact still shows: "|Exp|" is an unmarked
    // contact followed by a marked one. The order is that of the row ids, not of the contact
    // times.
    std::string Statuses()
    {
        // Declared before the result set so that it is destroyed after it; the query needs the
        // database for as long as rows are read.
        ContestDbUse use;
        std::string s;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_Status FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            s += std::string(rs.GetAsString(0).utf8_str()) + "|";
        return s;
    }
    // Counts end-of-record tags. The header closes with <Eoh>, so it never adds to the count.
    static int Records(const std::string& file)
    {
        int n = 0;
        for (std::size_t i = file.find("<Eor>"); i != std::string::npos; i = file.find("<Eor>", i + 1))
            ++n;
        return n;
    }
};

}  // namespace

// An export without contacts is a success: written is true although records is 0.
TEST_F(AdifExportTest, EmptyLogGivesHeaderOnly)
{
    AdifExportResult r;
    const std::string file = Export(1, {}, &r);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.records, 0);
    EXPECT_NE(file.find("Exported  0  records"), std::string::npos);
    EXPECT_EQ(Records(file), 0);
}

TEST_F(AdifExportTest, StationLogSelectionAndMarks)
{
    // The end times lie on both sides of the start of 2020-12-01, and the second contact begins
    // exactly at midnight to test the limit itself.
    Add("VK1AA", "2020-11-30 10:00:00", "2020-11-30 10:05:00");
    Add("VK2BB", "2020-12-01 00:00:00", "2020-12-01 00:01:00");
    Add("VK3CC", "2020-12-02 10:00:00", "2020-12-02 10:01:00");

    // From a date: that date included; the header counts the whole log.
    std::string file = Export(27, {false, W("2020-12-01")});
    EXPECT_EQ(Records(file), 2);
    EXPECT_NE(file.find("Exported  3  records"), std::string::npos);
    EXPECT_EQ(file.find("VK1AA"), std::string::npos);
    // The contact before the date was not exported, so it must stay unmarked; the next export
    // relies on that.
    EXPECT_EQ(Statuses(), "|Exp|Exp|");

    // Without a date: only the unmarked contacts.
    file = Export(27, {});
    EXPECT_EQ(Records(file), 1);
    EXPECT_NE(file.find("VK1AA"), std::string::npos);
    EXPECT_EQ(Statuses(), "Exp|Exp|Exp|");
    // All three are marked by now, so nothing is left to select.
    EXPECT_EQ(Records(Export(27, {})), 0);

    // Export ALL: every contact again.
    EXPECT_EQ(Records(Export(27, {true, W("")})), 3);
}

// Marks may be set only after the file is written. Marked contacts are passed over by the next
// ordinary export, so marking them after a failure would drop them from it.
TEST_F(AdifExportTest, FailedWriteMarksNothing)
{
    Add("VK1AA", "2020-11-30 10:00:00", "2020-11-30 10:05:00");
    AdifHeaderInfo info;
    // Called directly because Export uses a fixed path. The folder "missing" does not exist, so
    // the file cannot be created.
    AdifExportResult r = ExportAdifLog(W(dir.file("missing/OUT.ADI").c_str()), DescriptorOf(27), {}, info);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(Statuses(), "|");
}

TEST_F(AdifExportTest, OtherContestsNeverMarkAndRemoteWritesToConfigFolder)
{
    Add("VK1AA", "", "2020-11-30 10:05:00");
    // An ordinary contest exports the contact yet leaves its status empty; only the station log,
    // contest 27, sets marks in these tests.
    EXPECT_EQ(Records(Export(1, {})), 1);
    EXPECT_EQ(Statuses(), "|");

    // The two folders are only joined into a path and nothing is written there, so they need not
    // exist.
    Shell().ConfigFolder = W("/config");
    Shell().ContestFolder = W("/db");
    // With this database type the export goes to the configuration folder; with "Mstr" below it
    // goes to the contest folder.
    SetField(Config().cf_DbType, W("Rmte"));
    EXPECT_EQ(AdifExportPath(W("x")), W("/config/X.ADI"));
    SetField(Config().cf_DbType, W("Mstr"));
    EXPECT_EQ(AdifExportPath(W("")), W("/db/ADIEXP.ADI"));
    // Points the shared state back at the test's own folder, as the fixture had it.
    Shell().ContestFolder = dir.wxPath();
}

// Builds the expected records by a second route, reading the rows and passing them to
// AdifRecordLine, whose output RecordLines fixes. What remains under test is how ExportAdifLog
// selects, orders and reads the rows.
TEST_F(AdifExportTest, RecordsAreTheLinesOfTheStoredValues)
{
    // Control characters, characters outside Latin-1, blanks at both ends,
    // a number stored as an integer and a NULL: each record is the line made
    // from the values as the log gives them.
    {
        // The block ends this use of the database before the exports below begin.
        ContestDbUse use;
        const wxString hostile = Hostile("VK3ABC");
        InsertContactColumns(use.db(),
                             {{"sql_callSign", hostile},
                              {"sql_homeSign", W("VK3ABC")},
                              {"sql_zDTime", W("2024-08-17 06:05:04")},
                              {"sql_Band", W("  2 m ")},
                              {"sql_Freq", W("144150\t")},
                              {"sql_Mode", W(" VoI ")},
                              {"sql_rptSent", W("59\n")},
                              {"sql_rptRcvd", W("Ωmega ")},
                              {"sql_nmbSent", W("0012 ")},
                              {"sql_nmbRcvd", W("Café")},
                              {"sql_ALctr", W("QF22ab\x1b")},
                              {"sql_Name", W("QF22AB Zoë \u2028x ")},
                              {"sql_txPower", hostile},
                              {"sql_Seq", W("")}},
                             1700000000);
        // A contact with most columns left out and a time cut short. As text "2024-08" sorts
        // before "2024-08-17 06:05:04", so this later row comes first in the export.
        InsertContactColumns(use.db(), {{"sql_callSign", W("W1AW")}, {"sql_zDTime", W("2024-08")}, {"sql_Seq", W("")}},
                             1700000001);
        // Done in SQL because the column list above passes strings, which cannot express an
        // integer or a NULL.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_nmbRcvd = 5, sql_Name = NULL WHERE sql_callSign = 'W1AW';");
    }
    for (int contest : {1, 9, 27}) {
        std::string expected;
        {
            ContestDbUse use;
            // The sort order has to match that of the export, since the records are compared as
            // one string.
            wxSQLite3ResultSet rs = use.db().ExecuteQuery(
                "SELECT sql_callSign, sql_zDTime, sql_bDTime, sql_Band, sql_Freq, sql_Mode, sql_rptSent, "
                "sql_rptRcvd, sql_nmbSent, sql_nmbRcvd, sql_ALctr, sql_Name, sql_txPower FROM contLog "
                "ORDER BY sql_zDTime, sql_rowId;");
            while (rs.NextRow()) {
                AdifExportRow row;
                int i = 0;
                // The pointers follow the column order of the SELECT, and i pairs them; a column
                // added to one list must go at the same place in the other.
                for (wxString* v : {&row.callSign, &row.zDTime, &row.bDTime, &row.band, &row.freq, &row.mode,
                                    &row.rptSent, &row.rptRcvd, &row.nmbSent, &row.nmbRcvd, &row.ALctr, &row.name,
                                    &row.txPower})
                    *v = rs.GetAsString(i++);
                expected += AdifRecordLine(row, DescriptorOf(contest));
            }
        }
        // Asks for all contacts, so the selection does not depend on marks.
        const std::string file = Export(contest, {true, W("")});
        // The first Call tag is where the header ends; its text differs from the records and is
        // not compared here.
        const std::size_t records = file.find("<Call:");
        // Stops here when there is no record, because substr with npos would throw.
        ASSERT_NE(records, std::string::npos) << contest;
        EXPECT_EQ(file.substr(records), expected) << contest;
    }
    // Contest 27 ran last and marked both rows, the sparse one included.
    EXPECT_EQ(Statuses(), "Exp|Exp|");
}
