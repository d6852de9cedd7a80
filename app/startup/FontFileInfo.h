#pragma once
// What a font file holds, read through fontconfig: the family name it is drawn by and its style.

#include <string>

struct FontFileInfo {
    std::wstring family;
    bool bold = false;
    bool italic = false;
};

// Reads the first face of a font file; false when the file is no font fontconfig can read.
bool ReadFontFileInfo(const std::wstring& path, FontFileInfo& info);
