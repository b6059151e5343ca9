// The DX contests on the windows: what their set-up, Log QSO and grid
// members share (dxlayer.h holds the rules).
#pragma once

#include "contests/dxlayer.h"

class GridHost;
class EntryScreen;

// The band and mode boxes of a DX set-up, the information line and the end
// of the set-up; the worked country is forgotten.
void SetUpDxControls(EntryScreen& frame, const DxSetup& setup, const wxString& infoLine);

// The worked country of the call in the call field: the operator's pick
// when the country controls were built for exactly that call, else a fresh
// lookup.
DxCountryPick DxCountryPickOf(const EntryScreen& frame);

// The country controls of the typed call on the right strip at (x, y); the
// call is remembered, so that DxCountryPickOf takes the operator's pick
// for exactly that call.
void ShowDxCallCountry(EntryScreen& frame, const wxString& typedCall, int x, int y);

// The grid of a DX contest: the grid, "New MULTIPLIER", the summary box and
// the score labels while no call is typed, the country controls while one
// is.  Returns the verdict on the typed call: 1 duplicate, -1 own call or
// rule, 0 counts.
int PaintDxGrid(GridHost& panel, EntryScreen& screen, const DxGridRules& rules, const char* summaryHeader,
                const wxString& painterName);
