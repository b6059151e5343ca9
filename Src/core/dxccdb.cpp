#include "core/dxccdb.h"

#include "core/arcall.h"
#include "core/fatal_report.h"
#include "core/text_field.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One candidate: the entity name, its continent in parentheses and, when the
// units digit of a non-negative flags value asks for it, the CQ (1) or ITU
// (2) zone.
wxString CandidateText(wxSQLite3ResultSet& rows, int flags)
{
    wxString name = rows.GetAsString(0);
    wxString continent = rows.GetAsString(1);
    wxString text = name.Trim(true) + wxT(" (") + continent.Trim(true) + wxT(") ");
    if (flags >= 0) {
        if (flags % 10 == 1)
            text += rows.GetAsString(3);
        else if (flags % 10 == 2)
            text += rows.GetAsString(2);
    }
    return text.Trim(true);
}

wxString TrimBoth(const wxString& text)
{
    wxString t = text;
    t.Trim(true).Trim(false);
    return t;
}

// Longest data line that is read; the rest of a longer line is ignored.
constexpr std::size_t MaxPrefixLine = 999;

// The text after the last '/' of a call, when it is "MM" or "AM": the note
// shown instead of a country.
wxString MobileNote(const wxString& call)
{
    wxString text = call;
    text.Trim(true);
    const int slash = text.Find(wxT('/'), true);
    if (slash == wxNOT_FOUND)
        return wxString();
    const wxString tail = text.Mid(slash + 1);
    if (tail == wxT("MM"))
        return wxString::FromUTF8(DXCCDB::MarineMobileText);
    if (tail == wxT("AM"))
        return wxString::FromUTF8(DXCCDB::AeronauticalMobileText);
    return wxString();
}

// A text up to and including its last ')'; empty when it has none.
wxString UpToLastParen(const wxString& text)
{
    const int at = text.Find(wxT(')'), true);
    return at == wxNOT_FOUND ? wxString() : text.Left(at + 1);
}

bool ModifiedTime(const wxString& path, struct timespec& when, int& error)
{
    struct stat st {};
    if (::stat(std::string(path.fn_str()).c_str(), &st) != 0) {
        error = errno;
        return false;
    }
    when = st.st_mtim;
    return true;
}

bool Later(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

// Country names kept for the run (GUI thread only).
std::set<wxString>& ScandinavianSet()
{
    static std::set<wxString> set;
    return set;
}
wxString UsaEntityName;
wxString GermanyEntityName;

}  // namespace

wxString DxccDbPath() { return wxFileName(wxGetCwd(), wxT("DXCC.db3")).GetFullPath(); }
wxString PrefixFilePath() { return wxFileName(wxGetCwd(), wxT("Prefix.txt")).GetFullPath(); }
wxString DxccTriggerPath() { return wxFileName(wxGetCwd(), wxT("dxcc.txt")).GetFullPath(); }

// ---------------------------------------------------------------------------
// The rules of "Prefix.txt"

bool IsPrefixMarkerLine(const std::string& line) { return line.compare(0, 20, std::string(20, '-')) == 0; }

wxString TrimPrefixTail(const wxString& text)
{
    wxString t = text;
    while (!t.empty()) {
        const wxUniChar last = t.Last();
        if (last != wxT('#') && last != wxT('.') && last != wxT('/') && last != wxT('?') && last != wxT('@'))
            break;
        t.RemoveLast();
    }
    return t;
}

bool ParsePrefixLine(const wxString& line, PrefixRecord& record)
{
    wxString fields[5];
    std::size_t from = 0;
    for (wxString& field : fields) {
        const std::size_t colon = line.find(wxT(':'), from);
        if (colon == wxString::npos)
            return false;  // fewer than five ':'
        field = TrimBoth(line.substr(from, colon - from));
        from = colon + 1;
    }
    // The comment after the fifth ':' is not read.

    wxString name = fields[1];
    if (name.Replace(wxT("("), wxT("[")) > 0)
        name.Replace(wxT(")"), wxT("]"));
    if (fields[0].empty() || name.empty() || fields[2].empty())
        return false;

    wxString continent = fields[2];
    continent.Replace(wxT("EU"), wxT("Eu"));
    continent.Replace(wxT("OC"), wxT("Oc"));
    continent.Replace(wxT("AS"), wxT("As"));
    continent.Replace(wxT("AF"), wxT("Af"));
    continent.Replace(wxT("AN"), wxT("An"));

    record.prefix = fields[0];
    record.name = name;
    record.continent = continent;
    record.ituZone = fields[3];
    record.cqZone = fields[4];
    return true;
}

