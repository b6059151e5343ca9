// VK Shires on a generated log: the logging grid's model for a typed call and
// the re-score of the whole log, each beside a bare SELECT of the same rows in
// the same run, with their ratio.
//
// The grid run is the program's own VsGrid for a typed VK call with a
// received shire (the shire looked up in the shire list, the contacts of the
// block on the band of every station whose base call begins with the typed
// one, every contact of exactly that station, the repeat verdict, the flagged
// rows, the cells); its bare run sends the two SELECTs of those rows on an
// open connection and steps through them.  The re-score is the program's own
// pass over all bands; its bare run is one SELECT of every row.
//
//   DISPLAY=:1 build/bench/vkshir_bench [contacts]      (default 100000)
#include "bench_grid.h"
#include "bench_timing.h"
#include "contests/contest_table.h"
#include "contests/vkshir.h"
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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

using SteadyClock = std::chrono::steady_clock;

const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "VK8", "VK9", "JA1", "W1", "DL1"};
constexpr int DistinctCalls = 20000;
constexpr int ShireCount = 500;
constexpr std::int64_t Start = 1783123200;  // 2026-07-04 00:00:00 UTC

wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 12], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

wxString ShireOf(int n) { return wxString::Format(wxT("%c%c%c"), 'A' + n % 26, 'A' + (n / 26) % 26, 'Q'); }

