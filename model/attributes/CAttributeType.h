#pragma once
// An attribute type: what an attribute is about (a type-table entry), with the usage text that
// the tables may give it. Copies (those of CType) leave the usage out.

#include "model/base/CType.h"

// The attribute types of the reference database that the program itself gives meaning to.
enum : int {
    ATTRIBUTE_TYPE_BIRTH_KIND = 1,
    ATTRIBUTE_TYPE_CHILD_LINK_KIND = 2,
    // An event's description (the GEDCOM TYPE of an event).
    ATTRIBUTE_TYPE_DESCRIPTION = 18,
    ATTRIBUTE_TYPE_PARTNERSHIP_KIND = 19,
    ATTRIBUTE_TYPE_CAUSE_OF_DEATH = 29,
    ATTRIBUTE_TYPE_CAUSE_OF_DIVORCE = 31,
    ATTRIBUTE_TYPE_GODPARENT = 32,
    // The cause of any other event.
    ATTRIBUTE_TYPE_CAUSE = 34,
    // The comment mirrored from an event.
    ATTRIBUTE_TYPE_COMMENT = 100,
};

// Values of those types that the program itself gives: the kind of a child link (a legitimate
// child, or one of other parents) and of a partnership made by the program.
enum : int {
    ATTRIBUTE_VALUE_LEGITIMATE_CHILD = 1,
    ATTRIBUTE_VALUE_OTHER_CHILD = 5,
    ATTRIBUTE_VALUE_PARTNERSHIP = 9,
};

class CAttributeType : public CType {
public:
    CAttributeType(int id = 0, const wchar_t* name = nullptr, const wchar_t* gedcomTag = nullptr);
    ~CAttributeType() override;

    wchar_t* m_pszUsage = nullptr;
};
