#include "core/dxccdb.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/core_texts.h"
#include "core/db_identity.h"
#include "core/dxprfx.h"
#include "core/fatal_report.h"
#include "core/file_stamp.h"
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

// ---------------------------------------------------------------------------
// The country file in memory.

// One entity row of a prefix: its candidate text without a zone, with the
// CQ zone and with the ITU zone ("Australia (Oc)", "Australia (Oc) 30"),
// in UTF-8 as stored, and its name as stored (the order of the entities of
// one key).  Many prefixes share these texts: the index keeps each once.
struct CountryEntry {
    const std::string* texts[3] = {};
    const std::string* name = nullptr;
};

// Every prefix and whole call of the file, exactly as stored, with its
// entity rows in name order (rows of one name in row order).
struct CountryIndex {
    std::unordered_map<std::string, std::vector<CountryEntry>> byKey;
    std::unordered_set<std::string> texts;  // what the entries point to

    CountryIndex() = default;
    CountryIndex(const CountryIndex&) = delete;
    CountryIndex& operator=(const CountryIndex&) = delete;

    const std::string* Keep(std::string text) { return &*texts.insert(std::move(text)).first; }

    const std::vector<CountryEntry>* Find(const std::string& key) const
    {
        const auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : &it->second;
    }
    const std::vector<CountryEntry>* Find(const wxString& key) const { return Find(std::string(key.utf8_str())); }

    // The entities of the longest prefix of `key` that has any, the key's
    // trailing white space left out at each length: VK3ABC tries VK3ABC,
    // VK3AB, VK3A, VK3 and VK.  Null when none has.
    const std::vector<CountryEntry>* FindLongest(wxString key) const
    {
        std::string bytes(key.utf8_str());
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
        if (ascii) {
            // One byte a character: shortened in place, no conversions.
            for (bytes.erase(bytes.find_last_not_of(" \t\n\v\f\r") + 1); !bytes.empty();
                 bytes.pop_back(), bytes.erase(bytes.find_last_not_of(" \t\n\v\f\r") + 1))
                if (const std::vector<CountryEntry>* entries = Find(bytes))
                    return entries;
            return nullptr;
        }
        for (key.Trim(true); !key.empty(); key.RemoveLast().Trim(true))
            if (const std::vector<CountryEntry>* entries = Find(key))
                return entries;
        return nullptr;
    }
};

// The candidate text of an entity row for a flags value: the units digit of
// a non-negative value chooses the CQ (1) or ITU (2) zone.
wxString CandidateText(const CountryEntry& entry, int flags)
{
    const int zone = flags >= 0 && (flags % 10 == 1 || flags % 10 == 2) ? flags % 10 : 0;
    return wxString::FromUTF8(*entry.texts[zone]);
}

// A column's text as stored (UTF-8), read as bytes; empty for NULL.
std::string ColumnText(wxSQLite3ResultSet& rows, int column)
{
    int length = 0;
    const unsigned char* bytes = rows.GetBlob(column, length);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length))
                 : std::string();
}

