/*
 * Checks the rules that decide what the contest entry form does when the operator changes band
 * range, band, mode, a check box or a pick list. A rule takes the contest's descriptor or a
 * control's id or text, with a context of what the form shows. It updates the contest record and
 * sometimes the shell state, and hands back a step that says which controls to write, enable or
 * refresh. The tests therefore compare both the returned step and the stored fields. Within a test
 * the record is shared by successive calls, so their order matters: a later call sees what an
 * earlier one remembered.
 */
#include "contests/contest_table.h"
#include "contests/entry_dispatch.h"
#include "core/band_mode_rules.h"

#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "support/db_fixture.h"

#include <vector>

using namespace testing_support;

namespace {

// Labels are compared with their padding, so the blanks in texts such as " 20 m " and "CW " belong
// to the value.
wxString W(const char* s) { return wxString::FromUTF8(s); }

std::vector<wxString> Items(std::initializer_list<const char*> items)
{
    std::vector<wxString> out;
    for (const char* i : items)
        out.push_back(W(i));
    return out;
}

// The position in this list is the mode index used throughout the tables: CW 0, SSB 1, DIG 2, FM
// 3, AM 4.
const std::vector<wxString> Modes = Items({"CW ", "SSB", "DIG", "FM ", "AM "});
// Here index 4 is VoIP instead of AM, so the same remembered number means another mode.
const std::vector<wxString> AlaraModes = Items({"CW ", "SSB", "DIG", "FM ", "VoIP"});

// Gives each test an opened contest with a log table and no remembered modes.
class BandModeRules : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
        // -1 means that no mode is remembered for the band. A band step then falls back to SSB,
        // which the tables below rely on.
        for (std::int32_t& m : Config().cf_BandMode)
            m = -1;
    }
    // Describes a form with a sent report field and SSB selected unless told otherwise. The label
    // and the index are passed separately and are not checked against each other; the index picks
    // the remembered values, the label is what gets stored as the current band. Tests that need a
    // range box, a frequency box or a power field switch it on themselves.
    BandStepContext Band(const char* band, int bandIndex, const char* sent, int mode = 1)
    {
        BandStepContext c;
        c.bandLabel = W(band);
        c.bandSelection = bandIndex;
        c.modes = Modes;
        c.modeSelection = mode;
        c.hasExchSent = true;
        c.sentReport = W(sent);
        return c;
    }
    // Stores a contact with just enough filled in for the serial number test: the next serial of a
    // band is worked out from the number sent on it.
    void Log(const char* band, const char* sent)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = W("2024-11-09 10:00:00");
        row.Band = W(band);
        row.nmbSent = W(sent);
        InsertContact(use.db(), row, 1700000000);
    }
};

}  // namespace

