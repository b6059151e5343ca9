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
// (the contacts to show go into the list), `finish` makes the cells.
template <typename Model, typename Input>
using GridReadStep = Model (*)(wxSQLite3Database&, const Input&, std::vector<LoggedContact>&);
template <typename Model, typename Input>
using GridFinishStep = void (*)(Model&, const Input&, const std::vector<LoggedContact>&);

// Both steps on a connection the caller holds.
template <typename Model, typename Input>
Model BuildGridModel(wxSQLite3Database& db, const Input& input, GridReadStep<Model, Input> read,
                     GridFinishStep<Model, Input> finish)
{
    std::vector<LoggedContact> shown;
    Model m = read(db, input, shown);
    finish(m, input, shown);
    return m;
}

// Both steps on the shared connection (ReadGridModel).
template <typename Model, typename Input>
Model BuildGridModel(const char* sourceName, int line, const Input& input, GridReadStep<Model, Input> read,
                     GridFinishStep<Model, Input> finish)
{
    std::vector<LoggedContact> shown;
    return ReadGridModel<Model>(
        sourceName, line, [&](wxSQLite3Database& db) { return read(db, input, shown); },
        [&](Model& m) { finish(m, input, shown); });
}
