// The review grid of SP DX: its place, its columns and its own cells.
#include "contests/spdxc.h"

#include "contests/review_cells.h"
#include "core/dxccdb.h"
#include "core/number_text.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

// A repeat red and white; a contact on the side that earns nothing (or with
// an unknown country) shows its call yellow; one saved with an exchange the
// parser refuses ("i") its received exchange and province yellow; every row
// shows its points; the counted contacts their province and country marks,
// Russia's Antarctic bases as Antarctica.
void SpCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (StartsWith(row.Status, 'I')) {
        PaintBack(cells, 4, GridColour::Yellow);
    } else if (StartsWith(row.Status, 'i')) {
        PaintBack(cells, 6, GridColour::Yellow);
        PaintBack(cells, 8, GridColour::Yellow);
    } else {
        if (Marked(row.nPref))
            Put(cells, 8, Shown(row.nPref));
        if (Marked(row.nCtry)) {
            wxString country = Trimmed(Shown(row.nCtry));
            if (country == Text(t::RussiaAntarctic))
                country = Text(t::Antarctica);
            Put(cells, 9, ShortCountryName(country));
        }
    }
    Put(cells, 7, Shown(row.Points));
    Put(cells, 10, Trimmed(Shown(row.Name)), CellAlign::Left);
}

}  // namespace

ReviewLayout SpReviewLayout()
{
    ReviewLayout sp;
    sp.x = 25, sp.y = 15, sp.width = 685, sp.height = 450, sp.rowLabelWidth = 35;
    sp.columns = {Col(t::ColDate, 70),        Col(t::ColTime, 60),       Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 50),        Col(t::ColCallSign2, 80),  Col(t::ColExchSent, 70),
                  Col(t::ColExchRcvd, 70),    Col(t::ColPts, 40),        Col(t::ColNewProvince, 60),
                  Col(t::ColNewCountry, 90),  Col(t::ColComments, 100)};
    sp.shows = FrameFilterShows;
    sp.cells = SpCells;
    sp.wholeLogScore = SpScore;
    // Only the counted contacts hold points and marks: "D", "I" and "i"
    // count for nothing.
    sp.shownPoints = BlankStatusPoints;
    sp.shownMarks = CountedPrefixAndCountryMarks;
    return sp;
}
