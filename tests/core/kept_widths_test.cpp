#include "core/kept_widths.h"

#include <gtest/gtest.h>

TEST(KeptWidths, KeepsEachWidthUntilFull)
{
    KeptWidths widths(4);
    EXPECT_FALSE(widths.Find(wxT("VK2ABC")));
    widths.Keep(wxT("VK2ABC"), 42);
    widths.Keep(wxT("20m"), 18);
    EXPECT_EQ(widths.Find(wxT("VK2ABC")), 42);
    EXPECT_EQ(widths.Find(wxT("20m")), 18);
    widths.Keep(wxT("20m"), 19);  // measured again: the newer width
    EXPECT_EQ(widths.Find(wxT("20m")), 19);
    EXPECT_EQ(widths.Size(), 2u);
}

TEST(KeptWidths, WhenFullLetsGoOfTheLeastRecentlyUsedHalfOnly)
{
    KeptWidths widths(4);
    widths.Keep(wxT("a"), 1);
    widths.Keep(wxT("b"), 2);
    widths.Keep(wxT("c"), 3);
    widths.Keep(wxT("d"), 4);
    // "a" and "c" are used again: "b" and "d" are the least recently used.
    ASSERT_TRUE(widths.Find(wxT("a")));
    ASSERT_TRUE(widths.Find(wxT("c")));
    widths.Keep(wxT("e"), 5);
    EXPECT_EQ(widths.Size(), 3u);
    EXPECT_EQ(widths.Find(wxT("a")), 1);
    EXPECT_EQ(widths.Find(wxT("c")), 3);
    EXPECT_EQ(widths.Find(wxT("e")), 5);
    EXPECT_FALSE(widths.Find(wxT("b")));
    EXPECT_FALSE(widths.Find(wxT("d")));
    // A text kept already is measured again without anything let go.
    widths.Keep(wxT("f"), 6);
    widths.Keep(wxT("f"), 7);
    EXPECT_EQ(widths.Size(), 4u);
    EXPECT_EQ(widths.Find(wxT("f")), 7);
}
