/*
 * Turns a contest's log into the rows, cells and claimed score of its review grid. ReviewLayoutFor
 * picks the layout, which names the columns to read and to sort by; BuildReviewGrid sorts a
 * snapshot of the log, and ReviewGridAccess filters it and adds up the score. A built grid holds
 * the shared log text and a list of row numbers, and makes the cells of a row when they are asked
 * for, through a cache of one row. LoadReviewGrid does the whole job through the shared database;
 * ReadReviewScore followed by ReadReviewFill splits it so that the second half can run on another
 * thread.
 */
#include "review/review_grid.h"

#include "contests/contest_table.h"
#include "contests/review_cells.h"
#include "core/dbmngr.h"
#include "core/number_text.h"
#include "core/fatal_report.h"
#include "core/shell_state.h"
#include "review/review_texts.h"
#include "windows/log_choices.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <climits>

namespace {

namespace t = reviewtexts;
using namespace review_cells;

bool FreqUsable(ReviewFreq test, const std::string& freq)
{
    // A frequency of blanks counts as none, whatever test the layout asks for.
    if (RightTrimmed(freq).empty())
        return false;
    // With PositiveNumber a text such as "0" is refused as well, and the row then shows its band.
    return test != ReviewFreq::PositiveNumber || LeadingNumberIn(freq) > 0;
}

wxString DateText(const ReviewLayout& layout, const VLogRow& row)
{
    // The station log is also ordered by sql_bDTime, so its dates and its order come from the same
    // stamp.
    const std::string& stamp = layout.stationLog ? row.bDTime : row.zDTime;
    // "2024-05-17 12:30" becomes "20240517". The size tests are needed because substr throws when
    // it starts beyond the end; a shorter stamp just gives fewer parts.
    if (layout.date == ReviewDate::Compact)
        return Shown(stamp.substr(0, std::min<std::size_t>(stamp.size(), 4))) +
               (stamp.size() > 5 ? Shown(stamp.substr(5, 2)) : wxString()) +
               (stamp.size() > 8 ? Shown(stamp.substr(8, 2)) : wxString());
    return Shown(stamp).Left(10);
}

}  // namespace

// ---------------------------------------------------------------------------

const ReviewLayout* ReviewLayoutFor(const ContestDescriptor& contest)
{
    // Each contest's layouts, made once from the functions its descriptor
    // names.
    struct ContestLayouts {
        // Either one stays empty where the descriptor names no function for it.
        std::optional<ReviewLayout> own, side;
    };
    // Made at the first call and not changed afterwards. The pointers handed out therefore stay
    // good until the program ends, which lets grids and the fill's thread keep them as plain
    // pointers.
    static const std::vector<ContestLayouts> made = [] {
        std::vector<ContestLayouts> layouts(ContestCount);
        for (int number = 0; number < ContestCount; ++number) {
            const ContestDescriptor& described = DescriptorOf(number);
            // The contest and the tag are set here, after the maker has run, so a maker need not
            // know its contest. ReviewColumnsRead follows layout.contest and depends on this.
            const auto make = [&described](ReviewLayout (*maker)()) {
                std::optional<ReviewLayout> layout;
                if (maker) {
                    layout = maker();
                    layout->contest = &described;
                    layout->tag = described.tag;
                }
                return layout;
            };
            layouts[static_cast<std::size_t>(number)] = {make(described.review.layout),
                                                         make(described.review.sideLayout)};
        }
        return layouts;
    }();
    // The number is checked before it is used as an index into the table.
    if (!contest.review.layout || contest.number < 0 || contest.number >= ContestCount)
        return nullptr;
    const ContestLayouts& layouts = made[static_cast<std::size_t>(contest.number)];
    // The side is judged from the record at each call, so another record can give another layout
    // for the same contest.
    if (layouts.side && OnReviewSide(contest.review.layoutSide, Config()))
        return &*layouts.side;
    return layouts.own ? &*layouts.own : nullptr;
}

ReviewPlace ReviewGridPlace(const ReviewLayout& layout, bool splitCategories)
{
    // A split place of zero width means the layout has none, and the usual place is used with
    // split categories too.
    if (splitCategories && layout.splitPlace.width > 0)
        return layout.splitPlace;
    return {layout.x, layout.y, layout.width, layout.height};
}


