// The review grid of the Portable Operations Challenge: its place, its columns and its own cells.
#include "contests/pocc.h"

#include "contests/review_cells.h"
#include "contests/vufdc.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// The points are stored in hundredths; the cell shows whole points, a half
// rounded up.
void PoCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    Put(cells, 5, Shown(row.nmbSent));
    Put(cells, 6, Shown(row.nmbRcvd));
    FrameStatus(row, cells, 7, false);
    const char status = row.Status.empty() ? ' ' : row.Status[0];
    if (status != 'D' && status != 'I')
        Put(cells, 7, wxString::Format("%d", static_cast<int>((LeadingNumberIn(row.Points) + 50) / 100)));
    Put(cells, 8, wxT("   ") + Shown(row.txPower), CellAlign::Left);
    Put(cells, 9, HeadingText(row));
    Put(cells, 10, WorkedLocatorText(row), CellAlign::Left);
}

}  // namespace

// The field day's layout with points and power; the points of the contacts
// whose status is blank count, as the rules count them.
ReviewLayout PoReviewLayout()
{
    ReviewLayout po = VuReviewLayout();
    po.columns[5].width = 65;
    po.columns[6].width = 65;
    po.columns[7] = Col(t::ColPoints, 60);
    po.columns[8] = Col(t::ColTxPower, 70);
    po.columns[10].width = 80;
    po.cells = PoCells;
    po.wholeLogScore = [](wxSQLite3Database& db) { return PoLogPoints(db); };
    po.shownPoints = BlankStatusPoints;
    return po;
}
