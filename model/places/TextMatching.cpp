#include "model/places/TextMatching.h"

#include "platform/text/Collation.h"

namespace {

constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f";

} // namespace

std::wstring FoldCase(std::wstring_view text) {
    std::wstring folded(text);
    MakeUpperAll(folded);
    return folded;
}

std::wstring_view TrimmedView(std::wstring_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::wstring_view::npos)
        return std::wstring_view();
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

std::wstring TrimWhiteSpace(std::wstring_view text) {
    return std::wstring(TrimmedView(text));
}

bool IsBlank(std::wstring_view text) {
    return text.find_first_not_of(kWhiteSpace) == std::wstring_view::npos;
}