TEST(BandModeRulesHelpers, RememberedModeBanksManualFrequencyPowerAndReport)
{
    EXPECT_EQ(BandModeIndex(DescriptorOf(2), 3, false, 0), 3);
    EXPECT_EQ(BandModeIndex(DescriptorOf(2), 3, true, 0), 3);
    // The table of remembered modes has two banks, and the V+ range adds 6 to the band: 3 + 6 = 9.
    EXPECT_EQ(BandModeIndex(DescriptorOf(2), 3, true, 1), 9);   // V+: the second bank
    EXPECT_EQ(BandModeIndex(DescriptorOf(6), 3, true, 1), 3);   // contest 6: its range box chooses the score only
    EXPECT_EQ(BandModeIndex(DescriptorOf(27), 13, true, 1), 19);
    // 13 + 6 = 19 is the last slot, so 14 + 6 = 20 must give -1 instead of an index past the end.
    EXPECT_EQ(BandModeIndex(DescriptorOf(27), 14, true, 1), -1);  // outside the table
    EXPECT_EQ(BandModeIndex(DescriptorOf(2), -1, false, 0), -1);

    ContestConfig record{};
    // The frequencies lie in one flat array with five modes to a band, so band 2 with mode 1 is
    // cell 11 and band 13 with mode 4 is the last cell, 69. Band 14 and mode 5 are both out of
    // range and read as empty text.
    SetField(record.cf_ManFreq[2 * 5 + 1], W("144200"));
    SetField(record.cf_ManFreq[69], W("last"));
    EXPECT_EQ(ManualFreqCell(record, 2, 1), W("144200"));
    EXPECT_EQ(ManualFreqCell(record, 13, 4), W("last"));
    EXPECT_EQ(ManualFreqCell(record, 14, 0), W(""));
    EXPECT_EQ(ManualFreqCell(record, 0, 5), W(""));

    record.cf_DfltTxPwr = 5;
    // The powers have three cells to a band, so this is cell 5. A cell holding 0, such as the one
    // for band 1 and mode 0, means nothing was set and the default of 5 shows, as it does for
    // indexes outside the table.
    record.cf_BandTxPwr[1 * 3 + 2] = 40;
    EXPECT_EQ(TxPowerText(record, 1, 2), W("40"));
    EXPECT_EQ(TxPowerText(record, 1, 0), W("5"));
    EXPECT_EQ(TxPowerText(record, 9, 9), W("5"));

    struct Case {
        const char* report;
        bool three;
        const char* expect;
        int modeSel;
    } cases[] = {{"59", true, "599", 1}, {"599", true, "599", 1}, {"599", false, "59", 0}, {"57", false, "57", 0}};
    for (const Case& c : cases) {
        // Starts at -1, a value the function does not give, so the check below proves that it was
        // written: 1 for a three-digit report, 0 for a two-digit one.
        int modeSel = -1;
        EXPECT_EQ(AdjustSentReport(W(c.report), c.three, modeSel), W(c.expect)) << c.report;
        EXPECT_EQ(modeSel, c.modeSel);
    }
}

// The calls form one story: up to V+, back to HF and up again, with the same record and context.
// Each step first stores the band and mode being left under the old range, then looks up what was
// remembered for the new one.
TEST_F(BandModeRules, BandRangeRemembersEachRangesBandAndMode)
{
    ContestConfig& record = Config();
    record.cf_HfBandSel = -1;
    record.cf_VhfBandSel = -1;

    // Nothing remembered: " 40 m " and "  2 m ".
    BandRangeContext c;
    // The range is the one just chosen, while the leaving fields still describe the other one.
    // That is why band 2 and CW end up in the HF fields below.
    c.rangeSelection = 1;
    c.leavingBandSelection = 2;
    c.leavingModeLabel = W("CW ");
    BandRangeStep s = ApplyBandRange(DescriptorOf(1), c, record);
    // ASSERT, because the next line indexes the list with the selection. V+ offers 14 bands, HF 6
    // in this contest.
    ASSERT_EQ(s.bands.size(), 14u);
    EXPECT_EQ(s.bands[s.bandSelection], W("  2 m "));
    EXPECT_EQ(record.cf_HfBandSel, 2);
    EXPECT_EQ(GetField(record.cf_HfMode), W("CW "));
    EXPECT_EQ(GetField(record.cf_Band), W("  2 m "));
    EXPECT_TRUE(s.runBandStep);
    EXPECT_FALSE(s.disableBandBox);

    // Back to HF with a rig in charge: the HF band is restored, the box disabled.
    c.rangeSelection = 0;
    // Band 4 and FM are now left behind on V+ and must go to the VHF fields, without touching the
    // 2 remembered for HF.
    c.leavingBandSelection = 4;
    c.leavingModeLabel = W("FM ");
    c.rigSetsBand = true;
    s = ApplyBandRange(DescriptorOf(1), c, record);
    ASSERT_EQ(s.bands.size(), 6u);
    EXPECT_EQ(s.bandSelection, 2);
    EXPECT_EQ(record.cf_VhfBandSel, 4);
    EXPECT_EQ(GetField(record.cf_VhfMode), W("FM "));
    EXPECT_TRUE(s.disableBandBox);
    EXPECT_EQ(record.cf_BandRange, 0);

    // And up again: the V+ band comes back.
    c.rangeSelection = 1;
    c.rigSetsBand = false;
    // The 4 stored by the previous step is found again.
    EXPECT_EQ(ApplyBandRange(DescriptorOf(1), c, record).bandSelection, 4);

    // With nothing remembered on HF the band is " 40 m ".
    record.cf_HfBandSel = 11;
    // The 11 set above lies outside the six HF bands, numbered 0 to 5, so it counts as nothing
    // remembered and the default band is taken.
    c.rangeSelection = 0;
    s = ApplyBandRange(DescriptorOf(1), c, record);
    EXPECT_EQ(s.bands[s.bandSelection], W(" 40 m "));
}

