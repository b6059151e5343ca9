// The score choices of the Cabrillo dialog (band, mode, SP DX category),
// the power lists, the VK Shires evaluation of two nominated blocks, and
// the claimed score of the DX contests.
#include "../contests/dx_fixture.h"
#include "../contests/vs_fixture.h"
#include "contests/arrlc.h"
#include "contests/ar10c.h"
#include "contests/aadxc.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/odxc.h"
#include "contests/sacc.h"
#include "contests/ybdxc.h"
#include "exchange/cabrillo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Utf8(const std::vector<wxString>& lines)
{
    std::vector<std::string> out;
    for (const wxString& l : lines)
        out.emplace_back(l.utf8_str());
    return out;
}

TallyRow Row(const char* band, std::int64_t points, const char* pref, const char* ctry, const char* mode = "CW ",
             const char* status = " ")
{
    TallyRow r;
    r.band = band;
    r.points = points;
    r.nPref = pref;
    r.nCtry = ctry;
    r.mode = mode;
    r.status = status;
    return r;
}

// Points and multipliers of each HF band, 160 m first.
HfBandTallies Tallies(std::array<std::int64_t, 6> points, std::array<std::int64_t, 6> mults)
{
    HfBandTallies t;
    t.points = points;
    t.mults = mults;
    return t;
}

TEST(CabrilloTally, BandChoiceItemsAndSelection)
{
    // Japan International DX: items from 80 m; 40 m is best (6 x 2).  The
    // All Bands item takes 160 m too, which the contest scores.
    const HfBandTallies jaTallies = Tallies({4, 2, 6, 0, 0, 0}, {1, 1, 2, 0, 0, 0});
    BandChoiceModel jidx = BandChoiceTally(DescriptorOf(17), wxT("Single Op"), -1, jaTallies);
    EXPECT_EQ(Utf8(jidx.items), (std::vector<std::string>{"Single Band:  80 m  - 2", "Single Band:  40 m  - 12",
                                                          "Single Band:  20 m  - 0", "Single Band:  15 m  - 0",
                                                          "Single Band:  10 m  - 0", "All Bands:  - 48"}));
    EXPECT_EQ(jidx.selection, 1);
    EXPECT_EQ(std::string(jidx.label.utf8_str()), "Category:");
    EXPECT_TRUE(jidx.enabled);

    const HfBandTallies tallies = Tallies({0, 2, 6, 0, 0, 0}, {0, 1, 2, 0, 0, 0});
    BandChoiceModel multi = BandChoiceTally(DescriptorOf(12), wxT("Multi Op - One Tx"), 2, tallies);
    EXPECT_EQ(multi.items.size(), 7u);
    EXPECT_EQ(multi.selection, 6);
    EXPECT_FALSE(multi.enabled);
    EXPECT_EQ(std::string(multi.label.utf8_str()), "Category - Multi-One:");

    BandChoiceModel all = BandChoiceTally(DescriptorOf(13), wxT("Single Op All Bands"), 2, tallies);
    EXPECT_EQ(all.selection, 6);
    EXPECT_TRUE(all.enabled);

    // An empty log: the stored choice, when it exists.
    EXPECT_EQ(BandChoiceTally(DescriptorOf(10), wxT("Single Op"), 3, {}).selection, 3);
    EXPECT_EQ(BandChoiceTally(DescriptorOf(10), wxT("Single Op"), 9, {}).selection, -1);
    EXPECT_EQ(ScoreOfItem(wxT("Single Band:  20 m  - 4321")), 4321);
    EXPECT_EQ(ScoreOfItem(wxT("All Bands:  - 24")), 24);
}

TEST(CabrilloTally, RemembranceDayModeChoice)
{
    const std::vector<TallyRow> cw = {Row(" 40 m ", 3, "", "", "CW "), Row(" 40 m ", 2, "", "", "DIG")};
    const std::vector<TallyRow> phone = {Row(" 40 m ", 3, "", "", "SSB"), Row(" 40 m ", 1, "", "", "FM ")};
    ModeChoiceModel m = ModeChoiceTally(cw);
    EXPECT_EQ(Utf8(m.items), (std::vector<std::string>{" CW   - 5", " SSB - 0", " MIX  - 5"}));
    EXPECT_EQ(m.selection, 0);
    EXPECT_EQ(ModeChoiceTally(phone).selection, 1);
    std::vector<TallyRow> both = cw;
    both.insert(both.end(), phone.begin(), phone.end());
    EXPECT_EQ(ModeChoiceTally(both).selection, 2);
    EXPECT_EQ(ModeChoiceTally({}).selection, 2);
}

