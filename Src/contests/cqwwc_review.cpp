// The review grid of CQ WW: its place, its columns and its own cells.
#include "contests/cqwwc.h"

#include "contests/review_cells.h"
#include "core/dxccdb.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// A duplicate is red and still counted; an invalid contact marks only its
// call and counts nothing; a counted contact without a country shows its
// points and country cells yellow.
void WwCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    const char status = row.Status.empty() ? ' ' : row.Status[0];
    if (status == 'D')
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    if (status == 'I') {
        PaintBack(cells, 4, GridColour::Yellow);
    } else {
        Put(cells, 7, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
        Put(cells, 9, Marked(row.nCtry) ? ShortCountryName(Shown(row.nCtry)) : wxString(), CellAlign::Left);
        if (RightTrimmed(row.Country).empty()) {
            PaintBack(cells, 7, GridColour::Yellow);
            PaintBack(cells, 9, GridColour::Yellow);
        }
    }
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}

}  // namespace

// Under a filter the shown contacts the rules count (a blank status) add
// their points, and their zone and country marks.
ReviewLayout WwReviewLayout()
{
    ReviewLayout ww;
    ww.x = 25, ww.y = 15, ww.width = 685, ww.height = 450, ww.rowLabelWidth = 35;
    ww.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 60),
                  Col(t::ColExchRcvd, 60),  Col(t::ColPts, 50),       Col(t::ColNewZone, 50),
                  Col(t::ColNewCtry, 80),   Col(t::ColComments, 100)};
    ww.shows = FrameFilterShows;
    ww.cells = WwCells;
    ww.wholeLogScore = WwScore;
    ww.shownPoints = BlankStatusPoints;
    ww.shownMarks = CountedPrefixAndCountryMarks;
    return ww;
}