bool PrefixAllowedForEntity(const wxString& prefix, const wxString& name)
{
    if (!wxString::FromUTF8(AustraliaEntities).Contains(name))
        return true;
    return wxString::FromUTF8(AustraliaPrefixes).Contains(prefix.Left(2));
}

// ---------------------------------------------------------------------------
// DXCCDB

DXCCDB::DXCCDB(bool importPrefixes, const wxString& /*callerLabel*/)
    : isAvailable(wxFileName::FileExists(DxccDbPath()))
{
    if (!isAvailable || !importPrefixes || !wxFileName::FileExists(PrefixFilePath()))
        return;

    struct timespec dbTime {}, prefixTime {};
    int error = 0;
    if (!ModifiedTime(DxccDbPath(), dbTime, error)) {
        ReportSysError(wxT("DXCCDB::DXCCDB"), DxccDbPath(), error);
        return;
    }
    if (!ModifiedTime(PrefixFilePath(), prefixTime, error)) {
        ReportSysError(wxT("DXCCDB::DXCCDB"), PrefixFilePath(), error);
        prefixTime = {};
    }
    if (Later(prefixTime, dbTime) || wxFileName::FileExists(DxccTriggerPath()))
        ImportPrefixes();
}

DXCCDB::~DXCCDB()
{
    try {
        if (insertStmt)
            insertStmt->Finalize();
        if (importDb && importDb->IsOpen())
            importDb->Close();
    } catch (const wxSQLite3Exception&) {
        // Nothing more can be done for a connection that is going away.
    }
}

