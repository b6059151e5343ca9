// The built program on a log shared by a team, typed into with real X key
// events at 250 ms a key while the main thread waits: another station holds
// the log's lock across a Log QSO (the wait notice comes up), the operator
// cancels the wait, and three stations type into one log at once with the
// log windows open.  Every key must land in the field it was typed for, in
// the order typed, and every contact must be stored as typed.
#include "core/config_record.h"
#include "core/text_field.h"
#include "shell/lock_wait_ui.h"
#include "support/program_session_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {


ContestConfig TeamRecord(const char* netId, const char* dbType, const std::string& hostFolder, const char* band)
{
    ContestConfig record = RemembranceDayRecord("VK2TEAM", dbType);
    SetField(record.cf_Category, wxT("Multi Op"));
    SetField(record.cf_CurMode, wxT("SSB"));
    SetField(record.cf_Mode, wxT("SSB"));
    SetField(record.cf_Band, wxString::FromUTF8(band));
    SetField(record.cf_NetId, wxString::FromUTF8(netId));
    SetField(record.cf_HostFolder, wxString::FromUTF8(hostFolder));
    record.cf_NetStn = 1;
    return record;
}

// Every contact of the log at `path` as "call received name", in the order
// stored.  Read as another station reads, waiting while a writer holds it.
std::vector<std::string> StoredContacts(const std::string& path)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path), wxEmptyString, WXSQLITE_OPEN_READONLY);
    db.SetBusyTimeout(10000);
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_callSign, sql_rptRcvd, sql_nmbRcvd, sql_Name FROM contLog ORDER BY sql_Seq, sql_rowId;");
    std::vector<std::string> rows;
    auto text = [&rs](int column) { return std::string(wxString(rs.GetAsString(column)).Trim(true).utf8_str()); };
    while (rs.NextRow())
        rows.push_back(text(0) + " " + text(1) + text(2) + " " + text(3));
    rs.Finalize();
    db.Close();
    return rows;
}

// Polls `done` every 100 ms for at most `ms`; its last answer.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    for (int waited = 0; waited < ms; waited += 100) {
        if (done())
            return true;
        SleepMs(100);
    }
    return done();
}

// Another station's hold on the shared log's lock file: taken at once (in
// the kernel's queue behind the program, when it holds the lock just then),
// given back by Release or at the end.
class LockHolder {
public:
    explicit LockHolder(const std::string& lockFile)
    {
        fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~LockHolder()
    {
        Release();
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Held() const { return held_; }
    void Release()
    {
        if (held_)
            ::flock(fd_, LOCK_UN);
        held_ = false;
    }

private:
    int fd_ = -1;
    bool held_ = false;
};

// Watches the display for the wait notice while the test types.
class NoticeWatch {
public:
    NoticeWatch()
        : thread_([this] {
              while (!stop_) {
                  // (the notice may go between the search and its look at a window)
                  if (!RunAndCapture({"sh", "-c", std::string("xdotool search --name '") + lockwaittexts::Caption +
                                                      "' 2>/dev/null"},
                                     5000)
                           .empty())
                      seen_ = true;
                  SleepMs(50);
              }
          })
    {
    }
    ~NoticeWatch() { Stop(); }
    bool Seen()
    {
        Stop();
        return seen_;
    }

private:
    void Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    std::atomic<bool> stop_{false};
    std::atomic<bool> seen_{false};
    std::thread thread_;
};

// One station of the team: the program started in a working folder of its
// own, on the master's folder or, for a remote station, on a configuration
// folder that names it, its station network on loopback ports.
struct TeamStation {
    std::unique_ptr<ChildProcess> program;
    std::string window;
};

struct TeamPorts {
    std::uint16_t status = FreeLoopbackUdpPort();
    std::uint16_t update = FreeLoopbackUdpPort();
};

std::unique_ptr<ChildProcess> StartStation(TempWorkDir& dir, const std::string& master, const char* id, bool remote,
                                           const char* band, const TeamPorts& ports, const std::string& frameKeys,
                                           const std::string& display = std::string())
{
    const std::string work = dir.file(std::string("work") + id);
    fs::create_directories(work);
    std::string configFolder = master;
    if (remote) {
        configFolder = dir.file(std::string("config") + id);
        fs::create_directories(configFolder);
        const ContestConfig record = TeamRecord(id, "Rmte", master, band);
        WriteFile(configFolder + "/QuonLog.CF3", std::string(reinterpret_cast<const char*>(&record), sizeof record));
    }
    std::error_code ignored;
    fs::copy_file(BuildPath("run/DXCC.db3"), work + "/DXCC.db3", ignored);
    const std::string network = "[Network]\nStatusPort=" + std::to_string(ports.status) +
                                "\nStatusDest=127.255.255.255\nUpdatePort=" + std::to_string(ports.update) +
                                "\nUpdateDest=127.255.255.255\n";
    WriteFile(work + "/Quon4.ini", "[Config]\ncfPath=" + configFolder + "\n" + network + frameKeys);
    std::map<std::string, std::string> env{{"QUON_TEST_AUTOCLOSE_MS", "600000"}};
    if (!display.empty())
        env["DISPLAY"] = display;
    return std::make_unique<ChildProcess>(std::vector<std::string>{BuildPath("quon")}, work, env);
}

// The master's folder: its record and an empty shared log.
std::string MakeMasterFolder(TempWorkDir& dir, const char* band)
{
    const std::string master = dir.file("master");
    MakeContestFolder(master, TeamRecord("MSTR", "Mstr", "", band), "Mstr");
    return master;
}

// Closes a station; what it wrote to standard error, checked for the
// toolkit's complaints.
void CloseStation(TeamStation& station)
{
    const ChildResult end = CloseByAltF4(*station.program, station.window);
    EXPECT_TRUE(end.exited) << end.errors;
    EXPECT_EQ(end.errors.find("Gtk-"), std::string::npos) << end.errors;
}

// The master alone, its main window in front.
class HeldLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
        master_ = MakeMasterFolder(dir_, " 40 m ");
        ASSERT_TRUE(StartWindowManager(windowManager_, dir_.path())) << "the window manager did not start";
        station_.program = StartStation(dir_, master_, "MSTR", false, " 40 m ", ports_, "");
        ASSERT_TRUE(station_.program->Started());
        station_.window = MainWindowInFront("Contest:  Remembrance Day");
        ASSERT_FALSE(station_.window.empty()) << "no main window";
    }

