/*
 * Tests the stored backup settings and the copying of the contest database and its record file to
 * a backup folder. The settings tests turn stored text into dialog state and back, and check
 * saving and deleting through an ini file. The copy tests share a fixture that makes both folders
 * and points the shell state at the contest one. Constructing a BackupDatabases runs the whole
 * backup, after which a test looks at its ok flag, the files left behind and the messages caught
 * by the ScriptedAsker. Shell state and the database connection are shared, so the fixture resets
 * them around each test.
 */
#include "config/backcf.h"
#include "config/backup.h"

#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "support/db_fixture.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

}  // namespace

// --- Backup settings -------------------------------------------------------

TEST(BackupSettings, StoredSettingsReopenAsTheyWereSaved)
{
    // The stored text reads period:type:bell. In the expected values period is a row number (5,
    // 10, 15 and 30 minutes are rows 0 to 3) and type is 0 for Manual, 1 for Automatic. Missing
    // parts take defaults: "30 Mins" alone gives row 3, Manual, with the bell on.
    struct Case {
        const char* stored;
        const char* dbType;
        int period, type;
        bool typeEnabled, bell;
    } cases[] = {
        {"15 Mins:Automatic:FALSE", "Locl", 2, 1, true, false},
        {"5 Mins:Manual:TRUE", "Mstr", 0, 0, true, true},
        {"7 Mins:Automatic:TRUE", "Locl", 1, 1, true, true},  // a period that is no row: "10 Mins"
        {"", "Locl", 1, 0, true, true},                        // nothing stored
        {"30 Mins:Automatic:FALSE", "Rmte", 3, 0, false, false},  // a remote station backs up by hand
        {"30 Mins", "Locl", 3, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const BackupDialogState d = InitialBackupDialog(SplitBackupConfig(W("/media/usb"), W(c.stored)), W(c.dbType));
        EXPECT_EQ(d.path, W("/media/usb"));
        EXPECT_EQ(d.period, c.period);
        EXPECT_EQ(d.type, c.type);
        EXPECT_EQ(d.typeEnabled, c.typeEnabled);
        EXPECT_EQ(d.bell, c.bell);
    }
    EXPECT_EQ(BackupConfigText(W("10 Mins"), W("Automatic"), true), W("10 Mins:Automatic:TRUE"));
    EXPECT_EQ(BackupConfigText(W("15 Mins"), W("Manual"), false), W("15 Mins:Manual:FALSE"));
    EXPECT_EQ(BackupPeriodMinutes(W("15 Mins")), 15);
    // An empty text falls back to ten minutes, in step with row 1 that the dialog shows when
    // nothing is stored.
    EXPECT_EQ(BackupPeriodMinutes(W("")), 10);

    // At run time the first text ends in two backslashes and two blanks. Trailing blanks and
    // separators of both kinds are cut, but a lone "/" survives because it names the root folder,
    // while a lone backslash leaves nothing.
    struct PathCase {
        const char* typed;
        const char* stored;
    } paths[] = {{"/media/usb/backup\\\\  ", "/media/usb/backup"},
                 {"/media/usb/backup//", "/media/usb/backup"},
                 {"/", "/"},
                 {"   ", ""},
                 {"\\", ""}};
    for (const PathCase& p : paths)
        EXPECT_EQ(CleanBackupPath(W(p.typed)), W(p.stored)) << p.typed;
}

TEST(BackupSettings, SaveAndDeleteWriteTheTwoKeys)
{
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    ScriptedAsker asker;
    int beeps = 0;
    const auto beep = [&beeps]() { ++beeps; };

    // An empty folder is refused and nothing is written.
    EXPECT_FALSE(SaveBackupSettings(settings, W("  \\"), W("10 Mins"), W("Manual"), true, beep));
    // The typed folder cleans to an empty text, so the refusal costs one beep and one message.
    EXPECT_EQ(beeps, 1);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("No folder specified for backup database!!"));
    EXPECT_EQ(asker.asked[0].caption, W("Bacup Configuration!"));
    EXPECT_FALSE(settings.Exists(Key::BackupPath));

    ASSERT_TRUE(SaveBackupSettings(settings, W("/media/usb/quon\\ "), W("15 Mins"), W("Automatic"), false, beep));
    // A second Settings object on the same file shows that the values reached the disk and not
    // just the memory of the first.
    Settings reread(dir.wxPath() + wxT("/Quon4.ini"));
    EXPECT_EQ(reread.Read(Key::BackupPath), W("/media/usb/quon"));
    EXPECT_EQ(reread.Read(Key::BackupConfig), W("15 Mins:Automatic:FALSE"));
    const BackupDialogState d = InitialBackupDialog(ReadBackupSettings(reread), W("Locl"));
    EXPECT_EQ(d.period, 2);
    EXPECT_EQ(d.type, 1);
    EXPECT_FALSE(d.bell);

    // "Delete": No keeps the settings (the dialog still closes), Yes empties them.
    asker.asked.clear();
    asker.Queue(Answer::No);
    // The result is true for No as well as Yes, so it does not tell a caller whether the settings
    // were emptied.
    EXPECT_TRUE(DeleteBackupSettings(settings, beep));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, W("Backup Cancellation"));
    EXPECT_EQ(settings.Read(Key::BackupPath), W("/media/usb/quon"));
    asker.Queue(Answer::Yes);
    EXPECT_TRUE(DeleteBackupSettings(settings, beep));
    EXPECT_TRUE(settings.Read(Key::BackupPath).empty());
    EXPECT_TRUE(settings.Read(Key::BackupConfig).empty());
    // Nothing left to delete: only the bell.
    const int before = beeps;
    EXPECT_FALSE(DeleteBackupSettings(settings, beep));
    EXPECT_EQ(beeps, before + 1);
    // Still the two questions of the No and Yes rounds: with nothing stored, the user is not
    // asked.
    EXPECT_EQ(asker.asked.size(), 2u);
}

