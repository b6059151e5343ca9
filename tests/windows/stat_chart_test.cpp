/*
 * Pins down the geometry and the controls of the hourly statistics chart without opening a window.
 * Test bins go through ComputeChartScale to check the axis steps, or through BuildChartPicture,
 * whose texts, lines, bars and score points are compared with expected pixel places. Those places
 * are in layout units: the base line lies 50 above the layout height, a bin is 12 wide and the
 * plot is 300 high. FitChart and PlaceChartText then relate these units to a real canvas. The
 * panel tests ask StatPanelFor and its companions which controls a contest gets and which band is
 * collected.
 */
#include "windows/stat_chart.h"

#include "contests/contest_table.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <climits>

namespace {

// A test fills only the bins it needs and relies on the others starting at zero.
struct Bins {
    ChartBin at[StatBinCount];
};

// Matches x exactly and keeps the picture's own order, so a column of axis labels can be compared
// as one list, from the base line upwards with the axis title last.
std::vector<wxString> TextsAt(const ChartPicture& p, int x)
{
    std::vector<wxString> out;
    for (const ChartText& t : p.texts)
        if (t.x == x)
            out.push_back(t.text);
    return out;
}

// The result points into the picture's own list, so it is valid only as long as that picture. With
// no text at exactly this place it is null.
const ChartText* FindText(const ChartPicture& p, int x, int y)
{
    for (const ChartText& t : p.texts)
        if (t.x == x && t.y == y)
            return &t;
    return nullptr;
}

// Blue lines underline the active hours. They come in drawing order, so with a break the first one
// is the stretch before it.
std::vector<ChartLine> BlueLines(const ChartPicture& p)
{
    std::vector<ChartLine> out;
    for (const ChartLine& l : p.lines)
        if (l.pen == ChartPen::Blue)
            out.push_back(l);
    return out;
}

}  // namespace

TEST(StatChartScale, StepsFollowTheLargestValues)
{
    // The first four numbers fill one bin, and mode chooses the score the scale follows. The rest
    // is expected: M is scoreMax, D scoreDivisor, S scoreSuffix, T contactMax and W pointsDivisor.
    struct Case {
        const char* what;
        std::int32_t qsos, points, runPoints, runTotal;
        int mode;
        std::int64_t M, D;
        char S;
        std::int64_t T, W;
    };
    // A maximum is the first step that holds the largest value: 100 contacts keep 100, 101 move to
    // 250. Values past the last step stay at 500000000. The points divisor is the first that
    // brings the points down to T: 1500 / 10 = 150 is over 100, but 1500 / 25 = 60 fits, so W is
    // 25.
    const Case cases[] = {
        {"empty", 0, 0, 0, 0, 2, 100, 1, ' ', 100, 1},
        {"score exactly a step", 0, 0, 2500, 0, 2, 2500, 1, ' ', 100, 1},
        {"score 2600", 0, 0, 2600, 0, 2, 5000, 1, ' ', 100, 1},
        {"score 30000 in thousands", 0, 0, 30000, 0, 2, 50000, 1000, 'K', 100, 1},
        {"score in millions", 0, 0, 7000000, 0, 2, 10000000, 1000000, 'M', 100, 1},
        {"all-band scale follows runTotal", 0, 0, 90, 240000, 3, 250000, 1000, 'K', 100, 1},
        {"shown-band scale ignores runTotal", 0, 0, 90, 240000, 2, 100, 1, ' ', 100, 1},
        {"100 contacts keep T 100", 100, 0, 0, 0, 2, 100, 1, ' ', 100, 1},
        {"101 contacts", 101, 0, 0, 0, 2, 100, 1, ' ', 250, 1},
        {"250 contacts", 250, 0, 0, 0, 2, 100, 1, ' ', 250, 1},
        {"points at T need no divisor", 0, 100, 0, 0, 2, 100, 1, ' ', 100, 1},
        {"points 1500 over T 100", 0, 1500, 0, 0, 2, 100, 1, ' ', 100, 25},
        {"points 1000 over T 100", 0, 1000, 0, 0, 2, 100, 1, ' ', 100, 10},
        {"score beyond the table", 0, 0, INT32_MAX, 0, 2, 500000000, 1000000, 'M', 100, 1},
        {"contacts beyond the table", INT32_MAX, 0, 0, 0, 2, 100, 1, ' ', 500000000, 1},
        {"largest points", 100, INT32_MAX, 0, 0, 2, 100, 1, ' ', 100, 25000000},
        {"negative score reads as 0", 0, 0, -500, 0, 2, 100, 1, ' ', 100, 1},
    };
    for (const Case& c : cases) {
        Bins bins;
        // One filled bin away from the start shows that the maximum is looked for beyond the first
        // bin.
        bins.at[17] = {c.qsos, c.points, c.runPoints, c.runTotal};
        // Mode 3 scales by runTotal, mode 2 by runPoints: the same bin with 90 and 240000 gives
        // 250000 in thousands for mode 3, but 100 for mode 2.
        const ChartScale s = ComputeChartScale(bins.at, c.mode);
        EXPECT_EQ(s.scoreMax, c.M) << c.what;
        EXPECT_EQ(s.scoreDivisor, c.D) << c.what;
        EXPECT_EQ(s.scoreSuffix, c.S) << c.what;
        EXPECT_EQ(s.contactMax, c.T) << c.what;
        EXPECT_EQ(s.pointsDivisor, c.W) << c.what;
    }
}

