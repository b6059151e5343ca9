// Start-up of the program to a shown main window, with a contest folder whose
// log holds 100,000 contacts, beside a bare frame of the toolkit started the
// same way.  A window counts as shown when the X server maps it.  The program
// closes itself shortly after (QUON_TEST_AUTOCLOSE_MS); the time to close is
// not counted.
//
// Needs a display:  xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/startup_bench [contacts] [runs]
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "shell/config_record.h"
#include "shell/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};

void MakeContestFolder(const std::string& folder, int contacts)
{
    ContestConfig& record = Config();
    record.Clear();
    SetConfigDefaults(record);
    SetField(record.cf_Version, wxT("Ver3a"));
    SetField(record.cf_OwnCall, wxT("VK2BEN"));
    SetField(record.cf_Contest, wxT("Remembrance Day          "));
    SetField(record.cf_Category, wxT("Single Op"));
    SetField(record.cf_DbType, wxT("Locl"));
    record.cf_ContestNo = 1;
    std::ofstream(folder + "/QuonLog.CF3", std::ios::binary)
        .write(reinterpret_cast<const char*>(&record), sizeof record);

    Shell().ContestFolder = wxString::FromUTF8(folder);
    OpenContestTable();
    FreeContestDb();
    OpenLogTable();
    FreeContestDb();
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.ExecuteUpdate("INSERT INTO Contest (cont_RowId, cont_dbType) VALUES (1, 'Locl');");
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        ContactRow r;
        const int secs = i * 2;
        r.zDTime = wxString::Format(wxT("2026-11-%02d %02d:%02d:%02d"), 1 + secs / 86400, (secs / 3600) % 24,
                                    (secs / 60) % 60, secs % 60);
        r.Band = wxString::FromUTF8(Bands[i % 6]);
        r.Mode = wxString::FromUTF8(Modes[i % 3]);
        r.callSign = r.homeSign = wxString::Format(wxT("VK%d%c%c%c"), i % 10, 'A' + i % 26, 'A' + (i / 26) % 26,
                                                   'A' + (i / 676) % 26);
        r.Status = wxT(" ");
        r.Seq = wxString::Format(wxT("%d"), 1790000000 + i);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// The X side, at the end of the file (its macros clash with the database
// headers).  Milliseconds from the start of `program` in `cwd` until the X
// server maps a top-level window; -1 when none is mapped within 20 s.
void* OpenDisplay();
void CloseDisplay(void* display);
double TimeToShown(void* display, const std::string& program, const std::string& cwd);

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const int contacts = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    void* display = OpenDisplay();
    if (!display) {
        std::fprintf(stderr, "No display: run under xvfb-run.\n");
        return 1;
    }
    const std::filesystem::path bench = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string quon = (bench.parent_path() / "quon").string();
    const std::string bare = (bench / "startup_bare").string();

    char tmpl[] = "/tmp/quon-startup-XXXXXX";
    const std::string root = ::mkdtemp(tmpl);
    const std::string contest = root + "/contest", station = root + "/station", empty = root + "/bare";
    for (const std::string& d : {contest, station, empty})
        std::filesystem::create_directories(d);
    MakeContestFolder(contest, contacts);
    ResetContestDb();
    std::ofstream(station + "/Quon4.ini") << "[Config]\ncfPath=" << contest << "\n";

    std::vector<double> quonTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
        bareTimes.push_back(TimeToShown(display, bare, empty));
        quonTimes.push_back(TimeToShown(display, quon, station));
    }
    const double q = Median(quonTimes), b = Median(bareTimes);
    std::printf("Start-up to a shown main window, median of %d runs (target: under 1000 ms)\n", runs);
    const std::string what = "quon with a " + std::to_string(contacts) + "-contact log";
    std::printf("  %-34s %8.1f ms\n", what.c_str(), q);
    std::printf("  %-34s %8.1f ms\n", "bare toolkit frame", b);
    std::printf("  %-34s %8.2f\n", "ratio", b > 0 ? q / b : 0.0);

    CloseDisplay(display);
    std::filesystem::remove_all(root);
    return q >= 0 && q < 1000 ? 0 : 2;
}

#include <X11/Xlib.h>

namespace {

double TimeToShown(void* handle, const std::string& program, const std::string& cwd)
{
    Display* display = static_cast<Display*>(handle);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // drop what came before

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.emplace_back("QUON_TEST_AUTOCLOSE_MS=300");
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

    const auto start = SteadyClock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv, cenv.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    posix_spawn_file_actions_destroy(&actions);

    double shown = -1;
    const auto limit = start + std::chrono::seconds(20);
    while (shown < 0 && SteadyClock::now() < limit) {
        while (XPending(display)) {
            XEvent ev;
            XNextEvent(display, &ev);
            if (ev.type == MapNotify && shown < 0)
                shown = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
        }
        pollfd p{ConnectionNumber(display), POLLIN, 0};
        ::poll(&p, 1, 5);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    XSelectInput(display, root, NoEventMask);
    return shown;
}

void* OpenDisplay() { return XOpenDisplay(nullptr); }
void CloseDisplay(void* display) { XCloseDisplay(static_cast<Display*>(display)); }

}  // namespace
