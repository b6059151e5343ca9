// CQ WPX on a shown main window: contacts keyed in through the X server
// with their serials, the prefix marks of the grid, "New MULTIPLIER" for a
// prefix not yet in the log, the red repeat and the yellow own call, the
// cyan CW entry, and the summary and score labels.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class WpWindowTest : public ContestWindowTest {
protected:
    // The order matters: SetUpContest resets the shell state and enters VK2OWN, so the DX station
    // and the first serial must follow it. All of it comes before Open, whose info label already
    // shows the serial.
    void SetUpStation(const char* category, const char* mode)
    {
        SetUpContest(WpContestNumber, "CQ W/Wide WPX            ", category, " 40 m ", "CW ", "2026-03-28 10:00:00");
        // A failed ASSERT leaves only the function it stands in; the wrapper makes this one return
        // too.
        ASSERT_NO_FATAL_FAILURE(SetUpDxStation("W1OWN", "United States", "NA", mode));
        Shell().NextSerial = 1;
    }
    // The multiplier notice appears on this line; the refusal of an exchange is read from
    // `msgLine2`.
    wxString Message() const { return frame->msgLine1->GetLabel(); }
};

}  // namespace

// All contacts are on 40 m from the United States, so Japan gives 6 points and Canada 4.
TEST_F(WpWindowTest, ContactsKeyedInWithSerialsAndPrefixes)
{
    SetUpStation("Single Op All Bands", "CW");
    Open();
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n   0         0"));

    // The notice and the colour belong to the call being typed, so they are checked before
    // FinishContact logs it.
    TypeCall("2026-03-28 10:00:00", "ja1abc");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    EXPECT_EQ(CallBackground(), wxColour(0, 255, 255));  // CW
    FinishContact("1");
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));
    EXPECT_EQ(frame->qsoCounter, 1);

    // JA1 is in the log: no notice, on any band.
    TypeCall("2026-03-28 10:05:00", "ja1xyz");
    // The call is new but its prefix is not; the contact still earns 6 points.
    EXPECT_EQ(Message(), wxString());
    FinishContact("12");

    // Same call, band and mode as the first contact: shown red, but logged all the same with
    // serial 0003.
    TypeCall("2026-03-28 10:10:00", "ja1abc");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    FinishContact("13");

    TypeCall("2026-03-28 10:15:00", "w1own");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("14");

    TypeCall("2026-03-28 10:20:00", "ve3xy");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    // Here the report is keyed as well; it is split off and 0015 is stored.
    FinishContact("599015");

    TypeCall("2026-03-28 10:25:00", "dl1ab");
    FinishContact("12345");  // five digits on CW
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::WpErrInvalidRcvd));

    // Five entries in each column also show that the refused dl1ab left no row and used no serial.
    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("D"), W("I"), W("")}));
    EXPECT_EQ(StoredColumn("sql_Points"), (std::vector<wxString>{W("6"), W("6"), W(""), W(""), W("4")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("JA1"), W(""), W(""), W(""), W("VE3")}));
    EXPECT_EQ(StoredColumn("sql_nmbSent"), (std::vector<wxString>{W("0001"), W("0002"), W("0003"), W("0004"), W("0005")}));
    EXPECT_EQ(StoredColumn("sql_nmbRcvd")[4], W("0015"));

    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    // The asterisk marks a row that brought a new prefix. The row ends with the time, the serial
    // sent and the serial received.
    const wxString first = frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(W("* JA1ABC"))) << first;
    EXPECT_TRUE(first.EndsWith(W("  10:00    0001    0001"))) << first;
    EXPECT_TRUE(frame->logGrid->GetCellValue(1, 0).StartsWith(W("   JA1XYZ")));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0), wxColour(255, 0, 0));
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     5"));
    // 6 + 6 + 4 points make 16, and the prefixes JA1 and VE3 make 2 multipliers, hence the score
    // of 32 below.
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n  16         2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n            32"));
    ASSERT_NE(frame->summaryText, nullptr);
    EXPECT_NE(frame->summaryText->GetValue().Find(W("=>")), wxNOT_FOUND);
    ScreenshotIfAsked(*frame, "cqwpxc_all_bands");
}

// Germany from the United States on 20 m gives 3 points, and with one prefix the score is 3.
TEST_F(WpWindowTest, PhoneEntryIsWhiteAndSingleBandScoresItsBand)
{
    SetUpStation("Single Op 20 m", "PH");
    Open();
    EXPECT_EQ(Modes(), std::vector<wxString>{W("SSB")});
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    // The set-up leaves the station on 40 m, so the band is changed before the call is typed;
    // otherwise the contact would count there.
    Select(frame->bandBox, " 20 m ");
    TypeCall("2026-03-28 10:00:00", "dl1abc");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    FinishContact("59001");
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W(" 20 m  Score:\n             3"));
    // The score label follows the band box, not the category: nothing was logged on 40 m, so it
    // shows 0.
    Select(frame->bandBox, " 40 m ");
    Paint();
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W(" 40 m  Score:\n             0"));
    ScreenshotIfAsked(*frame, "cqwpxc_single_band");
}
