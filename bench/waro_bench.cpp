// WARO on a generated log: the logging grid's model for a typed call and the
// re-score of the whole log, each beside a bare SELECT of the same rows in
// the same run, with their ratio.
//
// The grid run is the program's own WaGrid for a typed call (the contacts of
// the current half hour of every station whose base call begins with the
// typed one, every contact of exactly that station, the verdict); its bare
// run sends the two SELECTs of those rows on an open connection and steps
// through them.  The re-score is the program's own pass; its bare run is one
// SELECT of every row.
//
//   build/bench/waro_bench [contacts]      (default 100000)
#include "bench_timing.h"
#include "contests/waroc.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "scoring/scans.h"
#include "core/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

const char* const Modes[] = {"CW ", "SSB"};
const char* const Areas[] = {"ZL1", "ZL2", "ZL3", "ZL4", "ZM1", "ZM2", "ZL6", "ZL0", "ZL1", "ZL2",
                             "ZL3", "ZL4", "ZM4", "ZL2", "VK2", "ZL3"};
const char* const Names[] = {"M: Ann", "N: Bob", "O: Jim", "M: Sue"};
constexpr int DistinctCalls = 20000;
// Two days of contacts.
constexpr std::int64_t Span = 48 * 3600;
constexpr std::int64_t Start = 1783152000;  // 2026-07-04 08:00:00 UTC

wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 16], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

// A log as an import leaves it: blank status, no points and no keys, two
// days of contacts in time order.
void Generate(int contacts)
{
    std::mt19937 rng(11);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * Span / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxT(" 80 m ");
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(Modes[rng() % 2]);
        r.Name = wxString::FromUTF8(Names[rng() % 4]);
        r.callSign = CallOf(static_cast<int>(rng() % DistinctCalls));
        if (rng() % 10 == 0)
            r.callSign += wxT("/P");
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.nPref = wxT(" ");
        r.rptSent = wxT("599");
        r.nmbSent = wxString::Format(wxT("%.03d"), i % 1000);
        r.rptRcvd = wxT("599");
        r.nmbRcvd = wxString::Format(wxT("%.03d"), static_cast<int>(rng() % 900));
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

double Millis(const std::function<void()>& op)
{
    const auto t0 = SteadyClock::now();
    op();
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t0).count();
}

// One SELECT of every row, every column touched, on a connection of its own.
double BareSelectAll(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    long long bytes = 0;
    const double ms = Millis([&]() {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM contLog;", -1, &st, nullptr);
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c) {
                sqlite3_column_text(st, c);
                bytes += sqlite3_column_bytes(st, c);
            }
        sqlite3_finalize(st);
    });
    sqlite3_close(db);
    if (bytes < 0)
        std::printf("?");
    return ms;
}