TEST(StatChartPicture, EmptyBinsDrawAFlatLineAndTheFirstScale)
{
    Bins bins;
    // The period is activeFirst, pauseFirst, pauseLast, activeLast, with the last bin exclusive: 3
    // to 27 covers the 24 bins 3 to 26. Equal pause values mean no break. The layout height of 440
    // puts the base line at 390.
    const ChartPicture p = BuildChartPicture(bins.at, {3, 0, 0, 27}, ChartScaleShownBands, DescriptorOf(1), 440);
    const int B = 390;
    EXPECT_EQ(p.baseLine, B);
    // Five equal steps of 100 / 5 = 20. A score label ends with the scale's suffix, here a blank,
    // which is why these have a trailing space and the contact labels below do not.
    EXPECT_EQ(TextsAt(p, 640), (std::vector<wxString>{wxT("0 "), wxT("20 "), wxT("40 "), wxT("60 "), wxT("80 "),
                                                     wxT("100 "), wxT("Score")}));
    EXPECT_EQ(TextsAt(p, 25),
              (std::vector<wxString>{wxT("0"), wxT("20"), wxT("40"), wxT("60"), wxT("80"), wxT("100")}));
    // A label's y is its top edge, 7 above the line it names, so the label for the top of the plot
    // at B - 300 is found at B - 307.
    ASSERT_NE(FindText(p, 640, B - 7), nullptr);
    ASSERT_NE(FindText(p, 640, B - 307), nullptr);
    EXPECT_EQ(FindText(p, 640, B - 307)->text, wxT("100 "));

    const ChartText* caption = FindText(p, 150, B + 30);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, wxT("Hours of active contest underlined in blue."));
    EXPECT_EQ(caption->font, ChartFont::Large);
    // The title carries no "/n" because the points divisor is 1.
    EXPECT_EQ(FindText(p, 10, B - 330)->text, wxT("Mlts"));
    // Hour labels start 10 left of their bin's edge at 45 + 12 * bin and are padded to three
    // characters.
    EXPECT_EQ(FindText(p, 35, B + 10)->text, wxT("  0"));
    EXPECT_EQ(FindText(p, 35 + 48 * 12, B + 10)->text, wxT(" 48"));

    // One red and one green bar for each active bin, also when the values are zero, so a bar's
    // index can be worked out from its bin.
    ASSERT_EQ(p.bars.size(), 2u * 24);
    for (const ChartBar& bar : p.bars) {
        EXPECT_EQ(bar.height, 0);
        EXPECT_EQ(bar.y, B);
    }
    // A starting point at the left of the first active bin, then one point per bin: 1 + 24. The
    // last lies at 57 + 12 * 26 = 369, the right edge of bin 26.
    ASSERT_EQ(p.scoreLine.size(), 25u);
    EXPECT_EQ(p.scoreLine.front().x, 48 + 12 * 3);
    EXPECT_EQ(p.scoreLine.back().x, 57 + 12 * 26);
    for (const ChartPoint& pt : p.scoreLine)
        EXPECT_EQ(pt.y, B);

    const auto blue = BlueLines(p);
    // Without a break the underline is a single line from the left edge of bin 3 to that of bin
    // 27, the exclusive end.
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].x1, 45 + 12 * 3);
    EXPECT_EQ(blue[0].x2, 45 + 12 * 27);
    EXPECT_EQ(blue[0].y1, B + 5);
}

