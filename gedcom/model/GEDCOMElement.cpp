#include "gedcom/model/GEDCOMElement.h"

#include "gedcom/format/ValueConversions.h"

namespace GEDCOMParser {

int NumberOfText(const CompactText& text) {
    return text.WithView([](std::wstring_view view) {
        // Nearly every identifier the import reads is a few digits alone, which it counts out
        // here: nine digits cannot overflow.
        if (view.empty() || view.size() > 9)
            return StringToInt(view);
        int number = 0;
        for (const wchar_t c : view) {
            if (c < L'0' || c > L'9')
                return StringToInt(view);
            number = number * 10 + static_cast<int>(c - L'0');
        }
        return number;
    });
}

void GEDCOMElement::Accept(GEDCOMVisitor*, IWaitWindow*, std::ostream*, int) {}

} // namespace GEDCOMParser
