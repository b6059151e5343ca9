// Station hardware on a shown main window (Remembrance Day) with the rig
// link to a rig server of the test's own and the stand-in Top16 and relay
// libraries: the transverter dialog saves its rows and shows them again,
// "Save && Enable" lets the board's input choose the transverter whose
// offset moves the rig's frequency, and the aerial dialog saves its
// settings and sets the relay board up.
#include "contests/contest_window_ui.h"

#include "config/confg_ui.h"
#include "contests/rdc.h"
#include "contests/vufdc.h"
#include "hardware/aerial.h"
#include "hardware/aerial_dialog_ui.h"
#include "hardware/board_fixture.h"
#include "hardware/fake_rigctld.h"
#include "hardware/io_boards.h"
#include "hardware/rig_link.h"
#include "hardware/xvtr_control.h"
#include "hardware/xvtr_dialog_ui.h"
#include "support/operator_events_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// The fake libraries are steered from outside through two files named in the environment: one
// holds the value of the input lines, the other collects the calls made to the boards. The tests
// write the first and search the second.
class XvtrWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        SetUpContest(RdContestNumber, "Remembrance Day         ", "Single Op", " 40 m ", "CW ", "2026-08-15 08:00:00");
        Config().cf_Exchange = 12;
        Config().cf_IoBoard = 0;
        // A reference to the timing shared by the whole program, hence the copy that TearDown puts
        // back. It has to be changed before a test opens a link.
        RigctldTiming& t = RigLinkTiming();
        saved = t;
        t.pollMs = 20;
        t.ioTimeoutMs = 300;
        t.retryMs = 50;
        log = dir.file("calls.log");
        inputs = dir.file("inputs");
        std::ofstream(inputs) << 1;
        ::setenv("FAKE_BOARD_LOG", log.c_str(), 1);
        ::setenv("FAKE_BOARD_INPUTS", inputs.c_str(), 1);
        Io().libraryFolder = board_testing::FakeBoardFolder("full");
        settings->Write(SettingKey{"/Hardware/LibraryFolder", ""}, Io().libraryFolder);
    }
    void TearDown() override
    {
        // Boards and relay are released while the library folder and the environment names still
        // stand, and the rig link goes before its timing is restored.
        ShutDownBoards();
        ReleaseRelayBoard(false);
        Transverters() = TransverterState{};
        RigXvtrOffset = 0;
        RigLink().reset();
        ContestWindowTest::TearDown();
        RigLinkTiming() = saved;
        Io().libraryFolder.clear();
        ::unsetenv("FAKE_BOARD_LOG");
        ::unsetenv("FAKE_BOARD_INPUTS");
    }
    // Reads the whole file anew on each call, so a test sees the calls made up to that moment. A
    // log that does not exist yet gives an empty string.
    std::string Log()
    {
        std::ifstream in(log);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Waits for a round of answers before the tick, so that the window works on what the server
    // has just been told. The ASSERT leaves this helper alone; the calling test goes on.
    void TickFresh()
    {
        ASSERT_TRUE(RigLink());
        RigLink()->WaitNextAnswers(3000);
        Tick();
    }

    RigctldTiming saved;
    std::string log, inputs;
};