TEST(StatChartPicture, BarsAndLabelsFollowTheScales)
{
    Bins bins;
    // 250 contacts set the contact axis to exactly 250, so this bar must fill the plot.
    bins.at[10] = {250, 0, 0, 0};
    bins.at[11] = {100, 1500, 0, 0};
    // The period starts at bin 0, so the bars of bin b are at 2 * b and 2 * b + 1.
    const ChartPicture p = BuildChartPicture(bins.at, {0, 0, 0, 48}, ChartScaleShownBands, DescriptorOf(5), 450);
    const int B = 400;
    EXPECT_EQ(TextsAt(p, 25),
              (std::vector<wxString>{wxT("0"), wxT("50"), wxT("100"), wxT("150"), wxT("200"), wxT("250")}));
    // Bars of bin b: red then green, 2 per bin from bin 0.
    const ChartBar& red10 = p.bars[2 * 10];
    EXPECT_EQ(red10.brush, ChartBrush::Red);
    EXPECT_EQ(red10.x, 48 + 120);
    EXPECT_EQ(red10.height, 300);
    EXPECT_EQ(red10.y, B - 300);
    // 300 * 100 / 250 = 120.
    EXPECT_EQ(p.bars[2 * 11].height, 120);
    // T is 250 here: W is the first of 10, 25, 50 … with 1500 / W <= 250.
    EXPECT_EQ(p.scale.pointsDivisor, 10);
    const ChartBar& green11 = p.bars[2 * 11 + 1];
    EXPECT_EQ(green11.brush, ChartBrush::Green);
    // The green bar starts 4 to the right of the red one of the same bin.
    EXPECT_EQ(green11.x, 52 + 132);
    // The height uses both the divisor and the contact axis: 300 * 1500 / 2500 = 180.
    EXPECT_EQ(green11.height, 300 * 1500 / (10 * 250));
    EXPECT_EQ(FindText(p, 10, B - 330)->text, wxT("Points/10"));
}

TEST(StatChartPicture, PointsDivisorTitleAndBarAtTheFirstContactStep)
{
    Bins bins;
    // 40 contacts leave the contact axis at 100. 1500 points then need a divisor of 25, and 300 *
    // 60 / 100 gives a bar of 180.
    bins.at[5] = {40, 1500, 0, 0};
    const ChartPicture p = BuildChartPicture(bins.at, {0, 0, 0, 24}, ChartScaleShownBands, DescriptorOf(12), 400);
    EXPECT_EQ(p.scale.pointsDivisor, 25);
    EXPECT_EQ(p.bars[2 * 5 + 1].height, 180);
    EXPECT_EQ(FindText(p, 10, 350 - 330)->text, wxT("Mlts/25"));
}

