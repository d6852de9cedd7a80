#pragma once
// Small conversions between GEDCOM line values and the values of the family model, shared by
// the reader, the validator, the mappings and the GEDCOM dialogs. None reports an error.

#include "gedcom/format/FilePathParts.h"

#include <climits>
#include <string>
#include <string_view>
#include <type_traits>

namespace GEDCOMParser {

// True for blank, tab, line feed, vertical tab, form feed and carriage return.
inline bool IsGedcomWhiteSpace(wchar_t c) {
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}
// The text without white space at both ends.
std::wstring TrimText(std::wstring_view text);
// Blanks and tabs at both ends removed; line breaks stay, so that the empty lines at the end of a
// text of several lines are kept.
std::wstring TrimBlanks(std::wstring_view text);
// The text without white space at both ends, as a view into it; for wide texts and UTF-8 bytes
// alike (the white space is ASCII: no byte of a longer UTF-8 sequence is taken for it). Inline:
// the line reader trims every line of a file.
template <class Char> std::basic_string_view<Char> TrimTextView(std::basic_string_view<Char> text) {
    auto white = [](Char c) {
        return IsGedcomWhiteSpace(static_cast<wchar_t>(static_cast<std::make_unsigned_t<Char>>(c)));
    };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && white(text[first]))
        ++first;
    while (last > first && white(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}
inline std::wstring_view TrimTextView(std::wstring_view text) {
    return TrimTextView<wchar_t>(text);
}
inline std::string_view TrimTextView(std::string_view text) {
    return TrimTextView<char>(text);
}
// The text with the small letters of ASCII and Latin-1 made capitals, whatever the locale.
std::wstring UpperCaseText(std::wstring_view text);
// One character as UpperCaseText makes it.
inline wchar_t UpperCaseChar(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? static_cast<wchar_t>(c - 0x20)
                                                                             : c;
}

// Decimal, as "%d".
// The decimal text of a number; without the locale machinery of std::to_wstring, which costs
// more than the rest of a written line.
std::wstring IntToString(long long value);
// The same text added to the end of out.
void AppendIntText(std::wstring& out, long long value);
// The leading decimal number: optional white space and sign, then digits; 0 when there is
// none. A number beyond the int range gives the nearest end of the range and sets *overflow
// (when given) so that the caller can report it.
int StringToInt(std::wstring_view text, bool* overflow = nullptr);
// The same for a text of bytes, each the code point of one character (Latin-1).
int StringToInt(std::string_view text, bool* overflow = nullptr);

// "TRUE" for non-zero, "FALSE" for zero.
std::wstring BoolToGEDCOM(int value);
// Exactly "TRUE" (case-sensitive).
bool IsTrueText(std::wstring_view text);

// An empty text is valid when not required; any other when its length lies in [minimum, maximum].
bool IsValidFieldLength(std::wstring_view text, bool required, int minimum, int maximum);
// The same for a text of that many characters.
bool IsValidFieldLength(std::size_t length, bool required, int minimum, int maximum);

// Without a comma: first = the text, second unchanged. With one: first = the text before the
// first comma, second = the text after it with the blanks that follow the comma skipped.
void SplitAtComma(std::wstring_view text, std::wstring& first, std::wstring& second);

// The text before the first "/" of a NAME value; the whole value without one.
std::wstring GetGivenNamesOfName(std::wstring_view name);
// The text between the first and the last "/"; empty without two distinct slashes.
std::wstring GetSurnameOfName(std::wstring_view name);
// The part of a NAME value after its surname (a suffix such as "Jr." or "III"), without the
// blanks around it; empty when the value has no surname between slashes.
std::wstring GetSuffixOfName(std::wstring_view name);

// A cross-reference identifier: "@", at least one character that is neither "@" nor a
// control or blank, "@"; a calendar or other escape ("@#...@") is none.
bool IsXRef(std::wstring_view text);
// Turns each "@@" of a line value into one "@".
std::wstring UnescapeAtSigns(std::wstring_view value);

// The same rules on texts of any character type (the reader works on UTF-8 bytes).
template <class Char> bool IsXRefText(std::basic_string_view<Char> text) {
    if (text.size() <= 2 || text.front() != Char('@') || text.back() != Char('@') || text[1] == Char('#'))
        return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const auto c = static_cast<std::make_unsigned_t<Char>>(text[i]);
        if (c == '@' || c <= ' ' || c == 0x7F)
            return false;
    }
    return true;
}
template <class Char> std::basic_string<Char> UnescapeAtSignsText(std::basic_string_view<Char> value) {
    std::basic_string<Char> out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        out += value[i];
        if (value[i] == Char('@') && i + 1 < value.size() && value[i + 1] == Char('@'))
            ++i;
    }
    return out;
}
// The leading decimal number after an optional sign (no white space skipped), saturating at
// the ends of the int range; *overflow (when given) tells that it did.
template <class Char> int LeadingIntText(std::basic_string_view<Char> text, bool* overflow) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == Char('+') || text[i] == Char('-'))) {
        negative = text[i] == Char('-');
        ++i;
    }
    // Accumulated as a negative number so that the smallest int fits.
    long long value = 0;
    bool saturated = false;
    for (; i < text.size() && text[i] >= Char('0') && text[i] <= Char('9'); ++i) {
        if (!saturated)
            value = value * 10 - (text[i] - Char('0'));
        saturated = saturated || value < static_cast<long long>(INT_MIN) - 1;
    }
    if (!negative)
        value = -value;
    const bool outside = saturated || value > INT_MAX || value < INT_MIN;
    if (overflow)
        *overflow = outside;
    if (outside)
        return negative ? INT_MIN : INT_MAX;
    return static_cast<int>(value);
}
// Doubles each "@" of a text that is written as a line value.
std::wstring EscapeAtSigns(std::wstring_view text);

