// What the frame's helpers for the contest modules decide without a window:
// the VHF-and-up band of a manually typed frequency, the two parts of a
// status-line text, and the entry-field colours of a contact status code.
// The window classes (frame_helpers_ui.h) read their controls, call these and
// show the result.
#pragma once

#include "core/shell_state.h"

#include <wx/string.h>
#include <optional>

// The VHF-and-up band label (an entry of BandsVHF, never the last one) whose
// range holds `kHz`, both ends included; empty when no range does.
wxString ManualFreqBand(long long kHz);

// How the frequency field looks after the check.
enum class FreqLook {
    Plain,  // black on white: no frequency typed (not an error)
    Good,   // blue on white: the frequency lies on the selected band
    Bad,    // white on red: no band, or another band than the selected one
};
struct ManualFreqVerdict {
    bool ok = false;
    FreqLook look = FreqLook::Plain;
};
// The check of a typed frequency (decimal kHz; a text that is no number, or
// below 1, is no frequency) against the label of the band selected in the
// band box.  The labels are compared whole.
ManualFreqVerdict CheckManualFreq(const wxString& text, const wxString& selectedBand);

// A status-line text "label;COLOUR NAME": the part before the first ";" is
// shown, the part after it, when not empty, names the text colour.  Without
// a ";" the whole text is the label and the colour stays.
struct StatusLineParts {
    wxString label;
    wxString colourName;  // empty: keep the line's colour
};
StatusLineParts SplitStatusLine(const wxString& text);

// The text and background colours SetEntryStatusColour gives the entry
// fields for a contact status code (0 and 2 black on white, 1 cyan, 3 light
// green, 4 pink, 5 white on red, 6 yellow); nothing for a code that changes
// nothing.
struct EntryColourPair {
    RgbColour text;
    RgbColour background;
};
std::optional<EntryColourPair> EntryStatusColours(int code);
