// The plain pieces of a log grid that the contest modules lay out and the
// windows draw: the colours of a cell, a column, and one contLog row as a
// grid reads it.
#pragma once

#include <wx/string.h>
#include <string>

// Colours the grid gives cells.  The named ones are the toolkit's colour
// names; the others have fixed values (GridColourRgb).
enum class GridColour { None, Red, White, Yellow, Pink, Tan, Cyan, LightGreen, WarnPink };

struct CellLook {
    GridColour back = GridColour::None;
    GridColour text = GridColour::None;
};

struct GridColumn {
    wxString label;
    int width = -1;           // pixels; -1 leaves the grid's default
    bool leftAligned = false;  // else centred; cells are always centred vertically
};

// One contLog row as the grid reads it: the texts as the database holds
// them (UTF-8 bytes).
struct VLogRow {
    std::string zDTime, bDTime, Freq, Band, iBand, Mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd;
    std::string Points, Status, Name, Heading, nPref, nCtry, Country, Contnt, Multpl, ALctr, nALctr, nWLctr;
    std::string txPower, Seq;
};
