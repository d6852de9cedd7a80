#include "reports/core/ReportFormat.h"

#include <cwctype>
#include <vector>

#include "platform/loc/Localization.h"

std::wstring FormatReportText(const std::wstring& format, std::initializer_list<std::wstring> arguments) {
    const std::vector<std::wstring> args(arguments);
    std::wstring out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < format.size() && (format[j] == L'-' || format[j] == L'+' || format[j] == L' ' ||
                                     format[j] == L'0' || format[j] == L'#' || std::iswdigit(format[j])))
            ++j;
        if (j < format.size() &&
            (format[j] == L's' || format[j] == L'i' || format[j] == L'd' || format[j] == L'u')) {
            if (next < args.size())
                out += args[next];
            ++next;
            i = j;
            continue;
        }
        out += format[i];
    }
    return out;
}

std::wstring FormatReportTextId(int id, std::initializer_list<std::wstring> arguments) {
    return FormatReportText(LoadLocalizedFormat(id), arguments);
}
