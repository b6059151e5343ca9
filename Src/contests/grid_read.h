// How a contest's grid painter reads its model: on the shared connection,
// which is given back before the model is finished (the cells measure text,
// and other stations should not wait on that).  An operator who stops
// waiting for another station's lock gets an empty model; a database error
// goes to ReportException with the module's source name and the caller's
// line (the program ends).
#pragma once

#include "contests/contest_frame.h"
#include "core/arcall.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The reads of one redraw in one read transaction: the file is locked and
// checked for other writers once, not once for every query.  Nothing is
// done when the caller has a transaction open.
class GridReadTransaction {
public:
    explicit GridReadTransaction(wxSQLite3Database& db) : db_(db)
    {
        if (db_.GetAutoCommit()) {
            Run(wxT("BEGIN DEFERRED TRANSACTION;"));
            open_ = true;
        }
    }
    ~GridReadTransaction()
    {
        if (!open_ || db_.GetAutoCommit())
            return;
        try {
            db_.Rollback();
        } catch (const wxSQLite3Exception&) {
            // the read is over; the connection reports its state at its next use
        }
    }
    GridReadTransaction(const GridReadTransaction&) = delete;
    GridReadTransaction& operator=(const GridReadTransaction&) = delete;

    void Finish()
    {
        if (open_ && !db_.GetAutoCommit())
            Run(wxT("COMMIT TRANSACTION;"));
        open_ = false;
    }

private:
    // By a statement kept with the connection: a redraw prepares neither.
    void Run(const wxChar* sql)
    {
        wxSQLite3Statement st = ContestDbStatement(db_, sql);
        st.ExecuteUpdate();
        st.Reset();
    }

    wxSQLite3Database& db_;
    bool open_ = false;
};

// `read(db)` returns the model read from the log; `finish(model)` completes
// it without the database.
template <typename Model, typename Read, typename Finish>
Model ReadGridModel(const char* sourceName, int line, Read read, Finish finish)
{
    try {
        Model m;
        {
            ContestDbUse use;
            m = read(use.db());
        }
        finish(m);
        return m;
    } catch (const ContestDbCancelled&) {
        return Model{};
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(sourceName), line);
    }
}

// A module's two grid steps: `read` takes what the grid shows from the log
// (the contacts to show go into the list), `finish` makes the cells.  A
// module may keep the contacts in another sequence than a vector.
template <typename Model, typename Input, typename Shown = std::vector<LoggedContact>>
using GridReadStep = Model (*)(wxSQLite3Database&, const Input&, Shown&);
template <typename Model, typename Input, typename Shown = std::vector<LoggedContact>>
using GridFinishStep = void (*)(Model&, const Input&, const Shown&);

// Both steps on a connection the caller holds.
template <typename Model, typename Input, typename Shown>
Model BuildGridModel(wxSQLite3Database& db, const Input& input, GridReadStep<Model, Input, Shown> read,
                     GridFinishStep<Model, Input, Shown> finish)
{
    Shown shown;
    Model m = read(db, input, shown);
    finish(m, input, shown);
    return m;
}

// What `read(db)` gives, its reads in one read transaction.
template <typename Read>
auto ReadInOneTransaction(wxSQLite3Database& db, Read read)
{
    GridReadTransaction reads(db);
    auto m = read(db);
    reads.Finish();
    return m;
}

// The model `read(db)` gives on the shared connection (ReadGridModel), its
// reads in one read transaction; nothing is left to finish.
template <typename Model, typename Read>
Model ReadGridInOneTransaction(const char* sourceName, int line, Read read)
{
    return ReadGridModel<Model>(
        sourceName, line, [&](wxSQLite3Database& db) { return ReadInOneTransaction(db, read); }, [](Model&) {});
}

// Both steps on the shared connection (ReadGridModel), the reads in one
// read transaction.
template <typename Model, typename Input, typename Shown>
Model BuildGridModel(const char* sourceName, int line, const Input& input, GridReadStep<Model, Input, Shown> read,
                     GridFinishStep<Model, Input, Shown> finish)
{
    Shown shown;
    return ReadGridModel<Model>(
        sourceName, line,
        [&](wxSQLite3Database& db) {
            return ReadInOneTransaction(db, [&](wxSQLite3Database& d) { return read(d, input, shown); });
        },
        [&](Model& m) { finish(m, input, shown); });
}

