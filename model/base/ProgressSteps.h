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