TEST(StatChartPicture, ScoreLineCarriesOverGapsAndBreaks)
{
    Bins bins;
    bins.at[8].runPoints = 50;
    bins.at[9].runPoints = 0;  // no contact in this hour
    bins.at[12].runPoints = 0;  // in the break
    bins.at[33].runPoints = 100;
    // Active bins are 8 to 10 and 32 to 34, with the break in between. Building the picture also
    // writes the carried score back into the bins, so a caller must not expect its zeros to be
    // kept.
    const ChartPicture p = BuildChartPicture(bins.at, {8, 11, 32, 35}, ChartScaleShownBands, DescriptorOf(23), 450);
    const int B = 400;
    EXPECT_EQ(bins.at[9].runPoints, 50);   // filled in the bins, as the painter leaves them
    EXPECT_EQ(bins.at[32].runPoints, 50);
    EXPECT_EQ(bins.at[34].runPoints, 100);
    // The line runs through the break as well: the starting point plus bins 8 to 34. Bin b is
    // therefore point b - 7.
    ASSERT_EQ(p.scoreLine.size(), 1u + 27);
    // 50 on a score axis of 100 is half of the 300 high plot.
    EXPECT_EQ(p.scoreLine[1].y, B - 150);   // bin 8
    EXPECT_EQ(p.scoreLine[5].y, B - 150);   // bin 12, in the break
    EXPECT_EQ(p.scoreLine[26].y, B - 300);  // bin 33
    const auto blue = BlueLines(p);
    // The underline leaves the break out: bins 8 to 11, then 32 to 35, each with an exclusive end.
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0].x1, 45 + 96);
    EXPECT_EQ(blue[0].x2, 45 + 132);
    EXPECT_EQ(blue[1].x1, 45 + 384);
    EXPECT_EQ(blue[1].x2, 45 + 420);
}

