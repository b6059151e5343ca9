#include "shell/contest_dispatch.h"

#include "contests/contest_table.h"

#include <gtest/gtest.h>
#include <vector>

TEST(ContestDispatch, PerContestFacts)
{
    using L = LogQsoDispatch;
    using R = ReferenceDbRefresh;
    struct Case { int contest; L log; bool grid; R db; const char* prefix; };
    const std::vector<Case> cases = {
        {-1, L::Nothing, false, R::None, ""},
        {0, L::Nothing, false, R::None, ""},
        {1, L::Member, true, R::None, "VK"},
        {2, L::Member, true, R::None, "VK"},
        {4, L::Member, true, R::None, "VK"},
        {5, L::Member, true, R::NameDb, "VK"},
        {6, L::Member, true, R::None, "VK"},
        {7, L::Member, true, R::NameDb, "VK"},
        {8, L::Member, true, R::None, "VK"},
        {9, L::Member, true, R::CountryDb, ""},
        {10, L::Member, true, R::CountryDb, "VK"},
        {11, L::Member, true, R::None, "VK"},
        {12, L::Member, true, R::CountryDb, ""},
        {18, L::Member, true, R::CountryDb, ""},
        {19, L::Nothing, false, R::None, ""},
        {20, L::Member, true, R::CountryDb, ""},
        {22, L::Member, true, R::CountryDb, ""},
        {23, L::Member, true, R::None, "ZL"},
        {24, L::Member, true, R::None, "ZL"},
        {25, L::Member, true, R::None, "ZL"},
        {26, L::ResetOnly, false, R::None, "ZL"},
        {27, L::Member, true, R::None, "VK"},
        {28, L::Nothing, false, R::None, ""},
    };
    for (const auto& c : cases) {
        const ContestDescriptor& contest = DescriptorOf(c.contest);
        EXPECT_EQ(contest.logQso, c.log) << c.contest;
        EXPECT_EQ(contest.hasGrid, c.grid) << c.contest;
        EXPECT_EQ(contest.referenceDb, c.db) << c.contest;
        EXPECT_STREQ(contest.prefixCheckLabel, c.prefix) << c.contest;
    }
    EXPECT_TRUE(DescriptorOf(25).logWindows.workedListOffered);
    EXPECT_FALSE(DescriptorOf(26).logWindows.workedListOffered);
    EXPECT_EQ(InfoLabel1X(DescriptorOf(9)), 400);
    EXPECT_EQ(InfoLabel1X(DescriptorOf(2)), 430);
}

TEST(ContestDispatch, SerialContestsFollowTheStationSide)
{
    ContestConfig record;
    record.Clear();
    std::vector<int> serial;
    for (int contest = 0; contest <= 28; ++contest)
        if (IsSerialContest(DescriptorOf(contest), record))
            serial.push_back(contest);
    EXPECT_EQ(serial, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 15, 18, 19, 21, 22, 23, 24, 25}));

    record.cf_ArrlSide = 1;
    record.cf_SpStn = 1;
    record.cf_RussianStn = 1;
    EXPECT_FALSE(IsSerialContest(DescriptorOf(15), record));
    EXPECT_FALSE(IsSerialContest(DescriptorOf(18), record));
    EXPECT_FALSE(IsSerialContest(DescriptorOf(19), record));
    EXPECT_TRUE(IsSerialContest(DescriptorOf(13), record));
}

TEST(ContestDispatch, PrefixCheckStartsFromTheRecord)
{
    struct Case { std::int32_t stored; PrefixTick tick; std::int32_t after; };
    const std::vector<Case> cases = {
        {-1, PrefixTick::Ticked, 1},
        {0, PrefixTick::Unticked, 0},
        {1, PrefixTick::Ticked, 1},
        {2, PrefixTick::AsCreated, 2},
    };
    for (const auto& c : cases) {
        std::int32_t field = c.stored;
        EXPECT_EQ(ApplyPrefixChk(field), c.tick) << c.stored;
        EXPECT_EQ(field, c.after) << c.stored;
    }
}
