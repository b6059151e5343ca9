// All Asian DX on a shown main window, from each side: a station outside
// Asia on CW (six bands, Asian stations and their prefixes, the non-Asian
// warning) and a station in Asia on phone (five bands, countries with the
// Asian factor, the own-country warning, the single-band score label).
#include "contest_window_ui.h"
#include "contests/aadxc.h"
#include "contests/contest_texts.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Each test calls SetUpStation first and Open second, so the station's call, country, side and
// mode are already in Config() when the window is opened and its controls are read. Message()
// gives the first message line, which TypeCall is expected to have brought up to date.
class AaWindowTest : public ContestWindowTest {
protected:
    void SetUpStation(bool inAsia, const char* category, const char* mode)
    {
        // The mode is held in two forms: cf_Mode further down gets the contest's "CW" or "PH",
        // while the current mode is a three-character text, so "PH" becomes "SSB" and "CW" is
        // padded to "CW ".
        SetUpContest(AaContestNumber, "All Asian DX             ", category, " 20 m ",
                     std::string(mode) == "PH" ? "SSB" : "CW ", "2027-06-19 10:00:00");
        std::string error;
        // The country file is turned into a database in the test's own directory. The expected
        // prefixes, countries and warnings depend on looking up calls in it.
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
        const char* call = inAsia ? "JA1OWN" : "DL1OWN";
        SetField(Config().cf_OwnCall, W(call));
        SetField(Config().cf_BaseCall, W(call));
        SetField(Config().cf_Country, W(inAsia ? "Japan" : "Fed. Rep. of Germany"));
        SetField(Config().cf_Contnt, W(inAsia ? "As" : "Eu"));
        SetField(Config().cf_Mode, W(mode));
        // The side is set apart from country and continent, so the three must agree: Japan, "As"
        // and 1, or Germany, "Eu" and 0.
        Config().cf_AsiaSide = inAsia ? 1 : 0;
        // The age is the number this contest sends: 35 shows up as "3 5" on the info label and as
        // "35" in sql_nmbSent.
        Config().cf_OpAge = 35;
    }
    void TearDown() override
    {
        // Puts back the flag that a station in Asia sets to 1, before the base class takes down
        // the rest.
        Config().cf_AsiaSide = 0;
        ContestWindowTest::TearDown();
    }
    wxString Message() const { return frame->msgLine1->GetLabel(); }
};

}  // namespace

TEST_F(AaWindowTest, StationOutsideAsiaOnCw)
{
    SetUpStation(false, "Single-Op/All Bands", "CW");
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(Modes(), std::vector<wxString>{W("CW ")});
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("3 5"));

    // Calls are typed in lower case on purpose; the grid check at the end expects JA1ABC in
    // capitals.
    TypeCall("2027-06-19 10:00:00", "ja1abc");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    EXPECT_EQ(CallBackground(), wxColour(0, 255, 255));  // CW
    // On CW the first three digits are the report, so "59940" is stored as report 599 and number
    // 40. The phone test types "5940" for the same number.
    FinishContact("59940");
    EXPECT_EQ(frame->qsoCounter, 1);

    TypeCall("2027-06-19 10:05:00", "ja1xyz");  // JA1 is on the band
    // An empty message means neither a warning nor a new multiplier. The contact still counts for
    // a point, but its sql_nPref stays empty, as checked below.
    EXPECT_EQ(Message(), wxString());
    FinishContact("59920");

    TypeCall("2027-06-19 10:10:00", "w1aw");
    EXPECT_EQ(Message(), W(texts::AaWarnNonAsian));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("59950");

    // The contact with W1AW is kept in the log with status "I", so it still has a sent and a
    // received number but adds neither points nor a multiplier.
    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("I")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("JA1"), W(""), W("")}));
    EXPECT_EQ(StoredColumn("sql_nmbSent"), (std::vector<wxString>{W("35"), W("35"), W("35")}));
    EXPECT_EQ(StoredColumn("sql_nmbRcvd"), (std::vector<wxString>{W("40"), W("20"), W("50")}));

    // The call field is emptied before the repaint so that the log list and the score are checked
    // with no entry under way.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_TRUE(frame->logGrid->GetCellValue(0, 0).StartsWith(W("*  JA1ABC"))) << frame->logGrid->GetCellValue(0, 0);
    // Two counted contacts at one point each and one prefix, JA1, give 2 x 1 = 2. Had W1AW
    // counted, both factors would be larger.
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n   2         1"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             2"));
    ScreenshotIfAsked(*frame, "aadxc_outside");
}

TEST_F(AaWindowTest, StationInAsiaOnPhone)
{
    SetUpStation(true, "Single-Op/Slctd Band", "PH");
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    // Five bands on phone against six on CW.
    EXPECT_EQ(frame->bandBox->GetCount(), 5u);
    EXPECT_EQ(Modes(), std::vector<wxString>{W("SSB")});
    // The sent field is filled in when the window opens, with the two-digit report that belongs to
    // phone.
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));

    TypeCall("2027-06-19 10:00:00", "dl1aa");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));  // phone
    FinishContact("5940");

    TypeCall("2027-06-19 10:05:00", "ja2xyz");  // Japan works Japan
    EXPECT_EQ(Message(), W(texts::AaWarnOwnCountry));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("5920");

    // Three points on 20 m for a station outside Asia; none for the own
    // country.
    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W("I")}));
    // An own-country contact is stored with "0" points rather than an empty text.
    EXPECT_EQ(StoredColumn("sql_Points"), (std::vector<wxString>{W("3"), W("0")}));
    // From Asia the multiplier is the country, so it is sql_nCtry that is filled here, where the
    // station outside Asia fills sql_nPref. The refused contact claims no country.
    EXPECT_EQ(StoredColumn("sql_nCtry"), (std::vector<wxString>{W("Fed. Rep. of Germany"), W("")}));

    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n   3         1"));
    // With a single-band category the label names the band where the all-band test has blanks. The
    // score is 3 points x 1 country = 3.
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W(" 20 m  Score:\n             3"));
    ScreenshotIfAsked(*frame, "aadxc_asia");
}
