/*
 * Sends synthetic pointer moves and key strokes to the X server through the XTEST extension, over
 * a private display connection. FocusWindowAt comes before Press, since the server delivers fake
 * keys to whichever window holds the focus. Without a display both return at once.
 */
#include "x_keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

XKeyboard::XKeyboard() : display_(XOpenDisplay(nullptr)) {}

XKeyboard::~XKeyboard()
{
    if (display_)
        XCloseDisplay(display_);
}

void XKeyboard::FocusWindowAt(int x, int y)
{
    if (!display_)
        return;
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    // No child under the pointer leaves the focus where it was.
    if (child)
        XSetInputFocus(display_, child, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

void XKeyboard::Press(char key)
{
    if (!display_)
        return;
    KeySym symbol = NoSymbol;
    bool shift = false;
    if (key >= 'A' && key <= 'Z') {
        // Letter keysyms are consecutive: 'C' gives XK_a + 2, which is XK_c, and Shift makes it
        // upper case.
        symbol = XK_a + (key - 'A');
        shift = true;
    } else if (key >= 'a' && key <= 'z') {
        symbol = XK_a + (key - 'a');
    } else if (key >= '0' && key <= '9') {
        symbol = XK_0 + (key - '0');
    } else if (key == '\t') {
        symbol = XK_Tab;
    } else if (key == '\n') {
        symbol = XK_Return;
    } else if (key == '\x1b') {
        symbol = XK_Escape;
    }
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    // Zero means that no key of the current layout carries the symbol.
    if (code == 0)
        return;
    const KeyCode shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
    if (shift)
        XTestFakeKeyEvent(display_, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(display_, shiftCode, False, CurrentTime);
    XFlush(display_);
}
