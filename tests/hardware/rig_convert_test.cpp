/*
 * Checks the arithmetic and tables that turn a rig's raw answers into what the program shows:
 * frequency, band, band range, VFO, mode and the decision to clear an entry. Fixed values go in
 * and results are compared, with no rig, window or shared state set up. Where a rule has a limit,
 * rows sit on both sides of it.
 */
#include "hardware/rig_convert.h"

#include "contests/contest_table.h"
#include "core/ctables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

TEST(RigConvert, HertzToKilohertz)
{
    struct Case {
        long long hz;
        bool xvtr;
        long long offset;
        long long tenths, kHz, polled;
    };
    // tenths counts units of 100 Hz, offset included, and kHz is rounded from tenths, not from
    // hertz: 14025450 becomes 140255 and then 14026, where one rounding would give 14025. The
    // offset is in tenths as well: 281000 + 1160000 = 1441000, or 144100 kHz. In a transverter
    // contest a value below 250000 is taken as megahertz, so 249999 gives 249999000 kHz but 250000
    // is 250 kHz.
    const Case cases[] = {
        {14025000, false, 0, 140250, 14025, 14025},
        {14025049, false, 0, 140250, 14025, 14025},
        {14025050, false, 0, 140251, 14025, 14025},
        {14025450, false, 0, 140255, 14026, 14026},  // the two roundings carry
        {14025950, false, 0, 140260, 14026, 14026},
        {28100000, false, 1160000, 1441000, 144100, 144100},
        {28100000, false, -1160000, 879000, 87900, 87900},
        {10368, true, 0, 103680000, 10368000, 10368000},  // megahertz in a transverter contest
        {10368, false, 0, 104, 10, 10},
        {249999, true, 0, 2499990000LL, 249999000, 249999000},
        {250000, true, 0, 2500, 250, 250},
        {-5, true, 0, -49999, -4999, -49999},  // negative values are megahertz too; no frequency
        {0, false, 0, 0, 0, 0},
        {3000000000LL, false, 0, 30000000, 3000000, 3000000},  // beyond 2^31 hertz
    };
    for (const Case& c : cases) {
        const RigKilohertz k = HzToKilohertz(c.hz, c.xvtr, c.offset);
        EXPECT_EQ(k.tenths, c.tenths) << c.hz;
        EXPECT_EQ(k.kHz, c.kHz) << c.hz;
        EXPECT_EQ(k.polled, c.polled) << c.hz;
    }
}

// Any frequency and offset convert without overflow: those beyond every
// rig and transverter count as the limits.
TEST(RigConvert, ExtremeValuesConvertWithoutOverflow)
{
    const std::int64_t extremes[] = {std::numeric_limits<std::int64_t>::min(), -MaxRigHz, -1, 0, 249999,
                                     MaxRigHz, std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t hz : extremes)
        for (std::int64_t offset : extremes)
            for (bool xvtr : {false, true}) {
                const RigKilohertz k = HzToKilohertz(hz, xvtr, offset);
                EXPECT_LE(std::llabs(k.tenths), MaxRigHz / 100 + MaxOffsetTenths + 1) << hz << " " << offset;
            }
    EXPECT_EQ(HzToKilohertz(std::numeric_limits<std::int64_t>::max(), false, 0).tenths, MaxRigHz / 100);
    // Only the offset is cut to its limit; 144300000 Hz still gives its full 1443000 tenths.
    EXPECT_EQ(HzToKilohertz(144300000, false, std::numeric_limits<std::int64_t>::max()).tenths,
              1443000 + MaxOffsetTenths);
}

