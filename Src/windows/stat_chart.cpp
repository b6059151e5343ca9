/*
 * Computes, without drawing anything, the control layout of the statistics panel and the geometry
 * of its hourly chart. StatPanelFor turns a contest's settings and the window's size into a panel
 * layout. For the chart, FitChart comes first and gives the layout height that BuildChartPicture
 * needs; that one clamps the period, fills score gaps, picks the scales and then emits lines,
 * texts, bars and score points. ChartFontPoints and PlaceChartText then size and place the texts
 * with the same fit scale. Nothing is kept between calls, but BuildChartPicture changes the bins
 * it is given, so a caller that needs them as counted passes a copy.
 */
#include "windows/stat_chart.h"

#include "contests/contest_descriptor.h"
#include "core/ctables.h"
#include "windows/log_choices.h"
#include "windows/windows_texts.h"

#include <algorithm>

// The steps must stay in ascending order, since the searches below take the first that fits. Each
// value is also a multiple of five times its divisor, which keeps the five score label steps
// whole: 25000 with divisor 1000 gives 5K per step.
const ScaleStep ScaleSteps[ScaleStepCount] = {
    {100, 1, ' '},
    {250, 1, ' '},
    {500, 1, ' '},
    {1000, 1, ' '},
    {2500, 1, ' '},
    {5000, 1, ' '},
    {10000, 1, ' '},
    {25000, 1000, 'K'},
    {50000, 1000, 'K'},
    {100000, 1000, 'K'},
    {250000, 1000, 'K'},
    {500000, 1000, 'K'},
    {1000000, 1000, 'K'},
    {2500000, 1000, 'K'},
    {5000000, 1000000, 'M'},
    {10000000, 1000000, 'M'},
    {25000000, 1000000, 'M'},
    {50000000, 1000000, 'M'},
    {100000000, 1000000, 'M'},
    {250000000, 1000000, 'M'},
    {500000000, 1000000, 'M'},
};

namespace {

wxString Text(const char* text) { return wxString::FromUTF8(text); }

// Plot geometry.
constexpr int PlotHeight = 300;
constexpr int LeftAxisX = 45;
// 49 bin widths right of the left axis (45 + 12 * 49), so the 48 bins, which end at x = 621, leave
// one width free before this axis.
constexpr int RightAxisX = 633;
constexpr int BinWidth = 12;

int BinX(int bin) { return LeftAxisX + BinWidth * bin; }

std::int64_t BarHeight(std::int64_t value, std::int64_t full)
{
    if (value <= 0 || full <= 0)
        return 0;
    // Multiplied before dividing, because the integer division would otherwise give 0 for every
    // value below full: 50 of 250 gives 300 * 50 / 250 = 60 pixels. The cap holds a bar to the
    // plot when its value exceeds the axis.
    return std::min<std::int64_t>(PlotHeight, (PlotHeight * value) / full);
}

// The heading of the HF panel.
const char* StatHeadingText(StatHeading heading)
{
    switch (heading) {
    case StatHeading::OperatingPoints:
        return wintexts::StatHeadingOperating;
    case StatHeading::Points:
        return wintexts::StatHeadingPoints;
    case StatHeading::Multipliers:
        break;
    }
    return wintexts::StatHeadingMults;
}

}  // namespace

// --- The panel ---------------------------------------------------------------