// The columns a model's cells need and the cell the cursor goes to
// (LayOutGrid).
template <typename Model>
void LayOutGridModel(Model& m, int rowCount, int tableOrder)
{
    const GridLayout layout = LayOutGrid(m.page.Partial() ? m.page.total : m.cells.size(), rowCount, tableOrder);
    m.columns = layout.columns;
    m.currentCell = layout.current;
}

// A `total` of CountWhenNeeded counts the listing by the rows read when it
// fits in the window, else by a count of it.
inline constexpr std::size_t CountWhenNeeded = static_cast<std::size_t>(-1);
// What a grid window reads: the rows `listing` lists (`total` of them, or
// CountWhenNeeded), `columns` of each as `readRow` reads them, of which it
// shows those that `keep` takes (every row when empty), each made a cell by
// `cellOf` (which keeps what it needs by value: it runs after the paint,
// on the shared connection); the window has `rowCount` rows and opens in
// `tableOrder`.  A read of the other cells that fails is reported with
// `sourceName`.
template <typename Row = LoggedContact>
struct GridQuery {
    ContactListing listing;
    std::size_t total = CountWhenNeeded;
    const char* columns = nullptr;
    void (*readRow)(wxSQLite3ResultSet&, Row&) = nullptr;
    std::function<bool(const Row&)> keep;
    std::function<GridCell(const Row&)> cellOf;
    int rowCount = 0;
    int tableOrder = 0;
    const char* sourceName = "";
};

// The query of `listing` read as whole contacts, in the window of `input`.
template <typename Input>
GridQuery<LoggedContact> ContactGridQuery(const Input& input, const ContactListing& listing, const char* sourceName,
                                          std::function<GridCell(const LoggedContact&)> cellOf)
{
    GridQuery<LoggedContact> q;
    q.listing = listing;
    q.columns = LoggedContactColumns();
    q.readRow = ReadLoggedContact;
    q.cellOf = std::move(cellOf);
    q.rowCount = input.rowCount;
    q.tableOrder = input.tableOrder;
    q.sourceName = sourceName;
    return q;
}

// Every contact is kept.
inline bool EveryContact(const LoggedContact&) { return true; }

// Whether the base call of the contact's call begins with `base`.
inline bool BaseCallBeginsWith(const LoggedContact& c, const wxString& base)
{
    return arCall(c.callSign).GetBaseCall().StartsWith(base);
}

// The read step of a grid window: the rows of the span the window opens on
// (GridWindowSpan) that the query keeps go into `shown`; when that is not
// all of them, `page` learns how to make the others (after the paint, on
// the shared connection).
template <typename Row>
void ReadGridWindow(wxSQLite3Database& db, const GridQuery<Row>& q, GridPage& page, std::vector<Row>& shown)
{
    page = GridPage{};
    std::size_t total = q.total;
    CellSpan span;
    if (q.listing.keysFirst) {
        // The keys of the listing's rows, sorted here: their count, and the
        // ids of the span the window opens on.
        const std::vector<std::int64_t> ids = ListedRowIds(db, q.listing, [&](std::size_t count) {
            span = GridWindowSpan(count, q.rowCount, q.tableOrder);
            return span;
        });
        total = ids.size();
        shown = ReadRowsById<Row>(db, q.columns, ids.data() + span.first, span.end - span.first, q.readRow);
    } else if (total == CountWhenNeeded) {
        // A window and one of the rows, from the end the window opens on
        // (GridWindowSpan): a listing that fits is read once and counted by
        // its rows; a longer one is counted, and the span it opens on lies
        // within the rows read already.
        const std::size_t window = static_cast<std::size_t>(std::max(1, q.rowCount)) * GridWindowColumns;
        const bool fromEnd = q.tableOrder != 0;
        shown = ReadListedAtEnd<Row>(db, q.listing, q.columns, fromEnd, window + 1, q.readRow);
        total = shown.size() > window ? CountListed(db, q.listing) : shown.size();
        span = GridWindowSpan(total, q.rowCount, q.tableOrder);
        const std::size_t count = std::min(span.end - span.first, shown.size());
        if (fromEnd)
            shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(count));
        else
            shown.resize(count);
    } else {
        span = GridWindowSpan(total, q.rowCount, q.tableOrder);
        shown = ReadListed<Row>(db, q.listing, q.columns, span.first, span.end - span.first, total, q.readRow);
    }
    if (q.keep)
        shown.erase(std::remove_if(shown.begin(), shown.end(), [&q](const Row& r) { return !q.keep(r); }),
                    shown.end());
    if (span.first == 0 && span.end == total)
        return;
    page.first = span.first;
    page.total = total;
    page.cellsAt = [q, total](std::size_t first, std::size_t count) {
        std::vector<GridCell> cells;
        for (const Row& row : ReadGridModel<std::vector<Row>>(
                 q.sourceName, __LINE__,
                 [&](wxSQLite3Database& d) {
                     return ReadListed<Row>(d, q.listing, q.columns, first, count, total, q.readRow);
                 },
                 [](std::vector<Row>&) {}))
            if (!q.keep || q.keep(row))
                cells.push_back(q.cellOf(row));
        return cells;
    };
}

