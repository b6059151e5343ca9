/*
 * Polls a fake rig into a fake main window and checks both sides: the numbers and status lines
 * left in the shell state, and the calls the window received, in order. The shell state outlives a
 * poll and PollRig works against it, so the polls within a test build on each other, and the
 * fixture resets it before each test. The last two tests cover the rig panel: building its items
 * from the engine, turning a label back into a rig, and forgetting a rig.
 */
#include "hardware/rig_poll.h"

#include "contests/contest_table.h"
#include "core/shell_state.h"
#include "hardware/rig_convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Public fields that a test changes between polls. As it stands the rig is on line, reads its
// frequency directly at 14.025 MHz and is in USB.
struct FakeRig : RigPort {
    wxString name = wxT("FT-991");
    int status = RigOnLine;
    std::uint32_t readable = RigBits::Freq | RigBits::AllModes;
    std::int64_t freq = 14025000, freqA = 0, freqB = 0;
    std::uint32_t vfo = 0, mode = RigBits::Usb;
    wxString TypeName() const override { return name; }
    int Status() const override { return status; }
    wxString StatusText() const override { return wxT("Rig is not responding"); }
    std::uint32_t Readable() const override { return readable; }
    std::int64_t Freq() const override { return freq; }
    std::int64_t FreqA() const override { return freqA; }
    std::int64_t FreqB() const override { return freqB; }
    std::uint32_t Vfo() const override { return vfo; }
    std::uint32_t Mode() const override { return mode; }
};

// The engine owns both rigs, so PickRig can be checked by comparing addresses.
struct FakeEngine : RigEngine {
    FakeRig rigs[2];
    const RigPort& Rig1() const override { return rigs[0]; }
    const RigPort& Rig2() const override { return rigs[1]; }
    bool WaitNextAnswers(int) override { return true; }
};

// Labels match as whole strings, padding included. The 6 items here and the 14 in the VHF list are
// the counts from which the poll tells the ranges apart.
const std::vector<wxString> HfBands = {wxT("160 m "), wxT(" 80 m "), wxT(" 40 m "),
                                       wxT(" 20 m "), wxT(" 15 m "), wxT(" 10 m ")};
const std::vector<wxString> VhfBands = {wxT("  6 m "), wxT("  2 m "), wxT(" 70 cm"), wxT(" 23 cm"), wxT(" 13 cm"),
                                        wxT("  9 cm"), wxT("  6 cm"), wxT("  3 cm"), wxT("1.25cm"), wxT("6.5 mm"),
                                        wxT("  4 mm"), wxT("2.5 mm"), wxT("2.2 mm"), wxT("1.25mm")};

// The main window as the poll sees it, with a record of what the poll did.
struct FakeView : RigPanelView {
    bool rangeBox = true;
    std::vector<wxString> bands = HfBands;
    wxString band = wxT(" 40 m ");
    std::vector<wxString> modes = {wxT("CW "), wxT("SSB")};
    wxString mode = wxT("CW ");
    bool echoLink = false, dig = false;
    std::vector<wxString> events;
    wxString line1, line2;

    bool HasBandRangeBox() const override { return rangeBox; }
    int BandItemCount() const override { return static_cast<int>(bands.size()); }
    // Replaces the items and selects the first, so the poll has to select its band after the
    // switch, not before.
    void SwitchBandRange(int item) override
    {
        events.push_back(wxString::Format(wxT("range %d"), item));
        bands = item == 0 ? HfBands : VhfBands;
        band = bands.front();
    }
    bool HasBand(const wxString& l) const override { return std::count(bands.begin(), bands.end(), l) > 0; }
    wxString BandSelection() const override { return band; }
    void SelectBand(const wxString& l) override
    {
        band = l;
        events.push_back(wxT("band ") + l);
    }
    bool HasMode(const wxString& l) const override { return std::count(modes.begin(), modes.end(), l) > 0; }
    wxString ModeSelection() const override { return mode; }
    void SelectMode(const wxString& l) override
    {
        mode = l;
        events.push_back(wxT("mode ") + l);
    }
    bool EchoLinkOn() const override { return echoLink; }
    bool DigOn() const override { return dig; }
    void Clear() override { events.push_back(wxT("clear")); }
    void DropStatusBox() override { events.push_back(wxT("drop")); }
    // The line setters record no event; a test that expects no events therefore says nothing about
    // the lines.
    void SetLine1(const wxString& l) override { line1 = l; }
    void SetLine2(const wxString& l) override { line2 = l; }
};

class RigPoll : public ::testing::Test {
protected:
    void SetUp() override { ResetShellState(); }
    void Poll() { PollRig(rig, rig.name, context, Shell(), view); }
    FakeRig rig;
    FakeView view;
    RigPollContext context;
};

