// A country database that is there but cannot be used: told once, naming the
// file, then everything goes on as without the file, and the file is never
// written.
#include "core/dxccdb.h"

#include "core/arcall.h"
#include "core/cty_import.h"
#include "core/db_identity.h"
#include "core/dxprfx.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace testing_support;

namespace {

const std::string PrefixData = "-----------------------------------------(Start of data - DONOT EDIT THIS LINE)\n"
                               "VK9ABC:Norfolk I.:Oc:60:32:\n"
                               "-----------------------------------------(End of data - DONOT EDIT THIS LINE)\n";

void Sql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A country database of many pages: the small country file and a few
// hundred made-up rows.
std::string GoodDatabase(const TempWorkDir& dir, const std::string& name)
{
    const std::string path = dir.file(name);
    std::string error;
    EXPECT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), path, &error)) << error;
    std::string rows = "BEGIN;";
    for (int i = 0; i < 600; ++i)
        rows += "INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone, dxcc_Type) "
                "VALUES ('ZZ" + std::to_string(i) + "', 'Made-up entity number " + std::to_string(i) +
                "', 'Oc', '60', '32', '1');";
    Sql(path, rows + "COMMIT;");
    return ReadFile(path);
}

std::string RandomBytes(std::size_t n)
{
    std::mt19937 rnd(16);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rnd() & 0xff);
    return bytes;
}

struct Damage {
    const char* what;
    std::function<std::string(const TempWorkDir&)> bytes;  // the file's content
    bool foreign;                                          // told as another program's
};

const std::vector<Damage>& Damages()
{
    static const std::vector<Damage> damages = {
        {"empty", [](const TempWorkDir&) { return std::string(); }, false},
        {"random bytes", [](const TempWorkDir&) { return RandomBytes(16384); }, false},
        {"text", [](const TempWorkDir&) { return std::string("VK:Australia:Oc:59:30:\n"); }, false},
        {"truncated",
         [](const TempWorkDir& dir) {
             const std::string good = GoodDatabase(dir, "good.db3");
             return good.substr(0, good.size() / 2);
         },
         false},
        {"a table page overwritten",
         [](const TempWorkDir& dir) {
             std::string bytes = GoodDatabase(dir, "good.db3");
             const std::string junk = RandomBytes(4096);
             bytes.replace(bytes.size() / 2 / 4096 * 4096, 4096, junk);
             return bytes;
         },
         false},
        {"the page header of the table overwritten",
         [](const TempWorkDir& dir) {
             std::string bytes = GoodDatabase(dir, "good.db3");
             bytes.replace(4096, 12, std::string(12, '\xee'));  // page 2: the table's root
             return bytes;
         },
         false},
        {"another program's database",
         [](const TempWorkDir& dir) {
             const std::string path = dir.file("other.db3");
             Sql(path, "CREATE TABLE contacts (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO contacts (name) "
                       "VALUES ('x');");
             return ReadFile(path);
         },
         false},
        {"another program's mark on a country table",
         [](const TempWorkDir& dir) {
             const std::string path = dir.file("marked.db3");
             std::string error;
             EXPECT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), path, &error)) << error;
             Sql(path, "PRAGMA application_id = 305419896;");  // 0x12345678
             return ReadFile(path);
         },
         true},
    };
    return damages;
}

// The names of the files in the folder.
std::vector<std::string> Files(const TempWorkDir& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(DxccdbDamagedTest, ToldOnceThenLikeAMissingFileAndNeverWritten)
{
    // Also when the file was read ahead at the start: that read tells
    // nothing and leaves the telling to the set-up.
    for (const bool readAhead : {false, true})
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(std::string(d.what) + (readAhead ? ", read ahead" : ""));
        TempWorkDir dir;
        const std::string bytes = d.bytes(dir);
        WriteFile(dir.file("DXCC.db3"), bytes);
        // An import of the operator's prefixes is due, as at a contest's start.
        WriteFile(dir.file("Prefix.txt"), PrefixData);
        WriteFile(dir.file("dxcc.txt"), "");
        namespace fs = std::filesystem;
        fs::last_write_time(dir.file("Prefix.txt"), fs::last_write_time(dir.file("DXCC.db3")) + std::chrono::seconds(5));
        const std::vector<std::string> before = Files(dir);

        ScriptedAsker asker;
        FatalThrows fatal;
        if (readAhead)
            std::async(std::launch::async, ReadCountryIndex).wait();
        {
            DXCCDB db(true, wxT("contest set-up"));
            EXPECT_FALSE(db.IsAvailable());
            EXPECT_EQ(db.LookupCountry(wxT("VK3ABC"), 1), wxString());
            EXPECT_EQ(db.LookupCountry(wxT("VK3ABC/MM"), 0), wxString());
            EXPECT_TRUE(db.CountryCandidates(wxT("VK3ABC"), 0, 8).empty());
            EXPECT_FALSE(db.IsKnownPrefix(wxT("VK")));
            EXPECT_FALSE(db.ImportPrefixes());
            EXPECT_EQ(db.PlanCountryControls(wxT("VK3ABC"), wxEmptyString, false, 1).shown,
                      CountryControlsPlan::Shown::Nothing);
        }
        // The call parser goes on as without the database: both sides look
        // like calls, so the text stays whole.
        const arCall call(wxT("W1ABC/VK2"));
        EXPECT_EQ(call.GetBaseCall(), wxT("W1ABC/VK2"));
        EXPECT_EQ(call.GetPrefix(), wxString());
        EXPECT_FALSE(DxccAvailable());
        EXPECT_TRUE(ReadEntityList().IsEmpty());
        EXPECT_FALSE(IsScandinavian(wxT("SM5ABC"), nullptr));
        {
            DXCCDB again(true, wxT("contest set-up"));
            EXPECT_FALSE(again.IsAvailable());
        }

        ASSERT_EQ(asker.asked.size(), 1u);
        const wxString& text = asker.asked[0].text;
        EXPECT_EQ(asker.asked[0].caption, wxT("Quon Country Database"));
        EXPECT_TRUE(text.Contains(wxString::FromUTF8(dir.file("DXCC.db3")))) << text;
        if (d.foreign)
            EXPECT_TRUE(text.Contains(wxT("belongs to another program (application id 0x12345678)"))) << text;
        else
            EXPECT_TRUE(text.Contains(wxT("cannot be read: "))) << text;
        EXPECT_TRUE(asker.asked[0].style & AskOk);

        EXPECT_EQ(ReadFile(dir.file("DXCC.db3")), bytes);
        EXPECT_EQ(Files(dir), before);  // no journal, the trigger file still there
    }
}

