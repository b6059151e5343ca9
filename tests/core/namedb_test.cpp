#include "core/fatal_report.h"
#include "core/db_identity.h"
#include "core/name_entry.h"
#include "core/namedb.h"
#include "core/names_list.h"
#include "core/text_field.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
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
    ScriptedAsker asker;
    FatalThrows fatal;
};

DbOwner OwnerOf(const std::string& path)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path), wxEmptyString, WXSQLITE_OPEN_READONLY);
    const DbOwner owner = ReadDbOwner(db);
    db.Close();
    return owner;
}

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

TEST_F(NamedbTest, EmptyDatabaseFileIsAnEmptyNameDatabaseOfOurs)
{
    WriteFile(dir.file("Name.db3"), "");
    {
        // Look-ups find nothing and leave the file as it is.
        NameDB names(false);
        EXPECT_FALSE(names.isOpen);
        EXPECT_EQ("", names.Lookup(wxT("VK0ABC"), false));
    }
    EXPECT_EQ("", ReadFile(dir.file("Name.db3")));

    // An import makes it a name database, marked as ours.
    NameDB names(false);
    WriteFile(dir.file("More.txt"), "BEGIN NAME DATA.\nVK0ABC:Ann\n");
    EXPECT_TRUE(names.ImportText(wxT("More.txt")));
    EXPECT_EQ(";Ann", names.Lookup(wxT("VK0ABC"), false));
    EXPECT_EQ(DbOwner::Ours, OwnerOf(dir.file("Name.db3")));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(NamedbTest, AnEmptyFileIsFilledFromTheTextAsAMissingOneWouldBe)
{
    WriteFile(dir.file("Name.db3"), "");
    CopyFixture();
    {
        NameDB names(true);
        EXPECT_TRUE(names.isOpen);
    }
    EXPECT_EQ(FixtureRows, StoredRows());
    EXPECT_EQ(DbOwner::Ours, OwnerOf(dir.file("Name.db3")));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(NamedbTest, AnUnmarkedDatabaseOfOursIsReadAsItIsAndMarkedWhenWritten)
{
    // As made before databases carried the mark: only our table.
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(dir.file("Name.db3")));
        db.ExecuteUpdate("CREATE TABLE nameTbl ( name_rowId INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "name_CallSign TEXT, name_OpName TEXT, name_QTH TEXT, name_MdnLctr TEXT );");
        db.ExecuteUpdate("CREATE INDEX  name_CallSign_Idx ON nameTbl ( name_CallSign );");
        db.ExecuteUpdate("INSERT INTO nameTbl (name_CallSign, name_OpName) VALUES ('VK0ABC', 'Ann');");
        db.Close();
    }
    const std::string before = ReadFile(dir.file("Name.db3"));
    CopyFixture();
    {
        NameDB names(true);  // a contest start with a text file beside it
        EXPECT_EQ(";Ann", names.Lookup(wxT("VK0ABC"), false));
    }
    EXPECT_EQ(before, ReadFile(dir.file("Name.db3")));

    {
        NameDB names(false);
        WriteFile(dir.file("More.txt"), "BEGIN NAME DATA.\nVK0DEF:Dee\n");
        EXPECT_TRUE(names.ImportText(wxT("More.txt")));
    }
    EXPECT_EQ(DbOwner::Ours, OwnerOf(dir.file("Name.db3")));
    EXPECT_EQ(2u, StoredRows().size());
    EXPECT_TRUE(asker.asked.empty());
}

// Damaged and foreign files, each made from a sound name database.
std::string Random(const std::string& sound)
{
    std::string bytes(sound.size(), '\0');
    unsigned state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

std::string Truncated(const std::string& sound) { return sound.substr(0, sound.size() / 2); }

std::string CorruptedPages(const std::string& sound)
{
    std::string bytes = sound;
    bytes.replace(3 * 4096, 4096, Random(std::string(4096, 'x')));  // the fourth page
    return bytes;
}

std::string MadeBy(const char* sql)
{
    const std::string path = "other.db3";
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(path));
        db.ExecuteUpdate(sql);
        db.Close();
    }
    const std::string bytes = ReadFile(path);
    std::remove(path.c_str());
    return bytes;
}

std::string ForeignId(const std::string&)
{
    return MadeBy("PRAGMA application_id = 1234; CREATE TABLE nameTbl ( name_rowId INTEGER PRIMARY KEY, "
                  "name_CallSign TEXT, name_OpName TEXT, name_QTH TEXT, name_MdnLctr TEXT );");
}

std::string ForeignTables(const std::string&) { return MadeBy("CREATE TABLE accounts ( id INTEGER, secret TEXT );"); }

std::string ForeignColumns(const std::string&) { return MadeBy("CREATE TABLE nameTbl ( id INTEGER, who TEXT );"); }

