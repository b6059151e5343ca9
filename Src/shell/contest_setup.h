// The band and mode boxes the contest set-up builds for a contest whose own
// entry-control builder is not in the program: the contest's bands and mode
// labels, so that the entry screen works (band, mode, sent report) while
// the contest's own rules are missing.  Pure: the window builds the boxes
// from what this returns.
#pragma once

#include "core/config_record.h"

#include <wx/string.h>
#include <vector>

struct ContestDescriptor;

struct GenericEntryBoxes {
    bool shown = false;  // false where the contest has no boxes (0, 19, 26, unknown numbers)
    std::vector<wxString> bands;
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 0;
};

// The boxes of `contest`: the band selected is cf_Band when the list holds it,
// else the contest's default band; the mode is cf_CurMode when the list holds
// it, else the first.  Writes the selected band into cf_Band and the first
// three characters of the selected mode into cf_CurMode.
GenericEntryBoxes GenericEntrySetup(const ContestDescriptor& contest, ContestConfig& record);
