// The review grid of the Memorial VHF-UHF contest: its place, its columns and its own cells.
#include "contests/xwmc.h"

#include "contests/review_cells.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// The two filter texts split on the first letter of the mode: "DIG" passes "Dg", while "SSB" and
// "CW " pass "An". With another filter text the row is shown whatever its mode.
bool XwShows(const wxString& filter, std::string_view mode)
{
    if (filter == wxT("Dg"))
        return StartsWith(mode, 'D');
    if (filter == wxT("An"))
        return !StartsWith(mode, 'D');
    return true;
}

// The cell numbers count from 0 in the order of the columns in XwReviewLayout: 8 is the activated
// locator, 9 the heading, 10 the comment. Moving a column there means changing the numbers here.
void XwCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    Put(cells, 8, wxT("   ") + Shown(row.ALctr).Lower(), CellAlign::Left);
    Put(cells, 9, HeadingText(row));
    const wxString comment = Trimmed(Shown(row.Name));
    // An empty comment gives an empty cell, not three blanks.
    Put(cells, 10, comment.empty() ? wxString() : wxT("   ") + comment, CellAlign::Left);
}

}  // namespace

ReviewLayout XwReviewLayout()
{
    ReviewLayout xw;
    xw.x = 15, xw.y = 15, xw.width = 710, xw.height = 450, xw.rowLabelWidth = 30;
    xw.columns = {Col(t::ColDate, 60),       Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 40),       Col(t::ColCallSign, 90),   Col(t::ColNmbrSent2, 55),
                  Col(t::ColNmbrRcvd2, 55),  Col(t::ColPts, 50),        Col(t::ColALctr, 70),
                  Col(t::ColDistBrng, 60),   Col(t::ColWLctrCmnt, 100)};
    xw.freq = ReviewFreq::PositiveNumber;
    xw.shows = XwShows;
    xw.cells = XwCells;
    return xw;
}
