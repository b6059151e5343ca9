// QRP Hours on a shown main window: the set-up with its disabled log-window
// buttons, contacts keyed in through the X server and stored with their
// status, points and serials, the grid's messages and the score box.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/qrphc.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/stattext.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class QhWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        SetUpContest(QhContestNumber, "QRP Hours                ", "Home", " 80 m ", "CW ", "2026-06-06 10:00:00");
    }
};

}  // namespace

TEST_F(QhWindowTest, SetUpBuildsTheBoxesAndDisablesWorkedListAndStatistics)
{
    SetField(Config().cf_Band, wxT(" 40 m "));
    SetField(Config().cf_CurMode, wxT("DIG"));
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 2u);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 40 m "));
    ASSERT_NE(frame->modeBox, nullptr);
    EXPECT_EQ(frame->modeBox->GetCount(), 3u);
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("DIG"));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
    ASSERT_NE(FrameControls(frame).WorkedListButton(), nullptr);
    EXPECT_FALSE(FrameControls(frame).WorkedListButton()->IsEnabled());
    EXPECT_FALSE(FrameControls(frame).StatisticsButton()->IsEnabled());
    EXPECT_TRUE(FrameControls(frame).AllLogButton()->IsEnabled());
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("Score:\n\n         0 points"));

    // Another contest set up afterwards gets both buttons back.
    Config().cf_ContestNo = 4;
    Shell().ContestNumber = 4;
    SetField(Config().cf_Contest, wxT("Dorrimond Sprint         "));
    frame->RunContestSetupNow();
    EXPECT_TRUE(FrameControls(frame).WorkedListButton()->IsEnabled());
    EXPECT_TRUE(FrameControls(frame).StatisticsButton()->IsEnabled());
}

TEST_F(QhWindowTest, KeyedContactsAreStoredAndScored)
{
    Config().cf_Qrp = 0;
    Open();
    KeyIn("2026-06-06 10:00:00", "vk3abc/qrp", "599012");
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->nmbRcvd->GetValue(), wxString());
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));
    EXPECT_EQ(frame->qsoCounter, 1);
    KeyIn("2026-06-06 10:05:00", "vk4def", "12");

    // The same station again in CW on 80 m: the grid says so on red.
    At("2026-06-06 10:10:00");
    FocusField(frame->callSign);
    TypeKeys("vk3abc");
    Tick();
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::QhErrDuplicate));
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    PressKey(WXK_RETURN);
    TypeKeys("599013");
    PressKey(WXK_RETURN);
    Tick();

    // Working oneself: yellow, stored as not counting.
    At("2026-06-06 10:15:00");
    FocusField(frame->callSign);
    TypeKeys("vk2own/p");
    Tick();
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::QhErrOwnCall));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    PressKey(WXK_RETURN);
    TypeKeys("599014");
    PressKey(WXK_RETURN);
    Tick();

    // A refused entry keeps its fields and the serial.
    FocusField(frame->callSign);
    TypeKeys("vk5");
    PressKey(WXK_RETURN);
    PressKey(WXK_RETURN);  // the received field is empty: back to the sent report
    FocusField(frame->nmbRcvd);
    TypeKeys("7");
    PressKey(WXK_RETURN);
    // Shown until the refresh that follows, whose grid clears message line 1.
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::ErrInvalidNoCallsign));
    Tick();
    EXPECT_EQ(frame->callSign->GetValue(), W("VK5"));
    EXPECT_EQ(frame->nmbRcvd->GetValue(), W("7"));

    struct Expected {
        const char *call, *status, *points, *nmbSent, *nmbRcvd;
    } expected[] = {
        {"VK3ABC/QRP", "", "1", "001", "012"},
        {"VK4DEF", "", "", "002", "012"},
        {"VK3ABC", "D", "", "003", "013"},
        {"VK2OWN/P", "I", "", "004", "014"},
    };
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].call, W(expected[i].call)) << i;
        EXPECT_EQ(rows[i].band, W(" 80 m ")) << i;
        EXPECT_EQ(rows[i].mode, W("CW ")) << i;
        EXPECT_EQ(rows[i].status, W(expected[i].status)) << i;
        EXPECT_EQ(rows[i].points, W(expected[i].points)) << i;
        EXPECT_EQ(rows[i].rptSent, W("599")) << i;
        EXPECT_EQ(rows[i].nmbSent, W(expected[i].nmbSent)) << i;
        EXPECT_EQ(rows[i].nmbRcvd, W(expected[i].nmbRcvd)) << i;
    }
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 5"));

    // With the call field empty: the band's contacts and the score.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("Score:\n\n         1 points"));
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 4u);
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0), wxColour(255, 0, 0));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(3, 0), wxColour(255, 255, 0));
    frame->Raise();
    if (FrameControls(frame).LoggingWindow())
        FrameControls(frame).LoggingWindow()->Raise();
    ScreenshotIfAsked(*frame, "qrphc_main");
}

TEST_F(QhWindowTest, DxStationWorkingDxIsWarnedAndNotCounted)
{
    SetField(Config().cf_OwnCall, wxT("JA1OWN"));
    SetField(Config().cf_BaseCall, wxT("JA1OWN"));
    Config().cf_Qrp = 1;
    Open();
    Enter("W1AW");
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::QhErrDxToDx));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    LogQso("2026-06-06 10:00:00", "W1AW", "599001", " 80 m ", "CW ");
    LogQso("2026-06-06 10:01:00", "VK3ABC", "59002", " 80 m ", "SSB");
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].status, W("I"));
    EXPECT_EQ(rows[0].points, W("1"));  // the point text follows the QRP rule
    EXPECT_EQ(rows[1].status, W(""));
    EXPECT_EQ(rows[1].rptSent, W("59"));
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("Score:\n\n         1 points"));
}
