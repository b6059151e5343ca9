/*
 * Builds the country database from a fixture or from short country texts written on the spot, and
 * reads the result back through SQLite. Each row comes back as one string with its columns joined
 * by '|', so that a whole answer is compared at once. Good and bad input both go through
 * BuildDxccDatabase, which reports failure by its return value and an error text. The tests that
 * build do so in a TempWorkDir of their own, and two of them count its entries to show that no
 * temporary file stays behind.
 */
#include "core/cty_import.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <filesystem>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// The rows of a query, each row its columns joined by '|'.
std::vector<std::string> Query(const std::string& dbPath, const std::string& sql)
{
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    // Opening read-only does not create a missing file, so a build that made no database is
    // reported here.
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << dbPath;
        return out;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db);
        sqlite3_close(db);
        return out;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const unsigned char* v = sqlite3_column_text(st, i);
            // An SQL NULL comes back as a null pointer, from which no std::string may be built, so
            // it is written as the word NULL.
            row += (i ? "|" : "") + std::string(v ? reinterpret_cast<const char*>(v) : "NULL");
        }
        out.push_back(row);
    }
    // The statement must go first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Finds the rows whose prefix is exactly this text, not longer ones that begin with it. The order
// by name keeps the result fixed when two entities share a prefix, as Heard I. and Macquarie
// Island do for VK0.
std::vector<std::string> RowsOf(const std::string& dbPath, const std::string& prefix)
{
    return Query(dbPath,
                 "SELECT dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone, dxcc_Type FROM dxccTbl "
                 "WHERE dxcc_paPref = '" + prefix + "' ORDER BY dxcc_cName;");
}

std::vector<std::string> FolderEntries(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names;
}

}  // namespace

TEST(CtyImportTest, BuildsRowsFromTheFixture)
{
    TempWorkDir dir;
    const std::string db = dir.file("DXCC.db3");
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), db, &error)) << error;

    struct Case {
        const char* prefix;
        std::vector<std::string> rows;  // prefix|name|cont|itu|cq|type
    };
    // The ITU zone stands before the CQ zone here, the other way round from a country header such
    // as "30:  59:". Continents are spelled "Oc", not "OC", and zones keep two digits, as in
    // "06|03".
    const std::vector<Case> cases = {
        {"VK", {"VK|Australia|Oc|59|30|1"}},
        {"VK6", {"VK6|Australia|Oc|58|29|1"}},  // per-prefix zones win
        {"VK9", {"VK9|Norfolk I.|Oc|60|32|1"}},
        {"VK9AA", {"VK9AA|Christmas Is.|Oc|54|29|1"}},  // whole call without '='
        {"VK9C", {"VK9C|Cocos-Keeling Is.|Oc|54|29|1"}},
        {"VK0", {"VK0|Heard I.|Af|68|39|1", "VK0|Macquarie Island|Oc|60|30|1"}},  // one prefix, two entities
        {"W6", {"W6|United States of America|NA|06|03|1"}},
        {"W", {"W|United States of America|NA|08|05|1"}},
        {"XF4", {"XF4|Mexico|NA|10|06|1"}},  // <lat/lon>, {cont} and ~tz~ marks read past
        {"DL", {"DL|Fed. Rep. of Germany|Eu|28|14|1"}},
        {"JA", {"JA|Japan|As|45|25|1"}},
        {"IT9", {}},  // '*' entities (WAE only) are left out
        {"=VK9AA", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsOf(db, c.prefix), c.rows) << c.prefix;

    EXPECT_EQ(Query(db, "SELECT COUNT(*) FROM dxccTbl WHERE dxcc_Type <> '1';"), std::vector<std::string>{"0"});
    // The per-keystroke lookup of a prefix is served by the index.
    const auto plan = Query(db, "EXPLAIN QUERY PLAN SELECT * FROM dxccTbl WHERE dxcc_paPref = 'VK';");
    ASSERT_FALSE(plan.empty());
    EXPECT_NE(plan.back().find("USING INDEX"), std::string::npos) << plan.back();
}

// A whole call, marked '=', earns a row only when the prefixes would give a different answer.
// EA1ABC and EA3QQ/P carry Spain's own values, so EA answers for them. EA2XYZ has CQ zone 33 where
// EA has 14, and EA1BAL belongs to another entity than EA, so both stay.
TEST(CtyImportTest, KeepsOnlyWholeCallsThePrefixesDoNotAnswer)
{
    TempWorkDir dir;
    WriteFile(dir.file("cty.dat"),
              "Spain:                    14:  37:  EU:   40.37:     4.88:    -1.0:  EA:\n"
              "    EA,=EA6,=EA1ABC,=EA2XYZ(33),=EA3QQ/P,=EA9A(33);\n"
              "Balearic Islands:         14:  37:  EU:   39.60:    -2.95:    -1.0:  EA6:\n"
              "    EA6,=EA1BAL;\n");
    const std::string db = dir.file("DXCC.db3");
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(dir.file("cty.dat"), db, &error)) << error;
    EXPECT_EQ(Query(db, "SELECT dxcc_paPref || ':' || dxcc_cName FROM dxccTbl ORDER BY dxcc_paPref;"),
              (std::vector<std::string>{
                  "EA:Spain",
                  "EA1BAL:Balearic Islands",  // another entity than its prefix: kept
                  "EA2XYZ:Spain",             // another zone: kept
                  "EA6:Balearic Islands",     // the prefix wins over the whole call "=EA6"
              }));  // "=EA9A" is too short: it would answer for every EA9A.. call
}