class DamagedNameDb : public NamedbTest {
protected:
    // A marked name database of 600 entries, as bytes; no file is left.
    std::string SoundFile()
    {
        {
            NameDB names(false);
            EXPECT_TRUE(names.ReadyForChange());
            wxSQLite3Statement insert = names.db->PrepareStatement(
                "INSERT INTO nameTbl (name_CallSign, name_OpName, name_QTH, name_MdnLctr) VALUES (?, ?, ?, ?);");
            names.db->Begin();
            for (int i = 0; i < 600; ++i) {
                insert.Bind(1, wxString::Format("VK%dABC", i));
                insert.Bind(2, wxString::Format("Name %d", i));
                insert.Bind(3, wxString::Format("Some place %d", i));
                insert.Bind(4, wxT("QF22nl"));
                insert.ExecuteUpdate();
                insert.Reset();
            }
            names.db->Commit();
        }
        const std::string bytes = ReadFile(dir.file("Name.db3"));
        std::remove(dir.file("Name.db3").c_str());
        return bytes;
    }
};

TEST_F(DamagedNameDb, IsToldOnceAndLeftAsItIsWhileTheProgramGoesOn)
{
    struct BadFile {
        const char* label;
        std::string (*make)(const std::string& sound);
        const char* problem;  // part of what the operator is told
    };
    const BadFile cases[] = {
        {"random", Random, "cannot be used: file is not a database."},
        {"truncated", Truncated, "cannot be used: database disk image is malformed."},
        {"corrupted pages", CorruptedPages, "cannot be used: the file is damaged (Page 4"},
        {"foreign application id", ForeignId, "it belongs to another program (application id 1234)"},
        {"foreign tables", ForeignTables, "it is another program's database (it holds the table accounts)"},
        {"foreign columns", ForeignColumns, "its name table has no column name_rowId"},
    };
    const std::string sound = SoundFile();
    ASSERT_GT(sound.size(), 5 * 4096u);
    CopyFixture();  // a contest start could make the database from it
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string bad = c.make(sound);
        WriteFile(dir.file("Name.db3"), bad);
        asker.asked.clear();

        // The contest start of the field days, the look-ups of the contest
        // modules and of the name dialogs, the names list: all go on as
        // without a name database.
        {
            NameDB names(true);
            EXPECT_FALSE(names.isOpen);
            EXPECT_EQ("", names.Lookup(wxT("VK5ABC"), true));
        }
        for (int i = 0; i < 3; ++i) {
            NameDB names(false);
            EXPECT_EQ("", names.Lookup(wxT("VK5ABC"), false));
        }
        EXPECT_TRUE(ReadNamesList(NamesByCall).empty());
        EXPECT_FALSE(PrepareNameEntry(wxT("VK5ABC"), wxEmptyString).hasEntry);

        ASSERT_EQ(1u, asker.asked.size());
        const wxString told = asker.asked[0].text;
        EXPECT_TRUE(told.Contains(wxString::FromUTF8(dir.file("Name.db3")))) << told;
        EXPECT_TRUE(told.Contains(wxString::FromUTF8(c.problem))) << told;
        EXPECT_EQ(wxT("Name Database"), asker.asked[0].caption);

        // A change the operator asks for is refused, and he is told why.
        asker.asked.clear();
        NameEntryForm form;
        form.call = wxT("VK5ABC");
        form.newName = wxT("Sam");
        EXPECT_EQ(NameSaveResult::NotStored, SaveNameEntry(form));
        EXPECT_FALSE(ImportNamesAsking(wxT("Name.txt")));
        ASSERT_EQ(2u, asker.asked.size());
        EXPECT_EQ(told, asker.asked[1].text);

        EXPECT_EQ(bad, ReadFile(dir.file("Name.db3")));
        EXPECT_FALSE(FileExists(dir.file("Name.db3-journal")));
    }
}

// A pipe in the database's place is named and never opened (SQLite's open
// of it would wait for good), not even to make the database from the text.
TEST_F(NamedbTest, APipeInPlaceOfTheDatabaseIsNamedAndNeverOpened)
{
    CopyFixture();
    ASSERT_EQ(::mkfifo(dir.file("Name.db3").c_str(), 0600), 0);
    {
        NameDB names(true);
        EXPECT_FALSE(names.isOpen);
        EXPECT_EQ("", names.Lookup(wxT("VK5ABC"), true));
    }
    EXPECT_FALSE(PrepareNameEntry(wxT("VK5ABC"), wxEmptyString).hasEntry);
    ASSERT_EQ(1u, asker.asked.size());
    EXPECT_TRUE(asker.asked[0].text.Contains(wxT("cannot be used: it is a folder, a device or a pipe, not a file.")))
        << asker.asked[0].text;
    NameEntryForm form;
    form.call = wxT("VK5ABC");
    form.newName = wxT("Sam");
    EXPECT_EQ(NameSaveResult::NotStored, SaveNameEntry(form));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("Name.db3")));
    std::filesystem::remove(dir.file("Name.db3"));
}

TEST_F(DamagedNameDb, ARepairedFileIsUsedAgain)
{
    const std::string sound = SoundFile();
    WriteFile(dir.file("Name.db3"), Truncated(sound));
    {
        NameDB names(false);
        EXPECT_FALSE(names.isOpen);
    }
    WriteFile(dir.file("Name.db3"), sound);
    NameDB names(false);
    EXPECT_EQ("QF22nl;Name 5", names.Lookup(wxT("VK5ABC"), false));
    EXPECT_EQ(1u, asker.asked.size());
}