TEST_F(XvtrWindowTest, TransverterChosenByTheBoardShiftsTheRig)
{
    FakeRigctld server;
    // Stored before the configuration dialog opens the link, which takes the server from the
    // settings.
    settings->Write(Key::RigServer1, wxString(server.Endpoint()));
    Open();
    {
        CnfgDialog config(frame);
        config.MakeRigBlock();
        Click(config.omniRigButton);
    }
    ASSERT_TRUE(RigLinkUp());
    server.Set(28100000, "USB");
    TickFresh();
    ASSERT_NE(frame->rigBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 10 m "));

    {
        TrnvtCfDialog dialog(frame);
        dialog.DoTrnvtCf();
        // The button is available because a rig link is up; without a rig server the dialog keeps
        // it disabled.
        EXPECT_TRUE(dialog.saveEnable->IsEnabled());
        // rows[0] stays empty on purpose: the first entry filled in is the dialog's second row,
        // which is stored as Trvtr2 but is entry 0 of the table.
        dialog.rows[1].input->ChangeValue(W("1"));
        dialog.rows[1].output->ChangeValue(W("5"));
        dialog.rows[1].offset->ChangeValue(W("116"));
        dialog.rows[1].notes->ChangeValue(W("2m"));
        dialog.rows[3].input->ChangeValue(W("2"));
        dialog.rows[3].offset->ChangeValue(W("404"));
        dialog.rows[3].fmOnly->SetValue(true);
        ScreenshotIfAsked(dialog, "transverters");
        Click(dialog.saveEnable);
        EXPECT_EQ(dialog.GetReturnCode(), 5100);
    }
    EXPECT_EQ(settings->Read(SettingKey{"/Transverters/Trvtr2", ""}), W("1:5:FALSE:Rx1    :116:2m:"));
    EXPECT_EQ(settings->Read(SettingKey{"/Transverters/Trvtr4", ""}), W("2::TRUE:Rx1    :404::"));
    EXPECT_FALSE(settings->Exists(SettingKey{"/Transverters/Trvtr1", ""}));
    // The test never touches the polarity box, so Inverted is what the dialog offers by default.
    EXPECT_EQ(settings->Read(SettingKey{"/Transverters/Polarity", ""}), W("Inverted"));
    ASSERT_TRUE(Transverters().enabled);

    // The board's input lines (inverted) give 1, which selects the
    // second row of the dialog, the first of the table: 28.1 MHz on the rig is 144.1 MHz on the air.
    std::ofstream(inputs) << ~1;
    // The code is reported once it has settled, which takes an unknown time, so the loop polls.
    // The deadline keeps a code that never comes from hanging the test, and the assertion after
    // the loop then reports it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (GetStableInputCode() != 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(GetStableInputCode(), 1);
    // One tick takes up the new code, and a second one, after fresh answers, shows the frequency
    // with the offset added.
    Tick();
    TickFresh();
    // The offset is in units of 100 Hz, so 116 MHz is 1160000. RigFreq is in kHz: 28100 + 116000 =
    // 144100.
    EXPECT_EQ(RigXvtrOffset, 1160000);
    EXPECT_EQ(Shell().RigFreq, 144100);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W("  2 m "));
    EXPECT_FALSE(frame->rigBox->IsEnabled());
    ASSERT_NE(FrameControls(frame).TransverterLabel(), nullptr);
    // The last number is the output code 5 entered in the dialog's row.
    EXPECT_NE(Log().find("SetOutputsB 3 255 5\n"), std::string::npos);

    // "Manual" pauses the mapping: the label turns red and the outputs go
    // to 0 on every tick.
    PickRadio(frame->rigBox, 1);
    EXPECT_TRUE(Transverters().manual);
    EXPECT_EQ(FrameControls(frame).TransverterLabel()->GetForegroundColour(), *wxRED);
    Tick();
    const std::string paused = Log();
    // The line is 20 characters long with its newline, so this compares the very last call in the
    // log and not just some earlier one.
    EXPECT_EQ(paused.substr(paused.size() - 20), "SetOutputsB 3 255 0\n");

    // The dialog shows the saved rows again; "Disable" stops the mapping.
    {
        TrnvtCfDialog dialog(frame);
        dialog.DoTrnvtCf();
        EXPECT_EQ(dialog.rows[1].input->GetValue(), W("1"));
        EXPECT_EQ(dialog.rows[1].offset->GetValue(), W("116"));
        EXPECT_EQ(dialog.rows[1].notes->GetValue(), W("2m"));
        EXPECT_TRUE(dialog.rows[3].fmOnly->GetValue());
        EXPECT_TRUE(dialog.invertedBox->GetValue());
        // The dialog is asked for the button by its id, and the cast gives null if the id belongs
        // to no button, which the next line checks.
        wxButton* disable = wxDynamicCast(dialog.FindWindow(IdTrnvtDisable), wxButton);
        ASSERT_NE(disable, nullptr);
        Click(disable);
    }
    EXPECT_FALSE(Transverters().enabled);
    EXPECT_FALSE(Io().top16Dll);
    EXPECT_EQ(Config().cf_AutoIoBoard, 0);
}

