#pragma once
// The order in which a print run prints the pages of a report: the page range of the print dialog,
// odd or even pages only, reverse order, and manual duplex. Manual duplex prints in two runs, the
// odd pages first and, once the user has turned the stack over, the even ones: a spooled job is
// printed as a whole, so a prompt between the pages of one job would come before anything is on
// paper.

#include <vector>

#include "reports/core/AppPrintSettings.h"

struct PrintRange {
    unsigned from = 1;
    unsigned to = 0xFFFF;
    unsigned minPage = 1;
    unsigned maxPage = 0xFFFF;
};

// The pages of one pass in print order: from and to clamped to [min, max]; stepping backwards
// when from lies after to; odd pages (passes 1) or even pages (passes 2) only; reversed with
// reverse. While the page count is open (to 0xFFFF) a forward pass stops after lastPage.
std::vector<unsigned> PrintPageOrder(const PrintRange& range, int passes, bool reverse, unsigned lastPage);

// The page lists of the runs a print job needs: one, or for manual duplex two (odd pages, then
// even pages). Printing to a file has no paper to turn, so it prints every page in one run.
std::vector<std::vector<unsigned>> PrintRuns(const PrintRange& range, const AppPrintSettings& settings,
                                             unsigned lastPage, bool toFile);
