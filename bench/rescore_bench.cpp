// The program's re-score (RunScanDups, "All" bands) of every contest that
// has one, on generated logs of 10,000 and 100,000 contacts (bench_contests.h:
// the contest's bands, modes and exchanges, with contacts that count,
// repeats and contacts that do not count), each beside its bare baseline in
// the same run and on the same file, with the goal and the ratio:
//  - the re-score of a scored log (nothing changes, nothing is written)
//    beside one bare SELECT of every row, in row order, of the columns the
//    contest's re-score reads, each column touched, on a connection that
//    keeps as many pages as the program's; goal: at most 3x;
//  - the first re-score of a log whose scoring columns all hold values the
//    pass replaces (as after another contest's scoring), so that every row
//    is written, beside one bare UPDATE of the same ten columns of every
//    row in one transaction, on the same connection settings (synchronous
//    FULL, rollback journal); goal: at most 1.5x;
//  - the peak memory of the process during each pass above what it held
//    before, beside the size of the log's file; goal: at most 40 MB above it.
// Each time is the median of three runs (the first pass on a fresh copy of
// the stale log each time); each run of the program is taken right after a
// run of its bare baseline, so that the speed of the computer, which drifts
// by a third within seconds on a shared machine, is the same for both.  The
// connection is open before the clock starts, as it is in the program.
// Beside each time, the processor time of the process (median of the same
// runs), steadier than the clock where the machine is shared.  The
// last column is a digest of every row's scoring columns after the pass, to
// compare two builds.  The load of the computer is printed with each contest.
//
// Run from a folder that holds DXCC.db3 (build/run):
//   cd build/run && ../bench/rescore_bench [contacts ...] [contest tags ...]
// (default: 10000 and 100000 contacts, every contest)
#include "bench_contests.h"
#include "bench_support.h"
#include "contests/contest_table.h"

#include <wx/init.h>
#include <sqlite3.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bench::Millis;

// A field of /proc/self/status in kB.
long StatusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, length, key) == 0)
            return std::atol(line.c_str() + length);
    return -1;
}

// The time of `op` and the peak memory it took above what the process held
// before, in MB.
struct Run {
    double ms = 0, peakMb = 0;
    double cpuMs = 0;  // the processor's time of the process: the machine may be shared
};

double CpuNowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}
Run Measured(const std::function<void()>& op)
{
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {  // the peak starts again from here
        std::fputs("5", f);
        std::fclose(f);
    }
    // Memory freed by earlier passes goes back to the system first: a pass
    // that reused it would show none of what it takes.
    ::malloc_trim(0);
    const long before = StatusKb("VmRSS:");
    Run run;
    const double cpuBefore = CpuNowMs();
    run.ms = Millis(op);
    run.cpuMs = CpuNowMs() - cpuBefore;
    run.peakMb = (StatusKb("VmHWM:") - before) / 1024.0;
    return run;
}

Run Median(std::vector<Run> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    Run m = runs[runs.size() / 2];
    std::vector<double> cpu;
    for (const Run& r : runs) {
        m.peakMb = std::max(m.peakMb, r.peakMb);
        cpu.push_back(r.cpuMs);
    }
    std::sort(cpu.begin(), cpu.end());
    m.cpuMs = cpu[cpu.size() / 2];
    return m;
}

double MedianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The bare SELECT of the columns the contest's re-score reads (the row id,
// the scoring columns and the columns its rules use), every column touched,
// on one connection of its own with the pages a contest connection keeps (as
// the program's re-score of a scored log runs again on its kept connection);
// prepared once, before the clock starts.
std::string ScanColumnsSql(int contest)
{
    return "SELECT " + ScanColumnList(ScanFieldsOf(DescriptorOf(contest))) + " FROM contLog ORDER BY sql_rowId;";
}

// One bare UPDATE of the ten scoring columns of every row, in one
// transaction, on a connection of its own set up as the program's.
double BareUpdate(const std::string& path)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path));
    PrepareContestConnection(db);
    sqlite3* handle = HandleOf(db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle,
                       "UPDATE contLog SET sql_Status = ' ', sql_Points = ' ', sql_Multpl = ' ', sql_ALctr4 = ' ', "
                       "sql_nALctr = ' ', sql_WLctr4 = ' ', sql_nWLctr = ' ', sql_nCtry = ' ', sql_nPref = ' ', "
                       "sql_Heading = ' ';",
                       -1, &st, nullptr);
    const double ms = Millis([&]() {
        sqlite3_exec(handle, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        sqlite3_step(st);
        sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr);
    });
    sqlite3_finalize(st);
    db.Close();
    return ms;
}

// A digest of every row's scoring columns, country and continent.
unsigned long long Digest()
{
    ContestDbUse use;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(HandleOf(use.db()),
                       "SELECT sql_rowId, sql_Status, sql_Points, sql_Multpl, sql_ALctr4, sql_nALctr, sql_WLctr4, "
                       "sql_nWLctr, sql_nCtry, sql_nPref, sql_Heading, sql_Country, sql_Contnt FROM contLog "
                       "ORDER BY sql_rowId;",
                       -1, &st, nullptr);
    unsigned long long hash = 1469598103934665603ull;
    auto add = [&hash](const unsigned char* p, int n) {
        for (int i = 0; i < n; ++i)
            hash = (hash ^ p[i]) * 1099511628211ull;
        hash = (hash ^ 0xff) * 1099511628211ull;
    };
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 13; ++c) {
            const unsigned char* p = sqlite3_column_text(st, c);
            add(p ? p : reinterpret_cast<const unsigned char*>("\x01NULL"), p ? sqlite3_column_bytes(st, c) : 5);
        }
    sqlite3_finalize(st);
    return hash;
}

