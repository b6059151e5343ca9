// Labels at fixed places.  GTK 3 draws text a few pixels wider than the
// toolkit measures it, and a label that is too narrow wraps its text onto a
// second line that is cut off; these helpers give every label its font first
// and then room for its whole text.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <climits>
#include <vector>

class wxChoice;
class wxFont;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// A label on `parent` at `pos` in `font` (the parent's font when null).
wxStaticText* MakeLabel(wxWindow* parent, const wxString& text, const wxPoint& pos, const wxFont* font = nullptr);

// Gives `label` a new text and the room for it.
void SetLabelText(wxStaticText* label, const wxString& text);

// Width and height of `text` (of one line or several) in `font` as
// `window` draws it.
wxSize DrawnTextExtent(wxWindow* window, const wxString& text, const wxFont& font);

// Width of `text` in `font` as `window` draws it.
int DrawnTextWidth(wxWindow* window, const wxString& text, const wxFont& font);

// Cuts the height of a multi-line box down to whole lines of its face (its
// frame included), so that the last line it shows is never cut across.
void FitToWholeLines(wxTextCtrl* box);

// Makes every one-line box on `parent` show a whole line of its face, the
// tallest letters and the descenders inside its frame: a box too low for
// its face grows to the height the face needs, up to `maxHeight`; where even
// that is too low, it is `maxHeight` high in the largest smaller face that
// fits.  Forms whose rows stand `maxHeight` pixels apart keep them apart.
void FitOneLineBoxes(wxWindow* parent, int maxHeight);

// Widens a pick list to hold its longest item with its arrow beside it: at
// least `atLeast` and at most `atMost` pixels wide.
void WidenChoiceToItems(wxChoice* list, int atLeast, int atMost = INT_MAX);

// Makes a pick list holding `items`, `width` pixels wide and as high as its
// items need (a list made empty and filled afterwards stays as high as a
// face with no text in it).
wxChoice* MakeChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, int width,
                     const std::vector<wxString>& items);