// The first column decides and the time settles ties, so contacts on one band or with one station
// stay in time order. An order other than 1 or 2 sorts by time alone.
std::vector<const char*> ReviewOrderColumns(const ReviewLayout& layout, int order)
{
    const char* time = layout.stationLog ? "sql_bDTime" : "sql_zDTime";
    if (order == 1)
        return {"sql_iBand", time};
    if (order == 2)
        return {"sql_homeSign", time};
    return {time};
}

std::vector<const char*> ReviewColumnsRead(const ReviewLayout& layout, int order)
{
    std::vector<const char*> columns = {"sql_zDTime",  "sql_Freq",    "sql_Band",    "sql_Mode",   "sql_callSign",
                                        "sql_rptSent", "sql_nmbSent", "sql_rptRcvd", "sql_nmbRcvd", "sql_Points",
                                        "sql_Status",  "sql_Name",    "sql_Seq"};
    // Unused slots of the descriptor's column array are null and must not reach the query.
    for (const char* column : layout.contest->review.columns)
        if (column != nullptr)
            columns.push_back(column);
    // BuildReviewGrid looks the sort keys up in the snapshot by name, so they have to be read too:
    // order 1 needs sql_iBand, which the fixed list above lacks.
    AddColumns(columns, ReviewOrderColumns(layout, order));
    return columns;
}

std::vector<ReviewCell> ReviewRowCells(const ReviewLayout& layout, const VLogRow& row)
{
    std::vector<ReviewCell> cells(layout.columns.size());
    // A station log gets none of the common cells; what its hook writes is all it shows.
    if (!layout.stationLog) {
        Put(cells, 0, DateText(layout, row));
        // Characters 11 to 15 of the stamp: "2024-05-17 12:30:45" gives "12:30".
        Put(cells, 1, Shown(row.zDTime).Mid(11, 5));
        if (FreqUsable(layout.freq, row.Freq))
            Put(cells, 2, layout.freq == ReviewFreq::NonEmptyTrimmed ? Trimmed(Shown(row.Freq)) : Shown(row.Freq),
                layout.centredFreq ? CellAlign::Centre : CellAlign::Right);
        else
            Put(cells, 2, Shown(row.Band));
        Put(cells, 3, Shown(row.Mode));
        Put(cells, 4, wxT("    ") + Shown(row.callSign), CellAlign::Left);
        // Report "599" and number "001" show as "599 001" with the switch and as "599001" without
        // it.
        const wxString between = layout.spacedExchange ? wxT(" ") : wxT("");
        Put(cells, 5, Trimmed(Shown(row.rptSent)) + between + Shown(row.nmbSent));
        Put(cells, 6, Trimmed(Shown(row.rptRcvd)) + between + Shown(row.nmbRcvd));
    }
    // The hook runs last, so it can replace or recolour a common cell as well as fill its own.
    if (layout.cells)
        layout.cells(row, cells);
    return cells;
}

// --- The grid ----------------------------------------------------------------

void ReviewGrid::Fill(std::size_t row) const
{
    // wxGrid asks for the text and the look of a cell separately, and for the cells of a row one
    // after another; all of these are answered from one made row. The cache changes inside a const
    // method without a lock, so two threads must not read one grid at the same time.
    if (row == cachedRow_)
        return;
    cached_ = ReviewRowCells(*layout, VLogRowAt(*rows_, fields_, listed_[row]));
    // ReviewRowCells writes the date in each row, so a date the list does not show is taken out
    // here.
    if (!showDate_[row] && !cached_.empty())
        cached_[0].text.clear();
    cachedRow_ = row;
}

ReviewCell ReviewGrid::Cell(std::size_t row, int column) const
{
    // Also covers a grid without a layout: it has no columns, so Fill is not reached with a null
    // layout.
    if (row >= listed_.size() || column < 0 || static_cast<std::size_t>(column) >= ColumnCount())
        return {};
    Fill(row);
    return cached_[static_cast<std::size_t>(column)];
}

std::vector<ReviewCell> ReviewGrid::Cells(std::size_t row) const
{
    if (row >= listed_.size())
        return {};
    Fill(row);
    return cached_;
}

