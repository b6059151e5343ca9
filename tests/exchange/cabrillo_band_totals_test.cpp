// The Cabrillo dialog's band choice in every contest that has one: for a
// random log scored through Log QSO, each band's item is the score the
// contest itself gives a single-band entry on that band, and the All Bands
// item the score of an all-band entry.
#include "../contests/every_contest.h"

#include "exchange/cabrillo.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

std::vector<ContestDriver> WithBandChoice()
{
    std::vector<ContestDriver> out;
    for (const ContestDriver& d : EveryContest())
        if (CabrilloHasBandChoice(DescriptorOf(d.contest)))
            out.push_back(d);
    return out;
}

class CabrilloBandTotals : public EveryContestTest {};

}  // namespace

TEST_P(CabrilloBandTotals, EachItemIsTheContestsOwnScore)
{
    const ContestDriver& d = GetParam();
    LogRandomly(static_cast<unsigned>(d.contest) + 100, 120, "2026-10-03 12:00:00");
    ContestDbUse use;
    const ContestDescriptor& contest = DescriptorOf(d.contest);
    const BandChoiceModel model = BandChoiceTally(contest, wxT("Single Op"), -1, ContestBandTallies(contest, use.db()));
    ASSERT_EQ(model.items.size(), static_cast<std::size_t>(7 - model.firstBand));
    std::int64_t best = 0;
    for (std::size_t i = 0; i + 1 < model.items.size(); ++i) {
        const wxString band = wxString::FromUTF8(BandsHF[i + static_cast<std::size_t>(model.firstBand)]);
        SetField(Config().cf_Category, wxT("Single Op"));
        SetField(Config().cf_Band, band);
        const std::int64_t own = ContestClaimedScore(DescriptorOf(d.contest), use.db()).value_or(-1);
        EXPECT_EQ(ScoreOfItem(model.items[i]), own) << band;
        best = std::max(best, own);
    }
    SetField(Config().cf_Category, wxT("Single Op All Bands"));
    const std::int64_t all = ContestClaimedScore(DescriptorOf(d.contest), use.db()).value_or(-1);
    EXPECT_EQ(ScoreOfItem(model.items.back()), all);
    EXPECT_GT(all, 0);
    EXPECT_GT(best, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryContest, CabrilloBandTotals, ::testing::ValuesIn(WithBandChoice()), ContestName);
