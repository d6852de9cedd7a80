#pragma once
// The user interface that the lower layers reach through IUserInterface: the program's message
// box, the wait window and the message pump of long operations.

#include <wx/font.h>

#include "platform/core/Registry.h"
#include "platform/core/UserInterface.h"
#include "platform/image/CThumbnailCache.h"

#include <array>
#include <chrono>
#include <memory>

class CToolTipHeaderCtrl;
class IPictureFileDecoder;

class CWxUserInterface : public IUserInterface {
public:
    int ShowMessageBoxEx(unsigned flags, const std::wstring& text, const std::wstring& caption) override;
    // A CDlgWait for the main window, not yet shown.
    std::unique_ptr<IWaitWindow> CreateWaitWindow() override;
    // Repaints what needs it and throws away the keyboard and mouse input that arrived meanwhile,
    // so nothing typed or clicked acts on half-changed data; never waits for input.
    int PumpWaitMessages() override;

private:
    // When the pump last ran.
    std::chrono::nanoseconds m_lastPump{};
};

// What the toolkit lends the program from the start of its user interface to its end: the wx
// user interface and the toolkit's picture decoder (lent to the layers below), the display
// scale, the four global fonts, the picture tooltip the person lists share and the thumbnails the
// windows share (made on worker threads of their own). The application
// (and each test program) holds the one run; it is registered for as long as it lives, so the
// free functions of DisplayScale.h, Fonts.h and the lists reach it without a global of their own.
// Made and ended on the user-interface thread.
class CUserInterfaceRun {
public:
    // Stores the display scale, creates the global fonts and lends the wx user interface and the
    // picture decoder.
    CUserInterfaceRun();
    // Closes the global wait window, stops the thumbnail workers (they may be reading a picture
    // through the toolkit), withdraws what was lent and deletes the fonts.
    ~CUserInterfaceRun();
    CUserInterfaceRun(const CUserInterfaceRun&) = delete;
    CUserInterfaceRun& operator=(const CUserInterfaceRun&) = delete;

    // The run now; null before the user interface starts and after it ends.
    static CUserInterfaceRun* Current() { return TRegistry<CUserInterfaceRun>::Get(); }

    // The screen's dots per inch divided by 96, read at the start.
    double DisplayScale() const { return m_dDisplayScale; }
    // A factor of the caller's choice (tests); values of 0 or less store 1.0.
    void SetDisplayScale(double factor) { m_dDisplayScale = factor > 0.0 ? factor : 1.0; }

    // The global font of the index (1 bold, 2 italic, 3 bold italic, else normal); null when the
    // toolkit could not make it.
    wxFont* GlobalFont(int index) const;
    // The character height of the global fonts in pixels.
    int GlobalFontHeight() const { return m_nGlobalFontHeight; }

    // The picture tooltip of the person lists, made when the first list asks for it and kept
    // until the run ends.
    CToolTipHeaderCtrl& SharedListHeader();
    // The thumbnails the windows share; its workers start with the first request and end with
    // the run.
    CThumbnailCache& Thumbnails() { return m_thumbnails; }

private:
    double m_dDisplayScale = 1.0;
    std::array<std::unique_ptr<wxFont>, 4> m_fonts;
    int m_nGlobalFontHeight = 0;
    std::unique_ptr<CToolTipHeaderCtrl> m_pListHeader;
    CThumbnailCache m_thumbnails;
    CWxUserInterface m_userInterface;
    // Withdrawn in reverse order: this run first, then the user interface, then the decoder.
    TScopedRegistration<IPictureFileDecoder> m_lendDecoder;
    TScopedRegistration<IUserInterface> m_lendUserInterface;
    TScopedRegistration<CUserInterfaceRun> m_lendRun;
};

// The start of the user interface: the run, which the caller holds until the user interface ends.
std::unique_ptr<CUserInterfaceRun> StartUserInterface();
