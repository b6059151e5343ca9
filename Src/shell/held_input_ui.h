// The operator's input while the main thread waits in the middle of an
// action (another station holds the shared log): the windows go on being
// drawn and the wait notice takes the mouse, but no key reaches a window
// before the action is done.  Every key typed meanwhile is kept, and given
// back in the order typed once the wait is over, so that each one goes to
// the field it would have reached with no wait (after the action has moved
// the focus as it does).  A mouse click into a window that was there before
// the wait is ignored; a window that comes up during the wait (the notice, a
// question) takes clicks and keys as usual.
#pragma once

#include <memory>

class wxWindow;

class HeldInput {
public:
    // Starts holding.  `notice` is the wait notice: it takes the mouse, and
    // the keys that come to it (it gets the keyboard when it is clicked) are
    // kept for the window that had the keyboard before.
    explicit HeldInput(wxWindow* notice);
    // Stops holding and gives the kept keys back, before any input that
    // comes after them.
    ~HeldInput();
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    // Handles what came meanwhile: draws the windows, runs the notice's
    // Cancel, keeps the keys and drops the clicks.
    void Serve();

    struct State;

private:
    std::unique_ptr<State> state_;
};
