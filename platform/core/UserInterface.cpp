#include "platform/core/UserInterface.h"

#include <algorithm>
#include <iostream>

#include "platform/core/Utf8.h"

namespace {

// A wait window that only keeps its numbers: used when no user interface is installed.
class CHeadlessWaitWindow : public IWaitWindow {
public:
    void CreateAndShow() override {}
    void SetRange(int min, int max) override {
        m_nMin = min;
        m_nMax = max;
        m_nPos = 0;
    }
    int SetPos(int pos) override {
        int previous = m_nPos;
        m_nPos = (m_nMin == -1 && m_nMax == -1) ? pos : std::clamp(pos, std::min(m_nMin, m_nMax), m_nMax);
        return previous;
    }
    int SetPosToMax() override { return SetPos(m_nMax); }
    void StepIt() override {
        int n = m_nPos + 1;
        if (n < m_nMin)
            m_nPos = m_nMax - (m_nMin - n);
        else if (n > m_nMax)
            m_nPos = m_nMin + (n - m_nMax);
        else
            m_nPos = n;
    }
    int GetPos() const override { return m_nPos; }
    void SetMessage(const std::wstring&) override {}
    void SetDetailText(const std::wstring&) override {}
    void HideDetailText() override {}

private:
    int m_nMin = -1;
    int m_nMax = -1;
    int m_nPos = 0;
};

// Without a display nobody can answer: every question gets its safe default, and the
// text goes to the standard error stream so that it is not lost.
class CHeadlessUserInterface : public IUserInterface {
public:
    int ShowMessageBoxEx(unsigned flags, const std::wstring& text, const std::wstring& caption) override {
        std::cerr << ToUtf8(caption) << ": " << ToUtf8(text) << '\n';
        switch (flags & MB_TYPEMASK) {
        case MB_OK:
            return IDOK;
        case MB_YESNO:
            return IDNO;
        default:
            return IDCANCEL;
        }
    }
    std::unique_ptr<IWaitWindow> CreateWaitWindow() override { return std::make_unique<CHeadlessWaitWindow>(); }
    int PumpWaitMessages() override { return 0; }
};

CHeadlessUserInterface g_headless;
IUserInterface* g_pUserInterface = nullptr;
std::unique_ptr<IWaitWindow> g_pWaitDialog;

// The count format comes from the localisation file: only its %i and %d places are
// filled, so that a stray %s can never read an argument that is not there.
std::wstring FormatTwoNumbers(const wchar_t* format, int first, int second) {
    std::wstring out;
    int values[2] = {first, second};
    int used = 0;
    for (const wchar_t* p = format; *p; ++p) {
        if (*p == L'%' && p[1] == L'%') {
            out += L'%';
            ++p;
        } else if (*p == L'%' && (p[1] == L'i' || p[1] == L'd') && used < 2) {
            out += std::to_wstring(values[used++]);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

} // namespace

IUserInterface& GetUserInterface() { return g_pUserInterface ? *g_pUserInterface : g_headless; }

IUserInterface* SetUserInterface(IUserInterface* ui) {
    IUserInterface* previous = g_pUserInterface;
    g_pUserInterface = ui;
    return previous;
}

IWaitWindow* ShowWaitDialog() {
    g_pWaitDialog = GetUserInterface().CreateWaitWindow();
    if (g_pWaitDialog)
        g_pWaitDialog->CreateAndShow();
    return g_pWaitDialog.get();
}

bool CloseWaitDialog() {
    if (!g_pWaitDialog)
        return false;
    g_pWaitDialog.reset();
    return true;
}

IWaitWindow* GetWaitDialog() { return g_pWaitDialog.get(); }

int PumpWaitMessages() {
    // Paint handlers dispatched by the pump may step progress themselves.
    static bool s_bPumping = false;
    if (s_bPumping)
        return 0;
    s_bPumping = true;
    GetUserInterface().PumpWaitMessages();
    s_bPumping = false;
    return 0;
}

int ProgressStep(IWaitWindow* wait, int position, int maximum, const std::wstring& caption,
                 const wchar_t* countFormat) {
    if (!wait)
        return 0;
    if (countFormat && *countFormat)
        wait->SetDetailText(caption + L" " + FormatTwoNumbers(countFormat, position, maximum));
    wait->SetPos(std::min(position, maximum));
    return PumpWaitMessages();
}

void ProgressStepIt(IWaitWindow* wait) {
    if (!wait)
        return;
    wait->StepIt();
    PumpWaitMessages();
}

void ProgressComplete(IWaitWindow* wait) {
    if (!wait)
        return;
    wait->SetPosToMax();
    PumpWaitMessages();
}
