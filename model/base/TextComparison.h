#pragma once
// Comparison of texts without regard to case, by the program's own case mapping (not the
// locale), as the family model compares names, name parts, places and values.

#include <string_view>

// True when the texts are equal once both are upper-cased as MakeUpperAll does.
bool EqualTextNoCase(std::wstring_view a, std::wstring_view b);
// The same for text fields; null counts as the empty text.
bool EqualTextNoCase(const wchar_t* a, const wchar_t* b);
