#include "gedcom/model/DateValue.h"

namespace GEDCOMParser::DateManagement {

std::wstring TextOf(const std::shared_ptr<DateValue>& value) {
    return value ? value->GetText() : std::wstring();
}

void SetOrMakeText(std::shared_ptr<DateValue>& value, const std::wstring& text) {
    if (value)
        value->SetText(text);
    else
        value = std::make_shared<DateValue>(text);
}

} // namespace GEDCOMParser::DateManagement
