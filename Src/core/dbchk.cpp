#include "core/dbchk.h"

#include "core/asker.h"
#include "core/contest_schema.h"
#include "core/core_texts.h"
#include "core/db_identity.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/file_stamp.h"
#include "core/number_text.h"
#include "core/outside_file.h"
#include "core/settings.h"
#include "core/shell_state.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <sqlite3.h>  // the primary error codes

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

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

// The columns of our two tables, as their creation statements make them.
struct OurColumns {
    wxArrayString contest, log;
};

const OurColumns& Ours()
{
    static const OurColumns columns = [] {
        OurColumns c;
        wxSQLite3Database db;
        db.Open(wxT(":memory:"));
        db.ExecuteUpdate(ContestTableSql());
        db.ExecuteUpdate(LogTableSql());
        for (auto [table, names] : {std::pair<const char*, wxArrayString*>{"Contest", &c.contest},
                                    std::pair<const char*, wxArrayString*>{"contLog", &c.log}}) {
            wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(wxT("PRAGMA table_info(%s);"), table));
            while (rs.NextRow())
                names->Add(rs.GetAsString(1));
        }
        db.Close();
        return c;
    }();
    return columns;
}

// Every column of `table` is one of `known`.
bool ColumnsKnown(wxSQLite3Database& db, const wxString& table, const wxArrayString& known)
{
    wxSQLite3Statement st = db.PrepareStatement("SELECT name FROM pragma_table_info(?);");
    st.Bind(1, table);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        if (known.Index(rs.GetAsString(0)) == wxNOT_FOUND)
            return false;
    return true;
}

bool IsLogChangesTrigger(const wxString& name)
{
    for (const char* ours : LogChangesTriggers)
        if (name == wxString::FromUTF8(ours))
            return true;
    for (const char* ours : LogBeforeTriggers)
        if (name == wxString::FromUTF8(ours))
            return true;
    return false;
}

// An unmarked database is ours when it holds our tables and nothing else
// (SQLite's own tables and indexes aside), each with none but our columns.
// A log table of an older revision of ours ("sql_1", no revision marker)
// counts as ours too: the revision test refuses it with its own message.
bool OnlyOurTables(wxSQLite3Database& db)
{
    wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT type, name, sql FROM sqlite_master;");
    while (rs.NextRow()) {
        const wxString type = rs.GetAsString(0);
        const wxString name = rs.GetAsString(1);
        if (type == wxT("index"))
            continue;
        if (type == wxT("trigger") && IsLogChangesTrigger(name))
            continue;
        if (type != wxT("table"))
            return false;  // views and other triggers are none of ours
        if (name.StartsWith(wxT("sqlite_")))
            continue;
        if (name == wxT("contLog")) {
            const wxString text = rs.GetAsString(2);
            const bool olderRevision =
                !text.Contains(wxString::FromUTF8(LogRevisionColumn)) && text.Contains(wxT("sql_1"));
            if (!olderRevision && !ColumnsKnown(db, name, Ours().log))
                return false;
        } else if (name == wxT("Contest")) {
            if (!ColumnsKnown(db, name, Ours().contest))
                return false;
        } else if (name != wxString::FromUTF8(LogChangesTable) && name != wxString::FromUTF8(LogBeforeTable) &&
                   name != wxString::FromUTF8(LogBeforeFromTable)) {
            return false;
        }
    }
    return true;
}

// SQLite's own words in an exception's message (after "[code]: ").
wxString SqliteWords(const wxSQLite3Exception& e)
{
    const wxString message = e.GetMessage();
    const int bracket = message.Find(wxT(']'), true);
    wxString text = bracket == wxNOT_FOUND ? message : message.Mid(bracket + 1);
    if (text.StartsWith(wxT(":")))
        text = text.Mid(1);
    return text.Trim(false).Trim(true);
}

}  // namespace

