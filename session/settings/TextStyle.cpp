/*
 * Moves a text style between its members and an element's attributes, driven by two tables that
 * pair a field bit with an attribute name and a member. Read and Write walk the same tables and
 * handle NAME between them. The caller's mask picks the attributes, so both directions need the
 * same mask for a style to come back whole.
 */
#include "session/settings/TextStyle.h"

#include "session/settings/SettingsXml.h"
#include "platform/xml/XMLNode.h"

namespace {

struct StyleInt {
    TextStyle::Field field;
    IntAttribute<TextStyle> attribute;
};

// The integer attributes in the order they are written; NAME goes between ALIG and COLT.
const StyleInt kStyleLeadingInts[] = {
    {TextStyle::SIZE, {L"SIZE", &TextStyle::nSize}},   {TextStyle::BOLD, {L"BOLD", &TextStyle::bBold}},
    {TextStyle::CURS, {L"CURS", &TextStyle::bItalic}}, {TextStyle::UNDR, {L"UNDR", &TextStyle::bUnderline}},
    {TextStyle::ALIG, {L"ALIG", &TextStyle::nAlign}},
};
// Kept apart from the leading integers because NAME is written before them.
const StyleInt kColours[] = {
    {TextStyle::COLT, {L"COLT", &TextStyle::crText}},
    {TextStyle::COLB, {L"COLB", &TextStyle::crBack}},
};

} // namespace

void TextStyle::Read(const XMLNode& element, unsigned fields) {
    auto read = [&](const StyleInt& entry) {
        // A mask of 0x03 lets only SIZE and BOLD through.
        if (fields & entry.field)
            this->*entry.attribute.member =
                element.GetAttributeInt(entry.attribute.name, this->*entry.attribute.member);
    };
    for (const StyleInt& entry : kStyleLeadingInts)
        read(entry);
    if (fields & NAME)
        strName = element.GetAttribute(L"NAME", strName);
    for (const StyleInt& entry : kColours)
        read(entry);
}

void TextStyle::Write(XMLNode& element, unsigned fields) const {
    auto write = [&](const StyleInt& entry) {
        if (fields & entry.field)
            WriteIntUnlessUnset(element, entry.attribute.name, this->*entry.attribute.member);
    };
    for (const StyleInt& entry : kStyleLeadingInts)
        write(entry);
    if (fields & NAME)
        WriteTextUnlessEmpty(element, L"NAME", strName);
    for (const StyleInt& entry : kColours)
        write(entry);
}
