// The logging window as the contest panels see it: the panel that carries
// the live grid, its size, and the two boxes of the main window's right strip
// that every contest shares: the network status list and the other contacts
// of the call being entered.  The logging window's panel implements it.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class LastKnownKeptGroups;
struct OtherContact;
class wxSQLite3Table;
class wxWindow;

class GridHost {
public:
    virtual ~GridHost() = default;

    // The "N/w Group Status" box with its label at `y` on the main window's
    // right strip: built on the first call of a redraw, refilled on the next.
    // `statusLines` are the received status messages, each followed by its
    // arrival stamp in parentheses (which is not shown).
    virtual void ShowNetStatus(int y, const std::vector<wxString>& statusLines, const wxString& debugName) = 0;

    // Adds one earlier contact of the call being entered to the
    // "Other Contacts for:" box whose title sits at `y` (built on the first
    // match of a redraw).  `band` is the contact's sql_Band, `call` the call
    // as entered, `matchNumber` counts the contacts shown so far (1 first),
    // `row` is the painter's query result positioned on the contact.
    // Returns the contact's sql_Name with trailing white space removed.
    virtual wxString ShowOtherContacts(int y, const wxString& band, const wxString& call, int matchNumber,
                                       const wxString& debugName, wxSQLite3Table& row) = 0;
    // The same for a contact the painter has read already.
    virtual wxString ShowOtherContacts(int y, const wxString& call, int matchNumber, const wxString& debugName,
                                       const OtherContact& contact) = 0;

    wxWindow* panel = nullptr;  // the panel itself: parent of the grid
    wxSize size;                // the logging window's client size at construction
    wxString canWorkText;       // the can-work label being composed
    int canWorkLength = 0;
    int canWorkY = 0;
    // While a redraw paints: handed to the reads of the groups kept with
    // the log, so that none counts the whole log (LastKnownKeptGroups).
    LastKnownKeptGroups* lastKnown = nullptr;
};