// --- Database backup -------------------------------------------------------

namespace {

// A contest folder with its record file and a log of `contacts` contacts,
// open through the program's shared connection.
class BackupDatabasesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        contest = dir.file("contest");
        backup = dir.file("backup");
        fs::create_directories(contest);
        fs::create_directories(backup);
        Shell().ConfigFolder = Shell().ContestFolder = wxString::FromUTF8(contest.c_str());
        // The file is filled with a single letter, so a later version written with 'b' can be told
        // from this one by content although both have 3240 bytes.
        WriteFile(contest + "/QuonLog.CF3", std::string(3240, 'a'));
    }
    // Runs before the members are destroyed, so the temporary folder still exists while the shared
    // database is being reset.
    void TearDown() override
    {
        ResetContestDb();
        ResetShellState();
    }

    static void AddContacts(int count, const char* call) { AddPlainContacts(count, call); }

    // Counts through a read-only connection of its own, so the number comes from the file at path
    // and not from the shared connection, and a missing file is not created by the attempt.
    static int CountContacts(const std::string& path)
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(path.c_str()), wxEmptyString, WXSQLITE_OPEN_READONLY);
        const int n = db.ExecuteScalar("SELECT COUNT(*) FROM contLog;");
        db.Close();
        return n;
    }

    // Sorted because directory iteration has no fixed order. Tests compare the complete list, so a
    // leftover temporary file fails them too.
    std::vector<std::string> BackupFiles() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(backup))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    wxString Backup() const { return wxString::FromUTF8(backup.c_str()); }

    TempWorkDir dir;
    std::string contest, backup;
    ScriptedAsker asker;
};

}  // namespace

TEST_F(BackupDatabasesTest, ALargeLogIsCopiedWholeWhileTheProgramKeepsItOpen)
{
    AddContacts(100000, "VK3A");
    std::vector<int> steps;
    const BackupDatabases first(Backup(), [&steps](int percent) { steps.push_back(percent); });
    EXPECT_TRUE(first.ok);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(CountContacts(backup + "/QuonLog.db3"), 100000);
    EXPECT_EQ(ReadFile(backup + "/QuonLog.CF3"), std::string(3240, 'a'));
    EXPECT_EQ(BackupFiles(), (std::vector<std::string>{"QuonLog.CF3", "QuonLog.db3"}));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), 0);
    EXPECT_EQ(steps.back(), 100);
    // Equal neighbours pass, so a percentage may be reported twice but must not go back.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    // The backup must give back each use of the shared connection that it took.
    EXPECT_EQ(ContestDbUseCount(), 0);

    // The next backup: an unchanged record file is not copied again, the
    // database is; a newer record file replaces the copy and no ".CFK" stays.
    const auto copyTime = fs::last_write_time(backup + "/QuonLog.CF3");
    AddContacts(10, "ZL2B");
    EXPECT_TRUE(BackupDatabases(Backup()).ok);
    // An unchanged write time proves that the copy was skipped; comparing contents would not
    // notice a rewrite with the same bytes.
    EXPECT_EQ(fs::last_write_time(backup + "/QuonLog.CF3"), copyTime);
    EXPECT_EQ(CountContacts(backup + "/QuonLog.db3"), 100010);

    // The pause gives the rewritten record file a clearly later write time. Its size stays the
    // same, so the size could not reveal the change.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WriteFile(contest + "/QuonLog.CF3", std::string(3240, 'b'));
    EXPECT_TRUE(BackupDatabases(Backup()).ok);
    EXPECT_EQ(ReadFile(backup + "/QuonLog.CF3"), std::string(3240, 'b'));
    EXPECT_EQ(BackupFiles(), (std::vector<std::string>{"QuonLog.CF3", "QuonLog.db3"}));
}

