// The entry fields, the contest set-up, Log QSO with the entry walk, the
// special keys and the logging window, on a shown main window: keys are typed
// with the toolkit's input simulator, the ticks are run by the test.
#include "core/fonts_ui.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "contests/frame_helpers_ui.h"
#include "shell/log_qso_ui.h"
#include "core/logging_rules.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "core/entry_keys.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"
#include "support/simulated_keys_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// What the stand-in contest member was handed.
struct Handed {
    int eventId = 0;
    wxString call, sent, received, name, band, mode;
};

wxString Selected(const wxRadioBox* box) { return box ? box->GetStringSelection() : wxString(); }

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        ResetShellState();
        SetConfigDefaults(Config());
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        SetLogQsoStandIn([this](QuonFrame& f, wxCommandEvent& event) {
            Handed h;
            h.eventId = event.GetId();
            h.call = f.callSign->GetValue();
            h.sent = f.exchSent ? f.exchSent->GetValue() : wxString();
            h.received = f.nmbRcvd->GetValue();
            h.name = f.nameCmnt->GetValue();
            h.band = Selected(f.bandBox);
            h.mode = Selected(f.modeBox);
            handed.push_back(h);
            return true;  // as a contest that stored the contact (and left the fields)
        });
    }
    void TearDown() override
    {
        Close();
        SetLogQsoStandIn(nullptr);
        SetGridPainterStandIn(nullptr);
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
    // A shown main window for a loaded record of `contest`.
    QuonFrame* Open(int contest, const char* name = "QRP Hours                ")
    {
        ContestConfig& r = Config();
        SetField(r.cf_OwnCall, wxT("VK2UI"));
        SetField(r.cf_Contest, W(name));
        SetField(r.cf_Category, wxT("Single Op"));
        SetField(r.cf_DbType, wxT("Locl"));
        r.cf_ContestNo = contest;
        Shell().ContestNumber = contest;
        Shell().ConfigLoaded = 1;
        frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                              wxDEFAULT_FRAME_STYLE);
        frame->StopTicking();  // the test runs the ticks
        frame->Show();
        PumpEvents(300);
        Tick();
        return frame;
    }
    // One run of the periodic routine.
    void Tick()
    {
        frame->RunTickNow();
    }
    void FocusOn(msTextCtrl* field) { FocusField(field); }
    void Type(const char* text) { TypeKeys(text); }
    void Press(int key) { PressKey(key); }
    // A special key: queued by the field, acted on by the next tick.
    void PressAndTick(int key)
    {
        Press(key);
        Tick();
        PumpEvents(100);
    }

    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    QuonFrame* frame = nullptr;
    std::vector<Handed> handed;
};

wxString LabelOf(wxWindow* w) { return w ? w->GetLabel() : wxString(wxT("<none>")); }

}  // namespace