wxString ReviewGrid::Seq(std::size_t row) const
{
    if (row >= listed_.size() || seqField_ < 0)
        return wxString();
    // The view points into the shared rows; the string returned is a copy that outlives the grid.
    const std::string_view seq = rows_->Get(listed_[row], seqField_);
    return wxString::FromUTF8(seq.data(), seq.size());
}

wxArrayString ReviewGrid::Seqs() const
{
    wxArrayString seqs;
    seqs.Alloc(listed_.size());
    for (std::size_t i = 0; i < listed_.size(); ++i)
        seqs.Add(Seq(i));
    return seqs;
}

// The one place that fills the private members of ReviewGrid. Both builders end here, with the row
// order already settled.
struct ReviewGridAccess {
    static ReviewGrid Build(const ReviewLayout& layout, const ReviewChoices& choices, const LogSnapshot& log,
                            const std::vector<std::uint32_t>& order, std::int64_t wholeLogScore)
    {
        ReviewGrid grid;
        grid.layout = &layout;
        // The grid shares the rows, so the snapshot may go once the grid is built. The layout is a
        // plain pointer and must outlive the grid.
        grid.rows_ = log.rows;
        grid.fields_ = VLogRowFields(log);
        grid.seqField_ = log.Field("sql_Seq");
        const TextRows& rows = *log.rows;
        const int modeField = log.Field("sql_Mode");
        const int dateField = log.Field(layout.stationLog ? "sql_bDTime" : "sql_zDTime");
        const int statusField = log.Field("sql_Status"), pointsField = log.Field("sql_Points");
        const bool all = choices.filter == Text(t::AllItem);
        // ScoresWholeLog tests the opposite of this. The two must agree, or a whole-log score that
        // was not read would be taken as 0.
        const bool sumShown = !all && layout.shownPoints;
        // Looked up only for a layout that counts marks; the loop uses the two fields under the
        // same test.
        const int nPrefField = layout.shownMarks ? log.Field("sql_nPref") : -1;
        const int nCtryField = layout.shownMarks ? log.Field("sql_nCtry") : -1;
        std::int64_t shownScore = 0, shownMarks = 0;
        VLogDateRule dates(18);
        grid.listed_.reserve(order.size());
        grid.showDate_.reserve(order.size());
        for (std::uint32_t at : order) {
            // Filtered rows are skipped before the date rule sees them, so listed_ and showDate_
            // keep the same length and the rule judges the dates as they are listed.
            if (layout.shows && !layout.shows(choices.filter, rows.Get(at, modeField)))
                continue;
            grid.listed_.push_back(at);
            std::string_view date = rows.Get(at, dateField).substr(0, 10);
            grid.showDate_.push_back(dates.Show(date));
            if (sumShown) {
                shownScore += layout.shownPoints(rows.Get(at, statusField), rows.Get(at, pointsField));
                if (layout.shownMarks)
                    shownMarks += layout.shownMarks(rows.Get(at, statusField), rows.Get(at, nPrefField),
                                                  rows.Get(at, nCtryField));
            }
        }
        grid.hasClaimedScore = layout.wholeLogScore != nullptr;
        // With a filter on, shown rows worth 30 points and 4 marks claim 120, or 30 in a layout
        // without marks. If the filter leaves no row, the sum is 0.
        if (grid.hasClaimedScore)
            grid.claimedScore =
                sumShown ? (layout.shownMarks ? shownMarks * shownScore : shownScore) : wholeLogScore;
        return grid;
    }
};

ReviewGrid BuildReviewGrid(const ReviewLayout& layout, const ReviewChoices& choices, const LogSnapshot& log,
                           std::int64_t wholeLogScore)
{
    std::vector<int> keys;
    for (const char* column : ReviewOrderColumns(layout, choices.order))
        keys.push_back(log.Field(column));
    return ReviewGridAccess::Build(layout, choices, log, OrderRows(*log.rows, keys), wholeLogScore);
}

// The rows keep the order they are given in; choices.order is not applied.
ReviewGrid BuildReviewGridFromRows(const ReviewLayout& layout, const ReviewChoices& choices,
                                   const std::vector<VLogRow>& rows, std::int64_t wholeLogScore)
{
    const LogSnapshot log = VLogRowsSnapshot(rows);
    std::vector<std::uint32_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint32_t>(i);
    return ReviewGridAccess::Build(layout, choices, log, order, wholeLogScore);
}

