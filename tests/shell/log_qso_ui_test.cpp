// A refused Log QSO says why in the message lines, and the grid painters
// that run on the program's own 250 ms tick leave those lines alone until
// the operator types again; it keeps every field, box and choice as the
// operator left them.  Keys and clicks go through the X server at a
// person's pace (250 ms a key), with the tick timer running as in the
// program.
#include "contests/alarac.h"
#include "contests/contest_table.h"
#include "contests/contest_texts.h"
#include "contests/contest_window_ui.h"
#include "contests/stnlog.h"
#include "contests/entry_dispatch.h"
#include "core/ctables.h"
#include "support/operator_events_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/rdc.h"
#include "contests/spdxc.h"
#include "contests/ttlbc.h"
#include "contests/vufdc.h"
#include "contests/xwmc.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

constexpr int KeyPace = 250;

void ClickAtPace(wxWindow* button)
{
    wxUIActionSimulator sim;
    sim.MouseMove(button->GetScreenPosition() + wxPoint(8, 8));
    PumpEvents(KeyPace);
    sim.MouseClick();
    PumpEvents(KeyPace);
}

std::string U(const wxString& s) { return std::string(s.utf8_str()); }

// What the operator has typed and chosen: the texts of the entry fields,
// then every radio box, choice and check box of the main window by its
// label (in a fixed order, whichever of them a redraw made again).
std::vector<std::string> EntryState(QuonFrame& f)
{
    std::vector<std::string> state;
    for (msTextCtrl* field : {f.callSign, f.exchSent, f.nmbRcvd, f.nameCmnt, f.fifthField})
        state.push_back(field ? U(field->GetValue()) : "<none>");
    std::vector<std::string> boxes;
    std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            if (auto* radio = dynamic_cast<wxRadioBox*>(child))
                boxes.push_back("radio " + U(radio->GetLabel()) + " = " + U(radio->GetStringSelection()));
            else if (auto* choice = dynamic_cast<wxChoice*>(child))
                boxes.push_back("choice = " + U(choice->GetStringSelection()));
            else if (auto* check = dynamic_cast<wxCheckBox*>(child))
                boxes.push_back("check " + U(check->GetLabel()) + " = " + (check->GetValue() ? "on" : "off"));
            walk(child);
        }
    };
    walk(&f);
    std::sort(boxes.begin(), boxes.end());
    state.insert(state.end(), boxes.begin(), boxes.end());
    return state;
}

// A field emptied and given the pointer and the focus, then, a key's time
// later (the program's tick has seen where the operator is), `keys` typed
// into it at a person's pace.
void RetypeAtPace(msTextCtrl* field, const char* keys)
{
    if (!field)
        return;
    field->ChangeValue(wxEmptyString);
    FocusField(field);
    PumpEvents(250);
    TypeKeysAtPace(keys);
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
        frame->StartTicking();  // the program's own tick, as it runs

        FocusField(frame->callSign);
        TypeKeysAtPace(c.call);
        ClickAtPace(FrameControls(frame).LogQsoButton());
        PumpEvents(1500);  // six ticks, the refresh after Log QSO among them

        EXPECT_EQ(Line1(), W(c.line1));
        EXPECT_EQ(Line2(), W(c.line2));
        EXPECT_TRUE(Rows().empty());

        // A key in the call field ends the refusal's hold on the lines.
        FocusField(frame->callSign);
        frame->callSign->SetInsertionPointEnd();
        TypeKeysAtPace("X");
        PumpEvents(750);
        EXPECT_NE(Line1(), W(c.line1));
        EXPECT_TRUE(frame->PainterMayWriteMessages());

        TearDown();
        // The next contest starts with a log of its own.
        std::filesystem::remove(dir.file("QuonLog.db3"));
    }
}

