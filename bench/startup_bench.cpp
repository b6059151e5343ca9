// Start-up of the program until the operator can work, with a contest folder
// of each contest whose log holds 10,000 and 100,000 contacts (as the other
// benches over the contests make them: counted contacts, repeats and
// contacts that do not count), the reference databases and the help book
// (DXCC.db3, Shire.db3, quon4.htb of build/run) in its working folder, beside
// a bare frame of the toolkit with one text field, as large as the program's
// main window at its first start, started the same way and with what the
// program sets for the toolkit's start (no OpenGL, no accessibility bridge
// where no bus can be reached).  The clock stops
// when the program says (QUON_TEST_READY_FD) that its main window and the
// logging grid have been drawn for the first time and the call field takes
// keys (the bare frame: that it has been drawn); the first map of a
// window by the X server is printed beside it.  The start at the largest
// log of a contest is set against its start at the smallest.  The program closes itself
// shortly after (QUON_TEST_AUTOCLOSE_MS); the time to close is not counted.
//
// Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/startup_bench [runs] [contacts...] [contests...]
// runs: 5 when not given; contacts: 10,000 and 100,000; contests: their tags
// (RD, WW, ..., SL for the station log), every contest when none is named.
#include "bench_contests.h"
#include "contests/contest_table.h"
#include "bench_support.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

void MakeContestFolder(const std::string& folder, int contacts, const bench::BenchContest& contest)
{
    ResetShellState();
    ContestConfig& record = Config();
    record.Clear();
    SetConfigDefaults(record);
    SetField(record.cf_Version, wxT("Ver3a"));
    SetField(record.cf_Contest, wxString::FromUTF8(PaddedContestName(contest.number)));
    SetField(record.cf_DbType, wxT("Locl"));
    bench::ConfigureStation(contest);
    std::ofstream(folder + "/QuonLog.CF3", std::ios::binary)
        .write(reinterpret_cast<const char*>(&record), sizeof record);

    Shell().ContestFolder = wxString::FromUTF8(folder);
    OpenContestTable();
    FreeContestDb();
    OpenLogTable();
    FreeContestDb();
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("INSERT INTO Contest (cont_RowId, cont_dbType) VALUES (1, 'Locl');");
    }
    bench::GenerateLog(contest, contacts, false);
}

// The X side, at the end of the file (its macros clash with the database
// headers).  Milliseconds from the start of `program` in `cwd` until the X
// server maps a top-level window (`shown`) and until the program writes its
// ready byte (`ready`); -1 for what did not come within 20 s.
struct StartTimes {
    double shown = -1, ready = -1;
    double peakMb = -1;  // the process's peak resident memory over its whole run
};
void* OpenDisplay();
void CloseDisplay(void* display);
// `extraEnv`: variables added to the environment the program is started
// with.
StartTimes TimeToReady(void* display, const std::string& program, const std::string& cwd,
                       const std::vector<std::string>& extraEnv = {});

// What the program sets for the toolkit's start when the environment does
// not (no OpenGL, and no accessibility bridge where no bus can be reached,
// as under the benchmark's display): the bare frame starts with them too.
std::vector<std::string> ProgramsOwnEnvironment()
{
    std::vector<std::string> env;
    if (!std::getenv("GDK_GL"))
        env.emplace_back("GDK_GL=disable");
    if (!std::getenv("NO_AT_BRIDGE"))
        env.emplace_back("NO_AT_BRIDGE=1");
    return env;
}


// The value below which the share `q` (0 to 1) of the runs lie.
double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

double Median(const std::vector<double>& v) { return Quantile(v, 0.5); }

