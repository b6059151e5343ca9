// Several processes on one shared contest folder, and processes killed in
// the middle of their work.
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;

namespace {

using Clock = std::chrono::steady_clock;

class DbProcesses : public ContestFolderTest {
protected:
    const char* dbType() const override { return "Mstr"; }
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }
};

std::int64_t NowSeconds() { return static_cast<std::int64_t>(::time(nullptr)); }

// Stores `count` contacts named after `station`, each in one take of the
// shared connection; reports each stored call on `out` once its store has
// returned, and the longest wait for a take at the end.  With `notice` the
// station waits as the program does, telling a wait observer.
[[noreturn]] void StoreContacts(int station, int count, int out, bool notice = false)
{
    if (notice)
        SetContestDbWaitObserver([](int) { return true; });
    long longestWaitMs = 0;
    for (int i = 0; i < count; ++i) {
        const auto asked = Clock::now();
        try {
            ContestDbUse use;
            const long waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count();
            longestWaitMs = std::max(longestWaitMs, waited);
            ContactRow row;
            row.callSign = wxString::Format(wxT("S%dN%d"), station, i);
            row.homeSign = row.callSign;
            InsertContact(use.db(), row, NowSeconds());
        } catch (wxSQLite3Exception& e) {
            std::fprintf(stderr, "station %d: %s\n", station, static_cast<const char*>(e.GetMessage().utf8_str()));
            ::_exit(2);
        }
        if (out >= 0) {
            const std::string line = "S" + std::to_string(station) + "N" + std::to_string(i) + "\n";
            if (::write(out, line.data(), line.size()) < 0)
                ::_exit(3);
        }
    }
    if (out >= 0) {
        const std::string line = "W" + std::to_string(longestWaitMs) + "\n";
        if (::write(out, line.data(), line.size()) < 0)
            ::_exit(3);
    }
    ::_exit(0);
}

std::string ReadAll(int fd)
{
    std::string all;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        all.append(buf, static_cast<size_t>(n));
    }
    return all;
}

// Reads from `fd` until a whole line has come (or the writer has ended),
// waiting at most `ms` in all: a station's report of its first stored
// contact.  Returns what was read, which may hold more than that line.
std::string ReadFirstLine(int fd, int ms)
{
    std::string got;
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (got.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
            break;
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        got.append(buf, static_cast<size_t>(n));
    }
    return got;
}

// Each whole line of `report`; a last line cut short is left out.
void AddLines(const std::string& report, std::set<std::string>& lines)
{
    size_t start = 0;
    while (start < report.size()) {
        const size_t end = report.find('\n', start);
        if (end == std::string::npos)
            break;
        lines.insert(report.substr(start, end - start));
        start = end + 1;
    }
}

// However busy the machine, a station stores its first contact within this.
constexpr int FirstStoreBoundMs = 60000;

std::set<std::string> StoredCalls()
{
    std::set<std::string> calls;
    ContestDbUse use;
    wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_callSign FROM contLog;");
    while (rs.NextRow())
        calls.insert(std::string(rs.GetAsString(0).utf8_str()));
    return calls;
}

}  // namespace