TEST_F(EntryTest, SetUpBuildsTheEntryFieldsTheContestBoxesAndTheLoggingWindow)
{
    Config().cf_PrefixChk = -1;
    Open(2);
    const QuonFrameTestAccess controls(*frame);
    struct Label {
        wxStaticText* label;
        const char* text;
        wxPoint pos;
    } labels[] = {
        {controls.CallSignLabel(), "Call Sign:", {275, 20}}, {controls.F5Hint(), "< F5 >", {275, 70}},
        {frame->exchSentLabel, "Exch Sent:", {390, 20}},     {frame->f6Hint, "< F6 >", {390, 70}},
        {frame->nmbRcvdLabel, "Exch Rcvd:", {470, 20}},      {controls.F7Hint(), "< F7 >", {470, 70}},
        {frame->nameCmntLabel, "Name/Cmnt:", {555, 20}},     {controls.F8Hint(), "< F8 >", {550, 70}},
        {frame->infoLabel1, "0 0 1", {430, 45}},
    };
    for (const Label& l : labels) {
        ASSERT_NE(l.label, nullptr) << l.text;
        EXPECT_EQ(l.label->GetLabel(), W(l.text));
        EXPECT_EQ(l.label->GetPosition(), l.pos) << l.text;
    }
    struct Field {
        msTextCtrl* field;
        int id;
        wxPoint pos;
        int digitsOnly;
        const char* tip;
    } fields[] = {
        {frame->callSign, IdCallSign, {275, 40}, 0, "Enter the call sign of station being worked."},
        {frame->exchSent, IdExchSent, {390, 40}, 1, "Enter the signal report of station being worked."},
        {frame->nmbRcvd, IdNmbRcvd, {470, 40}, 1, "Enter the signal report and/or serial number received."},
        {frame->nameCmnt, IdNameCmnt, {550, 40}, 0, "OPTIONAL: Enter operator name or comment."},
    };
    for (const Field& f : fields) {
        ASSERT_NE(f.field, nullptr) << f.id;
        EXPECT_EQ(f.field->GetId(), f.id);
        EXPECT_EQ(f.field->GetPosition(), f.pos) << f.id;
        EXPECT_EQ(f.field->digitsOnly, f.digitsOnly) << f.id;
        EXPECT_EQ(f.field->GetToolTipText(), W(f.tip));
        EXPECT_TRUE(f.field->IsEnabled());
    }
    EXPECT_EQ(frame->callSign->GetSize(), wxSize(105, 25));
    EXPECT_EQ(frame->focusField, frame->callSign);
    EXPECT_EQ(frame->exchSent->GetValue(), wxT("59"));
    ASSERT_NE(frame->entrySeqCheck, nullptr);
    EXPECT_EQ(frame->entrySeqCheck->GetPosition(), wxPoint(645, 22));
    EXPECT_FALSE(frame->entrySeqCheck->GetValue());
    EXPECT_EQ(LabelOf(FrameControls(frame).DateTimeBox()), wxT(" Date/Time (UTC) "));

    // The contest's boxes (QRP Hours: 80 and 40 m; CW, SSB, DIG), the "VK"
    // check box ticked from a first-time record.
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 2u);
    EXPECT_EQ(Selected(frame->bandBox), wxT(" 80 m "));
    EXPECT_EQ(frame->modeBox->GetCount(), 3u);
    ASSERT_NE(FrameControls(frame).PrefixCheck(), nullptr);
    EXPECT_EQ(FrameControls(frame).PrefixCheck()->GetLabel(), wxT("VK"));
    EXPECT_TRUE(FrameControls(frame).PrefixCheck()->GetValue());
    EXPECT_EQ(Config().cf_PrefixChk, 1);

    // The logging window, a frame of its own owned by the main window.
    ASSERT_NE(FrameControls(frame).LoggingWindow(), nullptr);
    EXPECT_EQ(FrameControls(frame).LoggingWindow()->GetTitle(), wxT("Logging Window"));
    EXPECT_EQ(FrameControls(frame).LoggingWindow()->GetParent(), frame);
    EXPECT_TRUE(FrameControls(frame).LoggingWindow()->IsShown());
    EXPECT_NE(std::find(OpenChildren.begin(), OpenChildren.end(), FrameControls(frame).LoggingWindow()),
              OpenChildren.end());
    ASSERT_NE(FrameControls(frame).LoggingWindow()->panel, nullptr);
    EXPECT_EQ(FrameControls(frame).LoggingWindow()->panel->size, FrameControls(frame).LoggingWindow()->GetClientSize());
    ScreenshotIfAsked(*frame, "entry_contest2");
}