TEST(CabrilloTally, SpdxCategoryScores)
{
    const std::vector<TallyRow> rows = {
        Row(" 20 m ", 3, "SP1", "", "CW "),  Row(" 20 m ", 3, "", "", "SSB"),   Row(" 40 m ", 2, "SP2", "X", "CW "),
        Row(" 80 m ", 1, "SP3", "", "SSB"),  Row(" 20 m ", 3, "SP4", "", "CW ", "D"),
    };
    SpdxTally cw = SpdxScore(rows, wxT("All"), wxT("SOAB CW HP"));
    EXPECT_EQ(cw.qsos, 2);
    EXPECT_EQ(cw.points, 5);
    EXPECT_EQ(cw.mults, 3);
    EXPECT_EQ(cw.Score(), 15);
    SpdxTally phone = SpdxScore(rows, wxT("All"), wxT("SOAB PHONE LP"));
    EXPECT_EQ(phone.qsos, 2);
    EXPECT_EQ(phone.Score(), 4);
    const std::array<bool, 6> ticks = {false, true, false, true, false, false};
    const wxString bands = SpdxBandText(wxT("SOTB MIXED"), ticks);
    EXPECT_EQ(bands, wxT(" 80 m     20 m    "));
    SpdxTally three = SpdxScore(rows, bands, wxT("SOTB MIXED"));
    EXPECT_EQ(three.qsos, 3);
    EXPECT_EQ(SpdxBandText(wxT("SOSB CW"), ticks), wxT(" 80 m "));
}

TEST(CabrilloTally, PowerListsAndStoredChoice)
{
    EXPECT_EQ(PowerItems(DescriptorOf(13), wxT("Multi Op - One Tx"), 0).size(), 2u);
    EXPECT_EQ(PowerItems(DescriptorOf(13), wxT("Multi Op - Two Tx"), 0).size(), 1u);
    EXPECT_EQ(PowerItems(DescriptorOf(14), wxT("Single Op"), 0)[1], wxT(" Low <= 150W   "));
    EXPECT_EQ(PowerItems(DescriptorOf(20), wxT("Single-Op"), 2).size(), 2u);
    EXPECT_EQ(PowerItems(DescriptorOf(20), wxT("Multi-Op"), 2).size(), 1u);
    EXPECT_EQ(PowerItems(DescriptorOf(21), wxT("Single"), 0).size(), 2u);
    EXPECT_TRUE(PowerItems(DescriptorOf(8), wxT("Single Op"), 0).empty());
    EXPECT_TRUE(PowerItems(DescriptorOf(18), wxT("Single Op"), 0).empty());
    const std::vector<wxString> low100 = PowerItems(DescriptorOf(17), wxT("Single Op"), 0);
    EXPECT_EQ(PowerSelection(low100, wxT(" low <= 100w   ")), 1);
    EXPECT_EQ(PowerSelection(low100, wxT(" Low <= 150W   ")), 0);
    EXPECT_EQ(ArrlDxPowerItems(wxT("All Bands: - 3")).size(), 3u);
    EXPECT_EQ(ArrlDxPowerItems(wxT("Single Band:  20 m  - 3")).size(), 1u);
}

class ShireBlocksTest : public testing_support::VsLogTest {};

