/*
 * Joins conflict lines and fills formats in one pass. FormatLocalized loads a format and gives it
 * to FormatText, which lets AppendFormattedText scan it: plain runs are copied whole, and each
 * conversion uses up the next argument, so order alone pairs the two.
 */
#include "model/checks/CheckTexts.h"

#include "platform/loc/Localization.h"

#include <algorithm>
#include <cwctype>
#include <iterator>

void AppendConflictText(std::wstring& collected, const std::wstring& text) {
    if (text.empty())
        return;
    if (!collected.empty())
        collected += L'\n';
    collected += text;
}

std::wstring FormatText(const std::wstring& format, std::initializer_list<TextArgument> arguments) {
    std::wstring out;
    AppendFormattedText(out, format, arguments);
    return out;
}

// Neither format nor a text argument may view out itself, since appending can move its buffer.
void AppendFormattedText(std::wstring& out, std::wstring_view format, std::initializer_list<TextArgument> arguments) {
    auto next = arguments.begin();
    wchar_t digits[16];
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The text up to the next conversion goes in at once.
        const std::size_t percent = std::min(format.find(L'%', i), format.size());
        out.append(format.substr(i, percent - i));
        i = percent;
        if (i >= format.size())
            break;
        if (i + 1 >= format.size()) {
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
        // Reading stops once width reaches 1000, which bounds the number: "%12345s" stops at 1234,
        // finds a 5 where the letter belongs and is copied as text.
        while (j < format.size() && std::iswdigit(format[j]) && width < 1000)
            width = width * 10 + static_cast<std::size_t>(format[j++] - L'0');
        if (j >= format.size() || (format[j] != L's' && format[j] != L'i' && format[j] != L'd')) {
            // i stays on the percent sign, so the flag and digits after it follow as plain text
            // and no argument is used.
            out += format[i]; // not a conversion of ours: copied
            continue;
        }
        std::wstring_view value;
        // An argument of the other kind is used up too, so later conversions keep their places.
        if (next != arguments.end()) {
            if (format[j] == L's') {
                if (const auto* text = std::get_if<std::wstring_view>(&*next))
                    value = *text;
            } else if (const int* number = std::get_if<int>(&*next)) {
                // Written backwards from the end of the buffer: no text is made for a number.
                long long n = *number;
                const bool negative = n < 0;
                unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(n)
                                                        : static_cast<unsigned long long>(n);
                // For -42 the loop writes 2, then 4, then the sign goes in front; 0 still gives
                // one digit because the test comes last.
                wchar_t* end = digits + std::size(digits);
                wchar_t* at = end;
                do {
                    *--at = static_cast<wchar_t>(L'0' + magnitude % 10);
                    magnitude /= 10;
                } while (magnitude != 0);
                if (negative)
                    *--at = L'-';
                // value points into digits and must be appended before the next number overwrites
                // them.
                value = std::wstring_view(at, static_cast<std::size_t>(end - at));
            }
            ++next;
        }
        const std::size_t pad = value.size() < width ? width - value.size() : 0;
        if (!left)
            out.append(pad, L' ');
        out += value;
        if (left)
            out.append(pad, L' ');
        i = j;
    }
}

std::wstring FormatLocalized(int id, std::initializer_list<TextArgument> arguments) {
    return FormatText(LoadLocalizedFormat(id), arguments);
}