std::vector<wxString> LongestColumnTexts(const ReviewGrid& grid)
{
    // Length is counted in characters and the first of equal texts stays. Dates left out of the
    // list do not count, because the cells come from the grid itself.
    std::vector<wxString> longest(grid.ColumnCount());
    for (std::size_t r = 0; r < grid.RowCount(); ++r) {
        const std::vector<ReviewCell> cells = grid.Cells(r);
        for (std::size_t c = 0; c < cells.size() && c < longest.size(); ++c)
            if (cells[c].text.length() > longest[c].length())
                longest[c] = cells[c].text;
    }
    return longest;
}

namespace {

// Whether the claimed score is the contest's own score of the whole log
// rather than what the shown rows add.
bool ScoresWholeLog(const ReviewLayout& layout, const ReviewChoices& choices)
{
    const bool wholeLog = choices.filter == Text(t::AllItem) || !layout.shownPoints;
    return layout.wholeLogScore && wholeLog;
}

LogSnapshot SnapshotOf(const std::vector<const char*>& columns, TextRows rows)
{
    LogSnapshot log;
    log.rows = std::make_shared<TextRows>(std::move(rows));
    // The names must stand in the order the columns were read in, since a field's number is its
    // place in this list.
    for (const char* name : columns)
        log.columns.push_back(name);
    return log;
}

}  // namespace

bool LoadReviewGrid(const ReviewLayout& layout, const ReviewChoices& choices, ReviewGrid& grid)
{
    try {
        // Made inside the try, because giving up the wait for the lock arrives as an exception.
        ContestDbUse use;
        const std::vector<const char*> columns = ReviewColumnsRead(layout, choices.order);
        const LogSnapshot log = SnapshotOf(columns, ReadLogColumns(use.db(), columns));
        const std::int64_t score = ScoresWholeLog(layout, choices) ? layout.wholeLogScore(use.db()) : 0;
        // The caller's grid is assigned last, so a wait given up leaves it as it was.
        grid = BuildReviewGrid(layout, choices, log, score);
    } catch (const ContestDbCancelled&) {
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("view"), __LINE__);
    }
    return true;
}

bool ReadReviewScore(const ReviewLayout& layout, const ReviewChoices& choices, std::int64_t& wholeLogScore)
{
    // Set first, so the caller has 0 both where the shown rows make the score and where the wait
    // is given up.
    wholeLogScore = 0;
    if (!ScoresWholeLog(layout, choices))
        return true;
    try {
        ContestDbUse use;
        wholeLogScore = layout.wholeLogScore(use.db());
    } catch (const ContestDbCancelled&) {
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("view"), __LINE__);
    }
    return true;
}

ReviewFill ReadReviewFill(const wxString& path, const std::optional<LogFileIdentity>& file,
                          const ReviewLayout& layout, const ReviewChoices& choices, std::int64_t wholeLogScore)
{
    ReviewFill fill;
    const std::vector<const char*> columns = ReviewColumnsRead(layout, choices.order);
    wxSQLite3Database db;
    OpenLogAside(db, path, file);
    TextRows rows;
    {
        // Works on the open connection, so the inner block ends its life before the connection is
        // closed.
        const ReadGivingWay givingWay(db);
        try {
            rows = ReadLogColumns(db, columns);
        } catch (wxSQLite3Exception&) {
            // An error after a stop is the interrupted read itself and asks for another try; other
            // errors go to the caller.
            if (!givingWay.Stopped())
                throw;
            fill.readAgain = true;
            return fill;
        }
    }
    // Closed before the sorting and measuring, which need the log no longer.
    db.Close();
    fill.grid = BuildReviewGrid(layout, choices, SnapshotOf(columns, std::move(rows)), wholeLogScore);
    fill.longest = LongestColumnTexts(fill.grid);
    return fill;
}

int ClaimedScoreValue(std::int64_t score)
{
    // 3000000000 becomes 2147483647; a plain cast would turn it into a negative score.
    return static_cast<int>(std::clamp<std::int64_t>(score, INT_MIN, INT_MAX));
}
