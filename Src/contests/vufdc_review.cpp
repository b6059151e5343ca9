// The review grid of the seasonal VHF-UHF field day: its place, its columns and its own cells.
#include "contests/vufdc.h"

#include "contests/review_cells.h"
#include "contests/xwmc.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

void VuCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    FrameStatus(row, cells, 7, false);
    Put(cells, 8, wxT("   ") + MarkedCase(Shown(row.ALctr), row.nALctr), CellAlign::Left);
    Put(cells, 9, HeadingText(row));
    Put(cells, 10, WorkedLocatorText(row), CellAlign::Left);
}

}  // namespace

// The locator columns of the microwave contest's layout, wider.
ReviewLayout VuReviewLayout()
{
    ReviewLayout vu = XwReviewLayout();
    vu.width = 750;
    vu.columns[2].width = 55;
    vu.columns[3].width = 50;
    vu.centredFreq = true;
    vu.shows = FrameFilterShows;
    vu.cells = VuCells;
    vu.lastRowWithoutKeep = true;
    return vu;
}
