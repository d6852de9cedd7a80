#include "model/checks/CheckTexts.h"

#include "platform/loc/Localization.h"

#include <cwctype>

void AppendConflictText(std::wstring& collected, const std::wstring& text) {
    if (text.empty())
        return;
    if (!collected.empty())
        collected += L'\n';
    collected += text;
}

std::wstring FormatText(const std::wstring& format, std::initializer_list<TextArgument> arguments) {
    std::wstring out;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        std::size_t j = i + 1;
        if (format[j] == L'%') {
            out += L'%';
            i = j;
            continue;
        }
        const bool left = format[j] == L'-';
        if (left)
            ++j;
        std::size_t width = 0;
        while (j < format.size() && std::iswdigit(format[j]) && width < 1000)
            width = width * 10 + static_cast<std::size_t>(format[j++] - L'0');
        if (j >= format.size() || (format[j] != L's' && format[j] != L'i' && format[j] != L'd')) {
            out += format[i]; // not a conversion of ours: copied
            continue;
        }
        std::wstring value;
        if (next != arguments.end()) {
            if (format[j] == L's') {
                if (const auto* text = std::get_if<std::wstring>(&*next))
                    value = *text;
            } else if (const int* number = std::get_if<int>(&*next)) {
                value = std::to_wstring(*number);
            }
            ++next;
        }
        if (value.size() < width)
            value = left ? value + std::wstring(width - value.size(), L' ')
                         : std::wstring(width - value.size(), L' ') + value;
        out += value;
        i = j;
    }
    return out;
}

std::wstring FormatLocalized(int id, std::initializer_list<TextArgument> arguments) {
    return FormatText(LoadLocalizedFormat(id), arguments);
}
