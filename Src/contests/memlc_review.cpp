// The review grid of the NZART Memorial contest: its place, its columns and its own cells.
#include "contests/memlc.h"

#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

void MeCells(const VLogRow& row, std::vector<ReviewCell>& cells)
{
    // The first letter of the trimmed status picks the colours; a blank status leaves columns 0 to
    // 6 unpainted.
    const std::string_view status = RightTrimmed(row.Status);
    if (StartsWith(status, 'D')) {
        Paint(cells, 0, 6, GridColour::Red, GridColour::White);
    } else if (!status.empty()) {
        // The whole stretch is painted first and single columns after it, so that the call (4), or
        // the mode (3) and the call, stand out from the yellow.
        Paint(cells, 0, 6, GridColour::Yellow);
        if (StartsWith(status, 'S')) {
            Paint(cells, 4, 4, GridColour::Pink);
        } else if (StartsWith(status, 'C')) {
            Paint(cells, 3, 3, GridColour::Red, GridColour::White);
            Paint(cells, 4, 4, GridColour::Tan, GridColour::White);
        }
    }
    Put(cells, 7, Shown(row.Points));
    // A field of blanks alone gives an empty cell; otherwise the text up to a blank is shown.
    Put(cells, 8, RightTrimmed(row.nPref).empty() ? wxString() : UpTo(Shown(row.nPref), ' '));
    Put(cells, 9, wxT(" ") + Shown(row.Name), CellAlign::Left);
}

std::int64_t MeWholeLog(wxSQLite3Database& db) { return MeScore(db).Score(); }

}  // namespace

ReviewLayout MeReviewLayout()
{
    ReviewLayout me;
    me.x = 25, me.y = 15, me.width = 685, me.height = 450, me.rowLabelWidth = 35;
    // MeCells addresses these columns by position (7 points, 8 prefix, 9 name), so a column added
    // or moved here needs its numbers changed there.
    me.columns = {Col(t::ColDate, 70),      Col(t::ColTime, 60),        Col(t::ColFreqBand, 60),
                  Col(t::ColMode, 60),      Col(t::ColCallSign2, 90),   Col(t::ColExhgSent, 70),
                  Col(t::ColExhgRcvd, 70),  Col(t::ColPnts, 40),        Col(t::ColMultprPrefix, 50),
                  Col(t::ColName, 110)};
    me.spacedExchange = true;
    me.shows = FrameFilterShows;
    me.cells = MeCells;
    me.wholeLogScore = MeWholeLog;
    return me;
}
