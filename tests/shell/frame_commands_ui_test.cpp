// The main window's commands on a shown frame with a real contest log: band
// and mode selection, Recall Last, Clear of a pending recall, the close of
// the window with a recall pending, and Set Serial.  Handlers are driven with
// made-up events; the ticks are run by the test.
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "shell/log_qso_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "shell/recall.h"
#include "shell/message_asker_ui.h"
#include "shell/serial_dialog_ui.h"
#include "core/shell_state.h"
#include "support/message_box_keys_ui.h"
#include "support/program_session_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"
#include "support/simulated_keys_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

struct Row {
    std::string call, band, mode, sent, received, name;
    bool operator==(const Row& o) const
    {
        return call == o.call && band == o.band && mode == o.mode && sent == o.sent && received == o.received &&
               name == o.name;
    }
};

std::string S(const wxString& s) { return std::string(s.utf8_str()); }

// The buttons a recall holds back until Log QSO or Clear ends it.
std::vector<wxButton*> RecallHeldButtons(const QuonFrame& frame)
{
    const QuonFrameTestAccess controls(frame);
    return {controls.RecallButton(), controls.ViewLogButton(), controls.EditQsoButton(), controls.ConfigButton()};
}

// Set Serial's dialog while it runs modally, null before.
SetSerialDialog* ShownSetSerialDialog()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<SetSerialDialog*>(w); d && d->IsModal())
            return d;
    return nullptr;
}

class FrameCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        ResetShellState();
        SetConfigDefaults(Config());
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        Shell().ConfigFolder = dir.wxPath();
        Shell().ContestFolder = dir.wxPath();
        SetField(Config().cf_DbType, wxT("Locl"));
        OpenLogTable();
        FreeContestDb();
        DiscardPendingRecall();
        // Stands in for the contest's Log QSO member: stores the entry as a
        // new row with the next serial, ends a recall, enables the buttons.
        SetLogQsoStandIn([this](QuonFrame& f, wxCommandEvent&) {
            Insert(S(f.callSign->GetValue()), S(f.bandBox->GetStringSelection()), S(f.modeBox->GetStringSelection()),
                   wxString::Format(wxT("%03d"), Shell().NextSerial), S(f.nmbRcvd->GetValue()),
                   S(f.nameCmnt->GetValue()));
            ++Shell().NextSerial;
            Shell().RecallPending = 0;
            for (wxButton* b : RecallHeldButtons(f))
                if (b)
                    b->Enable();
            return true;
        });
    }
    void TearDown() override
    {
        Close();
        SetLogQsoStandIn(nullptr);
        DiscardPendingRecall();
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
    }
    void Close()
    {
        if (!frame)
            return;
        frame->StopTicking();
        frame->Destroy();
        frame = nullptr;
        PumpEvents(50);
    }
    QuonFrame* Open(int contest)
    {
        ContestConfig& r = Config();
        SetField(r.cf_OwnCall, wxT("VK2UI"));
        SetField(r.cf_Contest, W("QRP Hours                "));
        SetField(r.cf_Category, wxT("Single Op"));
        r.cf_ContestNo = contest;
        Shell().ContestNumber = contest;
        Shell().ConfigLoaded = 1;
        frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                              wxDEFAULT_FRAME_STYLE);
        frame->StopTicking();
        frame->Show();
        PumpEvents(300);
        return frame;
    }
    void Insert(const std::string& call, const std::string& band, const std::string& mode, const wxString& sent,
                const std::string& received, const std::string& name, const char* time = nullptr)
    {
        ContestDbUse use;
        ContactRow row;
        static int minute = 0;
        row.zDTime = time ? W(time) : wxString::Format(wxT("2024-11-09 10:%02d:00"), ++minute % 60);
        row.callSign = W(call.c_str());
        row.Band = W(band.c_str());
        row.Mode = W(mode.c_str());
        row.rptSent = wxT("59");
        row.nmbSent = sent;
        row.rptRcvd = W(received.substr(0, 2).c_str());
        row.nmbRcvd = W(received.size() > 2 ? received.substr(2).c_str() : "");
        row.Name = W(name.c_str());
        row.Country = wxT("Australia");
        row.Contnt = wxT("OC");
        InsertContact(use.db(), row, 1700000000);
    }
    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        ContestDbUse use;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_callSign, sql_Band, sql_Mode, sql_nmbSent, sql_rptRcvd || sql_nmbRcvd, sql_Name "
            "FROM contLog ORDER BY sql_zDTime, sql_rowId;");
        while (rs.NextRow())
            rows.push_back({S(rs.GetAsString(0)), S(rs.GetAsString(1)), S(rs.GetAsString(2)), S(rs.GetAsString(3)),
                            S(rs.GetAsString(4)), S(rs.GetAsString(5))});
        return rows;
    }
    void Select(wxRadioBox* box, int id, int item)
    {
        box->SetSelection(item);
        wxCommandEvent event(wxEVT_RADIOBOX, id);
        event.SetInt(item);
        event.SetString(box->GetString(item));
        frame->GetEventHandler()->ProcessEvent(event);
    }
    void Click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    void Enter(const char* call, const char* received, const char* name)
    {
        frame->callSign->ChangeValue(W(call));
        frame->nmbRcvd->ChangeValue(W(received));
        frame->nameCmnt->ChangeValue(W(name));
    }

    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    ScriptedAsker asker;
    QuonFrame* frame = nullptr;
};

}  // namespace

