/*
 * Works out window places, panel rectangles and the frame title from numbers, saved texts and the
 * contest record, without touching a window. Saved geometry is parsed, given a minimum size and
 * checked against the displays; child windows are fitted into the log area by way of KeepOnScreen.
 * ComputeFrameLayout divides the client area into panels around an entry strip 800 pixels wide.
 * Damaged or absent saved values fall back to zero or to default sizes.
 */
#include "core/frame_layout.h"

#include "core/core_texts.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/number_text.h"

#include <algorithm>
#include <climits>

// Reads the number after the first `letter`, which is matched by case. Blanks and one sign may
// come before the digits; a missing letter or missing digits give 0. "X -5 Y 20" yields -5 for
// 'X'.
int GeometryNumber(const wxString& value, wxUniChar letter)
{
    const int at = value.Find(letter);
    if (at == wxNOT_FOUND)
        return 0;
    size_t i = static_cast<size_t>(at) + 1;
    while (i < value.length() && value[i] == ' ')
        ++i;
    bool negative = false;
    if (i < value.length() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
    long long n = 0;
    for (; i < value.length() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        // Pinning n at INT_MAX + 1 after each digit keeps a long digit string from overflowing the
        // long long. That value still negates to exactly INT_MIN, while the positive case is cut
        // to INT_MAX.
        if (n > INT_MAX)
            n = static_cast<long long>(INT_MAX) + 1;  // saturate, the sign decides below
    }
    if (negative)
        return static_cast<int>(std::max<long long>(-n, INT_MIN));
    return static_cast<int>(std::min<long long>(n, INT_MAX));
}

// Each value is found by its letter, so the order in the text does not matter.
WindowRect ParseGeometry(const wxString& value)
{
    return {GeometryNumber(value, 'X'), GeometryNumber(value, 'Y'), GeometryNumber(value, 'W'),
            GeometryNumber(value, 'H')};
}

wxString FormatGeometry(const WindowRect& r) { return wxString::Format(wxT("X %d Y %d W %d H %d"), r.x, r.y, r.w, r.h); }

wxString FormatSizeValue(int w, int h) { return wxString::Format(wxT("%d x %d"), w, h); }

namespace {

// The right and bottom edges lie outside: an area at 0 with width 800 holds x from 0 to 799. The
// sums are made in long long because saved numbers may be as large as INT_MAX.
bool Contains(const WindowRect& area, long long x, long long y)
{
    return x >= area.x && y >= area.y && x < static_cast<long long>(area.x) + area.w &&
           y < static_cast<long long>(area.y) + area.h;
}

}  // namespace

WindowRect MainFrameGeometry(const wxString& savedValue, const std::vector<WindowRect>& displays)
{
    WindowRect r = ParseGeometry(savedValue);
    // One side too small replaces both: 900 x 400 becomes 850 x 650.
    if (r.w < 700 || r.h < 500) {
        r.w = 850;
        r.h = 650;
    }
    // With no display the area is empty and holds no point, so the window goes to 0,0.
    WindowRect area = displays.empty() ? WindowRect{0, 0, 0, 0} : displays[0];
    // Just the first two displays count, joined into their bounding box: 1920x1080 at 0,0 and
    // 1280x1024 at 1920,0 make 3200x1080.
    if (displays.size() > 1) {
        const WindowRect& b = displays[1];
        const int left = std::min(area.x, b.x), top = std::min(area.y, b.y);
        const int right = std::max(area.x + area.w, b.x + b.w), bottom = std::max(area.y + area.h, b.y + b.h);
        area = {left, top, right - left, bottom - top};
    }
    const long long lastX = static_cast<long long>(r.x) + r.w - 1;
    const long long lastY = static_cast<long long>(r.y) + r.h - 1;
    // The top left and the last pixel inside the window must both be in the area. Otherwise the
    // window moves to the origin and keeps its size.
    if (!Contains(area, r.x, r.y) || !Contains(area, lastX, lastY)) {
        r.x = 0;
        r.y = 0;
    }
    return r;
}

// `wanted` has the frame's corner but the size inside the borders, so the borders are added for
// the fit and taken off again. With borders of 4, 4, 24 (top) and 4, a 400x300 child at 100,50 in
// a 600x300 area has a 408x328 frame; it is cut to 300 high and moved to y 0, which returns
// 100,0,400,272.
WindowRect FitChildInLogArea(const WindowRect& wanted, const FrameBorders& borders, int areaWidth, int areaHeight)
{
    const int aroundW = borders.left + borders.right, aroundH = borders.top + borders.bottom;
    const WindowRect frame{wanted.x, wanted.y, wanted.w + aroundW, wanted.h + aroundH};
    const WindowRect inside = KeepOnScreen(frame, {0, 0, areaWidth, areaHeight});
    return {inside.x, inside.y, std::max(1, inside.w - aroundW), std::max(1, inside.h - aroundH)};
}

WindowRect KeepOnScreen(const WindowRect& r, const WindowRect& screen)
{
    WindowRect out = r;
    // The size is cut first because the furthest allowed place depends on it. On an 800 wide
    // screen at 0, a window 300 wide at x 700 moves to 500.
    out.w = std::max(1, std::min(r.w, screen.w));
    out.h = std::max(1, std::min(r.h, screen.h));
    out.x = std::max(screen.x, std::min(r.x, screen.x + screen.w - out.w));
    out.y = std::max(screen.y, std::min(r.y, screen.y + screen.h - out.h));
    return out;
}

FrameLayout ComputeFrameLayout(int clientWidth, int clientHeight, int displayWidth)
{
    FrameLayout l;
    // Smaller clients are laid out as 800 x 500, so the panels then reach beyond the visible area.
    const int W = std::max(clientWidth, 800);
    const int H = std::max(clientHeight, 500);
    l.width = W;
    l.height = H;
    l.clientArea = {190, 20, W - 410, H - 130};
    l.topPanel = {190, 0, W - 220, 20};
    l.leftPanel = {0, 0, 190, H - 110};
    l.rightPanel = {W - 220, 0, 220, H - 110};
    if (W > 800) {
        // Centres the entry strip, on the display's width when the frame is wider than that: W
        // 3840 with a display of 1920 gives X 560, not 1520.
        const int X = W > displayWidth ? (displayWidth - 800) / 2 : (W - 800) / 2;
        l.entryX = X;
        l.entryPanel = {X, H - 110, 800, 110};
        l.bottomLeftPanel = {0, H - 110, X, 110};
        // Starts 10 pixels before the entry panel's right edge and runs to the frame's. W 1000
        // gives X 100, so it covers 890 to 1000.
        l.bottomRightPanel = {X + 790, H - 110, W - X - 790, 110};
    } else {
        l.entryX = 0;
        l.entryPanel = {0, H - 110, 800, 110};
        l.bottomLeftPanel = {0, H - 110, 0, 0};
        l.bottomRightPanel = {-10, 0, 10, 0};
    }
    // Reached from W 1000 on, if the display is at least as wide as the frame.
    l.wide = l.entryX >= 100;
    l.activeWidth = W - 410;
    l.activeHeight = H - 120;
    l.layoutBottom = H - 135;
    l.bannerX = W - 545;
    return l;
}

// Reads back the second number of a FormatSizeValue text: "850 x 650" gives 650. Without an 'x'
// the result is 0.
int SavedClientHeight(const wxString& value)
{
    const int at = value.Find('x');
    if (at == wxNOT_FOUND)
        return 0;
    long n = 0;
    wxString rest = value.Mid(static_cast<size_t>(at) + 1);
    rest.Trim(false);
    size_t end = 0;
    // Stops at the first other character, since ToLong accepts only a text that is a number to its
    // end.
    while (end < rest.length() && (rest[end] == '-' || rest[end] == '+' || (rest[end] >= '0' && rest[end] <= '9')))
        ++end;
    rest.Left(end).ToLong(&n);
    return static_cast<int>(n);
}

wxString ComposeFrameTitle(const ContestConfig& r, TitleCategory shown)
{
    const wxString category = GetField(r.cf_Category);
    wxString title = Trimmed(GetField(r.cf_OwnCall)) + wxT("  -  Contest:  ") +
                     Trimmed(GetField(r.cf_Contest)) + wxT("  -  Catg:  ");
    switch (shown) {
    case TitleCategory::StationKind:
        // Rover is tested first and ignores cf_MultiOp, which matters only for a portable station.
        if (r.cf_PortStn == 2)
            title += wxT("Rover/");
        else if (r.cf_PortStn == 1 && r.cf_MultiOp != 0)
            title += wxT("Portable-MultiOp/");
        else if (r.cf_PortStn == 1)
            title += wxT("Portable/");
        else
            title += wxT("Home/");
        title += category;
        break;
    case TitleCategory::VkOrDx:
        title += r.cf_VkStn ? wxT("VK ") : wxT("DX ");
        title += category;
        break;
    case TitleCategory::PortableTransmitters:
        title += r.cf_PortStn ? wxT("Portable / ") : wxT("Home / ");
        title += r.cf_NmbrTx ? wxT("2-Tx") : wxT("1-Tx");
        break;
    case TitleCategory::PowerAssisted: {
        title += category;
        if (title.Contains(wxT("Single"))) {
            // The first word found decides; a power text with none of the three adds nothing.
            const wxString power = GetField(r.cf_TxPower);
            if (power.Contains(wxT("High")))
                title += wxT(" - High");
            else if (power.Contains(wxT("Low")))
                title += wxT(" - Low");
            else if (power.Contains(wxT("QRP")))
                title += wxT(" - QRP");
        }
        if (r.cf_Assisted)
            title += wxT(" (Assisted)");
        break;
    }
    case TitleCategory::Membership: {
        // A category cut short is completed; a whole one stays as it is.
        const wxString trimmed = Trimmed(category);
        title += category;
        if (trimmed.EndsWith(wxT("Membe")))
            title += wxT("r");
        else if (trimmed.EndsWith(wxT("Non-M")))
            title += wxT("ember");
        break;
    }
    case TitleCategory::None: {
        // The last dash is the one before "Catg:", so the cut removes that empty label and leaves
        // the call and contest.
        const int dash = title.Find('-', true);
        if (dash != wxNOT_FOUND)
            title = title.Left(static_cast<size_t>(dash));
        break;
    }
    case TitleCategory::Plain:
        title += category;
        break;
    }
    // Trimming before the version is added keeps the separator even when a field ends in blanks.
    title.Trim(true);
    return title + wxT("  -  ") + wxString::FromUTF8(texts::ProgramVersion);
}

wxString BannerText() { return wxT("Quon contest logger  -  all times are UTC"); }

WindowRect NarrowRecallPlace(bool challenge) { return challenge ? WindowRect{10, 390, 90, 30} : WindowRect{10, 410, 90, 50}; }