// The text without the trailing white space that wxString::Trim removes
// (ASCII blanks, tabs and line ends).
std::string TrimmedRight(std::string text)
{
    const std::size_t end = text.find_last_not_of(" \t\n\v\f\r");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// Counts the imports of "Prefix.txt": a change made within the same tick of
// the file system's clock is still seen.
std::atomic<unsigned> ImportGeneration{0};

// Why a file could not be used, for the operator.
struct ReadProblem {
    bool foreign = false;  // another program's mark
    wxString what;         // what is wrong (SQLite's words), or the foreign id
};

void TellUnreadable(const wxString& path, const ReadProblem& problem)
{
    const wxString text =
        problem.foreign
            ? wxString::Format(wxString::FromUTF8(texts::DxccForeign), path, problem.what)
            : wxString::Format(wxString::FromUTF8(texts::DxccUnreadable), path, problem.what);
    CurrentAsker().Ask(text, wxString::FromUTF8(texts::DxccCaption), AskOk | AskIconExclamation);
}

wxString ApplicationIdText(wxSQLite3Database& db)
{
    return wxString::Format(wxT("0x%08X"), static_cast<unsigned>(db.ExecuteScalar(wxT("PRAGMA application_id;"))));
}

// Reads the whole country table of the file at `path`, read-only.  Null, with
// the reason, when the file is no country database that can be read;
// `interrupted` is set when that is only because a write to it (an import)
// was cut short and its journal waits to be rolled back.
std::shared_ptr<const CountryIndex> ReadCountryIndexOnce(const wxString& path, ReadProblem& problem,
                                                         bool& interrupted)
{
    // SQLite's open of a pipe would wait for good.
    if (KindOfDatabasePath(path) == DatabasePathKind::NotAFile) {
        problem.what = wxString::FromUTF8(texts::OutsideFileNotRegular);
        return nullptr;
    }
    auto index = std::make_shared<CountryIndex>();
    try {
        wxSQLite3Database db;
        db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
        db.SetBusyTimeout(5000);
        if (ReadDbOwner(db) == DbOwner::Foreign) {
            problem.foreign = true;
            problem.what = ApplicationIdText(db);
            return nullptr;
        }
        {
            wxSQLite3ResultSet check = db.ExecuteQuery(wxT("PRAGMA quick_check;"));
            const wxString verdict = check.NextRow() ? check.GetAsString(0) : wxString(wxT("no answer"));
            if (verdict != wxT("ok")) {
                // The first lines of the check's findings say enough.
                const wxArrayString lines = wxSplit(verdict, wxT('\n'), 0);
                problem.what = wxT("the file is damaged");
                for (std::size_t i = 0; i < lines.size() && i < 3; ++i)
                    problem.what += wxT("\n") + lines[i];
                return nullptr;
            }
        }
        // The texts are taken as the bytes stored: some 20,000 rows become
        // texts without passing through wide strings.
        wxSQLite3ResultSet rows = db.ExecuteQuery(
            wxT("SELECT dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone FROM dxccTbl "
                "ORDER BY dxcc_rowId;"));
        // The entities of a key are put in name order as the database
        // orders texts (byte by byte), keeping row order among equal names.
        while (rows.NextRow()) {
            // Only a text equals a text key; a NULL or other value never does.
            if (rows.GetColumnType(0) != WXSQLITE_TEXT)
                continue;
            std::string name = ColumnText(rows, 1);
            const std::string base = TrimmedRight(name) + " (" + TrimmedRight(ColumnText(rows, 2)) + ") ";
            CountryEntry entry;
            entry.texts[0] = index->Keep(TrimmedRight(base));
            entry.texts[1] = index->Keep(TrimmedRight(base + ColumnText(rows, 4)));
            entry.texts[2] = index->Keep(TrimmedRight(base + ColumnText(rows, 3)));
            entry.name = index->Keep(std::move(name));
            index->byKey[ColumnText(rows, 0)].push_back(entry);
        }
        rows.Finalize();
        db.Close();
        for (auto& [key, entries] : index->byKey)
            if (entries.size() > 1)
                std::stable_sort(entries.begin(), entries.end(),
                                 [](const CountryEntry& a, const CountryEntry& b) { return *a.name < *b.name; });
    } catch (const wxSQLite3Exception& e) {
        problem.what = SqliteErrorText(e);
        interrupted = e.GetExtendedErrorCode() == SQLITE_READONLY_ROLLBACK;
        return nullptr;
    }
    return index;
}

// Lets SQLite roll back the journal of a write that was cut short (the
// program ended during an import), so the file is as its last import left
// it.  False when the file cannot be opened for that.
bool FinishInterruptedWrite(const wxString& path)
{
    try {
        wxSQLite3Database db;
        db.Open(path, wxEmptyString, WXSQLITE_OPEN_READWRITE);
        db.SetBusyTimeout(5000);
        db.ExecuteScalar(wxT("PRAGMA schema_version;"));  // the first read rolls the journal back
        db.Close();
    } catch (const wxSQLite3Exception&) {
        return false;
    }
    return true;
}

std::shared_ptr<const CountryIndex> ReadCountryIndex(const wxString& path, ReadProblem& problem)
{
    bool interrupted = false;
    std::shared_ptr<const CountryIndex> index = ReadCountryIndexOnce(path, problem, interrupted);
    if (!index && interrupted && FinishInterruptedWrite(path)) {
        problem = ReadProblem();
        index = ReadCountryIndexOnce(path, problem, interrupted);
    }
    return index;
}

// The country file of the working folder as last read, shared by every
// DXCCDB of the process.
class CountryFileCache {
public:
    // The index of "DXCC.db3" in the working folder, read again when the
    // file changed since it was last read (its state is taken before it is
    // read, so a change made while reading is seen next time); null when
    // the file is missing or cannot be read.  A file that cannot be read is
    // reported once for each state of it; without `tell` it is not, and is
    // read again (and reported) by the next call.
    std::shared_ptr<const CountryIndex> Current(bool tell = true)
    {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            if (holds_ > 0 && heldKnown_)
                return heldIndex_;
        }
        // The name is looked up in the working folder as it is now: a file
        // of another folder is another file (its device and inode), so one
        // call of the system tells every change.
        FileStamp stamp;
        const bool exists = StampOfFile("DXCC.db3", stamp);
        const unsigned generation = ImportGeneration.load();

        ReadProblem problem;
        std::shared_ptr<const CountryIndex> index;
        wxString path;
        {
            std::lock_guard<std::mutex> hold(mutex_);
            if (known_ && exists == exists_ && stamp == stamp_ && generation == generation_) {
                if (holds_ > 0) {
                    heldKnown_ = true;
                    heldIndex_ = index_;
                }
                return index_;
            }
            known_ = true;
            exists_ = exists;
            stamp_ = stamp;
            generation_ = generation;
            path = DxccDbPath();
            index_ = exists ? ReadCountryIndex(path, problem) : nullptr;
            index = index_;
        }
        // Told outside the lock: a lookup made while the message shows finds
        // the state known and says nothing more.
        if (exists && !index) {
            if (!tell) {
                std::lock_guard<std::mutex> hold(mutex_);
                if (stamp_ == stamp && generation_ == generation)
                    known_ = false;
                return index;
            }
            TellUnreadable(path, problem);
        }
        {
            std::lock_guard<std::mutex> hold(mutex_);
            if (holds_ > 0 && !heldKnown_) {
                heldKnown_ = true;
                heldIndex_ = index;
            }
        }
        return index;
    }

    bool Holding() const { return holding_.load() > 0; }
    void Hold()
    {
        ++holding_;
        std::lock_guard<std::mutex> hold(mutex_);
        ++holds_;
    }
    void Release()
    {
        std::lock_guard<std::mutex> hold(mutex_);
        --holding_;
        if (--holds_ == 0) {
            heldKnown_ = false;
            heldIndex_.reset();
            std::unordered_map<std::string, std::uint32_t>().swap(found_);
            std::vector<wxString>().swap(countries_);
            std::unordered_map<wxString, std::uint32_t, wxStringHash, wxStringEqual>().swap(countryNumbers_);
        }
    }
    // The country of a call found under the hold, by call and flags.
    bool Found(const std::string& key, wxString& country)
    {
        std::lock_guard<std::mutex> hold(mutex_);
        if (holds_ == 0)
            return false;
        const auto it = found_.find(key);
        if (it == found_.end())
            return false;
        country = countries_[it->second];
        return true;
    }
    // A pass over a log of many different calls (each worked once) would
    // hold one entry a contact: the calls remembered are bounded, and each
    // country's text is kept once.
    void Remember(const std::string& key, const wxString& country)
    {
        std::lock_guard<std::mutex> hold(mutex_);
        if (holds_ == 0 || found_.size() >= RememberedCalls)
            return;
        const auto number = countryNumbers_.try_emplace(country, static_cast<std::uint32_t>(countries_.size()));
        if (number.second)
            countries_.push_back(country);
        found_.emplace(key, number.first->second);
    }
    static constexpr std::size_t RememberedCalls = 1 << 16;

private:
    std::mutex mutex_;
    int holds_ = 0;
    std::atomic<int> holding_{0};  // the same, read without the lock
    bool heldKnown_ = false;
    std::shared_ptr<const CountryIndex> heldIndex_;
    std::unordered_map<std::string, std::uint32_t> found_;  // call and flags: the country's number
    std::vector<wxString> countries_;                        // each country found, by its number
    std::unordered_map<wxString, std::uint32_t, wxStringHash, wxStringEqual> countryNumbers_;
    bool known_ = false;
    bool exists_ = false;
    FileStamp stamp_;
    unsigned generation_ = 0;
    std::shared_ptr<const CountryIndex> index_;
};