TEST_F(FrameCommandsTest, BandAndModeChangesKeepRecordSerialAndReport)
{
    Config().cf_MultiOp = 1;  // one serial sequence per band
    Open(2);
    ASSERT_NE(frame->bandBox, nullptr);
    ASSERT_NE(frame->modeBox, nullptr);
    ASSERT_GE(frame->bandBox->GetCount(), 2u);
    const wxString first = frame->bandBox->GetString(0);
    const wxString second = frame->bandBox->GetString(1);
    Insert("VK3CD", S(first), "CW ", wxT("041"), "57012", "Bob");

    Select(frame->bandBox, IdBandBox, 0);
    EXPECT_EQ(GetField(Config().cf_Band), first);
    EXPECT_EQ(Shell().NextSerial, 42);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 4 2"));

    Select(frame->bandBox, IdBandBox, 1);  // no contact on this band yet
    EXPECT_EQ(GetField(Config().cf_Band), second);
    EXPECT_EQ(Shell().NextSerial, 1);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));

    // The sent report follows the mode: three digits for CW, two for phone.
    struct Case {
        const char* mode;
        const char* report;
        int modeSel;
    } cases[] = {{"CW ", "599", 1}, {"SSB", "59", 0}, {"CW ", "599", 1}};
    for (const Case& c : cases) {
        const int item = frame->modeBox->FindString(W(c.mode), true);
        ASSERT_NE(item, wxNOT_FOUND) << c.mode;
        Select(frame->modeBox, IdModeBox, item);
        EXPECT_EQ(frame->exchSent->GetValue(), W(c.report)) << c.mode;
        EXPECT_EQ(Shell().ContestModeSel, c.modeSel) << c.mode;
        EXPECT_EQ(GetField(Config().cf_CurMode), W(c.mode));
    }
    // Back on the first band: its own mode is selected again, the report
    // follows that mode, and the band's own sequence is back.
    const wxString firstBandMode = W("SSB");
    Select(frame->bandBox, IdBandBox, 0);
    EXPECT_EQ(frame->modeBox->GetStringSelection(), firstBandMode);
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    EXPECT_EQ(Shell().ContestModeSel, 0);
    EXPECT_EQ(Shell().NextSerial, 42);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 4 2"));
    // And the second band remembers CW.
    Select(frame->bandBox, IdBandBox, 1);
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("CW "));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
}

