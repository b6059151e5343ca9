#include "core/contest_schema.h"
#include "core/fatal_report.h"
#include "core/settings.h"
#include "core/shire_picker.h"
#include "core/shiredb.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

#include <filesystem>
#include <memory>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

using namespace testing_support;

namespace {

// Runs the shire generator; its exit status.
int RunMakeShire(const std::string& csv, const std::string& db3)
{
    const std::string tool = BuildPath("tools/make_shire");
    std::vector<char*> argv = {const_cast<char*>(tool.c_str()), const_cast<char*>(csv.c_str()),
                               const_cast<char*>(db3.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

class ShiredbLookup : public ::testing::Test {
protected:
    void SetUp() override { ResetShireDbNotice(); }
    void TearDown() override
    {
        Shell().AppConfig = nullptr;
        ResetShireDbNotice();
    }
    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
};

TEST_F(ShiredbLookup, GeneratedDatabaseAnswersCodes)
{
    ASSERT_EQ(0, RunMakeShire(FixturePath("shires_small.csv"), dir.file("Shire.db3")));
    struct Case {
        const char* code;
        int result;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"MEL", 1, "City of Melbourne"},
        {"ADE", 1, "Adelaide, City of"},
        {"XYZ", -1, "untouched"},
        {"mel", -1, "untouched"},   // codes are compared exactly
        {"MEL ", -1, "untouched"},  // the length test trims, the query does not
        {"O'B", -1, "untouched"},
        {"MELB", -1, "untouched"},
        {"ME", 0, "untouched"},
        {"", 0, "untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        wxString name = wxT("untouched");
        EXPECT_EQ(c.result, LookupShireName(wxString(c.code), &name));
        EXPECT_EQ(wxString::FromUTF8(c.name), name);
    }
    EXPECT_EQ(1, LookupShireName(wxT("DAR")));
    EXPECT_TRUE(asker.asked.empty());

    // The state texts and their order are those the shire picker shows.
    wxSQLite3Database db;
    db.Open(wxT("Shire.db3"));
    wxSQLite3ResultSet rows =
        db.ExecuteQuery("SELECT shire_shireCode, shire_stateName, shire_stateId FROM shireTbl ORDER BY shire_stateId;");
    std::vector<std::string> seen;
    while (rows.NextRow())
        seen.push_back(std::string((rows.GetAsString(0) + wxT("|") + rows.GetAsString(1) + wxT("|") +
                                    rows.GetAsString(2)).utf8_str()));
    rows.Finalize();
    db.Close();
    EXPECT_EQ((std::vector<std::string>{"SYD|NSW|2", "MEL|Vic|3", "ADE|SA |5", "DAR|NT |8"}), seen);
}

TEST_F(ShiredbLookup, MissingDatabaseMeansUnknownAndIsToldOnce)
{
    EXPECT_EQ(-1, LookupShireName(wxT("MEL")));
    EXPECT_EQ(-1, LookupShireName(wxT("SYD")));
    EXPECT_EQ(0, LookupShireName(wxT("ME")));
    ASSERT_EQ(1u, asker.asked.size());
    EXPECT_EQ(wxString::FromUTF8(texts::ShireDbMissing), asker.asked[0].text);
    EXPECT_EQ(wxString::FromUTF8(texts::ShireDbCaption), asker.asked[0].caption);
    EXPECT_FALSE(FileExists(dir.file("Shire.db3")));  // never created

    // A file without the shire table: the same.
    ResetShireDbNotice();
    WriteFile(dir.file("Shire.db3"), "");
    EXPECT_EQ(-1, LookupShireName(wxT("MEL")));
    EXPECT_EQ(-1, LookupShireName(wxT("MEL")));
    EXPECT_EQ(2u, asker.asked.size());
    EXPECT_EQ("", ReadFile(dir.file("Shire.db3")));  // opened read-only
}

// A file without a list (missing, or with an empty table) is told once per
// state of it, naming which; the settings keep the state told, so that the
// next run (a fresh start of the notices) says nothing until the file
// changes.
TEST_F(ShiredbLookup, AFileWithoutAListIsToldOncePerStateAlsoAcrossRuns)
{
    const std::string ini = dir.file("Quon4.ini");
    auto settings = std::make_unique<Settings>(wxString::FromUTF8(ini));
    Shell().AppConfig = settings.get();
    auto nextRun = [&] {
        ASSERT_TRUE(settings->Flush());
        Shell().AppConfig = nullptr;
        settings = std::make_unique<Settings>(wxString::FromUTF8(ini));
        Shell().AppConfig = settings.get();
        ResetShireDbNotice();
    };
    WriteFile(dir.file("empty.csv"), "code,name,state\n");
    ASSERT_EQ(0, RunMakeShire(dir.file("empty.csv"), dir.file("Shire.db3")));

    EXPECT_EQ(CurrentShireDbState(false), ShireDbState::NoList);  // asked quietly: nothing told
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(CurrentShireDbState(true), ShireDbState::NoList);
    EXPECT_EQ(-1, LookupShireName(wxT("MEL")));
    EXPECT_EQ(CurrentShireDbState(true), ShireDbState::NoList);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxString::FromUTF8(texts::ShireDbEmpty));
    EXPECT_EQ(asker.asked[0].caption, wxString::FromUTF8(texts::ShireDbCaption));

    nextRun();
    EXPECT_EQ(-1, LookupShireName(wxT("MEL")));
    EXPECT_EQ(CurrentShireDbState(true), ShireDbState::NoList);
    EXPECT_EQ(asker.asked.size(), 1u);

    // Another state: no file.
    ASSERT_TRUE(wxRemoveFile(wxString::FromUTF8(dir.file("Shire.db3"))));
    EXPECT_EQ(CurrentShireDbState(true), ShireDbState::Missing);
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(asker.asked[1].text, wxString::FromUTF8(texts::ShireDbMissing));
    nextRun();
    EXPECT_EQ(CurrentShireDbState(true), ShireDbState::Missing);
    EXPECT_EQ(asker.asked.size(), 2u);

    // The empty list made again is a new state of the file.
    ASSERT_EQ(0, RunMakeShire(dir.file("empty.csv"), dir.file("Shire.db3")));
    EXPECT_EQ(-1, LookupShireName(wxT("SYD")));
    ASSERT_EQ(asker.asked.size(), 3u);
    EXPECT_EQ(asker.asked[2].text, wxString::FromUTF8(texts::ShireDbEmpty));
}

// A damaged file is named once per state of it and the program goes on as
// without a list: every lookup says unknown, nothing ends the program, and
// the file is never written.
TEST_F(ShiredbLookup, ADamagedFileIsNamedOncePerStateAndTheProgramGoesOn)
{
    ASSERT_EQ(0, RunMakeShire(FixturePath("shires_small.csv"), dir.file("Shire.db3")));
    const std::string sound = ReadFile(dir.file("Shire.db3"));
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no database", std::string(300, 'z')},
        {"a corrupted page", WithPageOverwritten(sound, 1)},
        {"a bare header", sound.substr(0, 100)},
    };
    const wxString head = wxT("The shire database\n\n") + dir.wxPath() + wxT("/Shire.db3\n\ncannot be read: ");
    for (const Case& c : cases) {
        ResetShireDbNotice();
        asker.asked.clear();
        WriteFile(dir.file("Shire.db3"), c.bytes);
        for (const char* code : {"MEL", "SYD", "XYZ"})
            EXPECT_EQ(-1, LookupShireName(wxString::FromUTF8(code))) << c.name;
        EXPECT_FALSE(ShireListLoaded()) << c.name;
        EXPECT_EQ(CurrentShireDbState(true), ShireDbState::Damaged) << c.name;
        // The picker lists nothing of it, under the same notice.
        ShireDbState listed = ShireDbState::Loaded;
        EXPECT_TRUE(ReadShireList(wxT("All"), false, &listed).empty()) << c.name;
        EXPECT_EQ(listed, ShireDbState::Damaged) << c.name;
        ASSERT_EQ(asker.asked.size(), 1u) << c.name;
        EXPECT_TRUE(asker.asked[0].text.StartsWith(head)) << c.name << ": " << asker.asked[0].text;
        EXPECT_EQ(asker.asked[0].caption, wxString::FromUTF8(texts::ShireDbCaption));
        EXPECT_EQ(ReadFile(dir.file("Shire.db3")), c.bytes) << c.name;
    }
    // A pipe in its place is named (never opened: that would wait for good).
    std::filesystem::remove(dir.file("Shire.db3"));
    ASSERT_EQ(::mkfifo(dir.file("Shire.db3").c_str(), 0600), 0);
    asker.asked.clear();
    EXPECT_EQ(-1, LookupShireName(wxT("MEL")));
    EXPECT_TRUE(ReadShireList(wxT("All"), true).empty());
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.EndsWith(wxT("not a file\n\nIt is left as it is.  Shire codes are not checked "
                                                 "against it until it is repaired or replaced.")))
        << asker.asked[0].text;
    std::filesystem::remove(dir.file("Shire.db3"));

    // Another state of the file is told again; a sound one answers again.
    WriteFile(dir.file("Shire.db3"), std::string(400, 'y'));
    EXPECT_EQ(-1, LookupShireName(wxT("MEL")));
    EXPECT_EQ(asker.asked.size(), 2u);
    WriteFile(dir.file("Shire.db3"), sound);
    EXPECT_EQ(1, LookupShireName(wxT("MEL")));
    EXPECT_TRUE(ShireListLoaded());
    EXPECT_EQ(asker.asked.size(), 2u);
}

// A reader answers a pass from one read of the list, and reads the list
// again once the file is another: a code it found before is not taken from
// the old file.
TEST_F(ShiredbLookup, AReaderReadsTheListAgainWhenTheFileChanges)
{
    ASSERT_EQ(0, RunMakeShire(FixturePath("shires_small.csv"), dir.file("Shire.db3")));
    WriteFile(dir.file("other.csv"), "code,name,state\nPER,City of Perth,WA\nMEL,City of Melbourne,Vic\n");
    ASSERT_EQ(0, RunMakeShire(dir.file("other.csv"), dir.file("other.db3")));
    const std::string other = ReadFile(dir.file("other.db3"));

    ShireCodeReader reader;
    wxString name;
    EXPECT_EQ(1, reader.Lookup(wxT("SYD")));
    EXPECT_EQ(-1, reader.Lookup(wxT("PER")));
    EXPECT_EQ(1, reader.Lookup(wxT("ADE"), &name));
    EXPECT_EQ(name, wxT("Adelaide, City of"));

    WriteFile(dir.file("Shire.db3"), other);
    EXPECT_EQ(-1, reader.Lookup(wxT("SYD")));
    EXPECT_EQ(1, reader.Lookup(wxT("PER"), &name));
    EXPECT_EQ(name, wxT("City of Perth"));
    EXPECT_EQ(1, reader.Lookup(wxT("MEL")));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(ShiredbLookup, GeneratorRefusesABadListAndKeepsTheOldFile)
{
    ASSERT_EQ(0, RunMakeShire(FixturePath("shires_small.csv"), dir.file("Shire.db3")));
    const std::string before = ReadFile(dir.file("Shire.db3"));
    EXPECT_NE(0, RunMakeShire(FixturePath("shires_bad_state.csv"), dir.file("Shire.db3")));
    EXPECT_EQ(before, ReadFile(dir.file("Shire.db3")));
    EXPECT_FALSE(FileExists(dir.file("Shire.db3.tmp")));
    EXPECT_NE(0, RunMakeShire(dir.file("missing.csv"), dir.file("Other.db3")));
    EXPECT_FALSE(FileExists(dir.file("Other.db3")));
}

// A contest folder whose database holds a Contest row with `shires`.
void MakeContestDb(const std::string& folder, const wxString* shires)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(folder + "/QuonLog.db3"));
    db.ExecuteUpdate(ContestTableSql());
    wxSQLite3Statement insert = db.PrepareStatement("INSERT INTO Contest (cont_RowId, cont_Shires) VALUES (1, ?);");
    if (shires)
        insert.Bind(1, *shires);
    else
        insert.BindNull(1);
    insert.ExecuteUpdate();
    insert.Finalize();
    db.Close();
}

