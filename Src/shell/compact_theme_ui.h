// Controls as compact as the fixed layouts of the windows need.
#pragma once

#include <thread>

// Installs, once for the display, a style that gives entry fields, buttons,
// check and radio buttons, spin controls and combo boxes small paddings and
// no minimum height of their own, so that a control shows its text in the
// few pixels its place allows (a 25-pixel entry field, a 16-pixel button).
// Under the toolkit's default theme the marks of checked and mixed check and
// radio buttons are drawn from the same marks rendered ahead, which the
// toolkit carries, instead of from vector images: the first vector image
// would load the vector image loader and its libraries.
void InstallCompactTheme();

// Loads a small symbolic image of the kind a theme draws the marks of check
// and radio buttons from (but for the default theme's, see above).  The
// first such load brings in the image loader and its libraries; the start
// does it while it waits for the database check anyway, instead of when the
// first window with such a mark is drawn.
// On the main thread only: a load on another thread can deadlock with the
// toolkit's own first use of the image types.  Returns whether the image
// was made.
bool WarmThemeImages();

// The first uses the main window would otherwise make while it is built and
// first drawn, made ahead one at a time: the theme's first vector image
// when the marks are not rendered ahead (as above), the shared faces laid
// out once each (a face's first use loads it), the table of languages a
// window's layout direction is looked up in, one control of each kind the
// windows are built of, asked its size and let go (a kind's first control
// sets up the kind and its style), and last the theme's arrow of a drop-down
// list (the first icon of the icon theme), which only some contests' main
// windows show.  Each call makes step `step`
// (0, 1, 2, ...) and says whether there was one.  The start makes them while
// it waits for the database check, for as long as that wait lasts.  On the
// main thread only, after the shared fonts are made.
bool WarmToolkitStep(int step);

// Loads the font configuration on a thread of its own while the object
// lives; it waits for that thread when it goes.  The text library loads the
// configuration at its first use, also on a thread, and the first line laid
// out waits for it (some milliseconds, the font caches read).  Made as the
// toolkit's start ends, the load is done before the first line is laid
// out.  Without a thread the text library loads it as before.
class FontConfigLoadAhead {
public:
    FontConfigLoadAhead();
    ~FontConfigLoadAhead();
    FontConfigLoadAhead(const FontConfigLoadAhead&) = delete;
    FontConfigLoadAhead& operator=(const FontConfigLoadAhead&) = delete;

private:
    std::thread loader_;
};
