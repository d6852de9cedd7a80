#pragma once
// The value of a DATE line, kept as its raw GEDCOM text; shared by its holders, so a text set
// through one holder is seen by all.

#include "gedcom/model/CompactText.h"

#include <memory>
#include <string>
#include <utility>

namespace GEDCOMParser::DateManagement {

class DateValue {
public:
    DateValue() = default;
    // Keeps the text as it stands: nothing is parsed or trimmed.
    explicit DateValue(CompactText text) : m_strText(std::move(text)) {}

    std::wstring GetText() const { return m_strText; }
    std::size_t GetTextLength() const { return m_strText.Length(); }
    void SetText(CompactText text) { m_strText = std::move(text); }

private:
    CompactText m_strText;
};

// The text of a held value; empty when there is none.
std::wstring TextOf(const std::shared_ptr<DateValue>& value);
// The length of that text.
inline std::size_t TextLengthOf(const std::shared_ptr<DateValue>& value) {
    return value ? value->GetTextLength() : 0;
}
// Replaces the text of a held value, which its other holders then see too, or makes a value.
void SetOrMakeText(std::shared_ptr<DateValue>& value, CompactText text);

} // namespace GEDCOMParser::DateManagement
