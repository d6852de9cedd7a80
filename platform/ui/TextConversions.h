#pragma once
// Conversions between 8-bit texts and wide texts: UTF-8 when the bytes begin with its byte-order
// mark, else the ANSI code page (Windows-1252); and the RTF form of a plain text.

#include <memory>
#include <string>

// Converts count bytes (0 or less: up to the terminating zero) into out. A UTF-8 mark counts only
// in front of at least one more byte and is kept as U+FEFF. True when the result is not empty or
// the input was.
bool MultiByteToString(const char* bytes, std::wstring& out, int count);
// The text in the ANSI code page with a terminating zero; characters it lacks become '?'.
// Returns the size of the buffer including the zero.
int StringToAnsiBuffer(const std::wstring& text, std::unique_ptr<char[]>& out);
// A whole RTF document holding the text in "Tahoma" 9 point: one paragraph per line, characters
// outside ASCII as Unicode escapes with a Windows-1252 fallback. Empty for an empty text.
std::string PlainTextToRtf(const std::wstring& text);
