#include "core/dxccdb.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/core_texts.h"
#include "core/db_identity.h"
#include "core/fatal_report.h"
#include "core/number_text.h"
#include "core/outside_file.h"
#include "core/text_field.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/hashmap.h>
#include <wx/wxsqlite3.h>

#include <sqlite3.h>  // the primary error codes

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The candidate text of an entity row for a flags value: the units digit of
// a non-negative value chooses the CQ (1) or ITU (2) zone.
wxString CandidateText(const CountryEntry& entry, int flags)
{
    const int zone = flags >= 0 && (flags % 10 == 1 || flags % 10 == 2) ? flags % 10 : 0;
    return wxString::FromUTF8(*entry.texts[zone]);
}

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

// The entities of a call: those of the longest prefix of its portable
// prefix, else of its home call.  Null when none has any.
const std::vector<CountryEntry>* CountryEntriesOf(const CountryIndex& index, const wxString& call)
{
    const arCall parsed(call);
    return index.FindLongest(parsed.GetPrefix().empty() ? parsed.GetBaseCall() : parsed.GetPrefix());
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

// Country names kept for the run (GUI thread only); those of the
// Scandinavian countries as their UTF-8 bytes, to be compared with the
// index's texts as they are.
std::set<std::string>& ScandinavianSet()
{
    static std::set<std::string> set;
    return set;
}
// The answers of IsScandinavian for the calls asked so far: the country
// text, empty for a call that is not Scandinavian.  They hold for one
// country index (its text of each call never changes): another index
// forgets them.  A pass asks for every contact of the log, most calls
// many times over.
struct ScandinavianAnswers {
    std::weak_ptr<const CountryIndex> index;
    std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual> byCall;

    void Forget()
    {
        index.reset();
        decltype(byCall)().swap(byCall);  // its memory goes too
    }
};
ScandinavianAnswers& ScandinavianAnswersKept()
{
    static ScandinavianAnswers answers;
    return answers;
}
// Enough for the calls of a log of 100,000 contacts (some 15 MB); past it
// the answers start again.
constexpr std::size_t MaxScandinavianAnswers = 1 << 17;
std::mutex EntityNamesLock;
wxString UsaEntityName;
wxString GermanyEntityName;

}  // namespace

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
    : isAvailable(CurrentCountryIndex() != nullptr)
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
    if ((Later(prefixTime, dbTime) || wxFileName::FileExists(DxccTriggerPath())) && ImportPrefixes())
        TellOverlongPrefixLines(PrefixFilePath());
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
    // Only into a country database that is there and can be read now (one
    // that cannot has been reported and is left as it is).
    if (!isAvailable || !CurrentCountryIndex())
        return false;
    // The file is opened before anything is deleted: without it the old
    // imported rows stay.  A file of another kind or too large is refused
    // with a message.
    {
        OutsideFile probe;
        if (!probe.Open(PrefixFilePath(), FileBound::ReferenceList)) {
            TellRefusedOutsideFile(PrefixFilePath(), probe.Error(), FileBound::ReferenceList,
                                   wxString::FromUTF8(texts::DxccCaption));
            return false;
        }
    }

    const wxString path = DxccDbPath();
    bool imported = false;
    auto release = [this]() {
        if (insertPrepared)
            insertStmt->Finalize();
        insertStmt.reset();
        insertPrepared = false;
        importDb->Close();
        importDb.reset();
    };
    try {
        importDb = std::make_unique<wxSQLite3Database>();
        // The program never makes this file: a file gone in the meantime is
        // not created empty.
        importDb->Open(path, wxEmptyString, WXSQLITE_OPEN_READWRITE);
        importDb->SetBusyTimeout(5000);
        insertPrepared = false;
        importDb->Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        const DbOwner owner = ReadDbOwner(*importDb);
        if (owner == DbOwner::Foreign) {
            const wxString mark = ApplicationIdText(*importDb);
            importDb->Rollback();
            release();
            TellCountryFileUnreadable(path, true, mark);
            return false;
        }
        if (owner == DbOwner::Unmarked)
            MarkDbOurs(*importDb);  // ours, made before the mark existed
        importDb->ExecuteUpdate(wxT("DELETE FROM dxccTbl WHERE dxcc_Type ='2';"));
        imported = ImportPrefixFile(PrefixFilePath(), '2');
        if (imported)
            importDb->Commit();
        else
            importDb->Rollback();
        release();
    } catch (const wxSQLite3Exception& e) {
        try {
            if (importDb && importDb->IsOpen() && !importDb->GetAutoCommit())
                importDb->Rollback();
            if (importDb && importDb->IsOpen())
                importDb->Close();
        } catch (const wxSQLite3Exception&) {
        }
        insertStmt.reset();
        insertPrepared = false;
        importDb.reset();
        NoteCountryFileImported();
        // Damage found while writing is the reference database's fault, not
        // the log's: told, and the program goes on without the import.
        const int code = e.GetErrorCode();
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            TellCountryFileUnreadable(path, false, SqliteErrorText(e));
            return false;
        }
        ReportException(e, wxT("dxccdb"), __LINE__);
    }
    NoteCountryFileImported();  // the rows in memory are read again at the next lookup
    if (imported)
        ::unlink(std::string(DxccTriggerPath().fn_str()).c_str());  // gone already is fine
    return imported;
}

