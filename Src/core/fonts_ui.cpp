#include "core/fonts_ui.h"

#include <wx/font.h>

wxFont* Font8Light = nullptr;
wxFont* Font8Modern = nullptr;
wxFont* Font10Bold = nullptr;
wxFont* Font11ArialBold = nullptr;
wxFont* Font11 = nullptr;
wxFont* Font12Bold = nullptr;
wxFont* Font13Bold = nullptr;
wxFont* Font16Bold = nullptr;
wxFont* Font11SlashedZero = nullptr;
wxFont* FontWindow = nullptr;

namespace {
wxFont* Make(int points, wxFontFamily family, wxFontWeight weight, const wxString& face = wxEmptyString)
{
    return new wxFont(points, family, wxFONTSTYLE_NORMAL, weight, false, face);
}
}  // namespace

void MakeSharedFonts()
{
    if (Font11)
        return;
    Font8Light = Make(8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_LIGHT);
    Font8Modern = Make(8, wxFONTFAMILY_MODERN, wxFONTWEIGHT_NORMAL);
    Font10Bold = Make(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    Font11ArialBold = Make(11, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD, wxT("Arial"));
    Font11 = Make(11, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL);
    Font12Bold = Make(12, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    Font13Bold = Make(13, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    Font16Bold = Make(16, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    Font11SlashedZero = Make(11, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD, wxT("Slashed Zero Arial"));
}

void FreeSharedFonts()
{
    for (wxFont** f : {&Font8Light, &Font8Modern, &Font10Bold, &Font11ArialBold, &Font11, &Font12Bold,
                       &Font13Bold, &Font16Bold, &Font11SlashedZero}) {
        delete *f;
        *f = nullptr;
    }
    FontWindow = nullptr;
}
