#include "outputs/output_kit.h"

#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "core/settings.h"
#include "exchange/cabrillo.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <fstream>

using namespace testing_support;

TEST(OutputKit, OwnCallNamesFilesOnlyWhenLettersAndDigits)
{
    struct Case {
        const char* call;
        const char* part;
    } cases[] = {
        {"VK3ABC", "VK3ABC"}, {"VK3ABC/P", "VK3ABC"}, {"vk3abc  /2", "vk3abc"}, {"VK3ABC  ", "VK3ABC"},
        {"", ""},             {"/P", ""},             {"..", ""},              {"VK3 ABC", ""},
        {"VK3\\AB", ""},      {"A:B", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutputCallPart(wxString::FromUTF8(c.call)), wxString::FromUTF8(c.part)) << c.call;
    EXPECT_EQ(HeaderGroup(wxT("VK3ABC")), wxT("/VK3ABC/"));
    EXPECT_TRUE(HeaderGroup(wxT("VK3/ABC")).empty());
}

TEST(OutputKit, HeaderChecks)
{
    EXPECT_TRUE(HeaderNameMissing(wxT("")));
    EXPECT_TRUE(HeaderNameMissing(wxT("   ")));
    EXPECT_FALSE(HeaderNameMissing(wxT("Jo Bloggs")));
    for (const char* bad : {"", "   ", "jo.example.com", "jo at example"})
        EXPECT_TRUE(HeaderEmailInvalid(wxString::FromUTF8(bad))) << bad;
    EXPECT_FALSE(HeaderEmailInvalid(wxT("jo@example.com")));
}

TEST(OutputKit, SoapboxWrapsAtTheGivenWidth)
{
    const wxString seventy(wxT("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn"));  // 69
    // Fits in 70 and 71, broken before the last blank in 69.
    EXPECT_EQ(OutputSoapboxLines(seventy + wxT("x"), 70).size(), 1u);
    auto wrapped = OutputSoapboxLines(seventy + wxT("x"), 69);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[1], wxT("SOAPBOX: nnnnx"));
    // Paragraphs: an empty line between them writes nothing.
    wrapped = OutputSoapboxLines(wxT("first  \n\nsecond\n  "), 70);
    EXPECT_EQ(wrapped, (std::vector<wxString>{wxT("SOAPBOX: first"), wxT("SOAPBOX: second")}));
    EXPECT_EQ(OutputSoapboxLines(wxT("   \n "), 70), std::vector<wxString>{wxT("SOAPBOX:")});
    // No blank within the width: cut hard there.
    wrapped = OutputSoapboxLines(wxString('x', 75), 71);
    EXPECT_EQ(wrapped, (std::vector<wxString>{wxT("SOAPBOX: ") + wxString('x', 71), wxT("SOAPBOX: xxxx")}));
    // The Cabrillo dialog keeps its width of 69.
    EXPECT_EQ(SoapboxLines(seventy + wxT("x")).size(), 2u);
}

TEST(OutputKit, TextIsLatin1WithLineFeedsAndFormFeeds)
{
    OutputText out;
    out.Line(wxT("caf\u00e9"));
    out.Line();
    EXPECT_EQ(out.LinesOnPage(), 2);
    out.FormFeed();
    EXPECT_EQ(out.LinesOnPage(), 0);
    EXPECT_EQ(out.Page(), 2);
    out.Raw(wxT("x\ny\n"));
    EXPECT_EQ(out.LinesOnPage(), 0);
    EXPECT_EQ(out.Bytes(), std::string("caf\xe9\n\n\fx\ny\n"));
    EXPECT_EQ(PadRight(wxT("AB"), 4), wxT("AB  "));
    EXPECT_EQ(PadRight(wxT("ABCDE"), 4), wxT("ABCDE"));
    EXPECT_EQ(LeadingInt(wxT(" 12x")), 12);
    EXPECT_EQ(LeadingInt(wxT("x")), 0);
    EXPECT_EQ(LeadingInt(wxT("-150/10")), -150);
}

class OutputKitFiles : public ContestFolderTest {};

TEST_F(OutputKitFiles, FileIsReplacedWholeOrKept)
{
    const wxString path = OutputFilePath(dir.wxPath(), wxT("VK3ABC.CBR"));
    wxString error;
    ASSERT_TRUE(WriteOutputFile(path, "old\n", &error));
    ASSERT_TRUE(WriteOutputFile(path, "new\n", &error));
    std::string bytes;
    ASSERT_TRUE(ReadFileWhole(path, bytes));
    EXPECT_EQ(bytes, "new\n");

    const wxString missing = OutputFilePath(dir.wxPath() + wxT("/nofolder"), wxT("X.CBR"));
    EXPECT_FALSE(WriteOutputFile(missing, "x", &error));
    EXPECT_NE(error.Find(missing), wxNOT_FOUND);
    EXPECT_NE(error.Find(wxT("Cannot Open/Create output File!")), wxNOT_FOUND);
    EXPECT_TRUE(ReadFileWhole(path, bytes));
    EXPECT_EQ(bytes, "new\n");
    EXPECT_EQ(ViewOutputMessage(wxT("/x/A.CBR")),
              wxT("Log output to file:\n\n/x/A.CBR\n\nin text format!\n\n      View Output File?\n\n(You should "
                  "check the log and correct\n  it if necessary by editing the file.)"));
}