StatPanelLayout StatPanelFor(const ContestDescriptor& contest, int width, int height, const wxString& storedBand,
                             const wxString& frameBand)
{
    StatPanelLayout layout;
    const StatPanelKind kind = contest.logWindows.statPanel;
    // Only the kind and the text are set here; the other fields keep their defaults, so there is
    // no band list and no scale box.
    if (kind == StatPanelKind::NoDisplay) {
        layout.kind = StatPanelKind::NoDisplay;
        layout.noDisplayText = Text(wintexts::StatNoDisplay);
        return layout;
    }

    layout.bandBoxTitle = Text(wintexts::StatBandsBox);
    // Vertical places are measured from the window's foot. With the canvas at y = 40, its height
    // of height - 140 ends it 10 pixels above the band box.
    layout.bandBoxY = height - 90;
    layout.scaleCheck = true;
    layout.scaleCheckY = height - 50;
    layout.canvasWidth = width - 20;
    layout.canvasHeight = height - 140;

    const wxString all = Text(wintexts::StatBandAll);
    switch (kind) {
    case StatPanelKind::AllBands:
        layout.kind = StatPanelKind::AllBands;
        layout.heading = Text(wintexts::StatHeadingScaled);
        layout.bandBoxX = 5;
        layout.bandRows = 3;
        layout.bandItems = BandLabels(BandsAll, 0, 20);
        layout.bandItems.push_back(Text(wintexts::StatBandHf));
        layout.bandItems.push_back(Text(wintexts::StatBandVhf));
        layout.bandItems.push_back(all);
        // A stored band that is no item leaves the first item selected.
        layout.selectedBand = ChoiceIndex(layout.bandItems, storedBand);
        return layout;
    case StatPanelKind::OneBand:
        layout.kind = StatPanelKind::OneBand;
        layout.heading = Text(wintexts::StatHeadingMults);
        layout.bandBoxTitle = Text(wintexts::StatOneBandBox);
        // The box has one fixed item, the main window's band, so the stored band plays no part and
        // a click has nothing to report.
        layout.bandBoxId = -1;
        layout.bandBoxX = 30;
        layout.bandRows = 1;
        layout.bandItems = {frameBand};
        layout.selectedBand = 0;
        layout.scaleCheck = false;
        return layout;
    case StatPanelKind::Vhf:
        layout.kind = StatPanelKind::Vhf;
        layout.heading = Text(wintexts::StatHeadingScaled);
        layout.bandBoxX = 5;
        layout.bandRows = 3;
        layout.bandItems = BandLabels(BandsVHF, 0, 14);
        break;
    // Any kind without a case of its own gets the HF panel, and layout.kind says Hf whatever the
    // contest's kind was.
    default:
        layout.kind = StatPanelKind::Hf;
        layout.heading = Text(StatHeadingText(contest.logWindows.statHeading));
        layout.bandBoxX = 30;
        layout.bandRows = 1;
        layout.bandItems = BandLabels(BandsHF, 0, 6);
        break;
    }
    // Reached by the VHF and HF panels only. "All" has to be the last item, because the fallback
    // below selects it as size - 1.
    layout.bandItems.push_back(all);
    // A stored band that is no item shows "All".
    layout.selectedBand = HasChoice(layout.bandItems, storedBand) ? ChoiceIndex(layout.bandItems, storedBand)
                                                                   : static_cast<int>(layout.bandItems.size()) - 1;
    return layout;
}

wxString StatCollectorBand(const ContestDescriptor& contest, const wxString& storedBand, const wxString& frameBand)
{
    return contest.logWindows.statFollowsFrameBand ? frameBand : storedBand;
}

int StatChartMode(bool allScaleTicked) { return allScaleTicked ? ChartScaleAllBands : ChartScaleShownBands; }

bool StatScaleClickRecollects(const ContestDescriptor& contest) { return contest.logWindows.statScaleRecollects; }

// --- The chart ----------------------------------------------------------------

ChartPeriod ClampPeriod(const ChartPeriod& period)
{
    ChartPeriod p = period;
    // The start is clamped first, to 47 at most, so that the lower bound for the end never exceeds
    // 48; std::clamp needs its bounds in order. A period of 50 to 10 becomes 47 to 48.
    p.activeFirst = std::clamp<std::int32_t>(p.activeFirst, 0, StatBinCount - 1);
    p.activeLast = std::clamp<std::int32_t>(p.activeLast, p.activeFirst + 1, StatBinCount);
    // A zero in either pause bin means no break. The break's end is clamped against its already
    // clamped start, so the break may become empty but never reversed.
    if (p.pauseFirst != 0 && p.pauseLast != 0) {
        p.pauseFirst = std::clamp(p.pauseFirst, p.activeFirst, p.activeLast);
        p.pauseLast = std::clamp(p.pauseLast, p.pauseFirst, p.activeLast);
    }
    return p;
}

