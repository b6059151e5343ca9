// The review grid of the 80 m sprint: its place, its columns and its own cells.
#include "contests/qxsc.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

void QxCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    // Indexes 7 and 8 are positions in the qx.columns list below, counted from 0: ColPts and
    // ColName. Moving a column there means changing them here.
    FrameStatus(row, cells, 7, true);
    Put(cells, 8, wxT("    ") + Shown(row.Name), CellAlign::Left);
}

}  // namespace

ReviewLayout QxReviewLayout()
{
    ReviewLayout qx;
    qx.x = 25, qx.y = 15, qx.width = 685, qx.height = 450, qx.rowLabelWidth = 30;
    // The widths add up to 650; with the 30 of the row labels that is 680, just inside the grid's
    // 685.
    qx.columns = {Col(t::ColDate, 60),       Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),       Col(t::ColCallSign, 120),  Col(t::ColNmbrSent2, 70),
                  Col(t::ColNmbrRcvd2, 70),  Col(t::ColPts, 50),        Col(t::ColName, 100)};
    qx.date = ReviewDate::Compact;
    qx.freq = ReviewFreq::NonEmptyTrimmed;
    qx.shows = FrameFilterShows;
    qx.cells = QxCells;
    return qx;
}
