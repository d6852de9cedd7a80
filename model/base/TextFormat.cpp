#include "model/base/TextFormat.h"

std::wstring FormatWithText(const std::wstring& format, const std::wstring& text) {
    std::wstring result;
    result.reserve(format.size() + text.size());
    bool used = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == L'%' && i + 1 < format.size()) {
            if (format[i + 1] == L'%') {
                result += L'%';
                ++i;
                continue;
            }
            if (format[i + 1] == L's' && !used) {
                result += text;
                used = true;
                ++i;
                continue;
            }
        }
        result += format[i];
    }
    return result;
}