TEST_F(BackupDatabasesTest, ABackupThatFailsHalfWayKeepsTheOldCopy)
{
    AddContacts(100000, "VK3A");
    ASSERT_TRUE(BackupDatabases(Backup()).ok);
    const std::string oldCopy = ReadFile(backup + "/QuonLog.db3");
    ASSERT_GT(oldCopy.size(), 2000000u);

    // The disk fills up half way through the copy of a larger log.
    AddContacts(1000, "ZL2B");
    bool failed = false;
    {
        // Half the size of the old copy cannot hold the new, larger one. The limit is confined to
        // this block because the backup further down has to succeed.
        FileSizeLimit full(oldCopy.size() / 2);
        const BackupDatabases second(Backup());
        failed = !second.ok;
    }
    EXPECT_TRUE(failed);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, W("Back-Up Error!"));
    EXPECT_TRUE(asker.asked[0].text.StartsWith(W("Back-up of the database failed!")));
    // Equal bytes show that the failed run never wrote into the old copy, and the exact file list
    // below shows that no partial file stayed behind.
    EXPECT_EQ(ReadFile(backup + "/QuonLog.db3"), oldCopy);
    EXPECT_EQ(CountContacts(backup + "/QuonLog.db3"), 100000);
    EXPECT_EQ(BackupFiles(), (std::vector<std::string>{"QuonLog.CF3", "QuonLog.db3"}));
    EXPECT_EQ(ContestDbUseCount(), 0);

    // The program goes on: its log still takes contacts, and the next backup
    // succeeds.
    AddContacts(5, "VK2C");
    EXPECT_TRUE(BackupDatabases(Backup()).ok);
    // 100000 + 1000 + 5: the contacts added before the failed backup are included.
    EXPECT_EQ(CountContacts(backup + "/QuonLog.db3"), 101005);
}

TEST_F(BackupDatabasesTest, AFailedRecordCopyKeepsThePreviousCopy)
{
    AddContacts(10, "VK3A");
    ASSERT_TRUE(BackupDatabases(Backup()).ok);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WriteFile(contest + "/QuonLog.CF3", std::string(3240, 'b'));
    {
        FileSizeLimit full(1000);  // less than one record file
        EXPECT_FALSE(BackupDatabases(Backup()).ok);
    }
    // At least one message, not exactly one, because the database copy runs under the same limit
    // and may fail with a message of its own.
    ASSERT_GE(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(W("Back-up of the configuration file failed!")));
    // The previous copy is kept under the ".CFK" name, and no truncated ".CF3" may pass for a good
    // one.
    EXPECT_EQ(ReadFile(backup + "/QuonLog.CFK"), std::string(3240, 'a'));
    EXPECT_FALSE(FileExists(backup + "/QuonLog.CF3"));
    EXPECT_EQ(CountContacts(backup + "/QuonLog.db3"), 10);

    // The next successful backup removes the previous copy.
    EXPECT_TRUE(BackupDatabases(Backup()).ok);
    EXPECT_EQ(ReadFile(backup + "/QuonLog.CF3"), std::string(3240, 'b'));
    EXPECT_EQ(BackupFiles(), (std::vector<std::string>{"QuonLog.CF3", "QuonLog.db3"}));
}

TEST_F(BackupDatabasesTest, AFolderThatIsMissingOrCannotBeWrittenIsReported)
{
    AddContacts(10, "VK3A");
    const std::string missing = dir.file("no/such/folder");
    const BackupDatabases none(wxString::FromUTF8(missing.c_str()));
    EXPECT_FALSE(none.ok);
    // One message only: a missing folder ends the backup before either copy is tried, and the
    // folder is not created.
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("Back-up Path not found!\n\nPath:   ") + W(missing.c_str()) +
                                       W("\n\nFix error and restart backup."));
    EXPECT_EQ(asker.asked[0].caption, W("Back-Up Error!"));
    EXPECT_EQ(asker.asked[0].style, AskOk | AskIconInformation);
    EXPECT_FALSE(fs::exists(missing));

    // A folder nobody can create files in (even the super-user).
    if (fs::is_directory("/proc/self")) {
        asker.asked.clear();
        EXPECT_FALSE(BackupDatabases(wxT("/proc")).ok);
        // Two messages, since a failed record copy does not keep the database copy from being
        // tried.
        ASSERT_EQ(asker.asked.size(), 2u);
        EXPECT_TRUE(asker.asked[0].text.StartsWith(W("Back-up of the configuration file failed!")));
        EXPECT_TRUE(asker.asked[1].text.StartsWith(W("Back-up of the database failed!")));
    }

    // The contest folder itself would replace the database in use.
    asker.asked.clear();
    EXPECT_FALSE(BackupDatabases(wxString::FromUTF8(contest.c_str())).ok);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(W("The backup folder is the contest folder!")));
    // The refusal must come before any writing, so the log in use still has its ten contacts.
    EXPECT_EQ(CountContacts(contest + "/QuonLog.db3"), 10);
    // A total of zero counts as finished, where a plain division would have no result. With 1 of
    // 200 left the share done is 99.5 and is rounded down, so 100 is not shown early.
    EXPECT_EQ(BackupPercent(0, 0), 100);
    EXPECT_EQ(BackupPercent(200, 1), 99);
}
