/*
 * Runs the names list functions against a real Name.db3 in a temporary working directory, and the
 * line formatting and parsing on their own with a made-up text measure. Fixture tests that need
 * rows put them in with Store, call the code under test, and compare the list, the table, the text
 * file or the questions asked with what is expected. Store, Stored and the import use relative
 * file names, so they rely on the fixture's directory being the current one. Answers to import
 * questions have to be queued before the import starts.
 */
#include "core/names_list.h"

#include "core/fatal_report.h"
#include "core/namedb.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

using namespace testing_support;

namespace {

using Row = std::tuple<wxString, wxString, wxString, wxString>;  // call, name, QTH, locator

// GoogleTest builds a new fixture for each test, so no rows, files or queued answers carry over
// from one test to the next.
class NamesListTest : public ::testing::Test {
protected:
    // Adds rows in this order (row ids 1, 2, ...).
    void Store(const std::vector<Row>& rows)
    {
        // Has to come before the insert: opening a missing file with SQLite would give a database
        // without nameTbl, and preparing the statement would fail.
        EnsureNameDbFile();
        wxSQLite3Database db;
        db.Open(wxT("Name.db3"));
        // Bound parameters let a name such as Pat O'Brien go in without doubling its quote.
        wxSQLite3Statement insert = db.PrepareStatement(
            "INSERT INTO nameTbl (name_CallSign, name_OpName, name_QTH, name_MdnLctr) VALUES (?, ?, ?, ?);");
        for (const Row& r : rows) {
            insert.Bind(1, std::get<0>(r));
            insert.Bind(2, std::get<1>(r));
            insert.Bind(3, std::get<2>(r));
            insert.Bind(4, std::get<3>(r));
            insert.ExecuteUpdate();
            // SQLite refuses new bindings on a statement that has been stepped until it is reset.
            insert.Reset();
        }
        insert.Finalize();
        db.Close();
    }

    // Reads in row id order, so comparing the result with a list also checks the order in which
    // rows were added.
    std::vector<Row> Stored()
    {
        std::vector<Row> rows;
        wxSQLite3Database db;
        db.Open(wxT("Name.db3"));
        wxSQLite3ResultSet rs = db.ExecuteQuery(
            "SELECT name_CallSign, name_OpName, name_QTH, name_MdnLctr FROM nameTbl ORDER BY name_rowId;");
        while (rs.NextRow())
            rows.emplace_back(rs.GetAsString(0), rs.GetAsString(1), rs.GetAsString(2), rs.GetAsString(3));
        rs.Finalize();
        db.Close();
        return rows;
    }

    // Supplies the opening marker only. A test that wants the END line puts it in its own data.
    void WriteNames(const std::string& data) { WriteFile(dir.file("Name.txt"), "BEGIN NAME DATA.\n" + data); }

    // Declared first and so destroyed last, after the asker and the fatal handler are gone.
    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
};

// The insertion order matches none of the four sorted orders, so a list returned unsorted fails in
// each case. The apostrophe, the empty QTH and the empty locator are there for the export and
// import tests as well.
const std::vector<Row> Seed = {
    Row(wxT("VK3OB"), wxT("Pat O'Brien"), wxT("Wagga Wagga"), wxT("QF44")),
    Row(wxT("VK2AB"), wxT("Zoe"), wxT("Albury"), wxT("QF34ab")),
    Row(wxT("ZL1XX"), wxT("Andy"), wxT(""), wxT("RF72")),
    Row(wxT("VK5ZZ"), wxT("Mia"), wxT("Mount Gambier"), wxT("")),
};

}  // namespace

TEST_F(NamesListTest, ListsInTheFourOrders)
{
    Store(Seed);
    struct Case {
        int order;
        std::vector<const char*> calls;
    };
    // By name the order is Andy, Mia, Pat O'Brien, Zoe; by location it is the empty one, Albury,
    // Mount Gambier, Wagga Wagga.
    for (const Case& c : std::vector<Case>{
             {NamesByCall, {"VK2AB", "VK3OB", "VK5ZZ", "ZL1XX"}},
             {NamesByName, {"ZL1XX", "VK5ZZ", "VK3OB", "VK2AB"}},
             {NamesByLocator, {"VK5ZZ", "VK2AB", "VK3OB", "ZL1XX"}},  // an empty locator first
             {NamesByLocation, {"ZL1XX", "VK2AB", "VK5ZZ", "VK3OB"}},
             {7, {"VK2AB", "VK3OB", "VK5ZZ", "ZL1XX"}},  // any other selection: by call
         }) {
        const std::vector<NameListRow> list = ReadNamesList(c.order);
        // Stops the test on a wrong count, since the loop below indexes both lists by the same i.
        ASSERT_EQ(list.size(), c.calls.size()) << c.order;
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i].callSign, wxString::FromUTF8(c.calls[i])) << "order " << c.order << " line " << i;
    }
    const std::vector<NameListRow> byCall = ReadNamesList(NamesByCall);
    // VK3OB is second by call but was stored first, so its row id is 1: the id comes from the
    // table, not from the position in the list.
    EXPECT_EQ(byCall[1].rowId, 1);
    EXPECT_EQ(byCall[1].opName, wxT("Pat O'Brien"));
    EXPECT_EQ(byCall[1].locator, wxT("QF44"));
    EXPECT_EQ(byCall[1].qth, wxT("Wagga Wagga"));
}

