#pragma once
// The kinds of media and their words as the Multimedia table stores them: 1 picture "pic",
// 2 video "vid", 3 audio "aud", 4 document "doc"; 5 asks for any kind.

#include "platform/files/MediaHelpers.h"

#include <string>

enum : int { MEDIA_KIND_ANY = 5 };

// The kind of a stored word, without regard to case; 0 for any other text.
int MediaKindFromText(const std::wstring& text);
// The word of a kind; "doc" for any value but 1 to 3.
std::wstring MediaKindToText(int kind);
// The list icon of a stored word (PNG resource): 252 picture, 243 video, 244 audio, else 245.
int MediaKindIconFromText(const std::wstring& text);
