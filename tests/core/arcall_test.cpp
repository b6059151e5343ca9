/*
 * Checks how an arCall splits a typed call sign into the call, the home call, the portable prefix
 * and the mobile and QRP flags, and what it then answers about shape, WPX prefix and region. Most
 * tests are tables: a row holds a text and its expected answers, and a loop builds an object from
 * the text and compares. Parsing depends on whether the work folder holds DXCC.db3, so a parse
 * test sets up its folder before it builds the first arCall. Without a readable database only the
 * shape of the two sides of a slash can tell a prefix from a home call.
 */
#include "core/arcall.h"

#include "core/cty_import.h"
#include "core/fatal_report.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// One text and what the parser must make of it. The call keeps a portable prefix but drops
// designators, and the base call drops the prefix too: "VK2/W1ABC/P" gives "VK2/W1ABC", "W1ABC"
// and "VK2".
struct ParseCase {
    const char* text;
    const char* call;
    const char* baseCall;
    const char* prefix;
    bool isMobile;
    bool isQrp;
};

// Builds a new arCall for each row, so nothing carries over between rows. EXPECT rather than
// ASSERT lets the remaining rows run after a mismatch, and the streamed text names the row that
// failed.
void ExpectParses(const std::vector<ParseCase>& cases)
{
    for (const ParseCase& c : cases) {
        const arCall a(wxString::FromUTF8(c.text));
        EXPECT_EQ(a.GetCall(), wxString::FromUTF8(c.call)) << c.text;
        EXPECT_EQ(a.GetBaseCall(), wxString::FromUTF8(c.baseCall)) << c.text;
        EXPECT_EQ(a.GetPrefix(), wxString::FromUTF8(c.prefix)) << c.text;
        EXPECT_EQ(a.isMobile, c.isMobile) << c.text;
        EXPECT_EQ(a.isQrp, c.isQrp) << c.text;
    }
}

// Puts a small country database where the parser looks for it, so call it before the first arCall
// is built. The function must return void, because ASSERT_TRUE leaves it with a plain return.
void BuildDxcc(const TempWorkDir& dir)
{
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
}

// Restores the shell state (the contest number) after a test.
struct ShellReset {
    // Resetting on entry as well makes the test independent of whatever ran before it.
    ShellReset() { ResetShellState(); }
    ~ShellReset() { ResetShellState(); }
};

}  // namespace

// With no database the designators still count. "/P" and "/M" set the prefix to the home call up
// to its digit, so "VK3ABC/P" gives "VK3", while "/MM", "/AM" and "/QRP" leave it empty. Letters
// may be joined: "/QM" is read as Q and M and sets both flags. A lone digit, as in "W1ABC/4", is
// dropped and sets no prefix.
TEST(ArcallParseTest, DesignatorsAndPortablePrefixes)
{
    TempWorkDir dir;  // no country database
    ExpectParses({
        {"VK3ABC", "VK3ABC", "VK3ABC", "", false, false},
        {"VK3ABC   ", "VK3ABC", "VK3ABC", "", false, false},
        {"VK3ABC/P", "VK3ABC", "VK3ABC", "VK3", false, false},
        {"VK3ABC/M", "VK3ABC", "VK3ABC", "VK3", true, false},
        {"VK3ABC/MM", "VK3ABC", "VK3ABC", "", true, false},
        {"VK3ABC/AM", "VK3ABC", "VK3ABC", "", true, false},
        {"VK3ABC/QRP", "VK3ABC", "VK3ABC", "", false, true},
        {"VK3ABC/Q", "VK3ABC", "VK3ABC", "", false, true},
        {"VK3ABC/P/QRP", "VK3ABC", "VK3ABC", "VK3", false, true},
        {"VK3ABC/QRP/P", "VK3ABC", "VK3ABC", "VK3", false, true},  // any order of designators
        {"VK3ABC/MM/QRP", "VK3ABC", "VK3ABC", "", true, true},
        {"VK3ABC/PQ", "VK3ABC", "VK3ABC", "VK3", false, true},
        {"VK3ABC/QM", "VK3ABC", "VK3ABC", "VK3", true, true},
        {"3D2AG/P", "3D2AG", "3D2AG", "3D2", false, false},
        {"W1ABC/4", "W1ABC", "W1ABC", "", false, false},
        {"VK3ABC/", "VK3ABC", "VK3ABC", "", false, false},
        {"K/P", "", "", "", false, false},
        {"", "", "", "", false, false},
        {"VK2/W1ABC", "VK2/W1ABC", "W1ABC", "VK2", false, false},
        {"VK2/W1ABC/P", "VK2/W1ABC", "W1ABC", "VK2", false, false},
        {"VK2/W1ABC/MM", "VK2/W1ABC", "W1ABC", "VK2", true, false},
        {"ZL1/VK3ABC/XYZ", "ZL1/VK3ABC", "VK3ABC", "ZL1", false, false},
        // Both sides look like calls: without the database the text stays whole.
        {"W1ABC/VK2", "W1ABC/VK2", "W1ABC/VK2", "", false, false},
        {"VK9N/W1ABC", "VK9N/W1ABC", "VK9N/W1ABC", "", false, false},
    });
    // "K" is too short to be a home call, so the whole text is refused instead of leaving a bare
    // "/P".
    EXPECT_TRUE(arCall(wxT("K/P")).IsEmpty());
    EXPECT_FALSE(arCall(wxT("VK3ABC/P")).IsEmpty());
    // GetCallSign keeps the designator that GetCall drops; only the trailing blanks go.
    EXPECT_EQ(arCall(wxT("VK3ABC/P  ")).GetCallSign(), wxT("VK3ABC/P"));
}

