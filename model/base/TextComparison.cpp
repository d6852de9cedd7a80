/*
 * Compares two texts character by character after upper-casing, stopping at the first difference.
 */
#include "model/base/TextComparison.h"

#include "platform/text/Collation.h"

bool EqualTextNoCase(std::wstring_view a, std::wstring_view b) {
    // Case mapping here is one character to one, so texts of different length cannot match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        wchar_t x = a[i];
        wchar_t y = b[i];
        // Equal characters skip the mapping; x and y are copies, so the caller's text stays
        // untouched.
        if (x != y && MakeUpperChar(&x) != MakeUpperChar(&y))
            return false;
    }
    return true;
}

bool EqualTextNoCase(const wchar_t* a, const wchar_t* b) {
    return EqualTextNoCase(std::wstring_view(a ? a : L""), std::wstring_view(b ? b : L""));
}
