// The review grid of All Asian DX: its place, its columns and its own cells.
#include "contests/aadxc.h"

#include "contests/review_cells.h"
#include "core/dxccdb.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// In Asia: the continent and the country mark of a counted contact; the
// contact's name is not shown.
void AaAsiaCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (!CountedRowCells(row, cells))
        return;
    Put(cells, 8, Shown(row.Contnt));
    if (!row.nCtry.empty())
        Put(cells, 9, ShortCountryName(Shown(row.nCtry)));
}
// Outside Asia: the prefix mark of a counted contact, and the name as
// stored on every row.
void AaOtherCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (CountedRowCells(row, cells) && !row.nPref.empty())
        Put(cells, 8, Shown(row.nPref));
    Put(cells, 9, Shown(row.Name));
}

}  // namespace

// Under a filter the shown contacts the rules count (a blank status) add
// their points and their prefix marks.
ReviewLayout AaReviewLayout()
{
    ReviewLayout aa;
    aa.x = 25, aa.y = 15, aa.width = 685, aa.height = 450, aa.rowLabelWidth = 35;
    aa.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 60),
                  Col(t::ColExchRcvd, 60),  Col(t::ColPts, 50),       Col(t::ColNewPrfx, 50),
                  Col(t::ColNameCmnt, 80),  Col(t::ColComments, 100)};
    aa.shows = FrameFilterShows;
    aa.cells = AaOtherCells;
    aa.wholeLogScore = AaScore;
    aa.shownPoints = BlankStatusPoints;
    aa.shownMarks = CountedPrefixMarks;
    return aa;
}

// A station in Asia: the continent and country columns; its country marks
// count.
ReviewLayout AaAsiaReviewLayout()
{
    ReviewLayout asia = AaReviewLayout();
    asia.columns[8] = Col(t::ColCont, 50);
    asia.columns[9] = Col(t::ColNewCtry, 80);
    asia.cells = AaAsiaCells;
    asia.shownMarks = CountedCountryMarks;
    return asia;
}
