#pragma once
// How one criterion of the extended search compares a value of a person with the text the user
// entered: as text (letter case aside) or as a date phrase.

#include <string>

// The value against the pattern by the operator code (SEARCH_OP_*), both case-folded: equals
// (two empty texts are equal, one empty text is not), contains, does not contain, begins and
// ends with (an empty pattern holds for any value that is not empty; an empty value never holds
// against a pattern that is not), is empty, is not empty. Any other code: false.
bool MatchText(const std::wstring& value, const std::wstring& pattern, int op);

// The value, a date phrase, against the pattern: is empty and is not empty as MatchText, the
// text operators on the texts, and equal, before and after by comparing the two phrases; a
// pair that cannot be ordered (a month or a day on one side only) meets all three of these.
// Both texts must then be given. Any other code: false.
bool MatchDateText(const std::wstring& value, const std::wstring& pattern, int op);
