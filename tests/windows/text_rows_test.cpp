/*
 * Checks that OrderRows returns row numbers in the order a stable sort by the given fields would
 * give, and that ReadLogColumns copes with a database without tables. The ordering tests build
 * TextRows in memory and compare index lists; the rows themselves are not moved. The database test
 * needs the contest folder fixture.
 */
#include "windows/text_rows.h"

#include "core/dbmngr.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <random>

using namespace testing_support;

TEST(TextRowsOrder, SameAsAStableSortByTheKeys)
{
    // Keys from a small alphabet, so that many rows tie; some longer than
    // eight bytes and sharing their first eight.
    const char* const calls[] = {"VK3ABC", "VK3AB", "ZL1AA", "VK100ANZAC", "VK100ANZAB", "", "A", "VK3ABC/P"};
    const char* const times[] = {"2024-08-17 08:15:00", "2024-08-17 08:14:00", "2024-08-18 00:00:00", ""};
    // The fixed seed repeats the same rows on every run, so a failing round can be reproduced.
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        TextRows rows(3);
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            // The third field draws from three calls only, which makes ties more frequent.
            const std::string_view values[3] = {calls[random() % 8], times[random() % 4], calls[random() % 3]};
            rows.Add(values);
        }
        // The order of the field numbers matters: {0, 1} and {1, 0} must give different
        // priorities.
        for (const std::vector<int>& keys : std::vector<std::vector<int>>{{0}, {0, 1}, {1, 0}, {0, 1, 2}, {1}}) {
            std::vector<std::uint32_t> expected(rows.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                expected[i] = static_cast<std::uint32_t>(i);
            // The reference order: the first key that differs decides. Rows equal in every key
            // compare as not less, so they stay in stored order.
            std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
                for (int k : keys)
                    if (int c = rows.Get(a, k).compare(rows.Get(b, k)))
                        return c < 0;
                return false;
            });
            EXPECT_EQ(OrderRows(rows, keys), expected) << "round " << round << ", " << keys.size() << " keys";
        }
    }
}

TEST(TextRowsOrder, RowsAlreadyInOrderStayAsStored)
{
    TextRows rows(1);
    for (const char* t : {"2024-08-17 08:00:00", "2024-08-17 08:00:00", "2024-08-17 09:00:00"}) {
        const std::string_view value(t);
        rows.Add(&value);
    }
    EXPECT_EQ(OrderRows(rows, {0}), (std::vector<std::uint32_t>{0, 1, 2}));
    // Without keys every row ties, which leaves the stored order.
    EXPECT_EQ(OrderRows(rows, {}), (std::vector<std::uint32_t>{0, 1, 2}));
}

namespace {
class TextRowsDb : public ContestFolderTest {};
}  // namespace

TEST_F(TextRowsDb, ADatabaseWithoutTheContactTableHoldsNoRows)
{
    // A QuonLog.db3 with no tables is no database: nothing to read, no error.
    ContestDbUse use;
    const TextRows rows = ReadLogColumns(use.db(), {"sql_zDTime", "sql_callSign"});
    EXPECT_EQ(rows.size(), 0u);
    // The field count comes from the requested columns, even when no row was read.
    EXPECT_EQ(rows.Fields(), 2);
}