CountryFileCache& CountryFile()
{
    static CountryFileCache cache;
    return cache;
}

std::shared_ptr<const CountryIndex> CurrentCountryIndex() { return CountryFile().Current(); }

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

void ReadCountryIndex() { CountryFile().Current(false); }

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
            const ReadProblem problem{true, ApplicationIdText(*importDb)};
            importDb->Rollback();
            release();
            TellUnreadable(path, problem);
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
        ++ImportGeneration;
        // Damage found while writing is the reference database's fault, not
        // the log's: told, and the program goes on without the import.
        const int code = e.GetErrorCode();
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            TellUnreadable(path, ReadProblem{false, SqliteErrorText(e)});
            return false;
        }
        ReportException(e, wxT("dxccdb"), __LINE__);
    }
    ++ImportGeneration;  // the rows in memory are read again at the next lookup
    if (imported)
        ::unlink(std::string(DxccTriggerPath().fn_str()).c_str());  // gone already is fine
    return imported;
}

bool DXCCDB::ImportPrefixFile(const wxString& file, char type)
{
    bool inData = false;
    // Read line by line; the rest of a longer line is passed over.
    return ReadOutsideLines(file, FileBound::ReferenceList, MaxPrefixLine, [&](const std::string& raw) {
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

bool DxccAvailable() { return CurrentCountryIndex() != nullptr; }

CountryFileHold::CountryFileHold() { CountryFile().Hold(); }
CountryFileHold::~CountryFileHold() { CountryFile().Release(); }

wxString DXCCDB::LookupCountry(const wxString& call, int flags)
{
    if (!isAvailable)
        return wxString();
    if (!CountryFile().Holding())
        return LookupCountryNow(call, flags);
    std::string key(call.utf8_str());
    key += '\n';
    key += std::to_string(flags);
    wxString country;
    if (CountryFile().Found(key, country))
        return country;
    country = LookupCountryNow(call, flags);
    CountryFile().Remember(key, country);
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
