#include "core/country_file.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "core/db_identity.h"
#include "core/fatal_report.h"
#include "core/file_stamp.h"
#include "core/outside_file.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/hashmap.h>
#include <wx/wxsqlite3.h>

#include <sqlite3.h>  // the primary error codes

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace {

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

}  // namespace

void TellCountryFileUnreadable(const wxString& path, bool foreign, const wxString& what)
{
    const wxString text =
        foreign ? wxString::Format(wxString::FromUTF8(texts::DxccForeign), path, what)
                : wxString::Format(wxString::FromUTF8(texts::DxccUnreadable), path, what);
    CurrentAsker().Ask(text, wxString::FromUTF8(texts::DxccCaption), AskOk | AskIconExclamation);
}

wxString ApplicationIdText(wxSQLite3Database& db)
{
    return wxString::Format(wxT("0x%08X"), static_cast<unsigned>(db.ExecuteScalar(wxT("PRAGMA application_id;"))));
}

namespace {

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
            TellCountryFileUnreadable(path, problem.foreign, problem.what);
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

}  // namespace

std::shared_ptr<const CountryIndex> CurrentCountryIndex(bool tell) { return CountryFile().Current(tell); }

void NoteCountryFileImported() { ++ImportGeneration; }

bool DxccAvailable() { return CurrentCountryIndex() != nullptr; }

void ReadCountryIndex() { CountryFile().Current(false); }

wxString DxccDbPath() { return wxFileName(wxGetCwd(), wxT("DXCC.db3")).GetFullPath(); }

CountryFileHold::CountryFileHold() { CountryFile().Hold(); }
CountryFileHold::~CountryFileHold() { CountryFile().Release(); }

bool CountryFileHeld() { return CountryFile().Holding(); }
bool FoundUnderHold(const std::string& key, wxString& country) { return CountryFile().Found(key, country); }
void RememberUnderHold(const std::string& key, const wxString& country) { CountryFile().Remember(key, country); }
