// Key presses of the X server made on a connection of their own, as the
// desktop's typing tools make them: a benchmark's operator types with them
// from a thread of its own, at a person's pace, while the program's main
// loop goes on with whatever it does.
#pragma once

class XKeyboard {
public:
    XKeyboard();  // on the display named by DISPLAY
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    bool IsOpen() const { return display_ != nullptr; }
    // Moves the pointer to (x, y) of the screen and gives the top-level
    // window under it the keyboard.
    void FocusWindowAt(int x, int y);
    // Presses and releases one key: a letter (upper case with Shift), a
    // digit, '\t' (Tab), '\n' (Enter) or '\x1b' (Esc).
    void Press(char key);

private:
    struct _XDisplay* display_ = nullptr;
};