    std::string Log() const { return master_ + "/QuonLog.db3"; }
    std::string LockFile() const { return master_ + "/DB3.loc"; }

    TempWorkDir dir_;
    std::string master_;
    TeamPorts ports_;
    std::unique_ptr<ChildProcess> windowManager_;
    TeamStation station_;
};

}  // namespace

// Another station holds the log for 1.5 s from the last letters of the name
// on: Enter (Log QSO) comes half a second into the hold, the next call's
// first letters come while the Log QSO still waits.  The contact is stored
// once the lock is free, exactly as typed, and the next contact's keys all
// land in its fields.
TEST_F(HeldLogTest, KeysTypedWhileAnotherStationHoldsTheLogLandInTheirFields)
{
    TypeAtPace("VK3ABC\t\t59001\tA", 250);
    SleepMs(400);
    NoticeWatch watch;
    {
        LockHolder holder(LockFile());
        ASSERT_TRUE(holder.Held());
        std::thread release([&holder] {
            SleepMs(1500);
            holder.Release();
        });
        TypeAtPace("NN\nVK4XYZ\t\t59002\tBOB\n", 250);
        release.join();
    }
    const std::vector<std::string> expected = {"VK3ABC 59001 ANN", "VK4XYZ 59002 BOB"};
    EXPECT_TRUE(WaitFor([&] { return StoredContacts(Log()).size() >= 2; }, 10000));
    EXPECT_TRUE(watch.Seen()) << "the Log QSO did not wait for the lock";
    CloseStation(station_);
    EXPECT_EQ(StoredContacts(Log()), expected);
}

// The operator clicks into the notice while it waits (the notice takes the
// keyboard) and types on: the next call, Tab and the received field's first
// digit go to the fields they were typed for once the wait is over, though
// the main window gets the keyboard back only after them.
TEST_F(HeldLogTest, KeysTypedAfterAClickIntoTheNoticeGoToTheEntryFields)
{
    TypeAtPace("VK3ABC\t\t59001\tANN", 250);
    SleepMs(400);
    {
        LockHolder holder(LockFile());
        ASSERT_TRUE(holder.Held());
        TypeAtPace("\n", 250);
        const std::string notice = FindWindow(lockwaittexts::Caption);
        ASSERT_FALSE(notice.empty()) << "no wait notice";
        // A click on the notice's text, above its Cancel button.
        const ScreenRect r = ClientRectOf(notice);
        XdoTool({"mousemove", "--sync", std::to_string(r.x + r.w / 2), std::to_string(r.y + 20)});
        XdoTool({"click", "1"});
        TypeAtPace("VK4XYZ\t\t5", 250);
        holder.Release();
    }
    TypeAtPace("9002\tBOB\n", 250);
    const std::vector<std::string> expected = {"VK3ABC 59001 ANN", "VK4XYZ 59002 BOB"};
    EXPECT_TRUE(WaitFor([&] { return StoredContacts(Log()).size() >= 2; }, 10000));
    CloseStation(station_);
    EXPECT_EQ(StoredContacts(Log()), expected);
}

