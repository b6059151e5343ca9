/*
 * Paints one badge with device-context calls and reuses it at two sizes, 32 for the icon and 96
 * centred above the text of the logo.
 */
#include "shell/app_art_ui.h"

#include "core/fonts_ui.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>

namespace {

void DrawBadge(wxDC& dc, int size, int x0, int y0)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(20, 60, 130)));
    dc.DrawRoundedRectangle(x0, y0, size, size, size / 6.0);
    // A "Q" as a ring with a tail.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxWHITE, std::max(2, size / 10)));
    // Integer arithmetic: at size 32, r is 9 and the centre (16, 15), so the tail runs from (19,
    // 18) to (28, 27).
    const int r = size * 3 / 10;
    const int cx = x0 + size / 2, cy = y0 + size / 2 - size / 20;
    dc.DrawCircle(cx, cy, r);
    dc.DrawLine(cx + r / 3, cy + r / 3, cx + r + size / 10, cy + r + size / 10);
}

}  // namespace

wxIcon QuonIcon()
{
    wxBitmap bitmap(32, 32);
    {
        // The inner scope ends the DC, which releases the bitmap before the icon copies it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DrawBadge(dc, 32, 0, 0);
    }
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}

wxBitmap QuonLogo()
{
    wxBitmap bitmap(180, 150);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(211, 211, 211)));
    dc.Clear();
    DrawBadge(dc, 96, 42, 8);
    dc.SetTextForeground(wxColour(20, 60, 130));
    dc.SetFont(PixelFont(16, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD));
    const wxString text = wxT("Quon 4");
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    dc.DrawText(text, (180 - w) / 2, 112);
    // The bitmap must leave the DC before it is handed out.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
