#pragma once
// Many steps of a load's or save's progress at once.

#include "platform/core/UserInterface.h"

#include <algorithm>
#include <climits>
#include <cstddef>

// The counter advances by count and the window shows it once (nothing without a window): what a
// pass over records with nothing to do for them would show step by step.
inline void StepProgressBy(const Progress& progress, std::size_t count) {
    if (!progress.wait || count == 0)
        return;
    long long position = static_cast<long long>(count);
    if (progress.counter)
        position = *progress.counter = static_cast<int>(std::min<long long>(*progress.counter + position, INT_MAX));
    ProgressStep(progress.wait, static_cast<int>(std::min<long long>(position, INT_MAX)), progress.total,
                 progress.caption, progress.countFormat);
}

// The steps of a pass that moves the window one step a record (ProgressStepIt), told to the
// window in batches: the window shows its bar and repaints only when it is told and the message
// pump runs, so a batch of records lands where single steps would have put the bar, while a
// pass over a large family spares a call into the window and the pump for each record. Without
// a window it does nothing. What is pending is told at the end.
class CBatchedSteps {
public:
    explicit CBatchedSteps(IWaitWindow* wait) : m_wait(wait) {}
    ~CBatchedSteps() { Flush(); }
    CBatchedSteps(const CBatchedSteps&) = delete;
    CBatchedSteps& operator=(const CBatchedSteps&) = delete;

    // One record's step.
    void Step() {
        if (m_wait && ++m_nPending >= kBatch)
            Flush();
    }
    // A record of a pass that pumps the messages for each record (PumpWaitMessages) without
    // moving the bar.
    void Pump() {
        if (++m_nPumps >= kBatch) {
            m_nPumps = 0;
            PumpWaitMessages();
        }
    }
    void Flush() {
        if (m_nPending == 0)
            return;
        // The bar stays at its end (the window clamps), as single steps leave it.
        m_wait->SetPos(m_wait->GetPos() + m_nPending);
        m_nPending = 0;
        PumpWaitMessages();
    }

private:
    // Far below what the eye sees on a bar of a large family, far above a record's cost.
    static constexpr int kBatch = 256;
    IWaitWindow* m_wait;
    int m_nPending = 0;
    int m_nPumps = 0;
};
