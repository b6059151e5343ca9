// The three locator contests on a shown main window: the activated-locator
// choice by station type, contacts keyed in through the X server with the
// worked locator in the comment field, the stored rows, the distance
// display, the duplicate and own-call colours and warnings, the score labels
// and the summary; and the VHF-UHF field day's manual frequency across a
// restart.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/pocc.h"
#include "contests/vufdc.h"
#include "contests/xwmc.h"
#include "contests/frame_helpers_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// In these tests red is a duplicate, and yellow is the own call or, in the field day, a comment
// without a square.
const wxColour Red(255, 0, 0);
const wxColour Yellow(255, 255, 0);

class LctrWindowTest : public ContestWindowTest {
protected:
    // This has to run before Open, so that the window is built from these settings and locators.
    void SetUpStation(int contest, const char* name, const char* band, const char* mode, bool portable)
    {
        SetUpContest(contest, name, "Single Op", band, mode, "2026-11-21 10:00:00");
        ContestConfig& r = Config();
        r.cf_PortStn = portable ? 1 : 0;
        r.cf_DfltTxPwr = 10;
        SetField(r.cf_ActvLctr, wxT("QF56OD"));
        ContestDbUse use;
        // The contest table may be absent, and an update changes nothing when its row is missing,
        // so both are provided before the locators are written.
        if (!use.db().TableExists(wxT("Contest")))
            use.db().ExecuteUpdate(ContestTableSql());
        use.db().ExecuteUpdate("INSERT OR IGNORE INTO Contest (cont_RowId) VALUES (1);");
        use.db().ExecuteUpdate(
            "UPDATE Contest SET cont_Locators = 'QF56OD,QF57AA,QF46XX' WHERE cont_RowId = 1;");
    }
    // Call, Enter, received exchange, Enter, comment, Enter (the walk goes
    // through the comment field), then the tick and refresh.
    void KeyInWithComment(const char* utc, const char* call, const char* rcvd, const char* comment)
    {
        // The clock is set first, so that the contact carries this time. A Tick follows each text
        // and each Enter because the window does part of its work on the timer, which these tests
        // drive by hand.
        At(utc);
        FocusField(frame->callSign);
        TypeKeys(call);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        TypeKeys(rcvd);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        // An empty comment types nothing, so text the window has put in the field stays there; the
        // Enter below still walks on.
        if (*comment)
            TypeKeys(comment);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        PumpEvents(100);
    }
    // The call typed and the comment typed after it (the comment field has
    // the focus, so the grid leaves it alone), the grid redrawn.
    void Typed(const char* call, const char* comment)
    {
        FocusField(frame->nameCmnt);
        // ChangeValue sends no text event, so the comment is simply in place by the time the call
        // is entered and judged.
        frame->nameCmnt->ChangeValue(W(comment));
        Enter(call);
        FocusField(frame->callSign);
    }
    // The column list goes into the SQL as it stands. Trailing blanks are cut and leading ones
    // stay, so a band would come back as " 20 m".
    std::vector<std::vector<wxString>> Stored(const char* columns)
    {
        ContestDbUse use;
        std::vector<std::vector<wxString>> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            wxString::Format(wxT("SELECT %s FROM contLog ORDER BY sql_rowId;"), W(columns)));
        while (rs.NextRow()) {
            std::vector<wxString> row;
            for (int i = 0; i < rs.GetColumnCount(); ++i) {
                wxString v = rs.GetAsString(i);
                v.Trim(true);
                row.push_back(v);
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Log QSO in the Portable Operations Challenge, which has no sent field.
    void LogPo(const char* utc, const char* call, const char* rcvd, const char* comment)
    {
        // The handler is called directly with a made-up button event, and the grid is redrawn at
        // once, so the messages and rows can be checked without waiting for a tick. The power is
        // left as the test set it.
        At(utc);
        Enter(call);
        frame->nmbRcvd->ChangeValue(W(rcvd));
        frame->nameCmnt->ChangeValue(W(comment));
        wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
        frame->OnButtonSave(save);
        frame->ReInitGridDo();
    }
    wxString Distance() const
    {
        // The control may not exist, and an empty text then makes a distance check fail with a
        // message instead of crashing.
        return frame->countryCtrls[2] ? static_cast<wxStaticText*>(frame->countryCtrls[2])->GetLabel() : wxString();
    }
    void Shot(const char* name)
    {
        frame->Raise();
        // The logging window is raised last so that it lies on top in the picture; a test that
        // types afterwards has to raise the frame again.
        if (FrameControls(frame).LoggingWindow())
            FrameControls(frame).LoggingWindow()->Raise();
        PumpEvents(200);
        ScreenshotIfAsked(*frame, name);
    }
};

}  // namespace

TEST_F(LctrWindowTest, VhfUhfFieldDayHomeStationLogsByLocator)
{
    SetUpStation(VuContestNumber, "Spr/Sum/Win VHF-UHF", "  2 m ", "SSB", false);
    Open();
    EXPECT_EQ(frame->bandBox->GetCount(), 14u);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W("  2 m "));
    EXPECT_EQ(frame->modeBox->GetCount(), 5u);
    EXPECT_EQ(frame->nameCmntLabel->GetLabel(), W("WLctr Cmnt:"));
    ASSERT_NE(ActivationChoice, nullptr);
    EXPECT_EQ(ActivationChoice->GetCount(), 1u);  // a home station: the first locator only
    EXPECT_EQ(ActivationChoice->GetStringSelection(), W("QF56OD"));
    EXPECT_FALSE(ActivationChoice->IsEnabled());
    EXPECT_EQ(ActivationLabel->GetLabel(), W(" Activated Lctr:"));
    EXPECT_EQ(frame->showAllCheck, nullptr);
    ASSERT_NE(frame->timeToGoCheck, nullptr);
    EXPECT_FALSE(frame->entrySeqCheck->IsEnabled());

