/*
 * Checks the constant band, state, province and branch tables, and the lookups that read them,
 * largely by comparing one table with another. One helper splits a code text such as "AB, BC" into
 * words and another cuts the code off the front of a pick-list row, so that the two can be
 * compared as strings. The loops that take codes from rows start at index 1, past a heading such
 * as "     State/Province List". The lookups are driven by case tables that pair an input with its
 * expected answer.
 */
#include "core/ctables.h"
#include "core/text_field.h"

#include <gtest/gtest.h>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One table with its length written by hand, because a pointer no longer knows the size of its
// array. A size beyond the array would make the loop read past its end.
struct NamedList {
    const char* name;
    const char* const* entries;
    int size;
};

// Every table, so that a short initializer (a null entry) is caught.
const std::vector<NamedList> AllLists = {
    {"BandsHF", BandsHF, 6},
    {"BandsHF5", BandsHF5, 5},
    {"BandsVHF", BandsVHF, 15},
    {"BandsAll", BandsAll, 21},
    {"BandsHFWarc", BandsHFWarc, 11},
    {"BandsAllWarc", BandsAllWarc, 26},
    {"Band80", Band80, 1},
    {"Bands80To40", Bands80To40, 2},
    {"Bands160To40", Bands160To40, 3},
    {"BandMHzLabels", BandMHzLabels, 21},
    {"BandMHzLabelsWarc", BandMHzLabelsWarc, 26},
    {"UsaStateList", UsaStateList, 52},
    {"StateProvList", StateProvList, 64},
    {"CanadaProvList", CanadaProvList, 14},
    {"MexicoStateList", MexicoStateList, 33},
    {"PolandProvList", PolandProvList, 17},
    {"NzartBranchList", NzartBranchList, 91},
};

// Splits text at separator and strips the blanks in front of each word. "AB, BC" split at ','
// gives "AB" and " BC", and the second becomes "BC". A separator at the very end adds no empty
// word, but two in a row do, so a doubled blank shows up as a word of length 0.
std::vector<std::string> Words(const std::string& text, char separator)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string w;
    while (std::getline(in, w, separator)) {
        while (!w.empty() && w.front() == ' ')
            w.erase(0, 1);
        out.push_back(w);
    }
    return out;
}

// The code of a pick-list row: its text up to the first blank.
std::string RowCode(const char* row) { return std::string(row, std::strcspn(row, " ")); }

}  // namespace

TEST(CtablesTables, EveryEntryPresent)
{
    for (const NamedList& list : AllLists)
        for (int i = 0; i < list.size; ++i)
            EXPECT_NE(list.entries[i], nullptr) << list.name << "[" << i << "]";
}

TEST(CtablesBands, ListsAreBuiltFromOneAnother)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(BandsAll[i], BandsHF[i]);
    for (int i = 0; i < 15; ++i)
        EXPECT_STREQ(BandsAll[6 + i], BandsVHF[i]);
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(BandsHF5[i], BandsHF[i + 1]);
    for (int i = 0; i < 11; ++i)
        EXPECT_STREQ(BandsAllWarc[i], BandsHFWarc[i]);
    // Only 14 of the 15 VHF bands are compared here: the last is spelled "=>1mm" in one list and
    // "=>1 mm" in the other, at place 11 + 14 = 25, and is checked by itself below.
    for (int i = 0; i < 14; ++i)
        EXPECT_STREQ(BandsAllWarc[11 + i], BandsVHF[i]);
    EXPECT_STREQ(BandsAll[20], "=>1mm");
    EXPECT_STREQ(BandsAllWarc[25], "=>1 mm");
    EXPECT_STREQ(Band80[0], " 80 m ");
    EXPECT_STREQ(Bands80To40[1], " 40 m ");
    EXPECT_STREQ(Bands160To40[0], "160 m ");

    // Six characters each, apart from "=>1mm".
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(std::strlen(BandsAll[i]), 6u) << i;
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(std::strlen(BandsAllWarc[i]), 6u) << i;
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(std::strlen(BandMHzLabels[i]), 6u) << i;
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(std::strlen(BandMHzLabelsWarc[i]), 6u) << i;
    for (int i = 0; i < 15; ++i)
        EXPECT_STREQ(BandMHzLabelsWarc[11 + i], BandMHzLabels[6 + i]) << i;
}