// A shire list of 500 codes in the working folder.
void MakeShireList()
{
    wxSQLite3Database db;
    db.Open(wxT("Shire.db3"));
    db.ExecuteUpdate("CREATE TABLE shireTbl (shire_shireCode TEXT, shire_shireName TEXT, shire_stateName TEXT, "
                     "shire_stateId INTEGER);");
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement("INSERT INTO shireTbl VALUES (?, ?, 'Vic', 3);");
    for (int i = 0; i < ShireCount; ++i) {
        st.Bind(1, ShireOf(i));
        st.Bind(2, wxT("Shire of ") + ShireOf(i));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
    db.Close();
}

// A log as an import leaves it: blank status, no points and no marks, 24
// hours of contacts in time order from one activated shire; some received
// codes are not in the list.
void Generate(int contacts)
{
    std::mt19937 rng(11);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * 24 * 3600 / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxString::FromUTF8(BandsHF[rng() % 6]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = rng() % 2 ? wxT("CW ") : wxT("SSB");
        r.callSign = CallOf(static_cast<int>(rng() % DistinctCalls));
        if (rng() % 10 == 0)
            r.callSign += wxT("/P");
        const arCall call(r.callSign);
        r.homeSign = call.GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.Multpl = wxT(" ");
        r.rptSent = wxT("59");
        r.nmbSent = wxT("MEL");
        r.rptRcvd = wxT("59");
        r.nmbRcvd = call.IsVk() ? ShireOf(static_cast<int>(rng() % (ShireCount + 20)))
                                : wxString::Format(wxT("%.02d"), static_cast<int>(rng() % 42));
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

struct Typed {
    wxString call, band, received;
};

}  // namespace

int main(int argc, char** argv)
{
    bench::PaintersToolkit toolkit(argc, argv);
    const int contacts = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    char folderTemplate[] = "/tmp/quon-vkshir-bench-XXXXXX";
    const char* made = ::mkdtemp(folderTemplate);
    if (!made || ::chdir(made) != 0) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = made;

    ResetShellState();
    Shell().ContestFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxT("Locl"));
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    SetField(Config().cf_OwnCall, wxT("VK2OWN"));
    SetField(Config().cf_ActvShire, wxT("MEL"));
    Config().cf_VkStn = 1;
    Config().cf_ContestNo = VsContestNumber;
    Shell().ContestNumber = VsContestNumber;
    OpenLogTable();
    FreeContestDb();
    MakeShireList();
    Generate(contacts);
    const std::string path = std::string(ContestDbPath().utf8_str());

    // The re-score: once on the imported log (never scored before), once more
    // on the scored log.
    BareSelectAll(path);  // warm the file cache for both
    double bare = 1e9;
    for (int i = 0; i < 3; ++i)
        bare = std::min(bare, BareSelectAll(path));
    ScanOutcome outcome = ScanOutcome::NoCase;
    const double first = Millis([&]() { outcome = RunScanDups(DescriptorOf(VsContestNumber), wxT("All")); });
    const double again = Millis([&]() { RunScanDups(DescriptorOf(VsContestNumber), wxT("All")); });
    std::int64_t score = 0;
    int repeats = 0, invalid = 0, flags = 0;
    {
        ContestDbUse use;
        score = VsCountContacts(use.db()).Score();
        repeats = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
        flags = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE rtrim(sql_Multpl) <> '';");
    }

    // The grid for a typed call: "now" is in the last block of the log; the
    // typed calls are the first 3 to 6 characters of calls of the log, with a
    // received shire.
    const std::int64_t nowSeconds = Start + 24 * 3600 - 600;
    VsGridInput in;
    in.now = UtcFromMillis(nowSeconds * 1000);
    in.mode = wxT("CW ");
    in.rowCount = 20;
    std::mt19937 rnd(7);
    std::vector<Typed> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        typed.push_back({call.Left(3 + rnd() % (call.length() - 2)), wxString::FromUTF8(BandsHF[rnd() % 6]),
                         wxT("59") + ShireOf(static_cast<int>(rnd() % ShireCount))});
    }
    const TimeRange block = VsBlockRange(nowSeconds / 60);
    std::size_t cells = 0;
    const int runs = 2000;
    const bench::Stats grid = bench::Measure(runs, [&](int i) {
        const Typed& t = typed[static_cast<std::size_t>(i) % typed.size()];
        in.callText = t.call;
        in.band = t.band;
        in.rcvdText = t.received;
        cells += VsGrid(bench::Painted(in)).cells.size();
    });
    std::vector<bench::Typed> typedOnBand;
    for (const Typed& t : typed)
        typedOnBand.push_back({t.call, t.band});
    const bench::Stats bareGrid = bench::TimeBareGrid(runs, typedOnBand, block);
    // The grid with an empty call, each time right after a contact is
    // stored: the score and the summary count the log.
    in.callText.clear();
    in.rcvdText.clear();
    auto bareReads = std::make_unique<bench::BareGridReads>();
    const bench::EmptyGridFigures afterStore = bench::TimeEmptyGridAfterStore(
        50, [&](int i) { bench::StoreContact(nowSeconds + i, in.band, in.mode, CallOf(DistinctCalls + i)); },
        [&]() { return bench::GridShown{VsGrid(bench::Painted(in)).cells.size(), 0}; }, *bareReads);
    bareReads.reset();
    const bench::Stats counting = bench::Measure(50, [&](int) {
        ContestDbUse use;
        VsCountContacts(use.db());
    });

    std::printf("VK Shires log of %d contacts (%d repeats, %d not counted, %d flagged, score %lld), rescored %s\n",
                contacts, repeats, invalid, flags, static_cast<long long>(score),
                outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT");
    std::printf("load average: %s\n", bench::LoadAverage().c_str());
    std::printf("bare SELECT of all rows          %8.1f ms\n", bare);
    std::printf("re-score, never scored before    %8.1f ms  ratio %5.2f\n", first, first / bare);
    std::printf("re-score of the scored log       %8.1f ms  ratio %5.2f\n", again, again / bare);
    std::printf("grid for a typed call (%.1f cells a run, %d runs)\n", static_cast<double>(cells) / runs, runs);
    std::printf("  VsGrid (shire lookup, queries, verdict, cells): median %8.1f us  p99 %8.1f us\n", grid.median,
                grid.p99);
    std::printf("  bare SELECTs of the same rows:                  median %8.1f us  p99 %8.1f us\n",
                bareGrid.median, bareGrid.p99);
    std::printf("  ratio: median %.2f  p99 %.2f\n", grid.median / std::max(bareGrid.median, 0.001),
                grid.p99 / std::max(bareGrid.p99, 0.001));
    std::printf("grid with an empty call, right after a store (score and summary)\n");
    bench::PrintGridRow("empty call after store", afterStore.program, afterStore.bare, bench::EmptyGridGoal);

    std::printf("  of which the score and summary counters:   median %8.1f us  p99 %8.1f us\n", counting.median,
                counting.p99);

    ResetContestDb();
    std::filesystem::remove_all(folder);
    return 0;
}
