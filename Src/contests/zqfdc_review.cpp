// The review grid of the Tarquell field day: its place, its columns and its own cells.
#include "contests/zqfdc.h"

#include "contests/review_cells.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

void ZqCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    if (LeadingNumberIn(row.Heading) != 0)
        Put(cells, 8, HeadingText(row));
    Put(cells, 9, wxT("    ") + Shown(row.Name), CellAlign::Left);
}

}  // namespace

ReviewLayout ZqReviewLayout()
{
    ReviewLayout zq;
    zq.x = 15, zq.y = 15, zq.width = 710, zq.height = 450, zq.rowLabelWidth = 30;
    zq.columns = {Col(t::ColDate, 60),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign, 90),  Col(t::ColNmbrSent, 70),
                  Col(t::ColNmbrRcvd, 70),  Col(t::ColPts, 50),       Col(t::ColDistBrng, 60),
                  Col(t::ColPosCmnt, 110)};
    zq.freq = ReviewFreq::PositiveNumber;
    zq.shows = FrameFilterShows;
    zq.cells = ZqCells;
    return zq;
}
