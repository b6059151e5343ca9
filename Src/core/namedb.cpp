#include "core/namedb.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/clock.h"
#include "core/core_texts.h"
#include "core/db_identity.h"
#include "core/file_replace.h"
#include "core/file_stamp.h"
#include "core/number_text.h"
#include "core/outside_file.h"
#include "core/text_field.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace {

const wxString NameTextFile = wxT("Name.txt");

const char* const StartLine = "BEGIN NAME DATA.";  // the first 16 characters
const char* const EndLine = "END NAME DATA.";      // the first 14 characters

// The columns every reader and writer of the names table relies on.
const char* const NameColumns[] = {"name_rowId", "name_CallSign", "name_OpName", "name_QTH", "name_MdnLctr"};

wxString Utf8(const char* text) { return wxString::FromUTF8(text); }

// ---------------------------------------------------------------------------
// What the program knows about the file: its verdict, kept while the file
// stays as it was (same inode, size and times), so that the
// look-up of every keystroke does not check the whole file again.

bool StampOf(const wxString& path, FileStamp& stamp)
{
    return StampOfFile(std::string(path.fn_str()).c_str(), stamp);
}

struct Verdict {
    FileStamp stamp;
    wxString problem;  // empty: the file can be used
    bool hasTable = false;
    bool marked = false;
};

std::map<wxString, Verdict>& Verdicts()
{
    static std::map<wxString, Verdict> verdicts;
    return verdicts;
}

// Problems already told, per file; forgotten when the file is found sound.
std::map<wxString, std::set<wxString>>& Told()
{
    static std::map<wxString, std::set<wxString>> told;
    return told;
}

void TellProblem(const wxString& path, const wxString& problem, bool always)
{
    const bool first = Told()[path].insert(problem).second;
    if (!first && !always)
        return;
    CurrentAsker().Ask(wxString::Format(Utf8(texts::NameDbUnusable), path, problem),
                       Utf8(texts::NameDatabaseCaption), AskOk | AskIconExclamation);
}

// SQLite's own words for an error ("file is not a database").
wxString ErrorText(const wxSQLite3Exception& e)
{
    const wxString message = e.GetMessage();
    const int bracket = message.Find(wxT(']'), true);
    wxString text = bracket == wxNOT_FOUND ? message : message.Mid(bracket + 1);
    if (text.StartsWith(wxT(":")))
        text = text.Mid(1);
    return TrimBoth(text);
}