    KeyInWithComment("2026-11-21 10:00:00", "vk3ab", "59001", "QF22le");
    // The later checks index the stored rows, so the test stops here if the keys did not log the
    // contact.
    ASSERT_EQ(Stored("sql_callSign").size(), 1u);
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->qsoCounter, 1);

    // Typed again within the window: the comment field gets the earlier
    // locator, the entry turns red with the warning.
    At("2026-11-21 11:30:00");
    // Keys are used here and not Typed, which would set the comment itself and hide whether the
    // window fills it in. The time is 90 minutes after the first contact.
    FocusField(frame->callSign);
    TypeKeys("vk3ab");
    Tick();
    EXPECT_EQ(frame->nameCmnt->GetValue(), W("QF22le"));
    EXPECT_EQ(CallBackground(), Red);
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::VuWarnDup));
    EXPECT_TRUE(Distance().Contains(wxT("VK3AB"))) << Distance();
    // Another worked square: counts.
    Typed("VK3AB", "QF33ab");
    EXPECT_NE(CallBackground(), Red);
    EXPECT_EQ(frame->msgLine1->GetLabel(), wxString());
    // With no comment there is no worked square to judge by, so the entry is yellow, neither
    // counted nor a duplicate yet.
    Typed("VK3AB", "");
    EXPECT_EQ(CallBackground(), Yellow);
    // The own call is caught even though its comment holds a good locator.
    Typed("VK2OWN", "QF56oe");
    EXPECT_EQ(CallBackground(), Yellow);
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::LcWarnOwnCall));
    Shot("vufdc_typed");

    // QF22ab lies in the square of the first contact, QF22le, and becomes the duplicate; QF33ab is
    // a new square and counts; the last is the own call.
    LogQso("2026-11-21 11:30:00", "VK3AB", "59002", "  2 m ", "SSB", "QF22ab");
    LogQso("2026-11-21 11:31:00", "VK3AB", "59003", "  2 m ", "SSB", "QF33ab");
    LogQso("2026-11-21 11:32:00", "VK2OWN", "59004", "  2 m ", "SSB", "QF56oe");
    const auto rows = Stored("sql_callSign, sql_Status, sql_Points, sql_Heading, sql_ALctr4, sql_WLctr4, sql_nmbSent");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][1], wxString());
    EXPECT_EQ(rows[1][1], W("D"));
    EXPECT_EQ(rows[2][1], wxString());
    EXPECT_EQ(rows[3][1], W("I"));
    EXPECT_EQ(rows[0][4], W("qf56"));
    EXPECT_EQ(rows[2][5], W("qf33"));
    // The duplicate carries sent number 002, so a contact that does not count still uses up a
    // number.
    EXPECT_EQ(rows[1][6], W("002"));
    // Rows 0 and 2 are the ones that count, so the score shown below must be the sum of their
    // points alone.
    const long total = wxAtol(rows[0][2]) + wxAtol(rows[2][2]);

    // The score and summary belong to the empty-call redraw, so the call left by the steps above
    // has to go before Paint.
    frame->callSign->ChangeValue(wxEmptyString);
    frame->nameCmnt->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n      2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), wxString::Format(wxT("      Score:\n      %ld"), total));
    ASSERT_NE(frame->summaryText, nullptr);
    EXPECT_TRUE(frame->summaryText->GetValue().Contains(wxT(">"))) << frame->summaryText->GetValue();
    EXPECT_EQ(frame->logGrid->GetColLabelValue(0), W(texts::VuGridHeader));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(1, 0), Red);
    Shot("vufdc_summary");

    // The score stays on the screen while a call is typed at a person's pace.
    const wxString qsos = frame->scoreLabel1->GetLabel(), score = frame->scoreLabel3->GetLabel();
    frame->Raise();  // over the logging window a picture raised
    // From here the window's own timer runs in place of Tick, as it would for a person typing.
    frame->StartTicking();
    FocusField(frame->callSign);
    for (const char* key : {"v", "k", "4"}) {
        TypeKeysAtPace(key);
        PumpEvents(250);
        // The labels are fetched from the frame after each key, because a redraw could have taken
        // them away or made new ones; their text must still be that of the empty call.
        ASSERT_NE(frame->scoreLabel1, nullptr) << "after " << key;
        ASSERT_NE(frame->scoreLabel3, nullptr) << "after " << key;
        EXPECT_TRUE(frame->scoreLabel1->IsShown());
        EXPECT_EQ(frame->scoreLabel1->GetLabel(), qsos);
        EXPECT_EQ(frame->scoreLabel3->GetLabel(), score);
    }
    frame->StopTicking();
    EXPECT_EQ(frame->callSign->GetValue(), W("VK4"));
    Shot("vufdc_score_while_typing");
}

