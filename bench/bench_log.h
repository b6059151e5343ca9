// What the contest benchmarks share on a generated log: timing one
// operation, the bare SELECT of every row (the baseline of a re-score) and
// the bare SELECTs of a logging grid for a typed call (the baseline of a
// grid redraw).
#pragma once

#include "bench_timing.h"
#include "contests/contest_frame.h"
#include "contests/contest_table.h"
#include "core/arcall.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "scoring/scans.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

// Milliseconds one call of `op` takes.
inline double Millis(const std::function<void()>& op)
{
    using SteadyClock = std::chrono::steady_clock;
    const auto t0 = SteadyClock::now();
    op();
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t0).count();
}

// The SELECT `sql` on one connection of its own that keeps `cacheKiB` of
// the file's pages when given (0: SQLite's own); the statement is prepared
// before the clock starts, and each Run() steps it to its end, every column
// of every row read as a text.  Runs can be taken in turn with what they are
// the baseline of, so that both see the computer as it is at that moment.
class BareSelect {
public:
    BareSelect(const std::string& path, const std::string& sql, int cacheKiB = 0)
    {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        if (cacheKiB > 0)
            sqlite3_exec(db_, ("PRAGMA cache_size = -" + std::to_string(cacheKiB) + ";").c_str(), nullptr, nullptr,
                         nullptr);
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &st_, nullptr);
        columns_ = sqlite3_column_count(st_);
    }
    ~BareSelect()
    {
        sqlite3_finalize(st_);
        sqlite3_close(db_);
        if (bytes_ < 0)
            std::printf("?");
    }
    BareSelect(const BareSelect&) = delete;
    BareSelect& operator=(const BareSelect&) = delete;

    // The milliseconds of one run.
    double Run()
    {
        const double ms = Millis([&]() {
            while (sqlite3_step(st_) == SQLITE_ROW)
                for (int c = 0; c < columns_; ++c) {
                    sqlite3_column_text(st_, c);
                    bytes_ += sqlite3_column_bytes(st_, c);
                }
        });
        sqlite3_reset(st_);
        return ms;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    int columns_ = 0;
    long long bytes_ = 0;
};

// `runs` runs of such a SELECT, one after the other; each run's time.
inline std::vector<double> BareSelectRowsRuns(const std::string& path, const std::string& sql, int runs,
                                              int cacheKiB = 0)
{
    BareSelect bare(path, sql, cacheKiB);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(bare.Run());
    return times;
}

// One such run on a new connection.
inline double BareSelectRows(const std::string& path, const std::string& sql)
{
    return BareSelectRowsRuns(path, sql, 1).front();
}

// One SELECT of every row, every column touched, on a connection of its own.
inline double BareSelectAll(const std::string& path) { return BareSelectRows(path, "SELECT * FROM contLog;"); }

