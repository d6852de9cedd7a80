#pragma once
// Keys and trimming for the look-ups of the family model by text (place parts, country and city
// names, attribute values): a key folds the case as EqualTextNoCase compares, so that texts
// equal without regard to case share one key of a hash map.

#include <string>
#include <string_view>

// The text in one case (upper case, by the program's own case mapping): the key of a look-up
// without regard to case.
std::wstring FoldCase(std::wstring_view text);
// The text without white space (blank, tab, line breaks, vertical tab, form feed) at either end.
std::wstring TrimWhiteSpace(std::wstring_view text);
std::wstring_view TrimmedView(std::wstring_view text);
// The text is empty or holds white space only.
bool IsBlank(std::wstring_view text);