namespace {

// Each contest with a Log QSO of its own, as its contest list names it.
struct ContestAtHand {
    int contest;
    const char* category;
    const char* band;
    const char* mode;
};

void PrintTo(const ContestAtHand& c, std::ostream* os) { *os << c.contest; }

const ContestAtHand EveryLoggingContest[] = {
    {1, "Single Op", " 40 m ", "SSB"},
    {2, "Home", " 80 m ", "SSB"},
    {3, "Single Op", " 80 m ", "SSB"},
    {4, "Mixed", " 80 m ", "SSB"},
    {5, "All Band/All Mode", " 20 m ", "SSB"},
    {6, "Single Op", "  2 m ", "SSB"},
    {7, "Single Op", "  2 m ", "SSB"},
    {8, "Single Op", " 20 m ", "SSB"},
    {9, "Single Op", " 20 m ", "SSB"},
    {10, "Single Op", " 20 m ", "SSB"},
    {11, "YL", " 40 m ", "SSB"},
    {12, "Single Op All Bands", " 20 m ", "SSB"},
    {13, "Single Op All Bands", " 20 m ", "SSB"},
    {14, "Single Op All Bands", " 20 m ", "SSB"},
    {15, "Single Op", " 10 m ", "SSB"},
    {16, "Single Op", " 20 m ", "SSB"},
    {17, "Single Op", " 20 m ", "SSB"},
    {18, "All Bands", " 20 m ", "SSB"},
    {20, "Single-Op/All Bands", " 20 m ", "SSB"},
    {21, "Single Op", " 20 m ", "SSB"},
    {22, "Single Op All Bands", " 20 m ", "SSB"},
    {23, "Mixed SSB & CW", " 80 m ", "SSB"},
    {24, "Single Tx", " 80 m ", "SSB"},
    {25, "WARO Member", " 80 m ", "SSB"},
    {SlContestNumber, "H F/Open", " 20 m ", "SSB"},
};

class RefusalKeepsTheEntry : public RefusalWindowTest, public ::testing::WithParamInterface<ContestAtHand> {
protected:
    // The contest's window, its report, exchange and name typed, the other
    // worked type chosen, and a call that is no call sign: what the
    // operator sees before Log QSO.
    void TypeAnEntryWithAJunkCall()
    {
        const ContestAtHand& c = GetParam();
        SetUpContest(c.contest, PaddedContestName(c.contest), c.category, c.band, c.mode, "2026-08-15 08:00:00");
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
        if (c.contest == SpContestNumber)
            SetUpPolishDx();
        Shell().NextSerial = 1;
        Open();
        frame->StartTicking();

        RetypeAtPace(frame->callSign, "QQQ");
        RetypeAtPace(frame->exchSent, "57");
        RetypeAtPace(frame->nmbRcvd, "5");
        RetypeAtPace(frame->nameCmnt, "Ted");
        if (frame->workedTypeBox) {
            const int other = frame->workedTypeBox->FindString(wxT("O"), true);
            PickRadio(frame->workedTypeBox, other != wxNOT_FOUND ? other : 1);
        }
        PumpEvents(250);
    }

    ScriptedAsker asker;  // the Station Log's question is answered No
};

}  // namespace

// Log QSO refuses the junk call (the Station Log's question answered No):
// the typed report, exchange and name, the worked type, the band, mode and
// every other box and choice stay as the operator left them.
TEST_P(RefusalKeepsTheEntry, EveryFieldBoxAndChoiceStays)
{
    ASSERT_NO_FATAL_FAILURE(TypeAnEntryWithAJunkCall());
    const std::vector<std::string> before = EntryState(*frame);
    if (LogQsoResetsReport(DescriptorOf(GetParam().contest))) {
        EXPECT_EQ(before[1], "57");  // a report the reset would undo
    }

    ClickAtPace(FrameControls(frame).LogQsoButton());
    PumpEvents(750);  // ticks, the refresh after Log QSO among them

    EXPECT_TRUE(Rows().empty());
    if (GetParam().contest == SlContestNumber)
        EXPECT_EQ(asker.asked.size(), 1u);  // "Invalid call format!", answered No
    else
        EXPECT_FALSE(Line1().empty());  // the reason
    EXPECT_EQ(EntryState(*frame), before);
}

