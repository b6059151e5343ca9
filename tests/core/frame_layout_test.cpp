/*
 * Checks the arithmetic and text behind the main window: repairing a saved position, keeping child
 * windows inside the log area, dividing the client area into panels and composing the title. The
 * geometry tests go from saved text to a rectangle and back. The layout test feeds in client and
 * display widths and compares every strip in pixels. The title test fills a cleared configuration
 * record, lets each case change a few fields, and passes it on with the descriptor of the contest.
 */
#include "contests/contest_table.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "contests/entry_dispatch.h"
#include "core/frame_layout.h"

#include <gtest/gtest.h>
#include <climits>

namespace {

const std::vector<WindowRect> OneDisplay = {{0, 0, 1280, 1024}};
// The displays stand side by side but differ in height: the second covers x 1280 to 3199 and y 0
// to 1079.
const std::vector<WindowRect> TwoDisplays = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};

}  // namespace

TEST(FrameGeometry, SavedValueIsRepairedWhenTooSmallOffScreenOrMissing)
{
    // Two repairs are made. A width under 700 or a height under 500 resets both to 850 x 650, even
    // if the other was large enough. A window whose last pixel lies on no display goes to 0, 0. At
    // X 430 Y 374 that pixel is 430 + 850 - 1 = 1279 across and 374 + 650 - 1 = 1023 down, just
    // inside 1280 x 1024; X 431 is one too many. A number missing from the text reads as 0, which
    // for a size then triggers the first repair.
    struct Case {
        const char* saved;
        std::vector<WindowRect> displays;
        WindowRect expected;
    } cases[] = {
        {"X 100 Y 100 W 850 H 650", OneDisplay, {100, 100, 850, 650}},  // the default as it stands
        {"X 10 Y 10 W 600 H 400", OneDisplay, {10, 10, 850, 650}},      // too small: size reset, place kept
        {"X 10 Y 10 W 900 H 499", OneDisplay, {10, 10, 850, 650}},
        {"X 10 Y 10 W 699 H 900", OneDisplay, {10, 10, 850, 650}},
        {"X 10 Y 10 W 700 H 500", OneDisplay, {10, 10, 700, 500}},      // the smallest size kept
        {"X -32000 Y -32000 W 850 H 650", OneDisplay, {0, 0, 850, 650}},  // as after closing minimised
        {"X 500 Y 500 W 850 H 650", OneDisplay, {0, 0, 850, 650}},      // bottom right corner off the display
        {"X 430 Y 374 W 850 H 650", OneDisplay, {430, 374, 850, 650}},  // last pixel exactly on the edge
        {"X 431 Y 374 W 850 H 650", OneDisplay, {0, 0, 850, 650}},
        {"X 1500 Y 100 W 850 H 650", TwoDisplays, {1500, 100, 850, 650}},  // on the second display
        {"X 1500 Y 100 W 850 H 650", OneDisplay, {0, 0, 850, 650}},
        {"X 1000 Y 900 W 850 H 650", TwoDisplays, {0, 0, 850, 650}},  // below the second display
        {"", OneDisplay, {0, 0, 850, 650}},                           // missing: 0s, then repaired
        {"X 100 Y 100", OneDisplay, {100, 100, 850, 650}},
        {"garbage", OneDisplay, {0, 0, 850, 650}},
        {"X  +40 Y 50abc W 1000 H 700", OneDisplay, {40, 50, 1000, 700}},  // blanks, sign, digits only
    };
    for (const Case& c : cases) {
        const WindowRect r = MainFrameGeometry(wxString::FromUTF8(c.saved), c.displays);
        EXPECT_EQ(r, c.expected) << c.saved << " -> " << FormatGeometry(r).utf8_str().data();
    }
}