// The two SELECTs of the grid for a typed call, on an open connection.
void BareGrid(wxSQLite3Database& db, const wxString& call, const TimeRange& window)
{
    const wxString columns = wxString::FromUTF8(LoggedContactColumns());
    const wxString base = arCall(call).GetBaseCall();
    wxSQLite3Statement st = db.PrepareStatement(wxString::Format(
        wxT("SELECT %s FROM contLog WHERE sql_zDTime >= ? AND sql_zDTime <= ? "
            "AND sql_homeSign >= ? AND sql_homeSign < ? ORDER BY sql_homeSign, sql_zDTime, sql_rowId;"),
        columns));
    st.Bind(1, window.from);
    st.Bind(2, window.to);
    st.Bind(3, base);
    st.Bind(4, base + wxUniChar(0x10FFFF));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
    }
    wxSQLite3Statement others = db.PrepareStatement(wxString::Format(
        wxT("SELECT %s FROM contLog WHERE sql_homeSign = ? ORDER BY sql_zDTime, sql_rowId;"), columns));
    others.Bind(1, base);
    wxSQLite3ResultSet rows = others.ExecuteQuery();
    while (rows.NextRow()) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const int contacts = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    char folderTemplate[] = "/tmp/quon-waro-bench-XXXXXX";
    const char* made = ::mkdtemp(folderTemplate);
    if (!made) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = made;

    ResetShellState();
    Shell().ContestFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxT("Locl"));
    SetField(Config().cf_BaseCall, wxT("ZL2OWN"));
    SetField(Config().cf_OwnCall, wxT("ZL2OWN"));
    Config().cf_ZlStn = 0;  // a station outside New Zealand: the area rule works too
    Config().cf_ContestNo = WaContestNumber;
    Shell().ContestNumber = WaContestNumber;
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);
    const std::string path = std::string(ContestDbPath().utf8_str());

    // The re-score: once on the imported log (every row written), once more
    // on the scored log.
    BareSelectAll(path);  // warm the file cache for both
    double bare = 1e9;
    for (int i = 0; i < 3; ++i)
        bare = std::min(bare, BareSelectAll(path));
    ScanOutcome outcome = ScanOutcome::NoCase;
    const double first = Millis([&]() { outcome = RunScanDups(WaContestNumber, wxT("All")); });
    const double again = Millis([&]() { RunScanDups(WaContestNumber, wxT("All")); });
    WaTotals totals;
    int repeats = 0, invalid = 0, keys = 0;
    {
        ContestDbUse use;
        totals = WaScore(use.db());
        repeats = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
        keys = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE rtrim(sql_nPref) <> '';");
    }

    // The grid for a typed call: "now" is in the last half hour of the log;
    // the typed calls are the first 3 to 6 characters of calls of the log.
    const std::int64_t nowSeconds = Start + Span - 600;
    WaGridInput in;
    in.now = UtcFromMillis(nowSeconds * 1000);
    in.mode = wxT("CW ");
    in.rowCount = 20;
    std::mt19937 rnd(7);
    std::vector<wxString> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        typed.push_back(call.Left(3 + rnd() % (call.length() - 2)));
    }
    const TimeRange window = WaHalfHourRange(WaHalfHour(nowSeconds / 60));
    std::size_t cells = 0;
    const int runs = 2000;
    const bench::Stats grid = bench::Measure(runs, [&](int i) {
        in.callText = typed[static_cast<std::size_t>(i) % typed.size()];
        cells += WaGrid(in).cells.size();
    });
    wxSQLite3Database plain;
    plain.Open(ContestDbPath());
    PrepareContestConnection(plain);
    const bench::Stats bareGrid =
        bench::Measure(runs, [&](int i) { BareGrid(plain, typed[static_cast<std::size_t>(i) % typed.size()], window); });
    plain.Close();
    // The grid with an empty call: its score reads the whole log.
    in.callText.clear();
    const bench::Stats scoreBox = bench::Measure(50, [&](int) { WaGrid(in); });
    const bench::Stats counting = bench::Measure(50, [&](int) {
        ContestDbUse use;
        WaScore(use.db());
    });

    std::printf("WARO log of %d contacts (%d repeats, %d not counted, %d keys, score %lld), rescored %s\n",
                contacts, repeats, invalid, keys, static_cast<long long>(totals.points) * totals.multipliers,
                outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT");
    std::printf("load average: %s\n", bench::LoadAverage().c_str());
    std::printf("bare SELECT of all rows          %8.1f ms\n", bare);
    std::printf("re-score, every row written      %8.1f ms  ratio %5.2f\n", first, first / bare);
    std::printf("re-score of the scored log       %8.1f ms  ratio %5.2f\n", again, again / bare);
    std::printf("grid for a typed call (%.1f cells a run, %d runs)\n", static_cast<double>(cells) / runs, runs);
    std::printf("  WaGrid (shared connection, queries, verdict, cells): median %8.1f us  p99 %8.1f us\n",
                grid.median, grid.p99);
    std::printf("  bare SELECTs of the same rows:                       median %8.1f us  p99 %8.1f us\n",
                bareGrid.median, bareGrid.p99);
    std::printf("  ratio: median %.2f  p99 %.2f\n", grid.median / std::max(bareGrid.median, 0.001),
                grid.p99 / std::max(bareGrid.p99, 0.001));
    std::printf("grid with an empty call (score box):               median %8.1f us  p99 %8.1f us\n",
                scoreBox.median, scoreBox.p99);
    std::printf("  of which the score of the whole log:             median %8.1f us  p99 %8.1f us\n", counting.median,
                counting.p99);

    ResetContestDb();
    std::filesystem::remove_all(folder);
    return 0;
}