TEST_F(OutputKitFiles, HeaderRoundTripsThroughSettingsAndContestRow)
{
    Settings settings(dir.wxPath() + wxT("/quon.ini"));
    OutputHeader h;
    h.name = wxT("Jo Bloggs");
    h.address = {wxT("1 Main St"), wxT(""), wxT("Town"), wxT("3000")};
    h.email = wxT("jo@example.com");
    h.location = wxT("Mt Hill");
    h.operators = wxT("VK3AA VK3BB");
    h.soapbox = wxT("caf\u00e9 it's \"fine\"; DROP TABLE Contest;");
    WriteHeaderSettings(settings, HeaderGroup(wxT("VK3ABC")), h);
    const OutputHeader read = ReadHeaderSettings(settings, HeaderGroup(wxT("VK3ABC")));
    EXPECT_EQ(read.name, h.name);
    EXPECT_EQ(read.address, h.address);
    EXPECT_EQ(read.email, h.email);
    EXPECT_TRUE(ReadHeaderSettings(settings, HeaderGroup(wxT("VK3XYZ"))).name.empty());

    wxSQLite3Database* db = OpenContestTable();
    ASSERT_NE(db, nullptr);
    StoreContestHeader(*db, h);
    const OutputHeader row = ReadContestHeader(*db);
    FreeContestDb();
    EXPECT_EQ(row.name, h.name);
    EXPECT_EQ(row.address, h.address);
    EXPECT_EQ(row.location, h.location);
    EXPECT_EQ(row.operators, h.operators);
    EXPECT_EQ(row.soapbox, h.soapbox);

    // The row wins when it holds a name; the soapbox always comes from it.
    OutputHeader fromSettings;
    fromSettings.name = wxT("Other");
    fromSettings.soapbox = wxT("ignored");
    EXPECT_EQ(MergeStoredHeader(fromSettings, row).name, h.name);
    OutputHeader unnamed = row;
    unnamed.name.clear();
    const OutputHeader merged = MergeStoredHeader(fromSettings, unnamed);
    EXPECT_EQ(merged.name, wxT("Other"));
    EXPECT_TRUE(merged.operators.empty());
    EXPECT_EQ(merged.soapbox, h.soapbox);
}

TEST(OutputKit, NumbersAsPrintfWritesThem)
{
    for (const long value : {0L, 7L, -7L, 42L, 123L, 99999L, -1234L})
        for (const int width : {1, 2, 3, 4}) {
            wxString blank, zero;
            AppendNumber(blank, value, width, ' ');
            AppendNumber(zero, value, width, '0');
            EXPECT_EQ(blank, wxString::Format(wxT("%*ld"), width, value)) << value << " " << width;
            EXPECT_EQ(zero, wxString::Format(wxT("%.*ld"), width, value)) << value << " " << width;
        }
}

// The writers' rows come as the characters the wide strings gave: Latin-1
// bytes, "?" outside Latin-1, NULL as empty, numbers as their text.
TEST_F(OutputKitFiles, RowsReadAsLatin1)
{
    wxSQLite3Database* db = OpenLogTable();
    db->ExecuteUpdate(wxString::FromUTF8(
        "INSERT INTO contLog (sql_callSign, sql_Name, sql_Points, sql_Freq) VALUES "
        "('VK3\xc3\x89', 'Zo\xc3\xab \xd0\x96', 12, NULL);"));
    {
        OutputRowReader rows(*db, "SELECT sql_callSign, sql_Name, sql_Points, sql_Freq FROM contLog;");
        ASSERT_TRUE(rows.Next());
        std::string text;
        rows.Text(0, text);
        EXPECT_EQ(text, "VK3\xc9");
        rows.Text(1, text);
        EXPECT_EQ(text, "Zo\xeb ?");
        rows.Utf8(1, text);
        EXPECT_EQ(text, "Zo\xc3\xab \xd0\x96");
        EXPECT_EQ(Utf8ToLatin1(text), "Zo\xeb ?");
        rows.Text(2, text);
        EXPECT_EQ(text, "12");
        EXPECT_EQ(rows.Int(2), 12);
        rows.Text(3, text);
        EXPECT_EQ(text, "");
        EXPECT_FALSE(rows.Next());
    }
    FreeContestDb();
    EXPECT_EQ(PadRightBytes("VK3\xc9", 6), "VK3\xc9  ");
    EXPECT_EQ(TrimEndBytes("59  "), "59");
    EXPECT_EQ(LeadingNumber(" -150/10"), -150);
    EXPECT_EQ(CabrilloModeBytes("FM "), "PH ");
    EXPECT_EQ(CabrilloModeBytes("CW "), "CW ");
}