// The same texts that stay whole without a database are split here: "W1ABC/VK2" and "VK9N/W1ABC"
// both give the home call W1ABC, whichever side the prefix stands on.
TEST(ArcallParseTest, CountryDatabaseTellsPrefixFromHomeCall)
{
    TempWorkDir dir;
    BuildDxcc(dir);
    // Stands ready before the parsing starts, so that a message raised by any of the lookups is
    // recorded.
    ScriptedAsker asker;
    ExpectParses({
        {"W1ABC/VK2", "W1ABC/VK2", "W1ABC", "VK2", false, false},
        {"W1ABC/VK2/P", "W1ABC/VK2", "W1ABC", "VK2", false, false},
        {"VK9N/W1ABC", "VK9N/W1ABC", "W1ABC", "VK9N", false, false},
        {"VK2/W1ABC", "VK2/W1ABC", "W1ABC", "VK2", false, false},
        // A quote in the call is just a character of the query's value.
        {"W1AB'C/VK2", "W1AB'C/VK2", "W1AB'C", "VK2", false, false},
    });
    // No lookup raised a message, not even the one whose call contains a quote.
    EXPECT_TRUE(asker.asked.empty());
}

TEST(ArcallParseTest, UnreadableCountryDatabaseIsToldOnceAndCountsAsMissing)
{
    TempWorkDir dir;
    // The file exists but its content is no database, which is a different case from a missing
    // file. The parse results must still equal those without one.
    WriteFile(dir.file("DXCC.db3"), std::string(4096, 'x'));
    ScriptedAsker asker;
    FatalThrows fatal;
    ExpectParses({
        {"W1ABC/VK2", "W1ABC/VK2", "W1ABC/VK2", "", false, false},
        {"VK9N/W1ABC", "VK9N/W1ABC", "VK9N/W1ABC", "", false, false},
        {"VK2/W1ABC", "VK2/W1ABC", "W1ABC", "VK2", false, false},
    });
    // Three texts are parsed but only one message may appear. ASSERT is needed here because the
    // next line reads element 0.
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.Contains(wxString::FromUTF8(dir.file("DXCC.db3")))) << asker.asked[0].text;
}

// Assigns to one object several times in a row, so that each step also shows that nothing of the
// previous call is left behind.
TEST(ArcallParseTest, AssignmentCopiesTheParts)
{
    TempWorkDir dir;
    arCall a(wxT("VK2/W1ABC/QRP"));
    arCall b;
    b = a;
    EXPECT_EQ(b.GetCallSign(), wxT("VK2/W1ABC/QRP"));
    EXPECT_EQ(b.GetCall(), wxT("VK2/W1ABC"));
    EXPECT_EQ(b.GetBaseCall(), wxT("W1ABC"));
    EXPECT_EQ(b.GetPrefix(), wxT("VK2"));
    EXPECT_TRUE(b.isQrp);
    EXPECT_TRUE(b.firstPart.empty());  // working fields are not copied
    EXPECT_TRUE(b.secondPart.empty());

    // Assigning a text parses it afresh: the QRP flag copied from the first call must go back to
    // false, and the mobile flag comes on.
    b = "VK3ABC/M";
    EXPECT_EQ(b.GetPrefix(), wxT("VK3"));
    EXPECT_TRUE(b.isMobile);
    EXPECT_FALSE(b.isQrp);
    // The cast gives the null pointer the same type as the literal assigned above. A null empties
    // the object, so the old "VK3ABC/M" must be gone.
    b = static_cast<const char*>(nullptr);
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_TRUE(b.GetCallSign().empty());
    b = wxString(wxT("ZL1ABC"));
    EXPECT_EQ(b.GetBaseCall(), wxT("ZL1ABC"));
}