TEST(CtyImportTest, EntityNamesAsTheProgramSpellsThem)
{
    // The short forms belong to single names and follow no common rule: Christmas takes "Is.",
    // Heard takes "I.". For Cocos the fixed name comes before the bracket rule, which would have
    // given "Cocos [Keeling] Islands".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Christmas Island", "Christmas Is."},
        {"Cocos (Keeling) Islands", "Cocos-Keeling Is."},
        {"Heard Island", "Heard I."},
        {"Lord Howe Island", "Lord Howe I."},
        {"Norfolk Island", "Norfolk I."},
        {"Willis Island", "Willis I."},
        {"Australia", "Australia"},
        {"Mellish Reef", "Mellish Reef"},
        {"Alaska", "Alaska"},
        {"  Italy  ", "Italy"},
        {"Some Land (North)", "Some Land [North]"},
        {"Odd Name)", "Odd Name)"},  // ')' changes only along with a '('
    };
    for (const auto& c : cases)
        EXPECT_EQ(DxccEntityName(c.first), c.second) << c.first;
}

TEST(CtyImportTest, BadInputFailsAndLeavesTheTargetAlone)
{
    struct Case {
        const char* what;
        const char* text;  // nullptr: no country file at all
    };
    // Each text but the empty one breaks a valid entry in one place. The short header has seven
    // fields instead of eight, and "3O" ends in the letter O, not a zero.
    const std::vector<Case> cases = {
        {"missing file", nullptr},
        {"empty file", ""},
        {"header short of fields", "Australia:  30:  59:  OC:  -23.70:  -132.33:  VK:\n    VK;\n"},
        {"alias list not ended", "Australia:  30:  59:  OC:  -23.70:  -132.33:  -10.0:  VK:\n    VK,VI,\n"},
        {"unknown continent", "Australia:  30:  59:  XX:  -23.70:  -132.33:  -10.0:  VK:\n    VK;\n"},
        {"zone not a number", "Australia:  3O:  59:  OC:  -23.70:  -132.33:  -10.0:  VK:\n    VK;\n"},
        {"unclosed mark", "Australia:  30:  59:  OC:  -23.70:  -132.33:  -10.0:  VK:\n    VK6(29;\n"},
        {"bad override", "Australia:  30:  59:  OC:  -23.70:  -132.33:  -10.0:  VK:\n    VK6[x];\n"},
        {"text after ';'", "Australia:  30:  59:  OC:  -23.70:  -132.33:  -10.0:  VK:\n    VK; VI\n"},
    };
    for (const Case& c : cases) {
        TempWorkDir dir;
        const std::string db = dir.file("DXCC.db3");
        // The target holds known text beforehand, so that a failed build that touches it is
        // noticed.
        WriteFile(db, "old contents");
        if (c.text)
            WriteFile(dir.file("cty.dat"), c.text);
        std::string error;
        EXPECT_FALSE(BuildDxccDatabase(dir.file("cty.dat"), db, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(ReadFile(db), "old contents") << c.what;
        // Two entries are the target and cty.dat; without a country file only the target is there.
        EXPECT_EQ(FolderEntries(dir.path()).size(), c.text ? 2u : 1u) << c.what << ": a temporary file was left";
    }
}

TEST(CtyImportTest, RebuildReplacesAnOlderDatabase)
{
    TempWorkDir dir;
    const std::string db = dir.file("DXCC.db3");
    WriteFile(dir.file("a.dat"), "Australia:  30:  59:  OC:  -23.70:  -132.33:  -10.0:  VK:\n    VK;\n");
    WriteFile(dir.file("b.dat"), "New Zealand:  32:  60:  OC:  -39.03:  -174.47:  -12.0:  ZL:\n    ZL;\n");
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(dir.file("a.dat"), db, &error)) << error;
    ASSERT_TRUE(BuildDxccDatabase(dir.file("b.dat"), db, &error)) << error;
    // Only ZL is left: the second build replaced the rows of the first and did not add to them.
    EXPECT_EQ(Query(db, "SELECT dxcc_paPref FROM dxccTbl;"), std::vector<std::string>{"ZL"});
    EXPECT_EQ(FolderEntries(dir.path()).size(), 3u);
    // The mask leaves the single bit that lets other users write the database, and it must be
    // clear.
    EXPECT_EQ(std::filesystem::status(db).permissions() & std::filesystem::perms::others_write,
              std::filesystem::perms::none);
}
