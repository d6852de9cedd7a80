/*
 * Turns a page range into explicit page lists, one list for each run. PrintRuns picks the passes
 * and PrintPageOrder walks the range for one pass, filtering against the limits as it goes.
 */
#include "reports/core/PrintSequence.h"

#include <algorithm>

std::vector<unsigned> PrintPageOrder(const PrintRange& range, int passes, bool reverse, unsigned lastPage) {
    const long minPage = range.minPage;
    // Raised to minPage when smaller, because std::clamp needs its lower bound not above its
    // upper.
    const long maxPage = std::max<long>(range.maxPage, minPage);
    long to = std::clamp<long>(range.to, minPage, maxPage);
    long from = std::clamp<long>(range.from, minPage, maxPage);
    long step = to >= from ? 1 : -1;
    if (passes == AppPrintSettings::OddPages) {
        step *= 2;
        // Both ends move to the wanted parity so that steps of 2 land exactly on end: 2 to 7
        // becomes 3 to 7. For 2 to 2 they become 3 and 1, end is 3, and the list stays empty.
        if (from % 2 == 0)
            from += 1;
        if (to % 2 == 0)
            to -= 1;
    } else if (passes == AppPrintSettings::EvenPages) {
        step *= 2;
        if (from % 2 != 0)
            from += 1;
        if (to % 2 != 0)
            to -= 1;
    }
    if (reverse) {
        step = -step;
        std::swap(from, to);
    }
    const long end = to == 0xFFFF ? 0xFFFF : to + step;
    std::vector<unsigned> pages;
    // The bounds keep a run finite whatever the range holds.
    for (long cur = from, guard = 0; cur != end && guard <= 0x10000; cur += step, ++guard) {
        if (step > 0 && cur > static_cast<long>(lastPage))
            break;
        // A reversed open range counts down from the top, so pages above lastPage are skipped here
        // rather than ending the loop.
        if (cur >= minPage && cur <= maxPage && cur <= static_cast<long>(lastPage))
            pages.push_back(static_cast<unsigned>(cur));
    }
    return pages;
}

std::vector<std::vector<unsigned>> PrintRuns(const PrintRange& range, const AppPrintSettings& settings,
                                             unsigned lastPage, bool toFile) {
    const bool reverse = settings.m_bReverse != 0;
    if (settings.m_nPagePasses == AppPrintSettings::ManualDuplex) {
        if (toFile)
            return {PrintPageOrder(range, AppPrintSettings::AllPages, reverse, lastPage)};
        // Reversal works within each run: pages 1 to 5 give 5, 3, 1 and then 4, 2.
        return {PrintPageOrder(range, AppPrintSettings::OddPages, reverse, lastPage),
                PrintPageOrder(range, AppPrintSettings::EvenPages, reverse, lastPage)};
    }
    return {PrintPageOrder(range, settings.m_nPagePasses, reverse, lastPage)};
}
