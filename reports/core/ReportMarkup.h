#pragma once
// The small markup of the text reports: "<" letter number ">" tags that choose the text style
// (f), the indentation level (l), a column (a), a text colour (c), no hanging indent (i), and
// the escape of a literal "<" (x), between runs of text and line feeds. Texts of the family
// (names, places, notes, sources) go in escaped, so that they can never act as markup.

#include <optional>
#include <string>
#include <string_view>

namespace markup {

// The tag that stands for a "<" of the text.
inline constexpr wchar_t kLessThan[] = L"<x>";

// The text with every "<" written as the escape tag.
std::wstring Escape(std::wstring_view text);

struct Tag {
    wchar_t letter = 0;
    int argument = 0;    // the decimal number after the letter, 0 when there is none
    std::size_t end = 0; // the position after the closing ">"
};

// The tag starting at text[pos] (a "<"): its letter and argument, read as atoi reads it. Null
// when no ">" follows before the end of the line or the text, or no letter follows the "<": the
// "<" is then text.
std::optional<Tag> ReadTag(std::wstring_view text, std::size_t pos);

// Two blanks become one, repeatedly, until none are left.
std::wstring CollapseBlanks(std::wstring text);
// Every occurrence of from becomes to, in one pass from left to right.
std::wstring ReplaceAll(std::wstring text, std::wstring_view from, std::wstring_view to);
// The visible text of markup: tags dropped, escapes turned back into "<" (tests, searches).
std::wstring PlainText(std::wstring_view text);

} // namespace markup