TEST_F(EntryTest, SetUpVariesByContestAndRecord)
{
    struct Case {
        int contest;
        int readOnly;
        const char* prefix;   // "" for no check box
        bool bandBox;
        int infoX;
    } cases[] = {
        {19, 0, "", false, 430}, {23, 0, "ZL", true, 430}, {12, 0, "", true, 430},
        {9, 0, "", true, 400},   {0, 0, "", false, 430},   {2, 1, "VK", true, 430},
    };
    for (const Case& c : cases) {
        Config().cf_ReadOnly = c.readOnly;
        Open(c.contest);
        const wxCheckBox* prefixCheck = FrameControls(frame).PrefixCheck();
        EXPECT_EQ(prefixCheck ? prefixCheck->GetLabel() : wxString(), W(c.prefix)) << c.contest;
        EXPECT_EQ(frame->bandBox != nullptr, c.bandBox) << c.contest;
        EXPECT_EQ(frame->modeBox != nullptr, c.bandBox) << c.contest;
        ASSERT_NE(frame->infoLabel1, nullptr);
        EXPECT_EQ(frame->infoLabel1->GetPosition().x, c.infoX) << c.contest;
        // The Portable Operations Challenge has no sent field.
        EXPECT_EQ(frame->exchSent == nullptr, c.contest == 9) << c.contest;
        for (msTextCtrl* field : {frame->callSign, frame->exchSent, frame->nmbRcvd, frame->nameCmnt}) {
            if (!field && c.contest == 9)
                continue;
            ASSERT_NE(field, nullptr) << c.contest;
            EXPECT_EQ(field->IsEnabled(), c.readOnly == 0) << c.contest;
        }
        EXPECT_EQ(FrameControls(frame).LogQsoButton()->IsEnabled(), c.readOnly == 0) << c.contest;
        Close();
    }
    Config().cf_ReadOnly = 0;

    // A second set-up replaces every contest control and the logging window.
    Open(2);
    frame->callSign->ChangeValue(wxT("OLD"));
    FrameControls(frame).LoggingWindow()->SetTitle(wxT("old"));
    frame->RunContestSetupNow();
    PumpEvents(200);
    ASSERT_NE(frame->callSign, nullptr);
    EXPECT_EQ(frame->callSign->GetValue(), wxT(""));
    ASSERT_NE(FrameControls(frame).LoggingWindow(), nullptr);
    EXPECT_EQ(FrameControls(frame).LoggingWindow()->GetTitle(), wxT("Logging Window"));
    EXPECT_EQ(std::count_if(OpenChildren.begin(), OpenChildren.end(),
                            [](wxWindow* w) { return dynamic_cast<LgngChild*>(w) != nullptr; }),
              1);
    EXPECT_EQ(frame->focusField, frame->callSign);
}

TEST_F(EntryTest, TypedContactReachesTheContestExactlyAndEscClears)
{
    SetField(Config().cf_Band, wxT(" 15 m "));
    Open(14, "ARRL Intnl DX            ");
    ASSERT_EQ(Selected(frame->bandBox), wxT(" 15 m "));
    ASSERT_EQ(Selected(frame->modeBox), wxT("SSB"));

    FocusOn(frame->callSign);
    ASSERT_TRUE(frame->callSign->hasFocus) << "the call field did not get the keyboard focus";
    Type("vk3ab-c");  // the hyphen is refused with the bell
    EXPECT_EQ(frame->callSign->GetValue(), wxT("VK3ABC"));
    EXPECT_EQ(Shell().RefreshPending, 1);
    Press(WXK_RETURN);  // Enter in the call field goes to the received field
    EXPECT_EQ(frame->focusField, frame->nmbRcvd);
    EXPECT_TRUE(frame->nmbRcvd->hasFocus);
    Type("59ma");  // a DX station receives a report and a state, upper-cased
    EXPECT_EQ(frame->nmbRcvd->GetValue(), wxT("59MA"));

    PressAndTick(WXK_F6);  // the sent report
    EXPECT_TRUE(frame->exchSent->hasFocus);
    frame->exchSent->SetInsertionPointEnd();
    Press(WXK_BACK);
    Type("7");
    EXPECT_EQ(frame->exchSent->GetValue(), wxT("57"));
    Type("9");  // cut to the report length of the mode
    EXPECT_EQ(frame->exchSent->GetValue(), wxT("57"));

    PressAndTick(WXK_TAB);  // sent -> received
    EXPECT_TRUE(frame->nmbRcvd->hasFocus);
    PressAndTick(WXK_TAB);  // received -> name
    EXPECT_TRUE(frame->nameCmnt->hasFocus);
    Type("Bob Smith");  // a blank in the name field is typed
    EXPECT_EQ(Shell().PendingKey, 0);
    ScreenshotIfAsked(*frame, "entry_typed");  // hides the window when it takes one
    frame->Show();
    FocusOn(frame->nameCmnt);

    Press(WXK_RETURN);  // Enter in the name field logs
    ASSERT_EQ(handed.size(), 1u);
    const Handed& h = handed[0];
    EXPECT_EQ(h.eventId, IdLogQsoButton);
    EXPECT_EQ(h.call, wxT("VK3ABC"));
    EXPECT_EQ(h.sent, wxT("57"));
    EXPECT_EQ(h.received, wxT("59MA"));
    EXPECT_EQ(h.name, wxT("Bob Smith"));
    EXPECT_EQ(h.band, wxT(" 15 m "));
    EXPECT_EQ(h.mode, wxT("SSB"));
    // After a stored contact: the sent report of the mode, a full refresh,
    // the focus on the call field.
    EXPECT_EQ(frame->exchSent->GetValue(), wxT("59"));
    EXPECT_EQ(Shell().RefreshAll, 1);
    EXPECT_EQ(frame->focusField, frame->callSign);

    // The stand-in left the fields: Esc clears them.
    FocusOn(frame->nmbRcvd);
    PressAndTick(WXK_ESCAPE);
    EXPECT_EQ(frame->callSign->GetValue(), wxT(""));
    EXPECT_EQ(frame->nmbRcvd->GetValue(), wxT(""));
    EXPECT_EQ(frame->nameCmnt->GetValue(), wxT(""));
    EXPECT_EQ(frame->exchSent->GetValue(), wxT("59"));
    EXPECT_EQ(Shell().PendingKey, 0);
    EXPECT_EQ(frame->focusField, frame->callSign);
    EXPECT_EQ(handed.size(), 1u);  // Esc logs nothing

    // The Log QSO button itself, on CW: the member gets the click, then the
    // report follows the mode.  ARRL International DX offers the one mode of
    // its weekend, so the CW weekend is a new set-up.
    Close();
    SetField(Config().cf_Mode, wxT("CW"));
    Open(14, "ARRL Intnl DX            ");
    ASSERT_EQ(Selected(frame->modeBox), wxT("CW "));
    FocusOn(frame->callSign);
    Type("zl2aa");
    wxUIActionSimulator sim;
    sim.MouseMove(FrameControls(frame).LogQsoButton()->GetScreenPosition() + wxPoint(10, 10));
    PumpEvents(50);
    sim.MouseClick();
    PumpEvents(200);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].call, wxT("ZL2AA"));
    EXPECT_EQ(handed[1].mode, wxT("CW "));
    EXPECT_EQ(frame->exchSent->GetValue(), wxT("599"));
    EXPECT_EQ(Shell().ContestModeSel, 1);
    EXPECT_EQ(GetField(Config().cf_CurMode), wxT("CW "));
}

