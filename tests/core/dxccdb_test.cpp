#include "core/dxccdb.h"

#include "core/cty_import.h"
#include "core/fatal_report.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <filesystem>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// A working folder holding DXCC.db3 built from the small country file.
class DxccdbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
    }

    void AddRow(const char* prefix, const char* name, const char* continent)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file("DXCC.db3").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, "
                                     "dxcc_cqZone, dxcc_Type) VALUES (?, ?, ?, '28', '15', '2');",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(st, 1, prefix, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, name, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, continent, -1, SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    TempWorkDir dir;
};

// How many descriptors of this process are open on `path`.
int OpenDescriptorsOn(const std::string& path)
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(e.path(), ec).string() == path)
            ++n;
    }
    return n;
}

}  // namespace

TEST(DxccdbMissingTest, EveryLookupIsEmptyWithoutTheDatabase)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    DXCCDB db(false, wxT("test"));
    EXPECT_FALSE(db.IsAvailable());
    for (const char* call : {"VK3ABC", "VK3ABC/MM", "W1ABC/AM", ""})
        EXPECT_EQ(db.LookupCountry(wxString::FromUTF8(call), 0), wxString()) << call;
    EXPECT_TRUE(db.CountryCandidates(wxT("VK3ABC"), 0, 8).empty());
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(DxccdbTest, LooksUpTheLongestPrefix)
{
    struct Case {
        const char* call;
        int flags;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"VK3ABC", 0, "Australia (Oc)"},
        {"VK3ABC", 1, "Australia (Oc) 30"},
        {"VK3ABC", 2, "Australia (Oc) 59"},
        {"VK3ABC", 11, "Australia (Oc) 30"},  // the units digit chooses the zone
        {"VK3ABC", 3, "Australia (Oc)"},
        {"VK6ABC", 1, "Australia (Oc) 29"},  // the prefix's own zones
        {"VK6ABC", 2, "Australia (Oc) 58"},
        {"VK6ABC", -1, "Australia (Oc)"},
        {"VK9NA", 0, "Norfolk I. (Oc)"},
        {"VK9AB", 0, "Norfolk I. (Oc)"},
        {"VK9XY", 0, "Christmas Is. (Oc)"},
        {"VK9AA", 1, "Christmas Is. (Oc) 29"},  // whole call
        {"W6XYZ", 1, "United States of America (NA) 03"},
        {"K1ABC", 2, "United States of America (NA) 08"},
        {"XF4A", 0, "Mexico (NA)"},
        {"DL1ABC", 0, "Fed. Rep. of Germany (Eu)"},
        {"IT9ABC", 0, "Italy (Eu)"},  // a WAE-only entity falls back to its DXCC entity
        {"QQ1ABC", 0, ""},
        {"", 0, ""},
        // Designators and portable prefixes.
        {"VK3ABC/M", 1, "Australia (Oc) 30"},
        {"VK6ABC/P", 1, "Australia (Oc) 29"},
        {"VK3ABC/MM", 1, "Marine Mobile (Mb)"},
        {"W1ABC/AM", 0, "Aeronautical Mobile (Mb)"},
        {"VK3ABC/MM  ", 0, "Marine Mobile (Mb)"},
        {"VK2/W1ABC", 1, "Australia (Oc) 30"},
        {"W1ABC/VK6", 1, "Australia (Oc) 29"},
        {"VK9N/W1ABC", 0, "Norfolk I. (Oc)"},
        {"W1ABC/4", 0, "United States of America (NA)"},
        // Quotes are plain characters of the key.
        {"VK2'X", 0, "Australia (Oc)"},
        {"W1AB'C/VK2", 0, "Australia (Oc)"},
    };
    DXCCDB db(false, wxT("test"));
    ASSERT_TRUE(db.IsAvailable());
    for (const Case& c : cases)
        EXPECT_EQ(db.LookupCountry(wxString::FromUTF8(c.call), c.flags), wxString::FromUTF8(c.expected))
            << c.call << " flags " << c.flags;
}

TEST_F(DxccdbTest, SharedPrefixIsAmbiguousUnlessItalyComesFirst)
{
    AddRow("IT9", "Sicily", "Eu");
    AddRow("IT9", "Italy", "Eu");
    AddRow("ZZ9", "Albania", "Eu");
    AddRow("ZZ9", "Italy", "Eu");
    struct Case {
        const char* call;
        int flags;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"VK0ABC", 0, ""},           // Heard I. and Macquarie Island
        {"VK0ABC", -1, ""},          // no Italy among them
        {"IT9ABC", 0, ""},           // the Italy rule needs a negative flags value
        {"IT9ABC", 1, ""},
        {"IT9ABC", -1, "Italy (Eu)"},
        {"IT9ABC", -11, "Italy (Eu)"},
        {"ZZ9ABC", -1, ""},  // Italy is not the first in name order
    };
    DXCCDB db(false, wxT("test"));
    for (const Case& c : cases)
        EXPECT_EQ(db.LookupCountry(wxString::FromUTF8(c.call), c.flags), wxString::FromUTF8(c.expected))
            << c.call << " flags " << c.flags;

    const wxArrayString all = db.CountryCandidates(wxT("VK0ABC"), 1, 8);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], wxT("Heard I. (Af) 39"));
    EXPECT_EQ(all[1], wxT("Macquarie Island (Oc) 30"));
    const wxArrayString first = db.CountryCandidates(wxT("VK0ABC"), 0, 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], wxT("Heard I. (Af)"));
}

TEST_F(DxccdbTest, LookupHoldsNoConnectionAfterItReturns)
{
    DXCCDB db(false, wxT("test"));
    ASSERT_EQ(db.LookupCountry(wxT("VK3ABC"), 0), wxT("Australia (Oc)"));
    EXPECT_EQ(OpenDescriptorsOn(dir.file("DXCC.db3")), 0);
    // The file is only read: no journal is left beside it.
    EXPECT_FALSE(FileExists(dir.file("DXCC.db3-journal")));
    EXPECT_FALSE(FileExists(dir.file("DXCC.db3-wal")));
}

TEST(DxccdbBrokenTest, UnreadableDatabaseIsReportedAsDxccdb)
{
    TempWorkDir dir;
    WriteFile(dir.file("DXCC.db3"), std::string(4096, 'x'));
    ScriptedAsker asker;
    FatalThrows fatal;
    DXCCDB db(false, wxT("test"));
    ASSERT_TRUE(db.IsAvailable());
    try {
        db.LookupCountry(wxT("VK3ABC"), 0);
        FAIL() << "no report";
    } catch (const FatalEnd& end) {
        EXPECT_TRUE(end.report.StartsWith(wxT("Exception in File: dxccdb\n"))) << end.report;
    }
}
