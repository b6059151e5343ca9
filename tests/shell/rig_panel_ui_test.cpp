// Rig control on a shown main window (Remembrance Day): the rig block of
// the configuration dialog starts the link to a rig server of the test's
// own on 127.0.0.1, the "Radio" panel lists the rig, band, mode and the
// status lines follow it, a contact stores its frequency, "Manual" and the
// stop take it away again; the restart at start-up, a server that is gone,
// and servers that misbehave while the window ticks on.
#include "contests/contest_window_ui.h"

#include "config/confg_ui.h"
#include "contests/rdc.h"
#include "hardware/fake_rigctld.h"
#include "hardware/rig_convert.h"
#include "hardware/rig_link.h"
#include "hardware/rigctld.h"
#include "contests/frame_helpers_ui.h"
#include "support/operator_events_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <fstream>
#include <sys/stat.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class RigWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        SetUpContest(RdContestNumber, "Remembrance Day         ", "Single Op", " 40 m ", "CW ", "2026-08-15 08:00:00");
        Config().cf_Exchange = 12;
        RigctldTiming& t = RigLinkTiming();
        saved = t;
        t.pollMs = 20;
        t.ioTimeoutMs = 300;
        t.retryMs = 50;
        // A "rigctld" on the PATH for the probe (never run).
        const std::string program = dir.file("rigctld");
        std::ofstream(program) << "#!/bin/sh\nexit 0\n";
        chmod(program.c_str(), 0755);
        wxGetEnv(wxT("PATH"), &oldPath);
        wxSetEnv(wxT("PATH"), dir.wxPath() + wxT(":") + oldPath);
        servers = CnfgDialog::rigServersDialog;
        CnfgDialog::rigServersDialog = [this](wxWindow*) {
            ++serverDialogs;
            return false;
        };
    }
    void TearDown() override
    {
        RigLink().reset();
        ContestWindowTest::TearDown();
        RigLinkTiming() = saved;
        wxSetEnv(wxT("PATH"), oldPath);
        CnfgDialog::rigServersDialog = servers;
    }
    void UseServer(const FakeRigctld& server) { settings->Write(Key::RigServer1, wxString(server.Endpoint())); }
    // Ticks once the link has had a fresh answer from every rig.
    void TickFresh()
    {
        ASSERT_TRUE(RigLink());
        // A round under way may have read the rig before it changed: the
        // round after it reads what the rig says now.
        RigLink()->WaitNextAnswers(3000);
        RigLink()->WaitNextAnswers(3000);
        Tick();
    }
    wxString StatusLine(int n) const
    {
        if (!frame->statusBox)
            return wxT("(no status box)");
        return (n == 1 ? frame->statusBox->line1 : frame->statusBox->line2)->GetLabel();
    }
    // A CW contact logged with the band and mode the rig chose; its sql_Freq.
    wxString LoggedFreq()
    {
        frame->callSign->ChangeValue(W("VK3ABC"));
        frame->exchSent->ChangeValue(W("599"));
        frame->nmbRcvd->ChangeValue(W("599025"));
        wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
        frame->OnButtonSave(save);
        return StoredFreq();
    }
    wxString StoredFreq()
    {
        ContestDbUse use;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_Freq FROM contLog ORDER BY sql_rowId DESC;");
        return rs.NextRow() ? rs.GetAsString(0) : wxString(wxT("(none)"));
    }

    RigctldTiming saved;
    wxString oldPath;
    std::function<bool(wxWindow*)> servers;
    int serverDialogs = 0;
};

