// Controls as compact as the fixed layouts of the windows need.
#pragma once

// Installs, once for the display, a style that gives entry fields, buttons,
// check and radio buttons, spin controls and combo boxes small paddings and
// no minimum height of their own, so that a control shows its text in the
// few pixels its place allows (a 25-pixel entry field, a 16-pixel button).
// Under the toolkit's default theme the marks of checked and mixed check and
// radio buttons are drawn from the same marks rendered ahead, which the
// toolkit carries, instead of from vector images: the first vector image
// would load the vector image loader and its libraries.
void InstallCompactTheme();