class ShiredbActivated : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        Shell().ContestFolder = dir.wxPath();
        SetField(Config().cf_DbType, wxT("Locl"));
    }
    void TearDown() override { ResetShellState(); }
    TempWorkDir dir;
    FatalThrows fatal;
};

TEST_F(ShiredbActivated, FolderWithoutDatabaseGivesNothingAndCreatesNothing)
{
    wxString copy = wxT("junk");
    EXPECT_EQ("", ReadActivatedShires(dir.wxPath(), &copy));
    EXPECT_EQ("", copy);
    EXPECT_FALSE(FileExists(dir.file("QuonLog.db3")));

    TempWorkDir other;
    wxArrayString shires;
    shires.Add(wxT("old"));
    SplitActivatedShires(other.wxPath(), shires);
    EXPECT_TRUE(shires.IsEmpty());
    EXPECT_FALSE(FileExists(other.file("QuonLog.db3")));

    // A database without tables counts as none.
    WriteFile(dir.file("QuonLog.db3"), "");
    EXPECT_EQ("", ReadActivatedShires(dir.wxPath()));
    EXPECT_EQ("", ReadActivatedShires(wxT("")));
}

TEST_F(ShiredbActivated, ListsSplitAtBlanksCommasAndSemicolons)
{
    struct Case {
        const char* stored;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"MEL,SYD", {"MEL", "SYD"}},
        {"MEL, SYD", {"MEL", "", "SYD"}},
        {"MEL;SYD ADE", {"MEL", "SYD", "ADE"}},
        {",MEL", {"", "MEL"}},
        {"MEL,,", {"MEL"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::remove(dir.file("QuonLog.db3").c_str());
        const wxString stored = wxString::FromUTF8(c.stored);
        MakeContestDb(dir.path(), &stored);
        wxString copy;
        EXPECT_EQ(stored, ReadActivatedShires(dir.wxPath(), &copy));
        EXPECT_EQ(stored, copy);
        wxArrayString shires;
        SplitActivatedShires(dir.wxPath(), shires);
        std::vector<std::string> got;
        for (const wxString& s : shires)
            got.push_back(std::string(s.utf8_str()));
        EXPECT_EQ(c.pieces, got);
    }
}

TEST_F(ShiredbActivated, AnotherFolderIsReadOnItsOwnConnection)
{
    TempWorkDir other;
    const wxString stored = wxT("DAR,ADE");
    MakeContestDb(other.path(), &stored);
    EXPECT_EQ("DAR,ADE", ReadActivatedShires(other.wxPath()));

    TempWorkDir nulls;
    MakeContestDb(nulls.path(), nullptr);
    wxArrayString shires;
    SplitActivatedShires(nulls.wxPath(), shires);
    EXPECT_TRUE(shires.IsEmpty());
}

}  // namespace