TEST_F(RigPoll, FollowsTheRigOnItsBand)
{
    Poll();
    const ShellState& shell = Shell();
    EXPECT_EQ(shell.RigFreq, 14025);
    EXPECT_EQ(shell.RigFreqShown, 140250);
    EXPECT_TRUE(shell.RigInBand);
    EXPECT_EQ(shell.RigName, wxT("FT-991"));
    EXPECT_EQ(view.line1, wxT("Op/F:  14025;BLUE"));
    EXPECT_EQ(view.line2, wxT("USB;BLUE"));
    EXPECT_EQ(shell.RigStatusLine2, wxT("USB;BLUE"));
    // The window starts on 40 m and CW, so the first poll changes both; the band change also drops
    // the status box and clears the entry before the mode is set.
    const std::vector<wxString> expected = {wxT("band  20 m "), wxT("drop"), wxT("clear"), wxT("mode SSB")};
    EXPECT_EQ(view.events, expected);

    // An unchanged frequency keeps its colour and leaves the band box alone,
    // even when the band has gone from it.
    view.events.clear();
    view.bands = {wxT(" 40 m ")};
    view.band = wxT(" 40 m ");
    Poll();
    EXPECT_EQ(shell.RigStatusLine1, wxT("Op/F:  14025;BLUE"));
    EXPECT_TRUE(view.events.empty());
}

TEST_F(RigPoll, OutsideTheBandsOrTheBoxIsRed)
{
    // 14500 kHz lies above the 20 m band, which ends at 14350, so no band is selected.
    rig.freq = 14500000;
    Poll();
    EXPECT_EQ(view.line1, wxT("Op/F:  14500;RED"));
    EXPECT_FALSE(Shell().RigInBand);
    EXPECT_EQ(view.band, wxT(" 40 m "));

    rig.freq = 18100000;  // 17 m is not offered
    Poll();
    EXPECT_EQ(view.line1, wxT("Op/F:  18100;RED"));
    EXPECT_FALSE(Shell().RigInBand);

    // A mode the mode box lacks is red and selects nothing; a colour change
    // alone does not rewrite line 2.
    rig.mode = RigBits::Fm;
    Poll();
    EXPECT_EQ(view.line2, wxT("FM;RED"));
    EXPECT_EQ(view.mode, wxT("SSB"));
    view.modes.push_back(wxT("FM "));
    Poll();
    EXPECT_EQ(view.line2, wxT("FM;RED"));
    EXPECT_EQ(view.mode, wxT("FM "));
}

TEST_F(RigPoll, BandRangeFollowsTheRig)
{
    // The window shows the VHF list while the rig is on 20 m, so the range must change first for
    // the band to be there to select.
    view.bands = VhfBands;
    view.band = wxT("  2 m ");
    Poll();
    ASSERT_GE(view.events.size(), 2u);
    EXPECT_EQ(view.events[0], wxT("range 0"));
    EXPECT_EQ(view.events[1], wxT("band  20 m "));

    view.events.clear();
    rig.freq = 144100000;
    Poll();
    EXPECT_EQ(view.events.front(), wxT("range 1"));
    EXPECT_EQ(view.band, wxT("  2 m "));

    // Contest 6 keeps its band range.
    view.events.clear();
    // With this contest's flag the window stays on VHF; 7050 kHz is 40 m, which that list lacks,
    // so the rig counts as out of band.
    context.rangeChoosesScore = DescriptorOf(6).entry.rangeChoosesScore;
    rig.freq = 7050000;
    Poll();
    EXPECT_TRUE(view.events.empty());
    EXPECT_FALSE(Shell().RigInBand);
}

TEST_F(RigPoll, TransverterOffsetMovesTheBand)
{
    view.bands = VhfBands;
    context.xvtrContest = true;
    // 28100000 Hz is 281000 tenths; adding 1160000 gives 1441000, or 144100 kHz.
    context.offsetTenths = 1160000;
    rig.freq = 28100000;
    Poll();
    EXPECT_EQ(Shell().RigFreq, 144100);
    EXPECT_EQ(view.band, wxT("  2 m "));
}

TEST_F(RigPoll, ClearsWhenTheRigMovesAway)
{
    context.clearOnMove = true;
    Poll();
    ShellState& shell = Shell();
    // The distance is taken from this frequency, not from the last poll: 140254 is 4 away and
    // stays, 140257 is 7 away and clears, though it is 3 from the poll before.
    shell.EntryFreq = shell.RigFreqShown;  // a call is typed
    view.events.clear();
    rig.freq = 14025400;
    Poll();
    EXPECT_TRUE(view.events.empty());
    rig.freq = 14025700;
    Poll();
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), wxT("clear")), 1);
    // Back at -1, so further moves clear nothing until EntryFreq is set again.
    EXPECT_EQ(shell.EntryFreq, -1);
}

