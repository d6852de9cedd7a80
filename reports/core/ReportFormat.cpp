#include "reports/core/ReportFormat.h"

#include <cwchar>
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

std::wstring FormatReportValues(const std::wstring& format, std::initializer_list<ReportValue> values) {
    const std::vector<ReportValue> args(values);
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
        while (j < format.size() && std::wcschr(L"-+ #0", format[j]) && format[j] != 0)
            ++j;
        std::size_t digits = 0;
        while (j < format.size() && std::iswdigit(format[j]) && digits < 3) {
            ++j;
            ++digits;
        }
        if (j < format.size() && format[j] == L'.') {
            ++j;
            digits = 0;
            while (j < format.size() && std::iswdigit(format[j]) && digits < 2) {
                ++j;
                ++digits;
            }
        }
        if (j >= format.size() || !std::wcschr(L"sidf", format[j]) || format[j] == 0) {
            out += format[i];
            continue;
        }
        const wchar_t type = format[j];
        const std::wstring spec = format.substr(i, j - i + 1);
        const ReportValue* value = next < args.size() ? &args[next] : nullptr;
        ++next;
        i = j;
        wchar_t buffer[128];
        if (type == L's') {
            if (value && std::holds_alternative<std::wstring>(*value))
                out += std::get<std::wstring>(*value);
        } else if (type == L'f') {
            if (value && std::holds_alternative<double>(*value) &&
                std::swprintf(buffer, sizeof buffer / sizeof buffer[0], spec.c_str(),
                              std::get<double>(*value)) > 0)
                out += buffer;
        } else if (value && std::holds_alternative<int>(*value) &&
                   std::swprintf(buffer, sizeof buffer / sizeof buffer[0], spec.c_str(),
                                 std::get<int>(*value)) > 0) {
            out += buffer;
        }
    }
    return out;
}