TEST_F(NamesListTest, WithoutADatabaseTheListIsEmptyAndNoneIsMade)
{
    EXPECT_TRUE(ReadNamesList(NamesByCall).empty());
    // Checked after the read, because opening the database for reading could itself have created
    // the file.
    EXPECT_FALSE(FileExists(dir.file("Name.db3")));
}

TEST(NamesListLineTest, ColumnsAreFilledToTheirMarksAndEndWithTheRowId)
{
    // Every character 10 pixels wide.
    auto width = [](const wxString& s) { return static_cast<int>(s.length()) * 10; };
    NameListRow row;
    row.rowId = 42;
    row.callSign = wxT("VK3OB  ");
    row.opName = wxT("Pat O'Brien");
    row.locator = wxT("QF44");
    // The colon inside the location makes sure the row id is taken after the last colon of the
    // line, not the first.
    row.qth = wxT("Wagga: NSW");
    // Counted in characters: the call column ends at 9 (90 pixels), the name runs to 20, a blank
    // and QF44 to 25, a blank and the location to 36, then four blanks reach 40, which is 400
    // pixels, before ":42".
    const wxString line = NamesListLine(row, width);
    // Call to 90 pixels; the name and the locator are past their marks and
    // get one blank each; the location fills to 400.
    EXPECT_EQ(line, wxT("VK3OB    Pat O'Brien QF44 Wagga: NSW    :42"));
    EXPECT_EQ(NamesListRowId(line), 42);

    // A measure that never grows cannot hold the fill up for ever.
    const wxString flat = NamesListLine(row, [](const wxString&) { return 0; });
    EXPECT_EQ(NamesListRowId(flat), 42);

    // The whole tail after the colon must be digits: "x:12a" gives -1, not 12.
    for (const char* bad : {"no colon", "ends with a colon:", "x:12a"})
        EXPECT_EQ(NamesListRowId(wxString::FromUTF8(bad)), -1) << bad;
}

TEST_F(NamesListTest, DeleteRemovesExactlyTheRowOfTheLine)
{
    // The first two rows are alike in all four columns, so nothing but the row id tells them
    // apart.
    Store({Row(wxT("VK3OB"), wxT("Pat"), wxT(""), wxT("")), Row(wxT("VK3OB"), wxT("Pat"), wxT(""), wxT("")),
           Row(wxT("VK2AB"), wxT("Zoe"), wxT(""), wxT(""))});
    const auto width = [](const wxString& s) { return static_cast<int>(s.length()) * 8; };
    const std::vector<NameListRow> list = ReadNamesList(NamesByCall);
    ASSERT_EQ(list.size(), 3u);
    // Rows with the same call come in row id order: the list is 3, 1, 2.
    ASSERT_EQ(list[2].rowId, 2);  // the second VK3OB row
    // Takes the id back out of the formatted line, the way from a displayed line to its row.
    DeleteNameRow(NamesListRowId(NamesListLine(list[2], width)));
    const std::vector<NameListRow> after = ReadNamesList(NamesByCall);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].rowId, 3);
    EXPECT_EQ(after[1].rowId, 1);
}

