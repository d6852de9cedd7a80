#pragma once
// Joining continued texts (CONC and CONT pieces) to the text read so far.

#include "gedcom/model/CompactText.h"

#include <string>

namespace GEDCOMParser {

// Appends the separator when text is not empty, then the piece; nothing is trimmed.
void AppendJoined(CompactText& text, wchar_t separator, const std::wstring& piece);

// For texts that are read without white space at their ends: drops the blanks and tabs at the
// end of text first, then joins as AppendJoined. Line breaks stay, so an empty CONT line still
// separates the lines around it once the next piece arrives.
void AppendJoinedUntrimmedLines(CompactText& text, wchar_t separator, const std::wstring& piece);

} // namespace GEDCOMParser
