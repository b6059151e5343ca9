/*
 * Splits list texts, reads one text column of the Contest table, and checks or stores the locator
 * list. Reading goes from SplitActivatedLocators through ReadActivatedLocators to
 * ReadContestListColumn; LocatorSet works the other way, from text to pieces to the stored column.
 * Both database loops try again while the error is a busy one and AskRetryBusy agrees; any other
 * wxSQLite3Exception goes to ReportException.
 */
#include "core/loctrs.h"

#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/globls.h"
#include "core/shell_state.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

namespace {

// Writes only the row with cont_RowId 1; where there is no such row, the update changes nothing
// and raises no error.
const char* const StoreLocatorsSql =
    "UPDATE Contest SET                 cont_Locators = ?                       WHERE cont_RowId = 1;";

bool IsListSeparator(wxUniChar c) { return c == wxT(' ') || c == wxT(',') || c == wxT(';'); }

}  // namespace

wxArrayString SplitListText(const wxString& text)
{
    wxArrayString pieces;
    wxString piece;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        if (IsListSeparator(*it)) {
            pieces.Add(piece);
            piece.clear();
        } else {
            piece += *it;
        }
    }
    // The piece still open at the end is added too: "A,,B;" gives A, an empty piece, B and an
    // empty last piece, which the loop below removes.
    pieces.Add(piece);
    // Separators after the last item add nothing.
    while (!pieces.IsEmpty() && pieces.Last().empty())
        pieces.RemoveAt(pieces.GetCount() - 1);
    return pieces;
}

wxString ReadContestListColumn(const wxString& folder, const char* column, const wxString& sourceName)
{
    wxString result;
    if (folder.empty())
        return result;
    // SQL cannot bind a column name as a parameter, so it goes into the text as it is: callers
    // must pass a plain column name.
    const wxString query = wxString::Format(wxT("SELECT %s FROM Contest;"), column);
    for (;;) {
        try {
            if (folder == Shell().ContestFolder) {
                // The current contest: through the shared connection, but
                // only when the database is there (a use would create it).
                if (!wxFileExists(ContestDbPath()))
                    return result;
                ContestDbUse use;
                if (use.db().TableExists(wxT("Contest"))) {
                    wxSQLite3ResultSet rows = use.db().ExecuteQuery(query);
                    // No row and a NULL column both leave the result empty; rows after the first
                    // are not read.
                    if (rows.NextRow() && !rows.IsNull(0))
                        result = rows.GetAsString(0);
                    rows.Finalize();
                }
            } else {
                const wxString path = wxFileName(folder, wxT("QuonLog.db3")).GetFullPath();
                if (!wxFileExists(path))
                    return result;
                wxSQLite3Database db;
                // Opened without the create flag, so a file that vanished since the check gives an
                // error, not a new empty database.
                db.Open(path, wxEmptyString, WXSQLITE_OPEN_READWRITE);
                db.SetBusyTimeout(ContestDbBusyTimeoutMs);
                if (db.TableExists(wxT("Contest"))) {
                    wxSQLite3ResultSet rows = db.ExecuteQuery(query);
                    if (rows.NextRow() && !rows.IsNull(0))
                        result = rows.GetAsString(0);
                    rows.Finalize();
                }
                db.Close();
            }
            return result;
        } catch (wxSQLite3Exception& e) {
            // The text may already be set when Finalize or Close throws; a retry must not return
            // it if the column is NULL by then.
            result.clear();
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, sourceName, __LINE__);
        }
    }
}

LocatorSet::LocatorSet(const wxString& text, bool save)
{
    ok = true;
    all = text.Upper();
    if (all.EndsWith(wxT(",")))
        all.RemoveLast();

    const wxArrayString tokens = SplitListText(all);
    for (const wxString& token : tokens) {
        if (IsLocator(token) || IsLocator4(token))
            continue;
        ok = false;
        bad += token + wxT("  ");
    }
    if (!ok || !save)
        return;

    for (;;) {
        try {
            ContestDbUse use;
            wxSQLite3Statement update = use.db().PrepareStatement(wxString::FromUTF8(StoreLocatorsSql));
            update.Bind(1, all);
            update.ExecuteUpdate();
            update.Finalize();
            return;
        } catch (wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("loctrs"), __LINE__);
        }
    }
}

wxString ReadActivatedLocators(const wxString& folder, wxString* copy)
{
    const wxString result = ReadContestListColumn(folder, "cont_Locators", wxT("loctrs"));
    if (copy)
        *copy = result;
    return result;
}

// Replaces whatever `locators` held; empty pieces between separators in the stored text are kept.
void SplitActivatedLocators(const wxString& folder, wxArrayString& locators)
{
    locators.Clear();
    locators = SplitListText(ReadActivatedLocators(folder));
}