ContestDbInspection InspectContestDatabase(const wxString& path, bool integrityKnown)
{
    ContestDbInspection found;
    // SQLite's open of a pipe would wait for good.
    const DatabasePathKind pathKind = KindOfDatabasePath(path);
    if (pathKind == DatabasePathKind::NotAFile) {
        found.kind = ContestDbKind::Unusable;
        found.detail = T(texts::DatabaseNotAFile);
        return found;
    }
    // Every store needs the folder too: the journal and DB3.loc are made
    // there, and so is a missing database at the start.  Asked for this
    // user, as the program runs.
    const std::string folder(wxFileName(path).GetPath().fn_str());
    if (::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
        errno != ENOENT) {
        found.kind = ContestDbKind::Unusable;
        found.detail = T(texts::DatabaseFolderReadOnly);
        return found;
    }
    if (pathKind == DatabasePathKind::Missing)
        return found;  // no database yet
    try {
        wxSQLite3Database db;
        // Read-write without create: a missing file is never made, and a
        // journal left by a crash is rolled back by SQLite as at any open.
        // Nothing of ours is written.
        db.Open(path, wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_NOMUTEX);
        db.SetBusyTimeout(ContestDbBusyTimeoutMs);
        // The check reads each page once: a page cache of a few pages
        // spares the memory (and its first touch) of a large one.  The
        // connection serves this call alone, on one thread (no mutex).
        db.ExecuteUpdate("PRAGMA cache_size = -128;");

        // The first faults SQLite finds, a few lines at most.
        wxString faults;
        if (!integrityKnown) {
            wxSQLite3ResultSet rs = db.ExecuteQuery("PRAGMA quick_check(3);");
            while (rs.NextRow()) {
                const wxString line = rs.GetAsString(0);
                if (line == wxT("ok"))
                    continue;
                if (!faults.empty())
                    faults += wxT("\n");
                faults += line;
            }
        }
        if (!faults.empty()) {
            found.kind = ContestDbKind::Damaged;
            found.detail = faults;
            return found;
        }

        const DbOwner owner = ReadDbOwner(db);
        const int tables = db.ExecuteScalar(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\';");
        if (owner == DbOwner::Foreign)
            found.kind = ContestDbKind::Foreign;
        else if (tables == 0)
            found.kind = ContestDbKind::None;
        else if (owner == DbOwner::Ours)
            found.kind = ContestDbKind::Ours;
        else
            found.kind = OnlyOurTables(db) ? ContestDbKind::Unmarked : ContestDbKind::Foreign;
        // SQLite opens a file it may not write read-only, without a word:
        // the first contact stored would end the program.
        if (found.kind != ContestDbKind::Foreign && db.IsReadOnly()) {
            found.kind = ContestDbKind::Unusable;
            found.detail = T(texts::DatabaseReadOnly);
        }
        db.Close();
    } catch (wxSQLite3Exception& e) {
        if (IsBusyError(e))
            throw;
        if ((e.GetExtendedErrorCode() & 0xff) == SQLITE_READONLY) {
            // A journal to roll back in a file that may not be written.
            found.kind = ContestDbKind::Unusable;
            found.detail = T(texts::DatabaseReadOnly);
            return found;
        }
        found.kind = ContestDbKind::Damaged;
        found.detail = SqliteWords(e);
    }
    return found;
}

wxString DatabaseFileStampText(const wxString& path)
{
    FileStamp stamp;
    if (!StampOfFile(path.fn_str(), stamp))
        return wxString();
    return wxString::Format(wxT("%llu %llu %lld %lld.%09ld %lld.%09ld"),
                            static_cast<unsigned long long>(stamp.device), static_cast<unsigned long long>(stamp.inode),
                            static_cast<long long>(stamp.size), static_cast<long long>(stamp.modified.tv_sec),
                            static_cast<long>(stamp.modified.tv_nsec), static_cast<long long>(stamp.changed.tv_sec),
                            static_cast<long>(stamp.changed.tv_nsec));
}

wxString StampOfSoundDatabase(const wxString& path)
{
    const wxString before = DatabaseFileStampText(path);
    if (before.empty())
        return wxString();
    try {
        if (InspectContestDatabase(path).kind != ContestDbKind::Ours)
            return wxString();
    } catch (wxSQLite3Exception&) {
        return wxString();  // busy: another station is at work in it
    }
    return DatabaseFileStampText(path) == before ? before : wxString();
}

namespace {

// The inspection made ahead: its path and finding, written by its thread and
// read only after the thread is joined.
struct InspectionAhead {
    std::thread worker;
    std::atomic<bool> running{false};  // read while the thread works
    wxString path;
    bool made = false;
    ContestDbInspection found;

    ~InspectionAhead() { Join(); }
    void Join()
    {
        if (worker.joinable())
            worker.join();
    }
};

InspectionAhead ahead;

// The finding made ahead for `path`, when it says the database is ours and
// sound (false otherwise).  Either way the one made ahead is used up.
bool TakeInspectionAhead(const wxString& path, ContestDbInspection& found)
{
    ahead.Join();
    const bool taken = ahead.made && ahead.path == path && ahead.found.kind == ContestDbKind::Ours;
    if (taken)
        found = ahead.found;
    ahead.made = false;
    ahead.path.clear();
    return taken;
}

}  // namespace

void InspectContestDatabaseAhead(const wxString& path, const wxString& soundStamp)
{
    ForgetInspectionAhead();
    if (path.empty())
        return;
    ahead.path = wxString(path.wc_str());  // a copy of its own for the thread
    ahead.running = true;
    ahead.worker = std::thread([stamp = wxString(soundStamp.wc_str())]() {
        try {
            // The log as the program left it, sound: nothing has written
            // into it since.
            const bool leftSound = !stamp.empty() && DatabaseFileStampText(ahead.path) == stamp;
            ahead.found = InspectContestDatabase(ahead.path, leftSound);
            ahead.made = true;
        } catch (...) {
            // Busy or worse: the check on the way inspects again and says so.
        }
        ahead.running = false;
    });
}

bool InspectionAheadRunning() { return ahead.running; }

void ForgetInspectionAhead()
{
    ahead.Join();
    ahead.made = false;
    ahead.path.clear();
}

DbCheck::DbCheck(const wxString& folderText, bool remote, wxString* contestName)
    : folder(folderText), isRemote(remote)
{
    folder.Trim(true);
    const wxString path = wxFileName(folder, wxT("QuonLog.db3")).GetFullPath();
    const wxString caption = T(texts::StartErrorCaption);

    ContestDbInspection found;
    if (!folder.empty()) {
        try {
            if (!TakeInspectionAhead(path, found))
                found = InspectContestDatabase(path);
        } catch (wxSQLite3Exception& e) {
            ReportException(e, wxT("dbchk"), __LINE__);
        }
    }
    if (found.kind == ContestDbKind::Damaged) {
        CurrentAsker().Ask(wxString::Format(T(texts::DatabaseDamaged), path, found.detail), caption,
                           AskOk | AskIconError);
        return;
    }
    if (found.kind == ContestDbKind::Foreign) {
        CurrentAsker().Ask(wxString::Format(T(texts::DatabaseForeign), path), caption, AskOk | AskIconError);
        return;
    }
    if (found.kind == ContestDbKind::Unusable) {
        CurrentAsker().Ask(wxString::Format(T(texts::DatabaseUnusable), path, found.detail), caption,
                           AskOk | AskIconError);
        return;
    }
    if (found.kind == ContestDbKind::None) {
        if (isRemote) {
            if (CurrentAsker().Ask(T(texts::NoRemoteDatabase) + folder + T(texts::StartConfigQuestion), caption,
                                   AskYesNo | AskIconError) == Answer::Yes)
                ResetConfig();
            return;
        }
        ok = true;  // made when the configuration is first saved
        noDatabase = true;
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
        if (!logText.empty() || found.kind == ContestDbKind::Unmarked) {
            wxSQLite3Database db;
            OpenForCheck(db, path, true);
            if (!logText.empty()) {
                CreateLookupIndexes(db);
                CreateLogChangeTracking(db);
            }
            // Ours from before the mark: it carries the mark from now on.
            if (found.kind == ContestDbKind::Unmarked)
                MarkDbOurs(db);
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
