// The program's re-score (RunScanDups) of generated Remembrance Day logs of
// 10,000 and 100,000 contacts, beside one bare SELECT of all their rows, in
// the same run and on the same file.  Prints each time and its ratio to the
// bare SELECT (targets: at most 3x for a scored log, 5x for the first pass),
// and the load of the computer.  The first re-score of a log that was never
// re-scored gives every row its score (its empty columns get the blank the
// pass clears them to); a bare UPDATE that clears the ten scoring columns of every row in
// one statement is printed beside it for reference.
// Later re-scores write only the rows whose score changed.
//
//   build/bench/rescore_bench [contacts...]      (default 10000 100000)
#include "bench_support.h"
#include "contests/rdc.h"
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
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m ", "  6 m ", "  2 m ", " 70 cm"};
const char* const Modes[] = {"CW ", "SSB", "AM ", "FM ", "DIG"};
const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "VK8", "ZL1", "ZL2", "ZL3", "P29", "JA1"};

wxString CallOf(std::mt19937& rng)
{
    const int n = static_cast<int>(rng() % 20000);
    wxString call = wxString::Format(wxT("%s%c%c%c"), Areas[n % 13], 'A' + n % 26, 'A' + (n / 26) % 26,
                                     'A' + (n / 676) % 26);
    switch (rng() % 10) {
    case 0:
        return wxT("VK3/") + call;
    case 1:
        return call + wxT("/P");
    default:
        return call;
    }
}

// A log as an import leaves it: every contact with a blank status and no
// points, a day of contacts in time order.
void Generate(int contacts)
{
    std::mt19937 rng(11);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    const std::int64_t start = 1786780800;  // 2026-08-15 06:00:00 UTC
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = start + static_cast<std::int64_t>(i) * 86400 / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxString::FromUTF8(Bands[rng() % 9]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(Modes[rng() % 5]);
        r.callSign = CallOf(rng);
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.rptSent = wxT("59");
        r.nmbSent = wxT("012");
        r.rptRcvd = wxT("59");
        r.nmbRcvd = wxString::Format(wxT("%.03d"), static_cast<int>(rng() % 60));
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(start + i));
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
double BareSelect(const std::string& path, long long& rows)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const double ms = Millis([&]() {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM contLog;", -1, &st, nullptr);
        const int columns = sqlite3_column_count(st);
        long long bytes = 0;
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                sqlite3_column_text(st, c);
                bytes += sqlite3_column_bytes(st, c);
            }
            ++rows;
        }
        sqlite3_finalize(st);
        if (bytes < 0)
            std::printf("?");
    });
    sqlite3_close(db);
    return ms;
}

// For comparison: the clearing of the ten scoring columns of every row as
// one bare UPDATE statement (the floor of any pass that rewrites every row).
double BareClear(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
    const double ms = Millis([&]() {
        sqlite3_exec(db,
                     "UPDATE contLog SET sql_Status=' ', sql_Points=' ', sql_Multpl=' ', sql_ALctr4=' ', "
                     "sql_nALctr=' ', sql_WLctr4=' ', sql_nWLctr=' ', sql_nCtry=' ', sql_nPref=' ', sql_Heading=' ';",
                     nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
    return ms;
}


void RunLog(int contacts)
{
    const std::string folder = (std::filesystem::temp_directory_path() / "quon-rescore-bench").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    ResetShellState();
    Shell().ContestFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxT("Locl"));
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);
    const std::string path = std::string(ContestDbPath().utf8_str());

    const std::string copy = folder + "/clear-copy.db3";
    std::filesystem::copy_file(path, copy);
    const double clear = BareClear(copy);
    std::filesystem::remove(copy);

    long long rows = 0;
    BareSelect(path, rows);  // warm the file cache for both
    double bare = 1e9;
    for (int i = 0; i < 3; ++i)
        bare = std::min(bare, BareSelect(path, rows));

    int steps = 0;
    ScanProgress progress;
    progress.step = [&](int, int) { ++steps; };
    ScanOutcome outcome = ScanOutcome::NoCase;
    const double first = Millis([&]() { outcome = RunScanDups(RdContestNumber, wxT("All"), progress); });
    const double again = Millis([&]() { RunScanDups(RdContestNumber, wxT("All")); });
    {
        // The contact editor changes contacts and re-scores.
        ContestDbUse use;
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Mode = 'CW ' WHERE sql_rowId % 1000 = 7;");
    }
    const double edited = Millis([&]() { RunScanDups(RdContestNumber, wxT("All")); });
    const double band = Millis([&]() { RunScanDups(RdContestNumber, wxT(" 20 m ")); });

    std::int64_t score = 0;
    int duplicates = 0, invalid = 0;
    {
        ContestDbUse use;
        score = RdScore(use.db());
        duplicates = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
    }

    std::printf("Remembrance Day log of %lld contacts (%d repeats, %d not counted, score %lld), rescored %s\n", rows,
                duplicates, invalid, static_cast<long long>(score),
                outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT");
    std::printf("load average %s\n", LoadAverage().c_str());
    std::printf("bare SELECT of all rows          %8.1f ms\n", bare);
    std::printf("bare clearing UPDATE of all rows %8.1f ms  ratio %5.2f  (for comparison)\n", clear, clear / bare);
    std::printf("re-score, never scored before    %8.1f ms  ratio %5.2f  (progress told %d times)\n", first,
                first / bare, steps);
    std::printf("re-score of the scored log       %8.1f ms  ratio %5.2f\n", again, again / bare);
    std::printf("re-score after 100 edits         %8.1f ms  ratio %5.2f\n", edited, edited / bare);
    std::printf("re-score of one band             %8.1f ms  ratio %5.2f\n", band, band / bare);

    ResetContestDb();
    std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const std::vector<int> sizes = LogSizes(argc, argv, 1, 100);
    for (int contacts : sizes)
        RunLog(contacts);
    std::printf("Targets: the scored log at most 3x the bare SELECT, the first pass at most 5x.\n");
    return 0;
}
