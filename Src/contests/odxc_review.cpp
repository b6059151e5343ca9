// The review grid of Oceania DX: its place, its columns and its own cells.
#include "contests/odxc.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// The prefix mark of a counted contact, the comment on every row.
void OdCells(const VLogRow& row, std::vector<ReviewCell>& cells) { PrefixMarkCells(row, cells, wxString::npos); }

}  // namespace

// Under a filter the shown contacts the rules count (a blank status) add
// their points and their prefix marks.
ReviewLayout OdReviewLayout()
{
    ReviewLayout od;
    od.x = 25, od.y = 15, od.width = 685, od.height = 450, od.rowLabelWidth = 35;
    od.columns = {Col(t::ColDate, 70),       Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),       Col(t::ColCallSign2, 90),  Col(t::ColNmbrSent2, 70),
                  Col(t::ColNmbrRcvd2, 70),  Col(t::ColPts, 50),        Col(t::ColNewPref, 60),
                  Col(t::ColComments, 100)};
    od.shows = FrameFilterShows;
    od.cells = OdCells;
    od.wholeLogScore = OdScore;
    od.shownPoints = BlankStatusPoints;
    od.shownMarks = CountedPrefixMarks;
    return od;
}