bool DXCCDB::ImportPrefixes()
{
    if (!isAvailable)
        return false;
    // The file is opened before anything is deleted: without it the old
    // imported rows stay.
    {
        std::ifstream probe(std::string(PrefixFilePath().fn_str()), std::ios::in | std::ios::binary);
        if (!probe)
            return false;
    }

    bool imported = false;
    try {
        importDb = std::make_unique<wxSQLite3Database>();
        importDb->Open(DxccDbPath(), wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
        importDb->SetBusyTimeout(5000);
        insertPrepared = false;
        importDb->Begin();
        importDb->ExecuteUpdate(wxT("DELETE FROM dxccTbl WHERE dxcc_Type ='2';"));
        imported = ImportPrefixFile(PrefixFilePath(), '2');
        if (imported)
            importDb->Commit();
        else
            importDb->Rollback();
        if (insertPrepared)
            insertStmt->Finalize();
        insertStmt.reset();
        insertPrepared = false;
        importDb->Close();
        importDb.reset();
    } catch (const wxSQLite3Exception& e) {
        try {
            if (importDb && importDb->IsOpen() && !importDb->GetAutoCommit())
                importDb->Rollback();
        } catch (const wxSQLite3Exception&) {
        }
        ReportException(e, wxT("dxccdb"), __LINE__);
    }
    if (imported)
        ::unlink(std::string(DxccTriggerPath().fn_str()).c_str());  // gone already is fine
    return imported;
}

bool DXCCDB::ImportPrefixFile(const wxString& file, char type)
{
    std::ifstream in(std::string(file.fn_str()), std::ios::in | std::ios::binary);
    if (!in)
        return false;

    std::string raw;
    bool inData = false;
    while (std::getline(in, raw)) {
        if (!inData) {
            inData = IsPrefixMarkerLine(raw);  // the header ends with the start marker
            continue;
        }
        if (IsPrefixMarkerLine(raw))
            break;  // the end marker
        if (raw.size() > MaxPrefixLine)
            raw.resize(MaxPrefixLine);
        wxString line = FromLatin1(raw);
        line.Trim(true);
        if (!ParsePrefixLine(line, record))
            continue;
        ReplacePrefixRow(record.prefix, type);
    }
    return true;
}

void DXCCDB::ReplacePrefixRow(const wxString& prefixText, char type)
{
    const wxString prefix = TrimPrefixTail(prefixText);
    record.name.Trim(true);
    if (prefix.empty() || !PrefixAllowedForEntity(prefix, record.name))
        return;

    // A row of the same prefix and entity (a supplied one, or one imported
    // earlier from this file) gives way to the new one.
    wxSQLite3Statement query =
        importDb->PrepareStatement(wxT("SELECT dxcc_cName,dxcc_rowId FROM dxccTbl WHERE dxcc_paPref = ?;"));
    query.Bind(1, prefix);
    wxSQLite3ResultSet rows = query.ExecuteQuery();
    wxLongLong sameRow = -1;
    while (rows.NextRow()) {
        wxString name = rows.GetAsString(0);
        if (name == record.name) {
            sameRow = rows.GetInt64(1);
            break;
        }
    }
    rows.Finalize();
    query.Finalize();
    if (sameRow >= 0) {
        wxSQLite3Statement remove = importDb->PrepareStatement(wxT("DELETE FROM dxccTbl WHERE dxcc_rowId = ?;"));
        remove.Bind(1, sameRow);
        remove.ExecuteUpdate();
        remove.Finalize();
    }

    if (!insertPrepared) {
        insertStmt = std::make_unique<wxSQLite3Statement>(importDb->PrepareStatement(
            wxT("INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone, dxcc_Type) "
                "VALUES (?, ?, ?, ?, ?, ?);")));
        insertPrepared = true;
    }
    insertStmt->Bind(1, prefix);
    insertStmt->Bind(2, record.name);
    insertStmt->Bind(3, record.continent);
    insertStmt->Bind(4, record.ituZone);
    insertStmt->Bind(5, record.cqZone);
    insertStmt->Bind(6, wxString(wxUniChar(type)));
    insertStmt->ExecuteUpdate();
    insertStmt->Reset();
}

wxArrayString DXCCDB::CountryCandidates(const wxString& call, int flags, std::size_t limit)
{
    wxArrayString found;
    if (!isAvailable)
        return found;

    const arCall parsed(call);
    wxString key = parsed.GetPrefix().empty() ? parsed.GetBaseCall() : parsed.GetPrefix();
    try {
        wxSQLite3Database db;
        db.Open(DxccDbPath(), wxEmptyString, WXSQLITE_OPEN_READONLY);
        db.SetBusyTimeout(5000);
        wxSQLite3Statement query = db.PrepareStatement(
            "SELECT dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone FROM dxccTbl WHERE dxcc_paPref = ? "
            "ORDER BY dxcc_cName;");
        // Longest prefix first: VK3ABC tries VK3ABC, VK3AB, VK3A, VK3 and VK.
        for (key.Trim(true); !key.empty(); key.RemoveLast().Trim(true)) {
            query.Bind(1, key);
            bool any = false;
            {
                wxSQLite3ResultSet rows = query.ExecuteQuery();
                while (rows.NextRow()) {
                    any = true;
                    if (found.size() >= limit)
                        break;
                    found.Add(CandidateText(rows, flags));
                }
            }
            query.Reset();
            if (any)
                break;
        }
        query.Finalize();
        db.Close();
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("dxccdb"), __LINE__);
    }
    return found;
}

wxString DXCCDB::LookupCountry(const wxString& call, int flags)
{
    if (!isAvailable)
        return wxString();

    const wxString note = MobileNote(call);
    if (!note.empty())
        return note;

    wxString text = call;
    text.Trim(true);
    const wxArrayString found = CountryCandidates(text, flags, 2);
    if (found.size() == 1)
        return found[0];
    if (found.size() > 1 && flags < 0 && found[0].Contains(wxT("Italy")))
        return found[0];
    return wxString();
}

