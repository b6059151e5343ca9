// IARU HF on a shown main window in "MIX": both modes offered, contacts with
// zones and a headquarters station keyed in, the repeat in the same band and
// mode only, the own call, the grid marks, the summary and the score.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/iaruc.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class IaWindowTest : public ContestWindowTest {
protected:
    // A German station in ITU zone 28, on Saturday of the contest.
    void SetUpStation()
    {
        SetUpContest(IaContestNumber, "IARU HF                  ", "Single Op Mixed", " 20 m ", "CW ",
                     "2026-07-11 12:00:00");
        ASSERT_NO_FATAL_FAILURE(SetUpDxStation("DL1OWN", "Fed. Rep. of Germany", "Eu", "MIX"));
        SetField(Config().cf_ItuZone, W("28"));
    }
};

}  // namespace

TEST_F(IaWindowTest, MixedModeContactsWithAHeadquartersStation)
{
    SetUpStation();
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(Modes(), (std::vector<wxString>{W("CW "), W("SSB")}));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("28"));

    TypeCall("2026-07-11 12:00:00", "ja1abc");
    FinishContact("45");
    TypeCall("2026-07-11 12:05:00", "da0hq");
    FinishContact("599darc");
    EXPECT_EQ(frame->qsoCounter, 2);
    // The same station again on 20 m CW: red; in phone it counts.
    TypeCall("2026-07-11 12:10:00", "ja1abc");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    FinishContact("45");
    Select(frame->modeBox, "SSB");
    frame->exchSent->ChangeValue(W("59"));
    TypeCall("2026-07-11 12:15:00", "ja1abc");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    FinishContact("45");
    frame->exchSent->ChangeValue(W("59"));
    TypeCall("2026-07-11 12:20:00", "dl1own");
    FinishContact("28");
    frame->exchSent->ChangeValue(W("59"));
    // A report too high for phone keeps the entry.
    TypeCall("2026-07-11 12:25:00", "sm5cc");
    FinishContact("599DARC");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::IaErrInvalidRcvd));
    EXPECT_EQ(frame->callSign->GetValue(), W("SM5CC"));

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("D"), W(""), W("I")}));
    EXPECT_EQ(StoredColumn("sql_Points"), (std::vector<wxString>{W("5"), W("1"), W("0"), W("5"), W("0")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("45"), W("DARC"), W(""), W(""), W("")}));
    EXPECT_EQ(StoredColumn("sql_nmbRcvd")[1], W("DARC"));
    EXPECT_EQ(StoredColumn("sql_nmbSent")[0], W("28"));

    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 5u);
    const wxString first = frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(W("JA1ABC"))) << first;
    EXPECT_TRUE(first.EndsWith(W("12:00      28       45 *"))) << first;
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(0, 0), wxColour(0, 255, 255));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0), wxColour(255, 0, 0));
    ASSERT_NE(frame->summaryText, nullptr);
    const wxString summary = frame->summaryText->GetValue();
    EXPECT_NE(summary.Find(W(">")), wxNOT_FOUND) << summary;
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     5"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n  11         2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n            22"));
    ScreenshotIfAsked(*frame, "iaruc_mixed");
}