// The operator cancels the wait: the Log QSO stores nothing, and the keys
// typed meanwhile and after it (Esc, which clears the entry, and the next
// call) arrive in order.
TEST_F(HeldLogTest, CancelledWaitStoresNothingAndTheKeysTypedMeanwhileArrive)
{
    TypeAtPace("VK3ABC\t\t59001\tANN", 250);
    SleepMs(400);
    {
        LockHolder holder(LockFile());
        ASSERT_TRUE(holder.Held());
        TypeAtPace("\n\x1bVK", 250);
        const std::string notice = FindWindow(lockwaittexts::Caption);
        ASSERT_FALSE(notice.empty()) << "no wait notice";
        // The operator clicks Cancel, at the bottom of the notice.
        const ScreenRect r = ClientRectOf(notice);
        XdoTool({"mousemove", "--sync", std::to_string(r.x + r.w / 2), std::to_string(r.y + r.h - 25)});
        XdoTool({"click", "1"});
        TypeAtPace("4XYZ", 250);
        SleepMs(500);
        holder.Release();
    }
    TypeAtPace("\t\t59002\tBOB\n", 250);
    const std::vector<std::string> expected = {"VK4XYZ 59002 BOB"};
    EXPECT_TRUE(WaitFor([&] { return !StoredContacts(Log()).empty(); }, 10000));
    SleepMs(500);
    CloseStation(station_);
    EXPECT_EQ(StoredContacts(Log()), expected);
}


namespace {

// One operator's desk of a team: an X server of its own with a window
// manager, so that each station's operator types real X key events into
// his own program at the same time as the others.
class Desk {
public:
    explicit Desk(TempWorkDir& dir)
    {
        // A display number nobody uses, with a window manager on it: tried
        // until both start.
        for (int tries = 0; tries < 40 && display_.empty(); ++tries) {
            const int number = 300 + static_cast<int>((::getpid() * 7 + tries * 13) % 600);
            const std::string name = ":" + std::to_string(number);
            if (FileExists("/tmp/.X" + std::to_string(number) + "-lock") ||
                FileExists("/tmp/.X11-unix/X" + std::to_string(number)))
                continue;
            server_ = std::make_unique<ChildProcess>(
                std::vector<std::string>{"/usr/bin/Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, dir.path(),
                std::map<std::string, std::string>{});
            // A busy two-core machine may take seconds to start a server.
            if (!WaitFor([&] { return !Run({"xdpyinfo"}, 2000, name).empty(); }, 20000)) {
                server_.reset();
                continue;
            }
            windowManager_ = std::make_unique<ChildProcess>(std::vector<std::string>{"/usr/bin/openbox", "--sm-disable"},
                                                            dir.path(), std::map<std::string, std::string>{{"DISPLAY", name}});
            if (WaitFor([&] { return Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, 5000, name).find("window id") !=
                                     std::string::npos; },
                        30000)) {
                display_ = name;
                number_ = number;
            } else {
                windowManager_.reset();
                server_.reset();
                RemoveServerFiles(number);
            }
        }
    }

    // The window manager and the X server end (killed), and the server's
    // lock and socket files, which a killed server leaves, go with them.
    ~Desk()
    {
        windowManager_.reset();
        server_.reset();
        if (number_ >= 0)
            RemoveServerFiles(number_);
    }

    const std::string& Display() const { return display_; }

private:
    static void RemoveServerFiles(int number)
    {
        std::error_code ignored;
        fs::remove("/tmp/.X" + std::to_string(number) + "-lock", ignored);
        fs::remove("/tmp/.X11-unix/X" + std::to_string(number), ignored);
    }

public:

    // Runs `argv` on this desk's display; its standard output.
    std::string Run(const std::vector<std::string>& argv, int ms) const { return Run(argv, ms, display_); }

    // The program's main window, brought to the front; false when none came.
    bool FindMainWindow()
    {
        WaitFor([&] { return !Run({"xdotool", "search", "--name", "Contest:  Remembrance Day"}, 5000).empty(); },
                20000);
        const std::string found = Run({"xdotool", "search", "--name", "Contest:  Remembrance Day"}, 5000);
        window_ = found.substr(0, found.find('\n'));
        if (window_.empty())
            return false;
        SleepMs(1500);
        Run({"xdotool", "windowactivate", "--sync", window_}, 10000);
        SleepMs(1000);
        return true;
    }