TEST_F(RigPoll, EchoLinkAndDigTakeTheLines)
{
    view.echoLink = true;
    Poll();
    EXPECT_EQ(view.line1, wxT("EchoLink;BLUE"));
    EXPECT_EQ(view.line2, wxT("VoIP;BLUE"));
    // EchoLink takes precedence over the rig: its frequency is not used and the band stays.
    EXPECT_EQ(Shell().RigFreq, -1);
    EXPECT_EQ(Shell().RigStatusLine1, wxT("-1"));
    EXPECT_EQ(view.band, wxT(" 40 m "));

    view.echoLink = false;
    view.dig = true;
    Poll();
    // The window gets three spaces while the shell state keeps an empty string.
    EXPECT_EQ(view.line2, wxT("   "));
    EXPECT_EQ(Shell().RigStatusLine2, wxT(""));
}

TEST_F(RigPoll, NoReadableFrequencyAndASilentRig)
{
    rig.readable = RigBits::AllModes;
    Poll();
    EXPECT_EQ(Shell().RigFreq, -1);
    // The part after the semicolon, elsewhere the colour, is empty here.
    EXPECT_EQ(Shell().RigStatusLine1, wxT("VFO: -1;"));

    rig.readable = RigBits::Freq;
    rig.status = 2;
    Poll();
    // 0 marks a rig that does not answer, apart from the -1 of one without a readable frequency.
    EXPECT_EQ(Shell().RigFreq, 0);
    EXPECT_FALSE(Shell().RigInBand);
    EXPECT_EQ(view.line1, wxT("Rig is not responding;RED"));
}

TEST(RigPanel, ItemsAndPick)
{
    FakeEngine engine;
    engine.rigs[1].name = wxT("IC-7300");
    RigPanelItems items = BuildRigItems(engine, wxEmptyString);
    EXPECT_EQ(items.labels[0], wxT("FT-991"));
    EXPECT_EQ(items.labels[1], wxT("IC-7300"));
    EXPECT_EQ(items.labels[2], wxT("Manual"));
    EXPECT_TRUE(items.thirdEnabled);
    EXPECT_EQ(items.selection, 0);
    // The wanted name matches without regard to case.
    EXPECT_EQ(BuildRigItems(engine, wxT("ic-7300")).selection, 1);
    EXPECT_EQ(BuildRigItems(engine, wxT("Manual")).selection, 2);
    EXPECT_EQ(PickRig(engine, wxT("IC-7300")), &engine.Rig2());
    EXPECT_EQ(PickRig(engine, wxT("Manual")), nullptr);

    // One rig on line: the other two items are "Manual", the third disabled.
    engine.rigs[0].status = 1;
    items = BuildRigItems(engine, wxT("FT-991"));
    EXPECT_EQ(items.labels[0], wxT("IC-7300"));
    EXPECT_EQ(items.labels[1], wxT("Manual"));
    EXPECT_FALSE(items.thirdEnabled);
    // The wanted FT-991 is off line, so the choice falls back to the first item.
    EXPECT_EQ(items.selection, 0);

    // None on line: "Manual" (item 1) is selected.
    engine.rigs[1].status = 0;
    EXPECT_EQ(BuildRigItems(engine, wxEmptyString).selection, 1);

    // Two rigs of one type get two labels.
    engine.rigs[0].status = engine.rigs[1].status = RigOnLine;
    engine.rigs[1].name = wxT("FT-991");
    items = BuildRigItems(engine, wxEmptyString);
    EXPECT_EQ(items.labels[1], wxT("FT-991 (2)"));
    // The suffix exists in the label alone: PickRig has to lead it back to the second rig, and the
    // bare name to the first.
    EXPECT_EQ(PickRig(engine, wxT("FT-991 (2)")), &engine.Rig2());
    EXPECT_EQ(PickRig(engine, wxT("FT-991")), &engine.Rig1());
}

TEST(RigPanel, ManualForgetsTheRig)
{
    ResetShellState();
    ShellState& shell = Shell();
    shell.RigName = wxT("FT-991");
    shell.RigFreq = 14025;
    shell.RigInBand = true;
    // Forgetting sets the frequency to -1, the value for none, not to 0.
    ForgetRig(shell);
    EXPECT_TRUE(shell.RigName.empty());
    EXPECT_EQ(shell.RigFreq, -1);
    EXPECT_FALSE(shell.RigInBand);
}

}  // namespace
