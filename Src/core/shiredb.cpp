#include "core/shiredb.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "core/fatal_report.h"
#include "core/file_stamp.h"
#include "core/loctrs.h"
#include "core/outside_file.h"
#include "core/settings.h"
#include "core/shell_state.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

const wxString ShireDbFile = wxT("Shire.db3");

// The verdict on the file, kept while it stays as it was.
struct ShireFile {
    bool known = false;
    bool exists = false;
    FileStamp stamp;
    ShireDbState state = ShireDbState::Missing;
    bool emptyList = false;  // NoList: the shire table is there, without codes
    wxString problem;  // for Damaged
    bool told = false;  // this state was told
};

std::mutex fileMutex;
ShireFile shireFile;
// Counts the verdicts made on the file: a reader that opened it under one
// verdict opens it again after another.
unsigned shireFileGeneration = 0;

// Opens and checks the file; the state and, when damaged, why.
ShireDbState CheckFile(const wxString& where, wxString& problem, bool& emptyList)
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
            emptyList = !loaded;
        }
        db.Close();
        return loaded ? ShireDbState::Loaded : ShireDbState::NoList;
    } catch (const wxSQLite3Exception& e) {
        problem = SqliteErrorText(e);
        return ShireDbState::Damaged;
    }
}

wxString ShireDbPath() { return wxFileName(wxFileName::GetCwd(), ShireDbFile).GetFullPath(); }

// The notice for a state without a list.
wxString NoticeText(ShireDbState state, bool emptyList, const wxString& problem)
{
    if (state == ShireDbState::Damaged)
        return wxString::Format(wxString::FromUTF8(texts::ShireDbUnreadable), ShireDbPath(), problem);
    return wxString::FromUTF8(emptyList ? texts::ShireDbEmpty : texts::ShireDbMissing);
}

// A state and the file's stamp as the settings keep the last one told.
wxString ToldStateText(ShireDbState state, bool emptyList, bool exists, const FileStamp& stamp)
{
    const char* name = state == ShireDbState::Damaged ? "damaged"
                       : state == ShireDbState::Missing ? "missing"
                       : emptyList                    ? "empty"
                                                      : "notable";
    if (!exists)
        return wxString::FromAscii(name);
    return wxString::Format(wxT("%s %llu %llu %lld %lld.%09ld %lld.%09ld"), name,
                            static_cast<unsigned long long>(stamp.device), static_cast<unsigned long long>(stamp.inode),
                            static_cast<long long>(stamp.size), static_cast<long long>(stamp.modified.tv_sec),
                            static_cast<long>(stamp.modified.tv_nsec), static_cast<long long>(stamp.changed.tv_sec),
                            static_cast<long>(stamp.changed.tv_nsec));
}

// Whether an earlier run told this state (the settings of the run, when the
// program has them).
bool ToldInEarlierRun(const wxString& toldState)
{
    const Settings* settings = Shell().AppConfig;
    return settings && settings->Read(Key::ShireToldState) == toldState;
}

void KeepToldState(const wxString& toldState)
{
    if (Settings* settings = Shell().AppConfig)
        settings->Write(Key::ShireToldState, toldState);
}

// Tells a state without a list, and keeps it as told.
void Tell(const wxString& notice, const wxString& toldState)
{
    KeepToldState(toldState);
    CurrentAsker().Ask(notice, wxString::FromUTF8(texts::ShireDbCaption), AskOk | AskIconExclamation);
}

// A lookup found damage the check did not: this state of the file is
// damaged from now on.
void MarkDamaged(const wxString& problem, bool tell)
{
    bool first = false;
    wxString toldState;
    {
        std::lock_guard<std::mutex> hold(fileMutex);
        shireFile.state = ShireDbState::Damaged;
        shireFile.problem = problem;
        toldState = ToldStateText(shireFile.state, false, shireFile.exists, shireFile.stamp);
        first = !shireFile.told && !ToldInEarlierRun(toldState);
        shireFile.told = shireFile.told || tell;
    }
    if (tell && first)
        Tell(NoticeText(ShireDbState::Damaged, false, problem), toldState);
}

}  // namespace

void ResetShireDbNotice()
{
    std::lock_guard<std::mutex> hold(fileMutex);
    shireFile = ShireFile();
}

namespace {

// CurrentShireDbState, and the number of the verdict it gives.
ShireDbState ShireDbStateNow(bool tell, unsigned* generation)
{
    // Asked for every code a pass looks up: the file is found as the
    // database opens it, in the working folder, and its full path is made
    // only when it must be checked again.
    static const std::string fileName(ShireDbFile.fn_str());
    FileStamp stamp;
    const bool exists = StampOfFile(fileName.c_str(), stamp);
    ShireDbState state;
    wxString notice, toldState;
    {
        std::lock_guard<std::mutex> hold(fileMutex);
        if (!shireFile.known || exists != shireFile.exists || stamp != shireFile.stamp) {
            shireFile = ShireFile();
            shireFile.known = true;
            shireFile.exists = exists;
            shireFile.stamp = stamp;
            shireFile.state = exists ? CheckFile(ShireDbPath(), shireFile.problem, shireFile.emptyList)
                                     : ShireDbState::Missing;
            ++shireFileGeneration;
        }
        state = shireFile.state;
        if (generation)
            *generation = shireFileGeneration;
        if (state != ShireDbState::Loaded && tell && !shireFile.told) {
            shireFile.told = true;
            toldState = ToldStateText(state, shireFile.emptyList, exists, stamp);
            if (!ToldInEarlierRun(toldState))
                notice = NoticeText(state, shireFile.emptyList, shireFile.problem);
        }
    }
    // Told outside the lock: a lookup made while the message shows finds
    // the state known and told, and says nothing more.
    if (!notice.empty())
        Tell(notice, toldState);
    return state;
}

}  // namespace

ShireDbState CurrentShireDbState(bool tell) { return ShireDbStateNow(tell, nullptr); }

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
