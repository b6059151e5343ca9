// Three built programs of one team on this computer: a master and two
// remote stations sharing the master's contest folder, their station
// networks on loopback ports given by the settings.  The test listens on the
// status port as a fourth station would, and floods it with random
// datagrams, which the programs must survive.
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "core/station_network.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <random>
#include <set>
#include <thread>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

ContestConfig StationRecord(const char* netId, const char* dbType, const std::string& hostFolder,
                            const char* band = nullptr)
{
    ContestConfig record;
    record.Clear();
    SetConfigDefaults(record);
    SetField(record.cf_Version, wxT("Ver3a"));
    SetField(record.cf_CallSign, wxT("VK2NET"));
    SetField(record.cf_OwnCall, wxT("VK2NET"));
    SetField(record.cf_BaseCall, wxT("VK2NET"));
    SetField(record.cf_Contest, wxT("Remembrance Day          "));
    SetField(record.cf_Category, wxT("Multi Op"));
    SetField(record.cf_DbType, wxString::FromUTF8(dbType));
    SetField(record.cf_NetId, wxString::FromUTF8(netId));
    SetField(record.cf_HostFolder, wxString::FromUTF8(hostFolder));
    record.cf_NetStn = 1;
    record.cf_ContestNo = 1;
    if (band)
        SetField(record.cf_Band, wxString::FromUTF8(band));
    return record;
}

void WriteRecord(const std::string& folder, const ContestConfig& record)
{
    WriteFile(folder + "/QuonLog.CF3", std::string(reinterpret_cast<const char*>(&record), sizeof record));
}

// The master's contest folder with its record and an empty log; returns it.
std::string MakeMasterFolder(TempWorkDir& dir)
{
    const std::string master = dir.file("Master");
    fs::create_directories(master);
    const ContestConfig masterRecord = StationRecord("MSTR", "Mstr", "");
    WriteRecord(master, masterRecord);
    {
        ResetShellState();
        Shell().ContestFolder = wxString::FromUTF8(master);
        Config() = masterRecord;
        OpenContestTable();
        FreeContestDb();
        OpenLogTable();
        FreeContestDb();
        ContestDbUse use;
        use.db().ExecuteUpdate("INSERT INTO Contest (cont_RowId, cont_dbType) VALUES (1, 'Mstr');");
    }
    ResetContestDb();
    ResetShellState();
    return master;
}

// A non-blocking socket on the status port, as one more station would
// listen; -1 on failure.
int StatusListener(std::uint16_t statusPort)
{
    const int listener = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return -1;
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in here{};
    here.sin_family = AF_INET;
    here.sin_port = htons(statusPort);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&here), sizeof here) != 0) {
        ::close(listener);
        return -1;
    }
    return listener;
}

// Starts the program as station `id` in a working folder of its own: the
// master uses the master folder, a remote station a configuration folder
// of its own that names the master folder.
std::unique_ptr<ChildProcess> StartStation(TempWorkDir& dir, const std::string& master, const char* id, bool remote,
                                           std::uint16_t statusPort, std::uint16_t updatePort,
                                           const std::map<std::string, std::string>& env,
                                           const char* band = nullptr)
{
    const std::string work = dir.file(std::string("work") + id);
    fs::create_directories(work);
    std::string configFolder = master;
    if (remote) {
        configFolder = dir.file(std::string("config") + id);
        fs::create_directories(configFolder);
        WriteRecord(configFolder, StationRecord(id, "Rmte", master, band));
    }
    const std::string network = "[Network]\nStatusPort=" + std::to_string(statusPort) +
                                "\nStatusDest=127.255.255.255\nUpdatePort=" + std::to_string(updatePort) +
                                "\nUpdateDest=127.255.255.255\n";
    WriteFile(work + "/Quon4.ini", "[Config]\ncfPath=" + configFolder + "\n" + network);
    return std::make_unique<ChildProcess>(std::vector<std::string>{BuildPath("quon")}, work, env);
}

}  // namespace

