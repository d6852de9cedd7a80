/*
 * Drives the pointer, buttons and keys of the X server over a private display connection. The
 * input methods queue fake events and end in Sync(), which waits until the server has handled
 * them. They all use m_display unchecked, so Ok() has to be asked first.
 */
#include "bench/support/gui/XTestInput.h"

#include <X11/Xlib.h>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

CXTestInput::CXTestInput() {
    m_display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    // A server without XTest is treated like a failed open: the connection is closed and nulled,
    // which also keeps the destructor from closing it twice.
    if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

CXTestInput::~CXTestInput() {
    if (m_display)
        XCloseDisplay(m_display);
}

void CXTestInput::Sync() {
    XSync(m_display, False);
}

void CXTestInput::MoveTo(int x, int y) {
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    Sync();
}

void CXTestInput::Press(int button) {
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), True, CurrentTime);
    Sync();
}

void CXTestInput::Release(int button) {
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), False, CurrentTime);
    Sync();
}

void CXTestInput::Click(int button) {
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), False, CurrentTime);
    Sync();
}

void CXTestInput::DoubleClick() {
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    }
    Sync();
}

void CXTestInput::Wheel(int notches, bool down) {
    // A notch is one press and release, so Wheel(3, true) clicks button 5 three times; a count of
    // zero or less sends no event.
    const unsigned button = down ? 5 : 4;
    for (int i = 0; i < notches; ++i) {
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    }
    Sync();
}

void CXTestInput::KeyEvent(unsigned long keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    // Key code 0 means that no key of the current keyboard mapping gives this symbol, and the
    // event is skipped.
    if (code != 0)
        XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
}

void CXTestInput::Key(unsigned long keysym, bool control) {
    if (control)
        KeyEvent(XK_Control_L, true);
    KeyEvent(keysym, true);
    KeyEvent(keysym, false);
    if (control)
        KeyEvent(XK_Control_L, false);
    Sync();
}