TEST(FrameGeometry, ChildWindowsStayWhollyInsideTheLogArea)
{
    // The log area of an 850 x 650 main window (440 x 520), a window
    // manager's frame of 1 pixel around and a 24-pixel title bar.
    const FrameBorders frame{1, 24, 1, 1};
    // Positions are those of the outer frame, sizes those of the client area inside it. The
    // largest client area is therefore 440 - 1 - 1 = 438 by 520 - 24 - 1 = 495. A window that fits
    // keeps its size and is only moved: a height of 300 can start no lower than 495 - 300 = 195,
    // and a width of 379 no further right than 438 - 379 = 59.
    struct Case {
        const char* what;
        WindowRect wanted, expected;
    } cases[] = {
        {"fits where it is", {5, 5, 379, 439}, {5, 5, 379, 439}},
        {"the statistics window's default, wider and higher than the area", {5, 5, 750, 580}, {0, 0, 438, 495}},
        {"a place below the area (over the entry fields) comes up", {20, 400, 379, 300}, {20, 195, 379, 300}},
        {"a place right of the area comes in", {300, 10, 379, 200}, {59, 10, 379, 200}},
        {"a place left of and above the area", {-40, -30, 100, 100}, {0, 0, 100, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitChildInLogArea(c.wanted, frame, 440, 520), c.expected) << c.what;
    // Without a window manager the client area is the whole window.
    EXPECT_EQ(FitChildInLogArea({5, 5, 750, 580}, FrameBorders{}, 440, 520), (WindowRect{0, 0, 440, 520}));
}

TEST(FrameGeometry, ValueTextRoundTrips)
{
    const WindowRect r{-5, 7, 1024, 768};
    EXPECT_EQ(FormatGeometry(r), wxT("X -5 Y 7 W 1024 H 768"));
    EXPECT_EQ(ParseGeometry(FormatGeometry(r)), r);
    // A number too large for an int stops at INT_MAX.
    EXPECT_EQ(GeometryNumber(wxT("X 99999999999 Y 1"), 'X'), INT_MAX);  // no overflow
}

TEST(FrameLayout, StripsFollowTheClientSize)
{
    // Smaller than 800 x 500 is laid out as 800 x 500.
    FrameLayout l = ComputeFrameLayout(700, 400, 1280);
    EXPECT_EQ(l.width, 800);
    EXPECT_EQ(l.height, 500);
    // The panels leave this rectangle free: 190 on the left, 220 on the right, 20 at the top and
    // 110 at the bottom. From 800 x 500 that makes 800 - 190 - 220 = 390 by 500 - 20 - 110 = 370.
    EXPECT_EQ(l.clientArea, (WindowRect{190, 20, 390, 370}));
    EXPECT_EQ(l.topPanel, (WindowRect{190, 0, 580, 20}));
    EXPECT_EQ(l.leftPanel, (WindowRect{0, 0, 190, 390}));
    EXPECT_EQ(l.rightPanel, (WindowRect{580, 0, 220, 390}));
    EXPECT_EQ(l.entryPanel, (WindowRect{0, 390, 800, 110}));
    // At a width of exactly 800 there is no margin beside the entry panel, so this panel is parked
    // just left of the window, from -10 to 0.
    EXPECT_EQ(l.bottomRightPanel, (WindowRect{-10, 0, 10, 0}));
    EXPECT_EQ(l.bottomLeftPanel.w, 0);
    EXPECT_FALSE(l.wide);
    EXPECT_EQ(l.layoutBottom, 365);
    EXPECT_EQ(l.activeWidth, 390);
    EXPECT_EQ(l.activeHeight, 380);

    // The wide layout starts at a left edge of 100.
    struct Case {
        // The entry panel stays 800 wide and is centred: (1000 - 800) / 2 = 100 is wide, (998 -
        // 800) / 2 = 99 is not. With a window of 2000 on a display of 1280 the display counts,
        // giving (1280 - 800) / 2 = 240.
        int width, display, entryX;
        bool wide;
    } cases[] = {
        {1000, 1280, 100, true},
        {998, 1280, 99, false},
        {801, 1280, 0, false},  // (801 - 800) / 2
        {2000, 1280, 240, true},  // wider than the display: centred on the display
    };
    for (const Case& c : cases) {
        l = ComputeFrameLayout(c.width, 600, c.display);
        EXPECT_EQ(l.entryX, c.entryX) << c.width;
        EXPECT_EQ(l.wide, c.wide) << c.width;
        EXPECT_EQ(l.entryPanel, (WindowRect{c.entryX, 490, 800, 110}));
        EXPECT_EQ(l.bottomLeftPanel, (WindowRect{0, 490, c.entryX, 110}));
        // The right panel begins 10 pixels before the entry panel ends and runs to the window's
        // edge. For width 1000 it starts at 890 and is 110 wide.
        EXPECT_EQ(l.bottomRightPanel, (WindowRect{c.entryX + 790, 490, c.width - c.entryX - 790, 110}));
    }
}

TEST(FrameLayout, SavedClientHeightIsTheNumberAfterTheX)
{
    // The number of blanks around the x does not matter, and an empty value gives 0.
    EXPECT_EQ(SavedClientHeight(wxT("0  x  0")), 0);
    EXPECT_EQ(SavedClientHeight(wxT("1024 x 768")), 768);
    EXPECT_EQ(SavedClientHeight(wxT("")), 0);
    EXPECT_EQ(FormatSizeValue(800, 500), wxT("800 x 500"));
}

namespace {

ContestConfig TitleRecord(const char* call, const char* contest, const char* category)
{
    ContestConfig r;
    // Clears the whole record first, so that flags a case doesn't set read as 0. The titles for
    // Home, DX and 1-Tx depend on that.
    r.Clear();
    SetField(r.cf_OwnCall, wxString::FromUTF8(call));
    SetField(r.cf_Contest, wxString::FromUTF8(contest));
    SetField(r.cf_Category, wxString::FromUTF8(category));
    return r;
}

}  // namespace

TEST(FrameTitle, TitleTableByContest)
{
    // The contest number decides which fields make up the category part. For 5 and 7, cf_PortStn
    // 0, 1 and 2 give Home, Portable and Rover. For 9 the category text is ignored, and cf_NmbrTx
    // 1 shows as 2-Tx. Power appears for 12 and 13 but not for 22. For 11 the five-letter forms
    // "Membe" and "Non-M" are written out in full. Contest 27 has no category part.
    struct Case {
        int contest;
        // Null leaves the record as TitleRecord made it. The lambdas capture nothing, which lets
        // them convert to this plain function pointer.
        void (*setup)(ContestConfig&);
        const char* category;
        const char* expected;  // before "  -  Quon (Ver 4.13.1)"
    } cases[] = {
        {1, nullptr, "Single Op", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Single Op"},
        {3, nullptr, "Multi  ", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Multi"},
        {5, [](ContestConfig& r) { r.cf_PortStn = 2; }, "Open", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Rover/Open"},
        {7, [](ContestConfig& r) { r.cf_PortStn = 1; r.cf_MultiOp = 1; }, "Open",
         "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Portable-MultiOp/Open"},
        {5, [](ContestConfig& r) { r.cf_PortStn = 1; }, "Open", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Portable/Open"},
        {7, nullptr, "Open", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Home/Open"},
        {8, [](ContestConfig& r) { r.cf_VkStn = 1; }, "Mixed", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  VK Mixed"},
        {8, nullptr, "Mixed", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  DX Mixed"},
        {9, [](ContestConfig& r) { r.cf_PortStn = 1; r.cf_NmbrTx = 1; }, "ignored",
         "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Portable / 2-Tx"},
        {9, nullptr, "ignored", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Home / 1-Tx"},
        {12, [](ContestConfig& r) { SetField(r.cf_TxPower, wxT("Low")); r.cf_Assisted = 1; }, "Single Op",
         "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Single Op - Low (Assisted)"},
        {13, [](ContestConfig& r) { SetField(r.cf_TxPower, wxT("QRP")); }, "Single Op",
         "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Single Op - QRP"},
        {22, [](ContestConfig& r) { SetField(r.cf_TxPower, wxT("High")); }, "Multi Op",
         "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Multi Op"},
        {11, nullptr, "Membe", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Member"},
        {11, nullptr, "Non-M", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  Non-Member"},
        {11, nullptr, "YL Member", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  YL Member"},
        {11, nullptr, "YL Non-Member", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:  YL Non-Member"},
        {27, nullptr, "whatever", "VK2ABC  -  Contest:  Remembrance Day"},
        {0, nullptr, "", "VK2ABC  -  Contest:  Remembrance Day  -  Catg:"},
    };
    for (const Case& c : cases) {
        // Call and contest carry trailing blanks on purpose: the title must come out without them.
        ContestConfig r = TitleRecord("VK2ABC  ", "Remembrance Day          ", c.category);
        if (c.setup)
            c.setup(r);
        EXPECT_EQ(ComposeFrameTitle(r, DescriptorOf(c.contest)),
                  wxString::FromUTF8(c.expected) + wxT("  -  Quon (Ver 4.13.1)"))
            << "contest " << c.contest << " category " << c.category;
    }
}
