/*
 * Checks the transverter rows as text, the table built from them, and the mapping that turns an
 * input code into changes of rig, band range and offset; no window or board is needed. A
 * TransverterEntry keeps its codes and offset as typed, and BuildTransverterTable turns usable
 * rows into numbers without gaps. XvtrMapping::ApplyCode looks a code up in that table, sets its
 * currentRow and the mapping's own offset, and returns the actions for the caller to carry out.
 * TransverterOutput depends on currentRow, so a code must be applied before it is asked.
 */
#include "hardware/xvtr_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TransverterEntry Row(const char* in, const char* out, bool fm, int rig, const char* offset, const char* notes = "")
{
    TransverterEntry e;
    e.input = wxString::FromUTF8(in);
    e.output = wxString::FromUTF8(out);
    e.fmOnly = fm;
    e.rig = rig;
    e.offset = wxString::FromUTF8(offset);
    e.notes = wxString::FromUTF8(notes);
    return e;
}

TEST(TransverterSettings, TextRoundTrips)
{
    const TransverterEntry e = Row("3", "12", true, 1, "-116.5", "2m");
    const wxString text = TransverterSettingText(e);
    // Rig 1 is written as Rx2, because the index starts at 0 and the name at 1. Four blanks pad it
    // to seven characters.
    EXPECT_EQ(text, wxT("3:12:TRUE:Rx2    :-116.5:2m:"));
    const TransverterEntry back = ParseTransverterSetting(text);
    EXPECT_EQ(back.input, e.input);
    EXPECT_EQ(back.output, e.output);
    EXPECT_TRUE(back.fmOnly);
    EXPECT_EQ(back.rig, 1);
    EXPECT_EQ(back.offset, e.offset);
    EXPECT_EQ(back.notes, e.notes);
    // Empty fields keep their colons, so the fields after them stay in place when the text is read
    // back.
    EXPECT_EQ(TransverterSettingText(Row("1", "", false, 0, "116")), wxT("1::FALSE:Rx1    :116::"));
}

TEST(TransverterSettings, ShortTextLeavesFieldsEmpty)
{
    // Text that ends early is no error: the missing fields keep their defaults, rig 0 and not FM
    // only.
    const TransverterEntry e = ParseTransverterSetting(wxT("4:2"));
    EXPECT_EQ(e.input, wxT("4"));
    EXPECT_EQ(e.output, wxT("2"));
    EXPECT_FALSE(e.fmOnly);
    EXPECT_EQ(e.rig, 0);
    EXPECT_TRUE(e.offset.empty());
}

TEST(TransverterTableBuild, CompactsAndChecksOffsets)
{
    TransverterEntries rows;
    rows[1] = Row("1", "5", false, 0, "116");
    rows[4] = Row("2", "6", true, 1, "-28.5");
    // FirstRowWithoutOffset returns a row number counted from 1, which leaves 0 free to mean that
    // no offset is missing.
    EXPECT_EQ(FirstRowWithoutOffset(rows), 0);
    const TransverterTable t = BuildTransverterTable(rows);
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.inputCode[0], 1);
    EXPECT_EQ(t.inputCode[1], 2);
    EXPECT_EQ(t.outputCode[1], 6);
    EXPECT_TRUE(t.fmOnly[1]);
    EXPECT_EQ(t.rig[1], 1);
    EXPECT_DOUBLE_EQ(t.offset[1], -28.5);
    // Codes 1 and 2 use the two lowest bits, which together make 3. currentRow is -1 until a code
    // selects a row, since 0 is a real entry.
    EXPECT_EQ(t.inputMask, 3);
    EXPECT_EQ(t.currentRow, -1);

    // Blanks do not count as an offset, while "3 " still counts as an input code. Index 6 is
    // reported as row 7.
    rows[6] = Row("3 ", "", false, 0, "  ");
    EXPECT_EQ(FirstRowWithoutOffset(rows), 7);
}

