// The NZART Memorial contest on a shown main window: the modes the section
// allows, contacts keyed in through the X server and stored with status,
// points, reports, names and keys, the grid's colours, the warnings of the
// message line, the three score labels, at a New Zealand station and at one
// outside New Zealand.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/memlc.h"
#include "support/screenshot_ui.h"

#include <wx/colour.h>
#include <wx/grid.h>
#include <wx/stattext.h>

using namespace testing_support;

namespace {

// Takes contacts from typed keys to stored rows and drawn labels. A test writes the station into
// the configuration, opens the window, types a call and checks the message and field colour while
// the entry is still open, then finishes the contact with the received exchange. The rows are read
// back from the database and compared, together with the score labels. The verdict on a call
// depends on the contacts stored before it, the mode and the clock, so the steps can't be
// reordered.
wxString W(const char* s) { return wxString::FromUTF8(s); }

class MeWindowTest : public ContestWindowTest {
protected:
    // Saturday, the first hour of the contest.
    void SetUpStation(const char* call, bool zl)
    {
        SetUpContest(MeContestNumber, "NZART Memorial           ", "Mixed SSB & CW", " 80 m ", "SSB",
                     "2026-08-01 08:00:00");
        SetField(Config().cf_OwnCall, W(call));
        SetField(Config().cf_BaseCall, W(call));
        // The flag is set apart from the call, so a caller must pass a pair that agrees: ZL2OWN
        // with true, VK2OWN with false.
        Config().cf_ZlStn = zl ? 1 : 0;
    }
    void SelectMode(const char* mode)
    {
        Select(frame->modeBox, mode);
        // ChangeValue sends no text event. The report and the mode number below are set by hand to
        // go with the mode: 599 and 1 for CW, 59 and 0 otherwise.
        frame->exchSent->ChangeValue(W(mode) == wxT("CW ") ? wxT("599") : wxT("59"));
        Shell().ContestModeSel = W(mode) == wxT("CW ") ? 1 : 0;
    }
    wxString Message() const { return frame->msgLine1->GetLabel(); }
    wxColour Named(const char* name) const { return wxTheColourDatabase->Find(W(name)); }
};

}  // namespace

TEST_F(MeWindowTest, SectionDecidesTheModesOnOffer)
{
    SetUpStation("ZL2OWN", true);
    // A current mode that the section offers is kept; otherwise the first one offered replaces it.
    // "DIG" in the mixed section thus becomes "CW ", and the sent report 599.
    struct Case {
        const char *category, *curMode;
        std::vector<wxString> modes;
        const char *selected, *sent;
    } cases[] = {
        {"Mixed SSB & CW", "SSB", {wxT("CW "), wxT("SSB")}, "SSB", "59"},
        {"Mixed SSB & CW", "DIG", {wxT("CW "), wxT("SSB")}, "CW ", "599"},
        {"SSB Only", "CW ", {wxT("SSB")}, "SSB", "59"},
        {"CW Only", "SSB", {wxT("CW ")}, "CW ", "599"},
    };
    Open();
    for (const Case& c : cases) {
        SetField(Config().cf_Category, W(c.category));
        SetField(Config().cf_CurMode, W(c.curMode));
        // The window is already open, so the setup runs again for each case, after both fields are
        // written.
        RunContestSetup();
        Paint();
        ASSERT_NE(frame->bandBox, nullptr);
        EXPECT_EQ(frame->bandBox->GetCount(), 1u);
        EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 80 m "));
        ASSERT_NE(frame->modeBox, nullptr);
        EXPECT_EQ(Modes(), c.modes) << c.category;
        EXPECT_EQ(frame->modeBox->GetStringSelection(), W(c.selected)) << c.category;
        EXPECT_EQ(frame->modeBox->GetToolTipText(), W(texts::MeModeTip));
        EXPECT_EQ(frame->exchSent->GetValue(), W(c.sent)) << c.category;
        EXPECT_EQ(GetField(Config().cf_CurMode), W(c.selected));
        EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
        ASSERT_NE(frame->scoreLabel3, nullptr);
        EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     0"));
        EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n   0         0"));
        EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             0"));
    }
}

