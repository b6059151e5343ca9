#include "shell/child_place_ui.h"

#include "contests/entry_screen_ui.h"
#include "core/frame_layout.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <wx/accel.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/modalhook.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

bool IsOnScreen(wxWindow* window)
{
    // The toolkit counts a window as shown before the X server has mapped
    // it; its screen position is known only once it is mapped.
    GtkWidget* widget = window ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
    return widget && window->IsShownOnScreen() && gtk_widget_get_mapped(widget);
}

std::vector<wxWindow*> OpenChildren;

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
// area on each side, from the window's real geometry on the screen; nothing
// while the window is not on the screen.
FrameBorders BordersOf(wxWindow* window)
{
    if (!IsOnScreen(window))
        return {};
    GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow)
        return {};
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gdkWindow, &frame);
    int x = 0, y = 0;
    gdk_window_get_origin(gdkWindow, &x, &y);
    const int w = gdk_window_get_width(gdkWindow), h = gdk_window_get_height(gdkWindow);
    FrameBorders b;
    b.left = std::max(0, x - frame.x);
    b.top = std::max(0, y - frame.y);
    b.right = std::max(0, frame.x + frame.width - (x + w));
    b.bottom = std::max(0, frame.y + frame.height - (y + h));
    return b;
}

// A main window whose client area is smaller than this on a side is being
// mapped by the window manager and has not got its size yet.
constexpr int UnsettledClientSide = 200;

FrameLayout LayoutOf(wxWindow* parent)
{
    int w = 0, h = 0;
    parent->GetClientSize(&w, &h);
    return ComputeFrameLayout(w, h, wxGetDisplaySize().x);
}

}  // namespace

wxPoint LogAreaOrigin(wxWindow* parent)
{
    if (!parent)
        return wxPoint(0, 0);
    const FrameLayout l = LayoutOf(parent);
    const wxPoint inside(l.clientArea.x, l.clientArea.y);
    if (!IsOnScreen(parent))
        return parent->GetPosition() + inside;
    return parent->ClientToScreen(inside);
}

ChildGeometry FitInLogArea(wxWindow* parent, const wxPoint& place, const wxSize& clientSize)
{
    if (!parent)
        return {place, wxRect(place, clientSize)};
    // Until the main window is on the screen with its size, the log area is
    // not known: the child keeps its place and size (the first activation
    // and every new size of the main window fit it in).
    const wxSize parentClient = parent->GetClientSize();
    if (!IsOnScreen(parent) || parentClient.x < UnsettledClientSide || parentClient.y < UnsettledClientSide)
        return {place, wxRect(LogAreaOrigin(parent) + place, clientSize)};
    // A child wears the frame the main window wears.
    const FrameBorders borders = BordersOf(parent);
    const FrameLayout l = LayoutOf(parent);
    const WindowRect fit = FitChildInLogArea({place.x, place.y, clientSize.x, clientSize.y}, borders,
                                             l.clientArea.w, l.clientArea.h);
    const wxPoint at = LogAreaOrigin(parent) + wxPoint(fit.x + borders.left, fit.y + borders.top);
    const WindowRect r = KeepOnScreen({at.x, at.y, fit.w, fit.h}, ScreenOf(at));
    return {wxPoint(fit.x, fit.y), wxRect(r.x, r.y, r.w, r.h)};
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
    const ChildGeometry g = FitInLogArea(parent, place_, size_);
    if (child->GetClientSize() != g.client.GetSize())
        child->SetClientSize(g.client.GetSize());
    child->Move(g.client.GetPosition(), wxSIZE_FORCE);
}

void ChildPlacement::Note(wxWindow* parent, wxWindow* child)
{
    // Read from where the windows really are, while both are on the screen;
    // otherwise the place last put or noted stands.
    if (!IsOnScreen(parent) || !IsOnScreen(child))
        return;
    const FrameBorders borders = BordersOf(parent);
    place_ = child->ClientToScreen(wxPoint(0, 0)) - wxPoint(borders.left, borders.top) - LogAreaOrigin(parent);
    size_ = child->GetClientSize();
}

