// The summary boxes at the counts of a very large log: every count stays
// apart from the one before it, so that the line reads back as the counts
// it was made of, in the fixed face of five pixels a character and in one
// pixel a character; and every contest's box, its columns lined up, keeps
// each count under its header's word at one digit, at five and at ten.
#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/arrlc.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/lctr_contests.h"
#include "contests/odxc.h"
#include "contests/rdc.h"
#include "contests/sacc.h"
#include "contests/spdxc.h"
#include "contests/stnlog.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "contests/wqfdc.h"
#include "contests/ybdxc.h"
#include "contests/zqfdc.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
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

// A face whose blank is narrower than its digits, as the window's face.
const TextWidth ProportionalFace = [](const wxString& text) {
    int pixels = 0;
    for (const wxUniChar c : text)
        pixels += c == ' ' ? 3 : (c >= '0' && c <= '9' ? 7 : 8);
    return pixels;
};

// Where a line's counts end, in pixels, and where their digits start.
struct CountPlace {
    int left = 0, right = 0;
};
std::vector<CountPlace> CountPlaces(const SummaryLine& line, const TextWidth& width)
{
    std::vector<CountPlace> places;
    for (std::size_t c = 0; c < line.cells.size(); ++c) {
        const std::size_t end = c + 1 < line.cells.size() ? line.cells[c + 1].start : line.text.length();
        const wxString cell = line.text.Mid(line.cells[c].start, end - line.cells[c].start);
        const int right = width(line.text.Left(end));
        places.push_back({right - width(wxString(cell).Trim(false)), right});
    }
    return places;
}

// Where the header's words after the first end, in pixels.
std::vector<int> HeaderWordEnds(const wxString& header, const TextWidth& width)
{
    std::vector<int> ends;
    bool first = true;
    for (std::size_t i = 0; i < header.length(); ++i) {
        const bool endsWord = header[i] != ' ' && (i + 1 == header.length() || header[i + 1] == ' ');
        if (!endsWord)
            continue;
        if (!first)
            ends.push_back(width(header.Left(i + 1)));
        first = false;
    }
    return ends;
}

// A contest's summary box: its header and its lines with the first band's
// counts at `big` and the other bands' at 7, 42 and 123 (all 0 when `big`
// is 0).
struct SummaryCase {
    const char* name;
    const char* header;
    std::function<std::vector<SummaryLine>(std::int64_t big, const TextWidth&)> lines;
};

std::int64_t CountOfBand(std::int64_t big, std::size_t band)
{
    static const std::int64_t others[] = {7, 42, 123};
    return big == 0 ? 0 : (band == 0 ? big : others[band % 3]);
}

DxTotals DxTotalsOf(std::int64_t big)
{
    DxTotals totals;
    for (std::size_t i = 0; i < 10; ++i) {
        DxBandTotals b;
        b.qsos = b.prefMarks = b.ctryMarks = static_cast<int>(CountOfBand(big, i));
        b.points = CountOfBand(big, i);
        totals.bands.push_back(b);
    }
    return totals;
}

