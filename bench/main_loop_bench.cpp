// The main loop of the program at a Log QSO with the All Log, Worked List and
// Statistics windows open, on Remembrance Day logs of 1,000 and 100,000
// contacts: the real main window under the toolkit's own event loop, the
// log windows opened by their buttons, then contacts logged through Log QSO
// one at a time, each followed by a second and a half of the loop (the
// window's quarter-second tick, its refresh of the log windows, their
// painting).  A heartbeat timer every 5 ms notes how long the loop went
// without coming back to it: the longest gap is the longest time the window
// took no key.  Prints per log size the median and worst of the longest gap
// of each Log QSO, and the worst at 100,000 against the worst at 1,000 (the
// baseline).  Goals: at most 100 ms, and 100,000 at most 1.5 times 1,000.
//
// Then the same with three stations on one log: this station is the master
// of a shared log, and two other stations (processes of this program's core,
// started from this file) store contacts into it through Log QSO's own path
// and tell the others through the station network on loopback UDP, each one
// contact every 1.5 s (2,400 an hour, several times an operator's best
// rate), the second 0.75 s after the first.  Meanwhile this station logs its
// own contacts, one every 3 s, its clock running with the real one.  Every
// other station's contact makes this station refresh its log windows.
// Prints per log size the median and worst of the longest gap of each own
// Log QSO's 3 s, the 99th percentile of every heartbeat gap, and the ratio
// of the worst gaps.  Same goals.
//
// Then the first key typed into the call field after a start (the log's kept
// counts counted off the main thread as the program's start does, while the
// main window comes up), and the key typed after it: the longest gap of the
// loop from each key.  Prints per log size both, the first against the
// later one (goal: at most 2 times), and the first key at 100,000 against
// the same at 1,000.
//
// Needs a display:
// Before both, the opening of a log window: each of the three windows opened
// by its button three times (closed again after 1.5 s of the loop), then the
// open All Log window made larger and smaller again three times.  Prints per
// log size the worst longest gap of each, and the gap at 100,000 against the
// same at 1,000 (the baseline).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/main_loop_bench [--three-stations|--open-windows|--first-key] [contacts...]
// contacts: 1,000 and 100,000 when not given; --three-stations runs only the
// three stations' part, --open-windows only the opening, --first-key only
// the first key.
//
// An other station alone (what the benchmark starts; no display needed):
//   main_loop_bench --other-station folder station status-port update-port
//                   first-ms every-ms for-ms clock-ms
#include "bench_support.h"
#include "contests/contest_frame.h"
#include "contests/rdc.h"
#include "core/clock.h"
#include "core/config_record.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/dbmngr.h"
#include "core/log_totals.h"
#include "core/net_channel.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/station_network.h"
#include "core/text_field.h"
#include "shell/compact_theme_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "shell/station_network_ui.h"
#include "windows/log_windows_ui.h"
#include "windows/statist_ui.h"
#include "windows/viewlog_ui.h"
#include "windows/worked_ui.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/radiobox.h>
#include <wx/timer.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

double MillisSince(SteadyClock::time_point since)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - since).count();
}

// The contest's clock: Sunday morning of the contest, moved on by hand, or
// running with the real clock from the moment `Run` is called.
class BenchClock : public Clock {
public:
    BenchClock() { SetClock(this); }
    ~BenchClock() override { SetClock(nullptr); }
    std::int64_t NowMillis() override
    {
        return running_ ? now + static_cast<std::int64_t>(MillisSince(runningSince_)) : now;
    }
    void Run()
    {
        running_ = true;
        runningSince_ = SteadyClock::now();
    }
    std::int64_t now = 1786868400000LL;  // 2026-08-16 07:00:00 UTC

private:
    bool running_ = false;
    SteadyClock::time_point runningSince_;
};

