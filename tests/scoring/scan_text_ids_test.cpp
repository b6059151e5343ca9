#include "scoring/scan_text_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Many distinct texts (the table grows several times): each keeps the number
// it got first, in the order met, and reads back as itself, also a copy of a
// text whose own storage is gone.
TEST(ScanTextIds, NumbersInOrderMetThroughGrowthAndKeepsCopies)
{
    ScanTextIds ids(2);
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i)
        texts.push_back("VK" + std::to_string(i % 10) + "A" + std::to_string(i));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string temporary = texts[i];
        bool added = false;
        EXPECT_EQ(ids.Intern(temporary, &added), i);
        EXPECT_TRUE(added);
        temporary.assign(temporary.size(), '#');  // the table holds its own copy
    }
    for (std::size_t i = 0; i < texts.size(); i += 7) {
        bool added = true;
        EXPECT_EQ(ids.Intern(texts[i], &added), i);
        EXPECT_FALSE(added);
        EXPECT_EQ(ids.Text(static_cast<std::uint32_t>(i)), texts[i]);
    }
    EXPECT_EQ(ids.size(), texts.size());
    // The empty text and one character are texts like any other.
    EXPECT_EQ(ids.Intern(""), texts.size());
    EXPECT_EQ(ids.Intern("A"), texts.size() + 1);
    EXPECT_EQ(ids.Intern(""), texts.size());
}

// A text of the pass's table is kept as it is and found again by its bytes.
// Many texts numbered at once give the numbers one by one would: repeats
// near and far, short and long texts, the table growing on the way, texts
// already numbered before, and fewer texts than it fetches ahead.
TEST(ScanTextIds, NumbersOfManyTextsAsOneByOne)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i)
        texts.push_back(i % 5 == 0   ? std::string("SAME")
                        : i % 3 == 0 ? "VK" + std::to_string(i % 97) + "A"
                                     : "A LONGER TEXT OF ROW " + std::to_string(i % 1200));
    for (const std::size_t count : {texts.size(), std::size_t(3), std::size_t(0)}) {
        ScanTextIds oneByOne(2), atOnce(2);
        oneByOne.Intern("met before");
        atOnce.Intern("met before");
        std::vector<std::uint32_t> expected, got(count);
        for (std::size_t i = 0; i < count; ++i)
            expected.push_back(oneByOne.Intern(texts[i]));
        atOnce.InternEach(count, [&](std::size_t i) { return std::string_view(texts[i]); }, got.data());
        EXPECT_EQ(got, expected) << count;
        ASSERT_EQ(atOnce.size(), oneByOne.size());
        for (std::uint32_t id = 0; id < atOnce.size(); ++id)
            EXPECT_EQ(atOnce.Text(id), oneByOne.Text(id));
    }
}

TEST(ScanTextIds, TableTextsAndOtherTextsMeet)
{
    ScanTable table;
    ScanTextIds ids;
    const ScanText call = table.Keep("ZL2ABC");
    const std::uint32_t id = ids.Intern(call);
    EXPECT_EQ(ids.Intern(std::string("ZL2ABC")), id);
    EXPECT_EQ(ids.Text(id).data(), call.data());
}

// Texts around the length a slot holds itself, alike in their first bytes
// (keys of several parts, long comments), or with a zero byte: each is its
// own text, through growth too.
TEST(ScanTextIds, ShortAndLongTextsAlikeInTheirFirstBytes)
{
    std::vector<std::string> texts;
    for (const std::string stem : {"VK2ABC/P", "ZL1ABC Mon", "PREFIXABCDE"})
        for (std::size_t extra = 0; extra < 8; ++extra) {
            texts.push_back(stem + std::string(extra, 'X'));
            texts.push_back(stem + std::string(extra, 'X') + "Y");
        }
    texts.push_back(std::string("AB\0C", 4));
    texts.push_back(std::string("AB\0D", 4));
    texts.push_back(std::string("PREFIXABCDE\0", 12));
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    ScanTextIds ids(1);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(ids.Intern(texts[i]), i) << texts[i];
    for (std::size_t i = 0; i < texts.size(); ++i) {
        bool added = true;
        EXPECT_EQ(ids.Intern(texts[i], &added), i) << texts[i];
        EXPECT_FALSE(added);
        EXPECT_EQ(ids.Text(static_cast<std::uint32_t>(i)), texts[i]);
    }
}

