// WARO on a shown main window: the entry controls with the category
// selector, contacts keyed in through the X server and stored with status,
// points, name, reports and key, the grid of the half hour with its colours
// and warnings, the name offered from an earlier contact, and the score
// boxes; at a New Zealand station and at one outside.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/waroc.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/grid.h>
#include <wx/stattext.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class WaWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        // Saturday morning in New Zealand.
        SetUpContest(WaContestNumber, "WARO Ombridge            ", "WARO Member", " 80 m ", "DIG",
                     "2026-08-08 10:00:00");
    }
    // A mode chosen as a click does it: the shell's handler sets the report
    // and the received field's length.
    void ChooseMode(const char* label)
    {
        Select(frame->modeBox, label);
        wxCommandEvent click(wxEVT_RADIOBOX, IdModeBox);
        click.SetInt(frame->modeBox->GetSelection());
        click.SetString(frame->modeBox->GetStringSelection());
        click.SetEventObject(frame->modeBox);
        frame->modeBox->GetEventHandler()->ProcessEvent(click);
        PumpEvents(50);
        Tick();
    }
    void AtStation(const char* call, bool zl)
    {
        SetField(Config().cf_OwnCall, W(call));
        SetField(Config().cf_BaseCall, W(call));
        Config().cf_ZlStn = zl ? 1 : 0;
    }
    void OpenWide()
    {
        Open();
        // Wide enough for the strip below the right panel that holds the
        // category selector.
        frame->SetSize(1200, 760);
        PumpEvents(300);
        RunContestSetup();
        Tick();
    }
    // The call, Enter, the exchange, Enter to the name field, the name (when
    // one is given; an offered one stays), Enter to log.
    void KeyInWa(const char* utc, const char* call, const char* rcvd, const char* name)
    {
        KeyIn(utc, call, rcvd);  // its last Enter goes on to the name field
        if (*name)
            TypeKeys(name);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        PumpEvents(100);
    }
    void ExpectRows(const std::vector<std::vector<const char*>>& expected)
    {
        const std::vector<StoredRow> rows = Rows();
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& e = expected[i];
            EXPECT_EQ(rows[i].call, W(e[0])) << i;
            EXPECT_EQ(rows[i].mode, W(e[1])) << i;
            EXPECT_EQ(rows[i].status, W(e[2])) << i;
            EXPECT_EQ(rows[i].points, W(e[3])) << i;
            EXPECT_EQ(rows[i].name, W(e[4])) << i;
            EXPECT_EQ(rows[i].rptSent, W(e[5])) << i;
            EXPECT_EQ(rows[i].nmbSent, W(e[6])) << i;
            EXPECT_EQ(rows[i].rptRcvd, W(e[7])) << i;
            EXPECT_EQ(rows[i].nmbRcvd, W(e[8])) << i;
        }
    }
    std::vector<wxString> Keys()
    {
        ContestDbUse use;
        std::vector<wxString> keys;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_nPref FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            keys.push_back(rs.GetAsString(0));
        return keys;
    }
    void Screenshot(const char* name)
    {
        frame->Raise();
        if (FrameControls(frame).LoggingWindow())
            FrameControls(frame).LoggingWindow()->Raise();
        ScreenshotIfAsked(*frame, name);
    }
};

}  // namespace

