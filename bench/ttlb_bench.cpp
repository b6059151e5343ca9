// Trans-Tasman Low Bands on a generated log: the logging grid's model for a
// typed call and the re-score of the whole log, each beside a bare SELECT of
// the same rows in the same run, with their ratio.
//
// The grid run is the program's own TtGrid for a typed call (the contacts of
// the repeat window on the band of every station whose base call begins with
// the typed one, every contact of exactly that station, the verdict); its
// bare run sends the two SELECTs of those rows on an open connection and
// steps through them.  The re-score is the program's own pass over all
// bands; its bare run is one SELECT of every row.
//
//   build/bench/ttlb_bench [contacts]      (default 100000)
#include "contests/ttlbc.h"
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

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};
const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "VK8", "VK9",
                             "ZL1", "ZL2", "ZL3", "ZL4", "ZL7", "P29", "JA1"};
constexpr int DistinctCalls = 20000;
constexpr std::int64_t Start = 1783152000;  // 2026-07-04 08:00:00 UTC

wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 16], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

// A log as an import leaves it: blank status, no points and no keys, six
// hours of contacts in time order.
void Generate(int contacts)
{
    std::mt19937 rng(11);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * 6 * 3600 / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxString::FromUTF8(Bands[rng() % 3]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(Modes[rng() % 3]);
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

struct Stats {
    double median, p99;
};

Stats Measure(int runs, const std::function<void(int)>& op)
{
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto t0 = SteadyClock::now();
        op(i);
        us.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)]};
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

struct Typed {
    wxString call, band;
};

// The two SELECTs of the grid for a typed call, on an open connection.
void BareGrid(wxSQLite3Database& db, const Typed& typed, const TimeRange& window)
{
    const wxString columns = wxString::FromUTF8(LoggedContactColumns());
    const wxString base = arCall(typed.call).GetBaseCall();
    wxSQLite3Statement st = db.PrepareStatement(wxString::Format(
        wxT("SELECT %s FROM contLog WHERE sql_Band = ? AND sql_zDTime >= ? AND sql_zDTime <= ? "
            "AND sql_homeSign >= ? AND sql_homeSign < ? ORDER BY sql_homeSign, sql_zDTime, sql_rowId;"),
        columns));
    st.Bind(1, typed.band);
    st.Bind(2, window.from);
    st.Bind(3, window.to);
    st.Bind(4, base);
    st.Bind(5, base + wxUniChar(0x10FFFF));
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
    char folderTemplate[] = "/tmp/quon-ttlb-bench-XXXXXX";
    const char* made = ::mkdtemp(folderTemplate);
    if (!made) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = made;

    ResetShellState();
    Shell().ContestFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxT("Locl"));
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    SetField(Config().cf_OwnCall, wxT("VK2OWN"));
    Config().cf_ContestNo = TtContestNumber;
    Shell().ContestNumber = TtContestNumber;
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
    const double first = Millis([&]() { outcome = RunScanDups(TtContestNumber, wxT("All")); });
    const double again = Millis([&]() { RunScanDups(TtContestNumber, wxT("All")); });
    std::int64_t score = 0;
    int repeats = 0, invalid = 0, keys = 0;
    {
        ContestDbUse use;
        score = TtScore(use.db());
        repeats = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
        keys = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE rtrim(sql_nPref) <> '';");
    }

    // The grid for a typed call: "now" is in the last block of the log; the
    // typed calls are the first 3 to 6 characters of calls of the log.
    const std::int64_t nowSeconds = Start + 6 * 3600 - 600;
    TtGridInput in;
    in.now = UtcFromMillis(nowSeconds * 1000);
    in.mode = wxT("CW ");
    in.rowCount = 20;
    std::mt19937 rnd(7);
    std::vector<Typed> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        typed.push_back({call.Left(3 + rnd() % (call.length() - 2)), wxString::FromUTF8(Bands[rnd() % 3])});
    }
    const TimeRange window = TtRepeatRange(nowSeconds / 60);
    std::size_t cells = 0;
    const int runs = 2000;
    const Stats grid = Measure(runs, [&](int i) {
        const Typed& t = typed[static_cast<std::size_t>(i) % typed.size()];
        in.callText = t.call;
        in.band = t.band;
        cells += TtGrid(in).cells.size();
    });
    wxSQLite3Database plain;
    plain.Open(ContestDbPath());
    PrepareContestConnection(plain);
    const Stats bareGrid =
        Measure(runs, [&](int i) { BareGrid(plain, typed[static_cast<std::size_t>(i) % typed.size()], window); });
    plain.Close();
    // The grid with an empty call: its block score reads the whole log.
    in.callText.clear();
    const Stats scoreBox = Measure(50, [&](int) { TtGrid(in); });
    const Stats counting = Measure(50, [&](int) {
        ContestDbUse use;
        TtScore(use.db());
    });

    std::printf("Trans-Tasman log of %d contacts (%d repeats, %d not counted, %d keys, score %lld), rescored %s\n",
                contacts, repeats, invalid, keys, static_cast<long long>(score),
                outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT");
    std::printf("bare SELECT of all rows          %8.1f ms\n", bare);
    std::printf("re-score, every row written      %8.1f ms  ratio %5.2f\n", first, first / bare);
    std::printf("re-score of the scored log       %8.1f ms  ratio %5.2f\n", again, again / bare);
    std::printf("grid for a typed call (%.1f cells a run, %d runs)\n", static_cast<double>(cells) / runs, runs);
    std::printf("  TtGrid (shared connection, queries, verdict, cells): median %8.1f us  p99 %8.1f us\n",
                grid.median, grid.p99);
    std::printf("  bare SELECTs of the same rows:                       median %8.1f us  p99 %8.1f us\n",
                bareGrid.median, bareGrid.p99);
    std::printf("  ratio: median %.2f  p99 %.2f\n", grid.median / std::max(bareGrid.median, 0.001),
                grid.p99 / std::max(bareGrid.p99, 0.001));
    std::printf("grid with an empty call (score box and summary): median %8.1f us  p99 %8.1f us\n",
                scoreBox.median, scoreBox.p99);
    std::printf("  of which the block score and summary counters:  median %8.1f us  p99 %8.1f us\n", counting.median,
                counting.p99);

    ResetContestDb();
    std::filesystem::remove_all(folder);
    return 0;
}