// A FACT says what it is in its TYPE and gives the fact as its value ("Eye colour", "blue"); the
// family keeps both in the description of its event as "Eye colour: blue", and a description
// written so gives them back. A FACT with one of the two keeps that one alone.
std::wstring FactDescription(const std::wstring& type, const std::wstring& value);
void SplitFactDescription(const std::wstring& description, std::wstring& type, std::wstring& value);

// 1 plus the number of line feeds.
int CountLines(std::wstring_view text);

// The partnership kind under an event detail's UTYP and the attribute value of the family model.
int UTYPToValueId(int utyp);
int ValueIdToUTYP(int valueId);

// PEDI word to child-link kind (without regard to case): birth 1, foster 2, adopted 3,
// sealing 4, anything else 1.
int PedigreeToCode(std::wstring_view pedigree);

// "photo", "video", "audio", "electronic" or empty for an upper-cased file extension.
std::wstring MediaTypeFromExtension(std::wstring_view extension);

// The kind of a medium (1 picture, 2 video, 3 audio, 4 document, 0 other), one rule for the import
// and the export: the kind of the file's extension when the program knows it; else that of the
// format, read as an extension or as a type such as "image/jpeg"; else that of the media type
// (photo; video, film; audio; electronic, book and the other paper media); else a document when
// nothing names a kind, and 0 (another kind) when a format or type names one the program does not
// know.
int MediaKindOfFile(std::wstring_view file, std::wstring_view format, std::wstring_view type);
// What the export writes for a medium of that kind, so that MediaKindOfFile gives the kind back:
// the format (the file's extension in small letters, or for a file without one the first
// extension of the kind, for a medium of another kind "url" or "bin") and the media type of the
// kind (empty for kind 0).
std::wstring MediaFormatOfFile(std::wstring_view file, int kind);
std::wstring MediaTypeOfKind(int kind);

// Splits a path at its last separator ('/' or '\') and at the last dot after it.
FilePathParts SplitFilePath(std::wstring_view path);
// The upper-case extension of the file a FILE value names: that of a path, or of the path of an
// address ("https://host/a/photo.jpg?size=2" gives JPG; its query and fragment are no part of it).
// An address without a path of its own ("mailto:...", "https://host?x") has none.
std::wstring FileExtensionOf(std::wstring_view file);

// The path names a regular file that can be opened for reading; the file is opened without
// blocking and closed again at once, so a pipe or device is never read.
bool IsReadableFile(const std::wstring& path);

} // namespace GEDCOMParser
