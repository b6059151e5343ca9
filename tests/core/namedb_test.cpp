#include "core/fatal_report.h"
#include "core/namedb.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

using namespace testing_support;

namespace {

using Row = std::tuple<wxString, wxString, wxString, wxString>;  // call, name, QTH, locator

std::vector<Row> StoredRows(const wxString& file = wxT("Name.db3"))
{
    std::vector<Row> rows;
    wxSQLite3Database db;
    db.Open(file);
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT name_CallSign, name_OpName, name_QTH, name_MdnLctr FROM nameTbl ORDER BY name_rowId;");
    while (rs.NextRow())
        rows.emplace_back(rs.GetAsString(0), rs.GetAsString(1), rs.GetAsString(2), rs.GetAsString(3));
    rs.Finalize();
    db.Close();
    return rows;
}

const wxString LongName = wxT("Alexandra Konstantinopoulou-Fitzwilliam");
const wxString LongQth = wxT("Lower Beaconsfield Upper Ferntree Gully Road Junction East");

const std::vector<Row> FixtureRows = {
    Row(wxT("VK0ABC"), wxT("Ann"), wxT("Ballarat"), wxT("QF22nl")),
    Row(wxT("ZL0XYZ"), wxT(""), wxT(""), wxT("")),
    Row(wxT("VK3OB"), wxT("Pat O'Brien"), wxT("Wagga Wagga"), wxT("QF44")),
    Row(wxT("VK2LONG"), LongName, LongQth, wxT("QF56od")),
    Row(wxT("VK4NQ"), wxT(""), wxT("Brisbane"), wxT("")),
    Row(wxT("VK6FIVE"), wxT("Five"), wxT("Perth"), wxT("OF78")),
};

class NamedbTest : public ::testing::Test {
protected:
    void CopyFixture() { WriteFile(dir.file("Name.txt"), ReadFile(FixturePath("Name_small.txt"))); }
    TempWorkDir dir;
    FatalThrows fatal;
};

TEST_F(NamedbTest, CreatesTheDatabaseFromTheTextFile)
{
    CopyFixture();
    {
        NameDB names(true);
        EXPECT_TRUE(names.isOpen);
    }
    // Free text, comments, blank lines, a line without a call, a second line
    // for a known call and everything after the end line are left out; the
    // call is upper-cased and every field trimmed; a long line stays whole.
    EXPECT_EQ(FixtureRows, StoredRows());

    // A second import of the same file adds nothing.
    NameDB names(false);
    EXPECT_TRUE(names.ImportText(wxT("Name.txt")));
    EXPECT_EQ(FixtureRows, StoredRows());
}

TEST_F(NamedbTest, LookupOfNamesAndPortableCalls)
{
    CopyFixture();
    NameDB names(true);
    struct Case {
        const char* call;
        bool withQth;
        wxString expected;
    };
    const std::vector<Case> cases = {
        {"VK0ABC", false, wxT("QF22nl;Ann")},
        {"VK0ABC", true, wxT("QF22nl;Ann;Ballarat")},
        {"ZL0XYZ", false, wxT("")},         // no name
        {"VK4NQ", true, wxT("")},           // a QTH alone is no name
        {"VK0ABC/P", false, wxT(";Ann")},   // the base call's name only
        {"VK0ABC/P", true, wxT(";Ann;")},
        {"VK2/VK0ABC", false, wxT(";Ann")},
        {"VK0ABC/QRP", false, wxT("")},     // a QRP designator is no prefix
        {"vk0abc", false, wxT("")},         // calls are compared exactly
        {"VK3OB", true, wxT("QF44;Pat O'Brien;Wagga Wagga")},
        {"O'BRIEN", false, wxT("")},
        {"VK5AFTER", false, wxT("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(c.expected, names.Lookup(wxString(c.call), c.withQth));
    }
}

TEST_F(NamedbTest, NothingIsCreatedWithoutPermissionOrText)
{
    {
        NameDB names(true);  // no Name.txt
        EXPECT_FALSE(names.isOpen);
        EXPECT_EQ("", names.Lookup(wxT("VK0ABC"), false));
    }
    EXPECT_FALSE(FileExists(dir.file("Name.db3")));

    CopyFixture();
    {
        NameDB names(false);
        EXPECT_FALSE(names.isOpen);
        EXPECT_FALSE(names.ImportText(wxT("Name.txt")));
    }
    EXPECT_FALSE(FileExists(dir.file("Name.db3")));
}

TEST_F(NamedbTest, TextWithoutStartLineImportsNothing)
{
    WriteFile(dir.file("Name.txt"), "VK0ABC:Ann\nEND NAME DATA.\nVK0DEF:Dee\n");
    {
        NameDB names(true);
        EXPECT_TRUE(names.isOpen);
        EXPECT_FALSE(names.ImportText(wxT("NoSuchFile.txt")));
    }
    EXPECT_TRUE(StoredRows().empty());
}

TEST_F(NamedbTest, EmptyDatabaseFileWorksAsAnEmptyNameDatabase)
{
    WriteFile(dir.file("Name.db3"), "");
    NameDB names(false);
    EXPECT_TRUE(names.isOpen);
    EXPECT_EQ("", names.Lookup(wxT("VK0ABC"), false));
    WriteFile(dir.file("More.txt"), "BEGIN NAME DATA.\nVK0ABC:Ann\n");
    EXPECT_TRUE(names.ImportText(wxT("More.txt")));
    EXPECT_EQ(";Ann", names.Lookup(wxT("VK0ABC"), false));
}

TEST_F(NamedbTest, FileThatIsNoDatabaseIsFatal)
{
    WriteFile(dir.file("Name.db3"), std::string(200, 'x'));
    try {
        NameDB names(false);
        FAIL() << "no fatal report";
    } catch (const FatalEnd& end) {
        EXPECT_TRUE(end.report.Contains(wxT("namedb"))) << end.report;
    }
}

TEST_F(NamedbTest, ExportWritesTheTextLayout)
{
    FixedClock clock(1700000000000LL);  // 2023-11-14 22:13:20 UTC
    WriteFile(dir.file("In.txt"), "BEGIN NAME DATA.\nVK3OB:Pat O'Brien:Wagga Wagga:QF44\nVK0ABC:Ann\n");
    WriteFile(dir.file("Name.txt"), "BEGIN NAME DATA.\n");
    NameDB names(true);
    ASSERT_TRUE(names.ImportText(wxT("In.txt")));
    int count = -1;
    ASSERT_TRUE(names.ExportText(wxT("Out.txt"), &count));
    EXPECT_EQ(2, count);
    EXPECT_EQ("Exported  2  records on:  2023-11-14 22:13:20\n\n"
              "BEGIN NAME DATA. --------------------------------------------\n\n"
              "VK0ABC:Ann::\n"
              "VK3OB:Pat O'Brien:Wagga Wagga:QF44\n"
              "\n\nEND NAME DATA. ----------------------------------------------\n",
              ReadFile(dir.file("Out.txt")));
}

TEST_F(NamedbTest, ExportThenImportGivesTheSameRows)
{
    CopyFixture();
    {
        NameDB names(true);
        ASSERT_TRUE(names.ExportText(wxT("Name.txt")));
    }
    ASSERT_EQ(0, std::remove(dir.file("Name.db3").c_str()));
    {
        NameDB names(true);
        ASSERT_TRUE(names.isOpen);
    }
    std::vector<Row> expected = FixtureRows;
    std::sort(expected.begin(), expected.end());  // the export is in call order
    EXPECT_EQ(expected, StoredRows());
}

TEST_F(NamedbTest, FailedExportKeepsTheOldFile)
{
    CopyFixture();
    NameDB names(true);
    const std::string before = ReadFile(dir.file("Name.txt"));
    EXPECT_FALSE(names.ExportText(wxT("no/such/folder/Name.txt")));
    EXPECT_EQ(before, ReadFile(dir.file("Name.txt")));
}

}  // namespace
