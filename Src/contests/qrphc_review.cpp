// The review grid of QRP Hours: its place, its columns and its own cells.
#include "contests/qrphc.h"

#include "contests/rdc.h"
#include "contests/review_cells.h"
#include "review/review_texts.h"

using namespace review_cells;
namespace t = reviewtexts;

namespace {

bool QhShows(const wxString& filter, std::string_view mode)
{
    if (!filter.empty() && filter[0] == 'P')
        return StartsWith(mode, 'S');
    return FrameFilterShows(filter, mode);
}

}  // namespace

// Remembrance Day's layout with other labels and filter.
ReviewLayout QhReviewLayout()
{
    ReviewLayout qh = RdReviewLayout();
    qh.columns[2] = Col(t::ColBand, 60);
    qh.columns[5] = Col(t::ColNmbrSent2, 70);
    qh.columns[6] = Col(t::ColNmbrRcvd2, 70);
    qh.columns[8] = Col(t::ColNameComment, 130);
    qh.shows = QhShows;
    qh.wholeLogScore = QhScore;
    return qh;
}