TEST_F(NamedbTest, ANulInTheTextCountsAsABlank)
{
    const char text[] = "BEGIN NAME DATA.\nVK0ABC:A\0nn:Ball\0arat:QF22nl\n";
    WriteFile(dir.file("Name.txt"), std::string(text, sizeof text - 1));
    { NameDB names(true); }
    EXPECT_EQ((std::vector<Row>{Row(wxT("VK0ABC"), wxT("A nn"), wxT("Ball arat"), wxT("QF22nl"))}), StoredRows());
}

TEST_F(NamedbTest, ExportWritesOnlyWhatItsImportReadsBack)
{
    // Stored through SQLite itself, as any program (or an older version)
    // may have left them: separators, line breaks, NULs, the end line,
    // comment marks, blanks around, small letters, letters beyond Latin-1,
    // no call at all, one call twice.
    {
        NameDB names(false);
        ASSERT_TRUE(names.ReadyForChange());
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(dir.file("Name.db3").c_str(), &raw));
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(raw,
                                            "INSERT INTO nameTbl (name_CallSign, name_OpName, name_QTH, name_MdnLctr) "
                                            "VALUES (?, ?, ?, ?);",
                                            -1, &insert, nullptr));
    const std::vector<std::vector<std::string>> hostile = {
        {"VK1AA", "Ann", "Canberra", "QF44"},
        {"end name data.", "Ends", "the", "reading"},
        {"END NAME DATA. ---", "Also", "", ""},
        {"; VK1SEMI", "Comment", "", ""},
        {"#VK1HASH", "Comment", "", ""},
        {"  vk1low  ", "  Lower  ", " Spaced ", " qf44aa "},
        {"VK1COLON", "Pat: the boss", "A:B", "QF:44"},
        {"VK1:ODD", "Colon in call", "", ""},
        {"VK1BREAK", "Two\nlines", "Car\rriage", "QF44"},
        {std::string("VK1NUL", 6), std::string("Nu\0ll", 5), std::string("Q\0", 2), "QF44"},
        {"VK1UTF", "\xC4\x8C" "ech \xF0\x9F\x93\xBB", "Mal\xC3\xA9", "QF44"},
        {"vk1\xC3\xBF", "Latin small y with diaeresis", "", ""},
        {"", "No call", "", ""},
        {"   ", "Blank call", "", ""},
        {"VK1DUP", "First", "", ""},
        {"vk1dup", "Second", "", ""},
        {"VK1DUP", "Third", "", ""},
        {"BEGIN NAME DATA.", "Start line", "", ""},
        {"VK1LONG", std::string(600, 'n'), std::string(700, 'q'), "QF44"},
    };
    for (const auto& row : hostile) {
        for (int i = 0; i < 4; ++i)
            sqlite3_bind_text(insert, i + 1, row[i].data(), static_cast<int>(row[i].size()), SQLITE_TRANSIENT);
        ASSERT_EQ(SQLITE_DONE, sqlite3_step(insert));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(raw);

    FixedClock clock(1700000000000LL);
    int exported = 0;
    {
        NameDB names(false);
        ASSERT_TRUE(names.ExportText(wxT("First.txt"), &exported));
    }
    const std::string first = ReadFile(dir.file("First.txt"));

    // What was written, read line by line as plain fields.
    std::vector<Row> written;
    {
        const std::size_t from = first.find("\n\n", first.find("BEGIN NAME DATA.")) + 2;
        const std::size_t to = first.find("\n\n\nEND NAME DATA.");
        std::size_t at = from;
        while (at < to) {
            const std::size_t end = first.find('\n', at);
            wxString line = FromLatin1(first.substr(at, end - at));
            line.Trim(false);
            const wxArrayString f = wxSplit(line, wxT(':'), wxT('\0'));
            EXPECT_EQ(4u, f.size()) << line;
            if (f.size() == 4)
                written.emplace_back(f[0], f[1], f[2], f[3]);
            at = end + 1;
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(exported), written.size());
    // Every row with a call is there, each call once.
    EXPECT_EQ(15, exported);

    // Its own import reads back exactly what was written ...
    ASSERT_EQ(0, std::remove(dir.file("Name.db3").c_str()));
    WriteFile(dir.file("Name.txt"), first);
    { NameDB names(true); }
    EXPECT_EQ(written, StoredRows());

    // ... so a second export writes the same file.
    {
        NameDB names(false);
        ASSERT_TRUE(names.ExportText(wxT("Second.txt")));
    }
    EXPECT_EQ(first, ReadFile(dir.file("Second.txt")));

    // The rows that needed no change are written as they were stored.
    EXPECT_NE(std::string::npos, first.find("\nVK1AA:Ann:Canberra:QF44\n"));
    EXPECT_NE(std::string::npos, first.find("\n END NAME DATA.:Ends:the:reading\n"));
    EXPECT_NE(std::string::npos, first.find("\nVK1DUP:First::\n"));
    EXPECT_NE(std::string::npos, first.find("\nVK1LOW:Lower:Spaced:qf44aa\n"));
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