PlacedChild::PlacedChild(wxWindow* self, const wxPoint& place, const wxSize& size)
    : self_(self), placement_(place, size)
{
    // A window the operator moves or resizes is the active one; the moves
    // that follow the main window go to windows that are not.
    auto noteOperatorsChange = [this](wxEvent& event) {
        event.Skip();
        auto* frame = wxDynamicCast(self_, wxTopLevelWindow);
        if (frame && frame->IsActive())
            NotePlace();
    };
    self_->Bind(wxEVT_MOVE, noteOperatorsChange);
    self_->Bind(wxEVT_SIZE, noteOperatorsChange);
}

void PlacedChild::PutAtPlace()
{
    wxWindow* parent = self_->GetParent();
    if (parent && parent->IsShownOnScreen())
        placement_.PutAt(parent, self_);
}

void PlacedChild::NotePlace() { placement_.Note(self_->GetParent(), self_); }

void NoteChildPlaces()
{
    for (wxWindow* child : OpenChildren)
        if (auto* placed = dynamic_cast<PlacedChild*>(child))
            placed->NotePlace();
}

void TakeFrameKeys(wxWindow* child)
{
    wxAcceleratorEntry keys[3];
    keys[0].Set(wxACCEL_CTRL, WXK_F5, IdAllLogButton);
    keys[1].Set(wxACCEL_CTRL, WXK_F6, IdWorkedListButton);
    keys[2].Set(wxACCEL_CTRL, WXK_F7, IdStatisticsButton);
    child->SetAcceleratorTable(wxAcceleratorTable(3, keys));
    // The command goes to the main window (the child's owner), whose handler
    // opens, focuses or closes the log window as its buttons do.
    child->Bind(
        wxEVT_MENU,
        [child](wxCommandEvent& event) {
            wxWindow* main = child->GetParent();
            if (!main)
                return;
            wxCommandEvent command(wxEVT_MENU, event.GetId());
            command.SetEventObject(main);
            main->GetEventHandler()->ProcessEvent(command);
        },
        IdAllLogButton, IdStatisticsButton);
}

void PlacedChild::TakeKeyboardWhenActive()
{
    wxWindow* self = self_;
    self->CallAfter([self] {
        const wxWindow* focus = wxWindow::FindFocus();
        if (self->IsBeingDeleted() || !self->IsShown() || (focus && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == self))
            return;
        auto* frame = wxDynamicCast(self, wxTopLevelWindow);
        if (frame && frame->IsActive())
            self->SetFocus();  // the first control that takes the focus
    });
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

// The main window: dialogs open in its middle, and it waits while one is open.
wxWeakRef<wxTopLevelWindow> MainWindow;
// The modal dialogs on the screen, the newest (the one in front) last.
std::vector<wxDialog*> openDialogs;
// Their sizes when they were shown.
std::map<wxDialog*, wxSize> dialogSizes;
// The control that had the keyboard when each dialog opened.
std::map<wxDialog*, wxWeakRef<wxWindow>> focusBefore;

bool DialogOpen() { return !openDialogs.empty(); }

// Puts the newest dialog in front of every window of the program.
void RaiseNewestDialog()
{
    if (DialogOpen())
        RaiseWithoutFocus(openDialogs.back());
}

gboolean RaiseOnMap(GtkWidget* widget, GdkEvent*, gpointer)
{
    // A window that comes on the screen while a dialog is open stays behind
    // the dialog, which the window manager may have put below it.
    if (DialogOpen()) {
        RaiseNewestDialog();
        return FALSE;
    }
    if (GdkWindow* gdkWindow = gtk_widget_get_window(widget))
        gdk_window_raise(gdkWindow);
    return FALSE;
}

// A dialog on the screen comes in front of the child windows with the
// keyboard: asked with the time of the X server, so that the window manager
// takes it as the operator's own request.
void PresentNow(GtkWidget* widget)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    if (gdkWindow && GDK_IS_X11_WINDOW(gdkWindow))
        gtk_window_present_with_time(GTK_WINDOW(widget), gdk_x11_get_server_time(gdkWindow));
    else
        gtk_window_present(GTK_WINDOW(widget));
}