TEST(StationNetworkProgram, ThreeStationsAnnounceThemselvesAndSurviveRandomDatagrams)
{
    TempWorkDir dir;
    const std::string master = MakeMasterFolder(dir);
    const std::uint16_t statusPort = FreeLoopbackUdpPort();
    const std::uint16_t updatePort = FreeLoopbackUdpPort();

    // The test hears the status channel as one more station would.
    const int listener = StatusListener(statusPort);
    ASSERT_GE(listener, 0);
    const int on = 1;

    const char* ids[] = {"MSTR", "RMT1", "RMT2"};
    std::vector<std::unique_ptr<ChildProcess>> stations;
    for (int i = 0; i < 3; ++i) {
        stations.push_back(StartStation(dir, master, ids[i], i > 0, statusPort, updatePort,
                                        {{"QUON_TEST_AUTOCLOSE_MS", "14000"}}));
        ASSERT_TRUE(stations.back()->Started());
    }

    // Heard from each station: its status, well formed.
    auto listen = [&](int ms) {
        std::set<std::string> heard;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end && heard.size() < 3) {
            char buffer[256];
            const ssize_t got = ::recv(listener, buffer, sizeof buffer, 0);
            if (got <= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            std::string text;
            if (AcceptDatagram(buffer, static_cast<size_t>(got), &text) && IsWellFormedStatus(text))
                heard.insert(StatusIdentity(text));
        }
        return heard;
    };
    const std::set<std::string> all = {"MSTR", "RMT1", "RMT2"};
    EXPECT_EQ(listen(8000), all);

    // A flood of random datagrams at every station's status channel.
    const int sender = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sender, 0);
    ::setsockopt(sender, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(statusPort);
    to.sin_addr.s_addr = inet_addr("127.255.255.255");
    std::mt19937 random(4711);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int i = 0; i < 100000; ++i) {
        std::string bytes(static_cast<size_t>(pick(160)), '\0');
        for (char& c : bytes)
            c = static_cast<char>(pick(256));
        ::sendto(sender, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        if (i % 2000 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::close(sender);

    // Every station still runs and still announces itself.
    char drain[256];
    while (::recv(listener, drain, sizeof drain, 0) > 0) {
    }
    EXPECT_EQ(listen(6000), all);
    ::close(listener);

    for (int i = 0; i < 3; ++i) {
        const ChildResult end = stations[static_cast<size_t>(i)]->Wait(30000);
        EXPECT_TRUE(end.exited) << ids[i] << ": " << end.errors;
        EXPECT_EQ(end.status, 0) << ids[i] << ": " << end.errors;
    }
    EXPECT_FALSE(FileExists(master + "/DB3.loc"));
}

namespace {

// What a program wrote into its report file (QUON_TEST_REPORT_FILE).
struct StationReport {
    bool read = false;
    std::set<std::string> listed;  // station ids of its status list
    long updates = 0;              // full refreshes for other stations' updates
    std::int64_t firstUpdate = 0, lastUpdate = 0;
    long logged = 0, failed = 0;   // QUON_TEST_AUTOLOG contacts stored and refused
    std::int64_t firstLogged = 0, lastLogged = 0;
    long allLog = -1;              // rows of its All Log window
};

StationReport ReadReport(const std::string& path)
{
    StationReport r;
    if (!FileExists(path))
        return r;
    std::istringstream in(ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "station") {
            r.listed.insert(StatusIdentity(line.substr(8)));
        } else if (key == "updates") {
            words >> r.updates >> r.firstUpdate >> r.lastUpdate;
        } else if (key == "logged") {
            words >> r.logged >> r.firstLogged >> r.lastLogged;
        } else if (key == "failed") {
            words >> r.failed;
        } else if (key == "alllog") {
            words >> r.allLog;
            r.read = true;  // the last line: the file was whole
        }
    }
    return r;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Three stations of one team, each on a band of its own, log 1,000 contacts
// each into the master's database as fast as the program takes them.  The
// master starts logging first, alone for a while: the others redraw on its
// update message, and it does not redraw on its own.  A fourth station
// dies without a word meanwhile, and the others drop it from their lists
// when its entry has aged.
TEST(StationNetworkProgram, StationsListEachOtherRedrawOnUpdatesAndShareTheLog)
{
    // Three programs store 3,000 contacts in all, each one synced: on a
    // busy disk that alone would take minutes.
    TempWorkDir dir(TempWorkDir::InMemory);
    const std::string master = MakeMasterFolder(dir);
    const std::uint16_t statusPort = FreeLoopbackUdpPort();
    const std::uint16_t updatePort = FreeLoopbackUdpPort();
    const int listener = StatusListener(statusPort);
    ASSERT_GE(listener, 0);

    constexpr long PerStation = 1000;
    constexpr int Loggers = 3;  // the fourth station only goes silent
    const char* ids[] = {"MSTR", "RMT1", "RMT2", "RMT3"};
    const char* bands[] = {nullptr, " 20 m ", " 80 m ", " 40 m "};
    // The others start logging 8 s after the master (each counts from its
    // own start, which on a busy machine may come seconds apart).
    const char* autoLog[] = {"1000@6000", "1000@14000", "1000@14000", "0"};
    std::vector<std::string> reports;
    std::vector<std::unique_ptr<ChildProcess>> stations;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        reports.push_back(dir.file(std::string("report") + ids[i]));
        stations.push_back(StartStation(dir, master, ids[i], i > 0, statusPort, updatePort,
                                        {{"QUON_TEST_REPORT_FILE", reports.back()},
                                         {"QUON_TEST_AUTOLOG", autoLog[i]},
                                         {"QUON_TEST_AUTOCLOSE_MS", "330000"}},
                                        bands[i]));
        ASSERT_TRUE(stations.back()->Started());
    }

    // The test's own ear on the status channel: when each station was last
    // heard.
    std::map<std::string, std::chrono::steady_clock::time_point> lastHeard;
    auto hear = [&] {
        char buffer[256];
        for (;;) {
            const ssize_t got = ::recv(listener, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            std::string text;
            if (AcceptDatagram(buffer, static_cast<size_t>(got), &text) && IsWellFormedStatus(text))
                lastHeard[StatusIdentity(text)] = std::chrono::steady_clock::now();
        }
    };
    std::vector<StationReport> now(4);
    // Polls the reports (and the status channel) until `done` holds or
    // `seconds` have passed since `from`; true when it held.
    auto until = [&](const std::function<bool()>& done, double seconds,
                     std::chrono::steady_clock::time_point from) {
        for (;;) {
            hear();
            for (size_t i = 0; i < now.size(); ++i) {
                const StationReport r = ReadReport(reports[i]);
                if (r.read)
                    now[i] = r;
            }
            if (done())
                return true;
            if (SecondsSince(from) > seconds)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    };
    auto lists = [&](int i, const char* id) { return now[static_cast<size_t>(i)].listed.count(id) > 0; };
    auto listsOthers = [&](int stationCount) {
        for (int i = 0; i < stationCount; ++i)
            for (int j = 0; j < 4; ++j)
                if (j != i && !lists(i, ids[j]))
                    return false;
        return true;
    };

    // Every station lists the other three within 5 seconds of running.
    ASSERT_TRUE(until([&] { return now[0].read && now[1].read && now[2].read && now[3].read; }, 20, started))
        << "the programs did not start";
    const auto running = std::chrono::steady_clock::now();
    EXPECT_TRUE(until([&] { return listsOthers(4); }, 5, running)) << "listed after " << SecondsSince(running) << " s";

    // The fourth station dies; the others drop it 15 to 19 whole seconds
    // after it was last heard.  Measured in real time from the test's own
    // ear that is up to 20 s (the drop falls anywhere in its second), one
    // more for the once-a-second report and one for timers late on a busy
    // machine; a drop missed at its tick would come 5 s later.
    hear();
    stations[3]->Wait(0);
    hear();
    ASSERT_TRUE(lastHeard.count("RMT3"));
    const auto silent = lastHeard["RMT3"];
    std::vector<double> droppedAfter(Loggers, -1);
    EXPECT_TRUE(until(
        [&] {
            bool all = true;
            for (int i = 0; i < Loggers; ++i) {
                if (droppedAfter[static_cast<size_t>(i)] < 0 && !lists(i, "RMT3"))
                    droppedAfter[static_cast<size_t>(i)] = SecondsSince(silent);
                all = all && droppedAfter[static_cast<size_t>(i)] >= 0;
            }
            return all;
        },
        25, silent));
    for (int i = 0; i < Loggers; ++i) {
        EXPECT_GE(droppedAfter[static_cast<size_t>(i)], 14.0) << ids[i];
        EXPECT_LE(droppedAfter[static_cast<size_t>(i)], 22.0) << ids[i];
    }
    EXPECT_TRUE(listsOthers(0) && lists(0, "RMT1") && lists(0, "RMT2") && lists(1, "MSTR") && lists(2, "RMT1"));

    // All contacts logged, and every All Log window shows all of them (on a
    // busy two-core machine that takes minutes; the stations close
    // themselves after five and a half).
    const long total = Loggers * PerStation;
    EXPECT_TRUE(until(
        [&] {
            for (int i = 0; i < Loggers; ++i) {
                const StationReport& r = now[static_cast<size_t>(i)];
                if (r.logged + r.failed < PerStation || r.allLog != total)
                    return false;
            }
            return true;
        },
        300, started))
        << "logged " << now[0].logged << "/" << now[1].logged << "/" << now[2].logged << ", shown "
        << now[0].allLog << "/" << now[1].allLog << "/" << now[2].allLog;
    ::close(listener);
    for (int i = 0; i < Loggers; ++i) {
        const StationReport& r = now[static_cast<size_t>(i)];
        EXPECT_EQ(r.logged, PerStation) << ids[i];
        EXPECT_EQ(r.failed, 0) << ids[i];
        EXPECT_EQ(r.allLog, total) << ids[i];
        EXPECT_GT(r.updates, 0) << ids[i];
    }
    std::cout << "[          ] " << total << " contacts in "
              << (std::max({now[0].lastLogged, now[1].lastLogged, now[2].lastLogged}) - now[0].firstLogged) / 1000.0
              << " s; the others redrew " << now[1].firstUpdate - now[0].firstLogged << " and "
              << now[2].firstUpdate - now[0].firstLogged << " ms after the master's first\n";

    // The master logged alone first: the others redrew about a second after
    // its first contact (its update goes out at its next second, and is
    // read at theirs), and the master not before another station logged.
    const std::int64_t othersFirst = std::min(now[1].firstLogged, now[2].firstLogged);
    EXPECT_GT(othersFirst - now[0].firstLogged, 3000) << "the master was not alone long enough";
    for (int i = 1; i < Loggers; ++i) {
        const StationReport& r = now[static_cast<size_t>(i)];
        EXPECT_GE(r.firstUpdate, now[0].firstLogged) << ids[i];
        EXPECT_LE(r.firstUpdate - now[0].firstLogged, 2500) << ids[i];
    }
    EXPECT_GT(now[0].firstUpdate, othersFirst) << "the master redrew on its own update";

    // The shared log holds every contact once, under keys of its own.
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(master + "/QuonLog.db3"));
        EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLog;"), total);
        EXPECT_EQ(db.ExecuteScalar("SELECT count(DISTINCT sql_Seq) FROM contLog;"), total);
        for (int i = 0; i < Loggers; ++i) {
            wxSQLite3Statement st = db.PrepareStatement(
                "SELECT count(DISTINCT sql_callSign) FROM contLog WHERE substr(sql_callSign,4,4) = ?;");
            // The calls carry the station's id, a digit of it as a letter.
            std::string idInCall = ids[i];
            for (char& c : idInCall)
                if (c >= '0' && c <= '9')
                    c = static_cast<char>('A' + (c - '0'));
            st.Bind(1, wxString::FromUTF8(idInCall));
            wxSQLite3ResultSet rows = st.ExecuteQuery();
            ASSERT_TRUE(rows.NextRow());
            EXPECT_EQ(rows.GetInt(0), PerStation) << ids[i];
        }
        db.Close();
    }
    // The programs are stopped here rather than waited for: their ending
    // is the other test's.
}