// A label is found only by its exact text, blanks and case included. One that is not found gives
// the last place, 20, and so "300000". " 30 m " shows how the two MHz lookups differ: it is
// missing from the 21-entry list, so BandToMHz falls back to "300000", while BandToMHzAll finds it
// among the 26 and gives "    10".
TEST(CtablesBands, LookupsByLabel)
{
    struct Case {
        const char* label;
        int index;
        const char* mhz;
        const char* mhzAll;
    };
    const Case cases[] = {
        {"160 m ", 0, "     1", "     1"},
        {" 20 m ", 3, "    14", "    14"},
        {" 10 m ", 5, "    28", "    28"},
        {"  2 m ", 7, "   144", "   144"},
        {" 70 cm", 8, "   420", "   420"},
        {"2.5 mm", 17, "122250", "122250"},
        {"1.25mm", 19, "241000", "241000"},
        {"=>1mm", 20, "300000", "300000"},
        {"=>1 mm", 20, "300000", "300000"},
        {"2000 m", 20, "300000", "    00"},
        {"630 m ", 20, "300000", "     0"},
        {" 30 m ", 20, "300000", "    10"},
        {" 17 m ", 20, "300000", "    18"},
        {" 12 m ", 20, "300000", "    24"},
        {"20 m", 20, "300000", "300000"},
        {" 20 M ", 20, "300000", "300000"},
        {"", 20, "300000", "300000"},
    };
    for (const Case& c : cases) {
        const wxString label = wxString::FromAscii(c.label);
        EXPECT_EQ(BandIndex(label), c.index) << '"' << c.label << '"';
        EXPECT_EQ(BandToMHz(label), wxString::FromAscii(c.mhz)) << '"' << c.label << '"';
        EXPECT_EQ(BandToMHzAll(label), wxString::FromAscii(c.mhzAll)) << '"' << c.label << '"';
    }
    // Every label finds its own position.
    for (int i = 0; i < 21; ++i) {
        // Place 20 is also the answer for an unknown label, so it is the first 20 rounds that
        // prove a real match.
        EXPECT_EQ(BandIndex(BandsAll[i]), i);
        EXPECT_EQ(BandToMHz(BandsAll[i]), BandMHzLabels[i]);
    }
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(BandToMHzAll(BandsAllWarc[i]), BandMHzLabelsWarc[i]);
}

