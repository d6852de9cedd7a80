// The link pass's look-up of the attributes of one type by record.

#include "gedcom/import/ImportRunIndex.h"

#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeType.h"
#include "model/attributes/CAttributes.h"

#include <gtest/gtest.h>

using namespace GEDCOMParser;

namespace {

// The pointer handed back stays in use after the attribute has joined the list, so a test can
// change its state there later.
CAttribute* AddAttribute(CAttributes& attributes, int id, int type, int objectType, int objectID) {
    auto* attribute = new CAttribute(0);
    attribute->SetID(id);
    attribute->m_nAttributeTypeID = type;
    attribute->SetObject(objectType, objectID);
    attributes.Add(attribute);
    return attribute;
}

// The collection's own FindAttribute serves as the reference: the index must give the same answer
// for each question, including a null one where no live attribute fits.
TEST(ImportRunIndex, AttributeOfARecordIsTheFirstLiveOneOfItsTypeAsTheFamilyFindsIt) {
    CAttributes attributes;
    ImportRunIndex index;
    AddAttribute(attributes, 1, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_PERSON, 10); // another kind of record
    AddAttribute(attributes, 2, ATTRIBUTE_TYPE_BIRTH_KIND, OBJECT_RELATIONSHIP, 10); // another type
    CAttribute* dead = AddAttribute(attributes, 3, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10);
    CAttribute* first = AddAttribute(attributes, 4, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10);
    AddAttribute(attributes, 5, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10);
    // Attribute 3 is marked deleted before the first look-up. It stands ahead of 4 and 5 with the
    // same type and record, so the index must pass it over and settle on 4.
    dead->SetState(STATE_DELETED);

    struct Case {
        int type;
        int objectType;
        int objectID;
    };
    // The first question comes again at the end, after another type was asked for, so switching
    // types must not spoil the answer.
    const Case cases[] = {{ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10},
                          {ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 11},
                          {ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_PERSON, 10},
                          {ATTRIBUTE_TYPE_BIRTH_KIND, OBJECT_RELATIONSHIP, 10},
                          {ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(index.AttributeOf(attributes, c.type, c.objectType, c.objectID),
                  attributes.FindAttribute(c.type, c.objectType, c.objectID))
            << c.type << " " << c.objectType << " " << c.objectID;
    // Agreement with FindAttribute alone would also hold if both were wrong, so the expected
    // attribute is named here.
    EXPECT_EQ(index.AttributeOf(attributes, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10), first);

    // Attributes added after the first look-up count too, and one that dies is passed over.
    CAttribute* added = AddAttribute(attributes, 6, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 11);
    // Record 11 was already asked for above, when it had no attribute. A remembered miss would
    // fail here.
    EXPECT_EQ(index.AttributeOf(attributes, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 11), added);
    // The attribute that was the answer until now dies. With 3 dead as well, 5 is the next live
    // one of record 10.
    first->SetState(STATE_DELETED);
    EXPECT_EQ(index.AttributeOf(attributes, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10)->m_nID, 5);
    EXPECT_EQ(index.AttributeOf(attributes, ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10),
              attributes.FindAttribute(ATTRIBUTE_TYPE_CHILD_LINK_KIND, OBJECT_RELATIONSHIP, 10));
}

} // namespace