// A call needs a digit and something after it, so "WAB" and "VK2" fail. One letter may be followed
// by four digits ("K1234A"), but two letters may not ("VK1234A"), and two leading digits ("22ABC")
// are refused.
TEST(ArcallShapeTest, IsValid)
{
    const std::vector<std::pair<const char*, bool>> cases = {
        {"W1ABC", true}, {"VK3ABC", true}, {"3D2AG", true}, {"2E0ABC", true}, {"K12ABC", true},
        {"K123A", true}, {"VK9N", true},   {"G4A", true},   {"VK2", false},  {"VK", false},
        {"22ABC", false}, {"", false},     {"K1234A", true}, {"VK1234A", false}, {"W1", false}, {"1", false},
        {"K", false},    {"WAB", false},   {"W1/", false},
    };
    for (const auto& c : cases) {
        arCall a;
        // Sets the home call directly and so bypasses the parser, which could otherwise empty or
        // cut the text before IsValid sees it.
        a.baseCall = wxString::FromUTF8(c.first);
        EXPECT_EQ(a.IsValid(), c.second) << c.first;
    }
}

// A call sign is a home call of the shape IsValid tests whose suffix ends
// with a letter, with a portable prefix before it and portable parts after
// it; the suffix of "VK123", "DL1" and "12A3" ends with a digit or is
// missing, and such texts name no station.
TEST(ArcallShapeTest, PossibleCallSign)
{
    // The suffix limit shows in two rows: "VK3AB1C" passes with the four characters AB1C,
    // "VK1AB2CD" fails with the five of AB2CD. Outer blanks and small letters are accepted, an
    // inner blank is not. The literal before "1AB" is split because a hex escape would otherwise
    // take in the digits and letters that follow it.
    const std::vector<std::pair<const char*, bool>> cases = {
        // Calls of many shapes: one- and two-letter prefixes, a digit first,
        // a letter and a digit, long suffixes.
        {"VK3ABC", true},     {"ZL2AA", true},      {"9M2XX", true},       {"3D2AB", true},
        {"4X1AB", true},      {"5W1SA", true},      {"9V1XX", true},       {"2E0ABC", true},
        {"E51AB", true},      {"4U1UN", true},      {"T32AB", true},       {"VP2MAA", true},
        {"W1AW", true},       {"G4A", true},        {"VK9N", true},        {"vk2abc", true},
        {" W1AW ", true},     {"VK3A1B", true},     {"VK3AB1C", true},     {"J28XX", true},
        {"9M6XX", true},      {"4X4AB", true},      {"VK9XX", true},       {"K12ABC", true},
        // Special-event calls: a long suffix of letters.
        {"VK100WIA", true},   {"VI2ANZAC", true},   {"GB100RSGB", true},   {"VK3ABCDEF", true},
        // Portable prefixes and portable parts, which may end with a digit.
        {"VK3ABC/P", true},   {"VK3ABC/4", true},   {"DL/VK3ABC", true},   {"VK2/W1ABC", true},
        {"W1ABC/VK2", true},  {"VK3ABC/P/QRP", true}, {"VK3ABC/MM", true}, {"DL/VK3ABC/P", true},
        {"VK3ABC/", true},    {"3A/DL1ABC", true},  {"VK9N/W1ABC", true},
        // No station: no suffix, a suffix ending with a digit, no prefix.
        {"VK123", false},     {"DL1", false},       {"12A3", false},       {"AB", false},
        {"QQQ", false},       {"123", false},       {"VK2", false},        {"2E0", false},
        {"12345A", false},    {"VK3AB1", false},    {"A", false},          {"1", false},
        {"12", false},        {"VK", false},        {"", false},           {"   ", false},
        {"VK1234A", false},   {"3ABC", false},
        // Two calls run together: a suffix longer than four characters with
        // a digit in it.
        {"VK123DL1AB", false}, {"VK7WXZL1ZZ", false}, {"A1B2C3D", false},  {"VK1AB2CD", false},
        {"VK3ABW1AW", false}, {"DL/VK123DL1AB", false}, {"VK7WXZL1ZZ/P", false},
        // Slashes around no call, empty parts, other characters.
        {"/P", false},        {"VK/P", false},      {"VK123/P", false},    {"DL1/P", false},
        {"/VK3ABC", false},   {"VK3ABC//P", false}, {"DL/VK123", false},   {"VK3-ABC", false},
        {"VK3ABC/P-", false}, {"\xc3\x84" "1AB", false}, {"VK3AB\xc3\x84", false}, {"VK3 ABC", false},
    };
    // Both entry points run over the same table, so a change to one that is not made to the other
    // fails here.
    for (const auto& c : cases) {
        EXPECT_EQ(IsPossibleCallSign(wxString::FromUTF8(c.first)), c.second) << c.first;
        EXPECT_EQ(IsPossibleCallSignUtf8(c.first), c.second) << c.first;
    }
}

