#pragma once
// The texts of the date check and the person texts: joining conflict lines, and filling a
// localised format with texts and numbers without handing it to printf.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Adds text to collected: nothing for an empty text, else a line feed when collected is not
// empty, then the text.
void AppendConflictText(std::wstring& collected, const std::wstring& text);

// One value for a format: a text for "%s", a number for "%i" or "%d". A text is only looked at
// while the format is filled: the arguments of one call may be temporaries.
using TextArgument = std::variant<std::wstring_view, int>;

// The format with its conversions replaced by the arguments in order: "%s" takes a text, "%i"
// and "%d" (with a "-" flag and a width) a number, "%%" gives "%". A conversion whose argument
// is missing or of the other kind is left empty; anything else is copied as it stands.
std::wstring FormatText(const std::wstring& format, std::initializer_list<TextArgument> arguments);
// The same appended to out.
void AppendFormattedText(std::wstring& out, std::wstring_view format, std::initializer_list<TextArgument> arguments);
// The same with the localised format of a text identifier.
std::wstring FormatLocalized(int id, std::initializer_list<TextArgument> arguments);
