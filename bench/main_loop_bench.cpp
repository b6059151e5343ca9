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
// Then three stations on one log, each the program's main window with the
// three log windows open, in a process of its own on an X display of its
// own: this station is the master of a shared log, the two others
// (this program started again) its remote stations, telling each other of
// their contacts through the station network on loopback UDP, their
// contest clocks running with the real one.  At each station an operator
// types contacts into the entry fields at 250 ms a key, with key events of
// the X server sent from a thread of his own (call, Tab, Tab, received
// report and number, Tab, name, Enter; a second's pause after each), the
// three operators at the same time, each 0.3 s after the one before.  Each
// station measures its own loop with the heartbeat; the other two answer in
// a file.  Prints per log size and station the median and worst of the
// longest gap of each contact (from its first key to the next contact's),
// the 99th percentile of every heartbeat gap, and the contacts the log
// holds exactly as typed; per station the worst at 100,000 against the
// worst at 1,000.  Goals: at most 100 ms at every size and station, 100,000
// at most 1.5 times 1,000, no contact lost or stored otherwise.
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
// the first key.  The other two stations run on the X displays named by
// QUON_BENCH_DISPLAYS (":76 :77"), else on X servers (Xvfb) the benchmark
// starts and ends.  With QUON_BENCH_GAPS set, each station tells on
// standard error every gap over 40 ms while its operator types, and how
// much of it its main thread spent on a core and waiting for one (the rest
// it slept: a lock, the X server, the disk).
//
// An other station (what the benchmark starts, on a display of its own):
//   main_loop_bench --station master-folder station status-port update-port
//                   contacts clock-ms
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
#include "x_keyboard.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/radiobox.h>
#include <wx/timer.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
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
// This station.