// The WPX prefix runs up to the digit before the suffix, as "K12" in "K12ABC". A text without a
// digit there gives its first two letters and a 0, so "RAEM" becomes "RA0". The call area is only
// for mainland VK calls: "AX2ABC" counts as VK2, while VK9 and VK0 have none. "VK2/W1ABC" takes
// its WPX prefix from the portable part but has no area.
TEST(ArcallShapeTest, WpxPrefixAndCallArea)
{
    TempWorkDir dir;
    struct Case {
        const char* call;
        const char* wpx;
        const char* area;
    };
    const std::vector<Case> cases = {
        {"RAEM", "RA0", ""},       {"VK", "", ""},           {"VK3ABC", "VK3", "VK3"},
        {"3D2AG", "3D2", ""},      {"VK2", "VK2", "VK2"},       {"W1ABC", "W1", ""},
        {"2E0ABC", "2E0", ""},     {"K12ABC", "K12", ""},    {"AX2ABC", "AX2", "VK2"},
        {"VK9XX", "VK9", ""},      {"VK0XX", "VK0", ""},     {"ZL1ABC", "ZL1", ""},
        {"VK2/W1ABC", "VK2", ""},  {"VK3ABC/P", "VK3", "VK3"}, {"", "", ""},
        {"22", "", ""},            {"VKA2", "VK0", "VKA"},
    };
    for (const Case& c : cases) {
        arCall a(wxString::FromUTF8(c.call));
        EXPECT_EQ(a.WpxPrefix(), wxString::FromUTF8(c.wpx)) << c.call;
        EXPECT_EQ(a.VkCallArea(), wxString::FromUTF8(c.area)) << c.call;
    }
    // The digit is the 41st character, too far in to belong to a prefix, so the answer is that of
    // a text without one: "AA" and 0.
    arCall longText(wxString(wxT('A'), 40) + wxT("1B"));
    EXPECT_EQ(longText.WpxPrefix(), wxT("AA0"));
}

TEST(ArcallRegionTest, VkZlAndPacific)
{
    TempWorkDir dir;
    ShellReset reset;
    struct Case {
        const char* call;
        // The second column is the answer of IsVk(true), which adds VK9 and VK0. A portable prefix
        // decides the region, so "VK2/W1ABC" counts as VK.
        bool vk, vkWithTerritories, zl, pacific, p29;
    };
    const std::vector<Case> cases = {
        {"VK3ABC", true, true, false, true, true},
        {"AX2ABC", true, true, false, true, true},
        {"VK9XX", false, true, false, false, false},
        {"VK0XX", false, true, false, false, false},
        {"VK2/W1ABC", true, true, false, true, true},
        {"W1ABC/VK2", false, false, false, false, false},  // no database: the whole text is the home call
        {"ZL1ABC", false, false, true, true, true},
        {"ZM6XX", false, false, true, true, true},
        {"ZK1XX", false, false, true, true, true},
        {"ZK3XX", false, false, false, true, false},
        {"ZL7AA", false, false, false, true, false},
        {"KH8A", false, false, false, true, false},
        {"FK8ABC", false, false, false, true, false},
        {"3D2AG", false, false, false, true, false},
        {"P29ABC", false, false, false, false, true},
        {"JA1ABC", false, false, false, false, false},
        {"VK", false, false, false, false, false},
        {"K", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        arCall a(wxString::FromUTF8(c.call));
        EXPECT_EQ(a.IsVk(), c.vk) << c.call;
        EXPECT_EQ(a.IsZl(), c.zl) << c.call;
        EXPECT_EQ(a.IsVkZlPacific(), c.pacific) << c.call;
        EXPECT_EQ(a.IsVkZlP29(), c.p29) << c.call;
        EXPECT_EQ(a.IsVk(true), c.vkWithTerritories) << c.call << " where the territories count";
        // The expected value is derived instead of tabled: counting the territories can only add
        // calls. For "VK9XX" it is false || true, for "ZK3XX" true || false.
        EXPECT_EQ(a.IsVkZlPacific(true), c.pacific || c.vkWithTerritories) << c.call << " where the territories count";
    }
}
