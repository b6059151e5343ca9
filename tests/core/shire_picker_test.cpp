#include "core/shire_picker.h"

#include "core/fatal_report.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

// A Shire.db3 with the columns the picker reads (codes made up; state ids
// 1..8 by call area).
void MakeShireDb(const std::string& path, bool withTable = true)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path));
    if (withTable) {
        db.ExecuteUpdate("CREATE TABLE shireTbl ( shire_rowId INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "shire_shireCode TEXT, shire_shireName TEXT, shire_stateName TEXT, shire_stateId INTEGER );");
        struct S {
            const char* code;
            const char* name;
            const char* state;
            int id;
        };
        for (const S& s : std::vector<S>{{"ZWY", "Wyndham", "Vic", 3},
                                         {"AMB", "Melbourne", "Vic", 3},
                                         {"QSY", "Sydney", "NSW", 2},
                                         {"BAL", "Ballarat  ", "Vic", 3},
                                         {"DAR", "Darwin", "NT ", 8},
                                         {"XVC", "Lower case state", "vic", 3},
                                         {"CAN", "Canberra", "ACT", 1}}) {
            wxSQLite3Statement insert = db.PrepareStatement(
                "INSERT INTO shireTbl (shire_shireCode, shire_shireName, shire_stateName, shire_stateId) "
                "VALUES (?, ?, ?, ?);");
            insert.Bind(1, wxString::FromUTF8(s.code));
            insert.Bind(2, wxString::FromUTF8(s.name));
            insert.Bind(3, wxString::FromUTF8(s.state));
            insert.Bind(4, s.id);
            insert.ExecuteUpdate();
            insert.Finalize();
        }
    } else {
        db.ExecuteUpdate("CREATE TABLE other (x INTEGER);");
    }
    db.Close();
}

std::vector<std::string> Codes(const std::vector<ShireRow>& rows)
{
    std::vector<std::string> codes;
    for (const ShireRow& r : rows)
        codes.push_back(std::string(r.code.utf8_str()));
    return codes;
}

}  // namespace

TEST(ShirePickerTest, OpensOnTheStateOfTheCallArea)
{
    struct Case {
        const char* call;
        int state;
    };
    for (const Case& c : std::vector<Case>{{"VK3ABC", 2},
                                           {"VK1AA", 0},
                                           {"VK8XX", 7},
                                           {"VK3ABC/P", 2},
                                           {"VK2/W1ABC", 1},
                                           {"ZL2AB", 1},  // only the third character counts
                                           {"VK9XY", 8},
                                           {"VK0AB", 8},
                                           {"W1AW", 8},  // a prefix of two characters
                                           {"", 8}})
        EXPECT_EQ(InitialShireState(wxString::FromUTF8(c.call)), c.state) << c.call;
    EXPECT_STREQ(ShireStates[2], "Vic");
    EXPECT_STREQ(ShireStates[4], "SA ");
    EXPECT_STREQ(ShireStates[ShireStateAll], "All");
}

TEST(ShirePickerTest, TitlesAndPromptsFollowTheMode)
{
    struct Case {
        int mode;
        const char* title;
        const char* prompt;
    };
    for (const Case& c : std::vector<Case>{
             {32, "Selection of HOME Shire.", "Select HOME Shire Only: "},
             {64, "Current Specified Shires:", "Select addit'nl one or more Shires:"},
             {128, "Selection of Shire being Worked ", "Select Shire being Worked:"},
             {0, "Selection of HOME Shire.", "Select HOME Shire Only: "},
         }) {
        EXPECT_EQ(ShireTitle(c.mode), wxString::FromUTF8(c.title)) << c.mode;
        EXPECT_EQ(ShirePrompt(c.mode), wxString::FromUTF8(c.prompt)) << c.mode;
    }
}

TEST(ShirePickerTest, ListsTheShiresOfAStateByNameOrCode)
{
    TempWorkDir dir;
    FatalThrows fatal;
    MakeShireDb(dir.file("Shire.db3"));
    using V = std::vector<std::string>;
    struct Case {
        const char* state;
        bool byCode;
        V codes;
    };
    for (const Case& c : std::vector<Case>{
             {"Vic", false, {"BAL", "AMB", "ZWY"}},
             {"Vic", true, {"AMB", "BAL", "ZWY"}},
             {"All", false, {"CAN", "QSY", "BAL", "XVC", "AMB", "ZWY", "DAR"}},
             {"All", true, {"CAN", "QSY", "AMB", "BAL", "XVC", "ZWY", "DAR"}},
             {"NT ", false, {"DAR"}},
             {"NT", false, {}},  // the state text is compared whole
             {"Tas", false, {}},
         }) {
        ShireDbState found = ShireDbState::Missing;
        EXPECT_EQ(Codes(ReadShireList(wxString::FromUTF8(c.state), c.byCode, &found)), c.codes)
            << c.state << " by code " << c.byCode;
        EXPECT_EQ(found, ShireDbState::Loaded);
    }
}

TEST(ShirePickerTest, WithoutTheShireDatabaseTheListIsEmpty)
{
    TempWorkDir dir;
    FatalThrows fatal;
    ShireDbState found = ShireDbState::Loaded;
    EXPECT_TRUE(ReadShireList(wxT("All"), false, &found).empty());
    EXPECT_EQ(found, ShireDbState::Missing);
    EXPECT_FALSE(FileExists(dir.file("Shire.db3")));  // never made here

    MakeShireDb(dir.file("Shire.db3"), false);
    EXPECT_TRUE(ReadShireList(wxT("All"), false, &found).empty());
    EXPECT_EQ(found, ShireDbState::NoList);
}

TEST(ShirePickerTest, LinesEndWithTheCodeAndGiveItBack)
{
    auto width = [](const wxString& s) { return static_cast<int>(s.length()) * 10; };
    ShireRow row{wxT("BAL"), wxT("Ballarat  "), wxT("Vic")};
    const wxString line = ShireListLine(row, width);
    EXPECT_EQ(line, wxT("Ballarat") + wxString(wxT(' '), 11) + wxT("BAL"));
    ShireRow longRow{wxT("LNG"), wxT("A very long shire name indeed"), wxT("Vic")};
    EXPECT_EQ(ShireListLine(longRow, width), wxT("A very long shire name indeed LNG"));
    EXPECT_EQ(ShireListLine(row, [](const wxString&) { return 0; }).Right(3), wxT("BAL"));

    wxArrayString lines;
    EXPECT_EQ(ShireCodesOfLines(lines), wxString());
    lines.Add(line);
    lines.Add(ShireListLine(longRow, width));
    lines.Add(wxT("Short AB "));
    EXPECT_EQ(ShireCodesOfLines(lines), wxT("BAL,LNG,AB,"));
}
