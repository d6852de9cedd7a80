#pragma once
// The program's own case mapping (ASCII, Latin-1 letters, the Russian alphabet) and the fixed
// collation by which list columns and type names sort: a Latin alphabet with accented letters,
// lower case before upper case, followed by the Cyrillic one. Neither depends on the locale.

#include <cstdint>
#include <string>

// One character as MakeUpperAll upper-cases it.
inline wchar_t UpperCaseOf(wchar_t c) {
    const auto u = static_cast<std::uint32_t>(c);
    const bool lower = (u >= 0x61 && u <= 0x7A) || (u >= 0xE0 && u <= 0xFD && u != 0xF7) || (u >= 0x430 && u <= 0x44F);
    return lower ? static_cast<wchar_t>(c - 0x20) : c;
}

// Lower-cases A-Z, the Latin-1 capitals U+00C0-U+00DD (but not the multiplication sign) and
// the Russian capitals U+0410-U+042F.
void MakeLowerAll(std::wstring& text);
// The text lower-cased as MakeLowerAll does.
std::wstring LowerAll(std::wstring text);
// The mirror of MakeLowerAll: a-z, U+00E0-U+00FD (but not the division sign), U+0430-U+044F.
void MakeUpperAll(std::wstring& text);
// Upper-cases one character in place as MakeUpperAll does and returns it; NUL and the blank
// are returned unchanged.
wchar_t MakeUpperChar(wchar_t* character);

// -1 when a sorts before b, 0 when they are equal, 1 when a sorts after b. Null counts as the
// empty text. A strict weak ordering, so it may be handed to a sort.
int CompareByAlphabet(const wchar_t* a, const wchar_t* b);
