// The review grid of VK Shires: its place, its columns and its own cells.
#include "contests/vkshir.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

bool VsShows(const wxString& filter, std::string_view mode)
{
    if (filter.empty())
        return true;
    const wxUniChar letter = filter[0];
    if (letter == 'C' || letter == 'S' || letter == 'D')
        return StartsWith(mode, static_cast<char>(letter.GetValue()));
    return true;
}

void VsCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    if (StartsWith(row.Mode, 'C'))
        Paint(cells, 0, 6, GridColour::Cyan);
    if (StartsWith(row.Status, 'D') || StartsWith(row.Status, 'd'))
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    if (StartsWith(row.Status, 'I'))
        Paint(cells, 4, 4, GridColour::Yellow);
    if (!StartsWith(row.Multpl, ' '))
        Paint(cells, 6, 6, GridColour::Yellow);
    const std::string_view mark = RightTrimmed(row.nCtry);
    const wxString received = UpTo(Shown(row.nmbRcvd), ' ');
    Put(cells, 7, mark == "S" ? received : wxString());
    Put(cells, 8, mark == "Z" ? received : wxString());
    Put(cells, 9, Shown(row.Points));
    Put(cells, 10, wxT(" ") + Shown(row.Name), CellAlign::Left);
}

std::int64_t VsWholeLog(wxSQLite3Database& db) { return VsCountContacts(db).Score(); }

}  // namespace

ReviewLayout VsReviewLayout()
{
    ReviewLayout vs;
    vs.x = 15, vs.y = 15, vs.width = 765, vs.height = 450, vs.rowLabelWidth = 35;
    vs.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),      Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 90), Col(t::ColExhgSent, 70),
                  Col(t::ColExhgRcvd, 70),  Col(t::ColNewShire, 50),  Col(t::ColNewZone, 40),
                  Col(t::ColPnts, 40),      Col(t::ColName, 110)};
    vs.spacedExchange = true;
    vs.shows = VsShows;
    vs.cells = VsCells;
    vs.wholeLogScore = VsWholeLog;
    return vs;
}