TEST_F(LctrWindowTest, VhfUhfManualFrequencySurvivesARestart)
{
    SetUpStation(VuContestNumber, "Spr/Sum/Win VHF-UHF", " 70 cm", "FM ", true);
    // The setting is written before Open, since the frequency box is made with the window.
    settings->Write(Key::ManualFrequency, wxT("TRUE"));
    Open();
    ASSERT_NE(ActivationChoice, nullptr);
    EXPECT_EQ(ActivationChoice->GetCount(), 3u);  // portable: every locator
    EXPECT_TRUE(ActivationChoice->IsEnabled());
    ASSERT_NE(frame->showAllCheck, nullptr);
    ASSERT_NE(frame->freqBox, nullptr);
    frame->freqBox->SetValue(wxT("432150"));  // as typed: the change event keeps the text
    LogQso("2026-11-21 10:00:00", "VK3AB", "59001", " 70 cm", "FM ", "QF22le");
    EXPECT_EQ(Stored("sql_Freq")[0][0], W("432150"));
    // The list holds five modes for each band: 70 cm is band 2 and FM is mode 3, so the slot is 2
    // * 5 + 3 = 13.
    EXPECT_EQ(GetField(Config().cf_ManFreq[2 * 5 + 3]), W("432150"));

    // The timer stops before the window goes, so no tick reaches a dying frame. Destroy puts off
    // the deletion of a top-level window, and the pumped events let it happen before the next one
    // opens.
    frame->StopTicking();
    frame->Destroy();
    frame = nullptr;
    PumpEvents(100);
    // The text remembered in memory is cleared, so the new window can show 432150 only by reading
    // it back from what was stored.
    Shell().ManualFreqText = wxString();
    Open();
    ASSERT_NE(frame->freqBox, nullptr);
    EXPECT_EQ(frame->freqBox->text->GetValue(), W("432150"));
}

