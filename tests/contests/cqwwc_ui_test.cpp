// CQ WW DX on a shown main window: the set-up from the record, contacts
// keyed in through the X server and stored with zone and country, the
// grid's marks and colours, "New MULTIPLIER", the red repeat and the yellow
// own call, the summary and the score labels of an all-band and a
// single-band entry.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/cqwwc.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class WwWindowTest : public ContestWindowTest {
protected:
    // A German station, zone 14, on Saturday of the contest.
    void SetUpStation(const char* category, const char* mode)
    {
        SetUpContest(WwContestNumber, "CQ WorldWide DX          ", category, " 20 m ", "CW ", "2026-11-28 10:00:00");
        ASSERT_NO_FATAL_FAILURE(SetUpDxStation("DL1OWN", "Fed. Rep. of Germany", "Eu", mode));
        Config().cf_CqZone = 14;
    }
    wxString Message() const { return frame->msgLine1->GetLabel(); }
};

}  // namespace

TEST_F(WwWindowTest, SetUpByTheRecord)
{
    SetUpStation("Single Op All Bands", "PH");
    SetField(Config().cf_Band, W(" 15 M "));
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 15 m "));
    EXPECT_EQ(frame->bandBox->GetToolTipText(), W("Select band for operation."));
    EXPECT_EQ(Modes(), std::vector<wxString>{W("SSB")});
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("1 4"));
    ASSERT_NE(frame->summaryText, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:    Pnts.\n     0         0"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             0"));
}

TEST_F(WwWindowTest, ContactsKeyedInWithZonesAndCountries)
{
    SetUpStation("Single Op All Bands", "CW");
    Open();
    TypeCall("2026-11-28 10:00:00", "ja1abc");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));  // the country is new on 20 m
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    FinishContact("25");
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->qsoCounter, 1);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("1 4"));
    EXPECT_EQ(Message(), wxString());

    // Japan and zone 25 are held on 20 m now.
    TypeCall("2026-11-28 10:05:00", "ja2xyz");
    EXPECT_EQ(Message(), wxString());
    FinishContact("59925");

    // A repeat on 20 m: red.
    TypeCall("2026-11-28 10:10:00", "ja1abc");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    FinishContact("25");

    // The own call: yellow, even without an earlier contact.
    TypeCall("2026-11-28 10:15:00", "dl1own");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("14");

    // Another continent, a name with an apostrophe.
    TypeCall("2026-11-28 10:20:00", "tu2ab");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    FinishContact("35");

    // A wrong zone keeps the entry.
    TypeCall("2026-11-28 10:25:00", "w1aw");
    FinishContact("41");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::WwErrInvalidRcvd));
    EXPECT_EQ(frame->callSign->GetValue(), W("W1AW"));

    // A call with no digit is refused, and its message stays through the
    // redraws until the call is changed.
    frame->callSign->ChangeValue(wxEmptyString);
    frame->nmbRcvd->ChangeValue(wxEmptyString);
    TypeCall("2026-11-28 10:26:00", "ab");
    FinishContact("5905");
    Paint();
    EXPECT_EQ(Message(), W(texts::ErrInvalidNoCallsign));
    EXPECT_EQ(frame->callSign->GetValue(), W("AB"));
    TypeCall("2026-11-28 10:27:00", "1");
    EXPECT_NE(Message(), W(texts::ErrInvalidNoCallsign));
    frame->callSign->ChangeValue(wxEmptyString);
    frame->nmbRcvd->ChangeValue(wxEmptyString);

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("D"), W("I"), W("")}));
    EXPECT_EQ(StoredColumn("sql_Points"), (std::vector<wxString>{W("3"), W("3"), W("0"), W("0"), W("3")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("25"), W(""), W(""), W(""), W("35")}));
    EXPECT_EQ(StoredColumn("sql_nCtry"), (std::vector<wxString>{W("Japan"), W(""), W(""), W(""), W("Cote d'Ivoire")}));
    EXPECT_EQ(StoredColumn("sql_nmbSent")[0], W("14"));
    EXPECT_EQ(StoredColumn("sql_Contnt")[4], W("Af"));

    // The grid of 20 m with the call field empty: marks on the counted rows.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 5u);
    const wxString first = frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(W("*  JA1ABC"))) << first;
    EXPECT_TRUE(first.EndsWith(W("  10:00       14       25 *"))) << first;
    EXPECT_TRUE(frame->logGrid->GetCellValue(1, 0).EndsWith(W("14       25   ")));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0), wxColour(255, 0, 0));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(3, 0), wxColour(255, 255, 0));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(0, 0), wxColour(0, 255, 255));
    ASSERT_NE(frame->summaryText, nullptr);
    const wxString summary = frame->summaryText->GetValue();
    EXPECT_NE(summary.Find(W(">")), wxNOT_FOUND) << summary;
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:    Pnts.\n     5         9"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Zone      Ctry\n     2         2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n            36"));
    ScreenshotIfAsked(*frame, "cqwwc_all_bands");

    // The same zone and country on 15 m are new again.
    Select(frame->bandBox, " 15 m ");
    TypeCall("2026-11-28 10:30:00", "ja3aa");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
}

TEST_F(WwWindowTest, SingleBandEntryScoresTheBandWorked)
{
    SetUpStation("Single Op 20 m", "CW");
    Open();
    TypeCall("2026-11-28 10:00:00", "ja1abc");
    FinishContact("25");
    Select(frame->bandBox, " 15 m ");
    TypeCall("2026-11-28 10:05:00", "w1aw");
    FinishContact("5");
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W(" 15 m  Score:\n             6"));
    Select(frame->bandBox, " 20 m ");
    Paint();
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:    Pnts.\n     1         3"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W(" 20 m  Score:\n             6"));
    ScreenshotIfAsked(*frame, "cqwwc_single_band");
}

// The operator configures another contest: its set-up clears what the last
// contest showed for the call being typed (the country label among them).
TEST_F(WwWindowTest, ANewContestClearsTheCountryOfTheLastOne)
{
    SetUpStation("Single Op All Bands", "CW");
    Open();
    Enter("DL2ABC");
    ASSERT_NE(frame->countryCtrls[1], nullptr);  // the country of the typed call

    Config().cf_ContestNo = 1;
    Shell().ContestNumber = 1;
    SetField(Config().cf_Contest, W("Remembrance Day          "));
    RunContestSetup();
    for (wxWindow* shown : frame->countryCtrls)
        EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(frame->qsoCountry, wxString());
}