TEST(TransverterOffset, HundredHertzUnits)
{
    // One MHz is 10000 units. The remainder is cut towards zero, not rounded: -28.00009 MHz is
    // -280000.9 units and gives -280000.
    const struct {
        double mhz;
        std::int64_t tenths;
    } cases[] = {
        {116.00005, 1160000}, {116.1, 1161000}, {-116.1, -1161000}, {0.0, 0}, {1152.0, 11520000}, {-28.00009, -280000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffsetTenths(c.mhz), c.tenths) << c.mhz;
}

// An offset must be wholly a decimal number, within range (or converting it
// and a rig frequency with it would overflow): no hexadecimal, no exponent,
// no words; refused when entered, left out when read.  A decimal comma is
// recognised, so that the operator can be told to write a point.
TEST(TransverterOffset, OffsetsThatAreNoDecimalNumberOrOutOfRangeAreRefused)
{
    // taken and decimalComma are never both true: a comma is always refused, and the second flag
    // just picks the message. It needs a single comma in an otherwise valid number, so "1,2,3" and
    // "144,5 MHz" do not set it.
    struct Case {
        const char* text;
        bool taken;
        bool decimalComma;
    } cases[] = {
        {"116", true, false},        {"-10224", true, false},      {"1000000", true, false},
        {"-1000000", true, false},   {" 144.5 ", true, false},     {"-28.00009", true, false},
        {"+116", true, false},       {".5", true, false},          {"144.", true, false},
        {"abc", false, false},       {"144,5", false, true},       {" -28,00009 ", false, true},
        {"1,2,3", false, false},     {"144,5.1", false, false},    {"144,5 MHz", false, false},
        {"144.5 MHz", false, false}, {"12abc", false, false},      {"1 44", false, false},
        {"-", false, false},         {".", false, false},          {"1.2.3", false, false},
        {"--5", false, false},       {"1000000.01", false, false}, {"9.2e14", false, false},
        {"-9.3e18", false, false},   {"1e999", false, false},      {"1e3", false, false},
        {"1E3", false, false},       {"0x10", false, false},       {"0X10", false, false},
        {"0x1p80", false, false},    {"inf", false, false},        {"-INFINITY", false, false},
        {"nan", false, false},
    };
    for (const Case& c : cases) {
        double mhz = 0;
        EXPECT_EQ(ParseTransverterOffset(wxString::FromUTF8(c.text), mhz), c.taken) << c.text;
        EXPECT_EQ(OffsetHasDecimalComma(wxString::FromUTF8(c.text)), c.decimalComma) << c.text;
        TransverterEntries rows;
        rows[3] = Row("1", "5", false, 0, c.text);
        // Each text is tried in a row too, so that the parser, the row check and the table agree.
        // A refused offset at index 3 is reported as row 4 and left out of the table.
        EXPECT_EQ(FirstRowWithBadOffset(rows), c.taken ? 0 : 4) << c.text;
        EXPECT_EQ(BuildTransverterTable(rows).count, c.taken ? 1 : 0) << c.text;
    }
    // Converting a double that does not fit the integer type is undefined in C++, so values out of
    // range, infinities and NaN must give 0 before any conversion.
    for (double mhz : {9.2e14, -9.2e14, 1e300, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(OffsetTenths(mhz), 0) << mhz;
    // The limit itself is allowed: 1000000 MHz times 10000 is 10^10 units, which needs more than
    // 32 bits.
    EXPECT_EQ(OffsetTenths(1000000.0), 10000000000LL);
}

// GoogleTest builds a new fixture for every test, so each starts with a mapping that is not
// engaged and a table with no current row.
class MappingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TransverterEntries rows;
        rows[0] = Row("1", "257", false, 1, "116");
        // The output code 257 is above 255, so a table that kept outputs in one byte would show up
        // as 1.
        rows[1] = Row("2", "9", true, 0, "400.00005");
        table = BuildTransverterTable(rows);
    }
    TransverterTable table;
    XvtrMapping mapping;
};

TEST_F(MappingTest, EngagesSelectsAndReleases)
{
    MappingView view{0, false, true, 0};
    MappingActions a = mapping.ApplyCode(table, 1, view);
    EXPECT_TRUE(a.acted);
    EXPECT_TRUE(a.lockRigPanel);
    EXPECT_TRUE(a.lockBandRange);
    EXPECT_EQ(a.selectBandRange, 1);  // HF moved to the VHF range
    EXPECT_EQ(a.selectRig, 1);
    EXPECT_EQ(a.colour, XvtrColour::Engaged);
    // 116 MHz times 10000 units.
    EXPECT_EQ(mapping.offsetTenths, 1160000);
    EXPECT_EQ(table.currentRow, 0);

    // The same code again does nothing.
    EXPECT_FALSE(mapping.ApplyCode(table, 1, view).acted);

    // Another code while engaged: new row, no second save.
    view.rigSelection = 1;
    view.bandRange = 1;
    a = mapping.ApplyCode(table, 2, view);
    EXPECT_FALSE(a.lockRigPanel);
    EXPECT_EQ(a.selectRig, 0);
    EXPECT_EQ(mapping.offsetTenths, 4000000);
    // Still the operator's 0 and not the 1 now in the view. A second save here would lose the
    // choice that code 0 has to bring back.
    EXPECT_EQ(mapping.savedRigSelection, 0);

    // Code 0 restores the saved selections.
    a = mapping.ApplyCode(table, 0, view);
    EXPECT_TRUE(a.writeZeroOutputs);
    EXPECT_TRUE(a.unlockRigPanel);
    // The view says 1 for both selections, so these zeros can come only from the values saved when
    // the mapping engaged.
    EXPECT_EQ(a.selectRig, 0);
    EXPECT_EQ(a.selectBandRange, 0);
    EXPECT_EQ(a.colour, XvtrColour::Active);
    EXPECT_EQ(mapping.offsetTenths, 0);
    EXPECT_EQ(table.currentRow, -1);
    EXPECT_FALSE(mapping.engaged);
}

TEST_F(MappingTest, UnknownCodeLocksWithoutOffset)
{
    // No row has code 6. The mapping still engages and locks the panel, but -1 leaves the rig
    // choice as it is and the offset stays 0.
    const MappingActions a = mapping.ApplyCode(table, 6, MappingView{});
    EXPECT_TRUE(a.lockRigPanel);
    EXPECT_EQ(a.selectRig, -1);
    EXPECT_EQ(mapping.offsetTenths, 0);
    EXPECT_EQ(table.currentRow, -1);
    EXPECT_TRUE(mapping.engaged);
    // -1 means that no row is current, as distinct from 0, which is an output value.
    EXPECT_EQ(TransverterOutput(table, false), -1);
}

TEST_F(MappingTest, ReleaseUnderManualColoursRed)
{
    // The mapping has to be engaged first, or code 0 would have nothing to release.
    mapping.ApplyCode(table, 1, MappingView{});
    MappingView manual;
    manual.rigManual = true;
    EXPECT_EQ(mapping.ApplyCode(table, 0, manual).colour, XvtrColour::Manual);
}

TEST_F(MappingTest, OutputsFollowFmOnlyRows)
{
    mapping.ApplyCode(table, 1, MappingView{});
    EXPECT_EQ(TransverterOutput(table, false), 257);
    mapping.ApplyCode(table, 2, MappingView{});
    // Row 2 is for FM only, so its output 9 is held at 0 until the second argument is true. Row 1
    // has no such limit and gives 257 without it.
    EXPECT_EQ(TransverterOutput(table, false), 0);
    EXPECT_EQ(TransverterOutput(table, true), 9);
}

}  // namespace
