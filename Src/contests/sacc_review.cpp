// The review grid of Scandinavian Activity: its place, its columns and its own cells.
#include "contests/sacc.h"

#include "contests/odxc.h"
#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// The call-area mark ("5: Sweden (Eu)") cut to its first 7 characters.
void SaCells(const VLogRow& row, std::vector<ReviewCell>& cells) { PrefixMarkCells(row, cells, 7); }

}  // namespace

// Oceania DX's layout with the call-area marks.
ReviewLayout SaReviewLayout()
{
    ReviewLayout sa = OdReviewLayout();
    sa.cells = SaCells;
    sa.wholeLogScore = SaScore;
    return sa;
}