struct Figures {
    double median = 0, worst = 0;
    double p99 = 0;  // of every heartbeat gap (three stations)
    std::size_t shownRows = 0;
    int refreshesFromOthers = 0;  // full refreshes for other stations' contacts
    int typed = 0, storedAsTyped = 0;  // contacts (three stations)
    int cleared = 0;  // entries left after Enter that the operator cleared (three stations)
    double cpuMs = 0;  // the process's time on a core, all its threads, while its operator typed (three stations)
    bool ran = true;  // the station came up and typed its contacts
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

// The main window as the program's start brings it up: on a connection of
// its own, the log's kept counts counted ahead meanwhile off the main thread.
QuonFrame* StartMainWindow()
{
    ResetContestDb();
    CountLogTotalsAhead(ContestDbPath(), FirstGridGroupings(DescriptorOf(1)));
    QuonFrame* frame = ShowMainWindow();
    for (int waited = 0; waited < 10000 && !LogTotalsAheadDone(); waited += 200)
        LongestGap(200, [] {});
    return frame;
}

// The All Log, Worked List and Statistics windows opened by their buttons,
// then three seconds of the loop and their first read finished.
void OpenTheLogWindows(QuonFrame* frame)
{
    wxCommandEvent press(wxEVT_BUTTON);
    frame->OnButtonStat(press);
    frame->OnButtonWrkd(press);
    frame->OnButtonVLog(press);
    LongestGap(3000, [] {});
    FinishLogWindowsRefresh();
}

// The All Log window as the frame keeps it for the log windows (null: none).
VLogChild* AllLogWindow(QuonFrame* frame) { return static_cast<VLogChild*>(frame->KeptLogWindow(LogWindow::VLog)); }

// The rows of the open All Log window.
std::size_t ShownRows(QuonFrame* frame)
{
    const VLogChild* allLog = AllLogWindow(frame);
    return allLog && allLog->panel ? allLog->panel->Shown().RowCount() : 0;
}

// Closes the main window, ends the station and removes its folder.
void EndStation(QuonFrame* frame, std::unique_ptr<Settings>& settings, const std::filesystem::path& folder)
{
    frame->StopTicking();
    frame->Close(true);
    LongestGap(300, [] {});
    StationNetwork().Close();
    ResetContestDb();
    Shell().AppConfig = nullptr;
    settings.reset();
    ResetShellState();
    std::filesystem::remove_all(folder);
}

// This station alone on its log: `logged` contacts through Log QSO, each
// followed by 1.5 s of the loop.
Figures RunLog(int contacts, int logged)
{
    const std::filesystem::path folder = EmptyBenchFolder();
    BenchClock clock;
    std::unique_ptr<Settings> settings = PrepareLocalStation(folder, contacts);
    QuonFrame* frame = ShowMainWindow();
    OpenTheLogWindows(frame);

    std::vector<double> gaps;
    for (int i = 0; i < logged; ++i) {
        clock.now += 20000;
        const double gap = LongestGap(1500, [frame, i] {
            Choose(frame->bandBox, " 20 m ");
            Choose(frame->modeBox, "SSB");
            frame->EndRefusalMessages();
            frame->callSign->ChangeValue(wxString::Format(wxT("ZL%dBNC"), 1 + i % 9) + wxString(1, static_cast<wxChar>('A' + i % 26)));
            frame->nmbRcvd->ChangeValue(wxString::Format(wxT("%03d"), 100 + i));
            wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
            frame->OnButtonSave(save);
        });
        gaps.push_back(gap);
    }
    Figures figures;
    FinishLogWindowsRefresh();
    figures.shownRows = ShownRows(frame);
    std::sort(gaps.begin(), gaps.end());
    figures.median = gaps[gaps.size() / 2];
    figures.worst = gaps.back();
    EndStation(frame, settings, folder);
    return figures;
}

// ---------------------------------------------------------------------------
// Three stations on one log, each the program's main window in a process of
// its own, its operator typing into its entry fields.

constexpr int StationCount = 3;
constexpr int KeyPaceMs = 250;

// This station (1) is the master; 2 and 3 are the other stations.
wxString StationCall(int station)
{
    return station == 1 ? wxString(wxT("VK2OWN")) : wxString::Format(wxT("VK%dOT"), station + 1);
}

const char* const StationBands[StationCount] = {" 40 m ", " 80 m ", " 20 m "};

// What the operator of `station` types as its `i`-th contact.
struct TypedContact {
    wxString call, received, name;
    // As the log holds it: "call received name".
    std::string Stored() const { return std::string((call + wxT(" ") + received + wxT(" ") + name).utf8_str()); }
};

TypedContact ContactOf(int station, int i)
{
    static const char* const names[] = {"ANN", "BOB", "CATH", "DON", "EVE", "FRED", "GUS", "HAL", "IAN"};
    TypedContact c;
    c.call = wxString::Format(wxT("ZL%dT%c%c"), station, 'A' + (i / 26) % 26, 'A' + i % 26);
    c.received = wxString::Format(wxT("59%03d"), 1 + i % 999);
    c.name = wxString::FromUTF8(names[i % 9]);
    return c;
}

// The keys of a contact as its operator types them: the call, Tab past the
// sent report, the received report and number, Tab, the name, Enter.
std::string KeysOf(const TypedContact& c)
{
    return std::string((c.call + wxT("\t\t") + c.received + wxT("\t") + c.name + wxT("\n")).utf8_str());
}

// The call field given the keyboard, the pointer over it.
bool FocusCallField(QuonFrame* frame, XKeyboard& keyboard)
{
    if (!frame->callSign || !keyboard.IsOpen())
        return false;
    const wxPoint at = frame->callSign->GetScreenPosition() + wxPoint(5, 5);
    keyboard.FocusWindowAt(at.x, at.y);
    frame->callSign->SetFocus();
    for (int waited = 0; waited < 5000 && !frame->callSign->hasFocus; waited += 50)
        LongestGap(50, [] {});
    return frame->callSign->hasFocus != 0;
}

// The time the calling thread has spent on a core and waiting for one
// (/proc/thread-self/schedstat): the rest of a gap it spent asleep (a lock,
// the X server, the disk).
struct ThreadTimes {
    double onCoreMs = 0, waitingMs = 0;
};

ThreadTimes MainThreadTimes()
{
    ThreadTimes times;
    std::ifstream in("/proc/thread-self/schedstat");
    double onCoreNs = 0, waitingNs = 0;
    if (in >> onCoreNs >> waitingNs)
        times = {onCoreNs / 1e6, waitingNs / 1e6};
    return times;
}

// The time this process's threads have spent on a core.
double ProcessCpuMs()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// What a station's loop did while its operator typed.
struct TypingGaps {
    std::vector<double> contacts;  // the longest gap from each contact's first key to the next one's
    std::vector<double> every;     // every heartbeat gap
    int cleared = 0;               // entries the operator found left over and cleared with Esc
    double cpuMs = 0;              // the process's time on a core meanwhile (ProcessCpuMs)
};

// The operator of `station` types `contacts` contacts into the main window
// with key events of the X server, from a thread of his own at 250 ms a
// key, and pauses a second after each.  Before a contact he waits (up to
// 3 s) for the call field to be empty; an entry still left then, he
// clears with Esc.  Meanwhile the loop runs with the heartbeat.
TypingGaps TypeContacts(QuonFrame* frame, XKeyboard& keyboard, int station, int contacts)
{
    TypingGaps typing;
    std::atomic<bool> callEmpty{frame->callSign && frame->callSign->IsEmpty()};
    std::atomic<bool> done{false};
    std::vector<SteadyClock::time_point> starts(static_cast<std::size_t>(contacts));
    auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    std::thread typist([&] {
        for (int i = 0; i < contacts; ++i) {
            for (int waited = 0; waited < 3000 && !callEmpty; waited += 50)
                pause(50);
            if (!callEmpty) {
                keyboard.Press('\x1b');
                ++typing.cleared;
                pause(KeyPaceMs);
            }
            starts[static_cast<std::size_t>(i)] = SteadyClock::now();
            for (char key : KeysOf(ContactOf(station, i))) {
                keyboard.Press(key);
                pause(KeyPaceMs);
            }
            pause(1000);
        }
        done = true;
    });

    std::vector<std::pair<SteadyClock::time_point, double>> gaps;
    const bool tellGaps = std::getenv("QUON_BENCH_GAPS") != nullptr;
    ThreadTimes before = MainThreadTimes();
    const double cpuBefore = ProcessCpuMs();
    {
        wxEventLoop loop;
        wxEvtHandler handler;
        wxTimer heartbeat(&handler);
        SteadyClock::time_point last = SteadyClock::now();
        handler.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const SteadyClock::time_point now = SteadyClock::now();
            gaps.emplace_back(now, std::chrono::duration<double, std::milli>(now - last).count());
            if (tellGaps) {
                const ThreadTimes times = MainThreadTimes();
                if (gaps.back().second > 40)
                    std::fprintf(stderr,
                                 "station %d (process %d): gap of %.1f ms ending at %.3f s: %.1f ms on a core, %.1f ms "
                                 "waiting for one\n",
                                 station, static_cast<int>(::getpid()), gaps.back().second,
                                 std::chrono::duration<double>(now.time_since_epoch()).count(),
                                 times.onCoreMs - before.onCoreMs, times.waitingMs - before.waitingMs);
                before = times;
            }
            last = now;
            callEmpty = frame->callSign && frame->callSign->IsEmpty();
            if (done) {
                heartbeat.Stop();
                loop.Exit();
            }
        });
        heartbeat.Start(5);
        loop.Run();
    }
    typist.join();
    typing.cpuMs = ProcessCpuMs() - cpuBefore;

    typing.contacts.assign(starts.size(), 0);
    for (const auto& [at, gap] : gaps) {
        typing.every.push_back(gap);
        // The contact typed when the gap ended.
        const std::size_t contact = static_cast<std::size_t>(
            std::upper_bound(starts.begin(), starts.end(), at) - starts.begin());
        if (contact > 0)
            typing.contacts[contact - 1] = std::max(typing.contacts[contact - 1], gap);
    }
    return typing;
}

