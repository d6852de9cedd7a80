/*
 * Stands in for the real user interface by writing calls into public logs that a test reads
 * afterwards. Message boxes are logged, then answered from the queue or by a default. Each wait
 * window gets its own entry in waits and writes to it by index, so the windows must not outlive
 * the interface object.
 */
#include "tests/support/RecordingUserInterface.h"

#include <algorithm>

namespace {

class RecordingWaitWindow : public IWaitWindow {
public:
    RecordingWaitWindow(std::vector<RecordingUserInterface::WaitLog>& logs, size_t index)
        : m_logs(logs), m_index(index) {}
    void CreateAndShow() override { Log().shown = true; }
    void SetRange(int min, int max) override {
        Log().rangeMin = min;
        Log().rangeMax = max;
        m_pos = 0;
    }
    int SetPos(int pos) override {
        int previous = m_pos;
        auto& log = Log();
        // While both limits are still -1 no range has been set, and the position is taken as it
        // is.
        m_pos =
            (log.rangeMin == -1 && log.rangeMax == -1) ? pos : std::clamp(pos, log.rangeMin, log.rangeMax);
        log.positions.push_back(m_pos);
        return previous;
    }
    int SetPosToMax() override { return SetPos(Log().rangeMax); }
    void StepIt() override {
        auto& log = Log();
        int n = m_pos + 1;
        // A step past one end carries its excess over to the other: in a range of 0 to 10,
        // stepping from 10 gives 0 + (11 - 10) = 1.
        if (n < log.rangeMin)
            m_pos = log.rangeMax - (log.rangeMin - n);
        else if (n > log.rangeMax)
            m_pos = log.rangeMin + (n - log.rangeMax);
        else
            m_pos = n;
        log.positions.push_back(m_pos);
    }
    int GetPos() const override { return m_pos; }
    void SetMessage(const std::wstring& text) override { Log().messages.push_back(text); }
    void SetDetailText(const std::wstring& text) override {
        Log().details.push_back(text);
        Log().detailHidden = false;
    }
    void HideDetailText() override { Log().detailHidden = true; }

private:
    // Looked up on each call because creating another wait window can reallocate the vector, which
    // would invalidate a stored reference.
    RecordingUserInterface::WaitLog& Log() const { return m_logs[m_index]; }
    std::vector<RecordingUserInterface::WaitLog>& m_logs;
    size_t m_index;
    int m_pos = 0;
};

} // namespace

RecordingUserInterface::RecordingUserInterface() : m_lent(this) {}

RecordingUserInterface::~RecordingUserInterface() = default;

int RecordingUserInterface::ShowMessageBoxEx(unsigned flags, const std::wstring& text,
                                             const std::wstring& caption) {
    messages.push_back({flags, text, caption});
    if (!m_answers.empty()) {
        int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // The mask drops icon and default-button bits, so MB_YESNO with an icon still matches.
    switch (flags & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

std::unique_ptr<IWaitWindow> RecordingUserInterface::CreateWaitWindow() {
    waits.emplace_back();
    return std::make_unique<RecordingWaitWindow>(waits, waits.size() - 1);
}

int RecordingUserInterface::PumpWaitMessages() {
    ++pumps;
    return 0;
}
