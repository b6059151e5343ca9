#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/raw_statement.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <future>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <functional>

using namespace testing_support;

namespace {

class DbmngrLocal : public ContestFolderTest {};

class DbmngrNetworked : public ContestFolderTest {
protected:
    const char* dbType() const override { return "Mstr"; }
};

}  // namespace

TEST_F(DbmngrLocal, NestedUsesShareOneConnectionAndMakeNoLockFile)
{
    wxSQLite3Database* a = GetContestDb();
    wxSQLite3Database* b = GetContestDb();
    EXPECT_EQ(a, b);
    EXPECT_EQ(ContestDbUseCount(), 2);
    EXPECT_FALSE(FileExists(dir.file("DB3.loc")));
    FreeContestDb();
    EXPECT_TRUE(a->IsOpen());
    FreeContestDb();
    EXPECT_EQ(ContestDbUseCount(), 0);
    EXPECT_FALSE(FileExists(dir.file("DB3.loc")));
    EXPECT_TRUE(FileExists(dir.file("QuonLog.db3")));
}

TEST_F(DbmngrLocal, ResetRemovesAnUnheldLockFileAndGivesEveryUseBack)
{
    WriteFile(dir.file("DB3.loc"), "");
    GetContestDb();
    GetContestDb();
    GetContestDb();
    ResetContestDb();
    EXPECT_EQ(ContestDbUseCount(), 0);
    EXPECT_FALSE(FileExists(dir.file("DB3.loc")));
}

TEST_F(DbmngrLocal, NoContestFolderMeansNoDatabase)
{
    Shell().ContestFolder.clear();
    EXPECT_THROW({ ContestDbUse use; }, NoContestFolder);
    EXPECT_EQ(ContestDbUseCount(), 0);
    EXPECT_FALSE(FileExists("QuonLog.db3"));
}

// Threads that read the log side by side must not queue on SQLite's count
// of its memory: it is off from before the first connection, in every
// program that opens the contest database.
TEST_F(DbmngrLocal, SqliteKeepsNoCountOfItsMemory)
{
    ASSERT_TRUE(SqliteMemoryCountOff());
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.ExecuteUpdate("CREATE TEMP TABLE t(x);");
    db.ExecuteUpdate(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO t SELECT printf('%d', i) FROM n;");
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM t;"), 1000);
    sqlite3_int64 current = -1, highest = -1;
    ASSERT_EQ(sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highest, 0), SQLITE_OK);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(highest, 0);
}

// A pipe where a database is opened, however it got there (also between a
// check of the path and the open), is refused at once by every kind of
// open: SQLite never waits in the kernel for a writer.  Files open as before.
TEST_F(DbmngrLocal, EveryOpenRefusesAPipeAtOnce)
{
    ASSERT_TRUE(SqliteRefusesPipes());
    const std::string pipe = dir.file("pipe.db3");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int kinds[] = {WXSQLITE_OPEN_READONLY | WXSQLITE_OPEN_NOMUTEX, WXSQLITE_OPEN_READWRITE,
                         WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE};
    for (const int flags : kinds) {
        SCOPED_TRACE(flags);
        auto opening = std::async(std::launch::async, [&pipe, flags] {
            wxSQLite3Database db;
            try {
                db.Open(wxString::FromUTF8(pipe.c_str()), wxEmptyString, flags);
                db.ExecuteScalar("SELECT count(*) FROM sqlite_master;");
            } catch (const wxSQLite3Exception&) {
                return true;
            }
            return false;
        });
        if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Waiting for a writer or for bytes: give both, so that the
            // test ends; a wait past that ends the program.
            ADD_FAILURE() << "the open waited on the pipe";
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                const std::string zeros(65536, '\0');
                (void)!::write(fd, zeros.data(), zeros.size());
                ::close(fd);
            }
            if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                std::fprintf(stderr, "the open still waits on the pipe\n");
                std::abort();
            }
        }
        EXPECT_TRUE(opening.get());
    }
    // A database file opens, reads and writes as ever.
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(dir.file("plain.db3").c_str()));
    db.ExecuteUpdate("CREATE TABLE t(x); INSERT INTO t VALUES (1);");
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM t;"), 1);
}