TEST_F(BandModeRules, BandRangeOfTheStationLogTarquellAndBrenwick)
{
    ContestConfig& record = Config();
    SetField(record.cf_HfCtgry, W("HF-CATEGORY1"));
    SetField(record.cf_HfMode, W("CW "));
    // Index 10 is valid only because this contest's HF list has 11 entries; in a list of six it
    // would be out of range.
    record.cf_HfBandSel = 10;
    BandRangeContext c;
    c.rangeSelection = 0;
    BandRangeStep s = ApplyBandRange(DescriptorOf(27), c, record);
    EXPECT_EQ(s.bands.size(), 11u);  // with the WARC bands
    EXPECT_EQ(s.bands[s.bandSelection], W(" 10 m "));
    // Choosing HF also copies the remembered HF category and mode into the current ones.
    EXPECT_EQ(GetField(record.cf_Category), W("HF-CATEGORY1"));
    EXPECT_EQ(GetField(record.cf_CurMode), W("CW "));

    c.rangeSelection = 1;
    s = ApplyBandRange(DescriptorOf(5), c, record);
    // On V+ contest 5 forces the entry sequence on: the box is ticked and locked.
    EXPECT_TRUE(s.setEntrySeq && s.entrySeqTicked && !s.entrySeqEnabled);
    // On HF the tick comes from the stored option, so it is set to 0 to tell it apart from the
    // forced tick before.
    record.cf_EntrySeq = 0;
    c.rangeSelection = 0;
    s = ApplyBandRange(DescriptorOf(5), c, record);
    EXPECT_TRUE(s.setEntrySeq && !s.entrySeqTicked && s.entrySeqEnabled);

    s = ApplyBandRange(DescriptorOf(6), c, record);
    // In contest 6 the range box affects the score only, so the band must not be processed again.
    EXPECT_TRUE(s.scoreOnly);
    EXPECT_FALSE(s.runBandStep);
    EXPECT_EQ(s.refresh, W("QuonFrame::OnRadioBox 1"));
}

TEST_F(BandModeRules, BandStepTakesTheRememberedModeAndFollowsItWithTheReport)
{
    ContestConfig& record = Config();
    // Set to 1 so that the first case proves a band change clears the digital mode.
    record.cf_DigMode = 1;
    record.cf_BandMode[2] = 0;   // CW on 20 m
    // Slot 9 is band 3 in the second bank, 6 + 3. Only a contest whose range box switches banks
    // reaches it.
    record.cf_BandMode[9] = 3;   // FM on the V+ band 3
    struct Case {
        int contest;
        const char* sent;
        int band;
        bool rangeBox;
        int range;
        int mode;          // expected mode selection (-1: unchanged)
        const char* expectSent;  // nullptr: not written
        int modeSel;
    } cases[] = {
        {2, "59", 2, false, 0, 0, "599", 1},     // CW remembered: "59" becomes "599"
        {2, "599", 4, false, 0, 1, "59", 0},     // nothing remembered: SSB, "599" becomes "59"
        {2, "59", 3, true, 1, 3, "59", 0},       // the second bank
        {6, "59", 2, true, 1, 0, "599", 1},      // contest 6 keeps the first bank
        {27, "599", 2, false, 0, 0, nullptr, 7},  // the Station Log's report is left alone
    };
    for (const Case& c : cases) {
        // 7 is a marker that no step writes. A case that still expects 7 proves that the mode
        // selection in the shell was left alone.
        Shell().ContestModeSel = 7;
        BandStepContext context = Band(" 20 m ", c.band, c.sent);
        context.hasRangeBox = c.rangeBox;
        context.rangeSelection = c.range;
        // The row for contest 6 has V+ selected with band 2 and still finds CW in slot 2; with a
        // second bank it would have read slot 8, which is empty.
        const BandStep s = ApplyBandSelection(DescriptorOf(c.contest), context, record, Shell());
        EXPECT_TRUE(s.untickDig);
        EXPECT_EQ(record.cf_DigMode, 0);
        EXPECT_EQ(s.modeSelection, c.mode) << c.contest << "/" << c.band;
        EXPECT_EQ(s.writeSent, c.expectSent != nullptr) << c.contest;
        if (c.expectSent) {
            EXPECT_EQ(s.sentText, W(c.expectSent)) << c.contest << "/" << c.band;
        }
        EXPECT_EQ(Shell().ContestModeSel, c.modeSel) << c.contest;
        // Looks up the label by the expected mode, so a row needs a value from 0 to 4 here.
        EXPECT_EQ(GetField(record.cf_CurMode), Modes[c.mode].Left(3));
        EXPECT_EQ(GetField(record.cf_Band), W(" 20 m "));
        EXPECT_EQ(s.refresh, W("QuonFrame::OnRadioBox BAND"));
    }
}

