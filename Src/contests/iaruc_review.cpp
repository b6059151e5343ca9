// The review grid of IARU HF: its place, its columns and its own cells.
#include "contests/iaruc.h"

#include "contests/review_cells.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// The continent on every row; a duplicate shows no points; an invalid
// contact counts; a contact without a country shows its continent and
// points yellow.  The zone cell shows the mark up to its first blank.
void IaCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    Put(cells, 7, Shown(row.Contnt));
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
        Put(cells, 8, wxT("0"));
    } else {
        Put(cells, 8, Shown(row.Points));
        if (Marked(row.nPref))
            Put(cells, 9, Shown(row.nPref).BeforeFirst(' '));
        if (row.Country.empty() || row.Country[0] == ' ') {
            PaintBack(cells, 7, GridColour::Yellow);
            PaintBack(cells, 8, GridColour::Yellow);
        }
    }
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}

}  // namespace

// Under a filter the shown contacts the rules count (a blank status) add
// their points and their zone marks.
ReviewLayout IaReviewLayout()
{
    ReviewLayout ia;
    ia.x = 25, ia.y = 15, ia.width = 685, ia.height = 450, ia.rowLabelWidth = 35;
    ia.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 70),
                  Col(t::ColExchRcvd, 70),  Col(t::ColCont, 50),      Col(t::ColPts, 50),
                  Col(t::ColNewZone, 60),   Col(t::ColComments, 100)};
    ia.freq = ReviewFreq::PositiveNumber;
    ia.shows = FrameFilterShows;
    ia.cells = IaCells;
    ia.wholeLogScore = IaScore;
    ia.shownPoints = BlankStatusPoints;
    ia.shownMarks = CountedPrefixMarks;
    return ia;
}
