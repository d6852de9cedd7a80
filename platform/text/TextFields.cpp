#include "platform/text/TextFields.h"

#include <cwchar>
#include <new>

namespace {

// A new copy of length characters and a terminating zero; null when no memory can be had.
wchar_t* NewCopy(const wchar_t* text, std::size_t length) {
    wchar_t* copy = new (std::nothrow) wchar_t[length + 1];
    if (!copy)
        return nullptr;
    std::wmemcpy(copy, text, length);
    copy[length] = L'\0';
    return copy;
}

} // namespace

void FreeStringField(wchar_t** field) {
    if (!field)
        return;
    delete[] * field;
    *field = nullptr;
}

void SetStringField(std::wstring text, wchar_t** field) {
    if (!field)
        return;
    FreeStringField(field);
    if (!text.empty())
        *field = NewCopy(text.c_str(), text.size());
}

void CopyStringField(const wchar_t* text, wchar_t** field) {
    if (!field)
        return;
    // The text may be the field's own: copy before releasing.
    wchar_t* copy = text ? NewCopy(text, std::wcslen(text)) : nullptr;
    FreeStringField(field);
    *field = copy;
}