// Two nominated blocks: contacts outside them are "X" and count nothing; a
// repeat in the next block is not a repeat; with none nominated all count.
TEST_F(ShireBlocksTest, TwoBlocksOrNone)
{
    ASSERT_TRUE(LogAt("2026-06-06 01:00:00", "VK2ABC", "59SYD").stored);  // block 0
    ASSERT_TRUE(LogAt("2026-06-06 05:00:00", "VK2ABC", "59SYD").stored);  // block 1: not a repeat
    ASSERT_TRUE(LogAt("2026-06-06 05:10:00", "VK2ABC", "59SYD").stored);  // block 1: repeat
    ASSERT_TRUE(LogAt("2026-06-06 09:00:00", "VK4XYZ", "59ADE").stored);  // block 2
    ASSERT_TRUE(LogAt("2026-06-06 13:00:00", "VK5QQ", "59HOB").stored);   // block 3

    EXPECT_EQ(EvaluateShireBlocks(DescriptorOf(VsContestNumber), 0b000011), 2 * 1);  // one mark (SYD), two points
    EXPECT_EQ(Column("sql_Status"), (std::vector<wxString>{wxT(" "), wxT(" "), wxT("D"), wxT("X"), wxT("X")}));
    EXPECT_EQ(Column("sql_Points"), (std::vector<wxString>{wxT("1"), wxT("1"), wxT(" "), wxT(" "), wxT(" ")}));

    EXPECT_EQ(EvaluateShireBlocks(DescriptorOf(VsContestNumber), 0b001100), 2 * 2);
    EXPECT_EQ(Column("sql_Status"), (std::vector<wxString>{wxT("X"), wxT("X"), wxT("X"), wxT(" "), wxT(" ")}));

    EXPECT_EQ(EvaluateShireBlocks(DescriptorOf(VsContestNumber), 0), 4 * 3);
    EXPECT_EQ(Column("sql_Status"), (std::vector<wxString>{wxT(" "), wxT(" "), wxT("D"), wxT(" "), wxT(" ")}));
    // One block alone is no nomination: every contact is scored.
    EXPECT_EQ(EvaluateShireBlocks(DescriptorOf(VsContestNumber), 0b000001), 4 * 3);
}

}  // namespace

class DxClaimTest : public testing_support::DxLogTest<WwContestNumber> {
protected:
    void Log(const wxString& call, const wxString& band, const wxString& rcvd)
    {
        ASSERT_TRUE(LogWW(Entry(call, band, wxT("CW "), rcvd), Looked(call)).stored) << call;
    }
};

// The DX contests claim their rules' score of the whole log, for an
// all-band entry and for the band of a single-band one; IARU HF and YB DX
// count every band whatever the category.
TEST_F(DxClaimTest, DxContestsClaimTheirRulesScore)
{
    Log(wxT("JA1AAA"), wxT(" 20 m "), wxT("25"));  // 3 points, zone and country
    Log(wxT("JA1AAA"), wxT(" 20 m "), wxT("25"));  // a repeat
    Log(wxT("DL2XYZ"), wxT(" 15 m "), wxT("14"));  // own country: 0 points, two marks
    Log(wxT("SM1AAA"), wxT(" 15 m "), wxT("14"));  // 1 point, a country
    ContestDbUse use;
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(12), use.db()), std::optional<std::int64_t>((2 + 3) * 4));
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(12), use.db()), std::optional<std::int64_t>(WwScore(use.db())));
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(13), use.db()), std::optional<std::int64_t>(WpScore(use.db())));
    const auto claims = [&use](std::int64_t od, std::int64_t ia, std::int64_t ja, std::int64_t yb) {
        // Scandinavian Activity counts the prefix marks as Oceania DX does.
        EXPECT_EQ(ContestClaimedScore(DescriptorOf(22), use.db()), std::optional<std::int64_t>(od));
        EXPECT_EQ(SaScore(use.db()), od);
        EXPECT_EQ(ContestClaimedScore(DescriptorOf(10), use.db()), std::optional<std::int64_t>(od));
        EXPECT_EQ(ContestClaimedScore(DescriptorOf(16), use.db()), std::optional<std::int64_t>(ia));
        EXPECT_EQ(ContestClaimedScore(DescriptorOf(17), use.db()), std::optional<std::int64_t>(ja));
        EXPECT_EQ(ContestClaimedScore(DescriptorOf(21), use.db()), std::optional<std::int64_t>(yb));
        EXPECT_EQ(OdScore(use.db()), od);
        EXPECT_EQ(IaScore(use.db()), ia);
        EXPECT_EQ(JaScore(use.db()), ja);
        EXPECT_EQ(YbScore(use.db()), yb);
    };
    // All Asian DX: the prefix marks outside Asia, the country marks in Asia.
    const auto asian = [&use](std::int64_t other, std::int64_t asia) {
        EXPECT_EQ(ContestClaimedScore(DescriptorOf(20), use.db()), std::optional<std::int64_t>(other));
        EXPECT_EQ(AaScore(use.db()), other);
        Config().cf_AsiaSide = 1;
        EXPECT_EQ(ContestClaimedScore(DescriptorOf(20), use.db()), std::optional<std::int64_t>(asia));
        EXPECT_EQ(AaScore(use.db()), asia);
        Config().cf_AsiaSide = 0;
    };
    claims(2 * 4, 2 * 4, (2 + 3) * 4, (2 + 3) * 4);
    // ARRL DX: the states of the DX side, or the countries of the W/VE side.
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(14), use.db()), std::optional<std::int64_t>(2 * 4));
    Config().cf_ArrlSide = 1;
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(14), use.db()), std::optional<std::int64_t>(3 * 4));
    Config().cf_ArrlSide = 0;
    asian(2 * 4, 3 * 4);
    SetField(Config().cf_Category, wxT("Single Op"));
    SetField(Config().cf_Band, wxT(" 20 m "));
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(12), use.db()), std::optional<std::int64_t>((1 + 1) * 3));
    claims(1 * 3, 2 * 4, (1 + 1) * 3, (2 + 3) * 4);
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(14), use.db()), std::optional<std::int64_t>(1 * 3));
    asian(1 * 3, 1 * 3);
    // Contests whose rules keep no score leave the dialog's own.
    EXPECT_FALSE(ContestClaimedScore(DescriptorOf(19), use.db()).has_value());
}