TEST_F(EntryTest, ContestsWithoutRulesStoreNothing)
{
    for (int contest : {0, 19, 26}) {
        Open(contest);
        FocusOn(frame->callSign);
        Type("vk3abc");
        Press(WXK_RETURN);
        Type("59");
        Tick();  // the typed call's refresh is done
        Shell().RefreshPending = 0;
        frame->exchSent->ChangeValue(wxT("5"));
        FocusOn(frame->nameCmnt);
        Press(WXK_RETURN);  // Log QSO
        EXPECT_TRUE(handed.empty()) << contest;
        if (contest == 26) {  // no rules: the entry is still refreshed and reset
            EXPECT_EQ(Shell().RefreshPending, 1);
            EXPECT_EQ(frame->exchSent->GetValue(), wxT("59"));
        } else {  // nothing at all happens
            EXPECT_EQ(Shell().RefreshPending, 0) << contest;
            EXPECT_EQ(frame->exchSent->GetValue(), wxT("5")) << contest;
        }
        EXPECT_EQ(frame->callSign->GetValue(), wxT("VK3ABC")) << contest;
        Close();
    }
}

TEST_F(EntryTest, EnterWalkSpecialKeysAndTheFieldRules)
{
    // The Station Log walks call, sent report, received exchange.
    Open(27, "Station Log              ");
    FocusOn(frame->callSign);
    Press(WXK_RETURN);
    EXPECT_EQ(frame->focusField, frame->exchSent);
    Press(WXK_RETURN);
    EXPECT_EQ(frame->focusField, frame->nmbRcvd);
    Close();

    Open(2);
    // Enter in an empty received field returns to the sent report, caret
    // after its first character.
    FocusOn(frame->nmbRcvd);
    Press(WXK_RETURN);
    EXPECT_EQ(frame->focusField, frame->exchSent);
    EXPECT_EQ(frame->exchSent->GetInsertionPoint(), 1);
    EXPECT_TRUE(handed.empty());

    // With "VK" ticked an area digit and a suffix stay as typed in the
    // field, and are logged (and looked up) with the prefix.
    FrameControls(frame).PrefixCheck()->SetValue(true);
    FocusOn(frame->callSign);
    Type("3");
    EXPECT_EQ(frame->callSign->GetValue(), wxT("3"));
    EXPECT_EQ(frame->callSign->GetInsertionPoint(), 1);
    Type("abc");
    EXPECT_EQ(frame->callSign->GetValue(), wxT("3ABC"));
    EXPECT_EQ(frame->CallToLog(), wxT("VK3ABC"));
    FrameControls(frame).PrefixCheck()->SetValue(false);
    EXPECT_EQ(frame->CallToLog(), wxT("3ABC"));
    FrameControls(frame).PrefixCheck()->SetValue(true);
    frame->callSign->ChangeValue(wxEmptyString);
    // Program writes do not run the field rules.
    Shell().RefreshPending = 0;
    frame->callSign->SetValue(wxT("zl1/x-"));
    EXPECT_EQ(frame->callSign->GetValue(), wxT("zl1/x-"));
    EXPECT_EQ(Shell().RefreshPending, 0);
    frame->callSign->ChangeValue(wxEmptyString);

    // Space in the call field goes to the received field and back.
    FocusOn(frame->callSign);
    PressAndTick(WXK_SPACE);
    EXPECT_TRUE(frame->nmbRcvd->hasFocus);
    EXPECT_EQ(frame->callSign->GetValue(), wxT(""));
    PressAndTick(WXK_SPACE);
    EXPECT_TRUE(frame->callSign->hasFocus);
    // Function keys put the focus on a field; Tab from the name wraps.
    PressAndTick(WXK_F8);
    EXPECT_TRUE(frame->nameCmnt->hasFocus);
    PressAndTick(WXK_TAB);
    EXPECT_TRUE(frame->callSign->hasFocus);
    PressAndTick(WXK_F7);
    EXPECT_EQ(frame->focusField, frame->nmbRcvd);
    // Two keys before a tick: the second wins.
    Press(WXK_F8);
    Press(WXK_F5);
    Tick();
    PumpEvents(100);
    EXPECT_TRUE(frame->callSign->hasFocus);
    // Down and Up step the band box, never past its ends.
    PressAndTick(WXK_DOWN);
    EXPECT_EQ(Selected(frame->bandBox), wxT(" 40 m "));
    PressAndTick(WXK_DOWN);
    EXPECT_EQ(Selected(frame->bandBox), wxT(" 40 m "));
    PressAndTick(WXK_UP);
    EXPECT_EQ(Selected(frame->bandBox), wxT(" 80 m "));
    // A band key still queued when the next key comes acts first: the
    // next key neither replaces nor overtakes it.
    Press(WXK_DOWN);
    Press(WXK_F8);
    EXPECT_EQ(Selected(frame->bandBox), wxT(" 40 m "));
    EXPECT_TRUE(frame->nameCmnt->hasFocus);
    Tick();
    EXPECT_EQ(Selected(frame->bandBox), wxT(" 40 m "));
    Press(WXK_UP);
    Type("x");
    EXPECT_EQ(Selected(frame->bandBox), wxT(" 80 m "));
    EXPECT_EQ(frame->nameCmnt->GetValue(), wxT("x"));
    frame->nameCmnt->ChangeValue(wxEmptyString);
    // Tab goes on from the field it was typed in also while the fields have
    // not been told of their focus (keys kept during a wait come back before
    // the window manager gives the main window the keyboard again).
    FocusOn(frame->callSign);
    for (msTextCtrl* field : {frame->callSign, frame->exchSent, frame->nmbRcvd, frame->nameCmnt})
        field->hasFocus = 0;
    Press(WXK_TAB);
    EXPECT_EQ(frame->focusField, frame->exchSent);
    // The sent report takes digits and editing keys only.
    FocusOn(frame->exchSent);
    frame->exchSent->SetInsertionPoint(0);
    Type("a");
    EXPECT_EQ(frame->exchSent->GetValue(), wxT("59"));
    EXPECT_EQ(Shell().PendingKey, 0);
}