TEST(StatChartPicture, PeriodAndValuesAreClampedToTheChart)
{
    struct Case {
        ChartPeriod in, out;
    };
    // The first bin is held to 0 to 47 and the end to at most 48, but at least one past the first,
    // so one bin is always left to draw. Pause values of 0 stay 0 even when the period starts
    // later.
    const Case cases[] = {
        {{44, 0, 0, 52}, {44, 0, 0, 48}},      // eight hours from a late first contact
        {{50, 0, 0, 58}, {47, 0, 0, 48}},
        {{-3, 0, 0, 10}, {0, 0, 0, 10}},
        {{20, 0, 0, 20}, {20, 0, 0, 21}},
        {{8, 40, 30, 35}, {8, 35, 35, 35}},    // a break out of order is kept inside the period
        {{8, 11, 32, 35}, {8, 11, 32, 35}},
    };
    for (const Case& c : cases) {
        const ChartPeriod p = ClampPeriod(c.in);
        EXPECT_EQ(p.activeFirst, c.out.activeFirst);
        EXPECT_EQ(p.pauseFirst, c.out.pauseFirst);
        EXPECT_EQ(p.pauseLast, c.out.pauseLast);
        EXPECT_EQ(p.activeLast, c.out.activeLast);
    }

    // The largest 32-bit values lie beyond the last axis step. Unclamped, a bar would be 300 *
    // 2147483647 / 500000000 = 1288 high, and that product does not fit 32 bits.
    Bins bins;
    for (ChartBin& b : bins.at)
        b = {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    const ChartPicture p = BuildChartPicture(bins.at, {44, 0, 0, 52}, ChartScaleAllBands, DescriptorOf(9), 450);
    // The end is clamped from 52 to 48, which leaves bins 44 to 47.
    EXPECT_EQ(p.bars.size(), 2u * 4);
    for (const ChartBar& bar : p.bars) {
        EXPECT_GE(bar.height, 0);
        EXPECT_LE(bar.height, 300);
    }
    for (const ChartPoint& pt : p.scoreLine) {
        EXPECT_GE(pt.y, 400 - 300);
        EXPECT_LE(pt.y, 400);
        EXPECT_LE(pt.x, 57 + 12 * 47);
    }
    EXPECT_EQ(BlueLines(p)[0].x2, 45 + 12 * 48);
    EXPECT_EQ(FindText(p, 640, 400 - 307)->text, wxT("500M"));
}

// The chart follows its canvas: at the window's default size it is drawn
// as laid out; otherwise scaled as a whole so that every line, bar and text
// place lies inside the canvas and one side is filled.
TEST(StatChartPicture, FitsItsCanvasAtEverySize)
{
    // The expected scale is the smaller of width / 730 and height / 400. For 1460 by 500 that is
    // the smaller of 2 and 1.25.
    const struct {
        int width, height;
        double scale;
    } cases[] = {
        {730, 438, 1.0},   // the default window: the pixels as laid out
        {365, 438, 0.5},   // narrow
        {730, 200, 0.5},   // low
        {1460, 900, 2.0},  // large
        {1460, 500, 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // When the width limits the scale, the layout gets taller to use the spare height: at 365
        // by 438 and a scale of 0.5 it is about 876 high.
        const ChartFit fit = FitChart(c.width, c.height);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        Bins bins;
        for (int b = 0; b < StatBinCount; ++b)
            bins.at[b].qsos = bins.at[b].points = bins.at[b].runPoints = 1000;
        const ChartPicture p = BuildChartPicture(bins.at, ChartPeriod{1, 0, 0, 48}, ChartScaleShownBands,
                                                 DescriptorOf(1), fit.layoutHeight);
        // The base line 50 scaled pixels above the canvas's foot.
        EXPECT_NEAR(fit.scale * (p.baseLine + 50), c.height, 1.0);
        // The extremes are gathered in layout units and scaled only for the comparison. Starting
        // top at INT_MAX lets the first line set it.
        int right = 0, top = INT_MAX, bottom = 0;
        for (const ChartLine& l : p.lines) {
            right = std::max({right, l.x1, l.x2});
            top = std::min({top, l.y1, l.y2});
            bottom = std::max({bottom, l.y1, l.y2});
        }
        // A chart text holds its place but no measured size, so 40 by 14 is taken as its extent.
        for (const ChartText& t : p.texts) {
            right = std::max(right, t.x + 40);  // the widest score label in the small face
            top = std::min(top, t.y);
            bottom = std::max(bottom, t.y + 14);
        }
        EXPECT_GE(top * fit.scale, 0.0);
        EXPECT_LE(right * fit.scale, c.width);
        EXPECT_LE(bottom * fit.scale, c.height);
    }
}

TEST(StatChartPanel, ControlsByContest)
{
    struct Case {
        int contest;
        StatPanelKind kind;
        const char* heading;
        std::size_t items;
        int rows, boxX, boxId;
        bool check;
    };
    // The doubled ampersand is how a wxWidgets label shows a single one.
    const Case cases[] = {
        {1, StatPanelKind::AllBands, "Contacts(Red) && Scaled Points(Green) per Hour", 23, 3, 5, 6299, true},
        {4, StatPanelKind::OneBand, "Contacts(Red) && Multipliers(Green) per Hour", 1, 1, 30, -1, false},
        {7, StatPanelKind::Vhf, "Contacts(Red) && Scaled Points(Green) per Hour", 15, 3, 5, 6299, true},
        {9, StatPanelKind::Hf, "Contacts(Red) && Points(Green) per OPERATING hour", 7, 1, 30, 6299, true},
        {11, StatPanelKind::Hf, "Contacts(Red) && Points(Green) per Hour", 7, 1, 30, 6299, true},
        {12, StatPanelKind::Hf, "Contacts(Red) && Multipliers(Green) per Hour", 7, 1, 30, 6299, true},
    };
    for (const Case& c : cases) {
        // The last two arguments are the stored band and the band the sprint shows.
        const StatPanelLayout l = StatPanelFor(DescriptorOf(c.contest), 740, 540, wxT("All"), wxT(" 80 m "));
        EXPECT_EQ(l.kind, c.kind) << c.contest;
        EXPECT_EQ(l.heading, wxString::FromUTF8(c.heading)) << c.contest;
        EXPECT_EQ(l.bandItems.size(), c.items) << c.contest;
        EXPECT_EQ(l.bandRows, c.rows) << c.contest;
        EXPECT_EQ(l.bandBoxX, c.boxX) << c.contest;
        EXPECT_EQ(l.bandBoxY, 450) << c.contest;
        EXPECT_EQ(l.bandBoxId, c.boxId) << c.contest;
        EXPECT_EQ(l.scaleCheck, c.check) << c.contest;
        EXPECT_EQ(l.canvasWidth, 720);
        EXPECT_EQ(l.canvasHeight, 400);
    }
    const StatPanelLayout sprint = StatPanelFor(DescriptorOf(4), 740, 540, wxT("HF"), wxT(" 80 m "));
    // The sprint offers its own band alone and ignores the stored "HF".
    EXPECT_EQ(sprint.bandItems, std::vector<wxString>{wxT(" 80 m ")});
    const StatPanelLayout stationLog = StatPanelFor(DescriptorOf(27), 740, 540, wxT("All"), wxT(""));
    EXPECT_EQ(stationLog.kind, StatPanelKind::NoDisplay);
    EXPECT_EQ(stationLog.noDisplayText, wxT("No Useful Display Available"));
}

TEST(StatChartPanel, StoredBandSelectionAndCollectorBand)
{
    // A stored band that is no item: the all-band box keeps its first item,
    // the others show "All"; the collector still gets the stored text.
    const StatPanelLayout all = StatPanelFor(DescriptorOf(1), 740, 540, wxT("=>1mm"), wxT(""));
    // This box has no "All" to fall back on for an unknown band, so its first item is selected.
    EXPECT_EQ(all.bandItems[static_cast<std::size_t>(all.selectedBand)], wxT("160 m "));
    const StatPanelLayout hf = StatPanelFor(DescriptorOf(12), 740, 540, wxT("=>1mm"), wxT(""));
    EXPECT_EQ(hf.bandItems[static_cast<std::size_t>(hf.selectedBand)], wxT("All"));
    const StatPanelLayout vhf = StatPanelFor(DescriptorOf(6), 740, 540, wxT(" 70 cm"), wxT(""));
    EXPECT_EQ(vhf.bandItems[static_cast<std::size_t>(vhf.selectedBand)], wxT(" 70 cm"));
    // The selection shown and the band collected can differ: the box falls back, the collector
    // does not.
    EXPECT_EQ(StatCollectorBand(DescriptorOf(1), wxT("=>1mm"), wxT(" 20 m ")), wxT("=>1mm"));

    // The sprint collects the band it shows, not one stored by another contest.
    EXPECT_EQ(StatCollectorBand(DescriptorOf(4), wxT(" 20 m "), wxT(" 80 m ")), wxT(" 80 m "));
    EXPECT_EQ(StatCollectorBand(DescriptorOf(4), wxT("VHF+"), wxT(" 80 m ")), wxT(" 80 m "));

    // These are the mode numbers ComputeChartScale takes: 3 scales by every band, 2 by the shown
    // one.
    EXPECT_EQ(StatChartMode(true), 3);
    EXPECT_EQ(StatChartMode(false), 2);
    EXPECT_TRUE(StatScaleClickRecollects(DescriptorOf(7)));
    EXPECT_FALSE(StatScaleClickRecollects(DescriptorOf(6)));
    EXPECT_EQ(ChartCaption(DescriptorOf(6)), wxT("Days of contest underlined in blue."));
    EXPECT_EQ(ChartCaption(DescriptorOf(9)), wxT("Active hours underlined in blue."));
}

// The texts keep their size when the chart shrinks, and stay beside the
// axes: a contact label still ends left of the left axis, a score label
// starts right of the right one; at a scale of 1 or more every text is
// where the scaled chart has it.
TEST(StatChartText, TextsKeepTheirSizeAndTheirSideOfTheAxes)
{
    // The face never goes below its normal size, 8 or 10 points, but grows with the scale: 8 * 1.5
    // = 12.
    EXPECT_EQ(ChartFontPoints(ChartFont::Small, 0.5), 8);
    EXPECT_EQ(ChartFontPoints(ChartFont::Large, 0.5), 10);
    EXPECT_EQ(ChartFontPoints(ChartFont::Small, 1.0), 8);
    EXPECT_EQ(ChartFontPoints(ChartFont::Small, 1.5), 12);

    constexpr int B = 600;  // the base line of a chart laid out for a tall, narrow canvas
    const ChartText contacts{wxT("100"), 25, B - 7, ChartFont::Small};
    const ChartText score{wxT("500 "), 640, B - 7, ChartFont::Small};
    const ChartText caption{wxT("Hours of active contest underlined in blue."), 150, B + 30, ChartFont::Large};
    const ChartText titles[] = {{wxT("Contacts"), 5, B - 350, ChartFont::Small},
                                {wxT("&"), 15, B - 340, ChartFont::Small},
                                {wxT("Mlts"), 10, B - 330, ChartFont::Small}};
    // The measured size stays 18 by 10 below a scale of 1, because the face stops shrinking there.
    struct Case {
        double scale;
        int width, height;  // of the text in its face at that scale
    } const cases[] = {{1.0, 18, 10}, {2.0, 36, 20}, {0.5, 18, 10}, {0.6, 18, 10}};
    for (const Case& c : cases) {
        const ChartTextPlace left = PlaceChartText(contacts, c.width, c.height, c.scale, B);
        const ChartTextPlace right = PlaceChartText(score, c.width, c.height, c.scale, B);
        if (c.scale >= 1.0) {
            for (const auto& [text, place] : {std::pair{contacts, left}, std::pair{score, right}}) {
                EXPECT_EQ(place.x, static_cast<int>(text.x * c.scale + 0.5)) << c.scale;
                EXPECT_EQ(place.y, static_cast<int>(text.y * c.scale + 0.5)) << c.scale;
            }
            const ChartTextPlace middle = PlaceChartText(caption, static_cast<int>(300 * c.scale), static_cast<int>(12 * c.scale), c.scale, B);
            EXPECT_EQ(middle.x, static_cast<int>(caption.x * c.scale + 0.5)) << c.scale;
            // The checks below hold for shrunken charts only.
            continue;
        }
        // Shrunk: the label ends where the scaled one would and stays left
        // of the axis; the score label starts right of its axis; both are
        // centred on their scaled lines.
        EXPECT_LE(left.x + c.width, static_cast<int>(45 * c.scale) + 1) << c.scale;
        // Moving the label left to clear the axis must not push it off the canvas. At 0.5 it has
        // to end by 23, so with a width of 18 it starts between 0 and 5.
        EXPECT_GE(left.x, 0);
        EXPECT_GE(right.x, static_cast<int>(633 * c.scale)) << c.scale;
        // The label's top is 7 above its line and half its height is 5. At 0.5 the middle is 598 *
        // 0.5 = 299, so the top belongs near 294.
        const double line = (B - 7 + 5) * c.scale;  // the middle of the label, scaled
        EXPECT_NEAR(left.y + c.height / 2.0, line, 1.0) << c.scale;
        EXPECT_NEAR(right.y + c.height / 2.0, line, 1.0) << c.scale;
        // The stacked axis titles keep their spacing above the plot.
        int last = -100;
        // The titles run from top to bottom. At 0.5 their layout spacing of 10 would shrink to 5
        // and the unshrunk texts would overlap, so they must be spread upwards while the lowest
        // still ends by the plot's top.
        for (const ChartText& title : titles) {
            const ChartTextPlace at = PlaceChartText(title, c.width, c.height, c.scale, B);
            EXPECT_GE(at.y - last, 10) << title.text << " at " << c.scale;
            EXPECT_LE(at.y + c.height, static_cast<int>((B - 300) * c.scale) + 1) << title.text;
            last = at.y;
        }
    }
}