bool MeansDamage(const wxSQLite3Exception& e)
{
    const int code = e.GetExtendedErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// The first finding of SQLite's structure check, on one line.
wxString FirstFinding(const wxString& report)
{
    wxArrayString lines = wxSplit(report, wxT('\n'), wxT('\0'));
    for (const wxString& line : lines) {
        const wxString t = TrimBoth(line);
        if (!t.empty() && !t.StartsWith(wxT("***")))
            return t.Left(160);
    }
    return TrimBoth(report).Left(160);
}

// Checks an open file: whose it is, what it holds, whether SQLite finds it
// sound.  Reads only.
Verdict Inspect(wxSQLite3Database& db)
{
    Verdict v;
    try {
        const DbOwner owner = ReadDbOwner(db);
        if (owner == DbOwner::Foreign) {
            v.problem = wxString::Format(Utf8(texts::NameDbForeignId), db.ExecuteScalar("PRAGMA application_id;"));
            return v;
        }
        v.marked = owner == DbOwner::Ours;

        wxString stranger;
        {
            wxSQLite3ResultSet rows = db.ExecuteQuery("SELECT type, name, tbl_name FROM sqlite_master;");
            while (rows.NextRow()) {
                const wxString type = rows.GetAsString(0), name = rows.GetAsString(1), table = rows.GetAsString(2);
                if (type == wxT("table") && name == wxT("nameTbl"))
                    v.hasTable = true;
                else if (!(type == wxT("table") && name == wxT("sqlite_sequence")) &&
                         !(type == wxT("index") && table == wxT("nameTbl")) && stranger.empty())
                    stranger = name;
            }
        }
        // An unmarked file is ours only when it is empty or holds nothing
        // but the names table.
        if (owner == DbOwner::Unmarked && !stranger.empty()) {
            v.problem = wxString::Format(Utf8(texts::NameDbForeignTables), stranger);
            return v;
        }

        {
            wxSQLite3ResultSet rows = db.ExecuteQuery("PRAGMA quick_check;");
            const wxString first = rows.NextRow() ? rows.GetAsString(0) : wxString(wxT("ok"));
            if (first != wxT("ok")) {
                v.problem = wxString::Format(Utf8(texts::NameDbDamaged), FirstFinding(first));
                return v;
            }
        }

        if (v.hasTable) {
            std::set<wxString> columns;
            wxSQLite3ResultSet rows = db.ExecuteQuery("PRAGMA table_info(nameTbl);");
            while (rows.NextRow())
                columns.insert(rows.GetAsString(1));
            for (const char* column : NameColumns) {
                if (!columns.count(Utf8(column))) {
                    v.problem = wxString::Format(Utf8(texts::NameDbNoColumn), Utf8(column));
                    return v;
                }
            }
        }
    } catch (const wxSQLite3Exception& e) {
        v.problem = ErrorText(e);
    }
    return v;
}

// ---------------------------------------------------------------------------
// The text form

bool IsEndLine(const wxString& line) { return line.StartsWith(Utf8(EndLine)); }

// One data line: false for comments, empty lines and lines without a call.
bool ParseNameLine(const wxString& line, NameEntry& entry)
{
    if (!line.empty() && (line[0] == wxT(';') || line[0] == wxT('#')))
        return false;
    if (Trimmed(line).empty())
        return false;

    // Up to four ':' fields; text after a fourth ':' is ignored.
    wxString fields[4];
    std::size_t from = 0;
    for (int i = 0; i < 4 && from <= line.length(); ++i) {
        const std::size_t colon = line.find(wxT(':'), from);
        if (colon == wxString::npos) {
            fields[i] = line.Mid(from);
            break;
        }
        fields[i] = line.Mid(from, colon - from);
        from = colon + 1;
    }
    entry.callSign = TrimBoth(fields[0].Upper());
    if (entry.callSign.empty())
        return false;
    entry.opName = TrimBoth(fields[1]);
    entry.qth = TrimBoth(fields[2]);
    entry.locator = TrimBoth(fields[3]);
    return true;
}

// A field as the import will read it back: Latin-1, no separator or line
// break inside, trimmed (the call also in capitals).  Repeated until nothing
// changes, as raising a letter may leave Latin-1.
wxString WritableField(wxString text, bool isCall)
{
    for (int pass = 0; pass < 4; ++pass) {
        wxString t = FromLatin1(ToLatin1(isCall ? text.Upper() : text));
        for (wxString::iterator it = t.begin(); it != t.end(); ++it) {
            const wxUniChar c = *it;
            if (c == wxT('\0') || c == wxT('\n') || c == wxT('\r') || c == wxT(':'))
                *it = wxT(' ');
        }
        t = TrimBoth(t);
        if (t == text)
            break;
        text = t;
    }
    return text;
}

}  // namespace

wxString NameDbPath() { return wxFileName(wxGetCwd(), wxT("Name.db3")).GetFullPath(); }

bool ReadNameTextFile(const wxString& path, const std::function<void(const NameEntry&)>& each)
{
    bool started = false;
    OutsideFileError error = OutsideFileError::None;
    // A line at a time (however long: the file's bound is the line's).
    const bool read = ReadOutsideLines(
        path, FileBound::ReferenceList, static_cast<std::size_t>(FileBound::ReferenceList),
        [&](const std::string& bytes) {
            // A NUL would end the text in the database: it counts as a blank.
            std::string raw = bytes;
            std::replace(raw.begin(), raw.end(), '\0', ' ');
            const wxString line = FromLatin1(raw);
            if (!started) {
                started = line.StartsWith(Utf8(StartLine));
                return true;
            }
            if (IsEndLine(line))
                return false;
            NameEntry entry;
            if (ParseNameLine(line, entry))
                each(entry);
            return true;
        },
        &error);
    if (!read)
        TellRefusedOutsideFile(path, error, FileBound::ReferenceList, Utf8(texts::NameDatabaseCaption));
    return read;
}

wxString NameTextLine(const NameEntry& stored, NameEntry* written)
{
    NameEntry out;
    out.callSign = WritableField(stored.callSign, true);
    if (written)
        *written = NameEntry();
    if (out.callSign.empty())
        return wxString();
    out.opName = WritableField(stored.opName, false);
    out.qth = WritableField(stored.qth, false);
    out.locator = WritableField(stored.locator, false);
    wxString line = out.callSign + wxT(":") + out.opName + wxT(":") + out.qth + wxT(":") + out.locator;
    // A call that reads as a comment or as the end line is moved off the
    // line's start; the import trims the blank away.
    if (line[0] == wxT(';') || line[0] == wxT('#') || IsEndLine(line))
        line.Prepend(wxT(" "));
    if (written)
        *written = out;
    return line;
}

// ---------------------------------------------------------------------------
// NameDB

