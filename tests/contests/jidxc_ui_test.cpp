// Japan International DX on a shown main window, from each side: the
// event's bands, the received-field hint, the yellow warning of the side
// rule, the marks and the single-band score label.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/jidxc.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class JaWindowTest : public ContestWindowTest {
protected:
    // Prepares the configuration and has to run before Open, so that the window is built for this
    // side and event.
    void SetUpStation(bool inJapan, const char* mode)
    {
        // The event is "PH" but the current mode is stored as "SSB". The std::string makes this a
        // comparison of texts, not of pointers.
        SetUpContest(JaContestNumber, "Japan Intnl DX           ", "Single Op 20m", " 20 m ",
                     std::string(mode) == "PH" ? "SSB" : "CW ", "2027-04-10 10:00:00");
        const char* call = inJapan ? "JA1OWN" : "DL1OWN";
        // A fatal failure inside the helper ends just the helper, so the macro is needed to leave
        // this method too.
        ASSERT_NO_FATAL_FAILURE(
            SetUpDxStation(call, inJapan ? "Japan" : "Fed. Rep. of Germany", inJapan ? "AS" : "EU", mode));
        Config().cf_HostStn = inJapan ? 1 : 0;
        // The one field holds the prefecture, 13, in Japan and the CQ zone, 14, elsewhere.
        Config().cf_CqZone = inJapan ? 13 : 14;
    }
};

}  // namespace

TEST_F(JaWindowTest, StationOutsideJapanOnCw)
{
    SetUpStation(false, "CW");
    Open();
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(frame->nmbRcvd->GetToolTipText(), W(texts::JaRcvdTipOther));

    TypeCall("2027-04-10 10:00:00", "ja1abc");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    FinishContact("59913");
    EXPECT_EQ(frame->qsoCounter, 1);

    // The yellow field warns but does not block: the contact is stored, marked "I" and left
    // without a key.
    TypeCall("2027-04-10 10:05:00", "sm5cc");  // outside works outside
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("14");

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W("I")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("13"), W("")}));
    // The call is emptied before painting, so the labels are read with no entry under way.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Prefectures:\n   1"));
    // One contact of 1 point on 20 m times one prefecture gives 1.
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W(" 20 m  Score:\n             1"));
    ScreenshotIfAsked(*frame, "jidxc_outside");
}

// The reverse of the case above: Japan now earns zones and countries, and another Japanese station
// draws the warning. The phone event leaves out 160 m, hence five bands.
TEST_F(JaWindowTest, StationInJapanOnPhone)
{
    SetUpStation(true, "PH");
    Open();
    EXPECT_EQ(frame->bandBox->GetCount(), 5u);
    EXPECT_EQ(frame->nmbRcvd->GetToolTipText(), W(texts::JaRcvdTipHost));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("1 3"));

    TypeCall("2027-04-10 10:00:00", "dl1ab");
    // In phone the first two digits are the report, leaving zone 14.
    FinishContact("5914");
    TypeCall("2027-04-10 10:05:00", "ja2xyz");  // Japan works Japan
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("13");
    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W("I")}));
    EXPECT_EQ(StoredColumn("sql_nCtry"), (std::vector<wxString>{W("Fed. Rep. of Germany"), W("")}));
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    // Both counts come from the German contact; the invalid one adds neither a country nor its 13.
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Cty + CQZon:\n   1          1"));
    ScreenshotIfAsked(*frame, "jidxc_japan");
}
