#include "core/shiredb.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "core/fatal_report.h"
#include "core/file_stamp.h"
#include "core/loctrs.h"
#include "core/outside_file.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

// The verdict on the file, kept while it stays as it was.
struct ShireFile {
    bool known = false;
    bool exists = false;
    FileStamp stamp;
    ShireDbState state = ShireDbState::Missing;
    wxString problem;  // for Damaged
    bool told = false;  // the damage of this state was told
};

std::mutex fileMutex;
ShireFile shireFile;
// Counts the verdicts made on the file: a reader that opened it under one
// verdict opens it again after another.
unsigned shireFileGeneration = 0;

// Opens and checks the file; the state and, when damaged, why.
ShireDbState CheckFile(const wxString& where, wxString& problem)
{
    if (KindOfDatabasePath(where) == DatabasePathKind::NotAFile) {
        // SQLite would wait on a pipe.
        problem = wxString::FromUTF8(texts::OutsideFileNotRegular);
        return ShireDbState::Damaged;
    }
    try {
        wxSQLite3Database db;
        db.Open(ShireDbFile, wxEmptyString, WXSQLITE_OPEN_READONLY);
        {
            wxSQLite3ResultSet check = db.ExecuteQuery(wxT("PRAGMA quick_check(3);"));
            wxString faults;
            while (check.NextRow()) {
                const wxString line = check.GetAsString(0);
                if (line == wxT("ok"))
                    continue;
                faults += (faults.empty() ? wxT("the file is damaged\n") : wxT("\n")) + line;
            }
            if (!faults.empty()) {
                problem = faults;
                return ShireDbState::Damaged;
            }
        }
        bool loaded = false;
        if (db.TableExists(wxT("shireTbl"))) {
            wxSQLite3ResultSet rows = db.ExecuteQuery("SELECT shire_shireCode, shire_shireName FROM shireTbl LIMIT 1;");
            loaded = rows.NextRow();
        }
        db.Close();
        return loaded ? ShireDbState::Loaded : ShireDbState::NoList;
    } catch (const wxSQLite3Exception& e) {
        problem = SqliteErrorText(e);
        return ShireDbState::Damaged;
    }
}

wxString ShireDbPath() { return wxFileName(wxFileName::GetCwd(), ShireDbFile).GetFullPath(); }

void TellDamage(const wxString& problem)
{
    CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(texts::ShireDbUnreadable), ShireDbPath(), problem),
                       wxString::FromUTF8(texts::ShireDbCaption), AskOk | AskIconExclamation);
}

// A lookup found damage the check did not: this state of the file is
// damaged from now on.
void MarkDamaged(const wxString& problem, bool tell)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> hold(fileMutex);
        shireFile.state = ShireDbState::Damaged;
        shireFile.problem = problem;
        first = !shireFile.told;
        shireFile.told = shireFile.told || tell;
    }
    if (tell && first)
        TellDamage(problem);
}

}  // namespace

void ResetShireDbNotice()
{
    shireNoticeGiven = false;
    std::lock_guard<std::mutex> hold(fileMutex);
    shireFile = ShireFile();
}

namespace {

// CurrentShireDbState, and the number of the verdict it gives.
ShireDbState ShireDbStateNow(bool tellDamage, unsigned* generation)
{
    // Asked for every code a pass looks up: the file is found as the
    // database opens it, in the working folder, and its full path is made
    // only when it must be checked again.
    static const std::string fileName(ShireDbFile.fn_str());
    FileStamp stamp;
    const bool exists = StampOfFile(fileName.c_str(), stamp);
    ShireDbState state;
    wxString problem;
    bool tell = false;
    {
        std::lock_guard<std::mutex> hold(fileMutex);
        if (!shireFile.known || exists != shireFile.exists || stamp != shireFile.stamp) {
            shireFile = ShireFile();
            shireFile.known = true;
            shireFile.exists = exists;
            shireFile.stamp = stamp;
            shireFile.state =
                exists ? CheckFile(ShireDbPath(), shireFile.problem) : ShireDbState::Missing;
            ++shireFileGeneration;
        }
        state = shireFile.state;
        if (generation)
            *generation = shireFileGeneration;
        problem = shireFile.problem;
        if (state == ShireDbState::Damaged && tellDamage && !shireFile.told) {
            shireFile.told = true;
            tell = true;
        }
    }
    // Told outside the lock: a lookup made while the message shows finds
    // the state known and says nothing more.
    if (tell)
        TellDamage(problem);
    return state;
}

}  // namespace