CountryControlsPlan DXCCDB::PlanCountryControls(const wxString& call, const wxString& current, int contest, int mode)
{
    CountryControlsPlan plan;
    countryText = UpToLastParen(current);
    plan.label = wxString::FromUTF8(mode >= 10 ? HomeCountryLabel : QsoCountryLabel);

    // A station at sea or in the air has no country.  The note replaces
    // whatever the slots showed before, so no older control stays beneath it.
    const wxString note = MobileNote(call);
    if (!note.empty()) {
        plan.shown = CountryControlsPlan::Shown::Text;
        plan.text = note;
        plan.textOffsetX = 0;
        plan.boldFont = true;
        countryText = note;
        return plan;
    }
    if (!isAvailable)
        return plan;  // the slots keep what they show

    for (wxString& c : candidates)
        c.clear();
    const wxArrayString found = CountryCandidates(call, mode, MaxCandidates);
    int n = 0;
    std::size_t longest = 0;
    for (const wxString& c : found) {
        candidates[n++] = c;
        longest = std::max(longest, c.length());
    }

    // Russian Antarctic bases share their prefix with Russia: outside
    // contest 19 they are not offered beside another entity.
    if (n >= 2 && contest != 19) {
        for (int i = 0; i < n; ++i) {
            if (candidates[i].Left(18) == wxT("Russia [Antarctic]")) {
                for (int j = i; j + 1 < MaxCandidates; ++j)
                    candidates[j] = candidates[j + 1];
                candidates[MaxCandidates - 1].clear();
                --n;
                break;
            }
        }
    }

    plan.boldFont = longest < 25;
    plan.itemCount = n;
    for (int i = 0; i < MaxCandidates; ++i)
        plan.items[i] = candidates[i];

    if (n > 1 && mode < 0) {
        plan.shown = CountryControlsPlan::Shown::Text;
        plan.textOffsetX = 5;
        for (const wxString& c : candidates)
            if (!c.empty())
                plan.text += c + wxT("\n");
        countryText = plan.text;
    } else if (n > 1) {
        plan.shown = mode >= 10 ? CountryControlsPlan::Shown::Choice : CountryControlsPlan::Shown::Radio;
        // The current country is found again by its text up to its last
        // ')'; without a match the first item is selected (a radio box
        // always has one selected).
        plan.selection = 0;
        if (!countryText.empty()) {
            for (int i = 0; i < n; ++i) {
                if (UpToLastParen(candidates[i]) == countryText) {
                    plan.selection = i;
                    break;
                }
            }
        }
        countryText = candidates[plan.selection];
    } else {
        plan.shown = CountryControlsPlan::Shown::Text;
        plan.textOffsetX = 5;
        plan.text = candidates[0];
        countryText = plan.text;
    }
    return plan;
}

// ---------------------------------------------------------------------------
// Country names

bool IsScandinavian(const wxString& call, wxString* entity)
{
    if (entity)
        entity->clear();
    DXCCDB db(false, wxEmptyString);
    // Without the country database no country is known, and none is
    // Scandinavian.  The set is filled once the database is there.
    if (!db.IsAvailable())
        return false;

    std::set<wxString>& set = ScandinavianSet();
    if (set.empty()) {
        for (const char* prefix : {"JW", "JX", "LA", "OH", "OH0", "OJ0", "OX", "OY", "OZ", "SM", "TF"}) {
            const wxString country = db.LookupCountry(wxString::FromUTF8(prefix), 0);
            if (!country.empty())  // an unknown prefix must not make every unknown call Scandinavian
                set.insert(country);
        }
    }
    const wxString country = db.LookupCountry(call, 0);
    if (country.empty() || set.count(country) == 0)
        return false;
    if (entity)
        *entity = country;
    return true;
}

wxString ShortCountryName(const wxString& name)
{
    if (UsaEntityName.empty()) {
        DXCCDB db(false, wxT("MapName"));
        if (db.IsAvailable()) {
            auto entityName = [&db](const char* prefix) {
                wxString text = db.LookupCountry(wxString::FromUTF8(prefix), -1);
                const int paren = text.Find(wxT('('));
                if (paren != wxNOT_FOUND)
                    text = text.Left(paren);
                return text.Trim(true);
            };
            UsaEntityName = entityName("K");
            GermanyEntityName = entityName("DL");
        }
    }
    wxString text = name;
    text.Trim(true);
    if (!text.empty()) {
        if (text == UsaEntityName)
            return wxT("U.S.A");
        if (text == GermanyEntityName)
            return wxT("Germany");
    }
    return text;
}

void ResetCountryNameCaches()
{
    ScandinavianSet().clear();
    UsaEntityName.clear();
    GermanyEntityName.clear();
}