TEST_F(BandModeRules, BandStepOfAlaraAllAsianAndThePortableChallenge)
{
    ContestConfig& record = Config();
    // ALARA: the EchoLink band forces VoIP; other bands keep VoIP disabled.
    BandStepContext c = Band(" E/Lnk", 6, "599", 0);
    // The list with VoIP must replace the usual one, since the forced selection below is index 4,
    // which would otherwise be AM.
    c.modes = AlaraModes;
    BandStep s = ApplyBandSelection(DescriptorOf(11), c, record, Shell());
    EXPECT_EQ(s.modeSelection, 4);
    // The mode box is locked because EchoLink leaves no choice of mode. VoIP takes a two-digit
    // report, so "599" becomes "59".
    EXPECT_TRUE(s.setModeBoxEnabled && !s.modeBoxEnabled);
    EXPECT_EQ(s.sentText, W("59"));

    record.cf_BandMode[2] = 4;  // VoIP remembered is not a valid choice off EchoLink
    c = Band(" 20 m ", 2, "59", 4);
    c.modes = AlaraModes;
    s = ApplyBandSelection(DescriptorOf(11), c, record, Shell());
    EXPECT_TRUE(s.modeBoxEnabled && !s.enableVoipItem);
    // The remembered 4 is dropped, and the fallback is SSB, as for a band with nothing remembered.
    EXPECT_EQ(s.modeSelection, 1);

    // When the rig drives the form, the step must leave the mode, the mode box and the report
    // alone, even though the context is otherwise unchanged.
    c.rigDrivesAlara = true;
    s = ApplyBandSelection(DescriptorOf(11), c, record, Shell());
    EXPECT_FALSE(s.selectMode || s.setModeBoxEnabled || s.writeSent);

    // All Asian DX: the band changes nothing of the mode.
    s = ApplyBandSelection(DescriptorOf(20), Band(" 20 m ", 2, "59", 0), record, Shell());
    EXPECT_FALSE(s.selectMode || s.writeSent);
    // The mode shown on the form, index 0, is still recorded as the current one.
    EXPECT_EQ(GetField(record.cf_CurMode), W("CW "));

    // The Portable Operations Challenge fills the power field.
    record.cf_DfltTxPwr = 10;
    // Cell 4 belongs to band 1 with mode 1, the pair chosen below, so 25 must win over the default
    // of 10.
    record.cf_BandTxPwr[1 * 3 + 1] = 25;
    c = Band(" 40 m ", 1, "59", 1);
    c.hasPowerField = true;
    s = ApplyBandSelection(DescriptorOf(9), c, record, Shell());
    EXPECT_TRUE(s.writePower);
    EXPECT_EQ(s.powerText, W("25"));
    EXPECT_FALSE(s.selectMode);
}