// Keys of several parts: the split between the parts counts.
TEST(ScanTextIds, KeyPartsNeverRunTogether)
{
    ScanTextIds ids;
    std::set<std::uint32_t> seen;
    for (const auto& parts : std::vector<std::vector<std::string>>{
             {"ab", "c"}, {"a", "bc"}, {"abc", ""}, {"", "abc"}, {"abc"}, {"a", "b", "c"}}) {
        std::string key;
        for (const std::string& part : parts)
            AppendKeyPart(key, part);
        bool added = false;
        seen.insert(ids.Intern(key, &added));
        EXPECT_TRUE(added);
    }
    EXPECT_EQ(seen.size(), 6u);
}

// Keys of numbers: nearby numbers (as station, band and block numbers are)
// stay apart through growth; Contains finds only what was given a number.
TEST(ScanKeyIds, NearbyNumberKeysThroughGrowth)
{
    using Key = std::tuple<std::uint32_t, std::uint32_t, std::int64_t>;
    ScanKeyIds<Key, ScanKeyHash> ids;
    std::uint32_t next = 0;
    for (std::uint32_t station = 0; station < 60; ++station)
        for (std::uint32_t band = 0; band < 5; ++band)
            for (std::int64_t block = -3; block < 4; ++block) {
                bool added = false;
                ASSERT_EQ(ids.Intern(Key(station, band, block), &added), next++);
                ASSERT_TRUE(added);
            }
    EXPECT_EQ(ids.size(), next);
    EXPECT_TRUE(ids.Contains(Key(59, 4, 3)));
    EXPECT_TRUE(ids.Contains(Key(0, 0, -3)));
    EXPECT_FALSE(ids.Contains(Key(60, 0, 0)));
    EXPECT_FALSE(ids.Contains(Key(0, 0, 4)));
    bool added = true;
    EXPECT_EQ(ids.Intern(Key(7, 2, 0), &added), (7u * 5 + 2) * 7 + 3);
    EXPECT_FALSE(added);
    EXPECT_EQ(ids.KeyOf(0), Key(0, 0, -3));
}

// A memo works a result out once for each list of input numbers, in any
// order asked, and keeps what the work changes in it later; numbers asked
// out of order (a gap before them) are kept apart from those never asked.
TEST(MemoByIds, WorksEachResultOutOnceByItsInputNumbers)
{
    MemoByIds<std::string> ofOne;
    int worked = 0;
    auto text = [&](std::uint32_t id) { return ofOne.Of({id}, [&] { ++worked; return "T" + std::to_string(id); }); };
    EXPECT_EQ(text(3), "T3");
    EXPECT_EQ(text(0), "T0");
    EXPECT_EQ(text(3), "T3");
    EXPECT_EQ(text(1), "T1");
    EXPECT_EQ(text(0), "T0");
    EXPECT_EQ(worked, 3);

    struct Key {
        std::string text;
        bool taken = false;
    };
    MemoByIds<Key, 2> ofTwo(4);
    worked = 0;
    for (std::uint32_t round = 0; round < 2; ++round)
        for (std::uint32_t a = 0; a < 40; ++a)
            for (std::uint32_t b = 0; b < 3; ++b) {
                Key& key = ofTwo.Of({a, b}, [&] { ++worked; return Key{std::to_string(a) + "/" + std::to_string(b)}; });
                ASSERT_EQ(key.text, std::to_string(a) + "/" + std::to_string(b));
                ASSERT_EQ(key.taken, round == 1);
                key.taken = true;
            }
    EXPECT_EQ(worked, 40 * 3);
}

}  // namespace