// A bulk INSERT with bare SQLite in one transaction, on a connection of its
// own that keeps as many pages as the program's (ContestDbCacheKiB): `sql`
// takes `columns` texts and then the key, which counts down from
// `firstKey`; `texts` holds the values as UTF-8, `columns` a row.
inline double BareInsertTexts(const std::string& path, const char* sql, const std::vector<std::string>& texts,
                              int columns, long long firstKey)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, ("PRAGMA cache_size = -" + std::to_string(ContestDbCacheKiB) + ";").c_str(), nullptr, nullptr,
                 nullptr);
    const double ms = Millis([&]() {
        sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        long long key = firstKey;
        for (std::size_t r = 0; r + columns <= texts.size(); r += columns) {
            for (int c = 0; c < columns; ++c) {
                const std::string& v = texts[r + c];
                sqlite3_bind_text(st, c + 1, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            }
            sqlite3_bind_int64(st, columns + 1, --key);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
    return ms;
}

struct Typed {
    wxString call, band;
};

// Steps through every row of a prepared statement, and resets it for its
// next use.
inline void StepAndReset(wxSQLite3Statement& st)
{
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow()) {
        }
    }
    st.Reset();
}

// The two SELECTs of the grid for a typed call on its band (or on every
// band), prepared once on the program's own connection: the contacts of the time
// window of every station whose base call begins with the typed one, then
// every contact of exactly that station.
class BareTypedGridReads {
public:
    BareTypedGridReads() : db_(ContestDbUse().db())
    {
        const wxString columns = wxString::FromUTF8(LoggedContactColumns());
        const wxString window = wxT("SELECT %s FROM contLog WHERE %ssql_zDTime >= ? AND sql_zDTime <= ? "
                                    "AND sql_homeSign >= ? AND sql_homeSign < ? "
                                    "ORDER BY sql_homeSign, sql_zDTime, sql_rowId;");
        bandWindow_ = db_.PrepareStatement(wxString::Format(window, columns, wxT("sql_Band = ? AND ")));
        window_ = db_.PrepareStatement(wxString::Format(window, columns, wxT("")));
        station_ = db_.PrepareStatement(wxString::Format(
            wxT("SELECT %s FROM contLog WHERE sql_homeSign = ? ORDER BY sql_zDTime, sql_rowId;"), columns));
    }
    ~BareTypedGridReads()
    {
        bandWindow_.Finalize();
        window_.Finalize();
        station_.Finalize();
    }
    BareTypedGridReads(const BareTypedGridReads&) = delete;
    BareTypedGridReads& operator=(const BareTypedGridReads&) = delete;

    // `base` is the base call of the typed one; `band` null for every band.
    void Read(const wxString& base, const wxString* band, const TimeRange& window)
    {
        wxSQLite3Statement& st = band ? bandWindow_ : window_;
        int n = 0;
        if (band)
            st.Bind(++n, *band);
        st.Bind(++n, window.from);
        st.Bind(++n, window.to);
        st.Bind(++n, base);
        st.Bind(++n, base + wxUniChar(0x10FFFF));
        StepAndReset(st);
        station_.Bind(1, base);
        StepAndReset(station_);
    }

private:
    wxSQLite3Database& db_;
    wxSQLite3Statement bandWindow_, window_, station_;
};

// The bare SELECTs of the grid for each typed call in turn.
inline Stats TimeBareGrid(int runs, const std::vector<Typed>& typed, const TimeRange& window)
{
    std::vector<wxString> bases;
    for (const Typed& t : typed)
        bases.push_back(arCall(t.call).GetBaseCall());
    BareTypedGridReads reads;
    return Measure(runs, [&](int i) {
        const std::size_t at = static_cast<std::size_t>(i) % typed.size();
        reads.Read(bases[at], &typed[at].band, window);
    });
}
// The same for typed calls on every band.
inline Stats TimeBareGrid(int runs, const std::vector<wxString>& calls, const TimeRange& window)
{
    std::vector<wxString> bases;
    for (const wxString& call : calls)
        bases.push_back(arCall(call).GetBaseCall());
    BareTypedGridReads reads;
    return Measure(runs, [&](int i) { reads.Read(bases[static_cast<std::size_t>(i) % bases.size()], nullptr, window); });
}

// A fresh contest folder under /tmp ("quon-<tag>-bench-XXXXXX") with an
// empty log of `contest`, for the station `ownCall` (null: the calls of the
// record are left as they are); empty when it cannot be made.
inline std::string OpenBenchLog(const char* tag, int contest, const char* ownCall)
{
    std::string pattern = std::string("/tmp/quon-") + tag + "-bench-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        std::perror("mkdtemp");
        return std::string();
    }
    const std::string folder = name.data();
    ResetShellState();
    Shell().ContestFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxT("Locl"));
    if (ownCall) {
        SetField(Config().cf_BaseCall, wxString::FromUTF8(ownCall));
        SetField(Config().cf_OwnCall, wxString::FromUTF8(ownCall));
    }
    Config().cf_ContestNo = contest;
    Shell().ContestNumber = contest;
    OpenLogTable();
    FreeContestDb();
    return folder;
}

// The same for the station VK2OWN.
inline std::string OpenBenchLog(const char* tag, int contest) { return OpenBenchLog(tag, contest, "VK2OWN"); }

inline void CloseBenchLog(const std::string& folder)
{
    ResetContestDb();
    std::filesystem::remove_all(folder);
}

// The re-score beside the bare SELECT of every row: once on the imported
// log (never scored before), once more on the scored log.
struct RescoreTimes {
    double bare = 1e9, first = 0, again = 0;
    ScanOutcome outcome = ScanOutcome::NoCase;
};
inline RescoreTimes TimeRescore(int contest)
{
    const std::string path = std::string(ContestDbPath().utf8_str());
    RescoreTimes t;
    BareSelectAll(path);  // warm the file cache for both
    for (int i = 0; i < 3; ++i)
        t.bare = std::min(t.bare, BareSelectAll(path));
    t.first = Millis([&]() { t.outcome = RunScanDups(DescriptorOf(contest), wxT("All")); });
    t.again = Millis([&]() { RunScanDups(DescriptorOf(contest), wxT("All")); });
    return t;
}
inline void PrintRescore(const RescoreTimes& t, const char* target)
{
    std::printf("bare SELECT of all rows          %8.1f ms\n", t.bare);
    std::printf("re-score, never scored before    %8.1f ms  ratio %5.2f%s\n", t.first, t.first / t.bare, target);
    std::printf("re-score of the scored log       %8.1f ms  ratio %5.2f%s\n", t.again, t.again / t.bare, target);
}

inline void PrintGridRatio(const char* member, const Stats& grid, const Stats& bare, const char* target)
{
    std::printf("  %s (shared connection, queries, verdict, cells): median %8.1f us  p99 %8.1f us%s\n", member,
                grid.median, grid.p99, target);
    std::printf("  bare SELECTs of the same rows:                       median %8.1f us  p99 %8.1f us\n",
                bare.median, bare.p99);
    std::printf("  ratio: median %.2f  p99 %.2f\n", grid.median / std::max(bare.median, 0.001),
                grid.p99 / std::max(bare.p99, 0.001));
}

}  // namespace bench
