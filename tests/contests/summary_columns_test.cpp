// The summary boxes at the counts of a very large log: every count stays
// apart from the one before it, so that the line reads back as the counts
// it was made of, in the fixed face of five pixels a character and in one
// pixel a character.
#include "contests/cqwwc.h"
#include "contests/dxlayer.h"
#include "contests/lctr_contests.h"
#include "contests/rdc.h"
#include "contests/ttlbc.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const TextWidth FixedFace = [](const wxString& text) { return 5 * static_cast<int>(text.length()); };

// The counts at the end of a summary line: its last `n` words as numbers.
std::vector<long long> LastCounts(const wxString& line, std::size_t n)
{
    std::istringstream words(std::string(line.utf8_str()));
    std::vector<std::string> all;
    for (std::string w; words >> w;)
        all.push_back(w);
    std::vector<long long> counts;
    for (std::size_t i = all.size() >= n ? all.size() - n : 0; i < all.size(); ++i)
        counts.push_back(std::stoll(all[i]));
    return counts;
}

}  // namespace

TEST(SummaryColumns, CountsOfAHundredThousandContactsStayApart)
{
    for (const TextWidth& width : {FixedFace, TextWidth(CharacterWidth)}) {
        // Remembrance Day: 16,100 contacts on 160 m, 9,252 CW and 6,848 SSB.
        RdCounts rd;
        rd.total[0] = 16100;
        rd.cw[0] = 9252;
        rd.ssb[0] = 6848;
        rd.total[1] = 100000;
        rd.fm[1] = 100000;
        const RdSummaryModel model = RdSummary(rd, wxString(), width);
        EXPECT_EQ(LastCounts(model.lines[0].text, 5), (std::vector<long long>{16100, 9252, 0, 6848, 0}))
            << model.lines[0].text;
        EXPECT_EQ(LastCounts(model.lines[1].text, 5), (std::vector<long long>{100000, 0, 0, 0, 100000}))
            << model.lines[1].text;

        // The Tarquell field day: multipliers in a column of six.
        TtCounts tt;
        tt.cw[0] = 33333;
        tt.ph[0] = 33333;
        tt.dig[0] = 33334;
        tt.mlt[0] = 1234567;
        const auto ttLines = TtSummary(tt, wxString(), width);
        EXPECT_EQ(LastCounts(ttLines[0].text, 4), (std::vector<long long>{33333, 33333, 33334, 1234567}))
            << ttLines[0].text;

        // The locator contests: contacts and points of a band.
        const auto lc = BandPointsSummary({wxT("  2 m ")}, {100000}, {123456789012LL}, wxString(), width);
        EXPECT_EQ(LastCounts(lc[0].text, 2), (std::vector<long long>{100000, 123456789012LL})) << lc[0].text;

        // The DX contests' columns.
        DxSummaryStyle style;
        style.columnPixels = {20, 20, 20, 20};
        const auto dx = DxSummaryLines(WwParams(), {{100000, 9999, 12345, 40}}, wxString(), style, width);
        ASSERT_FALSE(dx.empty());
        EXPECT_EQ(LastCounts(dx[0].text, 4), (std::vector<long long>{100000, 9999, 12345, 40})) << dx[0].text;
    }
}

TEST(SummaryColumns, SmallCountsKeepTheirPlaces)
{
    // Counts that fit their column are laid out as before: right-aligned
    // under the header, with their blanks in front.
    EXPECT_EQ(SummaryColumn(5, 4, 20, FixedFace), wxT("   5"));
    EXPECT_EQ(SummaryColumn(123, 4, 30, FixedFace), wxT("   123"));
    EXPECT_EQ(SummaryColumn(9252, 4, 20, FixedFace), wxT(" 9252"));
    EXPECT_EQ(SummaryColumn(12, 6, 28, FixedFace), wxT("    12"));
    EXPECT_EQ(SummaryColumn(1234567, 6, 28, FixedFace), wxT(" 1234567"));
}
