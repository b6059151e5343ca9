// The statistics window without the window: which controls its panel shows
// for a contest, which band the collector is given, and the whole picture of
// the hourly chart (texts, lines, bars and the score line in canvas pixels)
// computed from the 48 hourly bins and the contest period.  The window draws
// what these functions return.
//
// The bins are filled by the contest's statistics collector; the chart reads
// them as plain values (ChartBin has the collector's bin layout: contacts,
// second bar, running score of the shown bands, running score of all bands).
#pragma once

#include "contests/contest_kinds.h"
#include "contests/stat_bins.h"

#include <wx/string.h>
#include <cstdint>
#include <vector>

struct ContestDescriptor;

// chartMode values: the score axis follows the shown bands, or all bands
// (the "All" Score Scale box).
inline constexpr int ChartScaleShownBands = 2;
inline constexpr int ChartScaleAllBands = 3;

// --- The panel ---------------------------------------------------------------

inline constexpr int StatBandBoxId = 6299;
inline constexpr int StatScaleCheckId = 6300;

struct StatPanelLayout {
    StatPanelKind kind = StatPanelKind::Hf;
    wxString heading;  // "&&" shows as one "&"
    int headingY = 10;
    wxString bandBoxTitle;
    int bandBoxId = StatBandBoxId;  // -1: the box raises no event
    int bandBoxX = 0, bandBoxY = 0;
    int bandRows = 1;
    std::vector<wxString> bandItems;
    int selectedBand = 0;  // index into bandItems
    bool scaleCheck = false;
    int scaleCheckX = 550, scaleCheckY = 0;
    int canvasX = 10, canvasY = 40, canvasWidth = 0, canvasHeight = 0;
    // The station log's text instead of everything above.
    wxString noDisplayText;
    int noDisplayX = 275, noDisplayY = 85;
};

// The panel of a contest at size (width, height).  `storedBand` is "/Stat/band",
// `frameBand` the band selected in the main window (the one item of the
// 80 m sprint's box).
StatPanelLayout StatPanelFor(const ContestDescriptor& contest, int width, int height, const wxString& storedBand,
                             const wxString& frameBand);

// The band selection handed to the collector when the chart is painted: the
// stored "/Stat/band", except for the 80 m sprint (4), whose chart shows the
// band of the main window and is collected for that band.
wxString StatCollectorBand(const ContestDescriptor& contest, const wxString& storedBand, const wxString& frameBand);

// chartMode after the "All" Score Scale box was clicked.
int StatChartMode(bool allScaleTicked);

// Whether a click of that box re-collects the bins (contest 7) or only
// repaints them.
bool StatScaleClickRecollects(const ContestDescriptor& contest);

// --- The chart ----------------------------------------------------------------

// One step of the scale table: the axis maximum, and the divisor and suffix of
// the score labels.
struct ScaleStep {
    std::int64_t value;
    std::int64_t divisor;
    char suffix;
};
inline constexpr int ScaleStepCount = 21;
extern const ScaleStep ScaleSteps[ScaleStepCount];

struct ChartScale {
    std::int64_t scoreMax = 100;    // M
    std::int64_t scoreDivisor = 1;  // D
    char scoreSuffix = ' ';         // S
    std::int64_t contactMax = 100;  // T
    std::int64_t pointsDivisor = 1; // W
};

// The period cut to the 48 bins: 0 <= activeFirst < activeLast <= 48, and a
// break (both pause bins non-zero) kept within the period and in order.
ChartPeriod ClampPeriod(const ChartPeriod& period);

// Carries the running score over bins without contacts: inside the period,
// a bin whose runPoints is 0 takes the one of the bin before it.
void FillScoreGaps(ChartBin bins[StatBinCount], const ChartPeriod& period);

// The three scales.  Values above the table's last step use the last step.
ChartScale ComputeChartScale(const ChartBin bins[StatBinCount], int chartMode);

enum class ChartPen { Black, BlackDashed, Blue };
enum class ChartFont { Large, Small };  // 10 and 8 points, sans-serif
enum class ChartBrush { Red, Green };

struct ChartText {
    wxString text;
    int x, y;  // top-left corner
    ChartFont font;
};
struct ChartLine {
    int x1, y1, x2, y2;
    ChartPen pen;
};
struct ChartBar {
    int x, y, width, height;  // outlined with the black pen
    ChartBrush brush;
};
struct ChartPoint {
    int x, y;
};

// Everything the canvas shows, in canvas pixels.  Draw on a cleared white
// background: the lines in order, then the texts (the Large ones on an opaque
// background, the others transparent), then the bars, then the score line
// through its points with the black pen.
struct ChartPicture {
    ChartScale scale;
    int baseLine = 0;  // B
    std::vector<ChartLine> lines;
    std::vector<ChartText> texts;
    std::vector<ChartBar> bars;
    std::vector<ChartPoint> scoreLine;
};

// The chart of `contest` on a canvas `canvasHeight` pixels high.  The bins
// get their score gaps filled (FillScoreGaps), as the painter always did.
ChartPicture BuildChartPicture(ChartBin bins[StatBinCount], const ChartPeriod& period, int chartMode,
                               const ContestDescriptor& contest, int canvasHeight);

// The chart follows its window: drawn at the size it was laid out for (a
// canvas ChartDesignWidth wide, as the window's default size gives, and
// ChartDesignHeight high, the room of the axes and texts above and below
// the base line), then scaled as a whole, texts included, by the largest
// factor that keeps all of it inside the canvas.  ChartFit gives that
// factor and the canvas height to lay the chart out for (the base line at
// the canvas's foot once scaled).
inline constexpr int ChartDesignWidth = 730;
inline constexpr int ChartDesignHeight = 400;
struct ChartFit {
    double scale = 1.0;
    int layoutHeight = 0;  // the canvasHeight for BuildChartPicture
};
ChartFit FitChart(int canvasWidth, int canvasHeight);

// Texts never shrink with the chart, so that its labels stay readable in a
// narrow window; they grow with it.  ChartFontPoints gives the size of a
// text's face on a chart drawn at `scale`; PlaceChartText where a text
// of that face, `width` x `height` pixels, is drawn on the canvas of a
// picture with the base line `baseLine`: a label left of the left axis
// keeps its right end where the scaled chart has it (it still ends before
// the axis), one right of the right axis its left end, every other text its
// centre; a title above the plot keeps its distance above the plot's top.
// At a scale of 1 or more every text is where the scaled chart has it.
int ChartFontPoints(ChartFont font, double scale);
struct ChartTextPlace {
    int x = 0, y = 0;
};
ChartTextPlace PlaceChartText(const ChartText& text, int width, int height, double scale, int baseLine);

// Caption under the chart, and the title of the second bar ("Points" or
// "Mlts", with "/W" when the bars are divided).
wxString ChartCaption(const ContestDescriptor& contest);
wxString ChartSecondBarTitle(const ContestDescriptor& contest, std::int64_t pointsDivisor);
