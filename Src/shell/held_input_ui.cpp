#include "shell/held_input_ui.h"

#include <wx/app.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <vector>

struct HeldInput::State {
    std::vector<GdkWindow*> before;  // the top-level windows there before the wait (referenced)
    GdkWindow* notice = nullptr;
    GdkWindow* keyboard = nullptr;   // the top-level window that had the keyboard (referenced)
    std::vector<GdkEvent*> kept;     // copies, in the order they came
};

namespace {

enum class InputKind { Key, Click, Close, Other };

InputKind KindOf(const GdkEvent* event)
{
    switch (event->type) {
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
        return InputKind::Key;
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_SCROLL:
    case GDK_TOUCH_BEGIN:
    case GDK_TOUCH_UPDATE:
    case GDK_TOUCH_END:
    case GDK_TOUCH_CANCEL:
    case GDK_TOUCHPAD_SWIPE:
    case GDK_TOUCHPAD_PINCH:
        return InputKind::Click;
    case GDK_DELETE:
        return InputKind::Close;
    default:
        return InputKind::Other;
    }
}

// True when the event was kept or dropped; false when it goes to the
// windows now.
bool Hold(HeldInput::State& state, const GdkEvent* event)
{
    const InputKind kind = KindOf(event);
    if (kind == InputKind::Other || !event->any.window)
        return false;
    GdkWindow* top = gdk_window_get_toplevel(event->any.window);
    const bool toNotice = top == state.notice;
    const bool toOldWindow = std::find(state.before.begin(), state.before.end(), top) != state.before.end();
    switch (kind) {
    case InputKind::Key: {
        if (!toOldWindow && !toNotice)
            return false;  // a window of the wait's own (a question) takes its keys
        GdkEvent* copy = gdk_event_copy(event);
        if (toNotice && state.keyboard) {
            // Typed after a click on the notice: meant for the window the
            // operator was typing in.
            g_object_unref(copy->key.window);
            copy->key.window = static_cast<GdkWindow*>(g_object_ref(state.keyboard));
        }
        state.kept.push_back(copy);
        return true;
    }
    case InputKind::Close:
        if (!toOldWindow)
            return false;
        state.kept.push_back(gdk_event_copy(event));  // the window closes after the action
        return true;
    case InputKind::Click:
        return toOldWindow;  // dropped: the action under way is not to be joined by another
    case InputKind::Other:
        break;
    }
    return false;
}

extern "C" void HoldingHandler(GdkEvent* event, gpointer data)
{
    if (!Hold(*static_cast<HeldInput::State*>(data), event))
        gtk_main_do_event(event);
}

void HandOnToTheToolkit()
{
    gdk_event_handler_set(reinterpret_cast<GdkEventFunc>(reinterpret_cast<void (*)()>(gtk_main_do_event)), nullptr,
                          nullptr);
}

}  // namespace

HeldInput::HeldInput(wxWindow* notice) : state_(std::make_unique<State>())
{
    if (notice && notice->GetHandle())
        state_->notice = gtk_widget_get_window(notice->GetHandle());
    GList* tops = gtk_window_list_toplevels();
    for (GList* at = tops; at; at = at->next) {
        GtkWidget* widget = static_cast<GtkWidget*>(at->data);
        GdkWindow* window = gtk_widget_get_window(widget);
        if (!window || window == state_->notice)
            continue;
        state_->before.push_back(static_cast<GdkWindow*>(g_object_ref(window)));
        if (!state_->keyboard && gtk_window_is_active(GTK_WINDOW(widget)))
            state_->keyboard = static_cast<GdkWindow*>(g_object_ref(window));
    }
    g_list_free(tops);
    if (!state_->keyboard && wxTheApp && wxTheApp->GetTopWindow() && wxTheApp->GetTopWindow()->GetHandle()) {
        if (GdkWindow* main = gtk_widget_get_window(wxTheApp->GetTopWindow()->GetHandle()))
            state_->keyboard = static_cast<GdkWindow*>(g_object_ref(main));
    }
    gdk_event_handler_set(HoldingHandler, state_.get(), nullptr);
}

HeldInput::~HeldInput()
{
    HandOnToTheToolkit();
    // What came after the last round of Serve is still queued: the kept
    // keys go back in front of it.
    GdkDisplay* display = gdk_display_get_default();
    std::vector<GdkEvent*> later;
    if (display) {
        while (GdkEvent* event = gdk_display_get_event(display)) {
            if (Hold(*state_, event))
                gdk_event_free(event);
            else
                later.push_back(event);
        }
    }
    for (std::vector<GdkEvent*>* events : {&state_->kept, &later}) {
        for (GdkEvent* event : *events) {
            if (display)
                gdk_display_put_event(display, event);  // puts a copy at the end of the queue
            gdk_event_free(event);
        }
    }
    for (GdkWindow* window : state_->before)
        g_object_unref(window);
    if (state_->keyboard)
        g_object_unref(state_->keyboard);
}

void HeldInput::Serve()
{
    wxApp* app = wxTheApp;
    if (!app)
        return;
    // Bounded, so that the wait goes on even when events keep coming.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    for (int round = 0; round < 1000 && app->EventsPending() && std::chrono::steady_clock::now() < until; ++round) {
        // A handler that yields puts the toolkit's own handler back.
        gdk_event_handler_set(HoldingHandler, state_.get(), nullptr);
        gtk_main_iteration_do(FALSE);
    }
    gdk_event_handler_set(HoldingHandler, state_.get(), nullptr);
    // As a yield does: the events queued by the program, then idle time.
    app->ProcessPendingEvents();
    app->ProcessIdle();
}
