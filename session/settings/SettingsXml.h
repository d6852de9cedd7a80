#pragma once
// Helpers the settings and family-info files share for reading and writing their elements.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/xml/XMLNode.h"

// An integer option of an object and the attribute it is stored under.
template <class T> struct IntAttribute {
    const wchar_t* name;
    int T::*member;
};

// The group element named name under root, emptied of its attributes and children when it
// exists, else added as root's last child; null when it cannot be added.
XMLNode* ResetGroupElement(XMLNode& root, const std::wstring& name);

// Writes an integer unless it is -1, the value that marks an option as unset.
void WriteIntUnlessUnset(XMLNode& element, const std::wstring& name, int value);
// Writes a text unless it is empty.
void WriteTextUnlessEmpty(XMLNode& element, const std::wstring& name, const std::wstring& value);

// Reads each attribute of the table into its member; a missing one keeps the member's value.
template <class T, std::size_t N>
void ReadIntAttributes(const XMLNode& element, T& object, const IntAttribute<T> (&table)[N]) {
    for (const IntAttribute<T>& attribute : table)
        object.*attribute.member = element.GetAttributeInt(attribute.name, object.*attribute.member);
}

// Writes each member of the table, in table order.
template <class T, std::size_t N>
void WriteIntAttributes(XMLNode& element, const T& object, const IntAttribute<T> (&table)[N]) {
    for (const IntAttribute<T>& attribute : table)
        element.SetAttributeInt(attribute.name, object.*attribute.member);
}

// Writes each member of the table, in table order, unless it is -1.
template <class T, std::size_t N>
void WriteIntAttributesUnlessUnset(XMLNode& element, const T& object, const IntAttribute<T> (&table)[N]) {
    for (const IntAttribute<T>& attribute : table)
        WriteIntUnlessUnset(element, attribute.name, object.*attribute.member);
}

// The whole number an attribute holds when it is one and lies from low to high; otherwise
// current, unchanged.
int ReadIntInRange(const XMLNode& element, const std::wstring& name, int current, int low, int high);
