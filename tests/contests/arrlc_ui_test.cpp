// ARRL International DX on a shown main window, from both sides: the set-up,
// contacts keyed in, the state name line and the hint while typing, the
// yellow fields for a contact within the own side, the grid marks, the
// summary with the to-work list and the score.
#include "contest_window_ui.h"
#include "contests/arrlc.h"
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

// In both tests SetUpStation runs before Open, so the window is built from finished settings. Only
// then is frame used.
class ArWindowTest : public ContestWindowTest {
protected:
    // The CW weekend, on Saturday; the station's side by its country.
    void SetUpStation(bool wve)
    {
        SetUpContest(ArContestNumber, "ARRL Intnl DX            ", "Single Op All Bands", " 20 m ", "CW ",
                     "2027-02-19 12:00:00");
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
        ContestConfig& r = Config();
        SetField(r.cf_Mode, W("CW"));
        SetField(r.cf_UsaName, W("United States (NA)"));
        SetField(r.cf_CanadaName, W("Canada (NA)"));
        const char* call = wve ? "W1OWN" : "DL1OWN";
        SetField(r.cf_OwnCall, W(call));
        SetField(r.cf_BaseCall, W(call));
        SetField(r.cf_Country, W(wve ? "United States" : "Fed. Rep. of Germany"));
        SetField(r.cf_Contnt, W(wve ? "NA" : "Eu"));
        // State and power are both filled in on either side. The side decides which one is sent:
        // "MA" with 1, "100" with 0.
        r.cf_ArrlSide = wve ? 1 : 0;
        SetField(r.cf_State, W("MA"));
        r.cf_TxOutput = 100;
    }
    // The received text typed while the call stands, and the grid redrawn.
    void TypeReceived(const char* text)
    {
        // ChangeValue sends no text event, so the following Paint is what brings the name line,
        // the hint and the colours up to date.
        frame->nmbRcvd->ChangeValue(W(text));
        Paint();
    }
};

}  // namespace

TEST_F(ArWindowTest, DxSideStatesProvincesAndTheToWorkList)
{
    SetUpStation(false);
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(Modes(), (std::vector<wxString>{W("CW ")}));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("100"));
    EXPECT_EQ(frame->nmbRcvd->GetToolTipText(), W(texts::ArRcvdTipDx));

    // While a US call is typed: the pick list, the state's name and the hint.
    Enter("W1AW");
    ASSERT_NE(frame->spListChoice, nullptr);
    // One entry more than the 63 places behind the to-work list: 48 states and 13 provinces still
    // open, plus the one of each worked below.
    EXPECT_EQ(frame->spListChoice->GetCount(), 64u);
    // The report "599" is skipped and the rest is matched without regard to case, so "ma" finds
    // Massachusetts.
    TypeReceived("599ma");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W("Stat/Prov: Massachusetts"));
    EXPECT_EQ(frame->msgLine1->GetLabel(), W("New MULTIPLIER"));
    TypeReceived("599XX");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W("Stat/Prov: (Unknown)"));
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(""));
    // Yellow also warns of a code that fits no state or province, before the contact is finished.
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    frame->nmbRcvd->ChangeValue(wxEmptyString);
    Enter("");

    TypeCall("2027-02-19 12:00:00", "w1aw");
    FinishContact("599ma");
    TypeCall("2027-02-19 12:05:00", "ve3xy");
    FinishContact("599on");
    TypeCall("2027-02-19 12:10:00", "ja1abc");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));  // DX to DX does not count
    FinishContact("599100");
    // The DX to DX contact is stored and counted here as well. Just its status keeps it out of the
    // score.
    EXPECT_EQ(frame->qsoCounter, 3);
    // A code that is not one of the country's keeps the entry.
    TypeCall("2027-02-19 12:15:00", "k1abc");
    FinishContact("599ZZ");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::ArErrInvalidRcvd));
    // The call was typed in small letters and stands in capitals after the refusal.
    EXPECT_EQ(frame->callSign->GetValue(), W("K1ABC"));
    // A refused contact leaves its texts standing, so the test empties the fields and the message
    // before it reads the log and the summary.
    frame->callSign->ChangeValue(wxEmptyString);
    frame->nmbRcvd->ChangeValue(wxEmptyString);
    frame->msgText2.clear();

    // Three rows, so the refused "599ZZ" left nothing in the log.
    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("I")}));
    // The key of a contact that does not count stays empty, so it can claim no multiplier.
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("MA"), W("ON"), W("")}));
    EXPECT_EQ(StoredColumn("sql_nmbSent")[0], W("100"));

    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    // The mark at the end tells the two kinds of multiplier apart: "*" for the state, "#" for the
    // province.
    EXPECT_TRUE(frame->logGrid->GetCellValue(0, 0).EndsWith(W("100      MA *"))) << frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(frame->logGrid->GetCellValue(1, 0).EndsWith(W("100      ON #"))) << frame->logGrid->GetCellValue(1, 0);
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0), wxColour(255, 255, 0));
    ASSERT_NE(frame->summaryText, nullptr);
    const wxString summary = frame->summaryText->GetValue();
    EXPECT_NE(summary.Find(W("To work:  States: 48 -- Provs: 13")), wxNOT_FOUND) << summary;
    EXPECT_EQ(summary.Find(W(" MA ")), wxNOT_FOUND) << summary;
    EXPECT_EQ(frame->summaryText->GetSize().GetHeight(), 210);
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::ArSummaryHeaderDx));
    // Two counted contacts at 3 points make 6; the JA contact adds nothing.
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs     Pnts.\n   2         6"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("State + Prov:\n   1          1"));
    // Points times multipliers: 6 * (1 state + 1 province) = 12.
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n            12"));
    ScreenshotIfAsked(*frame, "arrlc_dx_side");
}