TEST_F(DbmngrNetworked, LockIsHeldExactlyWhileUsesAreHeld)
{
    GetContestDb();
    GetContestDb();
    EXPECT_TRUE(ContestDbLockHeld());
    EXPECT_TRUE(FileExists(dir.file("DB3.loc")));
    // Another descriptor cannot take the lock while we hold it.
    int fd = ::open(dir.file("DB3.loc").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    FreeContestDb();
    EXPECT_TRUE(ContestDbLockHeld());
    FreeContestDb();
    EXPECT_FALSE(ContestDbLockHeld());
    fd = ::open(dir.file("DB3.loc").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);  // free again
    ::close(fd);
    ResetContestDb();
    EXPECT_FALSE(FileExists(dir.file("DB3.loc")));
}

TEST_F(DbmngrNetworked, ResetLeavesALockFileThatAnotherProcessHolds)
{
    int fd = ::open(dir.file("DB3.loc").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ResetContestDb();
    EXPECT_TRUE(FileExists(dir.file("DB3.loc")));
    ::close(fd);
}

TEST_F(DbmngrNetworked, StaleLockFileDoesNotDelayATake)
{
    WriteFile(dir.file("DB3.loc"), "");
    const auto start = std::chrono::steady_clock::now();
    { ContestDbUse use; }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(DbmngrNetworked, WaiterGetsTheLockSoonAfterTheHolderLetsGo)
{
    // Another holder (a descriptor of its own) keeps the lock for 1.3 s: past
    // the point where an old-style waiter would delete the file.
    int fd = ::open(dir.file("DB3.loc").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    std::chrono::steady_clock::time_point letGo;
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1300));
        ::unlink(dir.file("DB3.loc").c_str());
        letGo = std::chrono::steady_clock::now();
        ::flock(fd, LOCK_UN);
        ::close(fd);
    });
    std::chrono::steady_clock::time_point taken;
    {
        ContestDbUse use;
        taken = std::chrono::steady_clock::now();
    }
    holder.join();
    // Measured from the moment the holder let go, however late that came.
    EXPECT_GE(taken, letGo);
    EXPECT_LT(taken - letGo, std::chrono::milliseconds(500));
}

namespace {

// Installs a wait observer for one test and removes it afterwards.
struct ObserverScope {
    explicit ObserverScope(ContestDbWaitObserver o) { SetContestDbWaitObserver(std::move(o)); }
    ~ObserverScope() { SetContestDbWaitObserver(nullptr); }
};

int HoldLock(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
}

}  // namespace

