// The controls that show the country of the call being entered.
#pragma once

#include "core/dxccdb.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// Creates or replaces the controls that show the entity of `call` on
// `parent` (the rules are DXCCDB::PlanCountryControls).  The four slots are
// the caller's window pointers: the label ("Country of QSO:" or "Home
// Country:", made once at `pos`), the static text, the radio box and the
// choice (each at `pos` moved 20 pixels down).  Returns the country shown
// or selected, also kept in db.countryText.
wxString AddCountryControls(DXCCDB& db, wxWindow* parent, wxWindow** labelSlot, wxWindow** textSlot,
                            wxWindow** radioSlot, wxWindow** choiceSlot, int id, const wxPoint& pos,
                            const wxString& call, const wxString& current, int contest, int mode);
