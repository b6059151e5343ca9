// The review grid of Trans-Tasman Low Bands: its place, its columns and its own cells.
#include "contests/ttlbc.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

void TtCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    // The column numbers count from zero through the list in TtReviewLayout: 7 is the points
    // column, 8 the prefix and 9 the name, so inserting a column there means renumbering here.
    FrameStatus(row, cells, 7, false);
    // A stored key such as VK3_8 is cut at the underscore, leaving VK3 without the block hour.
    Put(cells, 8, UpTo(Shown(row.nPref), '_'));
    Put(cells, 9, wxT("    ") + Shown(row.Name), CellAlign::Left);
}

}  // namespace

ReviewLayout TtReviewLayout()
{
    ReviewLayout tt;
    tt.x = 25, tt.y = 15, tt.width = 685, tt.height = 450, tt.rowLabelWidth = 30;
    tt.columns = {Col(t::ColDate, 60),     Col(t::ColTime, 50),     Col(t::ColFreqBand, 50), Col(t::ColMode, 50),
                  Col(t::ColCallSign, 90), Col(t::ColNbrSent, 60),  Col(t::ColNbrRcvd, 60),  Col(t::ColPts, 50),
                  Col(t::ColPrfxMltr, 60), Col(t::ColName, 100)};
    tt.freq = ReviewFreq::PositiveNumber;
    tt.shows = FrameFilterShows;
    tt.cells = TtCells;
    return tt;
}
