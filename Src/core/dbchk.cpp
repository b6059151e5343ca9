#include "core/dbchk.h"

#include "core/asker.h"
#include "core/contest_schema.h"
#include "core/core_texts.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/settings.h"
#include "shell/shell_state.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

namespace {

wxString T(const char* s) { return wxString::FromUTF8(s); }

void OpenForCheck(wxSQLite3Database& db, const wxString& path, bool writable)
{
    db.Open(path, wxEmptyString,
            writable ? (WXSQLITE_OPEN_READWRITE) : WXSQLITE_OPEN_READONLY);
    db.SetBusyTimeout(ContestDbBusyTimeoutMs);
}

// Creation text of a table: the first schema row of that table name (the
// table's own row comes before those of its indexes).
wxString CreationText(wxSQLite3Database& db, const char* table)
{
    wxSQLite3Statement st = db.PrepareStatement(
        "SELECT sql FROM sqlite_master WHERE tbl_name = ? ORDER BY rowid LIMIT 1;");
    st.Bind(1, wxString::FromUTF8(table));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    wxString text;
    if (rs.NextRow())
        text = rs.GetAsString(0);
    return text;
}

struct Upgrade {
    bool logTable;
    const char* column;
    const char* statement;
};

const Upgrade Upgrades[] = {
    {true, "sql_SeqNET", "ALTER TABLE contLog ADD COLUMN sql_SeqNET TEXT"},
    {true, "sql_pcMode", "ALTER TABLE contLog ADD COLUMN sql_pcMode TEXT"},
    {true, "sql_Imp", "ALTER TABLE contLog ADD COLUMN sql_Imp TEXT"},
    {true, "sql_Radio", "ALTER TABLE contLog ADD COLUMN sql_Radio TEXT"},
    {true, "sql_Edited", "ALTER TABLE contLog ADD COLUMN sql_Edited TEXT"},
    {true, "sql_txPower", "ALTER TABLE contLog ADD COLUMN sql_txPower TEXT"},
    {false, "cont_iniFile", "ALTER TABLE Contest ADD COLUMN cont_iniFile BLOB"},
    {false, "cont_SoapBox", "ALTER TABLE Contest ADD COLUMN cont_SoapBox BLOB"},
};

}  // namespace

bool ContestDatabaseExists(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return false;
    try {
        wxSQLite3Database db;
        OpenForCheck(db, path, false);
        const int tables = db.ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'table';");
        db.Close();
        return tables > 0;
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("dbchk"), __LINE__);
    }
}

DbCheck::DbCheck(const wxString& folderText, bool remote, wxString* contestName)
    : folder(folderText), isRemote(remote)
{
    folder.Trim(true);
    const wxString path = wxFileName(folder, wxT("QuonLog.db3")).GetFullPath();
    const wxString caption = T(texts::StartErrorCaption);

    if (folder.empty() || !ContestDatabaseExists(path)) {
        if (isRemote) {
            if (CurrentAsker().Ask(T(texts::NoRemoteDatabase) + folder + T(texts::StartConfigQuestion), caption,
                                   AskYesNo | AskIconError) == Answer::Yes)
                ResetConfig();
            return;
        }
        ok = true;  // made when the configuration is first saved
        return;
    }

    try {
        if (isRemote) {
            bool answeredYes = false;
            {
                wxSQLite3Database db;
                OpenForCheck(db, path, false);
                wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT cont_dbType, cont_Contest FROM Contest;");
                if (!rs.NextRow()) {
                    answeredYes = CurrentAsker().Ask(T(texts::EmptyRemoteDatabase) + folder +
                                                         T(texts::CancelLinkQuestion),
                                                     caption, AskYesNo | AskIconError) == Answer::Yes;
                } else if (rs.GetAsString(0) != wxT("Mstr")) {
                    answeredYes = CurrentAsker().Ask(T(texts::NotMasterDatabase) + folder +
                                                         T(texts::NotMasterDatabaseTail),
                                                     caption, AskYesNo | AskIconError) == Answer::Yes;
                } else {
                    ok = true;
                    if (contestName)
                        *contestName = rs.GetAsString(1);
                }
                rs.Finalize();
                db.Close();
            }
            if (answeredYes)
                ResetConfig();
            if (!ok)
                return;
        }

        ok = false;
        wxString logText, contestText;
        {
            wxSQLite3Database db;
            OpenForCheck(db, path, false);
            logText = CreationText(db, "contLog");
            contestText = CreationText(db, "Contest");
            db.Close();
        }

        // A database without the log table gets it at the next save; only a
        // log table of another revision is refused.
        if (!logText.empty() && !logText.Contains(wxString::FromUTF8(LogRevisionColumn))) {
            const wxString version = logText.Contains(wxT("sql_1")) ? wxT("Ver4.1") : wxT("Unknown!");
            const wxString message =
                wxString::Format(wxT("%s\n%s\n\n%s%s\n\n%s\n\n%s"), T(texts::RevisionLine1), T(texts::RevisionLine2),
                                 T(texts::RevisionLine3), version, T(texts::RevisionLine4),
                                 wxT("         ") + T(texts::SupportEmail));
            CurrentAsker().Ask(message, caption, AskOk | AskIconError);
            return;
        }

        for (const Upgrade& u : Upgrades) {
            const wxString& text = u.logTable ? logText : contestText;
            if (text.empty() || text.Contains(wxString::FromUTF8(u.column)))
                continue;
            wxSQLite3Database db;
            OpenForCheck(db, path, true);
            db.ExecuteUpdate(u.statement);
            db.Close();
        }
        if (!logText.empty()) {
            wxSQLite3Database db;
            OpenForCheck(db, path, true);
            CreateLookupIndexes(db);
            db.Close();
        }
        ok = true;
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("dbchk"), __LINE__);
    }
}

void DbCheck::ResetConfig()
{
    Config().Clear();
    Shell().ConfigLoaded = 0;
    Shell().ConfigFolder.clear();
    Shell().ContestFolder.clear();
    if (Shell().AppConfig) {
        Shell().AppConfig->Write(Key::SelectConfigPath, wxString());
        Shell().AppConfig->Flush();
    }
    configReset = true;
}