std::vector<SummaryCase> EveryContestsSummary()
{
    auto dx = [](auto summary) {
        return [summary](std::int64_t big, const TextWidth& w) { return summary(DxTotalsOf(big), wxString(), w); };
    };
    return {
        {"Remembrance Day", texts::RdSummaryHeader,
         [](std::int64_t big, const TextWidth& w) {
             RdCounts c;
             for (int i = 0; i < 20; ++i)
                 c.total[i] = c.cw[i] = c.dig[i] = c.ssb[i] = c.fm[i] = static_cast<int>(CountOfBand(big, i));
             return RdSummary(c, wxString(), w).lines;
         }},
        {"Tarquell field day", texts::TtSummaryHeader,
         [](std::int64_t big, const TextWidth& w) {
             TtCounts c;
             for (int i = 0; i < TtBandCount; ++i)
                 c.cw[i] = c.ph[i] = c.dig[i] = c.mlt[i] = static_cast<int>(CountOfBand(big, i));
             return TtSummary(c, wxString(), w);
         }},
        {"locator contests", texts::LcSummaryHeader,
         [](std::int64_t big, const TextWidth& w) {
             std::vector<wxString> bands{wxT("  6 m "), wxT("  2 m "), wxT(" 70 cm"), wxT(" 23 cm")};
             std::vector<int> qsos;
             std::vector<std::int64_t> points;
             for (std::size_t i = 0; i < bands.size(); ++i) {
                 qsos.push_back(static_cast<int>(CountOfBand(big, i)));
                 points.push_back(CountOfBand(big, i) * 10);
             }
             return BandPointsSummary(bands, qsos, points, wxString(), w);
         }},
        {"NZ field day", texts::WqSummaryHeader,
         [](std::int64_t big, const TextWidth& w) {
             WqCounts c;
             for (int i = 0; i < 2; ++i) {
                 WqBandCounts& b = c.bands[i];
                 b.contacts = b.cw = b.phone = b.multipliers = static_cast<int>(CountOfBand(big, i));
                 b.points = CountOfBand(big, i) * 5;
             }
             return WqSummary(c, wxString(), w);
         }},
        {"ALARA", texts::AlSummaryHeader,
         [](std::int64_t big, const TextWidth& w) {
             AlCounts c;
             for (int i = 0; i < 6; ++i) {
                 c.cw[i] = c.phone[i] = c.voip[i] = static_cast<int>(CountOfBand(big, i));
                 c.points[i] = CountOfBand(big, i) * 10;
             }
             return AlSummary(c, wxString(), w);
         }},
        {"Station Log", texts::SlSummaryHeader,
         [](std::int64_t big, const TextWidth& w) {
             SlCounts c(20);
             for (std::size_t i = 0; i < 20; ++i)
                 c.cw[i] = c.ssb[i] = c.fm[i] = c.dig[i] = static_cast<int>(CountOfBand(big, i));
             return SlSummary(c, true, wxString(), w);
         }},
        {"VK Shires, VK station", texts::VsSummaryHeaderVk,
         [](std::int64_t big, const TextWidth& w) {
             VsCounts c;
             for (int i = 0; i < VsBandCount; ++i)
                 c.cw[i] = c.ssb[i] = c.bandShires[i] = c.bandZones[i] = static_cast<int>(CountOfBand(big, i));
             return VsSummary(c, wxString(), true, w);
         }},
        {"field day", texts::ZqSummaryHeader,
         [](std::int64_t big, const TextWidth& w) {
             ZqCounts c;
             const std::vector<wxString> bands{wxT(" 80 m "), wxT(" 40 m "), wxT(" 20 m "), wxT("  2 m ")};
             for (std::size_t i = 0; i < bands.size(); ++i) {
                 const int n = static_cast<int>(CountOfBand(big, i));
                 c.contacts.push_back(n);
                 c.cw.push_back(n);
                 c.phone.push_back(n);
                 c.dig.push_back(n);
                 c.bandPoints.push_back(CountOfBand(big, i) * 10);
             }
             return ZqSummary(c, bands, wxString(), w);
         }},
        {"CQ WW", texts::WwSummaryHeader, dx(WwSummary)},
        {"CQ WPX", texts::WpSummaryHeader, dx(WpSummary)},
        {"IARU HF", texts::IaSummaryHeader, dx(IaSummary)},
        {"Oceania DX", texts::OdSummaryHeader, dx(OdSummary)},
        {"JIDX", texts::JaSummaryHeaderHost, dx(JaSummary)},
        {"All Asian", texts::AaSummaryHeader, dx(AaSummary)},
        {"YB DX", texts::YbSummaryHeader, dx(YbSummary)},
        {"South America", texts::WpSummaryHeader, dx(SaSummary)},
        {"ARRL DX", texts::ArSummaryHeaderDx,
         [](std::int64_t big, const TextWidth& w) {
             return ArSummary(DxTotalsOf(big), ArWorkedCodes{}, wxString(), w);
         }},
        {"SP DX", texts::SpSummaryHeaderOther,
         [](std::int64_t big, const TextWidth& w) {
             SpGridModel model;
             model.dx.totals = DxTotalsOf(big);
             return SpSummary(model, wxString(), false, w);
         }},
    };
}

}  // namespace

// Every contest's summary box in a fixed face and in one whose blank is
// narrower than a digit: with counts of one digit, of five, of six and of
// the largest a log's counters hold (2,147,483,647 contacts), each count
// ends as far from the end of its header's word as a one-digit count does
// (to the two blanks that padding in a face of narrow blanks may miss by),
// on every line, and its digits stay apart from the count before it.  Where
// no count is wider than a small count's cell, the header is the one the
// box has always shown.
TEST(SummaryColumns, EveryContestsCountsStayUnderTheirHeaderAtEveryCount)
{
    for (const SummaryCase& box : EveryContestsSummary()) {
        for (const TextWidth& width : {FixedFace, ProportionalFace}) {
            const bool fixed = width(wxT(" ")) == width(wxT("0"));
            const wxString header = wxString::FromUTF8(box.header);
            std::vector<SummaryLine> small = box.lines(0, width);
            const wxString smallHeader = AlignSummaryColumns(small, header, width);
            if (fixed) {
                EXPECT_EQ(smallHeader, header) << box.name;
            }
            ASSERT_FALSE(small.empty()) << box.name;
            const std::vector<CountPlace> ref = CountPlaces(small[0], width);
            const std::vector<int> refEnds = HeaderWordEnds(smallHeader, width);
            ASSERT_GE(refEnds.size(), ref.size()) << box.name << ": a column without a header word";

            for (const std::int64_t big : {std::int64_t{5}, std::int64_t{16100}, std::int64_t{100000},
                                           std::int64_t{1234567}, std::int64_t{INT_MAX}}) {
                std::vector<SummaryLine> lines = box.lines(big, width);
                const wxString shown = AlignSummaryColumns(lines, header, width);
                const std::vector<int> ends = HeaderWordEnds(shown, width);
                ASSERT_EQ(ends.size(), refEnds.size()) << box.name << ": " << shown;
                for (const SummaryLine& line : lines) {
                    const std::vector<CountPlace> places = CountPlaces(line, width);
                    for (std::size_t c = 0; c < places.size(); ++c) {
                        const int offset = places[c].right - ends[c];
                        const int refOffset = ref[c].right - refEnds[c];
                        EXPECT_LE(std::abs(offset - refOffset), 2 * width(wxT(" ")))
                            << box.name << " at " << big << ", column " << c + 1 << (fixed ? " (fixed)" : "")
                            << "\n" << shown << "\n" << line.text;
                        if (c > 0) {
                            EXPECT_GE(places[c].left, places[c - 1].right + width(wxT(" ")))
                                << box.name << " at " << big << ", column " << c + 1 << ": " << line.text;
                        }
                    }
                }
            }
        }
    }
}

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
