// The review grid of ALARA: its place, its columns and its own cells.
#include "contests/alarac.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

void AlCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Mode, 'C'))
        Paint(cells, 0, 6, GridColour::Cyan);
    else if (StartsWith(row.Mode, 'F'))
        Paint(cells, 0, 6, GridColour::LightGreen);
    else if (StartsWith(row.Mode, 'V'))
        Paint(cells, 0, 6, GridColour::WarnPink);
    FrameStatus(row, cells, 7, true);
    Put(cells, 8, wxT("    ") + Shown(row.Name), CellAlign::Left);
}

std::int64_t AlWholeLog(wxSQLite3Database& db) { return AlCount(db).score; }

}  // namespace

// The points of the contacts whose status is blank count, as the rules
// count them.
ReviewLayout AlReviewLayout()
{
    ReviewLayout al;
    al.x = 25, al.y = 15, al.width = 685, al.height = 450, al.rowLabelWidth = 30;
    al.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign, 90),  Col(t::ColNmbrSent, 70),
                  Col(t::ColNmbrRcvd, 70),  Col(t::ColPnts, 40),      Col(t::ColName, 150)};
    al.splitPlace = {15, 15, 635, 450};
    al.shows = FrameFilterShows;
    al.cells = AlCells;
    al.wholeLogScore = AlWholeLog;
    al.shownPoints = BlankStatusPoints;
    return al;
}
