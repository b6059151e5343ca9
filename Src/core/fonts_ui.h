// The shared fonts of all windows.  Made once the toolkit is up (MakeSharedFonts)
// and released at exit (FreeSharedFonts).
#pragma once

class wxFont;

extern wxFont* Font8Light;
extern wxFont* Font8Modern;
extern wxFont* Font10Bold;
extern wxFont* Font11ArialBold;
extern wxFont* Font11;
extern wxFont* Font12Bold;
extern wxFont* Font13Bold;
extern wxFont* Font16Bold;
extern wxFont* Font11SlashedZero;
extern wxFont* FontWindow;  // set by the main frame from one of its controls

void MakeSharedFonts();
void FreeSharedFonts();
