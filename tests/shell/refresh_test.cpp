#include "shell/refresh.h"
#include "core/shell_state.h"

#include <gtest/gtest.h>

namespace {

RefreshKind After(std::initializer_list<bool> requests)
{
    ShellState s;
    for (bool all : requests)
        NoteRefreshRequest(s, all);
    return TakeRefreshRequest(s);
}

}  // namespace

TEST(Refresh, RequestsWithinOneTickGiveOneRedrawOfTheWidestKind)
{
    EXPECT_EQ(After({}), RefreshKind::None);
    EXPECT_EQ(After({false}), RefreshKind::Grid);
    EXPECT_EQ(After({true}), RefreshKind::All);
    // A logged contact asks for all windows and the clearing of the call
    // field for the grid: the log windows must still be redrawn.
    EXPECT_EQ(After({true, false}), RefreshKind::All);
    EXPECT_EQ(After({false, true, false, false}), RefreshKind::All);
    EXPECT_EQ(After({false, false, false, false, false, false, false, false, false, false}), RefreshKind::Grid);
}

TEST(Refresh, TakingClearsTheRequest)
{
    ShellState s;
    for (int i = 0; i < 10; ++i)
        NoteRefreshRequest(s, i == 3);
    int redraws = 0;
    for (int tick = 0; tick < 3; ++tick)
        if (TakeRefreshRequest(s) != RefreshKind::None)
            ++redraws;
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(s.RefreshPending, 0);
    EXPECT_EQ(s.RefreshAll, 0);
    // After a full redraw a new partial request is partial again.
    NoteRefreshRequest(s, false);
    EXPECT_EQ(TakeRefreshRequest(s), RefreshKind::Grid);
}
