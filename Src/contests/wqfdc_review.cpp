// The review grid of the Felsk field day: its place, its columns and its own cells.
#include "contests/wqfdc.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// The cell numbers are positions in the column list of WqReviewLayout (4 the call, 6 the received
// exchange, 7 the branch), so moving a column there means renumbering here.
void WqCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D'))
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    else if (StartsWith(row.Status, 'I'))
        PaintBack(cells, 4, GridColour::Yellow);
    // A stored multiplier key marks the received exchange whatever the status, and after the
    // status colours are laid down.
    if (!RightTrimmed(row.Multpl).empty())
        PaintBack(cells, 6, GridColour::Yellow);
    // A prefix field of nothing but blanks shows as an empty cell; otherwise its first two
    // characters are the branch.
    Put(cells, 7, RightTrimmed(row.nPref).empty() ? wxString() : Shown(row.nPref).Left(2));
    Put(cells, 8, Shown(row.Points));
    Put(cells, 9, wxT(" ") + Shown(row.Name), CellAlign::Left);
}

}  // namespace

ReviewLayout WqReviewLayout()
{
    ReviewLayout wq;
    wq.x = 25, wq.y = 15, wq.width = 685, wq.height = 450, wq.rowLabelWidth = 35;
    wq.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 90), Col(t::ColExhgSent, 70),
                  Col(t::ColExhgRcvd, 70),  Col(t::ColMultprBrnch, 50), Col(t::ColPnts, 40),
                  Col(t::ColName, 110)};
    wq.freq = ReviewFreq::NonEmptyTrimmed;
    wq.spacedExchange = true;
    wq.shows = FrameFilterShows;
    wq.cells = WqCells;
    return wq;
}
