#pragma once
// The user-interface seam: what the non-GUI layers (platform, model, gedcom) need of the
// user interface. The application installs the wxWidgets implementation at start; tests
// install a recording one. Nothing below the GUI folders includes wxWidgets.

#include "platform/core/Registry.h"

#include <memory>
#include <string>
#include <utility>

// Message-box flags and results, with the platform's usual values.
enum : unsigned {
    MB_OK = 0x00000000,
    MB_OKCANCEL = 0x00000001,
    MB_ABORTRETRYIGNORE = 0x00000002,
    MB_YESNOCANCEL = 0x00000003,
    MB_YESNO = 0x00000004,
    MB_RETRYCANCEL = 0x00000005,
    MB_ICONHAND = 0x00000010,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONQUESTION = 0x00000020,
    MB_ICONEXCLAMATION = 0x00000030,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONASTERISK = 0x00000040,
    MB_ICONINFORMATION = MB_ICONASTERISK,
    MB_DEFBUTTON2 = 0x00000100,
    MB_SYSTEMMODAL = 0x00001000,
    MB_SETFOREGROUND = 0x00010000,
    MB_TOPMOST = 0x00040000,
    MB_TYPEMASK = 0x0000000F,
    MB_ICONMASK = 0x000000F0,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// A wait window with message, detail line and progress bar. The GUI implements it with a
// modeless dialog; the recording implementation of the tests keeps the calls.
class IWaitWindow {
public:
    virtual ~IWaitWindow() = default;
    // Shows the window; range, texts and the hidden detail given before apply now.
    virtual void CreateAndShow() = 0;
    // min and max both -1: no range, the bar is hidden.
    virtual void SetRange(int min, int max) = 0;
    // Sets the position (clamped to the range); returns the previous one.
    virtual int SetPos(int pos) = 0;
    virtual int SetPosToMax() = 0;
    // Advances one step, wrapping around within the range.
    virtual void StepIt() = 0;
    virtual int GetPos() const = 0;
    virtual void SetMessage(const std::wstring& text) = 0;
    virtual void SetDetailText(const std::wstring& text) = 0;
    virtual void HideDetailText() = 0;
};

// What the user interface offers the lower layers.
class IUserInterface {
public:
    virtual ~IUserInterface() = default;
    // Shows a message box with the given flags (MB_*) and returns the button pressed (ID*).
    virtual int ShowMessageBoxEx(unsigned flags, const std::wstring& text, const std::wstring& caption) = 0;
    // A new wait window, not yet shown; the caller owns it.
    virtual std::unique_ptr<IWaitWindow> CreateWaitWindow() = 0;
    // Lets windows repaint and discards pending keyboard and mouse input; never blocks.
    virtual int PumpWaitMessages() = 0;
};

// The user interface lent now (TScopedRegistration<IUserInterface>); a headless one that
// answers every question with its safe default (OK, No, Cancel) when none is. Never null.
IUserInterface& GetUserInterface();

// The global wait window (GEDCOM runs and some document commands).
IWaitWindow* ShowWaitDialog();
bool CloseWaitDialog();
IWaitWindow* GetWaitDialog();

int PumpWaitMessages();

// The progress of a long operation made of several passes, such as the load or the save of the
// tables of a family: the wait window (may be null: no progress is shown), the step counter
// that the passes share (may be null), its maximum, and the caption and count format of the
// detail line (see ProgressStep).
struct Progress {
    Progress(IWaitWindow* waitWindow = nullptr, int* stepCounter = nullptr, int maximum = 0,
             std::wstring detailCaption = std::wstring(), const wchar_t* detailFormat = nullptr)
        : wait(waitWindow), counter(stepCounter), total(maximum), caption(std::move(detailCaption)),
          countFormat(detailFormat) {}

    IWaitWindow* wait;
    int* counter;
    int total;
    std::wstring caption;
    const wchar_t* countFormat;
    // One step: the counter advances and the window shows it (nothing without a window).
    void Step() const;
};

// Progress helpers for long operations; each accepts a null window and then does nothing.
// countFormat has two %i places (position, maximum); null or empty leaves the detail line.
int ProgressStep(IWaitWindow* wait, int position, int maximum, const std::wstring& caption,
                 const wchar_t* countFormat);
void ProgressStepIt(IWaitWindow* wait);
// Fills a count format with two numbers. Only %i and %d (with flags and a width) and %% are
// conversions; anything else is copied, so a format from the localisation file can never
// read what is not there.
std::wstring FormatTwoNumbers(const std::wstring& format, int first, int second);
// Whether a count line "position of maximum" is worth writing: the first and the last position
// and about five hundred between them. A line per record would cost more than the work on a
// family of a hundred thousand persons, and nobody can read it at that pace.
bool IsProgressTextDue(int position, int maximum);
constexpr int kProgressTextsPerPass = 500;
void ProgressComplete(IWaitWindow* wait);
