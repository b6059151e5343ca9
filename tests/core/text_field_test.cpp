// The values writers put into files: every control character a blank, and
// a value of several lines split at each kind of line end.
#include "core/text_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Utf8(const std::vector<wxString>& lines)
{
    std::vector<std::string> out;
    for (const wxString& line : lines)
        out.emplace_back(line.utf8_str());
    return out;
}

}  // namespace

TEST(OneLineValues, EveryControlCharacterBecomesABlank)
{
    struct Case {
        const wchar_t* value;
        const wchar_t* written;
    } const cases[] = {
        {L"Jo Bloggs", L"Jo Bloggs"},
        {L"Jo\nCLAIMED-SCORE: 9", L"Jo CLAIMED-SCORE: 9"},
        {L"a\r\nb", L"a  b"},
        {L"\ta\vb\fc\x1b", L" a b c "},
        {L"x\x7fy\x85z\x9f", L"x y z "},
        {L"line\x2028sep\x2029", L"line sep "},
        {L"Jos\xe9 \xa0M\xfcller", L"Jos\xe9 \xa0M\xfcller"},  // Latin-1 letters and the no-break space stay
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneLineText(c.value), wxString(c.written)) << wxString(c.value).utf8_str();
}

TEST(OneLineValues, Utf8Bytes)
{
    std::string utf8 = "A\r\nB\xc2\x85" "C\xc3\xa9\xe2\x80\xa8" "D\xe2\x80\x99";
    MakeOneLineUtf8(utf8);
    // NEL and LINE SEPARATOR each one blank; é and the quote mark stay.
    EXPECT_EQ(utf8, "A  B C\xc3\xa9 D\xe2\x80\x99");
    std::string cut = "end\xc2";  // a cut sequence is left as it is
    MakeOneLineUtf8(cut);
    EXPECT_EQ(cut, "end\xc2");
}

TEST(OneLineValues, LinesOfAValueOfSeveralLines)
{
    struct Case {
        const wchar_t* value;
        std::vector<std::string> lines;
    } const cases[] = {
        {L"", {}},
        {L"one", {"one"}},
        {L"one\n", {"one"}},
        {L"one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"}},
        {L"a\n\nb", {"a", "", "b"}},
        {L"a\x85" L"b\x2028" L"c\x2029" L"d", {"a", "b", "c", "d"}},
        {L"\tindented\fpage", {" indented page"}},
        {L"\r\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(TextLines(c.value)), c.lines) << wxString(c.value).utf8_str();
}

// A kept text follows every change of its field's bytes, also one after the
// NUL that leaves the text as it was, and a change back.
TEST(KeptFieldTexts, FollowTheFieldsBytes)
{
    char field[8] = "Poland ";
    KeptFieldText<sizeof field> plain;
    KeptFieldText<sizeof field, true> trimmed;
    EXPECT_EQ(plain.Of(field), wxString("Poland "));
    EXPECT_EQ(trimmed.Of(field), wxString("Poland"));
    std::strcpy(field, "Canada");
    EXPECT_EQ(plain.Of(field), wxString("Canada"));
    EXPECT_EQ(trimmed.Of(field), wxString("Canada"));
    field[7] = 'x';  // after the NUL
    EXPECT_EQ(plain.Of(field), wxString("Canada"));
    field[0] = '\xe9';  // a Latin-1 byte
    EXPECT_EQ(plain.Of(field), wxString(L"\u00e9anada"));
    field[0] = '\0';
    EXPECT_EQ(trimmed.Of(field), wxString());
    std::strcpy(field, "Poland ");
    EXPECT_EQ(trimmed.Of(field), wxString("Poland"));
}