void FillScoreGaps(ChartBin bins[StatBinCount], const ChartPeriod& period)
{
    // Bins are filled left to right, so a value carries over several empty bins: 5, 0, 0, 9
    // becomes 5, 5, 5, 9. The period's first bin is left as it is, and runTotal is not filled.
    const ChartPeriod p = ClampPeriod(period);
    for (int b = p.activeFirst + 1; b < p.activeLast; ++b)
        if (bins[b].runPoints == 0)
            bins[b].runPoints = bins[b - 1].runPoints;
}

ChartScale ComputeChartScale(const ChartBin bins[StatBinCount], int chartMode)
{
    // Starting highQsos at 100 keeps the contact axis from going below the first step. The maxima
    // are taken over all 48 bins, not just the period. In all-bands mode only the axis follows
    // runTotal; the line drawn is still runPoints.
    std::int64_t highScore = 0, highQsos = 100, highPoints = 0;
    for (int b = 0; b < StatBinCount; ++b) {
        highScore = std::max<std::int64_t>(highScore, chartMode == ChartScaleAllBands ? bins[b].runTotal
                                                                                       : bins[b].runPoints);
        highQsos = std::max<std::int64_t>(highQsos, bins[b].qsos);
        highPoints = std::max<std::int64_t>(highPoints, bins[b].points);
    }

    ChartScale scale;
    const ScaleStep& last = ScaleSteps[ScaleStepCount - 1];

    const ScaleStep* score = &last;
    // The first step that reaches the highest score wins: 30000 gives an axis up to 50000,
    // labelled in K.
    for (const ScaleStep& step : ScaleSteps)
        if (step.value >= highScore) {
            score = &step;
            break;
        }
    scale.scoreMax = score->value;
    scale.scoreDivisor = score->divisor;
    scale.scoreSuffix = score->suffix;

    scale.contactMax = last.value;
    if (highQsos <= ScaleSteps[0].value) {
        scale.contactMax = ScaleSteps[0].value;
    } else {
        for (int i = 1; i < ScaleStepCount; ++i)
            if (ScaleSteps[i].value >= highQsos) {
                scale.contactMax = ScaleSteps[i].value;
                break;
            }
    }

    scale.pointsDivisor = 1;
    // The second bars share the contact axis, so larger points are divided to fit it. With
    // contactMax 100 and 1234 points, step 100 gives 1234 / 10 = 123, too high; step 250 gives
    // 1234 / 25 = 49, so the divisor is 25. The division drops remainders, so a bar can come out
    // slightly over the axis, and BarHeight caps it.
    if (highPoints > scale.contactMax) {
        scale.pointsDivisor = last.value / 10;
        for (const ScaleStep& step : ScaleSteps)
            if (highPoints / (step.value / 10) <= scale.contactMax) {
                scale.pointsDivisor = step.value / 10;
                break;
            }
    }
    return scale;
}

wxString ChartCaption(const ContestDescriptor& contest)
{
    switch (contest.logWindows.chartUnderline) {
    case ChartUnderline::Days:
        return Text(wintexts::ChartCaptionDays);
    case ChartUnderline::ActiveHours:
        return Text(wintexts::ChartCaptionActive);
    case ChartUnderline::ContestHours:
        break;
    }
    return Text(wintexts::ChartCaptionHours);
}

