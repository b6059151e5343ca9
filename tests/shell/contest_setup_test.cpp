#include "shell/contest_setup.h"

#include "contests/contest_table.h"
#include "core/text_field.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

ContestConfig Record(const char* band, const char* mode, int bandRange = 0)
{
    ContestConfig r;
    r.Clear();
    SetField(r.cf_Band, W(band));
    SetField(r.cf_CurMode, W(mode));
    r.cf_BandRange = bandRange;
    return r;
}

}  // namespace

TEST(ContestSetupGeneric, NoBoxesWhereTheContestHasNoControls)
{
    for (int contest : {0, 19, 26, 28, -1}) {
        ContestConfig r = Record(" 20 m ", "SSB");
        EXPECT_FALSE(GenericEntrySetup(DescriptorOf(contest), r).shown) << contest;
        EXPECT_EQ(GetField(r.cf_Band), W(" 20 m ")) << contest;  // the record is left alone
    }
    for (int contest = 1; contest <= 27; ++contest) {
        if (contest == 19 || contest == 26)
            continue;
        ContestConfig r = Record("", "");
        const GenericEntryBoxes b = GenericEntrySetup(DescriptorOf(contest), r);
        EXPECT_TRUE(b.shown) << contest;
        EXPECT_FALSE(b.bands.empty()) << contest;
        EXPECT_FALSE(b.modes.empty()) << contest;
    }
}

TEST(ContestSetupGeneric, SelectionsComeFromTheRecordAndGoBackIntoIt)
{
    struct Case {
        int contest;
        const char* band;
        const char* mode;
        int range;
        int bandCount;
        const char* bandSelected;
        const char* modeSelected;
    };
    const std::vector<Case> cases = {
        {2, " 40 m ", "DIG", 0, 2, " 40 m ", "DIG"},
        {2, " 20 m ", "FM ", 0, 2, " 80 m ", "CW "},   // not offered: the first items
        {3, "160 m ", "SSB", 0, 3, "160 m ", "SSB"},
        {12, "", "CW ", 0, 6, " 20 m ", "CW "},        // the contest's default band
        {13, " 15 m ", "", 0, 6, " 15 m ", "SSB"},
        {1, "", "", 0, 6, " 40 m ", "CW "},
        {1, "", "", 1, 14, "  2 m ", "CW "},           // the VHF-and-up range
        {7, " 70 cm", "FM ", 0, 14, " 70 cm", "FM "},
        {27, "", "", 0, 11, " 40 m ", "CW "},          // the WARC bands
        {4, " 40 m ", "SSB", 0, 1, " 80 m ", "SSB"},
    };
    for (const Case& c : cases) {
        ContestConfig r = Record(c.band, c.mode, c.range);
        const GenericEntryBoxes b = GenericEntrySetup(DescriptorOf(c.contest), r);
        ASSERT_EQ(static_cast<int>(b.bands.size()), c.bandCount) << c.contest;
        EXPECT_EQ(b.bands[static_cast<size_t>(b.bandSelection)], W(c.bandSelected)) << c.contest;
        EXPECT_EQ(b.modes[static_cast<size_t>(b.modeSelection)], W(c.modeSelected)) << c.contest;
        EXPECT_EQ(GetField(r.cf_Band), W(c.bandSelected)) << c.contest;
        EXPECT_EQ(GetField(r.cf_CurMode), W(c.modeSelected)) << c.contest;
    }
}

TEST(ContestSetupGeneric, VhfRangeNeverOffersTheLastEntry)
{
    ContestConfig r = Record("=>1mm", "SSB");
    const GenericEntryBoxes b = GenericEntrySetup(DescriptorOf(6), r);
    ASSERT_EQ(b.bands.size(), 14u);
    EXPECT_EQ(b.bands.back(), W("1.25mm"));
    EXPECT_EQ(GetField(r.cf_Band), W("  2 m "));
}
