#include "core/cty_import.h"

#include "core/db_identity.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Country-file names that the program knows by another spelling.  The
// Australian entities must read as in the import's list of Australian
// entities, which only AX, VK and VI prefixes may be added to.  The other
// names the program relies on ("Italy", "Alaska", "Hawaii", the Scandinavian
// entities, the United States by K and Germany by DL) are used as the
// country file gives them.  No entity of the file stands for Russian
// Antarctic bases alone (they are listed under "Antarctica"), so no name
// becomes "Russia [Antarctic]".
const std::pair<const char*, const char*> EntityNameMap[] = {
    {"Christmas Island", "Christmas Is."},
    {"Cocos (Keeling) Islands", "Cocos-Keeling Is."},
    {"Heard Island", "Heard I."},
    {"Lord Howe Island", "Lord Howe I."},
    {"Norfolk Island", "Norfolk I."},
    {"Willis Island", "Willis I."},
};

struct DxccRow {
    std::string prefix, name, continent, ituZone, cqZone;
    bool wholeCall = false;

    bool SameEntityAndZones(const DxccRow& o) const
    {
        return name == o.name && continent == o.continent && ituZone == o.ituZone && cqZone == o.cqZone;
    }
};

std::string Trim(const std::string& s)
{
    const char* blanks = " \t\r\n";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    const auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

bool ParseZone(const std::string& text, std::string& zone)
{
    const std::string t = Trim(text);
    if (t.empty() || t.size() > 3)
        return false;
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", std::atoi(t.c_str()));
    zone = buf;
    return true;
}

}  // namespace

bool StoredContinent(const std::string& text, std::string& continent)
{
    static const std::pair<const char*, const char*> map[] = {
        {"EU", "Eu"}, {"OC", "Oc"}, {"AS", "As"}, {"AF", "Af"}, {"AN", "An"}, {"NA", "NA"}, {"SA", "SA"},
    };
    const std::string t = Trim(text);
    for (const auto& m : map) {
        if (t == m.first) {
            continent = m.second;
            return true;
        }
    }
    return false;
}

namespace {

class CtyParser {
public:
    explicit CtyParser(std::string text) : text_(std::move(text)) {}

    bool Parse(std::vector<DxccRow>& rows, std::string& error);

private:
    bool ParseAlias(const std::string& token, const DxccRow& entity, DxccRow& row, std::string& error);
    std::string Where(std::size_t at) const
    {
        const auto line = std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        return "line " + std::to_string(line) + ": ";
    }
    std::size_t LineEnd(std::size_t from) const
    {
        const std::size_t eol = text_.find('\n', from);
        return eol == std::string::npos ? text_.size() : eol;
    }

    std::string text_;
};

bool CtyParser::Parse(std::vector<DxccRow>& rows, std::string& error)
{
    std::set<std::pair<std::string, std::string>> seen;
    int entities = 0;
    std::size_t pos = 0;
    while (pos < text_.size()) {
        // The entity header: one line of eight fields, each ended by ':'.
        const std::size_t headerAt = pos;
        const std::size_t eol = LineEnd(pos);
        const std::string header = text_.substr(pos, eol - pos);
        pos = eol + 1;
        if (Trim(header).empty())
            continue;

        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t colon; fields.size() < 8 && (colon = header.find(':', start)) != std::string::npos;
             start = colon + 1)
            fields.push_back(Trim(header.substr(start, colon - start)));
        if (fields.size() < 8 || !Trim(header.substr(start)).empty()) {
            error = Where(headerAt) + "entity header without its eight fields";
            return false;
        }

        DxccRow entity;
        entity.name = DxccEntityName(fields[0]);
        if (entity.name.empty() || !ParseZone(fields[1], entity.cqZone) || !ParseZone(fields[2], entity.ituZone) ||
            !StoredContinent(fields[3], entity.continent)) {
            error = Where(headerAt) + "bad name, zone or continent in the entity header";
            return false;
        }
        const bool dxccEntity = fields[7].empty() || fields[7][0] != '*';

        // The alias list, up to ';', possibly over several lines; nothing but
        // blanks may follow the ';' on its line.
        const std::size_t end = text_.find(';', pos);
        if (end == std::string::npos) {
            error = Where(headerAt) + "alias list of \"" + fields[0] + "\" not ended by ';'";
            return false;
        }
        const std::string list = text_.substr(pos, end - pos);
        const std::size_t after = LineEnd(end + 1);
        if (!Trim(text_.substr(end + 1, after - end - 1)).empty()) {
            error = Where(end) + "text after the ';' of \"" + fields[0] + "\"";
            return false;
        }
        pos = after + 1;

        ++entities;
        std::string token;
        std::istringstream aliases(list);
        while (std::getline(aliases, token, ',')) {
            token = Trim(token);
            if (token.empty())
                continue;
            DxccRow row;
            if (!ParseAlias(token, entity, row, error)) {
                error = Where(headerAt) + error;
                return false;
            }
            if (dxccEntity && seen.insert({row.prefix, row.name}).second)
                rows.push_back(row);
        }
    }
    if (entities == 0) {
        error = "no entity in the country file";
        return false;
    }
    return true;
}

