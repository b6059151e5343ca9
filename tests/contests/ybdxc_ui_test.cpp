// YB DX on a shown main window: a phone event on five bands, contacts keyed
// in with serials, the host prefix and country marks, "New MULTIPLIER" by
// the scoring rule, and the whole-log score labels.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/ybdxc.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class YbWindowTest : public ContestWindowTest {
protected:
    // Has to run before Open(), so that the window starts with the station's contest, host name
    // and serial; the first label the test reads is already 0 0 1.
    void SetUpStation()
    {
        SetUpContest(YbContestNumber, "Indonesian DX            ", "Single Op 20m", " 20 m ", "SSB",
                     "2027-01-09 10:00:00");
        // A fatal assertion inside the helper ends only the helper. The wrapper makes this method
        // return as well, so the fields below are not set on a half-prepared station.
        ASSERT_NO_FATAL_FAILURE(SetUpDxStation("VK2OWN", "Australia", "OC", "PH"));
        SetField(Config().cf_HostName, W("Indonesia"));
        Shell().NextSerial = 1;
    }
    wxString Message() const { return frame->msgLine1->GetLabel(); }
};

}  // namespace

TEST_F(YbWindowTest, PhoneContactsWithHostPrefixesAndCountries)
{
    SetUpStation();
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 5u);
    ASSERT_NE(frame->modeBox, nullptr);
    EXPECT_EQ(frame->modeBox->GetString(0), W("SSB"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));

    TypeCall("2027-01-09 10:00:00", "yb0aa");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    FinishContact("59001");
    EXPECT_EQ(frame->qsoCounter, 1);

    TypeCall("2027-01-09 10:05:00", "yb0zz");  // YB0 is on the band
    EXPECT_EQ(Message(), wxString());
    FinishContact("2");

    TypeCall("2027-01-09 10:10:00", "ja1abc");
    EXPECT_EQ(Message(), W(texts::DxNewMultiplier));
    FinishContact("3");

    // The same call as at 10:00 on the same band is a duplicate. It turns the field red but can
    // still be logged: it uses up serial 0004 and gets an empty points text.
    TypeCall("2027-01-09 10:15:00", "yb0aa");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    FinishContact("4");

    EXPECT_EQ(StoredColumn("sql_Points"), (std::vector<wxString>{W("10"), W("10"), W("3"), W("")}));
    EXPECT_EQ(StoredColumn("sql_nmbSent"), (std::vector<wxString>{W("0001"), W("0002"), W("0003"), W("0004")}));

    // ChangeValue sends no text event, so the window has to be painted explicitly before the grid
    // and the labels are read.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_TRUE(frame->logGrid->GetCellValue(0, 0).StartsWith(W("* YB0AA")));
    EXPECT_TRUE(frame->logGrid->GetCellValue(2, 0).StartsWith(W("# JA1ABC")));
    // All 4 contacts are counted, the duplicate included, while the points are 10 + 10 + 3 = 23.
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs: Pnts:\n    4        23"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("YBs: + Cntys:\n    1         1"));
    // Points times the sum of both multiplier kinds: 23 * (1 + 1) = 46.
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("        Score:\n          46"));
    ScreenshotIfAsked(*frame, "ybdxc");
}
