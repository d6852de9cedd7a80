#pragma once
// The user interface that the lower layers reach through IUserInterface: the program's message
// box, the wait window and the message pump of long operations.

#include "platform/core/UserInterface.h"

class CWxUserInterface : public IUserInterface {
public:
    int ShowMessageBoxEx(unsigned flags, const std::wstring& text, const std::wstring& caption) override;
    // A CDlgWait for the main window, not yet shown.
    std::unique_ptr<IWaitWindow> CreateWaitWindow() override;
    // Repaints what needs it and throws away the keyboard and mouse input that arrived meanwhile,
    // so nothing typed or clicked acts on half-changed data; never waits for input.
    int PumpWaitMessages() override;
};

// Start-up of the user interface: stores the display scale, creates the global fonts, installs the
// toolkit's picture decoder and the wx user interface. EndUserInterface closes the global wait
// window, restores the headless interface and deletes the fonts.
void StartUserInterface();
void EndUserInterface();
