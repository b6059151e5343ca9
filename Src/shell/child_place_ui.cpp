#include "shell/child_place_ui.h"

#include "shell/frame_layout.h"
#include "shell/quon_frame_ui.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <wx/display.h>

#include <algorithm>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

WindowRect ScreenOf(const wxPoint& at)
{
    int index = wxDisplay::GetFromPoint(at);
    if (index == wxNOT_FOUND)
        index = 0;
    if (wxDisplay::GetCount() == 0)
        return {0, 0, 1024, 768};
    const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    return {area.x, area.y, area.width, area.height};
}

// How far the window manager's frame reaches out from `window`'s client
// area to the left and to the top, from the window's real geometry on the
// screen; nothing while the window is not on the screen.
wxPoint FrameReach(wxWindow* window)
{
    if (!window || !window->IsShownOnScreen())
        return wxPoint(0, 0);
    GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow)
        return wxPoint(0, 0);
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gdkWindow, &frame);
    int x = 0, y = 0;
    gdk_window_get_origin(gdkWindow, &x, &y);
    return wxPoint(std::max(0, x - frame.x), std::max(0, y - frame.y));
}

}  // namespace

wxPoint LogAreaOrigin(wxWindow* parent)
{
    if (!parent)
        return wxPoint(0, 0);
    int w = 0, h = 0;
    parent->GetClientSize(&w, &h);
    const FrameLayout l = ComputeFrameLayout(w, h, wxGetDisplaySize().x);
    const wxPoint inside(l.clientArea.x, l.clientArea.y);
    if (!parent->IsShownOnScreen())
        return parent->GetPosition() + inside;
    return parent->ClientToScreen(inside);
}

wxRect ChildScreenRect(wxWindow* parent, const wxPoint& place, const wxSize& size)
{
    const wxPoint at = LogAreaOrigin(parent) + place;
    const WindowRect r = KeepOnScreen({at.x, at.y, size.x, size.y}, ScreenOf(at));
    return wxRect(r.x, r.y, r.w, r.h);
}

void PlaceByClientArea(wxWindow* window)
{
    if (GtkWidget* widget = window ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr)
        if (GTK_IS_WINDOW(widget)) {
            gtk_window_set_gravity(GTK_WINDOW(widget), GDK_GRAVITY_STATIC);
            // A window that belongs to the main window and stays in front of
            // it, as window managers keep a utility window of its owner.
            gtk_window_set_type_hint(GTK_WINDOW(widget), GDK_WINDOW_TYPE_HINT_UTILITY);
        }
}

void ChildPlacement::PutAt(wxWindow* parent, wxWindow* child)
{
    if (!parent || !child)
        return;
    // The place is that of the child's frame in the main window's log area;
    // the client area lies as far inside that frame as the window manager's
    // frame reaches around the main window.
    const wxPoint at = ChildScreenRect(parent, place_ + FrameReach(parent), child->GetClientSize()).GetPosition();
    child->Move(at, wxSIZE_FORCE);
}

void ChildPlacement::Note(wxWindow* parent, wxWindow* child)
{
    // Read from where the windows really are, while both are on the screen;
    // otherwise the place last put or noted stands.
    if (!parent || !child || !parent->IsShownOnScreen() || !child->IsShownOnScreen())
        return;
    place_ = child->ClientToScreen(wxPoint(0, 0)) - FrameReach(parent) - LogAreaOrigin(parent);
}

void MoveChildrenBy(const wxPoint& delta)
{
    if (delta == wxPoint(0, 0))
        return;
    for (wxWindow* child : OpenChildren) {
        auto* frame = wxDynamicCast(child, wxTopLevelWindow);
        if (!frame || frame->IsBeingDeleted() || frame->IsIconized() || !frame->IsShownOnScreen())
            continue;
        const wxPoint at = frame->ClientToScreen(wxPoint(0, 0)) + delta;
        const wxSize size = frame->GetClientSize();
        const WindowRect r = KeepOnScreen({at.x, at.y, size.x, size.y}, ScreenOf(at));
        frame->Move(r.x, r.y, wxSIZE_FORCE);
    }
}

void NoteChildPlaces()
{
    for (wxWindow* child : OpenChildren)
        if (auto* placed = dynamic_cast<PlacedChild*>(child))
            placed->NotePlace();
}

void PutChildrenAtTheirPlaces()
{
    for (wxWindow* child : OpenChildren) {
        auto* placed = dynamic_cast<PlacedChild*>(child);
        auto* frame = wxDynamicCast(child, wxTopLevelWindow);
        if (placed && frame && !frame->IsBeingDeleted() && !frame->IsIconized())
            placed->PutAtPlace();
    }
}

namespace {

gboolean RaiseOnMap(GtkWidget* widget, GdkEvent*, gpointer)
{
    if (GdkWindow* gdkWindow = gtk_widget_get_window(widget))
        gdk_window_raise(gdkWindow);
    return FALSE;
}

}  // namespace

void RaiseWhenShown(wxWindow* window)
{
    // A window shown without taking the focus is stacked below the active
    // one by some window managers: it is raised once it is on the screen.
    if (GtkWidget* widget = window ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr)
        g_signal_connect(widget, "map-event", G_CALLBACK(RaiseOnMap), nullptr);
}

void RaiseWithoutFocus(wxWindow* window)
{
    if (!window || !window->IsShown() || window->IsBeingDeleted())
        return;
    // The toolkit's Raise also activates the window, which would take the
    // keyboard out of the entry fields.
    if (GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle()))
        if (GdkWindow* gdkWindow = gtk_widget_get_window(widget))
            gdk_window_raise(gdkWindow);
}

void RaiseChildren()
{
    for (wxWindow* child : OpenChildren)
        RaiseWithoutFocus(child);
}

bool ChildrenBehind(wxWindow* mainWindow)
{
    GtkWidget* mainWidget = mainWindow ? static_cast<GtkWidget*>(mainWindow->GetHandle()) : nullptr;
    GdkWindow* mainGdk = mainWidget ? gtk_widget_get_window(mainWidget) : nullptr;
    GdkScreen* screen = gdk_screen_get_default();
    if (!mainGdk || !screen || !GDK_IS_X11_WINDOW(mainGdk))
        return false;
    const XID mainId = gdk_x11_window_get_xid(mainGdk);
    // The window manager's stacking order, bottom first.
    GList* stack = gdk_screen_get_window_stack(screen);
    bool mainSeen = false, behind = false;
    for (GList* item = stack; item; item = item->next) {
        auto* window = static_cast<GdkWindow*>(item->data);
        const XID id = GDK_IS_X11_WINDOW(window) ? gdk_x11_window_get_xid(window) : 0;
        if (id == mainId) {
            mainSeen = true;
            continue;
        }
        if (!mainSeen)
            for (wxWindow* child : OpenChildren) {
                GtkWidget* widget = child && child->IsShown() ? static_cast<GtkWidget*>(child->GetHandle()) : nullptr;
                GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
                if (gdkWindow && GDK_IS_X11_WINDOW(gdkWindow) && gdk_x11_window_get_xid(gdkWindow) == id)
                    behind = true;
            }
    }
    g_list_free_full(stack, g_object_unref);
    return mainSeen && behind;
}
