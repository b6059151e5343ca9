/*
 * Creates and releases the shared fonts and works out the size that gives each face a fixed pixel
 * height. A point size first becomes pixels at 96 dots per inch, then the point size that yields
 * those pixels at the screen's real resolution. The shared pointers are null until MakeSharedFonts
 * runs and again after FreeSharedFonts.
 */
#include "core/fonts_ui.h"

#include <gtk/gtk.h>

wxFont* Font8Light = nullptr;
wxFont* Font8Modern = nullptr;
wxFont* Font10Bold = nullptr;
wxFont* Font11ArialBold = nullptr;
wxFont* Font11 = nullptr;
wxFont* Font12Bold = nullptr;
wxFont* Font13Bold = nullptr;
wxFont* Font16Bold = nullptr;
wxFont* Font11SlashedZero = nullptr;
wxFont* FontGui = nullptr;
wxFont* FontWindow = nullptr;

namespace {

wxString FaceOf(wxFontFamily family)
{
    switch (family) {
    case wxFONTFAMILY_ROMAN:
        return wxT("Liberation Serif");
    case wxFONTFAMILY_MODERN:
    case wxFONTFAMILY_TELETYPE:
        return wxT("Liberation Mono");
    default:
        return wxT("Liberation Sans");
    }
}

wxFont* Make(int points, wxFontFamily family, wxFontWeight weight)
{
    return new wxFont(PixelFont(points, family, weight));
}

}  // namespace

// Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11, and 11 points
// give 1092 / 72 = 15.
int PixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

wxFont PixelFont(int points, wxFontFamily family, wxFontWeight weight)
{
    // The toolkit sizes faces in points, which the display turns into pixels
    // at its own resolution (96 unless the desktop sets another): the point
    // size is the one that gives the wanted pixels there.
    double resolution = 96.0;
    // Without a default screen, or with a resolution that is not set (GDK reports -1), 96 stays in
    // force.
    if (GdkScreen* screen = gdk_screen_get_default())
        if (const double r = gdk_screen_get_resolution(screen); r > 0)
            resolution = r;
    // For 8 points this is 11 * 72 / 96 = 8.25 at 96 dots per inch and 4.125 at 192; both come to
    // 11 pixels.
    const double size = PixelsOfPoints(points) * 72.0 / resolution;
    return wxFont(wxFontInfo(size).Family(family).FaceName(FaceOf(family)).Weight(weight));
}

void MakeSharedFonts()
{
    // Font11 stands for the whole set: once it exists, a second call does nothing and leaks
    // nothing.
    if (Font11)
        return;
    Font8Light = Make(8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_LIGHT);
    Font8Modern = Make(8, wxFONTFAMILY_MODERN, wxFONTWEIGHT_NORMAL);
    Font10Bold = Make(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    Font11ArialBold = Make(11, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    Font11 = Make(11, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL);
    Font12Bold = Make(12, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    Font13Bold = Make(13, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    Font16Bold = Make(16, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    // An Arial with a slashed zero: the same widths as Arial.
    Font11SlashedZero = Make(11, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    FontGui = Make(8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL);
}

void FreeSharedFonts()
{
    for (wxFont** f : {&Font8Light, &Font8Modern, &Font10Bold, &Font11ArialBold, &Font11, &Font12Bold,
                       &Font13Bold, &Font16Bold, &Font11SlashedZero, &FontGui}) {
        delete *f;
        *f = nullptr;
    }
    // Only cleared, not deleted: MakeSharedFonts did not create it.
    FontWindow = nullptr;
}