TEST_F(RigWindowTest, RadioPanelFollowsTheRig)
{
    FakeRigctld server;
    UseServer(server);
    Open();
    EXPECT_NE(frame->tableOrderBox, nullptr);
    EXPECT_EQ(frame->rigBox, nullptr);

    // The configuration dialog's rig block starts the link.
    CnfgDialog dialog(frame);
    dialog.MakeRigBlock();
    ASSERT_NE(dialog.omniRigButton, nullptr);
    EXPECT_EQ(settings->Read(Key::RigServerPath), dir.wxPath() + wxT("/rigctld"));
    EXPECT_EQ(dialog.omniRigButton->GetLabel(), W("Start Omni-Rig"));
    EXPECT_FALSE(dialog.autoOmniRigCheck->IsEnabled());
    Click(dialog.omniRigButton);
    ASSERT_TRUE(RigLinkUp());
    EXPECT_EQ(dialog.omniRigButton->GetLabel(), W("Stop Omni-Rig"));
    EXPECT_TRUE(dialog.autoOmniRigCheck->IsEnabled());
    EXPECT_FALSE(dialog.omniSettingsCheck->IsEnabled());

    Tick();
    ASSERT_NE(frame->rigBox, nullptr);
    EXPECT_EQ(frame->tableOrderBox, nullptr);
    EXPECT_EQ(frame->rigBox->GetLabel(), W("Radio"));
    EXPECT_EQ(frame->rigBox->GetString(0), W("FakeRig"));
    EXPECT_EQ(frame->rigBox->GetString(1), W("Manual"));
    EXPECT_FALSE(frame->rigBox->IsItemEnabled(2));
    EXPECT_EQ(frame->rigBox->GetStringSelection(), W("FakeRig"));
    EXPECT_FALSE(frame->bandBox->IsEnabled());
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 20 m "));
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("SSB"));
    EXPECT_EQ(Shell().RigName, W("FakeRig"));
    Paint();
    EXPECT_EQ(StatusLine(1), W("Op/F:  14025"));
    EXPECT_EQ(StatusLine(2), W("USB"));

    // Another client moves the rig: band, mode and both lines follow.
    server.Set(7025000, "CW");
    TickFresh();
    Paint();
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 40 m "));
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("CW "));
    EXPECT_EQ(StatusLine(1), W("Op/F:  7025"));
    EXPECT_EQ(StatusLine(2), W("UCW"));  // rigctld reads CW and CWR
    ScreenshotIfAsked(*frame, "rig_panel");

    // A contact keeps the rig's frequency.
    EXPECT_EQ(LoggedFreq(), W("7025"));

    // Up to 2 m: the band range follows.
    server.Set(144100000, "USB");
    TickFresh();
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W("  2 m "));
    EXPECT_EQ(Shell().RigFreq, 144100);

    // "Manual" takes the rig away.
    PickRadio(frame->rigBox, 1);
    EXPECT_TRUE(Shell().RigName.empty());
    EXPECT_EQ(Shell().RigFreq, -1);
    EXPECT_EQ(frame->statusBox, nullptr);
    EXPECT_TRUE(frame->bandBox->IsEnabled());
    EXPECT_EQ(settings->Read(Key::RigRadio), W("Manual"));

    // The stop ends the auto-start and brings "Table Order" back on the
    // next tick.
    testing_support::Tick(dialog.autoOmniRigCheck, true);
    EXPECT_EQ(Config().cf_AutoOmniRig, 1);
    Click(dialog.omniRigButton);
    EXPECT_FALSE(RigLinkUp());
    EXPECT_EQ(Config().cf_AutoOmniRig, 0);
    EXPECT_FALSE(dialog.autoOmniRigCheck->GetValue());
    EXPECT_EQ(dialog.omniRigButton->GetLabel(), W("Start Omni-Rig"));
    Tick();
    EXPECT_EQ(frame->rigBox, nullptr);
    ASSERT_NE(frame->tableOrderBox, nullptr);
    EXPECT_EQ(frame->tableOrderBox->GetLabel(), W("Table Order"));
}

// Hamlib's rigctld with its dummy rig, when installed: a second client
// sets frequency and mode, and the window follows.
TEST_F(RigWindowTest, FollowsRigctldsDummyRig)
{
    wxSetEnv(wxT("PATH"), oldPath);  // the real program, not the test's stand-in
    const wxString program = FindProgramOnPath(wxT("rigctld"));
    if (program.empty())
        GTEST_SKIP() << "rigctld is not installed";
    DummyRigctld rigctld(program.ToStdString());
    ASSERT_TRUE(rigctld.Up()) << "rigctld did not listen";
    settings->Write(Key::RigServer1, wxString(rigctld.Endpoint()));
    ASSERT_TRUE(rigctld.Send({"F 14025000", "M USB 2400"}));
    Open();
    CnfgDialog dialog(frame);
    dialog.MakeRigBlock();
    ASSERT_NE(dialog.omniRigButton, nullptr);
    Click(dialog.omniRigButton);
    ASSERT_TRUE(RigLinkUp());
    Tick();
    ASSERT_NE(frame->rigBox, nullptr);
    EXPECT_EQ(frame->rigBox->GetString(0), W("Dummy"));

    ASSERT_TRUE(rigctld.Send({"F 7025000", "M CW 500"}));
    ASSERT_TRUE(WaitFor(
        [] { return RigLink()->Rig1().Freq() == 7025000 && RigLink()->Rig1().Mode() == RigBits::CwUpper; }, 5000));
    Tick();
    Paint();
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 40 m "));
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("CW "));
    EXPECT_EQ(StatusLine(1), W("Op/F:  7025"));
    EXPECT_EQ(StatusLine(2), W("UCW"));

    EXPECT_EQ(LoggedFreq(), W("7025"));
}

