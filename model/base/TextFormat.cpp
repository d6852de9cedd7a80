/*
 * Puts texts into the "%s" places of a format by scanning it by hand. The functions for a single
 * text share SplitFormat and join the text between its two halves, while FormatWithTexts fills its
 * places in one pass. Inserted text is never scanned, so a "%" inside it stays as it is.
 */
#include "model/base/TextFormat.h"

namespace {

// The format before its first "%s" and after it ("%%" made "%" in both); whether it has one.
bool SplitFormat(const std::wstring& format, std::wstring& before, std::wstring& after) {
    bool used = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        std::wstring& out = used ? after : before;
        if (format[i] == L'%' && i + 1 < format.size()) {
            if (format[i + 1] == L'%') {
                out += L'%';
                ++i;
                continue;
            }
            // Only the first "%s" splits: "A %s 5%% %s" gives before "A " and after " 5% %s".
            if (format[i + 1] == L's' && !used) {
                used = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return used;
}

} // namespace

std::wstring FormatWithText(const std::wstring& format, const std::wstring& text) {
    std::wstring before, after;
    // Without a "%s" the whole format is in before, and text is dropped.
    if (!SplitFormat(format, before, after))
        return before;
    before.reserve(before.size() + text.size() + after.size());
    return before.append(text).append(after);
}

CLineText FormatWithLines(const std::wstring& format, const CLineText& text) {
    std::wstring before, after;
    CLineText result;
    const bool used = SplitFormat(format, before, after);
    result.Append(std::move(before));
    if (used)
        result.Append(text);
    result.Append(std::move(after));
    return result;
}

CLineText FormatWithLines(const std::wstring& format, CLineText&& text) {
    std::wstring before, after;
    if (!SplitFormat(format, before, after)) {
        // The caller's text is emptied on this path too, so it ends up the same whether or not the
        // format used it.
        text = CLineText();
        CLineText result(std::move(before));
        result.Append(std::move(after));
        return result;
    }
    CLineText result(std::move(text));
    // A moved-from object need not be empty, so it is reset explicitly.
    text = CLineText();
    result.Prepend(std::move(before));
    result.Append(std::move(after));
    return result;
}

std::wstring FormatWithTexts(const std::wstring& format, std::initializer_list<std::wstring> texts) {
    std::wstring out;
    auto next = texts.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A "%" at the end or before another character is copied as it stands. A "%s" beyond the
        // last text yields nothing: "%s-%s" with one text "a" gives "a-".
        if (format[i] == L'%' && i + 1 < format.size() && (format[i + 1] == L'%' || format[i + 1] == L's')) {
            if (format[i + 1] == L'%')
                out += L'%';
            else if (next != texts.end())
                out += *next++;
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}
