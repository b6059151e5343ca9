// The review grid of CQ WPX: its place, its columns and its own cells.
#include "contests/cqwpxc.h"

#include "contests/review_cells.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;


// Only a duplicate is marked and left out; an invalid contact counts.
void WpReviewCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else {
        Put(cells, 7, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
    }
    Put(cells, 9, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// Under a filter the shown contacts the rules count (a blank status) add
// their points and their prefix marks.
ReviewLayout WpReviewLayout()
{
    ReviewLayout wp;
    wp.x = 25, wp.y = 15, wp.width = 685, wp.height = 450, wp.rowLabelWidth = 35;
    wp.columns = {Col(t::ColDate, 70),       Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),       Col(t::ColCallSign2, 90),  Col(t::ColNmbrSent2, 70),
                  Col(t::ColNmbrRcvd2, 70),  Col(t::ColPts, 50),        Col(t::ColNewPref, 80),
                  Col(t::ColComments, 100)};
    wp.shows = FrameFilterShows;
    wp.cells = WpReviewCells;
    wp.wholeLogScore = WpScore;
    wp.shownPoints = BlankStatusPoints;
    wp.shownMarks = CountedPrefixMarks;
    return wp;
}
