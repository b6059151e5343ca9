// The review grid of the Station Log: its place, its columns and its own cells.
#include "contests/stnlog.h"

#include "contests/review_cells.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// Every cell: the start's date and time, the end's time, the frequency (or
// the band), the mode, the call, the reports and the comment.
void SlCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    const wxString begun = Shown(row.bDTime);
    Put(cells, 0, begun.Left(10));
    Put(cells, 1, begun.Mid(11, 5));
    Put(cells, 2, Shown(row.zDTime).Mid(11, 5));
    if (RightTrimmed(row.Freq).empty())
        Put(cells, 3, Shown(row.Band));
    else
        Put(cells, 3, Shown(row.Freq), CellAlign::Right);
    Put(cells, 4, Shown(row.Mode));
    Put(cells, 5, wxT("    ") + Shown(row.callSign), CellAlign::Left);
    Put(cells, 6, Shown(row.rptSent));
    Put(cells, 7, Shown(row.rptRcvd));
    Put(cells, 8, Trimmed(Shown(row.Name)), CellAlign::Left);
}

}  // namespace

ReviewLayout SlReviewLayout()
{
    ReviewLayout sl;
    sl.x = 25, sl.y = 15, sl.width = 685, sl.height = 450, sl.rowLabelWidth = 35;
    sl.columns = {Col(t::ColDate, 70),      Col(t::ColTimeOn, 60),   Col(t::ColTimeOff, 60),
                  Col(t::ColFreqBand, 60),  Col(t::ColMode, 60),     Col(t::ColCallSign2, 80),
                  Col(t::ColRstSent, 60),   Col(t::ColRstRcvd, 60),  Col(t::ColComments, 150)};
    sl.stationLog = true;
    sl.shows = FrameFilterShows;
    sl.cells = SlCells;
    return sl;
}
