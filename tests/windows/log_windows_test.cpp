/*
 * Checks, without opening a window, how a saved geometry string becomes a window rectangle and
 * which fixed parameters each log window carries. Both tests walk a table of cases, and the reset
 * rectangle that the first falls back to comes from the same parameters the second pins down.
 */
#include "windows/log_windows.h"

#include <gtest/gtest.h>

// The limits are tested in pairs one pixel apart. With the screen 1280 wide, X 1250 leaves 30
// pixels and is kept, while 1251 leaves 29 and gives the reset place; at the left, X -270 with W
// 300 also leaves 30.
TEST(LogWindowsGeometry, SavedPlaceUnlessItIsOffTheScreenOrTooSmall)
{
    const WindowRect screen{0, 0, 1280, 1024};
    const WindowRect reset = LogWindowParamsFor(LogWindow::VLog).reset;
    // No saved string below spells this rectangle, so a fallback cannot be mistaken for a kept
    // place.
    EXPECT_EQ(reset, (WindowRect{5, 5, 850, 500}));
    struct Case {
        const char* saved;
        WindowRect expected;
    } cases[] = {
        {"X 0 Y 0 W 850 H 500", {0, 0, 850, 500}},
        {"X 900 Y 630 W 400 H 390", {900, 630, 400, 390}},  // beside the main window
        {"X 10 Y 20 W 850 H 40", reset},                    // less than 50 high
        {"X 10 Y 20 W 0 H 400", reset},                     // no width
        {"X 10 Y -11 W 850 H 400", reset},                  // above the screen
        {"X 10 Y -10 W 850 H 400", {10, -10, 850, 400}},
        {"X 1250 Y 20 W 300 H 400", {1250, 20, 300, 400}},
        {"X 1251 Y 20 W 300 H 400", reset},  // within 30 of the right edge
        {"X 10 Y 974 W 300 H 400", {10, 974, 300, 400}},
        {"X 10 Y 975 W 300 H 400", reset},   // within 50 of the bottom
        {"X -270 Y 20 W 300 H 400", {-270, 20, 300, 400}},
        {"X -271 Y 20 W 300 H 400", reset},  // gone past the left edge
        {"", reset},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogWindowGeometry(wxString::FromUTF8(c.saved), screen, reset), c.expected) << c.saved;
}

TEST(LogWindowsGeometry, TitlesKeysAndButtonColours)
{
    // The default string and the reset rectangle are separate values: for Wrkd they differ in size
    // as well as position.
    struct Case {
        LogWindow which;
        const char* title;
        const char* key;
        const char* defaultValue;
        WindowRect reset;
        const char* colour;
    } cases[] = {
        {LogWindow::VLog, "All Log Window", "/VLog/window", "X 0 Y 0 W 850 H 500", {5, 5, 850, 500}, "YELLOW GREEN"},
        {LogWindow::Wrkd, "Worked Stations List", "/Wrkd/window", "X 0 Y 0 W 379 H 479", {5, 5, 450, 350},
         "AQUAMARINE"},
        {LogWindow::Stat, "Statistics Window", "/Stat/window", "X 5 Y 5 W 750 H 580", {5, 5, 750, 580}, "WHITE"},
    };
    for (const Case& c : cases) {
        const LogWindowParams& p = LogWindowParamsFor(c.which);
        EXPECT_STREQ(p.title, c.title);
        EXPECT_STREQ(p.geometryKey->path, c.key);
        EXPECT_STREQ(p.geometryKey->defaultValue, c.defaultValue);
        EXPECT_EQ(p.reset, c.reset);
        EXPECT_STREQ(p.buttonColour, c.colour);
    }
}