// The read step of the common grid: the contacts on `band` within `range`
// (in the input's table order) or, when `typedBase` is not empty, those of
// the stations whose base call begins with it (in call order); of them the
// ones that `keep` takes.  Only the rows that meet `condition` are listed
// (and counted): every row `keep` takes meets it, so the window's places are
// those of the rows shown.
template <typename Model, typename Input, typename Keep, typename CellOf>
void ReadBandGridWindow(wxSQLite3Database& db, Model& m, const Input& input, const wxString& band,
                        const TimeRange& range, const wxString& typedBase, Keep keep,
                        std::vector<LoggedContact>& shown, const char* sourceName, CellOf cellOf,
                        const RowCondition& condition = RowCondition())
{
    const bool wholeLog = IsWholeLog(range);
    if (!typedBase.empty()) {
        // A window that holds every contact of the band lists what the whole
        // log does: it is read and counted as the whole log's.
        const bool wholeBand = !band.empty() && RangeHoldsWholeBand(db, band, range);
        ContactListing listing = StationsBeginningWith(db, typedBase, band, wholeBand ? WholeLogRange : range, input.lastKnown);
        NarrowListing(listing, condition);
        // A short prefix takes much of the log: counted from the kept totals
        // (which know no condition).
        const bool shortPrefix = wholeBand && typedBase.length() <= KeptPrefixLength && condition.where.empty();
        GridQuery<LoggedContact> q = ContactGridQuery(input, listing, sourceName, cellOf);
        if (shortPrefix)
            q.total = KeptPrefixCount(db, band, typedBase, false, input.lastKnown);
        q.keep = [typedBase, keep](const LoggedContact& c) { return keep(c) && BaseCallBeginsWith(c, typedBase); };
        ReadGridWindow(db, q, m.page, shown);
        return;
    }
    ContactListing listing = BandListing(band, range, input.tableOrder);
    NarrowListing(listing, condition);
    GridQuery<LoggedContact> q = ContactGridQuery(input, listing, sourceName, cellOf);
    if (wholeLog && condition.where.empty())
        q.total = KeptBandCount(db, band, input.lastKnown);
    q.keep = keep;
    ReadGridWindow(db, q, m.page, shown);
}

// The finishing step of a grid that shows one cell for every contact read:
// `cellOf(contact)` makes the cell, then the cells are laid out in the
// input's rows and table order.
template <typename Model, typename Input, typename CellOf>
void FinishGridCells(Model& m, const Input& input, const std::vector<LoggedContact>& shown, CellOf cellOf)
{
    m.cells.reserve(m.cells.size() + shown.size());
    for (const LoggedContact& c : shown)
        AppendCell(m.cells, cellOf(c));
    LayOutGridModel(m, input.rowCount, input.tableOrder);
}

// The same with `CellOf(contact, input.width)` making each cell; it serves
// itself as a module's finishing step.
template <auto CellOf, typename Model, typename Input>
void FinishGridCellsAtWidth(Model& m, const Input& input, const std::vector<LoggedContact>& shown)
{
    FinishGridCells(m, input, shown, [&](const LoggedContact& c) { return CellOf(c, input.width); });
}