// A portable station opens the activated-locator list with the mouse and
// closes it with Esc, picking nothing: the call typed next at a person's
// pace goes into the call field, not into the choice, and Enter walks on
// from there instead of opening the list again.
TEST_F(LctrWindowTest, EscOnTheActivatedLocatorListGivesTheKeysBackToTheCall)
{
    SetUpStation(VuContestNumber, "Spr/Sum/Win VHF-UHF", "  2 m ", "FM ", true);
    Open();
    frame->StartTicking();
    ASSERT_NE(ActivationChoice, nullptr);
    ASSERT_TRUE(ActivationChoice->IsEnabled());
    FocusField(frame->callSign);

    wxUIActionSimulator sim;
    // The point is 20 pixels in from the left edge and halfway down, inside the control. The
    // simulator moves the real pointer, and the pauses give the X server and the list time to
    // respond.
    sim.MouseMove(ActivationChoice->GetScreenPosition() + wxPoint(20, ActivationChoice->GetSize().y / 2));
    PumpEvents(250);
    sim.MouseClick();
    PumpEvents(500);  // the list is open
    sim.Char(WXK_ESCAPE);
    PumpEvents(500);
    EXPECT_EQ(ActivationChoice->GetStringSelection(), W("QF56OD"));

    // Letters typed into a choice would pick an item or be lost, so both the call and the
    // unchanged selection are checked.
    TypeKeysAtPace("vk3ab");
    EXPECT_EQ(frame->callSign->GetValue(), W("VK3AB"));
    EXPECT_EQ(ActivationChoice->GetStringSelection(), W("QF56OD"));
    PressKey(WXK_RETURN);
    PumpEvents(250);
    // Enter on the choice would open the list again; the focus on the received field shows that it
    // was pressed in the call field.
    EXPECT_EQ(frame->focusField, frame->nmbRcvd);
    EXPECT_EQ(GetField(Config().cf_ActvLctr), W("QF56OD"));
}

TEST_F(LctrWindowTest, MemorialVhfUhfByDayAndModeClass)
{
    SetUpStation(XwContestNumber, "Brenwick Mem VHF-UHF", "  2 m ", "SSB", false);
    Config().cf_EntrySeq = 1;  // Enter walks through the comment field
    Open();
    ASSERT_NE(ActivationChoice, nullptr);
    EXPECT_EQ(ActivationChoice->GetCount(), 3u);  // every locator, whatever the station
    EXPECT_TRUE(ActivationChoice->IsEnabled());
    ASSERT_NE(frame->bandRangeBox, nullptr);
    EXPECT_EQ(frame->bandRangeBox->GetString(1), W("Day"));

    KeyInWithComment("2026-11-21 10:00:00", "vk3ab", "59001", "QF22le");
    // Half an hour later on the same day, FM is a repeat of the SSB contact because both are
    // analog. DIG belongs to the other class and is not.
    At("2026-11-21 10:30:00");
    Select(frame->modeBox, "FM ");
    Typed("VK3AB", "QF22le");
    EXPECT_EQ(CallBackground(), Red);
    Select(frame->modeBox, "DIG");
    Typed("VK3AB", "QF22le");
    EXPECT_NE(CallBackground(), Red);
    Typed("VK2OWN", "");
    EXPECT_EQ(CallBackground(), Yellow);
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::LcWarnOwnCall));
    // The digital contact is logged before the FM one, so row 1 counts and row 2 is the duplicate;
    // the score checks below rely on that order.
    LogQso("2026-11-21 10:31:00", "VK3AB", "599002", "  2 m ", "DIG", "QF22le");
    LogQso("2026-11-21 10:32:00", "VK3AB", "59003", "  2 m ", "FM ", "QF22le");
    // The own call is stored with neither exchange nor comment: it gets a row and status I, and
    // the counter includes it.
    LogQso("2026-11-21 10:33:00", "VK2OWN", "", "  2 m ", "SSB", "");
    const auto rows = Stored("sql_Status, sql_Points, sql_Heading");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][0], wxString());
    EXPECT_EQ(rows[1][0], wxString());
    EXPECT_EQ(rows[2][0], W("D"));
    EXPECT_EQ(rows[3][0], W("I"));
    EXPECT_EQ(frame->qsoCounter, 4);

    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->scoreLabel2, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W(texts::XwScoreHeader));
    // Each class has one counted contact, so its label must show 1 and the points of that single
    // row.
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), wxString::Format(W(texts::XwScoreAnalog), 1, wxAtoi(rows[0][1])));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), wxString::Format(W(texts::XwScoreDigital), 1, wxAtoi(rows[1][1])));
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::XwSummaryHeader));
    Shot("xwmc_summary");
}

