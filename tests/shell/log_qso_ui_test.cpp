// A refused Log QSO says why in the message lines, and the grid painters
// that run on the program's own 250 ms tick leave those lines alone until
// the operator types again.  Keys and clicks go through the X server at a
// person's pace (250 ms a key), with the tick timer running as in the
// program.
#include "contests/contest_texts.h"
#include "contests/contest_window_ui.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/rdc.h"
#include "contests/spdxc.h"
#include "contests/ttlbc.h"
#include "contests/vufdc.h"
#include "contests/xwmc.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

constexpr int KeyPace = 250;

// Each key of `keys` typed into the focused field, one every 250 ms.
void TypeAtPace(const std::string& keys)
{
    wxUIActionSimulator sim;
    for (char key : keys) {
        sim.Text(std::string(1, key).c_str());
        PumpEvents(KeyPace);
    }
}

void ClickAtPace(wxWindow* button)
{
    wxUIActionSimulator sim;
    sim.MouseMove(button->GetScreenPosition() + wxPoint(8, 8));
    PumpEvents(KeyPace);
    sim.MouseClick();
    PumpEvents(KeyPace);
}

class RefusalWindowTest : public ContestWindowTest {
protected:
    void SetUpPolishDx()
    {
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
        ContestConfig& r = Config();
        SetField(r.cf_OwnCall, W("DL1OWN"));
        SetField(r.cf_BaseCall, W("DL1OWN"));
        SetField(r.cf_Country, W("Fed. Rep. of Germany"));
        SetField(r.cf_Contnt, W("Eu"));
        SetField(r.cf_Mode, W("MIX"));
        SetField(r.cf_PolandName, W("Poland (Eu)"));
        SetField(r.cf_SpPrvnc, W("B"));
        r.cf_SpStn = 0;
    }
    wxString Line1() const { return frame->msgLine1->GetLabel(); }
    wxString Line2() const { return frame->msgLine2->GetLabel(); }
};

}  // namespace

// A junk call with no received exchange, and QRP Hours' call too short: Log
// QSO refuses it and says why; a second and more of ticks later the reason
// is still there, although the grid was redrawn (RD's painter would have
// written its VK/ZL/P2 warning, others an empty line).  The next key
// typed in the call field hands the lines back to the grid.
TEST_F(RefusalWindowTest, RefusalStaysUntilTheOperatorTypesAgain)
{
    struct Case {
        int contest;
        const char* name;
        const char* category;
        const char* band;
        const char* mode;
        const char* call;
        const char* line1;
        const char* line2;
    } const cases[] = {
        {RdContestNumber, "Remembrance Day         ", "Single Op", " 40 m ", "CW ", "AB", texts::ErrInvalidNoCallsign,
         "ERR: None/Invalid Rcvd Report!"},
        {QhContestNumber, "QRP Hours                ", "Home", " 80 m ", "CW ", "VK2", texts::ErrInvalidNoCallsign,
         texts::QhErrNoRcvdNumber},
        {TtContestNumber, "Trans Tasman Low Bands   ", "Single Op", " 80 m ", "CW ", "QQQ",
         texts::ErrInvalidNoCallsign, "ERR: NO Rcvd Serial Nmbr!"},
        {SpContestNumber, "Polish DX                ", "All Bands", " 20 m ", "CW ", "QQQ",
         texts::ErrInvalidNoCallsign, ""},
        {XwContestNumber, "Brenwick Mem VHF-UHF     ", "Single Op", "  2 m ", "SSB", "QQQ",
         texts::ErrInvalidNoCallsign, ""},
        {VuContestNumber, "Spr/Sum/Win VHF-UHF      ", "Single Op", "  2 m ", "SSB", "QQQ",
         texts::ErrInvalidNoCallsign, texts::LcErrRcvd},
        {PoContestNumber, "Portable Opr Challenge   ", "Single Op", " 20 m ", "SSB", "QQQ",
         texts::ErrInvalidNoCallsign, texts::PoErrPowerZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpContest(c.contest, c.name, c.category, c.band, c.mode, "2026-08-15 08:00:00");
        if (c.contest == SpContestNumber)
            SetUpPolishDx();
        Shell().NextSerial = 1;
        Open();
        frame->tickTimer.Start(250);  // the program's own tick, as it runs

        FocusField(frame->callSign);
        TypeAtPace(c.call);
        ClickAtPace(frame->logQsoButton);
        PumpEvents(1500);  // six ticks, the refresh after Log QSO among them

        EXPECT_EQ(Line1(), W(c.line1));
        EXPECT_EQ(Line2(), W(c.line2));
        EXPECT_TRUE(Rows().empty());

        // A key in the call field ends the refusal's hold on the lines.
        FocusField(frame->callSign);
        frame->callSign->SetInsertionPointEnd();
        TypeAtPace("X");
        PumpEvents(750);
        EXPECT_NE(Line1(), W(c.line1));
        EXPECT_TRUE(frame->PainterMayWriteMessages());

        TearDown();
        // The next contest starts with a log of its own.
        std::filesystem::remove(dir.file("QuonLog.db3"));
    }
}