wxString ChartSecondBarTitle(const ContestDescriptor& contest, std::int64_t pointsDivisor)
{
    const bool points = contest.logWindows.chartCountsPoints;
    const wxString title = Text(points ? wintexts::ChartPoints : wintexts::ChartMults);
    if (pointsDivisor > 1)
        return wxString::Format(wxT("%s/%lld"), title, static_cast<long long>(pointsDivisor));
    return title;
}

ChartFit FitChart(int canvasWidth, int canvasHeight)
{
    ChartFit fit;
    // Sizes are raised to at least 1 so that the scale is never zero, as the layout height is
    // divided by it. A canvas of 1460 x 1000 gives factors 2 and 2.5, hence scale 2 and layout
    // height 500.
    const double across = static_cast<double>(std::max(canvasWidth, 1)) / ChartDesignWidth;
    const double down = static_cast<double>(std::max(canvasHeight, 1)) / ChartDesignHeight;
    fit.scale = std::min(across, down);
    // The base line stays 50 pixels (scaled) above the canvas's foot.
    fit.layoutHeight = static_cast<int>(std::max(canvasHeight, 1) / fit.scale);
    return fit;
}

int ChartFontPoints(ChartFont font, double scale)
{
    const int design = font == ChartFont::Large ? 10 : 8;
    // Adding 0.5 rounds to the nearest whole size: at scale 1.3 the small face is 10.4, so 10.
    return static_cast<int>(design * std::max(scale, 1.0) + 0.5);
}

ChartTextPlace PlaceChartText(const ChartText& text, int width, int height, double scale, int baseLine)
{
    // The text's size in the chart's own pixels, before scaling.
    const double grow = std::max(scale, 1.0);
    // The measured size already includes the font's growth, so it is divided out before comparing
    // with layout coordinates. At scale 0.5 a label at x = 25, 18 wide, ends at 43, left of the
    // axis at 45; it is drawn at 43 * 0.5 - 18 = 3.5, rounded to 4.
    const double designWidth = width / grow, designHeight = height / grow;
    double x = 0;
    if (text.x + designWidth <= LeftAxisX)
        x = (text.x + designWidth) * scale - width;
    else if (text.x >= RightAxisX)
        x = text.x * scale;
    else
        x = (text.x + designWidth / 2) * scale - width / 2.0;
    // The axis titles over the plot stay as far above its top line as they
    // were laid out, so that the stacked ones do not run into each other.
    const int plotTop = baseLine - PlotHeight;
    const double y = text.y + designHeight <= plotTop ? plotTop * scale - (plotTop - text.y) * grow
                                                      : (text.y + designHeight / 2) * scale - height / 2.0;
    ChartTextPlace place;
    place.x = std::max(0, static_cast<int>(x + 0.5));
    place.y = std::max(0, static_cast<int>(y + 0.5));
    return place;
}