TEST_F(EntryTest, LoggingWindowBoxesForTheCallBeingEntered)
{
    Open(7, "Spr/Sum/Win VHF-UHF      ");
    int painted = 0;
    SetGridPainterStandIn([&painted](LgngPanel&) { ++painted; });
    FocusOn(frame->callSign);
    Type("vk3a");
    Tick();
    EXPECT_EQ(painted, 1);  // four keys, one redraw at the tick

    // Three earlier contacts of the call, the current time 10:00 UTC.
    Shell().NowDateTime = wxDateTime(5, wxDateTime::Jan, 2020, 10, 0, 0);
    Shell().NowDateTime.MakeFromTimezone(wxDateTime::UTC);
    LgngPanel* panel = FrameControls(frame).LoggingWindow()->panel;
    ASSERT_NE(panel, nullptr);
    struct Row {
        const char *band, *mode, *time, *sent, *rcvd, *name, *heading;
    } rows[] = {
        {"  2 m ", "FM ", "2020-01-05 09:15:22", "7", "59003", "QF22", "123/45"},
        {" 70 cm", "SSB", "2020-01-04 07:40:00", "12", "59004", "", ""},
        {"  6 m ", "CW ", "2020-01-05 09:59:00", "13", "599005", "QF33", "200/310 "},
    };
    const int y = frame->layoutBottom - 200;
    wxString comment;
    for (int i = 0; i < 3; ++i) {
        OtherContact c;
        c.band = W(rows[i].band);
        c.mode = W(rows[i].mode);
        c.zDTime = W(rows[i].time);
        c.nmbSent = W(rows[i].sent);
        c.nmbRcvd = W(rows[i].rcvd);
        c.name = W(rows[i].name);
        c.heading = W(rows[i].heading);
        comment = panel->ShowOtherContacts(y, wxT("VK3A"), i + 1, wxT("test"), c);
    }
    EXPECT_EQ(comment, wxT("QF33"));
    ASSERT_NE(frame->otherTitle, nullptr);
    EXPECT_EQ(frame->otherTitle->GetLabel(), wxT("Other Contacts for:  VK3A  (3)"));
    EXPECT_EQ(frame->otherTitle->GetPosition(), wxPoint(10, y));
    EXPECT_EQ(frame->otherHeader->GetLabel(), wxT("Band     Mode  Time    Sent   Rcvd"));
    const wxString text = frame->otherText->GetValue();
    EXPECT_NE(text.Find(wxT("+09:15   007   59003\n")), wxNOT_FOUND) << text;  // a Sunday
    EXPECT_NE(text.Find(wxT("  07:40   012   59004\n")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxT("Lctr:  QF22  (Brng: 45)\n")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxT("Lctr:  QF33  (Brng: 310)\n")), wxNOT_FOUND) << text;
    EXPECT_EQ(text.Find(wxT(":22")), wxNOT_FOUND) << text;  // no seconds
    // The can-work list: 70 cm now, 2 m in 75 minutes, 6 m in 119.
    ASSERT_NE(FrameControls(frame).CanWorkLabel(), nullptr);
    EXPECT_EQ(FrameControls(frame).CanWorkLabel()->GetLabel(),
              wxT("Can Work on Bands (in):\n70cm(now) 2m(75) 6m(119) "));
    EXPECT_EQ(FrameControls(frame).CanWorkLabel()->GetPosition(), wxPoint(10, y - 50));
    EXPECT_EQ(FrameControls(frame).CanWorkBands().GetCount(), 3u);

    // The network status, without the arrival stamps.
    panel->ShowNetStatus(150, {wxT("STN1 SSB  2 m  144200(12)"), wxT("STN2 CW  70 cm  (59)")}, wxT("test"));
    ASSERT_NE(FrameControls(frame).NetStatusText(), nullptr);
    EXPECT_EQ(FrameControls(frame).NetStatusLabel()->GetLabel(), wxT("N/w Group Status"));
    EXPECT_EQ(FrameControls(frame).NetStatusText()->GetValue(), wxT("\nSTN1 SSB  2 m  144200\nSTN2 CW  70 cm  "));
    panel->ShowNetStatus(150, {}, wxT("test"));
    EXPECT_EQ(FrameControls(frame).NetStatusText()->GetValue(), wxT(""));  // refilled: one empty line
    ScreenshotIfAsked(*frame, "entry_other_contacts");
    ScreenshotIfAsked(*FrameControls(frame).LoggingWindow(), "entry_logging_window");

    // The next redraw removes the boxes; the painter builds them again.
    frame->RequestRefresh(false, wxT("test"));
    Tick();
    EXPECT_EQ(frame->otherText, nullptr);
    EXPECT_EQ(FrameControls(frame).CanWorkLabel(), nullptr);
    EXPECT_EQ(FrameControls(frame).NetStatusText(), nullptr);
    EXPECT_EQ(painted, 2);
}

