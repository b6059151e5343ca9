// The arithmetic of the main window: its saved geometry, the places of its
// strips for a client size, the title and the master-database label.  Pure
// functions; the window code reads controls, calls these and places the result.
#pragma once

#include <wx/string.h>
#include <vector>

struct ContestConfig;

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// The integer after the first occurrence of `letter` in `value`: leading
// blanks skipped, an optional sign, then decimal digits up to the first other
// character; 0 when there are none or the letter is missing.
int GeometryNumber(const wxString& value, wxUniChar letter);

// x, y, w and h of a geometry value "X %d Y %d W %d H %d".
WindowRect ParseGeometry(const wxString& value);
wxString FormatGeometry(const WindowRect& r);

// The main window's place at start from its saved value ("/Frame/window") and
// the geometries of the displays (display 0 first).  Too small (w < 700 or
// h < 500): 850 x 650 at the same place.  Not wholly inside the usable area
// (display 0, or the smallest rectangle holding displays 0 and 1): at 0, 0.
WindowRect MainFrameGeometry(const wxString& savedValue, const std::vector<WindowRect>& displays);

// `r` moved so that it lies wholly inside `screen`; a side longer than the
// screen's is shortened to it.
WindowRect KeepOnScreen(const WindowRect& r, const WindowRect& screen);

// How far a window manager's frame reaches out from a window's client area.
struct FrameBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A child window kept wholly inside the main window's log area of
// `areaWidth` x `areaHeight`: `wanted` is the place of its frame in the
// area and its client size; the result is the same, moved and where need be
// shortened so that the client area with `borders` around it lies inside.
WindowRect FitChildInLogArea(const WindowRect& wanted, const FrameBorders& borders, int areaWidth, int areaHeight);

// Where Recall Last stands on the left strip in the narrow layout (the
// Portable Operations Challenge's is lower and smaller).
WindowRect NarrowRecallPlace(bool challenge);

// "%d x %d"
wxString FormatSizeValue(int w, int h);

// Where the strips of the main window go for a client size.
struct FrameLayout {
    int width = 0, height = 0;  // the client size, at least 800 x 500
    WindowRect clientArea;      // the area between the strips
    WindowRect topPanel, leftPanel, rightPanel;
    WindowRect entryPanel, bottomLeftPanel, bottomRightPanel;
    int entryX = 0;             // left edge of the entry strip
    bool wide = false;          // Recall Last sits left of the entry strip
    int layoutBottom = 0;       // usable height of the right column
    int activeWidth = 0, activeHeight = 0;  // written as "/Frame/activeSize"
    int bannerX = 0;            // the notice on the top strip
};

// `displayWidth` is the width of the display the window is on.
FrameLayout ComputeFrameLayout(int clientWidth, int clientHeight, int displayWidth);

// The height saved with "/Frame/clientSize": the number after its first "x".
int SavedClientHeight(const wxString& value);

// What the main window's title shows after "Catg:".
enum class TitleCategory {
    Plain,                 // the category
    StationKind,           // "Rover/", "Portable-MultiOp/", "Portable/" or "Home/", then the category
    VkOrDx,                // "VK " or "DX ", then the category
    PortableTransmitters,  // "Portable / " or "Home / ", then "1-Tx" or "2-Tx"
    PowerAssisted,         // the category; a single operator's power; " (Assisted)"
    Membership,            // the category, a "Member" or "Non-Member" cut short completed
    None,                  // nothing: the title ends with the contest's name
};

// The main window's title for the record.
wxString ComposeFrameTitle(const ContestConfig& record, TitleCategory shown);

// The one-line notice on the top strip.
wxString BannerText();
