// The review grid of YB DX: its place, its columns and its own cells.
#include "contests/ybdxc.h"

#include "contests/cqwpxc.h"
#include "contests/review_cells.h"
#include "core/dxccdb.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// As CQ WPX, and a contact with a country mark but no prefix mark shows the
// country.
void YbCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    WpReviewCells(row, cells);
    if (!StartsWith(row.Status, 'D') && !Marked(row.nPref) && Marked(row.nCtry))
        Put(cells, 8, ShortCountryName(Shown(row.nCtry)));
}

}  // namespace

// CQ WPX's layout; the country marks count beside the prefix marks.
ReviewLayout YbReviewLayout()
{
    ReviewLayout yb = WpReviewLayout();
    yb.columns[8] = Col(t::ColNewPrefCtry, 80);
    yb.cells = YbCells;
    yb.wholeLogScore = YbScore;
    yb.shownMarks = CountedPrefixAndCountryMarks;
    return yb;
}
