// The review grid of Remembrance Day: its place, its columns and its own cells.
#include "contests/rdc.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// Describes the contest's review grid as data plus callbacks: RdReviewLayout sets place and
// columns and hands over RdCells, the filter and RdScore.
void RdCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    Put(cells, 8, Shown(row.Name), CellAlign::Left);
}

}  // namespace

ReviewLayout RdReviewLayout()
{
    ReviewLayout rd;
    rd.x = 15, rd.y = 15, rd.width = 710, rd.height = 450, rd.rowLabelWidth = 30;
    // The order here fixes the column indexes, counted from 0: Name is 8, the index RdCells writes
    // to, so a column inserted before it needs that number changed.
    rd.columns = {Col(t::ColDate, 60),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign, 90),  Col(t::ColNmbrSent, 70),
                  Col(t::ColNmbrRcvd, 70),  Col(t::ColPts, 50),       Col(t::ColName, 130)};
    rd.freq = ReviewFreq::PositiveNumber;
    rd.shows = FrameFilterShows;
    rd.cells = RdCells;
    rd.wholeLogScore = RdScore;
    rd.lastRowWithoutKeep = true;
    return rd;
}
