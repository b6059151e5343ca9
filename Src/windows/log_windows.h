// The three log windows as the main window opens them: their titles, the
// settings key of their geometry, where they go when the saved place is no
// good, and the colour their button takes while they are open.
#pragma once

#include "core/settings.h"
#include "core/frame_layout.h"

#include <wx/string.h>

enum class LogWindow { VLog, Wrkd, Stat };

struct LogWindowParams {
    const char* title;             // "All Log Window", ...
    const SettingKey* geometryKey; // "/VLog/window", ...
    WindowRect reset;              // place and size when the saved one is no good
    const char* buttonColour;      // the toolkit's colour name for the open window's button
};
const LogWindowParams& LogWindowParamsFor(LogWindow which);

// The place of a log window being opened, from its saved geometry
// ("X %d Y %d W %d H %d"): the saved one, unless it is less than 50 high or
// wide, or it lies off `area` (the main window's log area, where the place
// is counted from: y more than 10 above its
// top, x within 30 of its right edge or beyond, y within 50 of its bottom or
// beyond, its right edge within 30 of the area's left edge or before), when
// `reset` is used whole.
WindowRect LogWindowGeometry(const wxString& saved, const WindowRect& area, const WindowRect& reset);
