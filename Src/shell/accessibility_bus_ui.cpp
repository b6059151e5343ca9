/*
 * Looks up one property on the X root window in the constructor and keeps the answer, with the
 * connection, until destruction.
 */
#include "shell/accessibility_bus_ui.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

DisplayBusProbe::DisplayBusProbe()
{
    Display* display = XOpenDisplay(nullptr);
    display_ = display;
    if (!display)
        return;
    // An atom no client has made names no property either.
    const Atom name = XInternAtom(display, "AT_SPI_BUS", True);
    if (name == None) {
        announces_ = false;
        return;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), name, 0, 1024, False,
                                          AnyPropertyType, &type, &format, &items, &after, &value);
    // A missing property still returns Success, with type None; only that pair counts as no bus,
    // while a failed request leaves the answer true.
    announces_ = status != Success || type != None;
    if (value)
        XFree(value);
}

DisplayBusProbe::~DisplayBusProbe()
{
    if (display_)
        XCloseDisplay(static_cast<Display*>(display_));
}