TEST_F(RigWindowTest, RigBlockNeedsTheServerProgram)
{
    wxSetEnv(wxT("PATH"), oldPath.empty() ? wxString(wxT("/nonexistent")) : wxT("/nonexistent"));
    Open();
    CnfgDialog dialog(frame);
    dialog.MakeRigBlock();
    EXPECT_EQ(dialog.omniRigButton, nullptr);
    EXPECT_EQ(dialog.autoOmniRigCheck, nullptr);
}

TEST_F(RigWindowTest, StartFailsWithoutAServer)
{
    int port = 0;
    {
        FakeRigctld gone;
        port = gone.Port();
    }
    settings->Write(Key::RigServer1, wxString::Format(wxT("127.0.0.1:%d"), port));
    Open();
    ScriptedAsker asker;
    CnfgDialog dialog(frame);
    dialog.MakeRigBlock();
    Click(dialog.omniRigButton);
    EXPECT_FALSE(RigLinkUp());
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("Failed to start OmniRig!!"));
    EXPECT_EQ(asker.asked[0].caption, W("Start Failure."));
    EXPECT_EQ(dialog.omniRigButton->GetLabel(), W("Start Omni-Rig"));
}

TEST_F(RigWindowTest, AutoStartConnectsAtTheNextStart)
{
    FakeRigctld server;
    UseServer(server);
    settings->Write(Key::RigServerPath, W("/usr/bin/rigctld"));
    Config().cf_AutoOmniRig = 1;
    Open();
    ASSERT_TRUE(RigLinkUp());
    TickFresh();
    ASSERT_NE(frame->rigBox, nullptr);
    EXPECT_EQ(Shell().RigFreq, 14025);
    EXPECT_EQ(Config().cf_AutoOmniRig, 1);
}

TEST_F(RigWindowTest, ServerGoneAsksAndNoEndsTheAutoStart)
{
    int port = 0;
    {
        FakeRigctld gone;
        port = gone.Port();
    }
    settings->Write(Key::RigServer1, wxString::Format(wxT("127.0.0.1:%d"), port));
    settings->Write(Key::RigServerPath, W("/usr/bin/rigctld"));
    Config().cf_AutoOmniRig = 1;
    ScriptedAsker asker;
    asker.Queue(Answer::No);
    Open();
    EXPECT_FALSE(RigLinkUp());
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, W("Rig Status Error!"));
    EXPECT_EQ(asker.asked[0].text, W("No rig on-line!!\nRig1:  rigctld not reachable\nRig2:  Rig is not configured\n\nTry again?"));
    EXPECT_EQ(serverDialogs, 1);
    EXPECT_EQ(Config().cf_AutoOmniRig, 0);
    EXPECT_NE(frame->tableOrderBox, nullptr);
}

// A server that stops answering, answers errors or nonsense, or closes:
// the rig shows off line in red, no frequency is stored, and the window's
// tick goes on (the clock advances) while the link waits for its answers.
TEST_F(RigWindowTest, MisbehavingServerNeverStopsTheTick)
{
    FakeRigctld server;
    UseServer(server);
    Open();
    RigLink() = StartRigLink(*settings, 300);
    ASSERT_TRUE(RigLinkUp());
    TickFresh();
    ASSERT_EQ(Shell().RigName, W("FakeRig"));
    int second = 1;
    for (const FakeRigctld::Behaviour behaviour : {FakeRigctld::Behaviour::Silent, FakeRigctld::Behaviour::Error,
                                                   FakeRigctld::Behaviour::Garbled, FakeRigctld::Behaviour::Close}) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        server.SetBehaviour(behaviour);
        // The tick runs at once, whatever the link is waiting for.
        const int runs = frame->TickRuns();
        At(wxString::Format(wxT("2026-08-15 08:00:%02d"), second++).utf8_str());
        Tick();
        EXPECT_EQ(frame->TickRuns(), runs + 1);
        EXPECT_EQ(FrameControls(frame).TimeLabel()->GetLabel(), wxString::Format(wxT("08:00:%02d"), second - 1));

        ASSERT_TRUE(WaitFor([] { return RigLink()->Rig1().Status() != 4; }, 5000));
        Tick();
        Paint();
        EXPECT_EQ(Shell().RigFreq, 0);
        EXPECT_EQ(StatusLine(1).Left(6), W("Rig is"));
        EXPECT_EQ(frame->statusBox->line1->GetForegroundColour(), *wxRED);

        server.SetBehaviour(FakeRigctld::Behaviour::Answer);
        ASSERT_TRUE(WaitFor([] { return RigLink()->Rig1().Status() == 4; }, 5000));
        Tick();
        EXPECT_EQ(Shell().RigFreq, 14025);
    }
}

}  // namespace
