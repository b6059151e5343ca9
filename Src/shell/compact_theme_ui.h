// Controls as compact as the fixed layouts of the windows need.
#pragma once

// Installs, once for the display, a style that gives entry fields, buttons,
// check and radio buttons, spin controls and combo boxes small paddings and
// no minimum height of their own, so that a control shows its text in the
// few pixels its place allows (a 25-pixel entry field, a 16-pixel button).
void InstallCompactTheme();

// Loads a small symbolic image of the kind the theme draws the marks of check
// and radio buttons from.  The first such load brings in the image loader
// and its libraries; the start does it while it waits for the database
// check anyway, instead of when the first window with such a mark is drawn.
// On the main thread only: a load on another thread can deadlock with the
// toolkit's own first use of the image types.  Returns whether the image
// was made.
bool WarmThemeImages();