ShireDbState CurrentShireDbState(bool tellDamage) { return ShireDbStateNow(tellDamage, nullptr); }

struct ShireCodeReader::Connection {
    wxSQLite3Database db;
    wxSQLite3Statement query;
    unsigned generation = 0;  // of the verdict the file was opened under
};

ShireCodeReader::ShireCodeReader() = default;
ShireCodeReader::~ShireCodeReader() = default;

int ShireCodeReader::Lookup(const wxString& code, wxString* name)
{
    wxString trimmed = code;
    trimmed.Trim(true);
    if (trimmed.length() < 3)
        return 0;
    if (trimmed.length() > 3)
        return -1;

    // The reference file is supplied with the program: read it, never make it.
    unsigned generation = 0;
    switch (ShireDbStateNow(true, &generation)) {
    case ShireDbState::Missing:
    case ShireDbState::NoList:
        TellShireDbMissing();
        connection_.reset();
        return -1;
    case ShireDbState::Damaged:
        connection_.reset();
        return -1;
    case ShireDbState::Loaded:
        break;
    }
    int found = -1;
    try {
        if (connection_ && connection_->generation != generation)
            connection_.reset();  // the file changed since it was opened
        if (!connection_) {
            auto opened = std::make_unique<Connection>();
            opened->db.Open(ShireDbFile, wxEmptyString, WXSQLITE_OPEN_READONLY);
            opened->query =
                opened->db.PrepareStatement(wxT("SELECT shire_shireName FROM shireTbl WHERE shire_shireCode = ?;"));
            // One read from the first lookup to the last: the file is locked
            // and checked for changes once, not at every code of a pass.
            opened->db.Begin(WXSQLITE_TRANSACTION_DEFERRED);
            opened->generation = generation;
            connection_ = std::move(opened);
        }
        wxSQLite3Statement& query = connection_->query;
        query.Reset();
        query.Bind(1, code);
        wxSQLite3ResultSet rows = query.ExecuteQuery();
        if (rows.NextRow()) {
            found = 1;
            if (name)
                *name = rows.IsNull(0) ? wxString() : rows.GetAsString(0);
        }
    } catch (const wxSQLite3Exception& e) {
        // Damage past the check (or a file changed under the lookup): the
        // program goes on as without the list.
        connection_.reset();
        MarkDamaged(SqliteErrorText(e), true);
        return -1;
    }
    return found;
}

int LookupShireName(wxString code, wxString* name)
{
    ShireCodeReader reader;
    return reader.Lookup(code, name);
}

ShireDbState ReadShireTable(bool byCode, std::vector<ShireRow>& rows)
{
    rows.clear();
    const ShireDbState state = CurrentShireDbState(true);
    if (state != ShireDbState::Loaded)
        return state;
    std::vector<ShireRow> read;
    try {
        wxSQLite3Database db;
        db.Open(ShireDbFile, wxEmptyString, WXSQLITE_OPEN_READONLY);
        db.SetBusyTimeout(5000);
        wxSQLite3ResultSet found = db.ExecuteQuery(
            byCode ? wxT("SELECT shire_shireCode, shire_shireName, shire_stateName FROM shireTbl "
                         "ORDER BY shire_stateId,shire_shireCode")
                   : wxT("SELECT shire_shireCode, shire_shireName, shire_stateName FROM shireTbl "
                         "ORDER BY shire_stateId,shire_shireName"));
        while (found.NextRow()) {
            ShireRow row;
            row.code = found.GetAsString(0);
            row.name = found.GetAsString(1);
            row.state = found.GetAsString(2);
            read.push_back(row);
        }
        found.Finalize();
        db.Close();
    } catch (const wxSQLite3Exception& e) {
        // Damage past the check: nothing of the list is shown.
        MarkDamaged(SqliteErrorText(e), true);
        return ShireDbState::Damaged;
    }
    rows.swap(read);
    return state;
}

bool ShireListLoaded() { return CurrentShireDbState(false) == ShireDbState::Loaded; }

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
