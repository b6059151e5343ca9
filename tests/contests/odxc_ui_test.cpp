// Oceania DX on a shown main window, from a station inside and one outside
// Oceania: the warnings on a contact that brings no points, the invalid
// contacts in the summary's "Inv" column, and the QSOs-per-multiplier line.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/odxc.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/arrstr.h>
#include <wx/textctrl.h>

#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class OdWindowTest : public ContestWindowTest {
protected:
    void SetUpStation(bool inOceania)
    {
        SetUpContest(OdContestNumber, "Oceania DX               ", "Single Op All Bands", " 20 m ", "CW ",
                     "2026-10-10 08:00:00");
        const char* call = inOceania ? "VK2OWN" : "DL1OWN";
        ASSERT_NO_FATAL_FAILURE(
            SetUpDxStation(call, inOceania ? "Australia" : "Fed. Rep. of Germany", inOceania ? "Oc" : "Eu", "CW"));
        Shell().NextSerial = 1;
    }
    wxString Message() const { return frame->msgLine1->GetLabel(); }
    // The three contacts of both tests: two Oceania stations of one prefix
    // and a European one, on 20 m.
    void LogThree()
    {
        TypeCall("2026-10-10 08:00:00", "vk3abc");
        EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
        FinishContact("599001");
        TypeCall("2026-10-10 08:05:00", "vk3xyz");  // VK3 is on the band
        EXPECT_EQ(Message(), wxString());
        FinishContact("2");
    }
    wxString Summary() const { return frame->summaryText ? frame->summaryText->GetValue() : wxString(); }
    // The figures of the summary line of 20 m: QSOs, multipliers, points,
    // invalid contacts.
    std::vector<wxString> TwentyMetres() const
    {
        for (const wxString& line : wxSplit(Summary(), '\n')) {
            if (!line.Contains(W("20 m")))
                continue;
            std::vector<wxString> figures;
            for (const wxString& word : wxSplit(line.AfterFirst('m'), ' '))
                if (!word.empty())
                    figures.push_back(word);
            return figures;
        }
        return {};
    }
};

}  // namespace

TEST_F(OdWindowTest, StationInsideOceaniaScoresEveryContinent)
{
    SetUpStation(true);
    Open();
    LogThree();
    TypeCall("2026-10-10 08:10:00", "sm5cc");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    FinishContact("3");
    TypeCall("2026-10-10 08:15:00", "vk2own");  // the own call
    EXPECT_EQ(Message(), W(texts::OdWarnOwnCall));
    FinishContact("4");

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W(""), W("I")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("VK3"), W(""), W("SM5"), W("")}));
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->summaryHeader, nullptr);
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::OdSummaryHeader));
    // 20 m: four contacts, two prefixes, three points, one invalid; four
    // contacts over two multipliers.
    EXPECT_EQ(TwentyMetres(), (std::vector<wxString>{W("4"), W("2"), W("3"), W("1")})) << Summary();
    EXPECT_TRUE(Summary().Contains(W("\n\n   QSOs/Mult:       2.0"))) << Summary();
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             6"));
    ScreenshotIfAsked(*frame, "odxc_inside");
}

TEST_F(OdWindowTest, StationOutsideOceaniaScoresOnlyOceania)
{
    SetUpStation(false);
    Open();
    LogThree();
    TypeCall("2026-10-10 08:10:00", "sm5cc");
    EXPECT_EQ(Message(), W(texts::OdWarnNotOceania));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("3");

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("I")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("VK3"), W(""), W("")}));
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    // The invalid contact is counted in the "Inv" column of 20 m, and three
    // contacts over one multiplier.
    EXPECT_EQ(TwentyMetres(), (std::vector<wxString>{W("3"), W("1"), W("2"), W("1")})) << Summary();
    EXPECT_TRUE(Summary().Contains(W("\n\n   QSOs/Mult:       3.0"))) << Summary();
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             2"));
    ScreenshotIfAsked(*frame, "odxc_outside");
}