TEST_F(DbmngrNetworked, WaitingTakeIsToldAndCanBeCancelledWritingNothing)
{
    const int holder = HoldLock(dir.file("DB3.loc"));
    std::vector<int> told;
    bool innerRefused = false;
    ObserverScope scope([&](int waited) {
        told.push_back(waited);
        if (told.size() == 2) {
            // An event handled during the wait that wants the database too.
            try {
                ContestDbUse inner;
            } catch (const ContestDbCancelled&) {
                innerRefused = true;
            }
        }
        return waited < 450;
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW({ ContestDbUse use; }, ContestDbCancelled);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(450));
    EXPECT_LT(took, std::chrono::milliseconds(1000));
    EXPECT_TRUE(innerRefused);
    ASSERT_GE(told.size(), 4u);
    EXPECT_GE(told[0], 200);
    EXPECT_LT(told[0], 400);
    for (size_t i = 1; i + 1 < told.size(); ++i)
        EXPECT_GE(told[i] - told[i - 1], 90);
    EXPECT_EQ(told.back(), -1);  // the notice can go
    EXPECT_EQ(ContestDbUseCount(), 0);
    EXPECT_FALSE(ContestDbLockHeld());
    EXPECT_FALSE(FileExists(dir.file("QuonLog.db3")));

    // Once the holder lets go, the next take gets the lock at once.
    ::flock(holder, LOCK_UN);
    ::close(holder);
    const auto again = std::chrono::steady_clock::now();
    {
        ContestDbUse use;
        EXPECT_TRUE(ContestDbLockHeld());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(200));
}

TEST_F(DbmngrNetworked, WaitingTakeThatGoesOnGetsTheLockWhenItIsFree)
{
    const int holder = HoldLock(dir.file("DB3.loc"));
    std::vector<int> told;
    ObserverScope scope([&](int waited) {
        told.push_back(waited);
        return true;
    });
    std::chrono::steady_clock::time_point letGo;
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        letGo = std::chrono::steady_clock::now();
        ::flock(holder, LOCK_UN);
        ::close(holder);
    });
    std::chrono::steady_clock::time_point taken;
    {
        ContestDbUse use;
        taken = std::chrono::steady_clock::now();
        EXPECT_TRUE(ContestDbLockHeld());
    }
    release.join();
    // Measured from the moment the holder let go, however late that came.
    EXPECT_GE(taken, letGo);
    EXPECT_LT(taken - letGo, std::chrono::milliseconds(200));
    ASSERT_GE(told.size(), 3u);
    EXPECT_EQ(told.back(), -1);

    // A free lock is taken without a word.
    told.clear();
    { ContestDbUse use; }
    EXPECT_TRUE(told.empty());
}

// The connection kept between rounds of uses.

namespace {

int CountOf(wxSQLite3Database& db, const char* call)
{
    wxSQLite3Statement st = ContestDbStatement(db, wxT("SELECT count(*) FROM contLog WHERE sql_callSign = ?;"));
    st.Bind(1, wxString::FromUTF8(call));
    return st.ExecuteScalar();
}

void Store(wxSQLite3Database& db, const char* call)
{
    ContactRow row;
    row.callSign = row.homeSign = wxString::FromUTF8(call);
    InsertContact(db, row, 1790000000);
}

// Whether another connection can write the database at once (no lock of
// ours left on it).
bool OthersCanWrite(const std::string& path)
{
    wxSQLite3Database other;
    other.Open(wxString::FromUTF8(path.c_str()));
    try {
        other.ExecuteUpdate("BEGIN EXCLUSIVE;");
        other.ExecuteUpdate("ROLLBACK;");
        return true;
    } catch (wxSQLite3Exception&) {
        return false;
    }
}

}  // namespace

TEST_F(DbmngrNetworked, ConnectionIsKeptButHoldsNothingBetweenRounds)
{
    OpenLogTable();
    FreeContestDb();
    wxSQLite3Database* first = nullptr;
    {
        ContestDbUse use;
        first = &use.db();
        Store(use.db(), "VK2ABC");
        // A statement left half read, and a transaction left open.
        wxSQLite3Statement st = ContestDbStatement(use.db(), wxT("SELECT sql_callSign FROM contLog;"));
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        ASSERT_TRUE(rs.NextRow());
        use.db().Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        wxSQLite3Statement insert = use.db().PrepareStatement("INSERT INTO contLog (sql_callSign) VALUES (?);");
        insert.Bind(1, wxT("VK3UNSAVED"));
        insert.ExecuteUpdate();
    }
    EXPECT_FALSE(ContestDbLockHeld());
    EXPECT_TRUE(OthersCanWrite(dir.file("QuonLog.db3")));
    ContestDbUse use;
    EXPECT_EQ(&use.db(), first);
    EXPECT_TRUE(use.db().GetAutoCommit());
    EXPECT_EQ(CountOf(use.db(), "VK2ABC"), 1);
    EXPECT_EQ(CountOf(use.db(), "VK3UNSAVED"), 0);  // rolled back at the give-back
}