ChartPicture BuildChartPicture(ChartBin bins[StatBinCount], const ChartPeriod& period, int chartMode,
                               const ContestDescriptor& contest, int canvasHeight)
{
    const ChartPeriod p = ClampPeriod(period);
    // Has to come before the score line is built, or a bin without a score would drop the line to
    // the base.
    FillScoreGaps(bins, p);

    ChartPicture picture;
    // y grows downwards, so heights are subtracted from B; the 50 pixels below hold the underline,
    // the bin labels and the caption.
    const int B = canvasHeight - 50;
    picture.baseLine = B;
    const ChartScale scale = ComputeChartScale(bins, chartMode);
    picture.scale = scale;

    picture.texts.push_back({ChartCaption(contest), 150, B + 30, ChartFont::Large});

    // Axes and base line.
    picture.lines.push_back({LeftAxisX, B - 315, LeftAxisX, B, ChartPen::Black});
    picture.lines.push_back({RightAxisX, B - 315, RightAxisX, B, ChartPen::Black});
    picture.lines.push_back({LeftAxisX, B, RightAxisX, B, ChartPen::Black});

    // The contest period underlined, in two pieces around a break.
    if (p.pauseFirst != 0 && p.pauseLast != 0) {
        picture.lines.push_back({BinX(p.activeFirst), B + 5, BinX(p.pauseFirst), B + 5, ChartPen::Blue});
        picture.lines.push_back({BinX(p.pauseLast), B + 5, BinX(p.activeLast), B + 5, ChartPen::Blue});
    } else {
        // activeLast is exclusive, so the underline ends at the left edge of the bin after the
        // period: bins 0 to 24 run from x = 45 to 333.
        picture.lines.push_back({BinX(p.activeFirst), B + 5, BinX(p.activeLast), B + 5, ChartPen::Blue});
    }

    // A tick every two bins, and the dashed grid.
    for (int x = 69; x <= 621; x += 24)
        picture.lines.push_back({x, B - 5, x, B, ChartPen::Black});
    // The five lines are 60 pixels apart and reach the plot's top at 300; the axis labels below
    // use the same spacing, so each belongs to a grid line.
    for (int k = 1; k <= 5; ++k)
        picture.lines.push_back({LeftAxisX, B - 60 * k, RightAxisX, B - 60 * k, ChartPen::BlackDashed});

    // Bin labels every four bins.
    for (int k = 0; k <= 12; ++k)
        picture.texts.push_back({Text(wintexts::ChartBinLabels[k]), 35 + 48 * k, B + 10, ChartFont::Small});

    // Score labels on the right, contact labels on the left.
    const std::int64_t scoreStep = (scale.scoreMax / scale.scoreDivisor) / 5;
    for (int k = 0; k <= 5; ++k) {
        picture.texts.push_back({wxString::Format(wxT("%lld%c"), static_cast<long long>(k * scoreStep),
                                                  static_cast<char>(scale.scoreSuffix)),
                                 640, B - 7 - 60 * k, ChartFont::Small});
    }
    for (int k = 0; k <= 5; ++k) {
        picture.texts.push_back({wxString::Format(wxT("%lld"), static_cast<long long>((k * scale.contactMax) / 5)), 25,
                                 B - 7 - 60 * k, ChartFont::Small});
    }

    // Axis titles.
    picture.texts.push_back({Text(wintexts::ChartContacts), 5, B - 350, ChartFont::Small});
    picture.texts.push_back({Text(wintexts::ChartAmpersand), 15, B - 340, ChartFont::Small});
    picture.texts.push_back({ChartSecondBarTitle(contest, scale.pointsDivisor), 10, B - 330, ChartFont::Small});
    picture.texts.push_back({Text(wintexts::ChartScore), 640, B - 330, ChartFont::Small});

    // Bars and the score line over the period only.
    picture.scoreLine.push_back({48 + BinWidth * p.activeFirst, B});
    // Within its 12 pixel bin the red bar starts at 3 and the green at 7, while the score point
    // sits on the bin's right edge, as the score is the one reached by its end. ClampPeriod
    // guarantees at least one bin, so the line has at least two points.
    for (int b = p.activeFirst; b < p.activeLast; ++b) {
        const int redHeight = static_cast<int>(BarHeight(bins[b].qsos, scale.contactMax));
        picture.bars.push_back({48 + BinWidth * b, B - redHeight, 3, redHeight, ChartBrush::Red});
        const int greenHeight = static_cast<int>(BarHeight(bins[b].points, scale.pointsDivisor * scale.contactMax));
        picture.bars.push_back({52 + BinWidth * b, B - greenHeight, 3, greenHeight, ChartBrush::Green});

        const double exact = B - bins[b].runPoints * static_cast<double>(PlotHeight) / scale.scoreMax;
        // Clamped as a double before the cast, so a score above the last scale step, or a negative
        // one, stays within the plot.
        const int y = static_cast<int>(std::clamp(exact, static_cast<double>(B - PlotHeight), static_cast<double>(B)));
        picture.scoreLine.push_back({57 + BinWidth * b, y});
    }
    return picture;
}