TEST_F(FrameCommandsTest, RecallCorrectAndLogAgainThenRecallAndCloseRestores)
{
    Open(2);
    const std::string band = S(frame->bandBox->GetStringSelection());
    const std::string mode = S(frame->modeBox->GetStringSelection());
    for (const char* call : {"VK2AB", "VK3CD", "VK4EF"}) {
        Enter(call, "57012", "Ann");
        Click(IdLogQsoButton);
    }
    const std::vector<Row> logged = Rows();
    ASSERT_EQ(logged.size(), 3u);

    // Recall: the last contact goes into the fields, exactly its row goes.
    Click(IdRecallButton);
    EXPECT_EQ(frame->callSign->GetValue(), W("VK4EF"));
    EXPECT_EQ(frame->nmbRcvd->GetValue(), W("57012"));
    EXPECT_EQ(frame->nameCmnt->GetValue(), W("Ann"));
    EXPECT_EQ(frame->qsoCountry, W("Australia (OC)"));
    EXPECT_EQ(Shell().RecallPending, 1);
    EXPECT_EQ(Shell().NextSerial, 3);  // sent again with its own number
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 3"));
    EXPECT_EQ(Rows(), std::vector<Row>(logged.begin(), logged.begin() + 2));
    for (wxButton* b : RecallHeldButtons(*frame))
        EXPECT_FALSE(b->IsEnabled());
    // The recalled call is offered whole: the first key typed replaces it;
    // the walk (Tab acts at once) offers the sent and received values the
    // same way.
    EXPECT_EQ(frame->focusField, frame->callSign);
    FocusField(frame->callSign);
    EXPECT_EQ(frame->callSign->GetStringSelection(), W("VK4EF"));
    for (msTextCtrl* from : {frame->callSign, frame->exchSent}) {
        wxKeyEvent tab(wxEVT_CHAR);
        tab.m_keyCode = WXK_TAB;
        from->GetEventHandler()->ProcessEvent(tab);
        PumpEvents(50);
    }
    EXPECT_EQ(frame->focusField, frame->nmbRcvd);
    EXPECT_EQ(frame->nmbRcvd->GetStringSelection(), W("57012"));

    // Corrected and logged again: three rows, the last one changed.
    frame->nameCmnt->ChangeValue(W("Annie"));
    Click(IdLogQsoButton);
    std::vector<Row> expected = logged;
    expected[2].name = "Annie";
    EXPECT_EQ(Rows(), expected);
    EXPECT_FALSE(HasPendingRecall());
    EXPECT_EQ(expected[2].band, band);
    EXPECT_EQ(expected[2].mode, mode);

    // Recall again and close the window: the row comes back unchanged.
    Click(IdRecallButton);
    ASSERT_EQ(Rows().size(), 2u);
    Close();
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Shell().RecallPending, 0);
}

TEST_F(FrameCommandsTest, ClearOfAPendingRecallAsksAndOnYesDiscardsIt)
{
    Open(2);
    for (const char* call : {"VK2AB", "VK3CD"}) {
        Enter(call, "57012", "Ann");
        Click(IdLogQsoButton);
    }
    Click(IdRecallButton);
    ASSERT_EQ(Rows().size(), 1u);

    // No: nothing is cleared, the recall stays pending.
    asker.Queue(Answer::No);
    Click(IdClearButton);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("Press  Yes  to CLEAR  entries!\n\nWARNING: Recalled QSO will be lost!"));
    EXPECT_EQ(asker.asked[0].caption, W("QSO Recall"));
    EXPECT_EQ(frame->callSign->GetValue(), W("VK3CD"));
    EXPECT_TRUE(HasPendingRecall());
    EXPECT_FALSE(FrameControls(frame).RecallButton()->IsEnabled());

    // Yes: the entry is emptied and the recalled contact is given up.
    asker.Queue(Answer::Yes);
    Click(IdClearButton);
    EXPECT_EQ(asker.asked.size(), 2u);
    EXPECT_TRUE(frame->callSign->GetValue().empty());
    EXPECT_TRUE(frame->nmbRcvd->GetValue().empty());
    EXPECT_FALSE(HasPendingRecall());
    EXPECT_EQ(Shell().RecallPending, 0);
    EXPECT_EQ(Shell().NextSerial, 2);  // back to the log's sequence
    for (wxButton* b : RecallHeldButtons(*frame))
        EXPECT_TRUE(b->IsEnabled());
    Close();
    EXPECT_EQ(Rows().size(), 1u);  // nothing put back at the close
}

