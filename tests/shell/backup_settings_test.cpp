/*
 * Checks how the backup setting is taken apart and how it reaches the shared shell state. The
 * second test is one sequence over the same state and settings file: each step starts from what
 * the step before left there, so the order of the steps matters.
 */
#include "shell/backup_settings.h"

#include "core/settings.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {
wxString W(const char* s) { return wxString::FromUTF8(s); }
}  // namespace

TEST(BackupSettings, ParsesThePeriodTypeAndBell)
{
    // The fields are split at the colons and stand on their own: without a third one the bell is
    // off, and an unreadable period becomes 0 while "Automatic" and "TRUE" beside it still count.
    struct Case {
        const char* value;
        int period;
        bool automatic, bell;
    } cases[] = {
        {"15 Mins:Automatic:TRUE", 15, true, true}, {"5 Mins:Manual:FALSE", 5, false, false},
        {"30 Mins:Automatic", 30, true, false},     {"", 0, false, false},
        {"x:Automatic:TRUE", 0, true, true},
    };
    for (const Case& c : cases) {
        const BackupCnfg b = ParseBackupCnfg(W(c.value));
        EXPECT_EQ(b.period, c.period) << c.value;
        EXPECT_EQ(b.automatic, c.automatic) << c.value;
        EXPECT_EQ(b.bell, c.bell) << c.value;
    }
}

TEST(BackupSettings, TheButtonReadsTheSettingsAndStartsABackup)
{
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    ResetShellState();
    ShellState& shell = Shell();

    // No folder: nothing to do, also after a press.
    BackupButtonStep s = LoadBackupButton(shell, settings, BackupButtonId);
    EXPECT_FALSE(s.folderSet);
    EXPECT_EQ(s.look, BackupButtonLook::Unchanged);
    EXPECT_EQ(shell.BackupPending, 0);

    // Automatic: green, and a backup at the next idle moment.
    settings.Write(Key::BackupPath, W("/backups/quon"));
    settings.Write(Key::BackupConfig, W("15 Mins:Automatic:TRUE"));
    // With BackupSetupId the settings are read whether or not a folder is known, unlike the button
    // press further down.
    s = LoadBackupButton(shell, settings, BackupSetupId);
    EXPECT_TRUE(s.folderSet);
    EXPECT_EQ(s.look, BackupButtonLook::Automatic);
    EXPECT_EQ(shell.BackupFolder, W("/backups/quon"));
    EXPECT_EQ(shell.BackupPeriod, 15);
    EXPECT_EQ(shell.BackupAuto, 1);
    EXPECT_EQ(shell.BackupBell, 1);
    EXPECT_EQ(shell.BackupPending, 1);

    // Manual: cyan, no backup until the button (or F9).
    shell.BackupPending = 0;
    // BackupPending was cleared just before, so the 0 checked below shows that loading a manual
    // setting asks for no backup.
    settings.Write(Key::BackupConfig, W("5 Mins:Manual:FALSE"));
    s = LoadBackupButton(shell, settings, BackupSetupId);
    EXPECT_EQ(s.look, BackupButtonLook::Manual);
    EXPECT_EQ(shell.BackupPeriod, 5);
    EXPECT_EQ(shell.BackupAuto, 0);
    EXPECT_EQ(shell.BackupBell, 0);
    EXPECT_EQ(shell.BackupPending, 0);

    // A press with a folder known does not read the settings again.
    settings.Write(Key::BackupConfig, W("30 Mins:Automatic:TRUE"));
    s = LoadBackupButton(shell, settings, BackupButtonId);
    EXPECT_TRUE(s.folderSet);
    EXPECT_EQ(s.look, BackupButtonLook::Unchanged);
    // Still 5, though the file now says 30: the press only set BackupPending.
    EXPECT_EQ(shell.BackupPeriod, 5);
    EXPECT_EQ(shell.BackupPending, 1);

    // A folder of blanks counts as none; one configured meanwhile is found.
    shell.BackupFolder = W("   ");
    shell.BackupPending = 0;
    // Trailing blanks are cut from the path. The period of 30 expected below was written in the
    // step before and is read only now, because the blank folder makes the press load the
    // settings.
    settings.Write(Key::BackupPath, W("/other  "));
    s = LoadBackupButton(shell, settings, BackupButtonId);
    EXPECT_EQ(shell.BackupFolder, W("/other"));
    EXPECT_EQ(shell.BackupPeriod, 30);
    EXPECT_EQ(s.look, BackupButtonLook::Automatic);
    // The shell state outlives this test, so it is handed on empty.
    ResetShellState();
}
