#include "gedcom/model/DateValue.h"

namespace GEDCOMParser::DateManagement {

std::wstring TextOf(const std::shared_ptr<DateValue>& value) {
    return value ? value->GetText() : std::wstring();
}

void SetOrMakeText(std::shared_ptr<DateValue>& value, CompactText text) {
    if (value)
        value->SetText(std::move(text));
    else
        value = std::make_shared<DateValue>(std::move(text));
}

} // namespace GEDCOMParser::DateManagement
