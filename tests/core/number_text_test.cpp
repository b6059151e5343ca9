#include "core/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

// Blanks and tabs before the number, a sign, the digits up to the first other
// character; a text with no digits there reads 0.
TEST(NumberText, LeadingNumberReadsBlanksSignAndDigits)
{
    struct Case { const char* text; long long value; };
    const std::vector<Case> cases = {
        {"42", 42},        {"  42abc", 42}, {"\t-7", -7},     {"+5", 5},       {"", 0},
        {"abc", 0},        {"-", 0},        {"+-5", 0},       {"0012", 12},    {" -150/10", -150},
        {"1 2", 1},        {"\n5", 0},      {"9.5", 9},       {"123456789012", 123456789012LL},
        // Digits past the eighteenth are not read.
        {"1234567890123456789", 123456789012345678LL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumberIn(c.text), c.value) << c.text;
        EXPECT_EQ(LeadingNumber(wxString::FromUTF8(c.text)), c.value) << c.text;
    }
    EXPECT_EQ(LeadingNumber(wxString::FromUTF8("\xc3\x89" "5")), 0);
}

// The C library's white space (line ends, vertical tab, form feed) is skipped
// by the strtol-like reading only.
TEST(NumberText, LeadingNumberAfterSpaceSkipsEveryWhiteSpace)
{
    struct Case { const char* text; long long afterSpace; long long afterBlanks; };
    const std::vector<Case> cases = {
        {"\n5", 5, 0}, {"\r\n 5", 5, 0}, {"\v5", 5, 0}, {"\f+5", 5, 0}, {" \t5x", 5, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumberAfterSpace(c.text), c.afterSpace) << c.text;
        EXPECT_EQ(LeadingNumberIn(c.text), c.afterBlanks) << c.text;
    }
    EXPECT_EQ(LeadingNumberAfterSpace("\n-12:30"), -12);
    EXPECT_EQ(LeadingNumberAfterSpace("x1"), 0);
}

TEST(NumberText, IntegersAreHeldWithinInt)
{
    EXPECT_EQ(ClampedToInt(5), 5);
    EXPECT_EQ(ClampedToInt(INT_MAX + 1LL), INT_MAX);
    EXPECT_EQ(ClampedToInt(INT_MIN - 1LL), INT_MIN);
    EXPECT_EQ(LeadingInteger(wxT("99999999999")), INT_MAX);
    EXPECT_EQ(LeadingInteger(wxT("-99999999999")), INT_MIN);
    EXPECT_EQ(LeadingInteger(wxT("-2147483648")), INT_MIN);
    EXPECT_EQ(LeadingInteger(wxT(" 599 ")), 599);
}

// Trailing white space of every kind goes; leading and inner white space stays.
TEST(NumberText, TrimmedRemovesTrailingWhiteSpaceOnly)
{
    EXPECT_EQ(Trimmed(wxT(" VK3ABC \t\r\n")), wxT(" VK3ABC"));
    EXPECT_EQ(Trimmed(wxT("59 001")), wxT("59 001"));
    EXPECT_EQ(Trimmed(wxT("   ")), wxT(""));
    EXPECT_EQ(T("Zo\xc3\xab"), wxString(L"Zo\u00eb"));
}
