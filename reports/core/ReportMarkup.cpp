#include "reports/core/ReportMarkup.h"

#include <cwctype>

#include "platform/text/TextHelpers.h"

namespace markup {

std::wstring Escape(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        if (c == L'<')
            out += kLessThan;
        else
            out += c;
    }
    return out;
}

std::optional<Tag> ReadTag(std::wstring_view text, std::size_t pos) {
    if (pos + 1 >= text.size() || text[pos] != L'<' || !std::iswalpha(static_cast<wint_t>(text[pos + 1])))
        return std::nullopt;
    for (std::size_t end = pos + 2; end < text.size(); ++end) {
        if (text[end] == L'\n')
            return std::nullopt;
        if (text[end] == L'>') {
            Tag tag;
            tag.letter = text[pos + 1];
            tag.argument = ReadLeadingInt(text.substr(pos + 2, end - pos - 2));
            tag.end = end + 1;
            return tag;
        }
    }
    return std::nullopt;
}

std::wstring CollapseBlanks(std::wstring text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text)
        if (c != L' ' || out.empty() || out.back() != L' ')
            out += c;
    return out;
}

std::wstring ReplaceAll(std::wstring text, std::wstring_view from, std::wstring_view to) {
    if (from.empty())
        return text;
    std::wstring out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start, std::wstring::npos);
    return out;
}

std::wstring PlainText(std::wstring_view text) {
    std::wstring out;
    for (std::size_t p = 0; p < text.size();) {
        if (text[p] == L'<') {
            if (const std::optional<Tag> tag = ReadTag(text, p)) {
                if (tag->letter == L'x')
                    out += L'<';
                p = tag->end;
                continue;
            }
        }
        out += text[p++];
    }
    return out;
}

} // namespace markup