TEST_F(XvtrWindowTest, MissingOffsetIsRefused)
{
    Open();
    TrnvtCfDialog dialog(frame);
    dialog.DoTrnvtCf();
    EXPECT_FALSE(dialog.saveEnable->IsEnabled());  // no rig server
    dialog.rows[2].input->ChangeValue(W("3"));
    // Has to exist before the click, so that it receives the message in place of a person. A
    // message box would otherwise wait for an answer.
    ScriptedAsker asker;
    wxButton* save = wxDynamicCast(dialog.FindWindow(IdTrnvtSaveOnly), wxButton);
    ASSERT_NE(save, nullptr);
    Click(save);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("No offset frequency specified for Transverter 3."));
    EXPECT_EQ(asker.asked[0].caption, W("Configuration Error!"));
    EXPECT_EQ(dialog.GetReturnCode(), 5101);
}

TEST_F(XvtrWindowTest, AerialDialogSavesAndSetsTheRelayBoardUp)
{
    Open();
    ApscoDialog dialog(frame);
    dialog.DoApsco();
    EXPECT_TRUE(dialog.usbCheck->GetValue());
    // USB is ticked but cannot be changed, so the interface stored below is USB whatever the test
    // does.
    EXPECT_FALSE(dialog.usbCheck->IsEnabled());
    EXPECT_TRUE(dialog.fmCheck->GetValue());
    EXPECT_FALSE(dialog.digCheck->GetValue());
    dialog.digCheck->SetValue(true);
    wxButton* save = wxDynamicCast(dialog.FindWindow(IdApscoSave), wxButton);
    ASSERT_NE(save, nullptr);
    Click(save);
    EXPECT_EQ(dialog.GetReturnCode(), 5100);
    EXPECT_EQ(settings->Read(SettingKey{"/Antenna/Dig", ""}), W("Yes"));
    EXPECT_EQ(settings->Read(SettingKey{"/Antenna/Interface", ""}), W("USB"));
    ASSERT_TRUE(Aerial().antennaDll);
    // The last number of SetRelays is 0 for horizontal and 1 for vertical, so setting the board up
    // starts with the aerial horizontal.
    EXPECT_NE(Log().find("SetRelays S4-77 1 0\n"), std::string::npos);
    // FM was ticked when the dialog saved, so this mode calls for the vertical aerial.
    EXPECT_TRUE(AerialTickVertical(*settings, W("FM "), -1));
}

// The VHF-UHF field day with the relay board set up at start: the aerial
// follows the mode box on every tick.
TEST_F(XvtrWindowTest, AerialFollowsTheModeOnTheFieldDay)
{
    SetUpContest(VuContestNumber, "Spr/Sum/Win VHF-UHF", "Single Op", "  2 m ", "SSB", "2026-11-21 10:00:00");
    // SetUpContest has now run a second time, after the one in the fixture, so the library folder
    // is written again to be sure that the settings in use have it.
    settings->Write(SettingKey{"/Hardware/LibraryFolder", ""}, Io().libraryFolder);
    // These must be stored before Open, which sets the relay board up from them.
    settings->Write(SettingKey{"/Antenna/Interface", ""}, W("USB"));
    settings->Write(SettingKey{"/Antenna/FM", ""}, W("Yes"));
    Open();
    ASSERT_TRUE(Aerial().antennaDll);
    Tick();
    ASSERT_NE(FrameControls(frame).AerialLabel(), nullptr);
    // Only FM is set to vertical here, so the SSB that the contest starts with gives horizontal.
    EXPECT_EQ(FrameControls(frame).AerialLabel()->GetLabel(), W("Aerial: Horiz"));
    const int fm = frame->modeBox->FindString(W("FM "));
    ASSERT_NE(fm, wxNOT_FOUND);
    PickRadio(frame->modeBox, fm);
    Tick();
    EXPECT_EQ(FrameControls(frame).AerialLabel()->GetLabel(), W("Aerial: Vert"));
    const std::string calls = Log();
    // The text is 20 characters long, so its last occurrence must be the end of the log: the
    // vertical setting is the latest call.
    EXPECT_EQ(calls.rfind("SetRelays S4-77 1 1\n"), calls.size() - 20);

    // The shut-down turns the aerial horizontal and unloads the library.
    frame->StopTicking();
    frame->Destroy();
    frame = nullptr;
    PumpEvents(100);
    const std::string tail = "SetRelays S4-77 1 0\nunloaded\n";
    const std::string after = Log();
    // Checked first because the sizes are unsigned: with a shorter log the subtraction would wrap
    // round and substr would throw.
    ASSERT_GE(after.size(), tail.size());
    EXPECT_EQ(after.substr(after.size() - tail.size()), tail);
}

}  // namespace
