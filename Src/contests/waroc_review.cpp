// The review grid of the WARO contest: its place, its columns and its own cells.
#include "contests/waroc.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

void WaCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (row.Mode == "CW ")
        Paint(cells, 0, 6, GridColour::Cyan);
    Put(cells, 7, wxT("    ") + Shown(row.Name), CellAlign::Left);
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (StartsWith(row.Status, 'I')) {
        Paint(cells, 0, 6, GridColour::Yellow);
    } else {
        Put(cells, 8, Shown(row.Points));
        Put(cells, 9, RightTrimmed(row.nPref).empty() ? wxString() : wxString(wxT("1")));
    }
}

}  // namespace

ReviewLayout WaReviewLayout()
{
    ReviewLayout wa;
    wa.x = 25, wa.y = 15, wa.width = 685, wa.height = 450, wa.rowLabelWidth = 30;
    // WaCells addresses these columns by position: 7 is the name, 8 the points, 9 the multiplier
    // mark. Moving or inserting a column here means changing those numbers too.
    wa.columns = {Col(t::ColDate, 60),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign, 90),  Col(t::ColNmbrSent, 70),
                  Col(t::ColNmbrRcvd, 70),  Col(t::ColName, 100),     Col(t::ColPnts, 40),
                  Col(t::ColMult, 40)};
    wa.shows = FrameFilterShows;
    wa.cells = WaCells;
    return wa;
}
