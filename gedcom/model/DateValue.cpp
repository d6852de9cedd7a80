#include "gedcom/model/DateValue.h"

namespace GEDCOMParser::DateManagement {

std::wstring TextOf(const std::shared_ptr<DateValue>& value) {
    return value ? value->GetText() : std::wstring();
}

void SetOrMakeText(std::shared_ptr<DateValue>& value, CompactText text) {
    if (value) {
        value->SetText(std::move(text));
        return;
    }
    // An import frees the dates of a file's events once it has made the family's dates of them,
    // among blocks of the same size that stay (see IsolatedAllocator.h).
    text.MoveToIsolatedBlock();
    value = std::allocate_shared<DateValue>(IsolatedAllocator<DateValue>(), std::move(text));
}

} // namespace GEDCOMParser::DateManagement