// A pipe in the country database's place is named once and never opened
// (SQLite's open of it would wait for good), also by the read made ahead.
TEST(DxccdbDamagedTest, APipeInItsPlaceIsNamedAndNeverOpened)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
    ASSERT_EQ(::mkfifo(dir.file("DXCC.db3").c_str(), 0600), 0);
    std::async(std::launch::async, ReadCountryIndex).wait();
    {
        DXCCDB db(true, wxT("contest set-up"));
        EXPECT_FALSE(db.IsAvailable());
        EXPECT_EQ(db.LookupCountry(wxT("VK3ABC"), 1), wxString());
    }
    EXPECT_FALSE(DxccAvailable());
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.Contains(wxT("cannot be read: it is a folder, a device or a pipe, not a file")))
        << asker.asked[0].text;
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("DXCC.db3")));
}

TEST(DxccdbDamagedTest, AReplacedFileIsReadAgainAndAnotherDamageToldAgain)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    WriteFile(dir.file("DXCC.db3"), RandomBytes(8192));
    EXPECT_EQ(DXCCDB(false, wxT("test")).LookupCountry(wxT("VK3ABC"), 0), wxString());
    ASSERT_EQ(asker.asked.size(), 1u);

    // The supplied file put back: countries are found, nothing is told.
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
    // As at a start: the set-up waits for it.
    const std::future<void> ahead = std::async(std::launch::async, ReadCountryIndex);
    DXCCDB db(false, wxT("test"));
    EXPECT_TRUE(db.IsAvailable());
    EXPECT_EQ(db.LookupCountry(wxT("VK3ABC"), 0), wxT("Australia (Oc)"));
    EXPECT_EQ(asker.asked.size(), 1u);

    // Damaged again under the same object: told once more, then quiet.
    WriteFile(dir.file("DXCC.db3"), std::string());
    EXPECT_EQ(db.LookupCountry(wxT("VK3ABC"), 0), wxString());
    EXPECT_EQ(db.LookupCountry(wxT("ZL2ABC"), 0), wxString());
    EXPECT_EQ(asker.asked.size(), 2u);
}

TEST(DxccdbOwnerTest, TheImportMarksAnOlderFileAsOurs)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
    auto applicationId = [&dir]() {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(dir.file("DXCC.db3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA application_id;", -1, &st, nullptr);
        const int id = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(db);
        return id;
    };
    EXPECT_EQ(applicationId(), QuonApplicationId);  // made marked

    // A file made before the mark existed is read, and marked by the import.
    Sql(dir.file("DXCC.db3"), "PRAGMA application_id = 0;");
    WriteFile(dir.file("Prefix.txt"), PrefixData);
    DXCCDB db(false, wxT("test"));
    ASSERT_TRUE(db.IsAvailable());
    EXPECT_EQ(db.LookupCountry(wxT("VK3ABC"), 0), wxT("Australia (Oc)"));
    EXPECT_TRUE(db.ImportPrefixes());
    EXPECT_EQ(applicationId(), QuonApplicationId);
    EXPECT_EQ(db.LookupCountry(wxT("VK9ABC"), 1), wxT("Norfolk I. (Oc) 32"));
    EXPECT_TRUE(asker.asked.empty());
}

TEST(DxccdbDamagedTest, AnImportCutShortIsRolledBackAndTheFileRead)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    const std::string good = dir.file("good.db3");
    GoodDatabase(dir, "good.db3");
    // An import that the end of the program cut short: the file holds part
    // of the change and its journal waits beside it.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(good.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA cache_size = 1; BEGIN IMMEDIATE; "
                           "UPDATE dxccTbl SET dxcc_cName = 'Half done', dxcc_Type = '2';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(writer);
    ASSERT_TRUE(FileExists(good + "-journal"));
    std::filesystem::copy_file(good, dir.file("DXCC.db3"));
    std::filesystem::copy_file(good + "-journal", dir.file("DXCC.db3-journal"));
    sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    ASSERT_NE(ReadFile(dir.file("DXCC.db3")), ReadFile(good));  // part of the change reached the file

    DXCCDB db(false, wxT("test"));
    EXPECT_TRUE(db.IsAvailable());
    EXPECT_EQ(db.LookupCountry(wxT("VK3ABC"), 1), wxT("Australia (Oc) 30"));
    EXPECT_EQ(db.LookupCountry(wxT("ZZ17ABC"), 0), wxT("Made-up entity number 17 (Oc)"));
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_FALSE(FileExists(dir.file("DXCC.db3-journal")));
}
