// ARRL 10-Meter on a shown main window in "MIX", from the DX side: the one
// band and both modes, the serial line, the pick list and the name of a
// received province, the yellow fields and the refusal of a code that is
// none of the country's, the repeat in the same mode only, the grid marks
// and the score labels.
#include "contest_window_ui.h"
#include "contests/ar10c.h"
#include "contests/contest_texts.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class A1WindowTest : public ContestWindowTest {
protected:
    // A German station, on Saturday of the contest.
    void SetUpStation()
    {
        SetUpContest(A1ContestNumber, "ARRL 10-Meter            ", "Single Op", " 10 m ", "CW ",
                     "2026-12-12 12:00:00");
        ASSERT_NO_FATAL_FAILURE(SetUpDxStation("DL1OWN", "Fed. Rep. of Germany", "Eu", "MIX"));
        SetField(Config().cf_UsaName, W("United States (NA)"));
        SetField(Config().cf_CanadaName, W("Canada (NA)"));
        SetField(Config().cf_MexicoName, W("Mexico (NA)"));
        Config().cf_ArrlSide = 0;
    }
};

}  // namespace

TEST_F(A1WindowTest, MixedModeFromTheDxSide)
{
    SetUpStation();
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 1u);
    EXPECT_EQ(frame->bandBox->GetString(0), W(" 10 m "));
    EXPECT_EQ(Modes(), (std::vector<wxString>{W("CW "), W("SSB")}));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
    EXPECT_EQ(frame->nmbRcvd->GetToolTipText(), W(texts::A1RcvdTip));

    // A Canadian station: the province list and the name of the province.
    TypeCall("2026-12-12 12:00:00", "ve3xy");
    ASSERT_NE(frame->spListChoice, nullptr);
    EXPECT_EQ(frame->spListChoice->GetCount(), 14u);
    EnterReceived("599on");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W("State/Prov: Ontario (VE3, VA3)"));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    LogEntered();
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));

    // A US station with a code that is no state: yellow, and not stored.
    TypeCall("2026-12-12 12:05:00", "w1aw");
    ASSERT_NE(frame->spListChoice, nullptr);
    EXPECT_EQ(frame->spListChoice->GetCount(), 52u);
    EnterReceived("599zz");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    EXPECT_EQ(frame->msgLine2->GetLabel(), W("State/Prov: (Unknown)"));
    LogEntered();
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::A1ErrInvalidRcvd));
    EXPECT_EQ(frame->callSign->GetValue(), W("W1AW"));
    frame->nmbRcvd->ChangeValue(wxEmptyString);
    frame->nmbRcvd->SetFocus();
    TypeKeys("599MA");
    Tick();
    LogEntered();
    EXPECT_EQ(frame->callSign->GetValue(), W(""));

    // The same station again in CW: red; in phone it counts.
    TypeCall("2026-12-12 12:10:00", "w1aw");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    EnterReceived("599MA");
    LogEntered();
    Select(frame->modeBox, "SSB");
    frame->exchSent->ChangeValue(W("59"));
    TypeCall("2026-12-12 12:15:00", "w1aw");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    EnterReceived("59MA");
    LogEntered();
    frame->exchSent->ChangeValue(W("59"));
    TypeCall("2026-12-12 12:20:00", "ja1abc");
    EXPECT_EQ(frame->spListChoice, nullptr);
    EnterReceived("59042");
    LogEntered();
    EXPECT_EQ(frame->qsoCounter, 5);

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("D"), W(""), W("")}));
    EXPECT_EQ(StoredColumn("sql_Points"), (std::vector<wxString>{W("4"), W("4"), W(""), W("2"), W("2")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("ON"), W("MA"), W(""), W("MA"), W("")}));
    EXPECT_EQ(StoredColumn("sql_nCtry"), (std::vector<wxString>{W(""), W(""), W(""), W(""), W("Japan")}));
    EXPECT_EQ(StoredColumn("sql_nmbSent"),
              (std::vector<wxString>{W("0001"), W("0002"), W("0003"), W("0004"), W("0005")}));
    EXPECT_EQ(StoredColumn("sql_nmbRcvd")[4], W("0042"));

    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 5u);
    const wxString first = frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(W("   VE3XY"))) << first;
    EXPECT_TRUE(first.EndsWith(W("12:00    0001    ON *"))) << first;
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(0, 0), wxColour(0, 255, 255));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0), wxColour(255, 0, 0));
    EXPECT_TRUE(frame->logGrid->GetCellValue(4, 0).StartsWith(W("* JA1ABC"))) << frame->logGrid->GetCellValue(4, 0);
    EXPECT_EQ(frame->summaryText, nullptr);
    EXPECT_EQ(frame->countryCtrls[1], nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs     Pnts.\n   5        12"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Ctrys + Stats:\n   1          3"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n            48"));
    ScreenshotIfAsked(*frame, "ar10c_mixed");

    // A province typed for a Canadian call, as the received field's change
    // redraws the grid.
    frame->callSign->ChangeValue(W("VE7AB"));
    frame->nmbRcvd->ChangeValue(W("599PEI"));
    Paint();
    EXPECT_EQ(frame->msgLine2->GetLabel(), W("State/Prov: Prince Edward Is.(VY2)"));
    ASSERT_NE(frame->spListChoice, nullptr);
    EXPECT_EQ(frame->spListChoice->GetPosition(), wxPoint(15, 220));
    ScreenshotIfAsked(*frame, "ar10c_province");
}