TEST_F(NamesListTest, ExportWritesTheNameTextFile)
{
    // Holds the time still so that the header can be compared byte for byte.
    FixedClock clock(1700000000000LL);  // 2023-11-14 22:13:20 UTC
    ASSERT_TRUE(ExportNamesList());  // no database yet: an empty one
    EXPECT_EQ(ReadFile(dir.file("Name.txt")),
              "Exported  0  records on:  2023-11-14 22:13:20\n\n"
              "BEGIN NAME DATA. --------------------------------------------\n\n"
              "\n\nEND NAME DATA. ----------------------------------------------\n");

    Store(Seed);
    // The second export replaces the first file completely. Rows come out by call, and an empty
    // field keeps its colons, as in "ZL1XX:Andy::RF72".
    ASSERT_TRUE(ExportNamesList());
    EXPECT_EQ(ReadFile(dir.file("Name.txt")),
              "Exported  4  records on:  2023-11-14 22:13:20\n\n"
              "BEGIN NAME DATA. --------------------------------------------\n\n"
              "VK2AB:Zoe:Albury:QF34ab\n"
              "VK3OB:Pat O'Brien:Wagga Wagga:QF44\n"
              "VK5ZZ:Mia:Mount Gambier:\n"
              "ZL1XX:Andy::RF72\n"
              "\n\nEND NAME DATA. ----------------------------------------------\n");
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(NamesListTest, AnExportThatCannotBeWrittenIsTold)
{
    Store(Seed);
    // A folder of that name makes the file impossible to open for writing, whatever rights the
    // test runs with.
    std::filesystem::create_directory(dir.file("Name.txt"));
    EXPECT_FALSE(ExportNamesList());
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Cannot Open/Create Names Export File!"));
    EXPECT_EQ(asker.asked[0].caption, wxT("Create Names Export File"));
}

TEST_F(NamesListTest, ExportThenImportAsksNothing)
{
    Store(Seed);
    ASSERT_TRUE(ExportNamesList());
    ASSERT_TRUE(ImportNamesAsking(wxT("Name.txt")));
    EXPECT_TRUE(asker.asked.empty());
    // The file is in call order, yet the table keeps its own order: lines equal to their rows
    // change nothing.
    EXPECT_EQ(Stored(), Seed);
}

TEST_F(NamesListTest, ImportAddsNewCallsAndAsksBeforeOverwriting)
{
    Store({Row(wxT("VK3OB"), wxT("Pat O'Brien"), wxT("Wagga Wagga"), wxT("QF44")),
           Row(wxT("VK2AB"), wxT("Zoe"), wxT("Albury"), wxT("QF34ab")),
           Row(wxT("VK2AB"), wxT("Zoe"), wxT("Albury"), wxT("QF34ab"))});
    WriteNames("VK3OB:Pat O'Brien Jr:Wagga Wagga:QF44\n"  // differs: asked, Yes
               "vk2ab:Zoey:Albury:QF34ab\n"              // differs: asked, No
               "VK4NEW:Kim:Cairns:QH23\n"                 // new: added without a question
               "VK4NEW:Kim:Cairns:QH23\n"                 // same again: nothing
               "VK4NEW:Kim O'Neil:Cairns:QH23\n"          // differs from the line before: asked, Yes
               "END NAME DATA.\n"
               "VK9LATE:After:the:end\n");
    // Answers are used in the order queued, one for each differing line.
    asker.Queue(Answer::Yes);
    asker.Queue(Answer::No);
    asker.Queue(Answer::Yes);
    ASSERT_TRUE(ImportNamesAsking(wxT("Name.txt")));

    ASSERT_EQ(asker.asked.size(), 3u);
    EXPECT_EQ(asker.asked[0].text, wxT("Existing:\n\n  <Pat O'Brien>     <Wagga Wagga>      <QF44>\n\n\n"
                                       "New:\n\n  <Pat O'Brien Jr>     <Wagga Wagga>      <QF44>\n\n   Update?"));
    EXPECT_EQ(asker.asked[0].caption, wxT("Name Db Update."));
    EXPECT_EQ(asker.asked[0].style, AskYesNo | AskIconQuestion);
    EXPECT_TRUE(asker.asked[1].text.Contains(wxT("<Zoey>")));
    // The existing side shows Kim, the row added two lines earlier, so each line is compared with
    // what the import has already stored.
    EXPECT_TRUE(asker.asked[2].text.Contains(wxT("<Kim>")));

    // VK4NEW is there once, with its updated name, and VK9LATE is missing because it follows the
    // END line.
    const std::vector<Row> expected = {
        Row(wxT("VK3OB"), wxT("Pat O'Brien Jr"), wxT("Wagga Wagga"), wxT("QF44")),
        Row(wxT("VK2AB"), wxT("Zoe"), wxT("Albury"), wxT("QF34ab")),
        Row(wxT("VK2AB"), wxT("Zoe"), wxT("Albury"), wxT("QF34ab")),
        Row(wxT("VK4NEW"), wxT("Kim O'Neil"), wxT("Cairns"), wxT("QH23")),
    };
    EXPECT_EQ(Stored(), expected);
}

TEST_F(NamesListTest, AYesUpdatesOnlyTheFirstRowOfTheCall)
{
    Store({Row(wxT("VK2AB"), wxT("Zoe"), wxT(""), wxT("")), Row(wxT("VK2AB"), wxT("Zoe"), wxT(""), wxT(""))});
    // Without an END line the data simply runs to the end of the file, and the import still
    // succeeds.
    WriteNames("VK2AB:Zoey::\n");
    asker.Queue(Answer::Yes);
    ASSERT_TRUE(ImportNamesAsking(wxT("Name.txt")));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Stored(), (std::vector<Row>{Row(wxT("VK2AB"), wxT("Zoey"), wxT(""), wxT("")),
                                          Row(wxT("VK2AB"), wxT("Zoe"), wxT(""), wxT(""))}));
}

TEST_F(NamesListTest, AMissingFileImportsNothing)
{
    EXPECT_FALSE(ImportNamesAsking(wxT("Name.txt")));
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_TRUE(ReadNamesList(NamesByCall).empty());
}
