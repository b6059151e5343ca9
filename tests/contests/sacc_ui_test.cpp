// Scandinavian Activity on a shown main window: a CW event on five bands,
// calls of two Swedish call areas and a non-Scandinavian call keyed in with
// serials, "New MULTIPLIER", the warning, and the score labels.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/sacc.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Fixture for a German station, DL1OWN, in the Scandinavian contest on CW; since the station is
// outside Scandinavia, Swedish calls count for it and another German call does not.
class SaWindowTest : public ContestWindowTest {
protected:
    // Must run before Open(), because the window is built from the configuration and country
    // database prepared here. ASSERT_TRUE returns only from this helper, so a failed database
    // build is reported but the calling test still goes on.
    void SetUpStation()
    {
        SetUpContest(SaContestNumber, "Scandinavian Activity    ", "Single Op All Bands", " 20 m ", "CW",
                     "2026-10-03 13:00:00");
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_sac.dat"), dir.file("DXCC.db3"), &error)) << error;
        SetField(Config().cf_OwnCall, W("DL1OWN"));
        SetField(Config().cf_BaseCall, W("DL1OWN"));
        SetField(Config().cf_Country, W("Fed. Rep. of Germany"));
        SetField(Config().cf_Contnt, W("Eu"));
        SetField(Config().cf_Mode, W("CW"));
        Shell().NextSerial = 1;
    }
    wxString Message() const { return frame->msgLine1->GetLabel(); }
};

}  // namespace

TEST_F(SaWindowTest, CallAreasAndANonScandinavianCall)
{
    SetUpStation();
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 5u);
    ASSERT_NE(frame->modeBox, nullptr);
    EXPECT_EQ(frame->modeBox->GetString(0), W("CW "));

    // Calls are typed in lower case, while the grid check further down expects the stored call in
    // capitals.
    TypeCall("2026-10-03 13:00:00", "sm5cc");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    FinishContact("599001");
    EXPECT_EQ(frame->qsoCounter, 1);

    // Same country and band as SM5CC but another digit, so call area 6 is a second multiplier. The
    // bare "2" shows that a serial may be typed without a report.
    TypeCall("2026-10-03 13:05:00", "sm6dd");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    FinishContact("2");

    TypeCall("2026-10-03 13:10:00", "sm5xx");  // call area 5 is on the band
    EXPECT_EQ(Message(), wxString());
    FinishContact("3");

    TypeCall("2026-10-03 13:15:00", "dl1aa");
    EXPECT_EQ(Message(), W(texts::SaWarnNotScandinavian));
    FinishContact("4");

    EXPECT_EQ(StoredColumn("sql_Points"), (std::vector<wxString>{W("1"), W("1"), W("1"), W(" ")}));
    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W(""), W("I")}));

    // The call field is emptied before painting so that the checks below see the log as a whole
    // rather than the entry being typed.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_TRUE(frame->logGrid->GetCellValue(0, 0).StartsWith(W("* SM5CC")));
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     4"));
    // Three contacts of 1 point and two call areas give 3 x 2 = 6. The QSO label still says 4,
    // because it includes the contact that earned nothing.
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n   3         2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             6"));
    ScreenshotIfAsked(*frame, "sacc");
}