bool DXCCDB::ImportPrefixFile(const wxString& file, char type)
{
    bool inData = false;
    // Read line by line; the rest of a longer line is passed over.
    return ReadOutsideLines(file, FileBound::ReferenceList, PrefixLineLimit, [&](const std::string& raw) {
        if (!inData) {
            inData = IsPrefixMarkerLine(raw);  // the header ends with the start marker
            return true;
        }
        if (IsPrefixMarkerLine(raw))
            return false;  // the end marker
        wxString line = FromLatin1(raw);
        line.Trim(true);
        if (ParsePrefixLine(line, record))
            ReplacePrefixRow(record.prefix, type);
        return true;
    });
}

std::vector<int> OverlongPrefixLines(const std::string& fileBytes)
{
    std::vector<int> found;
    int number = 0;
    int markers = 0;
    std::size_t from = 0;
    while (from < fileBytes.size() && markers < 2) {
        std::size_t end = fileBytes.find('\n', from);
        if (end == std::string::npos)
            end = fileBytes.size();
        const std::string line = fileBytes.substr(from, end - from);
        from = end + 1;
        ++number;
        if (IsPrefixMarkerLine(line)) {
            ++markers;  // the data lie between the first two markers
            continue;
        }
        if (markers == 1 && line.size() > PrefixLineLimit &&
            line.find_first_not_of(" \t\r\v\f", PrefixLineLimit) != std::string::npos)
            found.push_back(number);
    }
    return found;
}

bool TellOverlongPrefixLines(const wxString& path)
{
    std::string bytes;
    if (!ReadOutsideFile(path, FileBound::ReferenceList, bytes))
        return false;
    const std::vector<int> lines = OverlongPrefixLines(bytes);
    if (lines.empty())
        return false;
    wxString list = lines.size() == 1 ? wxT("line ") : wxT("lines ");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 20) {
            list += wxT(", ...");  // enough to find them
            break;
        }
        list += wxString::Format(i == 0 ? wxT("%d") : wxT(", %d"), lines[i]);
    }
    CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(texts::PrefixLongLines), path, list),
                       wxString::FromUTF8(texts::PrefixLongLinesCaption), AskOk | AskIconExclamation);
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
    const std::shared_ptr<const CountryIndex> index = CurrentCountryIndex();
    if (!index)
        return found;

    if (const std::vector<CountryEntry>* entries = CountryEntriesOf(*index, call))
        for (const CountryEntry& entry : *entries) {
            if (found.size() >= limit)
                break;
            found.Add(CandidateText(entry, flags));
        }
    return found;
}

bool DXCCDB::IsKnownPrefix(const wxString& prefix) const
{
    if (!isAvailable)
        return false;
    const std::shared_ptr<const CountryIndex> index = CurrentCountryIndex();
    return index && index->Find(prefix);
}

wxString DXCCDB::LookupCountry(const wxString& call, int flags)
{
    if (!isAvailable)
        return wxString();
    if (!CountryFileHeld())
        return LookupCountryNow(call, flags);
    std::string key(call.utf8_str());
    key += '\n';
    key += std::to_string(flags);
    wxString country;
    if (FoundUnderHold(key, country))
        return country;
    country = LookupCountryNow(call, flags);
    RememberUnderHold(key, country);
    return country;
}