INSTANTIATE_TEST_SUITE_P(EveryContest, RefusalKeepsTheEntry, ::testing::ValuesIn(EveryLoggingContest),
                         [](const ::testing::TestParamInfo<ContestAtHand>& info) {
                             return "Contest" + std::to_string(info.param.contest);
                         });

// ALARA as the report: a junk call refused, then only the call mended: the
// contact is stored with the report typed and the worked type chosen ("O",
// 3 points), not the defaults a reset would have put back.
TEST_F(RefusalWindowTest, MendingOnlyTheCallStoresWhatWasTyped)
{
    SetUpContest(AlContestNumber, PaddedContestName(AlContestNumber), "YL", " 40 m ", "SSB", "2026-04-04 06:00:00");
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
    ScriptedAsker asker;
    Open();
    frame->StartTicking();
    RetypeAtPace(frame->callSign, "QQQ");
    RetypeAtPace(frame->exchSent, "57");
    RetypeAtPace(frame->nmbRcvd, "58012");
    PickRadio(frame->workedTypeBox, frame->workedTypeBox->FindString(wxT("O"), true));
    RetypeAtPace(frame->nameCmnt, "Ted");
    ClickAtPace(FrameControls(frame).LogQsoButton());
    PumpEvents(500);
    ASSERT_TRUE(Rows().empty());

    // A new call, and the name typed again.
    RetypeAtPace(frame->callSign, "vk3xyz");
    RetypeAtPace(frame->nameCmnt, "Ted");
    ClickAtPace(FrameControls(frame).LogQsoButton());
    PumpEvents(500);
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << Line1() << " / " << Line2();
    EXPECT_EQ(rows[0].call, W("VK3XYZ"));
    EXPECT_EQ(rows[0].rptSent, W("57"));
    EXPECT_EQ(rows[0].name, W("O: Ted"));
    EXPECT_EQ(rows[0].points, W("3"));
    // Stored: the entry is made ready for the next contact.
    EXPECT_EQ(frame->workedTypeBox->GetStringSelection(), W("M"));
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
}

// ALARA: a call refused with the name typed, then the call mended to a
// station in the log: the name typed stays (the station's stored name is
// offered only where nothing or an earlier offer stands) and is stored.
TEST_F(RefusalWindowTest, MendingTheCallKeepsTheNameTyped)
{
    SetUpContest(AlContestNumber, PaddedContestName(AlContestNumber), "YL", " 40 m ", "SSB", "2026-04-04 06:00:00");
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
    ScriptedAsker asker;
    Open();
    LogQso("2026-04-04 06:00:00", "VK3AB", "58011", " 20 m ", "SSB", "M: Ann");
    ASSERT_EQ(Rows().size(), 1u) << Line1() << " / " << Line2();
    Select(frame->bandBox, " 40 m ");
    Enter("");
    frame->StartTicking();
    RetypeAtPace(frame->callSign, "ab");
    RetypeAtPace(frame->nmbRcvd, "58012");
    RetypeAtPace(frame->nameCmnt, "Ted");
    ClickAtPace(FrameControls(frame).LogQsoButton());
    PumpEvents(500);
    ASSERT_EQ(Rows().size(), 1u);

    FocusField(frame->callSign);
    frame->callSign->SetInsertionPoint(0);
    TypeKeysAtPace("vk3");
    PumpEvents(500);
    EXPECT_EQ(frame->callSign->GetValue(), W("VK3AB"));
    EXPECT_EQ(frame->nameCmnt->GetValue(), W("Ted"));
    ClickAtPace(FrameControls(frame).LogQsoButton());
    PumpEvents(500);
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << Line1() << " / " << Line2();
    EXPECT_EQ(rows[1].call, W("VK3AB"));
    EXPECT_TRUE(rows[1].name.EndsWith(W("Ted"))) << rows[1].name;
}
