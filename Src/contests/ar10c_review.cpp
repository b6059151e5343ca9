// The review grid of ARRL 10-Meter: its place, its columns and its own cells.
#include "contests/ar10c.h"

#include "contests/review_cells.h"
#include "core/dxccdb.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// Duplicates red, invalid contacts yellow, neither counted; the points, the
// state and the country marks of the counted rows.
void A1Cells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (StartsWith(row.Status, 'I')) {
        Paint(cells, 0, 6, GridColour::Yellow);
    } else {
        Put(cells, 7, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
        if (Marked(row.nCtry))
            Put(cells, 9, ShortCountryName(Shown(row.nCtry)), CellAlign::Left);
    }
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}

}  // namespace

// Under a filter the shown contacts the rules count (a blank status) add
// their points, and their state and country marks.
ReviewLayout A1ReviewLayout()
{
    ReviewLayout a1;
    a1.x = 25, a1.y = 15, a1.width = 685, a1.height = 450, a1.rowLabelWidth = 35;
    a1.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 50),      Col(t::ColCallSign2, 90), Col(t::ColExchSent, 60),
                  Col(t::ColExchRcvd, 60),  Col(t::ColPts, 50),       Col(t::ColNewState, 50),
                  Col(t::ColNewCountry, 90), Col(t::ColComments, 100)};
    a1.shows = FrameFilterShows;
    a1.cells = A1Cells;
    a1.wholeLogScore = A1Score;
    a1.shownPoints = BlankStatusPoints;
    a1.shownMarks = CountedPrefixAndCountryMarks;
    return a1;
}