TEST_F(LctrWindowTest, PortableOperationsChallengeHomeStation)
{
    SetUpStation(PoContestNumber, "Portable Opr Challenge", " 20 m ", "SSB", false);
    Open();
    EXPECT_EQ(frame->bandBox->GetCount(), 5u);
    EXPECT_EQ(Modes(), (std::vector<wxString>{W("CW "), W("SSB"), W("DIG")}));
    ASSERT_NE(ActivationChoice, nullptr);
    EXPECT_EQ(ActivationChoice->GetCount(), 1u);
    EXPECT_FALSE(ActivationChoice->IsEnabled());
    EXPECT_EQ(frame->exchSent, nullptr);
    ASSERT_NE(frame->fifthField, nullptr);
    // This is the default power set by SetUpStation, taken over into the field when the window
    // opens.
    EXPECT_EQ(frame->fifthField->GetValue(), W("10"));
    EXPECT_EQ(frame->fifthLabel->GetLabel(), W("Tx Power (W)"));

    KeyInWithComment("2026-03-07 10:00:00", "vk3ab/p", "12p", "QF22");
    ASSERT_EQ(Stored("sql_callSign").size(), 1u);
    At("2026-03-07 10:10:00");
    // The contact was logged as VK3AB/P, and the plain call is still a duplicate: the suffix does
    // not make another station. The same call in CW is not one.
    Typed("VK3AB", "QF22");
    EXPECT_EQ(CallBackground(), Red);
    EXPECT_TRUE(Distance().Contains(wxT("VK3AB"))) << Distance();
    Select(frame->modeBox, "CW ");
    Typed("VK3AB", "QF22");
    EXPECT_NE(CallBackground(), Red);
    Typed("VK2OWN", "");
    EXPECT_EQ(CallBackground(), Yellow);
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::LcWarnOwnCall));
    Shot("pocc_typed");

    // A power of 0 is refused with a message and nothing is stored, so the three rows checked
    // below are the first contact and the two logged with 5 watts.
    frame->fifthField->ChangeValue(wxT("0"));
    LogPo("2026-03-07 10:11:00", "VK4CD", "5", "QG62");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::PoErrPowerZero));
    frame->fifthField->ChangeValue(wxT("5"));
    LogPo("2026-03-07 10:12:00", "VK4CD", "5", "QG62");
    LogPo("2026-03-07 10:13:00", "VK2OWN", "5", "");
    const auto rows = Stored("sql_Status, sql_Points, sql_Heading, sql_nmbSent, sql_nmbRcvd, sql_txPower");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], wxString());
    // The number is padded to four digits and followed by a letter, Q for this home station. The
    // received "12p" is stored in the same shape, upper-cased, as 0012P.
    EXPECT_EQ(rows[0][3], W("0001Q"));
    EXPECT_EQ(rows[0][4], W("0012P"));
    EXPECT_EQ(rows[1][0], wxString());
    EXPECT_EQ(rows[1][5], W("5"));
    EXPECT_EQ(rows[2][0], W("I"));
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->scoreLabel3, nullptr);
    // Points are stored in hundredths, and adding 50 before the division rounds to the nearest
    // whole: 249 gives 2 and 250 gives 3. The own call's row is left out of the sum.
    const long sum = wxAtol(rows[0][1]) + wxAtol(rows[1][1]);
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), wxString::Format(wxT("  Score:\n      %ld"), (sum + 50) / 100));
    Shot("pocc_summary");
}