bool CtyParser::ParseAlias(const std::string& token, const DxccRow& entity, DxccRow& row, std::string& error)
{
    row = entity;
    row.wholeCall = token[0] == '=';
    std::size_t i = row.wholeCall ? 1 : 0;
    const std::size_t bodyStart = i;
    while (i < token.size() && std::strchr("([<{~", token[i]) == nullptr) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        if (c <= ' ' || c >= 0x7f) {
            error = "bad character in alias \"" + token + "\"";
            return false;
        }
        ++i;
    }
    row.prefix = token.substr(bodyStart, i - bodyStart);
    if (row.prefix.empty()) {
        error = "empty alias \"" + token + "\"";
        return false;
    }
    while (i < token.size()) {
        const char open = token[i];
        const char close = open == '(' ? ')' : open == '[' ? ']' : open == '<' ? '>' : open == '{' ? '}' : '~';
        const std::size_t shut = token.find(close, i + 1);
        if (std::strchr("([<{~", open) == nullptr || shut == std::string::npos) {
            error = "bad mark in alias \"" + token + "\"";
            return false;
        }
        const std::string value = token.substr(i + 1, shut - i - 1);
        bool ok = true;
        if (open == '(')
            ok = ParseZone(value, row.cqZone);
        else if (open == '[')
            ok = ParseZone(value, row.ituZone);
        else if (open == '{')
            ok = StoredContinent(value, row.continent);
        if (!ok) {
            error = "bad override in alias \"" + token + "\"";
            return false;
        }
        i = shut + 1;
    }
    return true;
}

// The table has one column for prefixes and whole calls, and a lookup takes
// the longest match, so a whole-call row also answers for every longer call
// that begins with it.  Whole-call rows are therefore kept only where they
// say something the prefixes do not: a whole call spelled like a prefix
// gives way to the prefix (the country file's "=EF6" under Spain would make
// every EF6 call of the Balearic Islands ambiguous), and one that the
// prefixes already resolve to the same entity, continent and zones is left
// out.  A whole call of fewer than five characters is left out too: it would
// answer for the many longer calls that begin with it (the country file's
// "=KL7A", a station outside Alaska, would take every KL7A.. call of Alaska
// to the United States).  A whole call holding '/' is never looked up (the
// call-sign parser splits calls at '/'), so it is left out as well.
constexpr std::size_t MinWholeCallLength = 5;

std::vector<DxccRow> DropNeedlessWholeCalls(const std::vector<DxccRow>& rows)
{
    std::multimap<std::string, const DxccRow*> prefixes;
    for (const DxccRow& row : rows)
        if (!row.wholeCall)
            prefixes.emplace(row.prefix, &row);

    std::vector<DxccRow> kept;
    kept.reserve(rows.size());
    for (const DxccRow& row : rows) {
        if (row.wholeCall) {
            if (row.prefix.size() < MinWholeCallLength || row.prefix.find('/') != std::string::npos ||
                prefixes.count(row.prefix) != 0)
                continue;
            bool redundant = false;
            for (std::size_t n = row.prefix.size() - 1; n > 0; --n) {
                const auto range = prefixes.equal_range(row.prefix.substr(0, n));
                if (range.first == range.second)
                    continue;
                redundant = std::next(range.first) == range.second && range.first->second->SameEntityAndZones(row);
                break;
            }
            if (redundant)
                continue;
        }
        kept.push_back(row);
    }
    return kept;
}

