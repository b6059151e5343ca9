// Controls as compact as the fixed layouts of the windows need.
#pragma once

// Installs, once for the display, a style that gives entry fields, buttons,
// check and radio buttons, spin controls and combo boxes small paddings and
// no minimum height of their own, so that a control shows its text in the
// few pixels its place allows (a 25-pixel entry field, a 16-pixel button).
void InstallCompactTheme();
