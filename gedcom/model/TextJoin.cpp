#include "gedcom/model/TextJoin.h"

namespace GEDCOMParser {

void AppendJoined(std::wstring& text, wchar_t separator, const std::wstring& piece) {
    if (!text.empty())
        text += separator;
    text += piece;
}

void AppendJoinedUntrimmedLines(std::wstring& text, wchar_t separator, const std::wstring& piece) {
    const size_t end = text.find_last_not_of(L" \t");
    text.erase(end == std::wstring::npos ? 0 : end + 1);
    AppendJoined(text, separator, piece);
}

} // namespace GEDCOMParser
