#pragma once
// What the find dialog asks of the list that owns it: one search step through the owner's rows.
// The owner answers with the row found, or -1.

#include <string>

struct FindRequest {
    bool bMatchCase = false;
    bool bWholeWord = false;
    // 1 down, 0 up.
    int nDirection = 1;
    // The row at which the search starts.
    int nStart = 0;
    std::wstring strText;
};

// The search types of the panes' and the picker's search-type lists (the item data of their two
// entries): surnames or given names.
enum : int { SEARCH_IN_SURNAME = 0, SEARCH_IN_GIVEN_NAMES = 1 };
