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
#include <optional>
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

// The read step of a grid that lists `listing` (`total` rows, of which it
// shows those that `keep(row)` takes): the rows of the span the window opens
// on (GridWindowSpan) go into `shown`; when that is not all of them, the
// model's page learns how to make the others, each with `cellOf(row)`
// (which keeps what it needs by value: it runs after the paint, on the
// shared connection).
//
// A `total` of CountWhenNeeded counts the listing by the rows read when it
// fits in the window, else by a count of it.
inline constexpr std::size_t CountWhenNeeded = static_cast<std::size_t>(-1);
// How many rows the listing takes, `limit` at the most.
std::size_t CountListedUpTo(wxSQLite3Database& db, const ContactListing& listing, std::size_t limit);
template <typename Row, typename Model, typename Input, typename ReadRow, typename Keep, typename CellOf>
void ReadGridWindow(wxSQLite3Database& db, Model& m, const Input& input, const ContactListing& listing,
                    std::size_t total, const char* columns, ReadRow readRow, Keep keep, std::vector<Row>& shown,
                    const char* sourceName, CellOf cellOf)
{
    const auto kept = [&keep](std::vector<Row>& rows) {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&keep](const Row& r) { return !keep(r); }), rows.end());
    };
    m.page = GridPage{};
    CellSpan span;
    if (listing.keysFirst) {
        // The keys of the listing's rows, sorted here: their count, and the
        // ids of the span the window opens on.
        const std::vector<std::int64_t> ids = ListedRowIds(db, listing, [&](std::size_t count) {
            span = GridWindowSpan(count, input.rowCount, input.tableOrder);
            return span;
        });
        total = ids.size();
        shown = ReadRowsById<Row>(db, columns, ids.data() + span.first, span.end - span.first, readRow);
    } else {
        if (total == CountWhenNeeded) {
            // A window and one of the rows, from the end the window opens on
            // (GridWindowSpan): a listing that fits is read once and counted
            // by its rows; a longer one is counted, and the span it opens on
            // lies within the rows read already.
            const std::size_t window = static_cast<std::size_t>(std::max(1, input.rowCount)) * GridWindowColumns;
            const bool fromEnd = input.tableOrder != 0;
            shown = ReadListedAtEnd<Row>(db, listing, columns, fromEnd, window + 1, readRow);
            total = shown.size() > window ? CountListed(db, listing) : shown.size();
            span = GridWindowSpan(total, input.rowCount, input.tableOrder);
            const std::size_t count = std::min(span.end - span.first, shown.size());
            if (fromEnd)
                shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(count));
            else
                shown.resize(count);
        } else {
            span = GridWindowSpan(total, input.rowCount, input.tableOrder);
            shown = ReadListed<Row>(db, listing, columns, span.first, span.end - span.first, total, readRow);
        }
    }
    kept(shown);
    if (span.first == 0 && span.end == total)
        return;
    m.page.first = span.first;
    m.page.total = total;
    m.page.cellsAt = [listing, columns, readRow, keep, total, sourceName, cellOf](std::size_t first,
                                                                                  std::size_t count) {
        std::vector<GridCell> cells;
        for (const Row& row : ReadGridModel<std::vector<Row>>(
                 sourceName, __LINE__,
                 [&](wxSQLite3Database& d) { return ReadListed<Row>(d, listing, columns, first, count, total, readRow); },
                 [](std::vector<Row>&) {}))
            if (keep(row))
                cells.push_back(cellOf(row));
        return cells;
    };
}

// Every contact is kept.
inline bool EveryContact(const LoggedContact&) { return true; }

// The same for a listing of LoggedContact rows, every row shown.
template <typename Model, typename Input, typename CellOf>
void ReadGridWindow(wxSQLite3Database& db, Model& m, const Input& input, const ContactListing& listing,
                    std::size_t total, std::vector<LoggedContact>& shown, const char* sourceName, CellOf cellOf)
{
    ReadGridWindow<LoggedContact>(
        db, m, input, listing, total, LoggedContactColumns(), ReadLoggedContact, EveryContact, shown, sourceName,
        cellOf);
}

// The same for the contacts of the stations whose base call (parsed from
// sql_callSign) begins with `base`, as StationsBeginningWith lists them.
template <typename Model, typename Input, typename CellOf>
void ReadTypedGridWindow(wxSQLite3Database& db, Model& m, const Input& input, const ContactListing& listing,
                         const wxString& base, std::vector<LoggedContact>& shown, const char* sourceName,
                         CellOf cellOf)
{
    ReadGridWindow<LoggedContact>(
        db, m, input, listing, CountWhenNeeded, LoggedContactColumns(), ReadLoggedContact,
        [base](const LoggedContact& c) { return arCall(c.callSign).GetBaseCall().StartsWith(base); }, shown,
        sourceName, cellOf);
}

// From the totals kept with the log: the contacts on `band` (every band when
// empty) whose base call (sql_homeSign) begins with `prefix` of at most
// KeptPrefixLength characters, as StationsBeginningWith lists them over the
// whole log (`timed`: of those that WholeLogRange takes).  A short prefix
// takes much of the log: no count of it.
inline constexpr std::size_t KeptPrefixLength = 2;
std::size_t KeptPrefixCount(wxSQLite3Database& db, const wxString& band, const wxString& prefix,
                            bool timed = false);
// The same of the contacts on `band` whose time lies in the day `date`
// ("yyyy-mm-dd", the range WholeDayOf takes), as StationsBeginningWith lists
// them within that day, for a prefix of at most KeptDayPrefixLength
// characters (a day's contacts are fewer: one character more is kept); of
// those that `mode` takes, when given.
inline constexpr std::size_t KeptDayPrefixLength = 3;
std::size_t KeptDayPrefixCount(wxSQLite3Database& db, const wxString& band, const wxString& date,
                               const wxString& prefix, const std::optional<ModeMatch>& mode = std::nullopt);
// The date of a range from "<date> 00:00:00" to "<date> 23:59:59"; nothing
// for any other range.
std::optional<wxString> WholeDayOf(const TimeRange& range);

// The read step of the common grid: the contacts on `band` within `range`
// (in the input's table order) or, when `typedBase` is not empty, those of
// the stations whose base call begins with it (in call order); of them the
// ones that `keep` takes.  BandContactsIn and BandContactsBeginningWith list
// the same.  Only the rows that meet `condition` are listed (and counted):
// every row `keep` takes meets it, so the window's places are those of the
// rows shown.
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
        ContactListing listing = StationsBeginningWith(db, typedBase, band, wholeBand ? WholeLogRange : range);
        NarrowListing(listing, condition);
        // A short prefix takes much of the log: counted from the kept totals
        // (which know no condition).
        const bool shortPrefix = wholeBand && typedBase.length() <= KeptPrefixLength && condition.where.empty();
        ReadGridWindow<LoggedContact>(
            db, m, input, listing, shortPrefix ? KeptPrefixCount(db, band, typedBase) : CountWhenNeeded,
            LoggedContactColumns(), ReadLoggedContact,
            [typedBase, keep](const LoggedContact& c) {
                return keep(c) && arCall(c.callSign).GetBaseCall().StartsWith(typedBase);
            },
            shown, sourceName, cellOf);
        return;
    }
    ContactListing listing = BandListing(band, range, input.tableOrder);
    NarrowListing(listing, condition);
    ReadGridWindow<LoggedContact>(db, m, input, listing,
                                  wholeLog && condition.where.empty() ? KeptBandCount(db, band) : CountWhenNeeded,
                                  LoggedContactColumns(), ReadLoggedContact, keep, shown, sourceName, cellOf);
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
