/*
 * Finds the program's texts by number, preferring the loaded localisation file over the strings
 * built into the program. All lookups go through LookUp, which also turns written line breaks into
 * real ones. While no file is loaded FindEntry finds nothing, so the built-in strings serve.
 */
#include "platform/loc/Localization.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/loc/CLocalization.h"
#include "resources/texts/BuiltInStrings.h"

namespace {

// The string table was read into a buffer of 1000 characters.

void ReplaceLineBreaks(std::wstring& text) {
    // The search resumes behind the new line break, since two characters have become one.
    for (std::size_t at = text.find(L"\\n"); at != std::wstring::npos; at = text.find(L"\\n", at + 1))
        text.replace(at, 2, L"\n");
}

std::wstring LookUp(int id, const std::wstring* attributeName) {
    std::wstring text;
    if (XMLNode* entry = GetLocalization().FindEntry(id)) {
        if (attributeName)
            text = entry->GetAttribute(*attributeName, L"");
        // A missing attribute and an empty one are treated alike.
        if (text.empty())
            text = entry->GetAttribute(L"Caption", L"");
        ReplaceLineBreaks(text);
    }
    if (text.empty())
        text = LoadBuiltInString(id);
    return text;
}

// The conversions of a printf format in order, each with its length modifier and any '*'.
std::vector<std::wstring> Conversions(const std::wstring& format) {
    std::vector<std::wstring> conversions;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == L'%') {
            ++i;
            continue;
        }
        // Keeps only what decides the arguments: "%-5.2f %*d" gives "f" and "*d", as each '*'
        // takes an argument of its own.
        std::wstring conversion;
        std::size_t j = i + 1;
        while (j < format.size() && std::wcschr(L"-+ #0'", format[j]))
            ++j;
        for (; j < format.size() &&
               ((format[j] >= L'0' && format[j] <= L'9') || format[j] == L'.' || format[j] == L'*');
             ++j)
            if (format[j] == L'*')
                conversion += L'*';
        while (j < format.size() && std::wcschr(L"hlLqjztI", format[j]))
            conversion += format[j++];
        if (j < format.size())
            conversion += format[j];
        conversions.push_back(conversion);
        i = j;
    }
    return conversions;
}

} // namespace

std::wstring LoadLocalizedString(int id) {
    return LookUp(id, nullptr);
}

std::wstring LoadLocalizedAttribute(int id, const std::wstring& attributeName) {
    return LookUp(id, &attributeName);
}

std::wstring LoadLocalizedFormat(int id) {
    std::wstring text = LoadLocalizedString(id);
    std::wstring builtIn = LoadBuiltInString(id);
    // A translation whose conversions differ in kind, number or order would make printf misread
    // its arguments: "%s: %d" is dropped for a built-in "%d: %s".
    return Conversions(text) == Conversions(builtIn) ? text : builtIn;
}

std::wstring FormatTextWithCount(int id, int count) {
    std::wstring text = LoadLocalizedString(id);
    // Zero and negative counts leave the text bare.
    if (count > 0)
        text += L" (" + std::to_wstring(count) + L")";
    return text;
}
