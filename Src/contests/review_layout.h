// A contest's review grid as its module lays it out: the grid's place, its
// columns, a few switches of the common cells and the contest's hooks (its
// filter, its own cells and colours, its score).  The contest's descriptor
// names the function that makes it (review.layout); the review's engine
// (review/review_grid.h) fills a grid after it.
#pragma once

#include "core/grid_cells.h"

#include <wx/string.h>

#include <cstdint>
#include <string_view>
#include <vector>

struct ContestDescriptor;
class wxSQLite3Database;

enum class CellAlign { Centre, Left, Right };

struct ReviewCell {
    wxString text;
    CellAlign align = CellAlign::Centre;
    CellLook look;
};

enum class ReviewDate { Iso, Compact };           // "YYYY-MM-DD", or "YYYYMMDD"
enum class ReviewFreq { PositiveNumber, NonEmpty, NonEmptyTrimmed };

// A place of the grid in the dialog.
struct ReviewPlace {
    int x = 0, y = 0, width = 0, height = 0;
};

struct ReviewLayout {
    // The contest whose descriptor names the layout, and its tag ("RD",
    // "QH", ...), filled in from the descriptor.
    const ContestDescriptor* contest = nullptr;
    const char* tag = "";
    int x = 0, y = 0, width = 0, height = 0;
    // Where the grid stands while the record splits the categories (width 0:
    // at its own place).
    ReviewPlace splitPlace;
    int rowLabelWidth = 30;
    std::vector<GridColumn> columns;

    // Common cells: the date's form, when the frequency stands in for the
    // band, and whether the exchanges join report and number with a blank.
    // The station log writes every cell itself (stationLog).
    ReviewDate date = ReviewDate::Iso;
    ReviewFreq freq = ReviewFreq::NonEmpty;
    bool spacedExchange = false;
    bool centredFreq = false;  // a usable frequency stays centred
    bool stationLog = false;  // ordered and dated by the start time

    // Hooks.  `shows`: whether a contact of `mode` is listed under the
    // filter label.  `cells`: the contest's own cells and colours, after the
    // common ones (the station log: every cell).
    bool (*shows)(const wxString& filter, std::string_view mode) = nullptr;
    void (*cells)(const VLogRow& row, std::vector<ReviewCell>& cells) = nullptr;
    // The claimed score: the contest's own score of the whole log (null: the
    // contest keeps none).  `shownPoints`, where set, is what a shown row (by
    // its sql_Status and sql_Points) adds to the claimed score while a filter
    // other than "All" is chosen.
    std::int64_t (*wholeLogScore)(wxSQLite3Database& db) = nullptr;
    std::int64_t (*shownPoints)(std::string_view status, std::string_view points) = nullptr;
    // `shownMarks`, where set beside `shownPoints`, is how many multiplier
    // marks (sql_Status, sql_nPref, sql_nCtry) a shown row adds; the claimed
    // score under a filter is then the marks times the points.
    int (*shownMarks)(std::string_view status, std::string_view nPref, std::string_view nCtry) = nullptr;

    // Without a kept row, the fill scrolls to the newest row.
    bool lastRowWithoutKeep = false;
};

// The frame's contacts filter: "CW" shows modes beginning with 'C', "Ph"
// those beginning with neither 'C' nor 'D', "Dg" those beginning with 'D';
// any other label shows everything.
bool FrameFilterShows(const wxString& filter, std::string_view mode);
