// The program's pictures, drawn at run time: the window icon and the About
// box's logo.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

wxIcon QuonIcon();     // the main window's icon ("quonicon")
wxBitmap QuonLogo();   // the About box's 180 x 150 logo ("quon4bmp")