TEST_F(WaWindowTest, NewZealandStationLogsMembersOmsAndTheBonusStation)
{
    AtStation("ZL2OWN", true);
    OpenWide();
    // The set-up: one band, CW chosen over a mode of another contest, the
    // category selector and the texts of the entry panel.
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 1u);
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("CW "));
    EXPECT_EQ(GetField(Config().cf_CurMode), W("CW "));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    ASSERT_NE(frame->workedTypeBox, nullptr);
    EXPECT_EQ(frame->workedTypeBox->GetCount(), 3u);
    EXPECT_EQ(frame->workedTypeBox->GetString(0), W("O"));
    EXPECT_EQ(frame->workedTypeBox->GetStringSelection(), W("M"));
    EXPECT_EQ(frame->workedTypeLabel->GetLabel(), W(texts::WaWorkedTypeLabel));
    EXPECT_EQ(frame->nameCmntLabel->GetLabel(), W(texts::WaNameLabel));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
    EXPECT_EQ(frame->infoLabel2->GetLabel(), W("Mbr"));
    EXPECT_EQ(frame->entrySeqCheck, nullptr);
    ASSERT_NE(frame->scoreLabel3, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     0"));

    KeyInWa("2026-08-08 10:05:00", "zl1ab", "599012", "m: ann");
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->nameCmnt->GetValue(), wxString());
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));
    EXPECT_EQ(frame->qsoCounter, 1);
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n   5         1"));

    // The same station in SSB in the same half hour: red fields, its name
    // offered; logged as a repeat.
    ChooseMode("SSB");
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    At("2026-08-08 10:20:00");
    FocusField(frame->callSign);
    TypeKeys("zl1ab/p");
    Tick();
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    EXPECT_EQ(frame->nameCmnt->GetValue(), W("M: Ann"));
    EXPECT_EQ(frame->workedTypeBox->GetStringSelection(), W("M"));
    PressKey(WXK_RETURN);
    TypeKeys("57013");
    PressKey(WXK_RETURN);
    Tick();
    PressKey(WXK_RETURN);
    Tick();

    // The next half hour: a non-member chosen in the selector, an OM typed
    // with its letter, the bonus station.
    ChooseMode("CW ");
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    At("2026-08-08 10:30:00");
    Select(frame->workedTypeBox, "N");
    KeyInWa("2026-08-08 10:30:00", "zl3cd", "579014", "Bob");
    KeyInWa("2026-08-08 10:31:00", "zl4ef", "599015", "o: jim");
    KeyInWa("2026-08-08 10:32:00", "zl0qx", "599016", "n: club");
    // Working oneself: yellow and a warning, stored as not counting.
    At("2026-08-08 10:33:00");
    FocusField(frame->callSign);
    TypeKeys("zl2own");
    Tick();
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::WaWarnOwnCall));
    PressKey(WXK_RETURN);
    TypeKeys("599017");
    PressKey(WXK_RETURN);
    TypeKeys("Me");
    PressKey(WXK_RETURN);
    Tick();
    // No name: refused, the focus goes to the name field.
    At("2026-08-08 10:34:00");
    FocusField(frame->callSign);
    TypeKeys("zl5gh");
    PressKey(WXK_RETURN);
    TypeKeys("599018");
    PressKey(WXK_RETURN);
    PressKey(WXK_RETURN);
    Tick();
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::WaErrNoName));
    EXPECT_EQ(frame->callSign->GetValue(), W("ZL5GH"));

    ExpectRows({
        {"ZL1AB", "CW ", "", "5", "M: Ann", "599", "001", "599", "012"},
        {"ZL1AB/P", "SSB", "D", "", "M: Ann", "59", "002", "57", "013"},
        {"ZL3CD", "CW ", "", "4", "N: Bob", "599", "003", "579", "014"},
        {"ZL4EF", "CW ", "", "3", "O: Jim", "599", "004", "599", "015"},
        {"ZL0QX", "CW ", "", "4", "N: Club", "599", "005", "599", "016"},
        {"ZL2OWN", "CW ", "I", "", "M: Me", "599", "006", "599", "017"},
    });
    EXPECT_EQ(Keys(), (std::vector<wxString>{wxT("ZL1AB Sat"), wxT(""), wxT(""), wxT(""), wxT("ZL0QX"), wxT("")}));
    EXPECT_EQ(frame->qsoCounter, 6);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 7"));

    // With the call field empty: the half hour's contacts and the score.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     6"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n  16         2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n            32"));
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 4u);
    const wxString first = frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(wxT("  ZL3CD"))) << first;
    EXPECT_TRUE(first.EndsWith(wxT("10:30      003      014N"))) << first;
    EXPECT_TRUE(frame->logGrid->GetCellValue(2, 0).StartsWith(wxT("*ZL0QX"))) << frame->logGrid->GetCellValue(2, 0);
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(0, 0), wxColour(0, 255, 255));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(3, 0), wxColour(255, 255, 0));
    Screenshot("waroc_nz");
}

TEST_F(WaWindowTest, StationOutsideNewZealandMayOnlyWorkZl)
{
    AtStation("VK2OWN", false);
    SetField(Config().cf_Category, wxT("WARO Non-Member"));
    SetField(Config().cf_CurMode, wxT("SSB"));
    OpenWide();
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("SSB"));
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    EXPECT_EQ(frame->infoLabel2->GetLabel(), W("Non"));

    At("2026-08-09 21:10:00");
    FocusField(frame->callSign);
    TypeKeys("vk3abc");
    Tick();
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::WaInvalidOnlyNz));
    PressKey(WXK_RETURN);
    TypeKeys("59001");
    PressKey(WXK_RETURN);
    TypeKeys("Ann");
    PressKey(WXK_RETURN);
    Tick();
    KeyInWa("2026-08-09 21:11:00", "zl1ab", "59002", "Kim");
    ExpectRows({
        {"VK3ABC", "SSB", "I", "", "M: Ann", "59", "001", "59", "001"},
        {"ZL1AB", "SSB", "", "5", "M: Kim", "59", "002", "59", "002"},
    });
    EXPECT_EQ(Keys(), (std::vector<wxString>{wxT(""), wxT("ZL1AB Sun")}));
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             5"));
    EXPECT_TRUE(frame->logGrid->GetCellValue(1, 0).StartsWith(wxT("*ZL1AB"))) << frame->logGrid->GetCellValue(1, 0);
    EXPECT_TRUE(frame->logGrid->GetCellValue(1, 0).Contains(wxT("+21:11"))) << frame->logGrid->GetCellValue(1, 0);
    Screenshot("waroc_vk");
}
