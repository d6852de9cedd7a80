/*
 * Joins a further piece to a text, with a separator only between non-empty text and the piece.
 */
#include "gedcom/model/TextJoin.h"

namespace GEDCOMParser {

void AppendJoined(CompactText& text, wchar_t separator, const std::wstring& piece) {
    if (!text.empty())
        text.Append(separator);
    text.Append(piece);
}

void AppendJoinedUntrimmedLines(CompactText& text, wchar_t separator, const std::wstring& piece) {
    // Trimming comes first so that the test for empty sees its result: a text of blanks alone gets
    // no separator.
    text.TrimEnd(" \t");
    AppendJoined(text, separator, piece);
}

} // namespace GEDCOMParser