// Puts `dialog` in the middle of the main window, kept on the screen: every
// dialog and message box opens there, also one opened over another dialog.
// (Before the main window is shown a dialog keeps its own place.)
void CentreOnMainWindow(wxDialog* dialog, const wxSize& size)
{
    wxTopLevelWindow* main = MainWindow.get();
    if (!dialog || !main || !main->IsShown() || main->IsIconized())
        return;
    // A message box of the toolkit has no window before it is shown; the
    // toolkit centres it on its parent, the main window or the dialog in front.
    if (!dialog->GetHandle())
        return;
    const wxRect m = main->GetScreenRect();
    const wxPoint at(m.x + (m.width - size.x) / 2, m.y + (m.height - size.y) / 2);
    const WindowRect r = KeepOnScreen({at.x, at.y, size.x, size.y}, ScreenOf(at));
    if (dialog->GetPosition() != wxPoint(r.x, r.y))
        dialog->Move(r.x, r.y);
}

// When it comes on the screen the dialog is centred again (a window manager
// may have placed it elsewhere) and put in front.
gboolean PresentOnMap(GtkWidget* widget, GdkEvent*, gpointer data)
{
    // Its size as it was made: the toolkit may have forgotten it by now
    // (it then takes the dialog for a small window at the screen's corner).
    auto* dialog = static_cast<wxDialog*>(data);
    const auto made = dialogSizes.find(dialog);
    CentreOnMainWindow(dialog, made != dialogSizes.end() ? made->second : dialog->GetSize());
    PresentNow(widget);
    return FALSE;
}

// The operator's own input: the mouse's buttons and wheel, the keys, and
// the close box.
bool IsOperatorInput(wxEventType type)
{
    static const wxEventType input[] = {
        wxEVT_LEFT_DOWN,   wxEVT_LEFT_UP,    wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
        wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,  wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
        wxEVT_AUX1_UP,     wxEVT_AUX2_DOWN,  wxEVT_AUX2_UP,     wxEVT_MOUSEWHEEL,  wxEVT_KEY_DOWN,
        wxEVT_KEY_UP,      wxEVT_CHAR,       wxEVT_CHAR_HOOK,   wxEVT_CLOSE_WINDOW,
    };
    return std::find(std::begin(input), std::end(input), type) != std::end(input);
}

// Whether `window` is one that waits while a dialog is open: the main
// window, its child windows, and the dialogs behind the newest one.
bool WaitsForTheDialog(wxWindow* window)
{
    wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
    if (!top || !DialogOpen() || top == openDialogs.back())
        return false;
    if (top == MainWindow.get() || std::find(OpenChildren.begin(), OpenChildren.end(), top) != OpenChildren.end())
        return true;
    return std::find(openDialogs.begin(), openDialogs.end(), top) != openDialogs.end();
}

// While a dialog is open the windows behind it take no input: a click or a
// key there does nothing but bring the dialog to the front again, and their
// close boxes wait.  (The toolkit's modal grab does not hold once the
// window manager gives such a window the keyboard.)
class DialogHold : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        if (!DialogOpen() || !IsOperatorInput(event.GetEventType()))
            return Event_Skip;
        if (!WaitsForTheDialog(wxDynamicCast(event.GetEventObject(), wxWindow)))
            return Event_Skip;
        if (event.GetEventType() == wxEVT_CLOSE_WINDOW) {
            auto& close = static_cast<wxCloseEvent&>(event);
            if (!close.CanVeto())
                return Event_Skip;
            close.Veto();
        }
        if (event.GetEventType() == wxEVT_LEFT_DOWN || event.GetEventType() == wxEVT_RIGHT_DOWN ||
            event.GetEventType() == wxEVT_MIDDLE_DOWN || event.GetEventType() == wxEVT_CLOSE_WINDOW) {
            wxDialog* newest = openDialogs.back();
            newest->CallAfter([newest] {
                if (!openDialogs.empty() && openDialogs.back() == newest)
                    if (GtkWidget* widget = static_cast<GtkWidget*>(newest->GetHandle()))
                        PresentNow(widget);
            });
        }
        return Event_Processed;
    }
};

