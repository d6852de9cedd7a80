/*
 * Gives the settings writers one way to replace a group and to leave out unset values. A group is
 * emptied before it is refilled, so an attribute omitted in this save cannot linger from an
 * earlier one.
 */
#include "session/settings/SettingsXml.h"

#include <climits>

#include "platform/xml/XMLNode.h"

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

int ReadIntInRange(const XMLNode& element, const std::wstring& name, int current, int low, int high) {
    // INT_MIN never lies in a range of years, so it tells a missing or foreign value apart.
    const int value = element.GetAttributeInt(name, INT_MIN);
    // For the range 1 to 12, a stored 13 yields current.
    if (value == INT_MIN || value < low || value > high)
        return current;
    return value;
}
