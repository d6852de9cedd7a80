#pragma once
// Small helpers on texts: trimming, line feeds in multi-line texts, hexadecimal coding of
// bytes kept in XML files, dotted version numbers and whole numbers at a text's start.

#include <cstddef>
#include <string>
#include <string_view>

// Removes the run of c at the end of the text; with keepOne, one c of that run stays.
void TrimTrailingChar(std::wstring& text, wchar_t c, bool keepOne);
// The text without white space (blank, tab, line breaks, vertical tab, form feed) at either end.
std::wstring TrimWhiteSpace(std::wstring_view text);
std::wstring_view TrimmedView(std::wstring_view text);
// Within the text from position from on: each run of blanks becomes one blank, and none is left
// at the start of that part or at the text's end (a full name with an empty part reads as words).
void SqueezeBlanks(std::wstring& text, std::size_t from = 0);
// The text is empty or holds white space only.
bool IsBlank(std::wstring_view text);
// The text is empty or holds nothing but line feeds.
bool IsEmptyText(std::wstring_view text);
// The text contains a line feed; false for null.
bool HasLineFeed(const wchar_t* text);
// Mode 1 ends the text with a line feed; mode 2 ends it with an empty line (two line feeds),
// but a text without a final line feed gets only one.
void EnsureTrailingNewline(std::wstring& text, int mode);
// Removes leading CR LF pairs, or leading line feeds from a text that holds no CR LF; true
// when anything was removed.
bool StripLeadingNewlines(std::wstring& text);
// Up to count lines from line first (0-based); when that is not the whole text, a line
// ". . . . . . ." follows to show that the text goes on.
std::wstring GetTextLines(const std::wstring& text, int first, int count);

// Reads pairs of hexadecimal digits (either case) into out, which holds at least
// (length + 1) / 2 bytes; a missing last digit counts as 0. Returns the bytes written.
int HexToBytes(std::wstring_view hex, unsigned char* out);
// Two upper-case hexadecimal digits per byte, high half first. Returns count.
int BytesToHex(const unsigned char* bytes, int count, std::wstring& out);

// Compares dotted version numbers: 0 equal, 1 a is lower, 2 a is higher.
int CompareVersions(std::wstring_view a, std::wstring_view b);

// The whole number at the start of text as the C library's atoi reads it: leading white space
// (blank, tab, line breaks, vertical tab, form feed) skipped, an optional sign, the digits up
// to the first other character; 0 without digits. A number beyond the int range gives the
// range's nearest end, and outOfRange (may be null) tells whether it was.
int ReadLeadingInt(std::wstring_view text, bool* outOfRange = nullptr);

// The format with its one "%s" replaced by value and "%%" by a percent sign. False, with out
// empty, when the format holds any other conversion or not exactly one "%s", so that a localised
// text can never read an argument that is not there.
bool FormatOneString(const std::wstring& format, const std::wstring& value, std::wstring& out);
