// The review grids without the window.  One engine lays out the log of every
// contest: it reads the log in the chosen order, keeps the rows the contacts
// filter shows, writes the common cells (date, time, frequency or band, mode,
// call, the two exchanges), marks duplicates and invalid contacts, and leaves
// the claimed score.  What differs between contests is a ReviewLayout: the
// grid's place, its columns, a few switches and the contest's hooks (its
// filter, its own cells and colours, its score), made by the contest's
// module and named by its descriptor (contests/review_layout.h).  A contest
// without a layout has no review grid.  The window's grid is a virtual table
// over a ReviewGrid: the cells of a row are made when the grid draws it.
#pragma once

#include "contests/review_layout.h"
#include "core/dbmngr.h"
#include "windows/text_rows.h"
#include "windows/vlog_model.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class wxSQLite3Database;
struct ContestDescriptor;

// The two choices of the dialog as the fill reads them.
struct ReviewChoices {
    wxString filter = wxT("All");  // the selected label of " Contacts "
    int order = 0;                 // 0 "Time", 1 "Band", 2 "C/Sign"
};

// The layout of the contest (of the record's side where the contest has
// one layout for each side); null for a contest without a review grid.
const ReviewLayout* ReviewLayoutFor(const ContestDescriptor& contest);

// Where the grid stands in the dialog: the layout's place, or its place
// with split categories.
ReviewPlace ReviewGridPlace(const ReviewLayout& layout, bool splitCategories);

// The contLog columns a layout reads for an order.
std::vector<const char*> ReviewColumnsRead(const ReviewLayout& layout, int order);
// The columns a list order sorts by.
std::vector<const char*> ReviewOrderColumns(const ReviewLayout& layout, int order);

class ReviewGrid {
public:
    const ReviewLayout* layout = nullptr;

    std::size_t RowCount() const { return listed_.size(); }
    std::size_t ColumnCount() const { return layout ? layout->columns.size() : 0; }
    ReviewCell Cell(std::size_t row, int column) const;
    std::vector<ReviewCell> Cells(std::size_t row) const;
    // The contact key (sql_Seq) of a row, and of every row in grid order.
    wxString Seq(std::size_t row) const;
    wxArrayString Seqs() const;

    // The claimed score this fill leaves; false when the contest keeps none.
    bool hasClaimedScore = false;
    std::int64_t claimedScore = 0;

private:
    friend struct ReviewGridAccess;
    void Fill(std::size_t row) const;

    std::shared_ptr<const TextRows> rows_;
    std::vector<int> fields_;
    int seqField_ = -1;
    std::vector<std::uint32_t> listed_;
    std::vector<bool> showDate_;
    mutable std::size_t cachedRow_ = static_cast<std::size_t>(-1);
    mutable std::vector<ReviewCell> cached_;
};

// All cells of one contact (the date always written).
std::vector<ReviewCell> ReviewRowCells(const ReviewLayout& layout, const VLogRow& row);

// The grid from a snapshot holding at least ReviewColumnsRead.  With the
// filter "All" the claimed score is `wholeLogScore` (the contest's score of
// the log the snapshot was read from); with another filter a contest with
// `shownPoints` sums them over the shown rows (times the marks of the
// shown rows where `shownMarks` is set), the others keep `wholeLogScore`.
ReviewGrid BuildReviewGrid(const ReviewLayout& layout, const ReviewChoices& choices, const LogSnapshot& log,
                           std::int64_t wholeLogScore);
// The grid from rows given in list order (tests).
ReviewGrid BuildReviewGridFromRows(const ReviewLayout& layout, const ReviewChoices& choices,
                                   const std::vector<VLogRow>& rows, std::int64_t wholeLogScore);

// The longest text (by length) of each column over every row of `grid`: what
// the window's columns are made wide enough for.
std::vector<wxString> LongestColumnTexts(const ReviewGrid& grid);

// Reads the log and its score in one use of the shared database and builds
// the grid.  False when the operator gave up waiting for another station's
// lock.  A database error ends the program through the fatal report.
bool LoadReviewGrid(const ReviewLayout& layout, const ReviewChoices& choices, ReviewGrid& grid);

// The fill of the window in two parts, so that nothing that grows with the
// log is done on the window's thread.  First, through the shared database,
// the contest's own score of the whole log where the claimed score is that
// (0 where the shown rows make it): false when the operator gave up waiting
// for another station's lock; a database error ends the program through the
// fatal report.
bool ReadReviewScore(const ReviewLayout& layout, const ReviewChoices& choices, std::int64_t& wholeLogScore);

// Then, on any thread, the log at `path` (when it is still `file`) read on a
// read-only connection of its own, the grid built with that score and the
// longest text of each column measured.  The read gives way to the program's
// own commits (readAgain: nothing made, read again).  Throws ContestLogGone
// (another file or none at `path`) and wxSQLite3Exception.
struct ReviewFill {
    ReviewGrid grid;
    std::vector<wxString> longest;  // LongestColumnTexts of the grid
    bool readAgain = false;
};
ReviewFill ReadReviewFill(const wxString& path, const std::optional<LogFileIdentity>& file,
                          const ReviewLayout& layout, const ReviewChoices& choices, std::int64_t wholeLogScore);

// The claimed score as the output dialogs take it (32 bits, clamped).
int ClaimedScoreValue(std::int64_t score);