    void Type(const std::string& text, int delay) const
    {
        Run({"xdotool", "type", "--delay", std::to_string(delay), text}, 600000);
    }

    // Closes the program with Alt+F4, as its operator does.
    ChildResult Close(ChildProcess& program) const
    {
        Run({"xdotool", "windowactivate", "--sync", window_}, 10000);
        Run({"xdotool", "key", "alt+F4"}, 10000);
        return program.Wait(30000);
    }

private:
    static std::string Run(const std::vector<std::string>& argv, int ms, const std::string& display)
    {
        std::vector<std::string> withDisplay{"env", "DISPLAY=" + display};
        withDisplay.insert(withDisplay.end(), argv.begin(), argv.end());
        return RunAndCapture(withDisplay, ms);
    }

    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
    int number_ = -1;
    std::string window_;
};

}  // namespace

// Three stations of a team on one log, each at its own desk with its All
// Log, Worked List and Statistics windows open, their operators typing
// their contacts at the same time at 250 ms a key: every contact of every
// station is stored as typed.
TEST(SharedLogTeam, ThreeStationsTypingAtOnceStoreEveryContactAsTyped)
{
    ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    ASSERT_FALSE(RunAndCapture({"sh", "-c", "command -v /usr/bin/Xvfb xdpyinfo xprop"}, 5000).empty())
        << "Xvfb, xdpyinfo and xprop are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    const std::string master = MakeMasterFolder(dir, " 40 m ");
    const TeamPorts ports;
    const char* ids[] = {"MSTR", "RMT1", "RMT2"};
    const char* bands[] = {" 40 m ", " 80 m ", " 20 m "};
    const std::string windows = "[Frame]\nstatDispl=Yes\nwrkdDispl=Yes\nvlogDispl=Yes\n";
    struct Contact {
        const char *call, *received, *name;
    };
    const std::vector<std::vector<Contact>> typed = {
        {{"VK3AAA", "59001", "ANN"}, {"VK3AAB", "58002", "BOB"}, {"VK3AAC", "57003", "CATH"}},
        {{"VK4BBA", "59011", "DON"}, {"VK4BBB", "56012", "EVE"}, {"VK4BBC", "59013", "FRED"}},
        {{"VK6ZXIA", "58328", "GUS"}, {"VK5ZXB", "59022", "HAL"}, {"VK7CCC", "55023", "IAN"}},
    };

    std::vector<std::unique_ptr<Desk>> desks;
    std::vector<std::unique_ptr<ChildProcess>> programs;
    for (int i = 0; i < 3; ++i) {
        desks.push_back(std::make_unique<Desk>(dir));
        ASSERT_FALSE(desks.back()->Display().empty()) << "no X server and window manager for station " << ids[i];
        programs.push_back(StartStation(dir, master, ids[i], i > 0, bands[i], ports, windows, desks.back()->Display()));
        ASSERT_TRUE(programs.back()->Started());
    }
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(desks[static_cast<std::size_t>(i)]->FindMainWindow()) << "no main window of " << ids[i];

    // The three operators type at once, each a little out of step with the
    // others.
    std::vector<std::thread> operators;
    for (std::size_t i = 0; i < 3; ++i) {
        operators.emplace_back([&, i] {
            SleepMs(static_cast<int>(i) * 300);
            for (const Contact& c : typed[i]) {
                desks[i]->Type(std::string(c.call) + "\t\t" + c.received + "\t" + c.name + "\n", 250);
                SleepMs(600);
            }
        });
    }
    for (std::thread& t : operators)
        t.join();

    const std::string log = master + "/QuonLog.db3";
    EXPECT_TRUE(WaitFor([&] { return StoredContacts(log).size() >= 9; }, 20000));
    for (std::size_t i = 0; i < 3; ++i) {
        const ChildResult end = desks[i]->Close(*programs[i]);
        EXPECT_TRUE(end.exited) << ids[i] << end.errors;
        EXPECT_EQ(end.errors.find("Gtk-"), std::string::npos) << ids[i] << end.errors;
    }
    std::vector<std::string> expected;
    for (const auto& station : typed)
        for (const Contact& c : station)
            expected.push_back(std::string(c.call) + " " + c.received + " " + c.name);
    std::vector<std::string> stored = StoredContacts(log);
    std::sort(expected.begin(), expected.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);
}
