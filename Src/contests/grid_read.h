// How a contest's grid painter reads its model: on the shared connection,
// which is given back before the model is finished (the cells measure text,
// and other stations should not wait on that).  An operator who stops
// waiting for another station's lock gets an empty model; a database error
// goes to ReportException with the module's source name and the caller's
// line (the program ends).
#pragma once

#include "contests/contest_frame.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"

#include <wx/wxsqlite3.h>

#include <vector>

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

// Both steps on the shared connection (ReadGridModel).
template <typename Model, typename Input, typename Shown>
Model BuildGridModel(const char* sourceName, int line, const Input& input, GridReadStep<Model, Input, Shown> read,
                     GridFinishStep<Model, Input, Shown> finish)
{
    Shown shown;
    return ReadGridModel<Model>(
        sourceName, line, [&](wxSQLite3Database& db) { return read(db, input, shown); },
        [&](Model& m) { finish(m, input, shown); });
}

// The columns a model's cells need and the cell the cursor goes to
// (LayOutGrid).
template <typename Model>
void LayOutGridModel(Model& m, int rowCount, int tableOrder)
{
    const GridLayout layout = LayOutGrid(m.cells.size(), rowCount, tableOrder);
    m.columns = layout.columns;
    m.currentCell = layout.current;
}

// The finishing step of a grid that shows one cell for every contact read:
// `cellOf(contact)` makes the cell, then the cells are laid out in the
// input's rows and table order.
template <typename Model, typename Input, typename CellOf>
void FinishGridCells(Model& m, const Input& input, const std::vector<LoggedContact>& shown, CellOf cellOf)
{
    m.cells.reserve(m.cells.size() + shown.size());
    for (const LoggedContact& c : shown)
        m.cells.push_back(cellOf(c));
    LayOutGridModel(m, input.rowCount, input.tableOrder);
}
