// Three built programs of one team on this computer: a master and two
// remote stations sharing the master's contest folder, their station
// networks on loopback ports given by the settings.  The test listens on the
// status port as a fourth station would, and floods it with random
// datagrams, which the programs must survive.
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "shell/config_record.h"
#include "shell/shell_state.h"
#include "shell/station_network.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::uint16_t FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

ContestConfig StationRecord(const char* netId, const char* dbType, const std::string& hostFolder)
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
    return record;
}

void WriteRecord(const std::string& folder, const ContestConfig& record)
{
    WriteFile(folder + "/QuonLog.CF3", std::string(reinterpret_cast<const char*>(&record), sizeof record));
}

}  // namespace

TEST(StationNetworkProgram, ThreeStationsAnnounceThemselvesAndSurviveRandomDatagrams)
{
    TempWorkDir dir;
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

    const std::uint16_t statusPort = FreePort();
    const std::uint16_t updatePort = FreePort();
    const std::string network = "[Network]\nStatusPort=" + std::to_string(statusPort) +
                                "\nStatusDest=127.255.255.255\nUpdatePort=" + std::to_string(updatePort) +
                                "\nUpdateDest=127.255.255.255\n";

    // The test hears the status channel as one more station would.
    const int listener = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(listener, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in here{};
    here.sin_family = AF_INET;
    here.sin_port = htons(statusPort);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&here), sizeof here), 0);

    const char* ids[] = {"MSTR", "RMT1", "RMT2"};
    std::vector<std::unique_ptr<ChildProcess>> stations;
    for (int i = 0; i < 3; ++i) {
        const std::string work = dir.file(std::string("work") + ids[i]);
        fs::create_directories(work);
        std::string configFolder = master;
        if (i > 0) {
            configFolder = dir.file(std::string("config") + ids[i]);
            fs::create_directories(configFolder);
            WriteRecord(configFolder, StationRecord(ids[i], "Rmte", master));
        }
        WriteFile(work + "/Quon4.ini", "[Config]\ncfPath=" + configFolder + "\n" + network);
        stations.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{BuildPath("quon")}, work,
                                                          std::map<std::string, std::string>{
                                                              {"QUON_TEST_AUTOCLOSE_MS", "14000"}}));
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
