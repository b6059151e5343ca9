// The review grid of ARRL International DX: its place, its columns and its own cells.
#include "contests/arrlc.h"

#include "contests/review_cells.h"
#include "core/dxccdb.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// Duplicates red, invalid contacts yellow, both keeping their points; a
// counted contact shows its state or province mark (DX side) or its country
// mark (W/VE side).
void ArCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (StartsWith(row.Status, 'I')) {
        Paint(cells, 0, 6, GridColour::Yellow);
    } else if (Config().cf_ArrlSide == 0) {
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
    } else if (Marked(row.nCtry)) {
        Put(cells, 8, ShortCountryName(Shown(row.nCtry)));
    }
    Put(cells, 7, Shown(row.Points));
    Put(cells, 9, Trimmed(Shown(row.Name)), CellAlign::Left);
}

// Under a filter the shown contacts the rules count (a blank status) add
// the states and provinces of the DX side, the countries of the W/VE side.
int ArShownMarks(std::string_view status, std::string_view nPref, std::string_view nCtry)
{
    if (!RightTrimmed(status).empty())
        return 0;
    return int(Marked(Config().cf_ArrlSide == 0 ? nPref : nCtry));
}

}  // namespace

ReviewLayout ArReviewLayout()
{
    ReviewLayout ar;
    ar.x = 25, ar.y = 15, ar.width = 685, ar.height = 450, ar.rowLabelWidth = 35;
    ar.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 80), Col(t::ColExchSent, 80),
                  Col(t::ColExchRcvd, 80),  Col(t::ColPts, 50),       Col(t::ColNewStateProv, 80),
                  Col(t::ColComments, 100)};
    ar.shows = FrameFilterShows;
    ar.cells = ArCells;
    ar.wholeLogScore = ArScore;
    ar.shownPoints = BlankStatusPoints;
    ar.shownMarks = ArShownMarks;
    return ar;
}

// The W/VE side: a country column.
ReviewLayout ArWveReviewLayout()
{
    ReviewLayout wve = ArReviewLayout();
    wve.columns[8] = Col(t::ColNewCountry, 80);
    return wve;
}