double Percentile99(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

// The median and the worst of each contact's longest gap.
void SetContactGaps(Figures& figures, std::vector<double> gaps)
{
    if (gaps.empty()) {
        figures.ran = false;
        return;
    }
    std::sort(gaps.begin(), gaps.end());
    figures.median = gaps[gaps.size() / 2];
    figures.worst = gaps.back();
}

// An other station's run: what it is told and the files it answers in.
struct StationPlan {
    std::string folder;  // the master's
    int station = 2;
    TeamPorts ports;
    int contacts = 0;
    std::int64_t clockMs = 0;  // its contest clock at its start
    // <folder>/station<n>.ready once its windows have read the log, then
    // <folder>/station<n>.report when it is done; it types once
    // <folder>/go is there.
    std::string Ready() const { return folder + "/station" + std::to_string(station) + ".ready"; }
    std::string Report() const { return folder + "/station" + std::to_string(station) + ".report"; }
    std::string Go() const { return folder + "/go"; }
};

// Writes `text` to `path` whole (through a file of another name).
void WriteWhole(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::rename(temporary.c_str(), path.c_str());
}

// An other station: a remote station of the master's log, with a folder of
// its own for its record and settings, its main window and the three log
// windows open, typing its contacts once told to.  Answers with
//   contact <ms>    the longest gap of each contact
//   p99 <ms>        the 99th percentile of every gap
//   cleared <n>     entries left after Enter that its operator cleared
//   cpu <ms>        its process's time on a core while its operator typed
//   refreshes <n>   its refreshes for the other stations' contacts
//   rows <n>        the rows of its All Log window at the end
int RunStation(const StationPlan& plan)
{
    // A benchmark that is stopped takes its stations with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const wxString master = wxString::FromUTF8(plan.folder.c_str());
    const std::filesystem::path own = std::filesystem::path(plan.folder) / ("station" + std::to_string(plan.station));
    std::filesystem::create_directories(own);
    const wxString ownPath = wxString::FromUTF8(own.string());
    BenchClock clock;
    clock.now = plan.clockMs;
    clock.Run();
    ResetShellState();
    auto settings = std::make_unique<Settings>(ownPath + wxT("/Quon4.ini"));
    WriteTeamPorts(*settings, plan.ports);
    ShellState& shell = Shell();
    shell.AppConfig = settings.get();
    shell.ConfigFolder = ownPath;
    shell.ContestFolder = master;
    const wxString call = StationCall(plan.station);
    SetStationRecord(call, wxT("Rmte"));
    SetField(Config().cf_HostFolder, master);
    SetField(Config().cf_Band, wxString::FromUTF8(StationBands[plan.station - 1]));
    SetField(Config().cf_NetId, call);
    Config().cf_NetStn = 1;
    shell.ContestNumber = 1;
    shell.ConfigLoaded = 1;

    QuonFrame* frame = StartMainWindow();
    OpenTheLogWindows(frame);
    XKeyboard keyboard;
    const bool focused = FocusCallField(frame, keyboard);
    WriteWhole(plan.Ready(), focused ? "ready\n" : "no focus\n");
    bool told = false;
    for (int waited = 0; waited < 600000 && focused && !told; waited += 100) {
        LongestGap(100, [] {});
        told = std::filesystem::exists(plan.Go());
    }
    std::string report;
    if (told) {
        const int refreshesBefore = OtherStationRefreshCount().count;
        // Each operator a little out of step with the others.
        LongestGap(300 * (plan.station - 1), [] {});
        const TypingGaps typing = TypeContacts(frame, keyboard, plan.station, plan.contacts);
        FinishLogWindowsRefresh();
        for (double gap : typing.contacts)
            report += "contact " + std::to_string(gap) + "\n";
        report += "p99 " + std::to_string(Percentile99(typing.every)) + "\n";
        report += "cleared " + std::to_string(typing.cleared) + "\n";
        report += "cpu " + std::to_string(typing.cpuMs) + "\n";
        report += "refreshes " + std::to_string(OtherStationRefreshCount().count - refreshesBefore) + "\n";
        report += "rows " + std::to_string(ShownRows(frame)) + "\n";
    }
    EndStation(frame, settings, own);
    WriteWhole(plan.Report(), report);
    return told ? 0 : 1;
}

// The X displays the other stations run on, one each: those named by
// QUON_BENCH_DISPLAYS (":76 :77"), else X servers started here (their
// process ids in `servers`).
std::vector<std::string> OtherStationDisplays(std::vector<pid_t>& servers)
{
    std::vector<std::string> displays;
    if (const char* named = std::getenv("QUON_BENCH_DISPLAYS")) {
        std::istringstream in(named);
        for (std::string d; in >> d;)
            displays.push_back(d);
    }
    while (displays.size() < StationCount - 1) {
        // The server picks a free display and writes its number when it is ready.
        int ends[2];
        if (::pipe(ends) != 0)
            break;
        std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                         "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // What the server says while it looks for a free display is of no use here.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const bool started = posix_spawnp(&pid, "Xvfb", &quiet, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&quiet);
        ::close(ends[1]);
        std::string number;
        char c = 0;
        while (started && ::read(ends[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ends[0]);
        if (!started)
            break;
        servers.push_back(pid);
        if (number.empty())
            break;
        displays.push_back(":" + number);
    }
    return displays;
}

// Starts this program as an other station on `display`; 0 when that failed.
pid_t StartStation(const StationPlan& plan, const std::string& display)
{
    std::vector<std::string> args = {"main_loop_bench",
                                     "--station",
                                     plan.folder,
                                     std::to_string(plan.station),
                                     std::to_string(plan.ports.status),
                                     std::to_string(plan.ports.update),
                                     std::to_string(plan.contacts),
                                     std::to_string(plan.clockMs)};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"DISPLAY=" + display};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return 0;
    return pid;
}

// Runs the loop until `done` or `millis` have passed; true when done.
bool LoopUntil(const std::function<bool()>& done, int millis)
{
    for (int waited = 0; waited < millis; waited += 100) {
        if (done())
            return true;
        LongestGap(100, [] {});
    }
    return done();
}

// Waits up to `millis` for an other station to end by itself, then stops
// it; true when it ended by itself with its contacts typed.
bool AwaitStation(pid_t pid, int millis)
{
    int status = 0;
    bool ended = false;
    LoopUntil([&] { return ended = ended || ::waitpid(pid, &status, WNOHANG) == pid; }, millis);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An other station's figures from its report.
void ReadStationReport(const StationPlan& plan, Figures& figures)
{
    std::ifstream in(plan.Report());
    std::vector<double> gaps;
    for (std::string word; in >> word;) {
        if (word == "contact") {
            double gap = 0;
            in >> gap;
            gaps.push_back(gap);
        } else if (word == "p99") {
            in >> figures.p99;
        } else if (word == "refreshes") {
            in >> figures.refreshesFromOthers;
        } else if (word == "cleared") {
            in >> figures.cleared;
        } else if (word == "cpu") {
            in >> figures.cpuMs;
        } else if (word == "rows") {
            in >> figures.shownRows;
        }
    }
    const bool ran = figures.ran;
    SetContactGaps(figures, gaps);
    figures.ran = figures.ran && ran;
}

// Counts the contacts each station typed that the log holds as typed (once)
// among the rows after the first `contacts`; the rows that are none of
// them are returned.
int CountStoredAsTyped(const wxString& log, int contacts, std::vector<Figures>& stations)
{
    wxSQLite3Database db;
    db.Open(log, wxEmptyString, WXSQLITE_OPEN_READONLY);
    db.SetBusyTimeout(10000);
    wxSQLite3Statement st = db.PrepareStatement(
        "SELECT sql_callSign, sql_rptRcvd, sql_nmbRcvd, sql_Name FROM contLog WHERE rowid > ?;");
    st.Bind(1, contacts);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    std::vector<std::string> stored;
    auto text = [&rs](int column) { return std::string(wxString(rs.GetAsString(column)).Trim(true).utf8_str()); };
    while (rs.NextRow())
        stored.push_back(text(0) + " " + text(1) + text(2) + " " + text(3));
    rs.Finalize();
    st.Finalize();
    db.Close();
    // What went wrong is told on standard error.
    for (int s = 0; s < StationCount; ++s) {
        Figures& f = stations[static_cast<std::size_t>(s)];
        f.storedAsTyped = 0;
        for (int i = 0; i < f.typed; ++i) {
            const std::string contact = ContactOf(s + 1, i).Stored();
            const auto found = std::remove(stored.begin(), stored.end(), contact);
            const long times = std::distance(found, stored.end());
            stored.erase(found, stored.end());
            if (times == 1)
                ++f.storedAsTyped;
            else
                std::fprintf(stderr, "station %d typed \"%s\": stored %ld times\n", s + 1, contact.c_str(), times);
        }
    }
    for (const std::string& row : stored)
        std::fprintf(stderr, "stored but not typed: \"%s\"\n", row.c_str());
    return static_cast<int>(stored.size());
}

struct TeamFigures {
    std::vector<Figures> stations = std::vector<Figures>(StationCount);
    int storedOtherwise = 0;  // rows that are no typed contact
};

// The master's log of `contacts` contacts and three stations on it, each
// typing `typed` contacts at the same time.
TeamFigures RunTeam(int contacts, int typed)
{
    TeamFigures team;
    const std::filesystem::path folder = EmptyBenchFolder();
    const wxString path = wxString::FromUTF8(folder.string());
    BenchClock clock;
    ResetShellState();
    auto settings = std::make_unique<Settings>(path + wxT("/Quon4.ini"));
    TeamPorts ports;
    ports.status = FreeLoopbackPort();
    ports.update = FreeLoopbackPort();
    WriteTeamPorts(*settings, ports);
    PrepareStation(path, *settings, wxT("Mstr"), contacts);
    SetField(Config().cf_NetId, StationCall(1));
    Config().cf_NetStn = 1;
    clock.Run();

    std::vector<pid_t> servers;
    const std::vector<std::string> displays = OtherStationDisplays(servers);
    std::vector<StationPlan> plans;
    std::vector<pid_t> others;
    for (int station = 2; station <= StationCount && displays.size() == StationCount - 1; ++station) {
        StationPlan plan;
        plan.folder = folder.string();
        plan.station = station;
        plan.ports = ports;
        plan.contacts = typed;
        plan.clockMs = clock.NowMillis();
        plans.push_back(plan);
        others.push_back(StartStation(plan, displays[static_cast<std::size_t>(station - 2)]));
    }
    QuonFrame* frame = StartMainWindow();
    OpenTheLogWindows(frame);
    XKeyboard keyboard;
    const bool focused = FocusCallField(frame, keyboard);
    const bool othersReady = !plans.empty() && LoopUntil([&] {
        for (const StationPlan& plan : plans)
            if (!std::filesystem::exists(plan.Ready()))
                return false;
        return true;
    }, 300000);

    for (Figures& f : team.stations)
        f.typed = typed;
    Figures& own = team.stations[0];
    if (focused && othersReady) {
        WriteWhole(plans.front().Go(), "go\n");
        const int refreshesBefore = OtherStationRefreshCount().count;
        const TypingGaps typing = TypeContacts(frame, keyboard, 1, typed);
        SetContactGaps(own, typing.contacts);
        own.p99 = Percentile99(typing.every);
        own.cleared = typing.cleared;
        own.cpuMs = typing.cpuMs;
        own.refreshesFromOthers = OtherStationRefreshCount().count - refreshesBefore;
    } else {
        own.ran = false;
    }
    for (std::size_t i = 0; i < others.size(); ++i) {
        Figures& f = team.stations[i + 1];
        f.ran = others[i] > 0 && AwaitStation(others[i], 120000);
        ReadStationReport(plans[i], f);
    }
    for (std::size_t i = others.size() + 1; i < StationCount; ++i)
        team.stations[i].ran = false;
    FinishLogWindowsRefresh();
    own.shownRows = ShownRows(frame);
    team.storedOtherwise = CountStoredAsTyped(ContestDbPath(), contacts, team.stations);
    for (pid_t server : servers) {
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
    }
    EndStation(frame, settings, folder);
    return team;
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
    QuonFrame* frame = StartMainWindow();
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
            if (VLogChild* allLog = AllLogWindow(frame))
                allLog->SetClientSize(allLog->GetClientSize() + wxSize(0, round % 2 ? -40 : 40));
        });
        figures.resize = std::max(figures.resize, gap);
    }
    FinishLogWindowsRefresh();
    figures.shownRows = ShownRows(frame);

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
        bounded = bounded && f.ran && f.worst <= 100.0;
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
    wxApp::SetInstance(new wxApp);
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv)) {
        std::fprintf(stderr, "the main-loop benchmark runs the main window: set DISPLAY (an Xvfb will do)\n");
        return 2;
    }
    // What the program sets up before its main window.
    InstallCompactTheme();
    MakeSharedFonts();
    if (argc == 8 && std::strcmp(argv[1], "--station") == 0) {
        StationPlan plan;
        plan.folder = argv[2];
        plan.station = std::clamp(std::atoi(argv[3]), 2, StationCount);
        plan.ports.status = static_cast<std::uint16_t>(std::atoi(argv[4]));
        plan.ports.update = static_cast<std::uint16_t>(std::atoi(argv[5]));
        plan.contacts = std::clamp(std::atoi(argv[6]), 1, 100);
        plan.clockMs = std::atoll(argv[7]);
        const int result = RunStation(plan);
        FreeSharedFonts();
        wxEntryCleanup();
        return result;
    }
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
        const Figures f = RunLog(contacts, logged);
        all.push_back(f);
        std::printf("%7d contacts (all-log grid %zu rows): longest gap of the main loop at a Log QSO with the "
                    "three log windows open: median %6.1f ms, worst %6.1f ms (%d contacts; load average %s)\n",
                    contacts, f.shownRows, f.median, f.worst, logged, LoadAverage().c_str());
        std::fflush(stdout);
    }
    PrintRatio("", sizes, all);

    // Each station types its contacts at 250 ms a key, about 5 s each.
    std::vector<std::vector<Figures>> stations(StationCount);
    for (int contacts : sizes) {
        const TeamFigures team = RunTeam(contacts, logged);
        int typed = 0, storedAsTyped = 0;
        for (int s = 0; s < StationCount; ++s) {
            const Figures& f = team.stations[static_cast<std::size_t>(s)];
            stations[static_cast<std::size_t>(s)].push_back(f);
            typed += f.typed;
            storedAsTyped += f.storedAsTyped;
            std::printf("%7d contacts, three stations on one log, station %d (%s; all-log grid %zu rows, %d "
                        "refreshes for the other stations' contacts%s): longest gap of the main loop while it types "
                        "a contact: median %6.1f ms, worst %6.1f ms; 99th percentile of every gap %5.1f ms; stored "
                        "as typed %d of %d, entries left after Enter %d; the process's time on a core while it "
                        "types %.0f ms (load average %s)\n",
                        contacts, s + 1, s == 0 ? "the master" : "remote", f.shownRows, f.refreshesFromOthers,
                        f.ran ? "" : "; IT FAILED", f.median, f.worst, f.p99, f.storedAsTyped, f.typed, f.cleared,
                        f.cpuMs, LoadAverage().c_str());
        }
        std::printf("%7d contacts, three stations on one log: %d contacts typed, %d stored as typed, %d lost, %d "
                    "rows stored with other fields than typed; goal: none lost or changed %s\n",
                    contacts, typed, storedAsTyped, typed - storedAsTyped, team.storedOtherwise,
                    storedAsTyped == typed && team.storedOtherwise == 0 ? "met" : "NOT met");
        std::fflush(stdout);
    }
    for (int s = 0; s < StationCount; ++s) {
        const std::string lead = "three stations on one log, station " + std::to_string(s + 1) + ": ";
        PrintRatio(lead.c_str(), sizes, stations[static_cast<std::size_t>(s)]);
    }
    FreeSharedFonts();
    wxEntryCleanup();
    return 0;
}
