#pragma once
// Text fields of the records: owned, zero-terminated wide texts held in plain pointer fields,
// null when the record has no such text. A field's text is never shared. Texts that many records
// carry alike are held as shared, unchangeable texts instead (SharedText).

#include <memory>
#include <string>
#include <string_view>
#include <utility>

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

// A text shared by the records that carry it; it never changes, a record that gets another text
// gets another object. Null when a record has no such text.
using SharedText = std::shared_ptr<const std::wstring>;
// The text as a shared text; an empty text gives null.
inline SharedText MakeSharedText(std::wstring text) {
    return text.empty() ? SharedText() : std::make_shared<const std::wstring>(std::move(text));
}
// The shared text without a copy; null for none.
inline const wchar_t* SharedTextView(const SharedText& text) {
    return text ? text->c_str() : nullptr;
}
