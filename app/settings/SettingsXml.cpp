/*
 * Helpers for keeping settings as attributes of XML elements: a group's element is emptied before
 * it is written anew, and numbers are read back with a fallback for values that don't fit.
 */
#include "app/settings/SettingsXml.h"

#include <climits>
#include <cwctype>

#include "platform/xml/XMLNode.h"

// An existing element is emptied and reused, so no attribute or child of an earlier save survives;
// a new one is added only when none has the name.
XMLNode* ResetGroupElement(XMLNode& root, const std::wstring& name) {
    if (XMLNode* element = root.FindChild(name)) {
        element->RemoveAttributes();
        element->RemoveChildren();
        return element;
    }
    return root.AddChild(name, XML_NODE_ELEMENT);
}

void WriteIntUnlessUnset(XMLNode& element, const std::wstring& name, int value) {
    element.SetAttributeIntIfChanged(name, value, -1);
}

void WriteTextUnlessEmpty(XMLNode& element, const std::wstring& name, const std::wstring& value) {
    element.SetAttributeIfChanged(name, value, std::wstring());
}

// Reads blanks, one sign and then digits up to the first other character: " -12abc" gives -12, and
// text without digits gives 0.
int LeadingInt(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(static_cast<wint_t>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // The cap is 2147483648, one above INT_MAX, so that INT_MIN can still be reached after
        // negation.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // saturate; the sign decides the end
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int ReadIntInRange(const XMLNode& element, const std::wstring& name, int current, int low, int high) {
    // INT_MIN never lies in a range of years, so it tells a missing or foreign value apart.
    const int value = element.GetAttributeInt(name, INT_MIN);
    if (value == INT_MIN || value < low || value > high)
        return current;
    return value;
}