NameDB::NameDB(bool createFromText) : path_(NameDbPath())
{
    if (KindOfDatabasePath(path_) != DatabasePathKind::Missing && !OpenExisting()) {
        if (!problem_.empty())
            TellProblem(path_, problem_, false);
        return;
    }
    if (isOpen || !createFromText || !wxFileExists(NameTextFile))
        return;
    // No names yet (no file, or one without the table): made from the text.
    if (ReadyForChange())
        ImportText(NameTextFile);
    changing_ = false;
}

NameDB::~NameDB() { Close(); }

void NameDB::Close()
{
    try {
        insertStatement.Finalize();
        if (db && db->IsOpen()) {
            if (!db->GetAutoCommit())
                db->Rollback();
            db->Close();
        }
    } catch (const wxSQLite3Exception&) {
        // Nothing more can be done for a connection that is going away.
    }
    delete db;
    db = nullptr;
    isOpen = false;
}

bool NameDB::OpenExisting()
{
    FileStamp stamp;
    if (!StampOf(path_, stamp))
        return false;
    // SQLite's open of a pipe would wait for good.
    if (KindOfDatabasePath(path_) == DatabasePathKind::NotAFile) {
        problem_ = Utf8(texts::OutsideFileNotRegular);
        return false;
    }
    Verdict& known = Verdicts()[path_];
    const bool current = known.stamp.inode != 0 && known.stamp == stamp;
    if (current && !known.problem.empty()) {
        problem_ = known.problem;
        return false;
    }
    try {
        db = new wxSQLite3Database();
        // Read-write but never created here: nothing is written unless a
        // change is asked for, and a left-over journal can be rolled back.
        db->Open(path_, wxEmptyString, WXSQLITE_OPEN_READWRITE);
        db->SetBusyTimeout(5000);
    } catch (const wxSQLite3Exception& e) {
        problem_ = ErrorText(e);  // no access, say: worth trying again next time
        Close();
        return false;
    }
    if (!current) {
        known = Inspect(*db);
        known.stamp = stamp;
    }
    if (!known.problem.empty()) {
        problem_ = known.problem;
        Close();
        return false;
    }
    Told().erase(path_);  // sound again: a later problem is told anew
    marked_ = known.marked;
    isOpen = known.hasTable;
    return true;
}