TEST_F(EntryTest, LoggingWindowRefusesCloseAndKeepsItsPlace)
{
    settings->Write(ShellKey::LgngWindow, wxT("X 600 Y 20 W 300 H 380"));
    Open(2);
    LgngChild* child = FrameControls(frame).LoggingWindow();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetSize(), wxSize(300, 380));
    EXPECT_FALSE(child->Close());  // the operator cannot close it
    PumpEvents(100);
    EXPECT_EQ(FrameControls(frame).LoggingWindow(), child);

    // A resize replaces the panel and asks for a grid-only redraw.
    Shell().RefreshPending = 0;
    child->SetSize(320, 400);
    PumpEvents(200);
    ASSERT_NE(child->panel, nullptr);
    EXPECT_EQ(child->panel->size, wxSize(320, 400));
    EXPECT_EQ(child->panel->GetSize(), wxSize(320, 400));
    EXPECT_EQ(Shell().RefreshPending, 1);
    EXPECT_EQ(Shell().RefreshAll, 0);

    // A new contest set-up opens the new logging window where the old one
    // was left.
    frame->RunContestSetupNow();
    PumpEvents(200);
    ASSERT_NE(FrameControls(frame).LoggingWindow(), nullptr);
    EXPECT_EQ(FrameControls(frame).LoggingWindow()->GetSize(), wxSize(320, 400));

    // At the end it writes its place, counted from the main window's log
    // area (x above 500 was put back to 0).
    frame->Close();
    frame = nullptr;
    PumpEvents(200);
    const wxString stored = settings->Read(ShellKey::LgngWindow);
    EXPECT_TRUE(stored.StartsWith(wxT("X 0 Y 20 W 320 H 400"))) << stored;
}