wxString DXCCDB::LookupCountryNow(const wxString& call, int flags)
{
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

CountryControlsPlan DXCCDB::PlanCountryControls(const wxString& call, const wxString& current,
                                                bool offersRussianAntarctic, int mode)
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

    // Russian Antarctic bases share their prefix with Russia: unless the
    // contest asks for them they are not offered beside another entity.
    if (n >= 2 && !offersRussianAntarctic) {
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

namespace {

// The call's country as LookupCountry finds it without a zone, when it is
// one of the Scandinavian ones (a station at sea or in the air has none of
// them); else empty.  Taken from the index as it is, the text made only for
// a Scandinavian country.
wxString ScandinavianCountryOf(const CountryIndex& index, const wxString& call)
{
    if (!MobileNote(call).empty())
        return wxString();
    wxString text = call;
    text.Trim(true);
    const std::vector<CountryEntry>* entries = CountryEntriesOf(index, text);
    if (!entries || entries->size() != 1)
        return wxString();
    const std::string& country = *entries->front().texts[0];
    if (ScandinavianSet().count(country) == 0)
        return wxString();
    return wxString::FromUTF8(country);
}

}  // namespace

bool IsScandinavian(const wxString& call, wxString* entity)
{
    if (entity)
        entity->clear();
    // Without the country database no country is known, and none is
    // Scandinavian.  The set is filled once the database is there.
    const std::shared_ptr<const CountryIndex> index = CurrentCountryIndex();
    if (!index)
        return false;

    std::set<std::string>& set = ScandinavianSet();
    if (set.empty()) {
        DXCCDB db(false, wxEmptyString);
        for (const char* prefix : {"JW", "JX", "LA", "OH", "OH0", "OJ0", "OX", "OY", "OZ", "SM", "TF"}) {
            const wxString country = db.LookupCountry(wxString::FromUTF8(prefix), 0);
            if (!country.empty())  // an unknown prefix must not make every unknown call Scandinavian
                set.insert(std::string(country.utf8_str()));
        }
        ScandinavianAnswersKept().Forget();  // found against another set
    }
    ScandinavianAnswers& answers = ScandinavianAnswersKept();
    // Compared by owner: a weak pointer keeps its index's place taken, so a
    // new index never looks like the one the answers were found in.
    if (answers.index.owner_before(index) || index.owner_before(answers.index) ||
        answers.byCall.size() >= MaxScandinavianAnswers) {
        answers.Forget();
        answers.index = index;
    }
    auto kept = answers.byCall.find(call);
    if (kept == answers.byCall.end())
        kept = answers.byCall.emplace(call, ScandinavianCountryOf(*index, call)).first;
    if (kept->second.empty())
        return false;
    if (entity)
        *entity = kept->second;
    return true;
}

wxString ShortCountryName(const wxString& name)
{
    // Looked up once, outside the lock: the review's fill asks from another
    // thread too.
    wxString usa, germany;
    {
        std::lock_guard<std::mutex> hold(EntityNamesLock);
        usa = UsaEntityName;
        germany = GermanyEntityName;
    }
    if (usa.empty()) {
        DXCCDB db(false, wxT("MapName"));
        if (db.IsAvailable()) {
            auto entityName = [&db](const char* prefix) {
                wxString text = db.LookupCountry(wxString::FromUTF8(prefix), -1);
                const int paren = text.Find(wxT('('));
                if (paren != wxNOT_FOUND)
                    text = text.Left(paren);
                return text.Trim(true);
            };
            usa = entityName("K");
            germany = entityName("DL");
            std::lock_guard<std::mutex> hold(EntityNamesLock);
            UsaEntityName = usa;
            GermanyEntityName = germany;
        }
    }
    wxString text = name;
    text.Trim(true);
    if (!text.empty()) {
        if (text == usa)
            return wxT("U.S.A");
        if (text == germany)
            return wxT("Germany");
    }
    return text;
}

void ResetCountryNameCaches()
{
    ScandinavianSet().clear();
    ScandinavianAnswersKept().Forget();
    std::lock_guard<std::mutex> hold(EntityNamesLock);
    UsaEntityName.clear();
    GermanyEntityName.clear();
}