TEST_F(DbProcesses, StationsSharingAFolderLoseNothingAndShareNoKey)
{
    constexpr int Stations = 4;
    constexpr int PerStation = 2000;
    std::vector<pid_t> pids;
    std::vector<int> pipes;
    for (int s = 0; s < Stations; ++s) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            StoreContacts(s, PerStation, fds[1]);
        }
        ::close(fds[1]);
        pids.push_back(pid);
        pipes.push_back(fds[0]);
    }

    // Once every station is storing, another takes the lock and dies
    // holding it.
    std::vector<std::string> firstReports;
    for (int s = 0; s < Stations; ++s) {
        firstReports.push_back(ReadFirstLine(pipes[s], FirstStoreBoundMs));
        ASSERT_NE(firstReports.back().find('\n'), std::string::npos) << "station " << s << " stored nothing";
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t dying = ::fork();
    ASSERT_GE(dying, 0);
    if (dying == 0) {
        GetContestDb();
        char c = 'x';
        if (::write(ready[1], &c, 1) != 1)
            ::_exit(3);
        for (;;)
            ::pause();
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(dying, SIGKILL);
    ::waitpid(dying, nullptr, 0);

    long longestWait = 0;
    for (int s = 0; s < Stations; ++s) {
        const std::string report = firstReports[s] + ReadAll(pipes[s]);
        ::close(pipes[s]);
        int status = 0;
        ::waitpid(pids[s], &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "station " << s;
        const size_t w = report.rfind('W');
        ASSERT_NE(w, std::string::npos);
        longestWait = std::max(longestWait, std::stol(report.substr(w + 1)));
    }
    // The dead holder kept the others waiting for about as long as it lived.
    EXPECT_LT(longestWait, 1500);

    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog;"), Stations * PerStation);
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(DISTINCT sql_Seq) FROM contLog;"), Stations * PerStation);
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(DISTINCT sql_callSign) FROM contLog;"), Stations * PerStation);
}

// A sanitized build stores several times slower: the kills come later by as
// much, so that they still fall among the stores.
#ifdef QUON_SANITIZED
constexpr int KillDelayFactor = 4;
#else
constexpr int KillDelayFactor = 1;
#endif

TEST_F(DbProcesses, KilledWhileStoringKeepsEveryStoredContact)
{
    std::mt19937 random(12345);
    std::set<std::string> reported;
    for (int round = 0; round < 25; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            StoreContacts(100 + round, 100000, fds[1]);
        }
        ::close(fds[1]);
        // The kill comes at a random point after the first store.
        std::string report = ReadFirstLine(fds[0], FirstStoreBoundMs);
        const bool storing = report.find('\n') != std::string::npos;
        if (storing)
            std::this_thread::sleep_for(std::chrono::milliseconds(
                std::uniform_int_distribution<int>(5 * KillDelayFactor, 60 * KillDelayFactor)(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        report += ReadAll(fds[0]);
        ::close(fds[0]);
        ASSERT_TRUE(storing) << "round " << round << ": no contact stored within " << FirstStoreBoundMs << " ms";
        AddLines(report, reported);  // a line cut by the kill is not reported as stored
    }
    const std::set<std::string> stored = StoredCalls();
    for (const std::string& call : reported)
        EXPECT_TRUE(stored.count(call)) << call;
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteQuery("PRAGMA integrity_check;").GetAsString(0), wxT("ok"));
}

TEST_F(DbProcesses, StationsWaitingWithANoticeStillTakeFairTurns)
{
    constexpr int Stations = 4;
    constexpr int PerStation = 600;
    std::vector<pid_t> pids;
    std::vector<int> pipes;
    for (int s = 0; s < Stations; ++s) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            StoreContacts(s, PerStation, fds[1], true);
        }
        ::close(fds[1]);
        pids.push_back(pid);
        pipes.push_back(fds[0]);
    }
    long longestWait = 0;
    for (int s = 0; s < Stations; ++s) {
        const std::string report = ReadAll(pipes[s]);
        ::close(pipes[s]);
        int status = 0;
        ::waitpid(pids[s], &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "station " << s;
        const size_t w = report.rfind('W');
        ASSERT_NE(w, std::string::npos);
        longestWait = std::max(longestWait, std::stol(report.substr(w + 1)));
    }
    EXPECT_LT(longestWait, 1500);
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog;"), Stations * PerStation);
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(DISTINCT sql_Seq) FROM contLog;"), Stations * PerStation);
}

namespace {

int CountCall(const wxString& call)
{
    ContestDbUse use;
    wxSQLite3Statement st =
        ContestDbStatement(use.db(), wxT("SELECT count(*) FROM contLog WHERE sql_homeSign = ?;"));
    st.Bind(1, call);
    return st.ExecuteScalar();
}

void StoreCall(const wxString& call)
{
    ContestDbUse use;
    ContactRow row;
    row.callSign = row.homeSign = call;
    InsertContact(use.db(), row, NowSeconds());
}

}  // namespace

// Two stations, each keeping its connection and statements between uses,
// take turns: each one's contact is seen by the other's very next lookup.
TEST_F(DbProcesses, ContactOfAnotherStationIsSeenAtTheNextLookup)
{
    constexpr int Rounds = 25;
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    EXPECT_EQ(CountCall(wxT("VK2PING")), 0);  // the parent's connection is open before the child starts
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(toChild[1]);
        ::close(toParent[0]);
        int failures = 0;
        for (int round = 1; round <= Rounds; ++round) {
            char c;
            if (::read(toChild[0], &c, 1) != 1)
                ::_exit(3);
            try {
                if (CountCall(wxT("VK2PING")) != round)
                    ++failures;
                StoreCall(wxT("VK3PONG"));
            } catch (wxSQLite3Exception&) {
                ::_exit(2);
            }
            if (::write(toParent[1], &c, 1) != 1)
                ::_exit(3);
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    ::close(toChild[0]);
    ::close(toParent[1]);
    for (int round = 1; round <= Rounds; ++round) {
        StoreCall(wxT("VK2PING"));
        char c = 'x';
        ASSERT_EQ(::write(toChild[1], &c, 1), 1);
        ASSERT_EQ(::read(toParent[0], &c, 1), 1);
        EXPECT_EQ(CountCall(wxT("VK3PONG")), round) << "round " << round;
    }
    ::close(toChild[1]);
    ::close(toParent[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other station missed a contact";
}
