#pragma once
// Conversions between the model's wide texts and UTF-8 at the file and database boundaries.

#include <string>
#include <string_view>

// Wide text to UTF-8; an unpaired surrogate or a value beyond U+10FFFF becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
// The same, into out in place of what it held (its storage is kept, so that a buffer reused
// text after text does not allocate).
void AssignUtf8(std::string& out, std::wstring_view text);
// UTF-8 to wide text; every malformed sequence becomes one U+FFFD.
std::wstring FromUtf8(std::string_view text);
// The same, appended to out.
void AppendFromUtf8(std::wstring& out, std::string_view text);
