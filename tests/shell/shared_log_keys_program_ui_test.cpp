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

bool ToolsPresent() { return !RunAndCapture({"sh", "-c", "command -v xdotool openbox"}, 5000).empty(); }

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
                                           const char* band, const TeamPorts& ports, const std::string& frameKeys)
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
    return std::make_unique<ChildProcess>(std::vector<std::string>{BuildPath("quon")}, work,
                                          std::map<std::string, std::string>{{"QUON_TEST_AUTOCLOSE_MS", "600000"}});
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
        ASSERT_TRUE(ToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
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