// The newest dialog takes the keyboard back, in the control that had it, or
// else in the one it had last or its first control: its keys (Esc among
// them) work at once, without a click.  When the dialog over it closes, and
// when it comes back in front after the operator went to a log window.
void GiveKeyboardBack(wxDialog* dialog, const wxWeakRef<wxWindow>& focus)
{
    dialog->CallAfter([dialog, focus] {
        if (openDialogs.empty() || openDialogs.back() != dialog || !dialog->IsShown())
            return;
        wxWindow* now = wxWindow::FindFocus();
        GtkWidget* widget = static_cast<GtkWidget*>(dialog->GetHandle());
        const bool lost = !now || wxGetTopLevelParent(now) != dialog ||
                          (widget && GTK_IS_WINDOW(widget) && !gtk_window_get_focus(GTK_WINDOW(widget)));
        wxWindow* control = focus.get();
        if (control && wxGetTopLevelParent(control) == dialog && control->IsShownOnScreen() && control->IsEnabled())
            control->SetFocus();
        else if (lost && !(widget && GTK_IS_DIALOG(widget)))
            // The toolkit's own dialogs (folder and file choosers, message
            // boxes) have no control of ours: they keep their keyboard
            // themselves.
            dialog->SetFocus();
    });
}

gboolean KeyboardBackOnFocusIn(GtkWidget*, GdkEvent*, gpointer data)
{
    GiveKeyboardBack(static_cast<wxDialog*>(data), wxWeakRef<wxWindow>());
    return FALSE;
}

class DialogWatch : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        openDialogs.push_back(dialog);
        focusBefore[dialog] = wxWindow::FindFocus();
        if (dialog) {
            dialogSizes[dialog] = dialog->GetSize();
            CentreOnMainWindow(dialog, dialog->GetSize());
        }
        // Dialogs of the toolkit that make their window only when shown
        // (message boxes) are put in front by the toolkit itself.
        if (GtkWidget* widget = dialog ? static_cast<GtkWidget*>(dialog->GetHandle()) : nullptr)
            if (GTK_IS_WINDOW(widget)) {
                g_signal_connect(widget, "map-event", G_CALLBACK(PresentOnMap), dialog);
                g_signal_connect(widget, "focus-in-event", G_CALLBACK(KeyboardBackOnFocusIn), dialog);
                // While it is open the window manager keeps it above the
                // log windows, also when the operator clicks one of them.
                gtk_window_set_keep_above(GTK_WINDOW(widget), TRUE);
            }
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        const auto at = std::find(openDialogs.begin(), openDialogs.end(), dialog);
        if (at != openDialogs.end())
            openDialogs.erase(at);
        dialogSizes.erase(dialog);
        if (GtkWidget* widget = dialog ? static_cast<GtkWidget*>(dialog->GetHandle()) : nullptr) {
            g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(PresentOnMap), dialog);
            g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(KeyboardBackOnFocusIn), dialog);
            if (GTK_IS_WINDOW(widget))
                gtk_window_set_keep_above(GTK_WINDOW(widget), FALSE);
        }
        const auto before = focusBefore.find(dialog);
        wxWeakRef<wxWindow> focus = before != focusBefore.end() ? before->second : wxWeakRef<wxWindow>();
        if (before != focusBefore.end())
            focusBefore.erase(before);
        if (DialogOpen())
            GiveKeyboardBack(openDialogs.back(), focus);
    }
};

}  // namespace

void WatchModalDialogs(wxTopLevelWindow* mainWindow)
{
    MainWindow = mainWindow;
    static DialogWatch* watch = nullptr;
    if (!watch) {
        watch = new DialogWatch;
        watch->Register();
        // Kept for the program's life, as the hook is.
        wxEvtHandler::AddFilter(new DialogHold);
    }
}

bool ModalDialogShown() { return DialogOpen(); }

wxWindow* NewestModalDialog() { return DialogOpen() ? openDialogs.back() : nullptr; }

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
    // No window comes in front of an open dialog.
    if (DialogOpen() && window != openDialogs.back())
        return;
    // The toolkit's Raise also activates the window, which would take the
    // keyboard out of the entry fields.
    if (GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle()))
        if (GdkWindow* gdkWindow = gtk_widget_get_window(widget))
            gdk_window_raise(gdkWindow);
}

void RaiseChildren()
{
    if (DialogOpen())
        return;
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