TEST_F(ArWindowTest, WveSideCountriesAndASameSideCall)
{
    SetUpStation(true);
    Open();
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("MA"));
    EXPECT_EQ(frame->nmbRcvd->GetToolTipText(), W(texts::ArRcvdTipWve));

    // A Canadian call on the W/VE side: yellow and no pick list.
    TypeCall("2027-02-19 12:00:00", "ve3xy");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    EXPECT_EQ(frame->spListChoice, nullptr);
    FinishContact("599on");
    TypeCall("2027-02-19 12:05:00", "dl1aa");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    FinishContact("599100");
    TypeCall("2027-02-19 12:10:00", "dk2bb");
    // Another station of the same country: it brings points but no new multiplier.
    FinishContact("5991000");
    TypeCall("2027-02-19 12:15:00", "dl1aa");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));  // the same band
    FinishContact("599100");

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W("I"), W(""), W(""), W("D")}));
    // The country is stored with the first contact that counts for it. The second German station,
    // the repeat and the Canadian contact leave it empty.
    EXPECT_EQ(StoredColumn("sql_nCtry"), (std::vector<wxString>{W(""), W("Fed. Rep. of Germany"), W(""), W("")}));
    // The power typed as "100" is stored filled up to four digits.
    EXPECT_EQ(StoredColumn("sql_nmbRcvd")[1], W("0100"));
    EXPECT_EQ(StoredColumn("sql_nmbSent")[1], W("MA"));

    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    const wxString counted = frame->logGrid->GetCellValue(1, 0);
    // On this side the star stands in front of the call, here on the contact that brought the new
    // country.
    EXPECT_TRUE(counted.StartsWith(W("*  DL1AA"))) << counted;
    EXPECT_TRUE(counted.EndsWith(W("MA      0100"))) << counted;
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(3, 0), wxColour(255, 0, 0));
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::ArSummaryHeaderWve));
    EXPECT_EQ(frame->summaryText->GetValue().Find(W("To work")), wxNOT_FOUND);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs     Pnts.\n   2         6"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Countries:\n   1"));
    // Two contacts at 3 points and one country: 6 * 1 = 6. The repeat and the same-side contact
    // are left out.
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             6"));
    ScreenshotIfAsked(*frame, "arrlc_wve_side");
}
