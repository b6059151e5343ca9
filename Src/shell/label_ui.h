// Labels at fixed places.  GTK 3 draws text a few pixels wider than the
// toolkit measures it, and a label that is too narrow wraps its text onto a
// second line that is cut off; these helpers give every label its font first
// and then room for its whole text.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxFont;
class wxStaticText;
class wxWindow;

// A label on `parent` at `pos` in `font` (the parent's font when null).
wxStaticText* MakeLabel(wxWindow* parent, const wxString& text, const wxPoint& pos, const wxFont* font = nullptr);

// Gives `label` a new text and the room for it.
void SetLabelText(wxStaticText* label, const wxString& text);

// Width of `text` in `font` as `window` draws it.
int DrawnTextWidth(wxWindow* window, const wxString& text, const wxFont& font);