TEST_F(BandModeRules, BandStepShowsTheBandsSerialAndManualFrequency)
{
    ContestConfig& record = Config();
    // Cell 16 is band 3 with SSB, the mode Band() selects by default. Rows with another band index
    // must show an empty frequency.
    SetField(record.cf_ManFreq[3 * 5 + 1], W("14250"));
    Log(" 20 m ", "999");
    Log(" 40 m ", "017");
    // The serial is the band's last number plus one: 999 gives 1000 and "017" gives 018, and an
    // empty band starts at 1. Contest 2 shows it only when cf_MultiOp is set, and contest 9 when
    // cf_NmbrTx is. In contest 9 a digit for the band comes first, 3 on 80 m and 9 on 10 m. The
    // letter at the end is P when cf_PortStn is 1 and Q when it is 0.
    struct Case {
        int contest, multiOp, nmbrTx, portStn;
        const char* band;
        int index;
        bool shown;
        const char* text;
    } cases[] = {
        {2, 1, 0, 0, " 20 m ", 3, true, " 1000"},
        {2, 1, 0, 0, " 80 m ", 1, true, "0 0 1"},
        {2, 0, 0, 0, " 20 m ", 3, false, ""},
        {1, 1, 0, 0, " 20 m ", 3, false, ""},
        {9, 0, 1, 1, " 80 m ", 1, true, "3001P"},
        {9, 0, 1, 0, " 10 m ", 5, true, "9001Q"},
        {5, 1, 0, 1, " 40 m ", 2, true, "018P"},
    };
    for (const Case& c : cases) {
        // All three options are written for each row, because the record keeps the values of the
        // row before.
        record.cf_MultiOp = c.multiOp;
        record.cf_NmbrTx = c.nmbrTx;
        record.cf_PortStn = c.portStn;
        BandStepContext context = Band(c.band, c.index, "59");
        context.hasFreqBox = true;
        const BandStep s = ApplyBandSelection(DescriptorOf(c.contest), context, record, Shell());
        EXPECT_EQ(s.showSerial, c.shown) << c.contest << c.band;
        if (c.shown) {
            EXPECT_EQ(s.serialText, W(c.text)) << c.contest << c.band;
        }
        EXPECT_TRUE(s.setFreq);
        EXPECT_EQ(s.freqText, c.index == 3 ? W("14250") : W(""));
        // The shell keeps a copy of the frequency shown, and it must be cleared along with the
        // box.
        EXPECT_EQ(Shell().ManualFreqText, s.freqText);
    }
}

TEST_F(BandModeRules, ModeStepResetsTheReportAndRemembersTheMode)
{
    ContestConfig& record = Config();
    // Cell 10 is band 2 with CW, so only the CW rows show a frequency.
    SetField(record.cf_ManFreq[2 * 5 + 0], W("7025"));
    // SSB resets the report to "59", CW and DIG to "599", but contest 27 gets an empty one. The
    // refresh name depends on the contest, and contest 12 asks for none.
    struct Case {
        int contest;
        const char* mode;
        int modeIndex;
        const char* sent;
        const char* refresh;
        bool all;
    } cases[] = {
        {2, "SSB", 1, "59", "QuonFrame::OnRadioBox MODE Othr", true},
        {2, "CW ", 0, "599", "QuonFrame::OnRadioBox MODE Othr", true},
        {2, "DIG", 2, "599", "QuonFrame::OnRadioBox MODE Othr", true},
        {1, "SSB", 1, "59", "QuonFrame::OnRadioBox MODE RDC", true},
        {27, "CW ", 0, "", "QuonFrame::OnRadioBox MODE Othr", true},
        {12, "CW ", 0, "599", "", true},
    };
    for (const Case& c : cases) {
        ModeStepContext context;
        context.modeLabel = W(c.mode);
        context.modeSelection = c.modeIndex;
        context.bandSelection = 2;
        context.hasExchSent = true;
        context.hasFreqBox = true;
        const ModeStep s = ApplyModeSelection(DescriptorOf(c.contest), context, record, Shell());
        EXPECT_TRUE(s.writeSent);
        EXPECT_EQ(s.sentText, W(c.sent)) << c.contest << c.mode;
        EXPECT_EQ(s.refresh, W(c.refresh)) << c.contest << c.mode;
        // The mode is remembered under the selected band, where a later band step looks for it.
        EXPECT_EQ(record.cf_BandMode[2], c.modeIndex);
        EXPECT_EQ(GetField(record.cf_CurMode), W(c.mode));
        EXPECT_EQ(s.freqText, c.modeIndex == 0 ? W("7025") : W(""));
        EXPECT_TRUE(s.updateAerial);
        // Only contest 1 resets the colours of the entry fields.
        EXPECT_EQ(s.resetEntryColours, c.contest == 1);
    }
}

