#include "core/namedb.h"

#include "core/file_replace.h"

#include "core/arcall.h"
#include "core/clock.h"
#include "core/fatal_report.h"
#include "core/text_field.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const wxString NameDbFile = wxT("Name.db3");
const wxString NameTextFile = wxT("Name.txt");

const char* const StartLine = "BEGIN NAME DATA.";  // the first 16 characters
const char* const EndLine = "END NAME DATA.";      // the first 14 characters

wxString TrimBoth(const wxString& text)
{
    wxString t = text;
    t.Trim(true).Trim(false);
    return t;
}

wxString TrimRight(const wxString& text)
{
    wxString t = text;
    t.Trim(true);
    return t;
}

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`; every write and the close are checked.
bool WriteFileReplacing(const wxString& path, const std::string& bytes)
{
    return ReplaceFileWhole(path, bytes);
}

}  // namespace

bool ReadNameTextFile(const wxString& path, const std::function<void(const NameEntry&)>& each)
{
    std::ifstream in(std::string(path.fn_str()), std::ios::in | std::ios::binary);
    if (!in)
        return false;

    std::string raw;
    bool started = false;
    while (std::getline(in, raw)) {
        const wxString line = FromLatin1(raw);
        if (!started) {
            started = line.StartsWith(wxString::FromUTF8(StartLine));
            continue;
        }
        if (line.StartsWith(wxString::FromUTF8(EndLine)))
            break;
        if (!line.empty() && (line[0] == wxT(';') || line[0] == wxT('#')))
            continue;
        if (TrimRight(line).empty())
            continue;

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
        NameEntry entry;
        entry.callSign = TrimBoth(fields[0].Upper());
        if (entry.callSign.empty())
            continue;
        entry.opName = TrimBoth(fields[1]);
        entry.qth = TrimBoth(fields[2]);
        entry.locator = TrimBoth(fields[3]);
        each(entry);
    }
    return true;
}

NameDB::NameDB(bool createFromText)
{
    try {
        if (wxFileExists(NameDbFile)) {
            db = new wxSQLite3Database();
            db->Open(NameDbFile, wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
            db->SetBusyTimeout(5000);
            EnsureTable();
            isOpen = true;
            return;
        }
        if (!createFromText || !wxFileExists(NameTextFile))
            return;
        db = new wxSQLite3Database();
        db->Open(NameDbFile, wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
        db->SetBusyTimeout(5000);
        EnsureTable();
        ImportText(NameTextFile);
        isOpen = true;
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("namedb"), __LINE__);
    }
}

NameDB::~NameDB()
{
    try {
        insertStatement.Finalize();
        if (db && db->IsOpen())
            db->Close();
    } catch (wxSQLite3Exception&) {
        // Closing cannot be helped further; the connection goes with the object.
    }
    delete db;
    db = nullptr;
}

// A database that holds no name table (an empty file, or one left by a
// creation that did not finish) is given one, so that it works as an empty
// name database instead of failing on every look-up.
void NameDB::EnsureTable()
{
    if (db->TableExists(wxT("nameTbl")))
        return;
    db->ExecuteUpdate(wxT("CREATE TABLE nameTbl ( name_rowId INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "name_CallSign TEXT, name_OpName TEXT, name_QTH TEXT, name_MdnLctr TEXT );"));
    db->ExecuteUpdate(wxT("CREATE INDEX  name_CallSign_Idx ON nameTbl ( name_CallSign );"));
}

bool NameDB::ImportText(const wxString& path)
{
    if (!db || !db->IsOpen())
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
    } catch (wxSQLite3Exception& e) {
        try {
            if (db->IsOpen() && !db->GetAutoCommit())
                db->Rollback();
        } catch (wxSQLite3Exception&) {
        }
        ReportException(e, wxT("namedb"), __LINE__);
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
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("namedb"), __LINE__);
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
    if (!isOpen)
        return false;
    std::string body;
    int rowCount = 0;
    try {
        wxSQLite3ResultSet rows = db->ExecuteQuery(
            wxT("SELECT name_CallSign, name_OpName, name_QTH, name_MdnLctr FROM nameTbl ORDER BY name_CallSign;"));
        while (rows.NextRow()) {
            wxString line = TrimRight(rows.GetAsString(0));
            for (int i = 1; i < 4; ++i)
                line += wxT(":") + TrimRight(rows.GetAsString(i));
            body += ToLatin1(line) + "\n";
            ++rowCount;
        }
        rows.Finalize();
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("namedb"), __LINE__);
    }

    const UtcTime now = UtcFromMillis(CurrentClock().NowMillis());
    const wxString stamp = wxString::Format(wxT("%04d-%02d-%02d %02d:%02d:%02d"), now.year, now.month, now.day,
                                            now.hour, now.minute, now.second);
    std::string text = ToLatin1(wxString::Format(wxT("Exported  %d  records on:  %s\n\n"), rowCount, stamp));
    text += "BEGIN NAME DATA. " + std::string(44, '-') + "\n\n";
    text += body;
    text += "\n\nEND NAME DATA. " + std::string(46, '-') + "\n";

    if (!WriteFileReplacing(path, text))
        return false;
    if (count)
        *count = rowCount;
    return true;
}