int TotalChanges()
{
    ContestDbUse use;
    return sqlite3_total_changes(HandleOf(use.db()));
}

void RunContest(const bench::BenchContest& c, int contacts)
{
    const std::string folder = bench::OpenBenchLog(c.tag, c.number, c.ownCall);
    if (folder.empty())
        return;
    bench::ConfigureStation(c);
    bench::GenerateLog(c, contacts, true);
    const std::string path = std::string(ContestDbPath().utf8_str());
    ResetContestDb();
    const std::string stale = folder + "/stale.db3";
    std::filesystem::copy_file(path, stale);
    const double fileMb = std::filesystem::file_size(path) / 1048576.0;

    bench::BareSelectAll(path);  // the file in the cache for all

    // The first re-score, each time on a fresh copy of the stale log, each
    // right after its bare UPDATE (on a copy of its own): both are timed as
    // the computer is at that moment.
    std::vector<double> updates;
    std::vector<Run> firsts;
    int written = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string copy = folder + "/update.db3";
        std::filesystem::copy_file(stale, copy, std::filesystem::copy_options::overwrite_existing);
        updates.push_back(BareUpdate(copy));
        std::filesystem::remove(copy);

        ResetContestDb();
        std::filesystem::copy_file(stale, path, std::filesystem::copy_options::overwrite_existing);
        const int changesBefore = TotalChanges();  // opens the connection
        ScanOutcome outcome = ScanOutcome::NoCase;
        firsts.push_back(Measured([&]() { outcome = RunScanDups(DescriptorOf(c.number), wxT("All")); }));
        written = TotalChanges() - changesBefore;
        if (outcome != ScanOutcome::Rescored)
            std::printf("  %s: the re-score did not run\n", c.tag);
    }
    const Run first = Median(firsts);

    // The scored log, again, each time right after a bare SELECT.
    std::vector<double> selects;
    std::vector<Run> agains;
    int rewritten = 0;
    {
        bench::BareSelect bare(path, ScanColumnsSql(c.number), ContestDbCacheKiB);
        for (int i = 0; i < 3; ++i) {
            selects.push_back(bare.Run());
            const int changesBefore = TotalChanges();
            agains.push_back(Measured([&]() { RunScanDups(DescriptorOf(c.number), wxT("All")); }));
            rewritten = TotalChanges() - changesBefore;
        }
    }
    const Run again = Median(agains);
    const double bareSelect = MedianOf(selects), bareUpdate = MedianOf(updates);
    const bench::StatusMix mix = bench::ReadStatusMix();
    const unsigned long long digest = Digest();

    std::printf("%-2s %-30s %6d | %4.1f%% counted %4.1f%% repeats %4.1f%% not counted | load %s\n", c.tag, c.name,
                contacts, 100.0 * mix.counted / contacts, 100.0 * mix.repeats / contacts,
                100.0 * mix.other / contacts, bench::LoadAverage().c_str());
    std::printf("   scored log    %8.1f ms | bare SELECT %8.1f ms | ratio %5.2f (goal 3)    %s | %d rows written "
                "| processor %.1f ms\n",
                again.ms, bareSelect, again.ms / bareSelect, again.ms / bareSelect <= 3 ? "within" : "ABOVE ",
                rewritten, again.cpuMs);
    std::printf("   first pass    %8.1f ms | bare UPDATE %8.1f ms | ratio %5.2f (goal 1.5)  %s | %d rows changed "
                "| processor %.1f ms\n",
                first.ms, bareUpdate, first.ms / bareUpdate, first.ms / bareUpdate <= 1.5 ? "within" : "ABOVE ",
                written, first.cpuMs);
    const double peak = std::max(first.peakMb, again.peakMb);
    std::printf("   peak memory   %8.1f MB above the start (scored %.1f, first %.1f) | log file %6.1f MB | goal "
                "%.1f MB  %s | digest %016llx\n",
                peak, again.peakMb, first.peakMb, fileMb, fileMb + 40, peak <= fileMb + 40 ? "within" : "ABOVE ",
                digest);
    std::fflush(stdout);
    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const bench::ContestBenchArgs args = bench::ParseContestBenchArgs(argc, argv);
    const std::vector<int>& sizes = args.sizes;
    const std::vector<std::string>& tags = args.tags;
    if (bench::MakeWorkingFolder("rescore").empty())
        return 1;
    std::printf("Re-score of every contest (RunScanDups, \"All\"), medians of 3; load %s\n",
                bench::LoadAverage().c_str());
    for (int contacts : sizes)
        for (const bench::BenchContest& c : bench::ChosenContests(tags))
            RunContest(c, contacts);
    const std::string work = std::filesystem::current_path().string();
    std::filesystem::current_path("/tmp");
    std::filesystem::remove_all(work);
    return 0;
}