TEST_F(MeWindowTest, NewZealandStationKeysContactsIn)
{
    SetUpStation("ZL2OWN", true);
    Open();
    // A new prefix in SSB is announced.
    TypeCall("2026-08-01 08:00:00", "zl2abc");
    EXPECT_EQ(Message(), W(texts::MeNewMultiplier));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    FocusField(frame->nameCmnt);
    TypeKeys("bob");
    FocusField(frame->callSign);
    // The received text is split by mode: 57001 in SSB gives report 57 and number 001, while
    // 579002 in CW gives 579 and 002.
    FinishContact("57001");
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->nameCmnt->GetValue(), wxString());
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));
    EXPECT_EQ(frame->qsoCounter, 1);
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n   1         1"));

    // The same station next, in CW: consecutive.
    SelectMode("CW ");
    // A change of mode does not make the station workable again straight away. The contact is
    // still stored, with status C and without points.
    TypeCall("2026-08-01 08:05:00", "zl2abc");
    EXPECT_EQ(Message(), W(texts::MeInvalidConsecutive));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("579002");

    // Outside the South Pacific: a warning, and it counts.
    TypeCall("2026-08-01 08:10:00", "w1aw");
    EXPECT_EQ(Message(), W(texts::MeWarnNotPacific));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    // This contact also separates two with ZL2ABC, so that the next one is judged a repeat and not
    // consecutive.
    FinishContact("599003");

    // ZL2ABC in SSB again this hour: a repeat.
    SelectMode("SSB");
    // The /P does not make it another station: it matches the SSB contact of 08:00.
    TypeCall("2026-08-01 08:15:00", "zl2abc/p");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    EXPECT_EQ(Message(), wxString());
    FinishContact("59004");

    // The own call.
    TypeCall("2026-08-01 08:20:00", "zl2own");
    EXPECT_EQ(Message(), W(texts::MeWarnOwnCall));
    FinishContact("59005");

    // In the next hour ZL2ABC in SSB counts again.
    TypeCall("2026-08-01 09:00:00", "zl2abc");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    // The point is earned again but not the multiplier, since ZL2 in SSB is held from the first
    // hour; the key stays blank.
    FinishContact("59006");

    // A refused exchange keeps the entry.
    TypeCall("2026-08-01 09:01:00", "zl3xyz");
    // Nothing is stored here, so six rows are expected below, and the call stays in the field
    // until the test clears it.
    FinishContact("69007");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::MeErrInvalidRcvd));
    EXPECT_EQ(frame->callSign->GetValue(), W("ZL3XYZ"));

    // A row without a multiplier holds a single blank as key, while missing points are an empty
    // text; the comparison is exact. A key is the prefix followed by the padded mode, as in "W1 CW
    // ".
    struct Expected {
        const char *call, *mode, *status, *points, *key, *rptSent, *nmbSent, *rptRcvd, *nmbRcvd, *name;
    } expected[] = {
        {"ZL2ABC", "SSB", "", "1", "ZL2 SSB", "59", "001", "57", "001", "BOB"},
        {"ZL2ABC", "CW ", "C", "", " ", "599", "002", "579", "002", ""},
        {"W1AW", "CW ", "S", "2", "W1 CW ", "599", "003", "599", "003", ""},
        {"ZL2ABC/P", "SSB", "D", "", " ", "59", "004", "59", "004", ""},
        {"ZL2OWN", "SSB", "I", "", " ", "59", "005", "59", "005", ""},
        {"ZL2ABC", "SSB", "", "1", " ", "59", "006", "59", "006", ""},
    };
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), std::size(expected));
    const std::vector<wxString> keys = StoredColumn("sql_nPref");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(rows[i].call, W(e.call)) << i;
        EXPECT_EQ(rows[i].band, W(" 80 m ")) << i;
        EXPECT_EQ(rows[i].mode, W(e.mode)) << i;
        EXPECT_EQ(rows[i].status, W(e.status)) << i;
        EXPECT_EQ(rows[i].points, W(e.points)) << i;
        EXPECT_EQ(keys[i], W(e.key)) << i;
        EXPECT_EQ(rows[i].rptSent, W(e.rptSent)) << i;
        EXPECT_EQ(rows[i].nmbSent, W(e.nmbSent)) << i;
        EXPECT_EQ(rows[i].rptRcvd, W(e.rptRcvd)) << i;
        EXPECT_EQ(rows[i].nmbRcvd, W(e.nmbRcvd)) << i;
        EXPECT_EQ(rows[i].name.Upper(), W(e.name)) << i;
    }
    EXPECT_EQ(frame->qsoCounter, 6);

    // The first hour, with the call field empty: its contacts in time order.
    frame->callSign->ChangeValue(wxEmptyString);
    // Setting the clock back to 08:30 brings up the hour from 08:00, so the contact of 09:00 is
    // left out and five of the six are listed.
    At("2026-08-01 08:30:00");
    Paint();
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 5u);
    const wxString first = frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(wxT("*ZL2ABC"))) << first;
    EXPECT_TRUE(first.EndsWith(wxT("  08:00      001      001b"))) << first;
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(0, 0), wxColour(255, 255, 255));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(1, 0).GetAsString(wxC2S_HTML_SYNTAX),
              Named("TAN").GetAsString(wxC2S_HTML_SYNTAX));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0).GetAsString(wxC2S_HTML_SYNTAX),
              Named("PINK").GetAsString(wxC2S_HTML_SYNTAX));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(3, 0), wxColour(255, 0, 0));
    EXPECT_EQ(frame->logGrid->GetCellTextColour(3, 0), wxColour(255, 255, 255));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(4, 0), wxColour(255, 255, 0));
    EXPECT_EQ(frame->logGrid->GetGridCursorRow(), 5);
    // The scores cover the whole log, not just the hour shown: points 1 + 2 + 1 = 4, multipliers
    // ZL2 in SSB and W1 in CW, and 4 x 2 = 8.
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     6"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Pnts:    Mlts:\n   4         2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             8"));
    ScreenshotIfAsked(*frame, "memlc_nz");
}

TEST_F(MeWindowTest, StationOutsideNewZealandWorksOnlyZl)
{
    SetUpStation("VK2OWN", false);
    Open();
    TypeCall("2026-08-01 08:00:00", "vk3abc");
    EXPECT_EQ(Message(), W(texts::MeInvalidNotNz));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    FinishContact("59001");
    TypeCall("2026-08-01 08:01:00", "zl1aa");
    EXPECT_EQ(Message(), W(texts::MeNewMultiplier));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 255));
    FinishContact("59002");
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].status, W("I"));
    EXPECT_EQ(rows[0].points, wxString());
    EXPECT_EQ(rows[1].status, wxString());
    EXPECT_EQ(rows[1].points, W("1"));
    // One point times one multiplier. Had VK3 been taken as a multiplier too, the score would be
    // 2.
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             1"));
    ScreenshotIfAsked(*frame, "memlc_vk");
}