void NameDB::CreateTable()
{
    db->ExecuteUpdate(wxT("CREATE TABLE nameTbl ( name_rowId INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "name_CallSign TEXT, name_OpName TEXT, name_QTH TEXT, name_MdnLctr TEXT );"));
    db->ExecuteUpdate(wxT("CREATE INDEX  name_CallSign_Idx ON nameTbl ( name_CallSign );"));
}

bool NameDB::ReadyForChange()
{
    changing_ = true;
    if (!problem_.empty()) {
        TellProblem(path_, problem_, true);
        return false;
    }
    if (isOpen && marked_)
        return true;
    try {
        if (!db) {
            if (KindOfDatabasePath(path_) != DatabasePathKind::Missing) {
                if (OpenExisting())
                    return ReadyForChange();
                if (!problem_.empty())
                    TellProblem(path_, problem_, true);
                return false;
            }
            db = new wxSQLite3Database();
            db->Open(path_, wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
            db->SetBusyTimeout(5000);
        }
        db->Begin();
        if (!marked_)
            MarkDbOurs(*db);
        if (!db->TableExists(wxT("nameTbl")))
            CreateTable();
        db->Commit();
        marked_ = true;
        isOpen = true;
    } catch (const wxSQLite3Exception& e) {
        GiveUp(e);
        return false;
    }
    return true;
}

void NameDB::GiveUp(const wxSQLite3Exception& e)
{
    problem_ = ErrorText(e);
    Close();
    FileStamp stamp;
    if (MeansDamage(e) && StampOf(path_, stamp)) {
        Verdict& known = Verdicts()[path_];
        known = Verdict();
        known.stamp = stamp;
        known.problem = problem_;
    }
    TellProblem(path_, problem_, changing_);
}

bool NameDB::ImportText(const wxString& path)
{
    // Into the database this object opened (or made), never a new one.
    if (!db || !ReadyForChange())
        return false;
    bool opened = false;
    try {
        insertStatement = db->PrepareStatement(
            wxT("INSERT INTO nameTbl ( name_CallSign, name_OpName, name_QTH, name_MdnLctr ) VALUES ( ?, ?, ?, ? );"));
        wxSQLite3Statement count = db->PrepareStatement(wxT("SELECT COUNT (*) FROM nameTbl WHERE name_CallSign = ?;"));
        // One transaction for the whole file: a large import stays quick.
        db->Begin();
        opened = ReadNameTextFile(path, [&](const NameEntry& entry) {
            callSign = entry.callSign;
            opName = entry.opName;
            qth = entry.qth;
            locator = entry.locator;
            count.Bind(1, callSign);
            wxSQLite3ResultSet rows = count.ExecuteQuery();
            const bool known = rows.NextRow() && rows.GetInt(0) > 0;
            count.Reset();
            if (known)
                return;
            insertStatement.Bind(1, callSign);
            insertStatement.Bind(2, opName);
            insertStatement.Bind(3, qth);
            insertStatement.Bind(4, locator);
            insertStatement.ExecuteUpdate();
            insertStatement.Reset();
        });
        db->Commit();
        count.Finalize();
        insertStatement.Finalize();
    } catch (const wxSQLite3Exception& e) {
        GiveUp(e);
        return false;
    }
    return opened;
}

wxString NameDB::Lookup(const wxString& call, bool withQth)
{
    if (!isOpen)
        return wxString();
    wxString name, place, square;
    try {
        wxSQLite3Statement query = db->PrepareStatement(
            wxT("SELECT name_OpName, name_QTH, name_MdnLctr FROM nameTbl WHERE name_CallSign = ?;"));
        query.Bind(1, call);
        wxSQLite3ResultSet rows = query.ExecuteQuery();
        if (rows.NextRow()) {
            name = rows.GetAsString(0);
            place = rows.GetAsString(1);
            square = rows.GetAsString(2);
        }
        rows.Finalize();
        query.Finalize();

        if (name.empty()) {
            // A portable or mobile call without a name of its own: the name
            // of its base call.
            const arCall parsed(call);
            if (!parsed.prefix.empty()) {
                wxSQLite3Statement base =
                    db->PrepareStatement(wxT("SELECT name_OpName FROM nameTbl WHERE name_CallSign = ?;"));
                base.Bind(1, parsed.baseCall);
                wxSQLite3ResultSet baseRows = base.ExecuteQuery();
                if (baseRows.NextRow())
                    name = baseRows.GetAsString(0);
                baseRows.Finalize();
                base.Finalize();
            }
        }
    } catch (const wxSQLite3Exception& e) {
        GiveUp(e);
        return wxString();
    }
    name.Trim(true);
    if (name.empty())
        return wxString();
    wxString result = square + wxT(";") + name;
    if (withQth)
        result += wxT(";") + place;
    return result;
}

bool NameDB::ExportText(const wxString& path, int* count)
{
    if (count)
        *count = 0;
    if (!problem_.empty())
        return false;

    // Each call once, as the import keeps only the first line of a call:
    // the entry the look-up finds (the row stored under exactly that call,
    // the oldest of them) wins.
    struct Line {
        wxString call;
        int exact;
        wxLongLong rowId;
        wxString text;
    };
    std::vector<Line> lines;
    if (isOpen) {
        try {
            wxSQLite3ResultSet rows = db->ExecuteQuery(
                wxT("SELECT name_CallSign, name_OpName, name_QTH, name_MdnLctr, name_rowId FROM nameTbl;"));
            while (rows.NextRow()) {
                NameEntry stored, written;
                stored.callSign = rows.GetAsString(0);
                stored.opName = rows.GetAsString(1);
                stored.qth = rows.GetAsString(2);
                stored.locator = rows.GetAsString(3);
                const wxString text = NameTextLine(stored, &written);
                if (text.empty())
                    continue;  // no call: the import could not read it back
                lines.push_back({written.callSign, stored.callSign == written.callSign ? 0 : 1, rows.GetInt64(4),
                                 text});
            }
            rows.Finalize();
        } catch (const wxSQLite3Exception& e) {
            GiveUp(e);
            return false;
        }
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::tie(a.call, a.exact, a.rowId) < std::tie(b.call, b.exact, b.rowId);
    });
    lines.erase(std::unique(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.call == b.call; }),
                lines.end());

    std::string body;
    for (const Line& line : lines)
        body += ToLatin1(line.text) + "\n";
    const int rowCount = static_cast<int>(lines.size());

    const UtcTime now = UtcFromMillis(CurrentClock().NowMillis());
    const wxString stamp = wxString::Format(wxT("%04d-%02d-%02d %02d:%02d:%02d"), now.year, now.month, now.day,
                                            now.hour, now.minute, now.second);
    std::string text = ToLatin1(wxString::Format(wxT("Exported  %d  records on:  %s\n\n"), rowCount, stamp));
    text += "BEGIN NAME DATA. " + std::string(44, '-') + "\n\n";
    text += body;
    text += "\n\nEND NAME DATA. " + std::string(46, '-') + "\n";

    if (!ReplaceFileWhole(path, text))
        return false;
    if (count)
        *count = rowCount;
    return true;
}
