/*
 * Classifies help topics and web addresses by their text alone, trimming blanks first and ignoring
 * letter case through a lowered copy.
 */
#include "session/commands/HelpTopics.h"

#include <cwctype>

#include "platform/files/PathHelpers.h"

namespace {

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

std::wstring Trim(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L" \t");
    // Text of blanks only ends here; substr would throw on npos.
    if (first == std::wstring::npos)
        return std::wstring();
    const std::size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

HelpRequest ParseHelpTopic(const std::wstring& topic) {
    HelpRequest request;
    const std::wstring trimmed = Trim(topic);
    if (trimmed.empty() || IsUrlPath(trimmed))
        return request;
    // Lowering goes character by character, so the position also fits trimmed, which keeps its
    // letter case.
    const std::size_t pdf = Lower(trimmed).find(L".pdf");
    if (pdf != std::wstring::npos) {
        request.kind = HelpRequest::Kind::PdfTopic;
        // "Help.PDF  intro" gives pdf 4, file "Help.PDF" and destination "intro".
        request.file = trimmed.substr(0, pdf + 4);
        request.destination = Trim(trimmed.substr(pdf + 4));
        return request;
    }
    request.kind = HelpRequest::Kind::Document;
    request.file = trimmed;
    return request;
}

bool IsWebAddress(const std::wstring& text) {
    const std::wstring lower = Lower(Trim(text));
    // The sizes demand at least one character after the scheme.
    return (lower.starts_with(L"http://") && lower.size() > 7) ||
           (lower.starts_with(L"https://") && lower.size() > 8);
}