bool ReadWholeFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad())
        return false;
    text = ss.str();
    return true;
}

bool Exec(sqlite3* db, const char* sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool WriteRows(sqlite3* db, const std::vector<DxccRow>& rows, std::string& error)
{
    if (!Exec(db, "PRAGMA journal_mode=OFF;", error) || !Exec(db, "PRAGMA synchronous=OFF;", error) ||
        !Exec(db,
              "CREATE TABLE dxccTbl (dxcc_rowId INTEGER PRIMARY KEY, dxcc_paPref TEXT, dxcc_cName TEXT, "
              "dxcc_Cont TEXT, dxcc_ituZone TEXT, dxcc_cqZone TEXT, dxcc_Type TEXT);",
              error) ||
        !Exec(db, "BEGIN;", error))
        return false;

    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone, "
                           "dxcc_Type) VALUES (?, ?, ?, ?, ?, '1');",
                           -1, &insert, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    for (const DxccRow& row : rows) {
        sqlite3_bind_text(insert, 1, row.prefix.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, row.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, row.continent.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, row.ituZone.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, row.cqZone.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            error = sqlite3_errmsg(db);
            sqlite3_finalize(insert);
            return false;
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return Exec(db, "COMMIT;", error) &&
           Exec(db, "CREATE INDEX dxcc_paPref_idx ON dxccTbl (dxcc_paPref);", error);
}

// Gives the new file the mark of this program's databases.
bool MarkCountryDatabase(const std::string& path, std::string& error)
{
    try {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(path), wxEmptyString, WXSQLITE_OPEN_READWRITE);
        MarkDbOurs(db);
        db.Close();
    } catch (const wxSQLite3Exception& e) {
        error = std::string(e.GetMessage().utf8_str());
        return false;
    }
    return true;
}

}  // namespace

std::string DxccEntityName(const std::string& countryFileName)
{
    std::string name = Trim(countryFileName);
    for (const auto& m : EntityNameMap) {
        if (name == m.first) {
            name = m.second;
            break;
        }
    }
    bool replaced = false;
    for (char& c : name) {
        if (c == '(') {
            c = '[';
            replaced = true;
        }
    }
    if (replaced)
        for (char& c : name)
            if (c == ')')
                c = ']';
    return name;
}

bool BuildDxccDatabase(const std::string& ctyPath, const std::string& dbPath, std::string* error)
{
    std::string why;
    auto fail = [&](const std::string& reason) {
        if (error)
            *error = reason;
        return false;
    };

    std::string text;
    if (!ReadWholeFile(ctyPath, text))
        return fail("cannot read " + ctyPath + ": " + std::strerror(errno));
    std::vector<DxccRow> rows;
    if (!CtyParser(text).Parse(rows, why))
        return fail(ctyPath + ": " + why);
    rows = DropNeedlessWholeCalls(rows);

    std::string tmpl = dbPath + ".XXXXXX";
    std::vector<char> tmpName(tmpl.begin(), tmpl.end());
    tmpName.push_back('\0');
    const int fd = ::mkstemp(tmpName.data());
    if (fd < 0)
        return fail("cannot create a temporary file beside " + dbPath + ": " + std::strerror(errno));
    ::close(fd);
    const std::string tmpPath = tmpName.data();

    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(tmpPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (!ok)
        why = db ? sqlite3_errmsg(db) : "out of memory";
    else
        ok = WriteRows(db, rows, why);
    if (db && sqlite3_close(db) != SQLITE_OK && ok) {
        ok = false;
        why = "cannot close the database";
    }
    if (ok)
        ok = MarkCountryDatabase(tmpPath, why);
    if (ok && ::chmod(tmpPath.c_str(), 0644) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok && std::rename(tmpPath.c_str(), dbPath.c_str()) != 0) {
        ok = false;
        why = std::string("cannot rename over the target: ") + std::strerror(errno);
    }
    if (!ok) {
        ::unlink(tmpPath.c_str());
        return fail(dbPath + ": " + why);
    }
    return true;
}
