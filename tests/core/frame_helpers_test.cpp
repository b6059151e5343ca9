/*
 * Checks the small rules behind the main window's display: naming the band of a typed frequency,
 * judging that frequency against the selected band, splitting a status line and choosing entry
 * colours. Each test runs a table of inputs through one function. The frequency check builds on
 * the band labels of the first test, which are compared character for character, padding included.
 */
#include "core/frame_helpers.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

bool Same(const RgbColour& a, const RgbColour& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

}  // namespace

TEST(FrameHelpers, ManualFrequencyBandsIncludeBothEnds)
{
    // Labels are six characters wide, padded with blanks. Both limits belong to the band: 50000
    // and 54000 are in 6 m, while 49999 and 54001 give an empty label, as do zero and negative
    // values.
    struct Case {
        long long kHz;
        const char* band;
    };
    const std::vector<Case> cases = {
        {50000, "  6 m "},      {54000, "  6 m "},     {54001, ""},          {49999, ""},
        {144000, "  2 m "},     {146500, "  2 m "},    {148000, "  2 m "},   {148001, ""},
        {432100, " 70 cm"},     {1296000, " 23 cm"},   {2400000, " 13 cm"},  {3400000, "  9 cm"},
        {5760000, "  6 cm"},    {10368000, "  3 cm"},  {24048000, "1.25cm"}, {47088000, "6.5 mm"},
        {76032000, "  4 mm"},   {122250000, "2.5 mm"}, {134928000, "2.2 mm"}, {250000000, "1.25mm"},
        {250000001, ""},        {0, ""},               {-144000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ManualFreqBand(c.kHz), W(c.band)) << c.kHz;
}

TEST(FrameHelpers, ManualFrequencyAgainstTheSelectedBand)
{
    // Text that yields no number, or 0, counts as nothing typed and passes with the plain look.
    // Any other frequency must have a band label equal to the selected one: 146000 gives "  2 m ",
    // so "  2 m" without its last blank is refused.
    struct Case {
        const char* typed;
        const char* selected;
        bool ok;
        FreqLook look;
    };
    const std::vector<Case> cases = {
        {"146000", "  2 m ", true, FreqLook::Good},
        {"146000", "  6 m ", false, FreqLook::Bad},
        {"54000", "  6 m ", true, FreqLook::Good},
        {"50000", "  6 m ", true, FreqLook::Good},
        {"54001", "  6 m ", false, FreqLook::Bad},  // no band at all
        {"0", "  2 m ", true, FreqLook::Plain},     // no frequency is no error
        {"", "  2 m ", true, FreqLook::Plain},
        {"abc", "  2 m ", true, FreqLook::Plain},
        {" 146000", "  2 m ", true, FreqLook::Good},  // leading blanks are read over
        {"146000", "", false, FreqLook::Bad},          // no band box
        {"146000", "  2 m", false, FreqLook::Bad},     // labels compared whole
    };
    for (const Case& c : cases) {
        const ManualFreqVerdict v = CheckManualFreq(W(c.typed), W(c.selected));
        EXPECT_EQ(v.ok, c.ok) << c.typed << " on [" << c.selected << "]";
        EXPECT_EQ(v.look, c.look) << c.typed << " on [" << c.selected << "]";
    }
}

TEST(FrameHelpers, StatusLineSplitsAtTheFirstSemicolon)
{
    // Only the first semicolon divides, so "a;b;c" leaves "b;c" as the colour name. Without a
    // semicolon the whole text is the label, and the result is the same as with a semicolon at the
    // very end.
    struct Case {
        const char* text;
        const char* label;
        const char* colour;
    };
    const std::vector<Case> cases = {
        {"VoIP;BLUE", "VoIP", "BLUE"}, {"EchoLink;BLUE", "EchoLink", "BLUE"}, {";RED", "", "RED"},
        {"Manual", "Manual", ""},       {"Rig 1;", "Rig 1", ""},               {"a;b;c", "a", "b;c"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const StatusLineParts p = SplitStatusLine(W(c.text));
        EXPECT_EQ(p.label, W(c.label)) << c.text;
        EXPECT_EQ(p.colourName, W(c.colour)) << c.text;
    }
}

TEST(FrameHelpers, EntryColoursOfTheStatusCodes)
{
    const RgbColour black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, cyan{0, 255, 255}, yellow{255, 255, 0};
    struct Case {
        int code;
        RgbColour text, background;
    };
    // Codes 0 and 2 look alike. Code 5 is the one case with white text, on red.
    const std::vector<Case> cases = {
        {0, black, white}, {1, black, cyan},           {2, black, white}, {3, black, LightGreenColour},
        {4, black, PinkColour}, {5, white, red}, {6, black, yellow},
    };
    for (const Case& c : cases) {
        const auto colours = EntryStatusColours(c.code);
        // Stops the test here if there is no value, since the lines below dereference it.
        ASSERT_TRUE(colours.has_value()) << c.code;
        EXPECT_TRUE(Same(colours->text, c.text)) << c.code;
        EXPECT_TRUE(Same(colours->background, c.background)) << c.code;
    }
    // Codes outside 0 to 6 give no colours at all rather than a default pair, so a caller has to
    // test the result.
    for (int code : {7, -1, 100})
        EXPECT_FALSE(EntryStatusColours(code).has_value()) << code;
}