TEST(RigConvert, BandTableEdges)
{
    // Both edges belong to a band: 14000 and 14350 give 6, 14351 gives -1.
    const std::pair<long long, int> cases[] = {
        {134, -1},      {135, 0},          {138, 0},          {139, -1},        {1800, 2},
        {1875, 2},      {1876, -1},        {14000, 6},        {14350, 6},       {14351, -1},
        {28000, 10},    {29700, 10},       {50000, 11},       {144100, 12},     {10368000, 18},
        {250000000, 24}, {250000001, -1},  {0, -1},           {-14025, -1},     {4294967296LL, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RigBandIndex(c.first), c.second) << c.first;
    // An index from RigBandIndex has to name the same band in both tables, so their order must
    // agree.
    for (int i = 0; i < RigBandCount; ++i)
        EXPECT_STREQ(RigBands[i].label, BandsAllWarc[i]) << i;
}

TEST(RigConvert, BandRangeSwitching)
{
    struct Case {
        int band, items, contest;
        bool rangeBox;
        BandRangeSwitch expected;
    };
    // Bands up to 10 belong to the HF list and those from 11 to the VHF list; the number of items
    // in the box tells which list it holds now. Band 10 with 14 items goes to HF, band 11 with 11
    // items to VHF.
    const Case cases[] = {
        {6, 14, 1, true, BandRangeSwitch::ToHf},   {6, 2, 1, true, BandRangeSwitch::ToHf},
        {6, 6, 1, true, BandRangeSwitch::None},    {10, 14, 1, true, BandRangeSwitch::ToHf},
        {11, 11, 1, true, BandRangeSwitch::ToVhf}, {12, 6, 1, true, BandRangeSwitch::ToVhf},
        {12, 14, 1, true, BandRangeSwitch::None},  {12, 6, 6, true, BandRangeSwitch::None},
        {6, 14, 1, false, BandRangeSwitch::None},  {-1, 14, 1, true, BandRangeSwitch::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BandRangeFor(c.band, c.items, DescriptorOf(c.contest).entry.rangeChoosesScore, c.rangeBox),
                  c.expected)
            << c.band << "/" << c.items;
}

TEST(RigConvert, FrequencyReadFromMaskAndVfo)
{
    using namespace RigBits;
    struct Case {
        std::uint32_t mask, vfo;
        RigFreqSource source;
        const char* format;
    };
    // A readable Freq wins whatever the VFO says. Otherwise the first letter of the pair decides:
    // VfoAB reads A, VfoBA reads B. In the last row the mask has no VFO bit, so the reported VfoB
    // is ignored.
    const Case cases[] = {
        {Freq | FreqA | VfoA, VfoB, RigFreqSource::Direct, "Op/F:  %d"},
        {0, VfoA, RigFreqSource::None, "VFO: -1"},
        {VfoAny, VfoA, RigFreqSource::None, "VFO: -1"},
        {FreqA | VfoA, VfoAA, RigFreqSource::VfoA, "VFO A: %d"},
        {FreqA | VfoA, VfoAB, RigFreqSource::VfoA, "VFO A: %d"},
        {FreqB | VfoA, VfoA, RigFreqSource::VfoA, "VFO A: %d"},
        {FreqA | FreqB | VfoB, VfoBA, RigFreqSource::VfoB, "VFO B: %d"},
        {FreqA | FreqB | VfoB, VfoBB, RigFreqSource::VfoB, "VFO B: %d"},
        {FreqA | FreqB | VfoB, VfoB, RigFreqSource::VfoB, "VFO B: %d"},
        {FreqA | VfoA, 0, RigFreqSource::VfoA, "VFO a: %d"},
        {FreqA, VfoB, RigFreqSource::VfoA, "VFO A: %d"},
    };
    for (const Case& c : cases) {
        const RigFreqRead read = ChooseFreqRead(c.mask, c.vfo);
        EXPECT_EQ(read.source, c.source) << std::hex << c.mask << " " << c.vfo;
        EXPECT_STREQ(read.format, c.format) << std::hex << c.mask << " " << c.vfo;
    }
    // The VFO matters neither with a direct frequency nor when the rig cannot report it.
    EXPECT_FALSE(FreqReadNeedsVfo(Freq | VfoA));
    EXPECT_TRUE(FreqReadNeedsVfo(FreqA | VfoA));
    EXPECT_FALSE(FreqReadNeedsVfo(FreqA));
}

TEST(RigConvert, ModeLabelsAndLineTwo)
{
    using namespace RigBits;
    struct Case {
        std::uint32_t mode, mask;
        const char* label;
        const char* line2;
    };
    // The side of CW and DIG is named when the mask offers both sides; USB and LSB ignore the
    // mask. Labels are padded to three characters. No mode bit, or two at once, gives an empty
    // label and Dig.
    const Case cases[] = {
        {CwUpper, CwUpper | CwLower, "CW ", "UCW"}, {CwLower, CwUpper | CwLower, "CW ", "LCW"},
        {CwUpper, CwUpper, "CW ", "CW"},            {CwLower, Usb, "CW ", "CW"},
        {Usb, 0, "SSB", "USB"},                     {Lsb, 0, "SSB", "LSB"},
        {DigUpper, DigUpper | DigLower, "DIG", "UDIG"}, {DigLower, DigUpper | DigLower, "DIG", "LDIG"},
        {DigUpper, DigUpper, "DIG", "DIG"},         {Am, 0, "AM ", "AM"},
        {Fm, 0, "FM ", "FM"},                       {0, AllModes, "", "Dig"},
        {Usb | Lsb, AllModes, "", "Dig"},
    };
    for (const Case& c : cases) {
        const RigModeView view = RigModeOf(c.mode, c.mask);
        EXPECT_EQ(view.label, c.label) << std::hex << c.mode;
        EXPECT_EQ(view.line2, c.line2) << std::hex << c.mode;
    }
}

TEST(RigConvert, ClearOnMove)
{
    // Values are in units of 100 Hz, and more than 5 of them in either direction count as a move;
    // -1 means no entry frequency.
    EXPECT_FALSE(ClearsOnMove(false, 140250, 140300));
    EXPECT_FALSE(ClearsOnMove(true, -1, 140300));
    EXPECT_FALSE(ClearsOnMove(true, 140250, 140255));  // 500 Hz is no move
    EXPECT_TRUE(ClearsOnMove(true, 140250, 140256));
    EXPECT_TRUE(ClearsOnMove(true, 140256, 140250));
    // Only the low 32 bits count.
    EXPECT_FALSE(ClearsOnMove(true, 140250, 140250 + (1LL << 32)));
}

}  // namespace
