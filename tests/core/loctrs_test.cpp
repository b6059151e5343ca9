/*
 * Checks how a LocatorSet tests and normalises a list, and how the list travels through the
 * Contest table of QuonLog.db3. The second constructor argument asks for storing;
 * ReadActivatedLocators and SplitActivatedLocators then read the row back from a given folder. The
 * database tests share a fixture that points the shell at a temporary folder, and they check that
 * no use of the contest database stays open.
 */
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/loctrs.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

TEST(LoctrsSet, ChecksEveryPieceOfTheList)
{
    struct Case {
        const char* text;
        bool ok;
        const char* bad;
        const char* all;
    };
    // Each bad piece is followed by two blanks, so an empty piece alone gives just the two blanks.
    // The list itself comes back in upper case even when it is rejected.
    const std::vector<Case> cases = {
        {"qf22;qf23", true, "", "QF22;QF23"},
        {"qf22; qf23", false, "  ", "QF22; QF23"},  // the empty piece between ';' and ' '
        {"QF22,QF23,", true, "", "QF22,QF23"},      // one trailing comma is dropped
        {"QF22,QF23,,", true, "", "QF22,QF23,"},    // separators after the last add nothing
        {"QF22NG,qf22ng12 RF80", true, "", "QF22NG,QF22NG12 RF80"},
        {"QF22A", false, "QF22A  ", "QF22A"},
        {"QF22NY,QF22YA", false, "QF22NY  QF22YA  ", "QF22NY,QF22YA"},  // letters beyond X
        {"SF22,QS22", false, "SF22  QS22  ", "SF22,QS22"},              // field letters beyond R
        {"QF22NG1A", false, "QF22NG1A  ", "QF22NG1A"},
        {",QF22", false, "  ", ",QF22"},
        {"", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LocatorSet set(wxString(c.text), false);
        EXPECT_EQ(c.ok, set.ok);
        EXPECT_EQ(wxString(c.bad), set.bad);
        EXPECT_EQ(wxString(c.all), set.all);
    }
}

class LoctrsDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, as the folder and database type set below belong to this test.
        // LocatorSet is given no folder, so a stored list reaches the test's database through
        // ContestFolder.
        ResetShellState();
        Shell().ContestFolder = dir.wxPath();
        SetField(Config().cf_DbType, wxT("Locl"));
    }
    void TearDown() override { ResetShellState(); }

    void MakeContestDb(const std::string& folder, const wxString& locators)
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(folder + "/QuonLog.db3"));
        db.ExecuteUpdate(ContestTableSql());
        wxSQLite3Statement insert =
            db.PrepareStatement("INSERT INTO Contest (cont_RowId, cont_Locators) VALUES (1, ?);");
        insert.Bind(1, locators);
        insert.ExecuteUpdate();
        // SQLite does not fully close a connection that still has an unfinalized statement, so
        // this comes before Close.
        insert.Finalize();
        db.Close();
    }

    TempWorkDir dir;
    FatalThrows fatal;
};

TEST_F(LoctrsDb, StoresOnlyValidLists)
{
    MakeContestDb(dir.path(), wxT("QF22"));

    // One bad piece rejects the whole list: QF23 is valid, but nothing of it is stored.
    const LocatorSet rejected(wxT("QF23,QF2X"), true);
    EXPECT_FALSE(rejected.ok);
    EXPECT_EQ("QF22", ReadActivatedLocators(dir.wxPath()));

    const LocatorSet unsaved(wxT("QF24"), false);
    EXPECT_TRUE(unsaved.ok);
    EXPECT_EQ("QF22", ReadActivatedLocators(dir.wxPath()));

    const LocatorSet stored(wxT("qf22ng,qf23,"), true);
    EXPECT_TRUE(stored.ok);
    wxString copy;
    // The stored text is the normalised one: upper case, with the trailing comma dropped.
    EXPECT_EQ("QF22NG,QF23", ReadActivatedLocators(dir.wxPath(), &copy));
    EXPECT_EQ("QF22NG,QF23", copy);
    EXPECT_EQ(0, ContestDbUseCount());
}

TEST_F(LoctrsDb, ReadersGiveNothingWithoutADatabaseOrTable)
{
    // Starts filled, to show that the reader clears the copy when there is nothing to read.
    wxString copy = wxT("junk");
    EXPECT_EQ("", ReadActivatedLocators(dir.wxPath(), &copy));
    EXPECT_EQ("", copy);
    // Opening a missing SQLite file normally creates it; a read must not leave one behind.
    EXPECT_FALSE(FileExists(dir.file("QuonLog.db3")));

    TempWorkDir other;
    // SQLite takes a file of no bytes as an empty database, so this one has no Contest table. It
    // must still be empty after the read.
    WriteFile(other.file("QuonLog.db3"), "");
    wxArrayString locators;
    locators.Add(wxT("old"));
    SplitActivatedLocators(other.wxPath(), locators);
    EXPECT_TRUE(locators.IsEmpty());
    EXPECT_EQ("", ReadFile(other.file("QuonLog.db3")));

    // A database with other tables but no Contest table.
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(dir.file("QuonLog.db3")));
    db.ExecuteUpdate("CREATE TABLE Other (x TEXT);");
    db.Close();
    EXPECT_EQ("", ReadActivatedLocators(dir.wxPath()));
    EXPECT_EQ(0, ContestDbUseCount());
}

TEST_F(LoctrsDb, SplitDoesNoLocatorTest)
{
    TempWorkDir other;
    // Splits at the comma, blank and semicolon: the blank after the first comma gives an empty
    // second piece, junk is kept untested, and the trailing comma adds no fifth piece.
    MakeContestDb(other.path(), wxT("QF22, junk;QF23NG,"));
    wxArrayString locators;
    SplitActivatedLocators(other.wxPath(), locators);
    ASSERT_EQ(4u, locators.GetCount());
    EXPECT_EQ("QF22", locators[0]);
    EXPECT_EQ("", locators[1]);
    EXPECT_EQ("junk", locators[2]);
    EXPECT_EQ("QF23NG", locators[3]);
}

}  // namespace