// The station log (no contest's rules, not one of the contests the re-score
// knows): a log of the HF bands over two days.
bench::BenchContest StationLog()
{
    return {SlContestNumber, "SL", "station log", "VK2OWN", bench::detail::VkAreas,
            {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "}, {"CW ", "SSB"},
            1786780800 /* 2026-08-15 06:00 */, 48};
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    // The first word is the number of runs when it is a number below 100.
    int runs = 5;
    if (argc > 1 && std::isdigit(static_cast<unsigned char>(argv[1][0])) && std::atoi(argv[1]) < 100) {
        runs = std::max(1, std::atoi(argv[1]));
        --argc;
        ++argv;
    }
    const bench::ContestBenchArgs args = bench::ParseContestBenchArgs(argc, argv);
    std::vector<bench::BenchContest> contests = bench::ChosenContests(args.tags);
    if (args.tags.empty() || std::count(args.tags.begin(), args.tags.end(), std::string("SL")) ||
        std::count(args.tags.begin(), args.tags.end(), std::to_string(SlContestNumber)))
        contests.push_back(StationLog());
    void* display = OpenDisplay();
    if (!display) {
        std::fprintf(stderr, "No display: run under xvfb-run.\n");
        return 1;
    }
    const std::filesystem::path bench = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string quon = (bench.parent_path() / "quon").string();
    const std::string bare = (bench / "startup_bare").string();
    const std::vector<std::string> bareEnv = ProgramsOwnEnvironment();

    bool inTime = true;
    struct Row {
        std::string tag;
        int contacts;
        double quon, bare, memory;
    };
    std::vector<Row> rows;
    for (int contacts : args.sizes) {
        for (const bench::BenchContest& c : contests) {
            // No logging grid to wait for: no contest chosen (the program
            // opens its configuration), or a contest it keeps no rules for.
            if (!DescriptorOf(c.number).hasGrid)
                continue;
            char tmpl[] = "/tmp/quon-startup-XXXXXX";
            const std::string root = ::mkdtemp(tmpl);
            const std::string contest = root + "/contest", station = root + "/station", empty = root + "/bare";
            for (const std::string& d : {contest, station, empty})
                std::filesystem::create_directories(d);
            MakeContestFolder(contest, contacts, c);
            ResetContestDb();
            std::ofstream(station + "/Quon4.ini") << "[Config]\ncfPath=" << contest << "\n";
            // The reference databases and the help book the program reads at
            // its start, as an installed station has them beside its
            // settings.
            int references = 0;
            for (const char* name : {"DXCC.db3", "Shire.db3", "quon4.htb"}) {
                std::error_code failed;
                std::filesystem::copy_file(bench.parent_path() / "run" / name, std::filesystem::path(station) / name,
                                           failed);
                references += failed ? 0 : 1;
            }
            if (references < 3)
                std::fprintf(stderr,
                             "The reference databases or the help book of build/run are missing: start-up runs "
                             "without them.\n");

            // The log lies on the disk as a station's does before the program
            // starts: the writing back of the file just made must not run
            // beside the timed starts.
            ::sync();
            // A station starts on the log as the program left it at the end
            // of its last run: one start, not timed, before the timed ones.
            TimeToReady(display, quon, station);
            std::vector<double> quonReady, quonShown, bareReady, bareShown, quonPeak, barePeak;
            for (int i = 0; i < runs; ++i) {
                const StartTimes b = TimeToReady(display, bare, empty, bareEnv);
                const StartTimes q = TimeToReady(display, quon, station);
                bareReady.push_back(b.ready);
                bareShown.push_back(b.shown);
                quonReady.push_back(q.ready);
                quonShown.push_back(q.shown);
                quonPeak.push_back(q.peakMb);
                barePeak.push_back(b.peakMb);
            }
            const double q = Median(quonReady), b = Median(bareReady);
            std::printf("%s %s: start-up with a %d-contact log, median of %d runs (load average %s)\n", c.tag, c.name,
                        contacts, runs, LoadAverage().c_str());
            std::printf("  %-46s %8.1f ms  (first window mapped %8.1f ms)\n", "quon: windows drawn, call field takes keys",
                        q, Median(quonShown));
            std::printf("  %-46s %8.1f ms  (first window mapped %8.1f ms)\n",
                        "bare toolkit frame: drawn, field takes keys", b, Median(bareShown));
            std::printf("  %-46s %8.2f\n", "ratio", b > 0 ? q / b : 0.0);
            // The start-up of a toolkit program varies by tens of
            // milliseconds from run to run: the middle half of the runs
            // shows by how much.
            std::printf("  %-46s quon %.0f-%.0f ms, bare frame %.0f-%.0f ms\n", "middle half of the runs",
                        Quantile(quonReady, 0.25), Quantile(quonReady, 0.75), Quantile(bareReady, 0.25),
                        Quantile(bareReady, 0.75));
            const double qm = Median(quonPeak), bm = Median(barePeak);
            std::printf("  %-46s %8.1f MB\n", "quon: peak resident memory", qm);
            std::printf("  %-46s %8.1f MB\n", "bare toolkit frame: peak resident memory", bm);
            std::printf("  %-46s %8.1f MB  (goal: at most 40 MB)\n", "difference", qm - bm);
            std::fflush(stdout);
            rows.push_back({c.tag, contacts, q, b, qm - bm});
            inTime = inTime && q >= 0 && q < 1000;
            std::filesystem::remove_all(root);
        }
    }
    std::printf("\n%-4s %8s %10s %10s %7s %10s  %s\n", "", "contacts", "quon ms", "bare ms", "ratio", "memory MB",
                "goals");
    for (const Row& r : rows) {
        const double ratio = r.bare > 0 ? r.quon / r.bare : 0.0;
        const bool met = r.quon >= 0 && r.quon <= 500 && r.memory <= 40;
        std::printf("%-4s %8d %10.1f %10.1f %7.2f %10.1f  %s\n", r.tag.c_str(), r.contacts, r.quon, r.bare, ratio,
                    r.memory, met ? "met" : "MISSED");
    }
    std::printf("Goals: at most 500 ms, everything drawn, and at most 40 MB above the bare frame (the ratio to the "
                "bare frame is shown, not a goal).\n");
    // The start of each contest's largest log against its smallest (the
    // baseline): the start must not wait for anything that grows with the log.
    for (const Row& large : rows) {
        const auto small = std::find_if(rows.begin(), rows.end(), [&large](const Row& r) { return r.tag == large.tag; });
        if (small->contacts >= large.contacts || small->quon <= 0)
            continue;
        const double ratio = large.quon / small->quon;
        std::printf("%-4s start at %d contacts %.1f ms, baseline at %d contacts %.1f ms: ratio %.2f (goal: at most "
                    "1.25) %s\n",
                    large.tag.c_str(), large.contacts, large.quon, small->contacts, small->quon, ratio,
                    ratio <= 1.25 ? "met" : "MISSED");
    }
    CloseDisplay(display);
    return inTime ? 0 : 2;
}

#include <X11/Xlib.h>

namespace {

StartTimes TimeToReady(void* handle, const std::string& program, const std::string& cwd,
                       const std::vector<std::string>& extraEnv)
{
    Display* display = static_cast<Display*>(handle);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // drop what came before

    int ready[2] = {-1, -1};
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return {};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.emplace_back("QUON_TEST_AUTOCLOSE_MS=2000");  // well after it is ready
    env.emplace_back("QUON_TEST_READY_FD=3");
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> cenv;
    for (std::string& s : env)
        cenv.push_back(s.data());
    cenv.push_back(nullptr);
    std::string prog = program;
    char* argv[] = {prog.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);  // the child's 3, without close-on-exec

    StartTimes times;
    const auto start = SteadyClock::now();
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv, cenv.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (!spawned) {
        ::close(ready[0]);
        return times;
    }

    const auto limit = start + std::chrono::seconds(20);
    auto since = [&]() { return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count(); };
    while (times.ready < 0 && SteadyClock::now() < limit) {
        while (XPending(display)) {
            XEvent ev;
            XNextEvent(display, &ev);
            if (ev.type == MapNotify && times.shown < 0)
                times.shown = since();
        }
        pollfd p[2] = {{ConnectionNumber(display), POLLIN, 0}, {ready[0], POLLIN, 0}};
        ::poll(p, 2, 5);
        if (p[1].revents & (POLLIN | POLLHUP)) {
            char byte = 0;
            if (::read(ready[0], &byte, 1) == 1)
                times.ready = since();
            else
                break;  // closed without a word
        }
    }
    ::close(ready[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) == pid)
        times.peakMb = usage.ru_maxrss / 1024.0;
    XSelectInput(display, root, NoEventMask);
    return times;
}

void* OpenDisplay() { return XOpenDisplay(nullptr); }
void CloseDisplay(void* display) { XCloseDisplay(static_cast<Display*>(display)); }

}  // namespace
