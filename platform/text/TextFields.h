#pragma once
// Text fields of the records: owned, zero-terminated wide texts held in plain pointer fields,
// null when the record has no such text. A field's text is never shared. Texts that many records
// carry alike are held as shared, unchangeable texts instead (platform/text/SharedText.h).

#include <string>
#include <string_view>

// Replaces the field's text by a copy of text; an empty text leaves the field null.
void SetStringField(std::wstring text, wchar_t** field);
// Replaces the field's text by a copy of text; a null text leaves the field null, an empty
// one gives an empty copy.
void CopyStringField(const wchar_t* text, wchar_t** field);
// Releases the field's text and sets the field null.
void FreeStringField(wchar_t** field);
// The field's text without a copy; empty for none.
inline std::wstring_view FieldView(const wchar_t* field) {
    return field ? std::wstring_view(field) : std::wstring_view();
}
