// How the painters measure text: each face keeps the widths it measured
// (KeptWidths), so a text is measured once, whichever painter asks.
#pragma once

#include "core/logging_rules.h"

class wxFont;
class wxWindow;

// The width of a text in `font`, measured on a drawing context of `window`
// the first time and kept with the face's other widths.
TextWidth KeptTextWidth(wxWindow* window, const wxFont& font);
