// The shared fonts of all windows.  Made once the toolkit is up (MakeSharedFonts)
// and released at exit (FreeSharedFonts).
//
// The windows place their controls at fixed pixel places laid out for Arial,
// Times New Roman and Courier New at 96 dots per inch.  Every face here is a
// metric-compatible one (Liberation Sans, Serif and Mono, of the same widths)
// sized in pixels as an N-point face was there, so that texts take the room
// they were given whatever the dots per inch of the display.
#pragma once

#include <wx/font.h>

extern wxFont* Font8Light;
extern wxFont* Font8Modern;
extern wxFont* Font10Bold;
extern wxFont* Font11ArialBold;
extern wxFont* Font11;
extern wxFont* Font12Bold;
extern wxFont* Font13Bold;
extern wxFont* Font16Bold;
extern wxFont* Font11SlashedZero;
extern wxFont* FontGui;     // the default face of controls: 8 points (11 pixels)
extern wxFont* FontWindow;  // set by the main frame from one of its controls

// Pixel height of an N-point face at 96 dots per inch.
int PixelsOfPoints(int points);

// A face of `family` (swiss: Liberation Sans, roman: Liberation Serif,
// modern and teletype: Liberation Mono) sized as `points` were at 96 dots
// per inch.
wxFont PixelFont(int points, wxFontFamily family, wxFontWeight weight = wxFONTWEIGHT_NORMAL);

void MakeSharedFonts();
void FreeSharedFonts();