TEST_F(FrameCommandsTest, SetSerialSetsTheNextSerial)
{
    Open(2);
    Insert("VK3CD", S(frame->bandBox->GetStringSelection()), "CW ", wxT("041"), "57012", "Bob");

    // The dialog on its own: below the last number the operator is warned.
    {
        SetSerialDialog dialog(frame);
        dialog.DoSetSerial(frame->bandBox->GetStringSelection());
        ASSERT_NE(dialog.serialEntry, nullptr);
        EXPECT_TRUE(dialog.serialEntry->digitsOnly);
        ScreenshotIfAsked(dialog, "set_serial_dialog");
        dialog.serialEntry->ChangeValue(wxT("12"));
        asker.Queue(Answer::No);
        wxCommandEvent save(wxEVT_BUTTON, IdSerialSave);
        dialog.GetEventHandler()->ProcessEvent(save);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].caption, W("Set Serial Number Warning!"));
        EXPECT_EQ(dialog.serialEntry->GetValue(), W("12"));  // kept open
    }

    // From the frame's button: the dialog runs modally, Save stores 123.
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows) {
            if (auto* d = dynamic_cast<SetSerialDialog*>(w)) {
                d->serialEntry->ChangeValue(wxT("123"));
                wxCommandEvent save(wxEVT_BUTTON, IdSerialSave);
                d->GetEventHandler()->ProcessEvent(save);
            }
        }
    });
    driver.StartOnce(300);
    Click(IdSetSerialButton);
    EXPECT_EQ(Config().cf_NextSerial, 123);
    EXPECT_EQ(Shell().NextSerial, 123);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("1 2 3"));
    ScreenshotIfAsked(*frame, "frame_after_set_serial");
}

// Set Serial below the last number sent asks in the program's own message
// box whether to go on, No by default: the operator types the number and
// clicks Save, then presses Enter on the question, all as X events at a
// person's pace, and the next serial stays as it was, the dialog open with
// the number typed.
TEST_F(FrameCommandsTest, EnterOnSetSerialsQuestionKeepsTheNextSerial)
{
    Open(2);
    Insert("VK3CD", S(frame->bandBox->GetStringSelection()), "CW ", wxT("041"), "57012", "Bob");
    Config().cf_NextSerial = 42;
    Shell().NextSerial = 42;
    MessageBoxAsker boxes;
    SetAsker(&boxes);

    constexpr int KeyPace = 250;
    int step = 0;
    std::unique_ptr<KeyIntoNextBox> answer;
    bool questionAnswered = false;
    wxString keptText;
    std::int32_t keptSerial = 0;
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        SetSerialDialog* dialog = ShownSetSerialDialog();
        if (!dialog || !dialog->serialEntry || !dialog->saveButton) {
            driver.StartOnce(KeyPace);
            return;
        }
        wxUIActionSimulator sim;
        switch (step++) {
        case 0: {
            // Keys go to the window under the pointer when no window manager runs.
            const wxRect r = dialog->serialEntry->GetScreenRect();
            sim.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
            break;
        }
        case 1:
            sim.Char('1');
            break;
        case 2:
            sim.Char('2');
            break;
        case 3: {
            const wxRect r = dialog->saveButton->GetScreenRect();
            sim.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
            break;
        }
        case 4:
            answer = std::make_unique<KeyIntoNextBox>(WXK_RETURN, dialog);
            sim.MouseClick();
            break;
        default:
            if (ShownModalDialog(dialog) && step < 100)
                break;  // the question is still up
            questionAnswered = answer->pressed;
            keptText = dialog->serialEntry->GetValue();
            keptSerial = Config().cf_NextSerial;
            dialog->EndModal(wxID_CANCEL);
            return;
        }
        driver.StartOnce(KeyPace);
    });
    driver.StartOnce(300);
    Click(IdSetSerialButton);
    SetAsker(&asker);

    EXPECT_TRUE(questionAnswered);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->boxText, W("Set Serial Number Warning!"));
    EXPECT_EQ(keptText, W("12"));  // the dialog stayed open with the number
    EXPECT_EQ(keptSerial, 42);
    EXPECT_EQ(Config().cf_NextSerial, 42);
    EXPECT_EQ(Shell().NextSerial, 42);
}