class Arrl10ClaimTest : public testing_support::DxLogTest<A1ContestNumber> {};

// ARRL 10-Meter claims its rules' score of the whole log: states and
// countries per mode times the points, whatever the category.
TEST_F(Arrl10ClaimTest, ClaimsStatesAndCountriesTimesPoints)
{
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    const auto log = [this](const char* call, const char* mode, const char* rcvd) {
        const wxString c = wxString::FromUTF8(call);
        ASSERT_TRUE(LogA1(Entry(c, wxT(" 10 m "), wxString::FromUTF8(mode), wxString::FromUTF8(rcvd)), Looked(c))
                        .stored)
            << call;
    };
    log("W1AW", "CW ", "599MA");    // 4 points, MA
    log("JA1AAA", "SSB", "59001");  // 2 points, Japan
    log("JA1AAA", "SSB", "59002");  // a repeat
    ContestDbUse use;
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(15), use.db()), std::optional<std::int64_t>((1 + 1) * 6));
    SetField(Config().cf_Category, wxT("Single Op"));
    SetField(Config().cf_Band, wxT(" 20 m "));
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(15), use.db()), std::optional<std::int64_t>(A1Score(use.db())));
    EXPECT_EQ(A1Score(use.db()), (1 + 1) * 6);
}

// The band choice counts on each band what the contest's own score counts:
// from the W/VE side of ARRL International DX the countries, which the log
// keys by their names.
TEST_F(DxClaimTest, BandChoiceCountsWhatTheScoreCounts)
{
    Log(wxT("JA1AAA"), wxT(" 20 m "), wxT("25"));  // 3 points, Japan
    Log(wxT("JA1AAA"), wxT(" 20 m "), wxT("25"));  // a repeat
    Log(wxT("DL2XYZ"), wxT(" 15 m "), wxT("14"));  // 0 points, Germany
    Log(wxT("SM1AAA"), wxT(" 15 m "), wxT("14"));  // 1 point, Sweden
    Config().cf_ArrlSide = 1;
    SetField(Config().cf_Category, wxT("Single Op"));
    ContestDbUse use;
    const HfBandTallies tallies = ContestBandTallies(DescriptorOf(14), use.db());
    EXPECT_EQ(tallies.points, (std::array<std::int64_t, 6>{0, 0, 0, 3, 1, 0}));
    EXPECT_EQ(tallies.mults, (std::array<std::int64_t, 6>{0, 0, 0, 1, 2, 0}));
    const BandChoiceModel model = BandChoiceTally(DescriptorOf(14), wxT("Single Op"), -1, tallies);
    EXPECT_EQ(Utf8(model.items), (std::vector<std::string>{"Single Band: 160 m  - 0", "Single Band:  80 m  - 0",
                                                           "Single Band:  40 m  - 0", "Single Band:  20 m  - 3",
                                                           "Single Band:  15 m  - 2", "Single Band:  10 m  - 0",
                                                           "All Bands:  - 12"}));
    EXPECT_EQ(model.selection, 3);
    SetField(Config().cf_Band, wxT(" 15 m "));
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(14), use.db()), std::optional<std::int64_t>(1 * 2));
    SetField(Config().cf_Category, wxT("Single Op All Bands"));
    EXPECT_EQ(ContestClaimedScore(DescriptorOf(14), use.db()), std::optional<std::int64_t>(4 * 3));
    // The DX side counts the keys of sql_nPref (here the zones of the log).
    Config().cf_ArrlSide = 0;
    EXPECT_EQ(ContestBandTallies(DescriptorOf(14), use.db()).mults, (std::array<std::int64_t, 6>{0, 0, 0, 1, 1, 0}));
}