const char* const Bands[] = {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m ", "  6 m ", "  2 m "};
const char* const Modes[] = {"CW ", "SSB", "FM "};

wxString CallOf(int i)
{
    return wxString::Format(wxT("VK%d%c%c%c"), 1 + i % 8, 'A' + i % 26, 'A' + (i / 26) % 26, 'A' + (i / 676) % 26);
}

// A Remembrance Day log of `contacts` contacts over the contest's first 23
// hours, every twentieth a repeat.
void Generate(int contacts)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    const long long start = 1786780800;  // 2026-08-15 08:00:00 UTC
    for (int i = 0; i < contacts; ++i) {
        ContactRow r;
        const long long at = start + static_cast<long long>(i) * 82800 / contacts;
        r.zDTime = wxDateTime(static_cast<time_t>(at)).ToUTC().Format(wxT("%Y-%m-%d %H:%M:%S"));
        r.Band = wxString::FromUTF8(Bands[i % 7]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(Modes[i % 3]);
        r.callSign = r.homeSign = CallOf(i % 17000);
        r.rptSent = r.rptRcvd = wxT("59");
        r.nmbSent = wxString::Format(wxT("%03d"), i % 1000);
        r.nmbRcvd = wxString::Format(wxT("%03d"), (i * 7) % 1000);
        r.Status = i % 20 == 19 ? wxT("D") : wxT(" ");
        r.Points = wxString::Format(wxT("%d"), 1 + i % 5);
        r.Seq = wxString::Format(wxT("%lld"), at);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// Runs the toolkit's event loop for `millis` ms and returns the longest time
// it went without calling the 5 ms heartbeat; `meanwhile` runs as the
// loop's first event.  Every gap is added to `every` when given.
double LongestGap(int millis, const std::function<void()>& meanwhile, std::vector<double>* every = nullptr)
{
    wxEventLoop loop;
    wxEvtHandler handler;
    wxTimer heartbeat(&handler), end(&handler);
    SteadyClock::time_point last = SteadyClock::now();
    double longest = 0;
    auto note = [&](SteadyClock::time_point now) {
        const double gap = std::chrono::duration<double, std::milli>(now - last).count();
        longest = std::max(longest, gap);
        if (every)
            every->push_back(gap);
        last = now;
    };
    handler.Bind(wxEVT_TIMER, [&](wxTimerEvent& event) {
        const SteadyClock::time_point now = SteadyClock::now();
        if (&event.GetTimer() == &end) {
            heartbeat.Stop();
            loop.Exit();
            return;
        }
        note(now);
    });
    heartbeat.Start(5);
    end.StartOnce(millis);
    handler.CallAfter([&] {
        meanwhile();
        // The time the event itself took counts as a gap.
        note(SteadyClock::now());
    });
    loop.Run();
    return longest;
}

void Choose(wxRadioBox* box, const char* label)
{
    if (!box)
        return;
    const int item = box->FindString(wxString::FromUTF8(label), true);
    if (item != wxNOT_FOUND)
        box->SetSelection(item);
}

// The record of a Remembrance Day station of the benchmark.
void SetStationRecord(const wxString& call, const wxString& dbType)
{
    ContestConfig& r = Config();
    SetConfigDefaults(r);
    SetField(r.cf_DbType, dbType);
    SetField(r.cf_OwnCall, call);
    SetField(r.cf_BaseCall, call);
    SetField(r.cf_Contest, wxString::FromUTF8(PaddedContestName(1)));
    SetField(r.cf_Category, wxT("Single Op All Band"));
    SetField(r.cf_Band, wxT(" 40 m "));
    SetField(r.cf_CurMode, wxT("SSB"));
    r.cf_ContestNo = 1;
}

// The station network's two ports, shared by every station of a run; each
// sends to the loopback broadcast address only.
struct TeamPorts {
    std::uint16_t status = 0, update = 0;
};

void WriteTeamPorts(Settings& settings, const TeamPorts& ports)
{
    settings.Write(Key::NetStatusPort, wxString::Format(wxT("%u"), ports.status));
    settings.Write(Key::NetUpdatePort, wxString::Format(wxT("%u"), ports.update));
    settings.Write(Key::NetStatusDestinations, wxT("127.255.255.255"));
    settings.Write(Key::NetUpdateDestinations, wxT("127.255.255.255"));
}

// A loopback UDP port that was free a moment ago.
std::uint16_t FreeLoopbackPort()
{
    UdpChannelOptions options;
    options.bindAddress = "127.0.0.1";
    int error = 0;
    const std::unique_ptr<UdpChannel> probe = UdpChannel::Open(options, &error);
    return probe ? probe->ReceivePort() : 0;
}

// ---------------------------------------------------------------------------
// An other station: a process of its own on the shared log.

struct OtherStationPlan {
    std::string folder;
    int station = 2;          // 2 or 3
    TeamPorts ports;
    int firstMs = 0;          // its first contact, after its start
    int everyMs = 1500;       // then one contact every this many ms
    int forMs = 0;            // it stops storing after this many ms
    std::int64_t clockMs = 0; // its contest clock at its start
};

// Stores a contact every `everyMs` through Log QSO's path (checks, verdict,
// insert under the shared log's lock) and runs its station network once
// every 50 ms as the window's tick would: the update message goes out in
// the second after a contact.  Ends by itself after `forMs` and one more
// second for the last update.
int RunOtherStation(const OtherStationPlan& plan)
{
    wxInitializer toolkitBase;
    const wxString folder = wxString::FromUTF8(plan.folder.c_str());
    const wxString call = wxString::Format(wxT("VK%dOT"), plan.station + 1);
    BenchClock clock;
    clock.now = plan.clockMs;
    clock.Run();
    ResetShellState();
    Settings settings(folder + wxString::Format(wxT("/Quon4-station%d.ini"), plan.station));
    WriteTeamPorts(settings, plan.ports);
    ShellState& shell = Shell();
    shell.AppConfig = &settings;
    shell.ConfigFolder = folder;
    shell.ContestFolder = folder;
    SetStationRecord(call, wxT("Rmte"));
    SetField(Config().cf_NetId, call);
    Config().cf_NetStn = 1;
    shell.ContestNumber = 1;
    shell.ConfigLoaded = 1;
    StationNet& network = StationNetwork();
    network.OpenChannels();

    StationView view;
    view.selectorsShown = true;
    view.bandLabel = plan.station == 2 ? wxT(" 40 m ") : wxT(" 80 m ");
    view.modeLabel = plan.station == 2 ? wxT("CW ") : wxT("SSB");
    const wxString report = plan.station == 2 ? wxT("599") : wxT("59");
    std::int32_t qsoCounter = 0;
    int stored = 0, refused = 0;
    const SteadyClock::time_point start = SteadyClock::now();
    for (int next = plan.firstMs; MillisSince(start) < plan.forMs + 1200;) {
        if (next < plan.forMs && MillisSince(start) >= next) {
            const int i = stored + refused;
            EntryFields entry;
            entry.callSign = wxString::Format(wxT("ZL%d%c%c%c"), 1 + i % 4, 'A' + plan.station, 'A' + i % 26,
                                              'A' + (i / 26) % 26);
            entry.exchSent = report;
            entry.nmbRcvd = wxString::Format(wxT("%03d"), 1 + i % 999);
            entry.band = view.bandLabel;
            entry.mode = view.modeLabel;
            const LogResult result = LogRD(entry);
            if (result.stored)
                ++stored;
            else
                ++refused;
            if (result.countQso)
                ++qsoCounter;
            next += plan.everyMs;
        }
        network.OnTick(clock.NowMillis() / 1000, view, qsoCounter);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    network.Close();
    ResetContestDb();
    shell.AppConfig = nullptr;
    if (refused > 0)
        std::fprintf(stderr, "station %d: %d contacts refused\n", plan.station, refused);
    return stored > 0 && refused == 0 ? 0 : 1;
}

// Starts this program as an other station; 0 when that failed.
pid_t StartOtherStation(const OtherStationPlan& plan)
{
    std::vector<std::string> args = {"main_loop_bench",
                                     "--other-station",
                                     plan.folder,
                                     std::to_string(plan.station),
                                     std::to_string(plan.ports.status),
                                     std::to_string(plan.ports.update),
                                     std::to_string(plan.firstMs),
                                     std::to_string(plan.everyMs),
                                     std::to_string(plan.forMs),
                                     std::to_string(plan.clockMs)};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
        return 0;
    return pid;
}

// Waits up to `millis` for an other station to end by itself, then stops
// it; true when it ended by itself with its contacts stored.
bool AwaitOtherStation(pid_t pid, int millis)
{
    const SteadyClock::time_point start = SteadyClock::now();
    int status = 0;
    while (MillisSince(start) < millis) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return false;
}

// ---------------------------------------------------------------------------
// This station.

struct Figures {
    double median = 0, worst = 0;
    double p99 = 0;  // of every heartbeat gap (three stations)
    std::size_t shownRows = 0;
    int refreshesFromOthers = 0;  // full refreshes for other stations' contacts
    bool othersRan = true;
};

// The folder of this station's log, made empty (one of this process's own:
// other runs of the benchmark may be under way).
std::filesystem::path EmptyBenchFolder()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quon-main-loop-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// This station's folder, settings and record, and a Remembrance Day log of
// `contacts` contacts in the folder.
void PrepareStation(const wxString& path, Settings& settings, const wxString& dbType, int contacts)
{
    ShellState& shell = Shell();
    shell.AppConfig = &settings;
    shell.ConfigFolder = path;
    shell.ContestFolder = path;
    SetStationRecord(wxT("VK2OWN"), dbType);
    shell.ContestNumber = 1;
    shell.ConfigLoaded = 1;
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);
}

// A station alone on its log of `contacts` contacts in `folder`: its
// settings.
std::unique_ptr<Settings> PrepareLocalStation(const std::filesystem::path& folder, int contacts)
{
    const wxString path = wxString::FromUTF8(folder.string());
    ResetShellState();
    auto settings = std::make_unique<Settings>(path + wxT("/Quon4.ini"));
    PrepareStation(path, *settings, wxT("Locl"), contacts);
    return settings;
}

// The main window, shown, after a second of the loop.
QuonFrame* ShowMainWindow()
{
    auto* frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon"), wxPoint(0, 0), wxSize(1200, 900),
                                wxDEFAULT_FRAME_STYLE);
    frame->Show();
    LongestGap(1000, [] {});
    return frame;
}

// Closes the main window, ends the station and removes its folder.
void EndStation(QuonFrame* frame, std::unique_ptr<Settings>& settings, const std::filesystem::path& folder)
{
    frame->tickTimer.Stop();
    frame->Close(true);
    LongestGap(300, [] {});
    StationNetwork().Close();
    ResetContestDb();
    Shell().AppConfig = nullptr;
    settings.reset();
    ResetShellState();
    std::filesystem::remove_all(folder);
}

// With `team`, the run has the two other stations of a shared log.
Figures RunLog(int contacts, int logged, bool team)
{
    const std::filesystem::path folder = EmptyBenchFolder();
    const wxString path = wxString::FromUTF8(folder.string());

    BenchClock clock;
    ResetShellState();
    auto settings = std::make_unique<Settings>(path + wxT("/Quon4.ini"));
    TeamPorts ports;
    if (team) {
        ports.status = FreeLoopbackPort();
        ports.update = FreeLoopbackPort();
        WriteTeamPorts(*settings, ports);
    }
    PrepareStation(path, *settings, team ? wxT("Mstr") : wxT("Locl"), contacts);
    if (team) {
        SetField(Config().cf_NetId, wxT("VK2OWN"));
        Config().cf_NetStn = 1;
    }
    QuonFrame* frame = ShowMainWindow();
    wxCommandEvent press(wxEVT_BUTTON);
    frame->OnButtonStat(press);
    frame->OnButtonWrkd(press);
    frame->OnButtonVLog(press);
    LongestGap(3000, [] {});
    FinishLogWindowsRefresh();

    // With the team, each own contact has 3 s of the loop, in which the
    // other two stations store two contacts each.
    const int windowMs = team ? 3000 : 1500;
    std::vector<pid_t> others;
    if (team) {
        clock.Run();
        for (int station : {2, 3}) {
            OtherStationPlan plan;
            plan.folder = folder.string();
            plan.station = station;
            plan.ports = ports;
            plan.firstMs = station == 2 ? 200 : 950;
            plan.everyMs = 1500;
            plan.forMs = logged * windowMs;
            plan.clockMs = clock.NowMillis();
            others.push_back(StartOtherStation(plan));
        }
    }
    const int refreshesBefore = OtherStationRefreshCount().count;

    std::vector<double> gaps, everyGap;
    for (int i = 0; i < logged; ++i) {
        if (!team)
            clock.now += 20000;
        const double gap = LongestGap(windowMs, [frame, i] {
            Choose(frame->bandBox, " 20 m ");
            Choose(frame->modeBox, "SSB");
            frame->EndRefusalMessages();
            frame->callSign->ChangeValue(wxString::Format(wxT("ZL%dBNC"), 1 + i % 9) + wxString(1, static_cast<wxChar>('A' + i % 26)));
            frame->nmbRcvd->ChangeValue(wxString::Format(wxT("%03d"), 100 + i));
            wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
            frame->OnButtonSave(save);
        }, team ? &everyGap : nullptr);
        gaps.push_back(gap);
    }
    Figures figures;
    for (pid_t pid : others)
        figures.othersRan = (pid > 0 && AwaitOtherStation(pid, 10000)) && figures.othersRan;
    figures.refreshesFromOthers = OtherStationRefreshCount().count - refreshesBefore;
    FinishLogWindowsRefresh();
    if (frame->vlogChild && frame->vlogChild->panel)
        figures.shownRows = frame->vlogChild->panel->Shown().RowCount();
    std::sort(gaps.begin(), gaps.end());
    figures.median = gaps[gaps.size() / 2];
    figures.worst = gaps.back();
    if (!everyGap.empty()) {
        std::sort(everyGap.begin(), everyGap.end());
        figures.p99 = everyGap[std::min(everyGap.size() - 1, everyGap.size() * 99 / 100)];
    }

    EndStation(frame, settings, folder);
    return figures;
}

// ---------------------------------------------------------------------------
// The first key after a start.

struct KeyFigures {
    double first = 0, later = 0;
};

KeyFigures RunFirstKey(int contacts)
{
    const std::filesystem::path folder = EmptyBenchFolder();
    BenchClock clock;
    std::unique_ptr<Settings> settings = PrepareLocalStation(folder, contacts);
    // A start: a connection of its own, the kept counts counted ahead.
    ResetContestDb();
    CountLogTotalsAhead(ContestDbPath(), FirstGridGroupings(DescriptorOf(1)));
    QuonFrame* frame = ShowMainWindow();
    for (int waited = 0; waited < 10000 && !LogTotalsAheadDone(); waited += 200)
        LongestGap(200, [] {});
    Choose(frame->bandBox, " 20 m ");
    Choose(frame->modeBox, "SSB");
    LongestGap(500, [] {});
    KeyFigures figures;
    figures.first = LongestGap(800, [frame] { frame->callSign->AppendText(wxT("V")); });
    figures.later = LongestGap(800, [frame] { frame->callSign->AppendText(wxT("K")); });
    EndStation(frame, settings, folder);
    return figures;
}

// ---------------------------------------------------------------------------
// Opening a log window.

// The longest gaps of the main loop while a log window opens and gets its
// rows, and while the open All Log window is made larger.
struct OpeningFigures {
    double worst[3] = {0, 0, 0};  // All Log, Worked List, Statistics: the worst of the openings
    double resize = 0;           // the worst of the resizes
    std::size_t shownRows = 0;   // of the All Log window, once read
};

const char* const WindowNames[] = {"All Log", "Worked List", "Statistics"};

// Opens each log window by its button `rounds` times on a Remembrance Day
// log of `contacts` contacts, closing it again after 1.5 s of the loop; then
// opens the All Log window and makes it larger `rounds` times.
OpeningFigures RunOpening(int contacts, int rounds)
{
    const std::filesystem::path folder = EmptyBenchFolder();
    BenchClock clock;
    std::unique_ptr<Settings> settings = PrepareLocalStation(folder, contacts);
    QuonFrame* frame = ShowMainWindow();
    const LogWindow windows[] = {LogWindow::VLog, LogWindow::Wrkd, LogWindow::Stat};
    // What the window's button does.
    auto press = [frame](LogWindow which) { ToggleLogWindow(*frame, which); };
    OpeningFigures figures;
    for (int round = 0; round < rounds; ++round)
        for (int w = 0; w < 3; ++w) {
            const double gap = LongestGap(1500, [&press, which = windows[w]] { press(which); });
            figures.worst[w] = std::max(figures.worst[w], gap);
            FinishLogWindowsRefresh();
            if (LogChild* child = OpenLogWindow(*frame, windows[w]))
                child->Close(true);
            LongestGap(200, [] {});
        }

    press(LogWindow::VLog);
    LongestGap(1500, [] {});
    FinishLogWindowsRefresh();
    for (int round = 0; round < rounds; ++round) {
        const double gap = LongestGap(1500, [frame, round] {
            if (frame->vlogChild)
                frame->vlogChild->SetClientSize(frame->vlogChild->GetClientSize() + wxSize(0, round % 2 ? -40 : 40));
        });
        figures.resize = std::max(figures.resize, gap);
    }
    FinishLogWindowsRefresh();
    if (frame->vlogChild && frame->vlogChild->panel)
        figures.shownRows = frame->vlogChild->panel->Shown().RowCount();

    EndStation(frame, settings, folder);
    return figures;
}

void PrintOpeningRatios(const std::vector<int>& sizes, const std::vector<OpeningFigures>& all)
{
    if (all.size() < 2)
        return;
    const OpeningFigures& first = all.front();
    const OpeningFigures& last = all.back();
    for (int w = 0; w < 3; ++w)
        std::printf("opening the %s window: worst gap at %d contacts %.1f ms, baseline (%d contacts) %.1f ms: "
                    "ratio %.2f\n",
                    WindowNames[w], sizes.back(), last.worst[w], sizes.front(), first.worst[w],
                    last.worst[w] / first.worst[w]);
    std::printf("resizing the All Log window: worst gap at %d contacts %.1f ms, baseline (%d contacts) %.1f ms: "
                "ratio %.2f\n",
                sizes.back(), last.resize, sizes.front(), first.resize, last.resize / first.resize);
}

void PrintRatio(const char* lead, const std::vector<int>& sizes, const std::vector<Figures>& all)
{
    if (all.empty())
        return;
    bool bounded = true;
    for (const Figures& f : all)
        bounded = bounded && f.worst <= 100.0;
    if (all.size() < 2) {
        std::printf("%sworst gap %.1f ms; goal: at most 100 ms %s\n", lead, all.back().worst,
                    bounded ? "met" : "NOT met");
        return;
    }
    const double ratio = all.back().worst / all.front().worst;
    std::printf("%sworst gap at %d contacts %.1f ms, baseline (%d contacts) %.1f ms: ratio %.2f; goals: at most "
                "100 ms at every size %s, ratio at most 1.5 %s\n",
                lead, sizes.back(), all.back().worst, sizes.front(), all.front().worst, ratio,
                bounded ? "met" : "NOT met", ratio <= 1.5 ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    if (argc == 10 && std::strcmp(argv[1], "--other-station") == 0) {
        OtherStationPlan plan;
        plan.folder = argv[2];
        plan.station = std::atoi(argv[3]);
        plan.ports.status = static_cast<std::uint16_t>(std::atoi(argv[4]));
        plan.ports.update = static_cast<std::uint16_t>(std::atoi(argv[5]));
        plan.firstMs = std::atoi(argv[6]);
        plan.everyMs = std::max(100, std::atoi(argv[7]));
        plan.forMs = std::min(600000, std::atoi(argv[8]));
        plan.clockMs = std::atoll(argv[9]);
        return RunOtherStation(plan);
    }
    wxApp::SetInstance(new wxApp);
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv)) {
        std::fprintf(stderr, "the main-loop benchmark runs the main window: set DISPLAY (an Xvfb will do)\n");
        return 2;
    }
    // What the program sets up before its main window.
    InstallCompactTheme();
    MakeSharedFonts();
    std::vector<int> sizes;
    bool teamOnly = false, openingOnly = false, firstKeyOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--three-stations") == 0)
            teamOnly = true;
        else if (std::strcmp(argv[i], "--open-windows") == 0)
            openingOnly = true;
        else if (std::strcmp(argv[i], "--first-key") == 0)
            firstKeyOnly = true;
        else
            sizes.push_back(std::max(1, std::atoi(argv[i])));
    }
    if (sizes.empty())
        sizes = {1000, 100000};
    if (firstKeyOnly || (!teamOnly && !openingOnly)) {
        std::vector<KeyFigures> keys;
        for (int contacts : sizes) {
            const KeyFigures f = RunFirstKey(contacts);
            keys.push_back(f);
            std::printf("%7d contacts: longest gap of the main loop at the first key typed after a start %6.1f ms, "
                        "at the key after it (baseline) %6.1f ms: ratio %.2f; goal: at most 2 %s (load average %s)\n",
                        contacts, f.first, f.later, f.first / f.later, f.first <= 2 * f.later ? "met" : "NOT met",
                        LoadAverage().c_str());
            std::fflush(stdout);
        }
        if (keys.size() > 1)
            std::printf("first key after a start at %d contacts %.1f ms, baseline (%d contacts) %.1f ms: ratio %.2f\n",
                        sizes.back(), keys.back().first, sizes.front(), keys.front().first,
                        keys.back().first / keys.front().first);
        if (firstKeyOnly) {
            FreeSharedFonts();
            wxEntryCleanup();
            return 0;
        }
    }
    if (openingOnly || !teamOnly) {
        const int rounds = 3;
        std::vector<OpeningFigures> opening;
        for (int contacts : sizes) {
            const OpeningFigures f = RunOpening(contacts, rounds);
            opening.push_back(f);
            std::printf("%7d contacts (all-log grid %zu rows): longest gap of the main loop while a log window "
                        "opens, worst of %d: All Log %6.1f ms, Worked List %6.1f ms, Statistics %6.1f ms; while "
                        "the All Log window is resized %6.1f ms (load average %s)\n",
                        contacts, f.shownRows, rounds, f.worst[0], f.worst[1], f.worst[2], f.resize,
                        LoadAverage().c_str());
            std::fflush(stdout);
        }
        PrintOpeningRatios(sizes, opening);
        if (openingOnly) {
            FreeSharedFonts();
            wxEntryCleanup();
            return 0;
        }
    }
    const int logged = 9;
    std::vector<Figures> all;
    for (int contacts : teamOnly ? std::vector<int>() : sizes) {
        const Figures f = RunLog(contacts, logged, false);
        all.push_back(f);
        std::printf("%7d contacts (all-log grid %zu rows): longest gap of the main loop at a Log QSO with the "
                    "three log windows open: median %6.1f ms, worst %6.1f ms (%d contacts; load average %s)\n",
                    contacts, f.shownRows, f.median, f.worst, logged, LoadAverage().c_str());
        std::fflush(stdout);
    }
    PrintRatio("", sizes, all);

    std::vector<Figures> team;
    for (int contacts : sizes) {
        const Figures f = RunLog(contacts, logged, true);
        team.push_back(f);
        std::printf("%7d contacts, three stations on one log (all-log grid %zu rows, %d refreshes for the other "
                    "stations' contacts%s): longest gap of the main loop in the 3 s of each own Log QSO: median "
                    "%6.1f ms, worst %6.1f ms; 99th percentile of every gap %5.1f ms (%d contacts; load average "
                    "%s)\n",
                    contacts, f.shownRows, f.refreshesFromOthers, f.othersRan ? "" : "; AN OTHER STATION FAILED",
                    f.median, f.worst, f.p99, logged, LoadAverage().c_str());
        std::fflush(stdout);
    }
    PrintRatio("three stations on one log: ", sizes, team);
    FreeSharedFonts();
    wxEntryCleanup();
    return 0;
}
