#include "platform/core/UserInterface.h"

#include <algorithm>
#include <charconv>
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
    std::unique_ptr<IWaitWindow> CreateWaitWindow() override {
        return std::make_unique<CHeadlessWaitWindow>();
    }
    int PumpWaitMessages() override { return 0; }
};

CHeadlessUserInterface g_headless;
std::unique_ptr<IWaitWindow> g_pWaitDialog;

} // namespace

std::wstring FormatTwoNumbers(const std::wstring& format, int first, int second) {
    std::wstring out;
    // Room for the format and two numbers of any width but a very wide one, so that the text is
    // built in one block.
    out.reserve(format.size() + 24);
    int used = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool left = false;
        bool zero = false;
        while (j < format.size() && (format[j] == L'-' || format[j] == L'0' || format[j] == L' ')) {
            left = left || format[j] == L'-';
            zero = zero || format[j] == L'0';
            ++j;
        }
        std::size_t width = 0;
        while (j < format.size() && format[j] >= L'0' && format[j] <= L'9' && width < 64)
            width = width * 10 + static_cast<std::size_t>(format[j++] - L'0');
        if (j >= format.size() || (format[j] != L'i' && format[j] != L'd') || used >= 2) {
            out += format[i];
            continue;
        }
        // Written through to_chars: the wide formatting of the library costs ten times as much,
        // and the progress texts of an import come here thousands of times.
        char digits[16];
        const char* end = std::to_chars(digits, digits + sizeof digits, used == 0 ? first : second).ptr;
        const char* text = digits;
        const auto length = static_cast<std::size_t>(end - digits);
        const std::size_t pad = length < width ? width - length : 0;
        ++used;
        if (!left && zero) {
            // Zeros go after the sign.
            if (*text == '-')
                out += static_cast<wchar_t>(*text++);
            out.append(pad, L'0');
        } else if (!left) {
            out.append(pad, L' ');
        }
        for (; text != end; ++text)
            out += static_cast<wchar_t>(*text);
        if (left)
            out.append(pad, L' ');
        i = j;
    }
    return out;
}

IUserInterface& GetUserInterface() {
    IUserInterface* ui = TRegistry<IUserInterface>::Get();
    return ui ? *ui : g_headless;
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

IWaitWindow* GetWaitDialog() {
    return g_pWaitDialog.get();
}

int PumpWaitMessages() {
    // Paint handlers dispatched by the pump may step progress themselves.
    static bool s_bPumping = false;
    if (s_bPumping)
        return 0;
    // Cleared also when the pump throws: a run that fails inside it must not leave every later
    // pump of the process doing nothing.
    struct PumpingMark {
        PumpingMark() { s_bPumping = true; }
        ~PumpingMark() { s_bPumping = false; }
        PumpingMark(const PumpingMark&) = delete;
        PumpingMark& operator=(const PumpingMark&) = delete;
    } pumping;
    GetUserInterface().PumpWaitMessages();
    return 0;
}

bool IsProgressTextDue(int position, int maximum) {
    if (position <= 1 || position >= maximum)
        return true;
    const int stride = maximum / kProgressTextsPerPass;
    return stride <= 1 || position % stride == 0;
}

int ProgressStep(IWaitWindow* wait, int position, int maximum, const std::wstring& caption,
                 const wchar_t* countFormat) {
    if (!wait)
        return 0;
    if (countFormat && *countFormat && IsProgressTextDue(position, maximum))
        wait->SetDetailText(caption + L" " + FormatTwoNumbers(std::wstring(countFormat), position, maximum));
    wait->SetPos(std::min(position, maximum));
    return PumpWaitMessages();
}

void Progress::Step() const {
    if (!wait)
        return;
    int position = 1;
    if (counter)
        position = ++*counter;
    ProgressStep(wait, position, total, caption, countFormat);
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
