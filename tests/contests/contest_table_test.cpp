#include "contests/contest_table.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

// Each row of the table sits at its own contest number, and the numbers
// outside the table get the descriptor that offers nothing.
TEST(ContestTable, EveryNumberHasItsOwnDescriptor)
{
    std::set<std::string> tags;
    for (int contest = 0; contest < ContestCount; ++contest) {
        const ContestDescriptor& described = DescriptorOf(contest);
        EXPECT_EQ(described.number, contest);
        // A contest with its own module has its own two letters.
        const std::string tag = described.tag;
        EXPECT_EQ(described.hasGrid, !tag.empty()) << contest;
        if (!tag.empty()) {
            EXPECT_TRUE(tags.insert(tag).second) << contest << " repeats " << tag;
        }
        // A re-score case is the DX one or the contest's own, never both.
        EXPECT_FALSE(described.dxRules && described.scanCase) << contest;
    }
    for (int outside : {-1, ContestCount, 1000}) {
        const ContestDescriptor& described = DescriptorOf(outside);
        EXPECT_EQ(described.number, -1);
        EXPECT_FALSE(described.hasGrid);
        EXPECT_EQ(described.dxRules, nullptr);
        EXPECT_EQ(described.scanCase, nullptr);
    }
}
