// Where the main window's child windows stand.  Each child is a frame of its
// own, but its place is a place in the main window's log area (the area
// between its strips): on the screen it is the area's origin plus that
// place, kept inside the area, above the main window, and moved with it.
#pragma once

#include <wx/gdicmn.h>

#include <vector>

class wxTopLevelWindow;
class wxWindow;

// The main window's child windows that exist.
extern std::vector<wxWindow*> OpenChildren;

// Whether `window` is on the screen (mapped by the X server), so that its
// screen position can be read.
bool IsOnScreen(wxWindow* window);

// Screen position of the top-left corner of `parent`'s log area.  Before the
// main window is on the screen its client area is taken to start at its
// position.
wxPoint LogAreaOrigin(wxWindow* parent);

// Where a child window goes: the place of its frame in the log area and its
// client area on the screen.  The whole window (with the window manager's
// frame around it) is kept inside the log area, moved and if need be made
// smaller, so that it never covers the entry fields, key hints, score boxes
// or buttons on the strips around the area.
struct ChildGeometry {
    wxPoint place;
    wxRect client;
};
ChildGeometry FitInLogArea(wxWindow* parent, const wxPoint& place, const wxSize& clientSize);

// Makes the positions given to and read from `window` those of its client
// area, whatever frame the window manager puts around it.  Called before
// the window is shown.
void PlaceByClientArea(wxWindow* window);

// The place of one child window in the log area: the place of its frame,
// as the operator sees it.  Read from the screen when the window goes or the
// program closes (Note), and given back when the window is put (PutAt).
class ChildPlacement {
public:
    ChildPlacement(const wxPoint& place, const wxSize& size) : place_(place), size_(size) {}
    // Puts `child` of `parent` at its place with its client size, both
    // fitted into the log area as it is now (a larger area gives them back
    // whole).
    void PutAt(wxWindow* parent, wxWindow* child);
    // Reads the place and size from where `child` stands now.
    void Note(wxWindow* parent, wxWindow* child);
    const wxPoint& Place() const { return place_; }

private:
    wxPoint place_;
    wxSize size_;
};

// A child window of the main window and its place in the log area.  The
// place changes when the operator moves or resizes the window (it is then
// the active window) and is read again when it closes; the program's own
// moves, which follow the main window, leave it as it is.
class PlacedChild {
public:
    // `self` is the child window; `place` and `size` its wished place in
    // the log area and client size.
    PlacedChild(wxWindow* self, const wxPoint& place, const wxSize& size);
    virtual ~PlacedChild() = default;
    // Puts the window at its place, once the main window is on the screen.
    void PutAtPlace();
    // Reads the place from where the window stands.
    void NotePlace();
    // Called when the window becomes the active one: when nothing inside it
    // has the keyboard, its first control takes it, so that its keys (and
    // the main window's Ctrl+F5 to Ctrl+F7) work at once.
    void TakeKeyboardWhenActive();
    const wxPoint& Place() const { return placement_.Place(); }

private:
    wxWindow* self_;
    ChildPlacement placement_;
};

// Gives a child window the main window's keys for the log windows: Ctrl+F5
// (all-log window), Ctrl+F6 (worked list) and Ctrl+F7 (statistics) open,
// focus or close them from the child as from the main window.
void TakeFrameKeys(wxWindow* child);

// Puts every open child window at its place again, inside the log area
// (the main window was activated, moved or resized), or notes where each
// stands (before the program closes).
void PutChildrenAtTheirPlaces();
void NoteChildPlaces();

// Raises `window` each time it comes on the screen.
void RaiseWhenShown(wxWindow* window);

// Puts a shown window, or every shown child window, in front of the main
// window; the keyboard focus stays where it is.
void RaiseWithoutFocus(wxWindow* window);
void RaiseChildren();

// Counts the program's modal dialogs (every one passes the toolkit's modal
// hook) and puts each in front of every window, with the keyboard, when it
// comes on the screen, in the middle of `mainWindow`, which waits while a
// dialog is open.  Started when the main window is made.
void WatchModalDialogs(wxTopLevelWindow* mainWindow);
// Whether a modal dialog is open: no child window is raised then, and the
// keyboard stays in the dialog.
bool ModalDialogShown();
// The modal dialog in front (the newest one), null when none is open.
wxWindow* NewestModalDialog();

// True when a shown child window stands behind the main window (the window
// manager raised the main window on a click into it).
bool ChildrenBehind(wxWindow* mainWindow);
