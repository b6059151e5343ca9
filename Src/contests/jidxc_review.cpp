// The review grid of Japan International DX: its place, its columns and its own cells.
#include "contests/jidxc.h"

#include "contests/review_cells.h"
#include "core/dxccdb.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// Duplicates red, invalid contacts yellow, neither counted; the prefecture
// or zone mark; in Japan also the country mark, yellow on a contact without
// a country.
void JaCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D'))
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    else if (StartsWith(row.Status, 'I'))
        Paint(cells, 0, 6, GridColour::Yellow);
    else {
        Put(cells, 7, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 8, Trimmed(Shown(row.nPref)));
    }
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}
void JaHostCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    JaCells(row, cells);
    if (StartsWith(row.Status, 'D') || StartsWith(row.Status, 'I'))
        return;
    if (Marked(row.nCtry))
        Put(cells, 9, ShortCountryName(Shown(row.nCtry)));
    if (RightTrimmed(row.Country).empty())
        PaintBack(cells, 9, GridColour::Yellow);
}

}  // namespace

// Under a filter the shown contacts the rules count (a blank status) add
// their points and their prefecture marks.
ReviewLayout JaReviewLayout()
{
    ReviewLayout ja;
    ja.x = 25, ja.y = 15, ja.width = 685, ja.height = 450, ja.rowLabelWidth = 35;
    ja.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 60),
                  Col(t::ColExchRcvd, 60),  Col(t::ColPts, 40),       Col(t::ColNewPrefctr, 50),
                  Col(t::ColTwoBlanks, 10), Col(t::ColComments, 100)};
    ja.freq = ReviewFreq::PositiveNumber;
    ja.shows = FrameFilterShows;
    ja.cells = JaCells;
    ja.wholeLogScore = JaScore;
    ja.shownPoints = BlankStatusPoints;
    ja.shownMarks = CountedPrefixMarks;
    return ja;
}

// A station in Japan: the zone and country columns; its zone and country
// marks count.
ReviewLayout JaHostReviewLayout()
{
    ReviewLayout host = JaReviewLayout();
    host.columns[8] = Col(t::ColNewZone, 50);
    host.columns[9] = Col(t::ColNewCountry, 80);
    host.cells = JaHostCells;
    host.shownMarks = CountedPrefixAndCountryMarks;
    return host;
}