TEST_F(BandModeRules, AllAsianModeRebuildsTheBandBox)
{
    ContestConfig& record = Config();
    // A band that phone does not offer in this contest, so the step has to choose another one.
    SetField(record.cf_Band, W("160 m "));
    ModeStepContext c;
    c.modeLabel = W("SSB");
    c.modeSelection = 1;
    c.hasExchSent = true;
    c.rigSelected = true;
    ModeStep s = ApplyModeSelection(DescriptorOf(20), c, record, Shell());
    // The list of bands depends on the mode and is built anew. With a rig selected the operator
    // may not choose the band, so the box is disabled too.
    EXPECT_TRUE(s.rebuildBandBox && s.disableBandBox);
    ASSERT_EQ(s.bands.size(), 5u);  // no 160 m on phone
    // 160 m is missing from the phone list, so the selection falls to its first entry, 80 m, and
    // the record follows.
    EXPECT_EQ(s.bandSelection, 0);
    EXPECT_EQ(GetField(record.cf_Band), W(" 80 m "));
    EXPECT_EQ(s.sentText, W("59"));
    EXPECT_FALSE(s.refreshAll);
    EXPECT_EQ(s.refresh, W("QuonFrame::OnRadioBox MODE AADX"));

    c.modeLabel = W("CW ");
    c.modeSelection = 0;
    c.rigSelected = false;
    SetField(record.cf_Band, W(" 20 m "));
    s = ApplyModeSelection(DescriptorOf(20), c, record, Shell());
    ASSERT_EQ(s.bands.size(), 6u);
    // 20 m is in the CW list as well, so it stays selected although its index has moved by one.
    EXPECT_EQ(s.bands[s.bandSelection], W(" 20 m "));
    EXPECT_EQ(Shell().ContestModeSel, 1);
    EXPECT_EQ(s.sentText, W("599"));
}

TEST_F(BandModeRules, CheckBoxesStoreTheirOptions)
{
    ContestConfig& record = Config();
    struct Case {
        int id;
        bool ticked;
        // Points to the option in the record that the box controls. It is null for ids that store
        // nothing, of which 6399 still asks for a refresh.
        std::int32_t ContestConfig::*field;
        const char* refresh;
        bool focusBack, runModeStep;
    } cases[] = {
        {6399, true, nullptr, "QuonFrame::OnCheckBox 1", false, false},
        {6400, true, &ContestConfig::cf_TimeToGo, "QuonFrame::OnCheckBox 1", false, false},
        {6401, true, &ContestConfig::cf_NetStatus, "QuonFrame::OnCheckBox 2", false, false},
        {6402, true, &ContestConfig::cf_PrefixChk, "", true, false},
        {6403, true, &ContestConfig::cf_EntrySeq, "", true, false},
        {6405, true, &ContestConfig::cf_DigMode, "", false, true},
        {6404, true, nullptr, "", false, false},
    };
    for (const Case& c : cases) {
        // Ticks first and unticks second, so the second pass proves that a stored 1 is cleared
        // again.
        for (const bool ticked : {true, false}) {
            const CheckBoxStep s = ApplyCheckBox(c.id, ticked, W("599"), record, Shell());
            if (c.field) {
                EXPECT_EQ(record.*c.field, ticked ? 1 : 0) << c.id;
            }
            EXPECT_EQ(s.refresh, W(c.refresh)) << c.id;
            EXPECT_EQ(s.focusBack, c.focusBack) << c.id;
            EXPECT_EQ(s.runModeStep, c.runModeStep) << c.id;
            // Only ticking box 6405 selects DIG; unticking it still runs the mode step.
            EXPECT_EQ(s.selectDig, c.id == 6405 && ticked);
        }
    }

    // Starts from the three-digit selection so that the change to 0 can be seen.
    Shell().ContestModeSel = 1;
    CheckBoxStep on = ApplyCheckBox(6406, true, W("599"), record, Shell());
    EXPECT_TRUE(on.echoLinkOn && on.writeSent && on.updateRigPanel);
    EXPECT_EQ(on.sentText, W("59"));
    EXPECT_EQ(Shell().ContestModeSel, 0);
    EXPECT_EQ(on.refresh, W("QuonFrame::OnCheckBox ELnk"));
    // Switching EchoLink off hands the choice back to the operator: the rig box is enabled, and
    // the mode step runs to set the report again.
    CheckBoxStep off = ApplyCheckBox(6406, false, W("59"), record, Shell());
    EXPECT_TRUE(off.enableRigBox && off.runModeStep && off.updateRigPanel && !off.echoLinkOn);
}