TEST(CtablesCodes, CodeTextsAgreeWithPickLists)
{
    EXPECT_EQ(std::string(UsStateCodesAkHi), std::string("AK, HI, ") + UsStateCodes);

    // The 48 contiguous states and DC, each once, and each a row of the US list.
    const std::vector<std::string> us = Words(UsStateCodes, ',');
    EXPECT_EQ(us.size(), 49u);
    std::set<std::string> usRows;
    for (int i = 1; i < 52; ++i)
        usRows.insert(RowCode(UsaStateList[i]));
    EXPECT_EQ(usRows.size(), 51u);
    EXPECT_EQ(std::set<std::string>(us.begin(), us.end()).size(), 49u);
    for (const std::string& code : us) {
        EXPECT_EQ(code.size(), 2u) << code;
        EXPECT_TRUE(usRows.count(code)) << code;
        // The added blank makes the match end with the code, so that a longer code beginning with
        // the same letters does not count.
        EXPECT_NE(std::strstr(UsVeCodes, (code + " ").c_str()), nullptr) << code;
    }

    // Mexican codes: the list's codes in the list's order.
    const std::vector<std::string> mx = Words(MexicoStateCodes, ' ');
    // The loop below indexes mx up to 31, so a wrong count has to stop the test here.
    ASSERT_EQ(mx.size(), 32u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(mx[i], RowCode(MexicoStateList[i + 1]));
    EXPECT_NE(std::strstr(MexicoStateCodes, "MOR"), nullptr);

    // Polish provinces: one letter each, the list's letters in order.
    const std::vector<std::string> pl = Words(PolandProvCodes, ' ');
    ASSERT_EQ(pl.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(pl[i], RowCode(PolandProvList[i + 1]));

    // Canadian provinces: every row code is in both code texts.
    for (int i = 1; i < 14; ++i) {
        const std::string code = RowCode(CanadaProvList[i]);
        EXPECT_NE(std::strstr(CanadaProvCodes, code.c_str()), nullptr) << code;
        EXPECT_NE(std::strstr(UsVeCodes, (code + " ").c_str()), nullptr) << code;
    }
    EXPECT_STREQ(CanadaProvList[13], "YT     Yukon (VY1)");
    EXPECT_STREQ(StateProvList[63], "YT     Yukon (VY1)");

    const std::vector<std::string> oblasts = Words(OblastCodes, ' ');
    for (const std::string& o : oblasts)
        EXPECT_EQ(o.size(), 2u) << o;
    // Words drops a separator at the end, so the closing blank needs a check of its own.
    EXPECT_EQ(OblastCodes[std::strlen(OblastCodes) - 1], ' ');
    EXPECT_EQ(std::strncmp(VkZlP2Prefixes, VkPrefixList, std::strlen(VkPrefixList)), 0);
}

// A code counts only if a separator or an end of the list stands on each side of it. "B" occurs in
// "AB, BC, MB" but touches another letter each time, so it fails. The check with U+0142 guards
// against cutting characters to a byte: its low byte is 0x42, the letter B, so the text would turn
// into "AB" and match.
TEST(CtablesCodes, IsWholeCodeMatchesOnlyWholeTokens)
{
    struct Case {
        const char* codes;
        const char* code;
        bool whole;
    };
    const Case cases[] = {
        {"AB, BC, MB", "BC", true},      // between commas and blanks
        {"AB, BC, MB", "MB", true},      // the last, with no separator after it
        {"AB, BC, MB", "AB", true},      // the first
        {"AB, BC, MB", "B", false},      // part of a token
        {"AB, BC, MB", "AB, BC", false}, // two tokens
        {"AB, BC, MB", "", false},       // nothing
        {"AB, BC, MB", "ab", false},     // case counts
        {"NWT PEI ON ", "PEI", true},    // blanks only, a trailing blank
        {"NWT PEI ON ", "PE", false},
        {"NWT PEI ON ", "NWTX", false},
        {"", "AB", false},               // an empty list
        {"R1 R2 R3", "R3", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWholeCode(c.codes, wxString::FromUTF8(c.code)), c.whole) << c.codes << " / " << c.code;
    // A character beyond one byte never matches a byte of the list.
    EXPECT_FALSE(IsWholeCode("AB, BC", wxString(L"A\u0142")));
    EXPECT_TRUE(IsWholeCode("AB, \xe9T", wxString(L"\u00e9T")));  // Latin-1 byte as its character
}

TEST(CtablesPickLists, StateProvListIsUsWithoutAkHiThenCanada)
{
    std::vector<std::string> expected;
    for (int i = 1; i < 52; ++i)
        if (RowCode(UsaStateList[i]) != "AK" && RowCode(UsaStateList[i]) != "HI")
            expected.push_back(UsaStateList[i]);
    // 51 rows less AK and HI leave 49. The blank row and 13 Canadian rows make that 63, and the
    // heading at index 0 brings StateProvList to 64. The blank row thus stands at index 50.
    ASSERT_EQ(expected.size(), 49u);
    expected.push_back("    ");
    for (int i = 1; i < 14; ++i)
        expected.push_back(CanadaProvList[i]);
    EXPECT_STREQ(StateProvList[0], "     State/Province List");
    for (int i = 0; i < 63; ++i)
        EXPECT_EQ(StateProvList[i + 1], expected[i]) << i + 1;
}

TEST(CtablesPickLists, MexicanNamesAreSingleByteLatin1)
{
    EXPECT_STREQ(MexicoStateList[11], "EMX  Estado de M\xE9xico");
    // Five characters of code and blanks plus 16 of name. In UTF-8 the accented letter would take
    // two bytes and the length would be 22.
    EXPECT_EQ(std::strlen(MexicoStateList[11]), 21u);
    EXPECT_EQ(FromLatin1(MexicoStateList[11]), wxString::FromUTF8("EMX  Estado de M\xC3\xA9xico"));
    EXPECT_EQ(FromLatin1(MexicoStateList[16]), wxString::FromUTF8("MIC  Michoac\xC3\xA1n"));
    EXPECT_EQ(FromLatin1(MexicoStateList[19]), wxString::FromUTF8("NLE  Nuevo Le\xC3\xB3n"));
    EXPECT_EQ(FromLatin1(MexicoStateList[22]), wxString::FromUTF8("QRO  Quer\xC3\xA9taro"));
    EXPECT_EQ(FromLatin1(MexicoStateList[24]), wxString::FromUTF8("SLP  San Luis Potos\xC3\xAD"));
    EXPECT_EQ(FromLatin1(MexicoStateList[31]), wxString::FromUTF8("YUC  Yucat\xC3\xA1n"));
    EXPECT_STREQ(MexicoStateList[32], "ZAC  Zacatecas");
}

TEST(CtablesPickLists, NzartRowsHaveKeyAndFixedBlanks)
{
    EXPECT_STREQ(NzartBranchList[0], "      (NZART Branch List)");
    std::set<std::string> keys;
    for (int i = 1; i < 91; ++i) {
        const std::string row = NzartBranchList[i];
        const std::string key = row.substr(0, 2);
        keys.insert(key);
        // Rows 1 to 8 have four blanks after the key, rows 9 to 89 three, and the last row two.
        // The non-blank asked for after them shows that the run is exactly that long.
        const std::size_t blanks = i <= 8 ? 4 : (i < 90 ? 3 : 2);
        EXPECT_EQ(row.substr(2, blanks), std::string(blanks, ' ')) << row;
        EXPECT_NE(row[2 + blanks], ' ') << row;
        // The last key is "CA", on which std::stoi would throw. Row 6 has key 06 and row 7 has key
        // 08, hence the step by one from there on.
        if (i < 90) {
            // Keys run 01 to 90 without 07.
            const int number = std::stoi(key);
            EXPECT_EQ(number, i < 7 ? i : i + 1) << row;
        }
    }
    EXPECT_EQ(keys.size(), 90u);
    EXPECT_STREQ(NzartBranchList[90], "CA  Canterbury ARDS");
}

// "00" is told apart by its text, since "0" has the same value but is unknown. Otherwise digits
// count by value: "8", "08", "+8" and "008" all name one branch. A blank after the number, or a
// number too large to hold, gives "(Unknown)", and only empty input gives an empty name.
TEST(CtablesPickLists, NzartBranchName)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"00", "Home Station"},
        {"0", "(Unknown)"},
        {"7", "(Unknown)"},
        {"07", "(Unknown)"},
        {"8", "Eastern Southland"},
        {"08", "Eastern Southland"},
        {"+8", "Eastern Southland"},
        {"1", "Asburton ARC"},
        {"23", "Marton & Districts"},
        {"90", "Waiheke Island ARC"},
        {"CA", "Canterbury ARDS"},
        {"ca", "(Unknown)"},
        {"91", "(Unknown)"},
        {"008", "Eastern Southland"},
        {"8 ", "(Unknown)"},
        {"99999999999999999999", "(Unknown)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NzartBranchName(c.in), wxString(c.out)) << '"' << c.in << '"';
}
