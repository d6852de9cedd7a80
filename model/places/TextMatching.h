#pragma once
// The key of the look-ups of the family model by text (place parts, country and city names,
// attribute values): it folds the case as EqualTextNoCase compares, so that texts equal
// without regard to case share one key of a hash map.

#include <string>
#include <string_view>

// The text in one case (upper case, by the program's own case mapping).
std::wstring FoldCase(std::wstring_view text);
// The same in place.
void FoldCaseInPlace(std::wstring& text);