TEST_F(BandModeRules, PickListsAndWorkedType)
{
    ContestConfig& record = Config();
    // An old value in the field shows that the pick replaces it.
    SetField(record.cf_ActvLctr, W("QF56"));
    LocatorPick l = PickActivatedLocator(W("QF44ab  "), record);
    EXPECT_TRUE(l.stored);
    EXPECT_EQ(GetField(record.cf_ActvLctr), W("QF44ab"));
    // A blank item is refused with the bell, and the box goes back to the locator stored by the
    // pick before.
    l = PickActivatedLocator(W("   "), record);
    EXPECT_TRUE(l.bell && !l.stored);
    EXPECT_EQ(l.reselect, W("QF44ab"));

    EntryPick shire = PickActivatedShire(DescriptorOf(8), W("ABC "), W("VK2AB"), record);
    EXPECT_EQ(GetField(record.cf_ActvShire), W("ABC"));
    EXPECT_TRUE(shire.showInfo && shire.focusReceived);
    EXPECT_EQ(shire.infoText, W("ABC"));
    EXPECT_EQ(shire.refresh, W("QuonFrame::OnShireChoice"));
    shire = PickActivatedShire(DescriptorOf(8), W("WXYZ"), W("  "), record);  // a longer item never overruns the field
    // The field takes three characters, so the fourth is cut off.
    EXPECT_EQ(GetField(record.cf_ActvShire), W("WXY"));
    // The third argument is blank this time, and the focus does not move to the received field.
    EXPECT_FALSE(shire.focusReceived);
    EXPECT_TRUE(PickActivatedShire(DescriptorOf(2), W(""), W(""), record).bell);

    // The code is the first word of the item. It replaces the letters after the number, so
    // "59012VIC" becomes "59012NSW" and not "59012VICNSW". Contest 24 puts it after a slash, which
    // is added if missing. An item that starts with blanks is a heading and writes nothing.
    struct Case {
        int contest;
        const char* item;
        const char* received;
        bool write;
        const char* expect;
    } cases[] = {
        {2, "NSW  New South Wales", "59012", true, "59012NSW"},
        {2, "NSW  New South Wales", "59012VIC", true, "59012NSW"},
        {24, "12 Branch", "5/XX", true, "5/12"},
        {24, "12 Branch", "57", true, "57/12"},
        {2, "   heading", "59012", false, ""},
    };
    for (const Case& c : cases) {
        const EntryPick p = PickStateCode(DescriptorOf(c.contest), W(c.item), W(c.received), W("VK2AB"));
        EXPECT_EQ(p.writeReceived, c.write) << c.item;
        EXPECT_EQ(p.receivedText, W(c.expect)) << c.item;
        EXPECT_EQ(p.focusReceived, c.write);
    }

    // Only the letter before the colon is exchanged and trailing blanks are cut. A text without
    // such a letter, or an empty one, is left as it is.
    EXPECT_EQ(WorkedTypeName(W("O: Mary  "), W("M")).text, W("M: Mary"));
    EXPECT_FALSE(WorkedTypeName(W("Mary"), W("M")).write);
    EXPECT_FALSE(WorkedTypeName(W(""), W("N")).write);

    // The ini file lies in the test's own folder, away from other settings.
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    StoreTableOrder(settings, 0);
    EXPECT_EQ(settings.ReadLong(Key::TableOrder), 0);
}
