// The text viewer the Cabrillo and submission dialogs show their files in.
// The program sets it once; the dialogs of both only call it, so neither
// needs the other for it.
#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

// Shows a text file to the operator (the text viewer): parent, path, title,
// and whether editing is offered.  Empty by default: nothing is shown.
using CabrilloFileViewer =
    std::function<void(wxWindow* parent, const wxString& path, const wxString& title, bool editable)>;
void SetCabrilloFileViewer(CabrilloFileViewer viewer);
const CabrilloFileViewer& GetCabrilloFileViewer();
