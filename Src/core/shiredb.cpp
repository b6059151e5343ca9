#include "core/shiredb.h"

#include "core/asker.h"
#include "core/fatal_report.h"
#include "core/loctrs.h"

#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

namespace {

const wxString ShireDbFile = wxT("Shire.db3");
bool shireNoticeGiven = false;

// The feature degrades: every code counts as unknown.  Said once per run.
void TellShireDbMissing()
{
    if (shireNoticeGiven)
        return;
    shireNoticeGiven = true;
    CurrentAsker().Ask(wxString::FromUTF8(texts::ShireDbMissing), wxString::FromUTF8(texts::ShireDbCaption),
                       AskOk | AskIconExclamation);
}

}  // namespace

void ResetShireDbNotice() { shireNoticeGiven = false; }

int LookupShireName(wxString code, wxString* name)
{
    wxString trimmed = code;
    trimmed.Trim(true);
    if (trimmed.length() < 3)
        return 0;
    if (trimmed.length() > 3)
        return -1;

    // The reference file is supplied with the program: read it, never make it.
    if (!wxFileExists(ShireDbFile)) {
        TellShireDbMissing();
        return -1;
    }
    int found = -1;
    try {
        wxSQLite3Database db;
        db.Open(ShireDbFile, wxEmptyString, WXSQLITE_OPEN_READONLY);
        if (!db.TableExists(wxT("shireTbl"))) {
            db.Close();
            TellShireDbMissing();
            return -1;
        }
        wxSQLite3Statement query =
            db.PrepareStatement(wxT("SELECT shire_shireName FROM shireTbl WHERE shire_shireCode = ?;"));
        query.Bind(1, code);
        wxSQLite3ResultSet rows = query.ExecuteQuery();
        if (rows.NextRow()) {
            found = 1;
            if (name)
                *name = rows.IsNull(0) ? wxString() : rows.GetAsString(0);
        }
        rows.Finalize();
        query.Finalize();
        db.Close();
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("vkshir"), __LINE__);
    }
    return found;
}

bool ShireListLoaded()
{
    if (!wxFileExists(ShireDbFile))
        return false;
    try {
        wxSQLite3Database db;
        db.Open(ShireDbFile, wxEmptyString, WXSQLITE_OPEN_READONLY);
        bool loaded = false;
        if (db.TableExists(wxT("shireTbl"))) {
            wxSQLite3ResultSet rows = db.ExecuteQuery("SELECT 1 FROM shireTbl LIMIT 1;");
            loaded = rows.NextRow();
            rows.Finalize();
        }
        db.Close();
        return loaded;
    } catch (wxSQLite3Exception&) {
        // A file that is no database is no list either.
        return false;
    }
}

wxString ReadActivatedShires(const wxString& folder, wxString* copy)
{
    const wxString result = ReadContestListColumn(folder, "cont_Shires", wxT("shiredb"));
    if (copy)
        *copy = result;
    return result;
}

void SplitActivatedShires(const wxString& folder, wxArrayString& shires)
{
    shires.Clear();
    shires = SplitListText(ReadActivatedShires(folder));
}