TEST_F(DbmngrLocal, CachedStatementIsNeverHandedOutWhileBeingRead)
{
    OpenLogTable();
    Store(*GetContestDb(), "VK2AAA");
    Store(*GetContestDb(), "VK2BBB");
    {
    const wxString sql = wxT("SELECT sql_callSign FROM contLog ORDER BY sql_callSign;");
    wxSQLite3Statement outer = ContestDbStatement(*GetContestDb(), sql);
    wxSQLite3ResultSet rows = outer.ExecuteQuery();
    ASSERT_TRUE(rows.NextRow());
    EXPECT_EQ(rows.GetAsString(0), wxT("VK2AAA"));
    {
        wxSQLite3Statement inner = ContestDbStatement(*GetContestDb(), sql);
        wxSQLite3ResultSet all = inner.ExecuteQuery();
        int n = 0;
        while (all.NextRow())
            ++n;
        EXPECT_EQ(n, 2);
    }
    ASSERT_TRUE(rows.NextRow());  // the outer reading goes on where it was
    EXPECT_EQ(rows.GetAsString(0), wxT("VK2BBB"));
    }
    ResetContestDb();
}

TEST_F(DbmngrLocal, KeptRawStatementIsReusedResetAndNeverSharedWhileRead)
{
    OpenLogTable();
    Store(*GetContestDb(), "VK2AAA");
    Store(*GetContestDb(), "VK2BBB");
    const std::string sql = "SELECT sql_callSign FROM contLog WHERE sql_callSign >= ? ORDER BY sql_callSign;";
    sqlite3_stmt* kept = nullptr;
    {
        RawStatement outer = ContestDbRawStatement(*GetContestDb(), sql);
        kept = outer.Handle();
        outer.Bind(1, std::string_view("VK2"));
        ASSERT_TRUE(outer.Step());
        {
            // Asked again while the first is being read: a statement of its own.
            RawStatement inner = ContestDbRawStatement(*GetContestDb(), sql);
            EXPECT_NE(inner.Handle(), kept);
            inner.Bind(1, std::string_view("VK2B"));
            ASSERT_TRUE(inner.Step());
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(inner.Handle(), 0)), "VK2BBB");
            EXPECT_FALSE(inner.Step());
        }
        ASSERT_TRUE(outer.Step());  // the first reading goes on where it was
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(outer.Handle(), 0)), "VK2BBB");
        // Left half read: given back reset, with nothing bound.
    }
    {
        RawStatement again = ContestDbRawStatement(*GetContestDb(), sql);
        EXPECT_EQ(again.Handle(), kept);
        EXPECT_FALSE(again.Step());  // a NULL bound: no call is >= NULL
    }
    // The kept statement goes with the connection, which closes and opens again.
    ResetContestDb();
    ContestDbUse use;
    RawStatement reopened = ContestDbRawStatement(use.db(), sql);
    reopened.Bind(1, std::string_view(""));
    int n = 0;
    while (reopened.Step())
        ++n;
    EXPECT_EQ(n, 2);
}

TEST_F(DbmngrLocal, AnotherFolderOrAReplacedFileOpensAfresh)
{
    OpenLogTable();
    Store(*GetContestDb(), "VK2OLD");
    ResetContestDb();
    { ContestDbUse use; ASSERT_EQ(CountOf(use.db(), "VK2OLD"), 1); }

    struct Case {
        const char* what;
        std::function<void()> change;
        int oldRows;
    };
    TempWorkDir other;
    const Case cases[] = {
        {"another contest folder", [&] { Shell().ContestFolder = other.wxPath(); }, 0},
        {"back to the first folder", [&] { Shell().ContestFolder = dir.wxPath(); }, 1},
        {"file replaced by an empty log",
         [&] {
             const std::string temp = dir.file("new.db3");
             WriteFile(temp, "");
             ASSERT_EQ(::rename(temp.c_str(), dir.file("QuonLog.db3").c_str()), 0);
         },
         0},
        {"back to a log with rows", [&] { Shell().ContestFolder = other.wxPath(); }, 1},
    };
    for (const Case& c : cases) {
        c.change();
        OpenLogTable();  // a missing log table is made again
        FreeContestDb();
        ContestDbUse use;
        EXPECT_EQ(CountOf(use.db(), "VK2OLD"), c.oldRows) << c.what;
        Store(use.db(), "VK2OLD");
    }
}

