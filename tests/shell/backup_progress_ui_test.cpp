// The backup's progress dialog: up with its exact texts while the log is
// copied, and gone once the backup is over; the keys typed meanwhile reach
// the field they were typed for.
#include "shell/backup_progress_ui.h"

#include "support/db_fixture.h"
#include "support/file_size_limit.h"
#include "support/simulated_keys_ui.h"
#include "support/ui_test_support.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

class BackupProgressUi : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        backup = wxString::FromUTF8(dir.file("backup").c_str());
        std::filesystem::create_directories(dir.file("backup"));
    }

    static bool ShownWindowTitled(const wxString& title)
    {
        for (wxWindow* w : wxTopLevelWindows) {
            const auto* top = dynamic_cast<wxTopLevelWindow*>(w);
            if (top && top->IsShown() && top->GetTitle() == title)
                return true;
        }
        return false;
    }

    wxString backup;
    ScriptedAsker asker;
};

struct Seen {
    int percent;
    bool shown;
    wxString title, message;
};

}  // namespace

TEST_F(BackupProgressUi, TheDialogIsUpWhileTheLogIsCopiedAndTheKeysTypedMeanwhileArrive)
{
    AddPlainContacts(5000, "VK3A");
    // The operator types a call in the main window when the backup starts.
    auto* main = new wxFrame(nullptr, wxID_ANY, wxT("Quon main"), wxPoint(0, 0), wxSize(400, 120));
    auto* panel = new wxPanel(main);
    auto* field = new wxTextCtrl(panel, wxID_ANY, wxT("VK"), wxPoint(10, 10), wxSize(200, 30));
    main->Show();
    PumpEvents(100);
    wxUIActionSimulator sim;
    sim.MouseMove(field->GetScreenPosition() + wxPoint(5, 5));
    field->SetFocus();
    field->SetInsertionPointEnd();
    PumpEvents(200);

    std::vector<Seen> seen;
    bool ok = false;
    {
        BackupProgressDialog dialog;
        EXPECT_EQ(BackupProgressDialog::Current(), nullptr);  // nothing before the backup starts
        const BackupProgress toDialog = dialog.Progress();
        const BackupDatabases done(backup, [&](int percent) {
            toDialog(percent);
            BackupProgressWindow* shown = BackupProgressDialog::Current();
            ASSERT_NE(shown, nullptr);
            seen.push_back(Seen{percent, shown->IsShown(), shown->GetTitle(), shown->Message()});
            if (seen.size() == 1)
                sim.Text("3ABC");
        });
        ok = done.ok;
    }
    EXPECT_TRUE(ok);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(BackupProgressDialog::Current(), nullptr);
    EXPECT_FALSE(ShownWindowTitled(wxT("DATABASE BACKUP...")));
    SettleField(field, wxT("VK"));
    EXPECT_EQ(field->GetValue(), wxT("VK3ABC"));

    ASSERT_GE(seen.size(), 3u);  // the start, steps of the copy, the end
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.percent);
        EXPECT_EQ(s.title, wxT("DATABASE BACKUP..."));
        EXPECT_EQ(s.message, wxT("Backingup Databases . . .  Please wait. . ."));
        EXPECT_EQ(s.shown, s.percent < 100);  // it hides itself at the end of the range
    }
    EXPECT_EQ(seen.front().percent, 0);
    EXPECT_EQ(seen.back().percent, 100);
    EXPECT_TRUE(wxFileExists(backup + wxT("/QuonLog.db3")));
    main->Destroy();
    PumpEvents(50);
}

TEST_F(BackupProgressUi, AMissingFolderIsToldWithoutTheDialogAndAFailedCopyClosesIt)
{
    AddPlainContacts(5000, "VK3A");
    bool dialogWhileTold = true;
    asker.whileAsked = [&] { dialogWhileTold = BackupProgressDialog::Current() != nullptr; };
    EXPECT_FALSE(BackupWithProgress(backup + wxT("/gone")));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("Back-up Path not found!")));
    EXPECT_FALSE(dialogWhileTold);
    EXPECT_EQ(BackupProgressDialog::Current(), nullptr);

    // The disk fills up half way through the copy: the failure is told and
    // the dialog goes with the backup.
    {
        FileSizeLimit full(64 * 1024);
        EXPECT_FALSE(BackupWithProgress(backup));
    }
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_TRUE(asker.asked[1].text.StartsWith(wxT("Back-up of the database failed!")));
    EXPECT_EQ(BackupProgressDialog::Current(), nullptr);
    EXPECT_FALSE(ShownWindowTitled(wxT("DATABASE BACKUP...")));
}
