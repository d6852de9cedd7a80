#pragma once
// Mouse and key input as a user gives it: the X server is told to make the events (XTest), so
// they reach the program through the toolkit's own event loop, exactly as the events of a real
// mouse and keyboard do. Used from any one thread, with a display connection of its own.

// Xlib's header stays out: its macros clash with the program's names.
struct _XDisplay;

class CXTestInput {
public:
    // Opens the display of $DISPLAY; Ok() tells whether that worked and XTest is there.
    CXTestInput();
    ~CXTestInput();
    CXTestInput(const CXTestInput&) = delete;
    CXTestInput& operator=(const CXTestInput&) = delete;
    bool Ok() const { return m_display != nullptr; }

    // Each call returns once the server has made the events (they then wait for the program).
    void MoveTo(int x, int y);
    // Button 1 left, 3 right; 4 and 5 are one notch of the wheel up and down.
    void Click(int button = 1);
    void DoubleClick();
    void Press(int button);
    void Release(int button);
    void Wheel(int notches, bool down);
    // A key by its X key symbol (XK_Home, XK_Next, ...), with Ctrl held when asked.
    void Key(unsigned long keysym, bool control = false);

private:
    void KeyEvent(unsigned long keysym, bool down);
    void Sync();

    _XDisplay* m_display = nullptr;
};
