// Where the main window's child windows stand.  Each child is a frame of its
// own, but its place is a place in the main window's log area (the area
// between its strips): on the screen it is the area's origin plus that
// place, kept on the screen, above the main window, and moved with it.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// Screen position of the top-left corner of `parent`'s log area.  Before the
// main window is on the screen its client area is taken to start at its
// position.
wxPoint LogAreaOrigin(wxWindow* parent);

// The screen rectangle of a child whose place in the log area is `place`,
// moved (and if need be shrunk) so that it lies wholly on the screen.
wxRect ChildScreenRect(wxWindow* parent, const wxPoint& place, const wxSize& size);

// Makes the positions given to and read from `window` those of its client
// area, whatever frame the window manager puts around it.  Called before
// the window is shown.
void PlaceByClientArea(wxWindow* window);

// The place of one child window in the log area: the place of its frame,
// as the operator sees it.  Read from the screen when the window goes or the
// program closes (Note), and given back when the window is put (PutAt).
class ChildPlacement {
public:
    explicit ChildPlacement(const wxPoint& place) : place_(place) {}
    // Puts `child` of `parent` at its place (kept on the screen).
    void PutAt(wxWindow* parent, wxWindow* child);
    // Reads the place from where `child` stands now.
    void Note(wxWindow* parent, wxWindow* child);
    const wxPoint& Place() const { return place_; }

private:
    wxPoint place_;
};

// A child window that keeps a ChildPlacement.
class PlacedChild {
public:
    virtual ~PlacedChild() = default;
    virtual void PutAtPlace() = 0;
    virtual void NotePlace() = 0;
};

// Puts every open child window at its place again, or notes where each
// stands (before the program closes).
void PutChildrenAtTheirPlaces();
void NoteChildPlaces();

// Moves every open child window by `delta` (the main window moved by it),
// keeping each on the screen.
void MoveChildrenBy(const wxPoint& delta);

// Raises `window` each time it comes on the screen.
void RaiseWhenShown(wxWindow* window);

// Puts a shown window, or every shown child window, in front of the main
// window; the keyboard focus stays where it is.
void RaiseWithoutFocus(wxWindow* window);
void RaiseChildren();

// True when a shown child window stands behind the main window (the window
// manager raised the main window on a click into it).
bool ChildrenBehind(wxWindow* mainWindow);
