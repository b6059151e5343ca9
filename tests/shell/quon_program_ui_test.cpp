// The built program, started the way an operator starts it, on the test's
// display.  QUON_TEST_AUTOCLOSE_MS makes it close its window by itself and
// write its messages to standard error.
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::string Quon() { return BuildPath("quon"); }

std::map<std::string, std::string> AutoClose(int ms) { return {{"QUON_TEST_AUTOCLOSE_MS", std::to_string(ms)}}; }

// Names, sizes and change times of the files in `folder`.
std::string Listing(const std::string& folder)
{
    // Directory iteration comes in no fixed order, so the lines are sorted before joining;
    // otherwise two listings of an unchanged folder could differ.
    std::vector<std::string> lines;
    for (const auto& e : fs::directory_iterator(folder)) {
        struct stat st {};
        ::stat(e.path().c_str(), &st);
        // The inode number shows a file that was replaced by another of the same name and size,
        // and the nanoseconds show a rewrite within the same second.
        lines.push_back(e.path().filename().string() + " " + std::to_string(st.st_size) + " " +
                        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
                        std::to_string(st.st_ino));
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

// True while another process holds the lock of `path`.
bool HeldByAnother(const std::string& path)
{
    // Opened without O_CREAT, so asking never creates the lock file; a file that cannot be opened
    // counts as not held.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A lock of flock belongs to the open file description, so this fresh descriptor conflicts
    // with the holder's. LOCK_NB makes the call return at once instead of waiting, and a lock
    // obtained here goes away again with the close.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// Checks the condition every 50 ms until it holds or `ms` have passed. The steady clock keeps the
// limit right when the system time is changed, and the check after the loop gives the condition a
// last chance, so it runs once even with a limit of 0.
template <typename Condition>
bool WaitFor(Condition condition, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// True when at least one of `bits` is set. A missing file gives false as well, so an EXPECT_FALSE
// on it proves something only together with a check that the file is there.
bool Mode(const std::string& path, mode_t bits)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & bits) != 0;
}

}  // namespace

// The 30 seconds of Wait are only an upper limit: the window closes after 1.5 seconds, and a
// normal close must give status 0, settings that others may not write (bit 0002) and no lock file
// left behind.
TEST(QuonProgram, StartsInAnEmptyFolderAndLeavesOnlyItsSettings)
{
    TempWorkDir dir;
    ChildProcess quon({Quon()}, dir.path(), AutoClose(1500));
    ASSERT_TRUE(quon.Started());
    const ChildResult end = quon.Wait(30000);
    ASSERT_TRUE(end.exited) << end.errors;
    EXPECT_EQ(end.status, 0) << end.errors;
    EXPECT_TRUE(FileExists(dir.file("Quon4.ini")));
    EXPECT_NE(ReadFile(dir.file("Quon4.ini")).find("window=X "), std::string::npos);
    EXPECT_FALSE(Mode(dir.file("Quon4.ini"), 0002));
    EXPECT_FALSE(FileExists(dir.file("Quon.Loc")));
    EXPECT_FALSE(FileExists(dir.file("DB3.loc")));
}

TEST(QuonProgram, ASecondStartSaysSoAndWritesNothing)
{
    TempWorkDir dir;
    // The first instance has to outlive the whole start and refusal of the second, hence 5000 ms
    // against 500; if it closed earlier, the second would find the lock free.
    ChildProcess first({Quon()}, dir.path(), AutoClose(5000));
    ASSERT_TRUE(first.Started());
    // Without this wait the second process could reach the lock before the first, and the listing
    // could be taken while the first had not yet created its lock file.
    ASSERT_TRUE(WaitFor([&] { return HeldByAnother(dir.file("Quon.Loc")); }, 15000));
    const std::string before = Listing(dir.path());

    ChildProcess second({Quon()}, dir.path(), AutoClose(500));
    const ChildResult refused = second.Wait(15000);
    ASSERT_TRUE(refused.exited);
    EXPECT_EQ(refused.status, 3);  // another instance holds the lock
    EXPECT_NE(refused.errors.find("[Contest Logger Start Error!] Contest Logger is already started!!"),
              std::string::npos)
        << refused.errors;
    // The listing covers inode and change time too, so even a rewrite of a file with the same
    // content by the refused start would show.
    EXPECT_EQ(Listing(dir.path()), before);
    EXPECT_TRUE(HeldByAnother(dir.file("Quon.Loc")));  // the first still holds it

    const ChildResult firstEnd = first.Wait(30000);
    ASSERT_TRUE(firstEnd.exited);
    EXPECT_EQ(firstEnd.status, 0);
    EXPECT_FALSE(FileExists(dir.file("Quon.Loc")));
}

TEST(QuonProgram, StartsWithAContestFolderShowsTheTitleAndWritesBackOnClose)
{
    // The program runs in the station folder and finds the contest folder only through cfPath in
    // its settings, so files written to the wrong one of the two are noticed.
    TempWorkDir dir;
    const std::string contest = dir.file("contest");
    const std::string work = dir.file("station");
    fs::create_directories(contest);
    fs::create_directories(work);

    // The record of a master station in the Remembrance Day contest.
    ContestConfig record = RemembranceDayRecord("VK2E2E", "Mstr");
    SetField(record.cf_Category, wxT("Single Op"));
    record.cf_NextSerial = 17;
    // The bytes are copied before the program starts and serve twice as the expected value: for
    // the record file and for the blob in the database.
    const std::string recordBytes(reinterpret_cast<const char*>(&record), sizeof record);
    MakeContestFolder(contest, record);
    // Makes the check at the end meaningful: a DB3.loc found there can only have appeared during
    // the run.
    ASSERT_FALSE(FileExists(contest + "/DB3.loc"));
    const std::string settingsText = "[Config]\ncfPath=" + contest + "\n";
    WriteFile(work + "/Quon4.ini", settingsText);
    struct stat recordBefore {};
    ::stat((contest + "/QuonLog.CF3").c_str(), &recordBefore);

    ChildProcess quon({Quon()}, work, AutoClose(4000));
    ASSERT_TRUE(quon.Started());
    const std::string title = "VK2E2E  -  Contest:  Remembrance Day  -  Catg:  Single Op  -  Quon (Ver 4.13.1)";
    // The title has to be looked for while the window is open, so before Wait. The result is only
    // stored here and checked after the child has ended, so that its messages can be read first.
    const bool titleShown = WaitFor(
        [&] {
            const auto names = WindowNames();
            return std::find(names.begin(), names.end(), title) != names.end();
        },
        15000);
    const ChildResult end = quon.Wait(30000);
    EXPECT_TRUE(titleShown) << "no window titled " << title;
    ASSERT_TRUE(end.exited) << end.errors;
    EXPECT_EQ(end.status, 0) << end.errors;

    // "/Frame/window" written, the record rewritten with the same bytes (no
    // live field changed), and the same bytes stored as cont_Config.
    const std::string ini = ReadFile(work + "/Quon4.ini");
    EXPECT_NE(ini.find("window=X "), std::string::npos) << ini;
    EXPECT_EQ(ReadFile(contest + "/QuonLog.CF3"), recordBytes);
    struct stat recordAfter {};
    ::stat((contest + "/QuonLog.CF3").c_str(), &recordAfter);
    // Equal bytes cannot tell a rewritten file from an untouched one. A new inode number can: it
    // shows that another file has taken the place of the old one.
    EXPECT_NE(recordAfter.st_ino, recordBefore.st_ino) << "the record file was not rewritten";
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(contest + "/QuonLog.db3"));
        wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT cont_Config FROM Contest WHERE cont_RowId = 1;");
        ASSERT_TRUE(rs.NextRow());
        int len = 0;
        const unsigned char* blob = rs.GetBlob(0, len);
        // The blob pointer belongs to the result set and is valid only until Finalize, so the
        // bytes are copied into a string first; the length comes from GetBlob because the record
        // may contain zero bytes.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(blob), static_cast<size_t>(len)), recordBytes);
        rs.Finalize();
        db.Close();
    }
    // The settings copy is the file as it was on disk before the final write.
    EXPECT_EQ(ReadFile(work + "/Quon4_Copy.ini"), settingsText);
    EXPECT_FALSE(Mode(work + "/Quon4_Copy.ini", 0002));
    EXPECT_FALSE(FileExists(work + "/Quon.Loc"));
    EXPECT_FALSE(FileExists(contest + "/DB3.loc"));
}