TEST_F(EntryTest, FrameHelpersColourTheEntryAndShowTheBoxes)
{
    Open(7, "Spr/Sum/Win VHF-UHF      ");
    {
        SetEntryStatusColour red(*frame, 5);
    }
    for (msTextCtrl* field : {frame->callSign, frame->exchSent, frame->nmbRcvd, frame->nameCmnt}) {
        EXPECT_EQ(field->GetBackgroundColour(), *wxRED);
        EXPECT_EQ(field->GetForegroundColour(), *wxWHITE);
    }
    { SetEntryStatusColour nothing(*frame, 7); }
    EXPECT_EQ(frame->callSign->GetBackgroundColour(), *wxRED);
    frame->exchSent->Destroy();  // a contest without a sent field
    frame->exchSent = nullptr;
    { SetEntryStatusColour pink(*frame, 4); }
    EXPECT_EQ(frame->callSign->GetBackgroundColour(), wxColour(235, 190, 200));

    frame->statusBox = new StatusBox(frame->rightPanel, wxT("Rig"), 10, 300, wxT("VoIP;BLUE"), wxT("Manual"));
    EXPECT_EQ(frame->statusBox->box->GetLabel(), wxT("Rig"));
    EXPECT_EQ(frame->statusBox->line1->GetLabel(), wxT("VoIP"));
    EXPECT_EQ(frame->statusBox->line1->GetForegroundColour(), *wxBLUE);
    EXPECT_EQ(frame->statusBox->line2->GetPosition(), wxPoint(170, 323));
    frame->statusBox->SetLine1(wxT(";RED"));
    EXPECT_EQ(frame->statusBox->line1->GetLabel(), wxT(""));
    EXPECT_EQ(frame->statusBox->line1->GetForegroundColour(), *wxRED);

    // The manual frequency on the selected band (2 m).
    frame->bandBox->SetStringSelection(wxT("  2 m "));
    frame->freqBox = new FrequencyBox(frame->rightPanel, wxT("Frequency (kHz)"), 10, 360);
    EXPECT_EQ(frame->freqBox->text->digitsOnly, 1);
    frame->freqBox->SetValue(wxT("144150"));
    EXPECT_EQ(frame->freqBox->GetValue(), wxT("144150"));
    EXPECT_EQ(ManFrqCheck(*frame, wxT("144150")).ok, 1);
    EXPECT_EQ(frame->freqBox->text->GetForegroundColour(), *wxBLUE);
    EXPECT_EQ(Shell().ManualFreqText, wxT("144150"));
    EXPECT_EQ(ManFrqCheck(*frame, wxT("432100")).ok, 0);
    EXPECT_EQ(frame->freqBox->text->GetBackgroundColour(), *wxRED);
    frame->freqBox->SetValue(wxT("12a"));
    EXPECT_EQ(frame->freqBox->GetValue(), wxT(""));

    // The redraw deletes the frequency box with its controls.
    frame->RequestRefresh(false, wxT("test"));
    Tick();
    EXPECT_EQ(frame->freqBox, nullptr);
}