namespace {

// The log of the run goes away (deleted, moved, or a pipe in its place) and
// comes back: no log is made in its place, each take ends as a cancelled
// wait with nothing taken (and, on a shared log, the lock given back), the
// operator is told once with the log's path, and the log is used again as
// soon as it is back.  A second absence is told again.
void ALogThatGoesAwayIsNeverMadeAgain(const TempWorkDir& dir)
{
    const std::string log = dir.file("QuonLog.db3");
    const std::string aside = dir.file("aside.db3");
    OpenLogTable();
    FreeContestDb();
    { ContestDbUse use; Store(use.db(), "VK2OLD"); }

    struct Way {
        const char* what;
        std::function<void()> away, back;
        bool pipe;
    };
    const Way ways[] = {
        {"deleted (a copy put back)",
         [&] {
             WriteFile(aside, ReadFile(log));
             ASSERT_EQ(::unlink(log.c_str()), 0);
         },
         [&] { ASSERT_EQ(::rename(aside.c_str(), log.c_str()), 0); }, false},
        {"moved away and back", [&] { ASSERT_EQ(::rename(log.c_str(), aside.c_str()), 0); },
         [&] { ASSERT_EQ(::rename(aside.c_str(), log.c_str()), 0); }, false},
        {"a pipe in its place",
         [&] {
             ASSERT_EQ(::rename(log.c_str(), aside.c_str()), 0);
             ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
         },
         [&] { ASSERT_EQ(::rename(aside.c_str(), log.c_str()), 0); }, true},
    };
    int stored = 1;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        ScriptedAsker asker;
        way.away();
        for (int take = 0; take < 3; ++take) {
            EXPECT_THROW({ ContestDbUse use; }, ContestLogGone);
            EXPECT_THROW(OpenLogTable(), ContestLogGone);
            EXPECT_EQ(ContestDbUseCount(), 0);
            EXPECT_FALSE(ContestDbLockHeld());
        }
        struct stat st {};
        if (way.pipe) {
            ASSERT_EQ(::stat(log.c_str(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        } else {
            EXPECT_FALSE(FileExists(log));  // no new log was made
        }
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text,
                  wxT("The contest log is not there any more!!\n\nPath: ") + ContestDbPath() +
                      wxT("\n\nIt was deleted or moved, or something that is no database\nfile is in its place. No "
                          "new log is made: nothing is stored\nor read until the log is back in its place, and the "
                          "contact\nbeing entered stays in the entry fields."));
        EXPECT_EQ(asker.asked[0].caption, wxT("Quon Contest Log"));

        // Another station's lock is free meanwhile.
        const int fd = ::open(dir.file("DB3.loc").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);

        if (way.pipe) {
            ASSERT_EQ(::unlink(log.c_str()), 0);
        }
        way.back();
        {
            ContestDbUse use;
            EXPECT_EQ(CountOf(use.db(), "VK2OLD"), stored);
            Store(use.db(), "VK2OLD");
            ++stored;
        }
        EXPECT_EQ(asker.asked.size(), 1u);
    }
    ContestDbUse use;
    EXPECT_EQ(CountOf(use.db(), "VK2OLD"), stored);
}

}  // namespace

TEST_F(DbmngrLocal, ALogThatGoesAwayIsNeverMadeAgainAndIsUsedWhenBack) { ALogThatGoesAwayIsNeverMadeAgain(dir); }

TEST_F(DbmngrNetworked, ALogThatGoesAwayIsNeverMadeAgainAndIsUsedWhenBack)
{
    ALogThatGoesAwayIsNeverMadeAgain(dir);
}

