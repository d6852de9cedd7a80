#pragma once
// The character sets of GEDCOM files: the CHAR names and their code-page numbers, the
// code-page choice of the import and export dialogs, the sniffing of a file's CHAR line, and
// the conversions between the bytes of a file and the program's wide texts.

#include "gedcom/format/GEDCOMCharSetInfo.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace GEDCOMParser {

// Code-page numbers of the character sets the program reads. ANSEL has no number of the
// platform's own, so it gets one outside the platform's ranges.
enum ECodePage : int {
    CP_IBMPC = 437,
    CP_UTF16LE = 1200,
    CP_UTF16BE = 1201,
    CP_WINDOWS_1252 = 1252,
    CP_US_ASCII = 20127,
    CP_UTF8 = 65001,
    CP_ANSEL = 65100,
};

// "ANSEL", "UTF-8", "ASCII", "IBMPC" and "UNICODE" (case-sensitive) give their code page, an
// empty value 0, any other value -1.
int CharSetToCodePage(std::wstring_view charSet);
// The CHAR value written for a code page; empty for one that has none.
std::wstring CharSetNameOfCodePage(int codePage);

// The code-page list of the dialogs: 0 UTF-8, 1 ANSEL, 2 ASCII, 3 Windows-1252 ("ANSI",
// for reading files that name it). An index outside the list gives UTF-8.
int CodePageOfComboIndex(int index);
int ComboIndexOfCodePage(int codePage);
std::wstring CharSetNameOfComboIndex(int index);

// The CHAR value of the first record of a file; code page 0 when the file cannot be read or
// has none. UTF-16 files and byte-order marks are recognised.
GEDCOMCharSetInfo ReadGEDCOMCharSet(const std::wstring& path);
// The code page an import takes from what the header says: the known sets' own, Windows-1252
// for the names "WINDOWS", "ANSI" and "ANSEL" (compared without regard to case) among those the
// program does not know, else the 0 (no CHAR) or -1 (an unknown set) of the header.
int ImportCodePageOfCharSet(const GEDCOMCharSetInfo& charSet);

// Bytes up to the first NUL byte to wide text. An unknown code page (0, -1, any other)
// reads the bytes as UTF-8 when they are valid UTF-8, else as Windows-1252. Invalid bytes
// become U+FFFD.
std::wstring MultiByteToCString(std::string_view bytes, int codePage);
// The same, appended to out.
void AppendMultiByte(std::wstring& out, std::string_view bytes, int codePage);
// UTF-16 code units (an even number of bytes) appended to out. A high surrogate at the end
// waits in pendingHigh for the next call; an unpaired surrogate becomes U+FFFD. With
// stopAtNul, a NUL code unit ends the text.
void AppendUtf16Units(std::wstring& out, std::string_view bytes, bool littleEndian, unsigned& pendingHigh,
                      bool stopAtNul);
std::wstring Utf8ToCString(std::string_view bytes);
// Wide text to bytes, followed by one NUL byte when the text is not empty; a character the
// code page cannot hold becomes "?". No byte-order mark is written. ANSEL writes a
// diacritic before its base letter, taking composed letters apart.
std::string CStringToBytes(std::wstring_view text, int codePage);
// The same; unwritten is the number of characters written as "?" because the code page cannot
// hold them.
std::string CStringToBytes(std::wstring_view text, int codePage, std::size_t& unwritten);

// UTF-8 appended to out, where a byte that begins no well-formed sequence is read as the
// Windows-1252 character it is when that is a letter (the most common stray byte of a file that
// says it is UTF-8), and as U+FFFD otherwise.
void AppendUtf8OrWindows1252(std::wstring& out, std::string_view bytes);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Each text followed by one blank.
std::wstring JoinWithBlanks(const std::vector<std::wstring>& texts);

} // namespace GEDCOMParser