TEST_F(FrameCommandsTest, AutoLogQuestionLogsOnYesAndCancelArmsItAgain)
{
    Config().cf_AskSave = 3;
    Open(2);
    Enter("VK2AB", "57012", "Ann");
    Shell().AutoLogCountdown = 2;
    frame->RunPeriodicDuty(11);  // one second: not yet
    EXPECT_TRUE(asker.asked.empty());
    asker.Queue(Answer::Cancel);
    frame->RunPeriodicDuty(11);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("Do you want to LOG contact?!\n\n"));
    EXPECT_EQ(asker.asked[0].caption, W("QSO Log"));
    EXPECT_EQ(Shell().AutoLogCountdown, 6);  // twice the setting
    EXPECT_TRUE(Rows().empty());

    asker.Queue(Answer::Yes);
    for (int second = 0; second < 6; ++second)
        frame->RunPeriodicDuty(11);
    EXPECT_EQ(asker.asked.size(), 2u);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].call, "VK2AB");
}

// Which of Set Serial's controls the keyboard goes to within the dialog's
// window, as the toolkit has it ("none" when it is none of them).  (A
// redraw of the logging grid behind may give the main window's call field
// the focus within that window, which the toolkit's focus query names.)
std::string DialogControlWithFocus(SetSerialDialog& dialog)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog.GetHandle()));
    const std::pair<wxWindow*, const char*> controls[] = {
        {dialog.serialEntry, "field"}, {dialog.saveButton, "Save"}, {dialog.cancelButton, "Cancel"}};
    for (const auto& [control, name] : controls) {
        GtkWidget* widget = control ? static_cast<GtkWidget*>(control->GetHandle()) : nullptr;
        if (focus && widget && (focus == widget || gtk_widget_is_ancestor(focus, widget)))
            return name;
    }
    return "none";
}

// Tab in Set Serial's number field, typed as real X key events at a
// person's pace under a window manager, walks through the dialog's own
// controls (the field, Save, Cancel, the field again) and the ticks between
// the keys leave the keyboard there: the main window behind never gets it.
TEST_F(FrameCommandsTest, TabInSetSerialsFieldStaysInTheDialog)
{
    ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    std::unique_ptr<ChildProcess> windowManager;
    ASSERT_TRUE(StartWindowManager(windowManager, dir.path())) << "the window manager did not start";
    Open(2);
    PumpEvents(500);

    constexpr int KeyPace = 250;
    int waits = 0;
    std::vector<std::string> focusAfterTab;  // the control with the keyboard after each key
    std::vector<bool> dialogActive;          // the dialog was the active window after each key
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        SetSerialDialog* dialog = ShownSetSerialDialog();
        if (!dialog || !dialog->serialEntry || XWindowIdOf(dialog).empty()) {
            if (++waits < 40)
                driver.StartOnce(KeyPace);
            return;
        }
        const std::string id = XWindowIdOf(dialog);
        if (focusAfterTab.empty()) {
            // Into the number field, as the operator clicks into it.
            XdoTool({"windowactivate", "--sync", id});
            const wxRect r = dialog->serialEntry->GetScreenRect();
            XdoTool({"mousemove", std::to_string(r.x + r.width / 2), std::to_string(r.y + r.height / 2), "click",
                     "1"});
            XdoTool({"type", "--delay", std::to_string(KeyPace), "7"});
            focusAfterTab.push_back(DialogControlWithFocus(*dialog));
            driver.StartOnce(KeyPace);
            return;
        }
        // The key, then the program's ticks as they come while it waits.
        if (focusAfterTab.size() < 6) {
            XdoTool({"key", focusAfterTab.size() == 4 ? "shift+Tab" : "Tab"});
            PumpEvents(KeyPace);
            for (int tick = 0; tick < 3; ++tick) {
                frame->QueueTick();
                PumpEvents(50);
            }
            focusAfterTab.push_back(DialogControlWithFocus(*dialog));
            dialogActive.push_back(XdoTool({"getactivewindow"}, 5000).find(id) == 0);
            driver.StartOnce(KeyPace);
            return;
        }
        dialog->EndModal(wxID_CANCEL);
    });
    driver.StartOnce(300);
    Click(IdSetSerialButton);

    EXPECT_EQ(focusAfterTab, (std::vector<std::string>{"field", "Save", "Cancel", "field", "Cancel", "field"}));
    EXPECT_EQ(dialogActive, std::vector<bool>(5, true));
    EXPECT_EQ(Config().cf_NextSerial, 0);  // nothing saved on the way
}
