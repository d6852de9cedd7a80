#include "gedcom/model/GEDCOMElement.h"

#include "gedcom/format/ValueConversions.h"

namespace GEDCOMParser {

namespace {

// Any text that is not a few digits alone; one of one byte a character is read as it is kept.
int NumberOfAnyText(const CompactText& text) {
    if (const std::optional<std::string_view> bytes = text.OneByteView())
        return StringToInt(*bytes);
    return StringToInt(text.Get());
}

} // namespace

int NumberOfText(const CompactText& text) {
    // Nearly every identifier is a few digits alone, which are counted out here: nine digits
    // cannot overflow.
    if (const std::optional<std::string_view> bytes = text.OneByteView(); bytes && bytes->size() <= 9) {
        int number = 0;
        for (const char c : *bytes) {
            if (c < '0' || c > '9')
                return NumberOfAnyText(text);
            number = number * 10 + (c - '0');
        }
        return number;
    }
    return NumberOfAnyText(text);
}

void GEDCOMElement::AcceptWithOutput(GEDCOMVisitor*, IWaitWindow*, std::ostream*, int) {}

} // namespace GEDCOMParser
