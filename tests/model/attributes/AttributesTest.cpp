/*
 * Checks the attribute collection in memory, without a database. An attribute either refers to a
 * predefined value of its type or carries the user's own text, and most tests follow that choice
 * through adding, look-up and merging. The look-ups by owner must keep up with every change of
 * state, owner or membership, which one test verifies against a plain walk over the collection.
 * Others check who owns the types and values: the collection copies a family's own entries but
 * shares the reference entries attached to it.
 */
#include "model/attributes/CAttributes.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <random>
#include <string>

namespace {

class AttributesTest : public ::testing::Test {
protected:
    // The counters and the pool are shared by all collections, so they are reset here and again in
    // TearDown, and no test sees what another left.
    void SetUp() override {
        ResetAttributeIDs();
        StringPoolFree();
    }
    void TearDown() override {
        ResetAttributeIDs();
        StringPoolFree();
    }

    // An own value of the family, as if it had been loaded.
    CAttributeValue* OwnValue(int id, const wchar_t* text, int typeID) {
        CAttributes::ValueList values{new CAttributeValue(id, text, typeID)};
        // TakeValues with 1 stores copies, so the original can be deleted right away. The pointer
        // returned is the collection's own copy, the last of its values.
        attributes.TakeValues(values, 1);
        delete values[0];
        return attributes.GetAttributeValues().back();
    }

    CAttributes attributes;
};

TEST_F(AttributesTest, AddMatchesTheTextToAValueOfTheType) {
    CAttributeValue* farmer = OwnValue(10, L"Landwirt", 18);
    // The text matches the value of type 18 regardless of case. The attribute then stores only the
    // reference, and its text reads in the value's spelling, Landwirt.
    CAttribute* byValue = CAttributes::AddAttribute(&attributes, 18, L"LANDWIRT", OBJECT_EVENT, 1000, 0);
    EXPECT_EQ(byValue->m_nValueID, farmer->m_nID);
    EXPECT_EQ(byValue->GetUserText(), nullptr);
    EXPECT_EQ(attributes.GetAttributeText(byValue), L"Landwirt");

    // The value belongs to type 18, so under type 28 the same text finds none and is kept as user
    // text.
    CAttribute* byText = CAttributes::AddAttribute(&attributes, 28, L"Landwirt", OBJECT_EVENT, 1000, 0);
    EXPECT_EQ(byText->m_nValueID, 0);
    EXPECT_STREQ(byText->GetUserText(), L"Landwirt");
    EXPECT_EQ(attributes.GetAttributeText(byText), L"Landwirt");
    EXPECT_EQ(byText->GetState(), STATE_NEW);
    EXPECT_EQ(byValue->m_nID, 1000);
    EXPECT_EQ(byText->m_nID, 1001);

    // A given identifier is used as it stands and raises the counter, so the next attribute gets
    // 4001. The value identifier 7 is stored although the collection has no such value.
    CAttribute* given = CAttributes::AddAttributeWithValue(&attributes, 1, 7, OBJECT_PERSON, 1005, 4000);
    EXPECT_EQ(given->m_nID, 4000);
    EXPECT_EQ(given->m_nValueID, 7);
    EXPECT_EQ(CAttributes::AddAttribute(&attributes, 1, L"", OBJECT_PERSON, 1005, 0)->m_nID, 4001);
}

TEST_F(AttributesTest, LookupsByOwnerSkipDeletedAttributes) {
    CAttribute* first = CAttributes::AddAttribute(&attributes, 100, L"one", OBJECT_EVENT, 2000, 0);
    CAttribute* second = CAttributes::AddAttribute(&attributes, 100, L"two", OBJECT_EVENT, 2000, 0);
    CAttribute* other = CAttributes::AddAttribute(&attributes, 18, L"three", OBJECT_EVENT, 2000, 0);
    // An owner is a type and an identifier together: this person 2000 must not show up for event
    // 2000.
    CAttributes::AddAttribute(&attributes, 100, L"elsewhere", OBJECT_PERSON, 2000, 0);

    EXPECT_EQ(attributes.FindAttribute(100, OBJECT_EVENT, 2000), first);
    first->SetState(STATE_DELETED);
    // The look-up notices the changed state without being told to refresh.
    EXPECT_EQ(attributes.FindAttribute(100, OBJECT_EVENT, 2000), second);

    CAttributes::AttributeArray all;
    // Type 0 collects attributes of every type. The first is deleted, which leaves two.
    EXPECT_EQ(attributes.CollectAttributes(0, OBJECT_EVENT, 2000, all), 2);
    EXPECT_EQ(all[0], second);
    EXPECT_EQ(all[1], other);
    CAttributes::AttributeArray typed;
    EXPECT_EQ(attributes.CollectAttributes(18, OBJECT_EVENT, 2000, typed), 1);

    IFamilyGroup::ObjectArray owned;
    attributes.CollectForObject(2000, owned, OBJECT_EVENT);
    EXPECT_EQ(owned.size(), 2u);

    // A changed owner moves the attribute.
    other->SetObject(OBJECT_EVENT, 2001);
    EXPECT_EQ(attributes.FindAttribute(18, OBJECT_EVENT, 2000), nullptr);
    EXPECT_EQ(attributes.FindAttribute(18, OBJECT_EVENT, 2001), other);

    // Only the second is still live here: the first was deleted before and the third has moved to
    // event 2001.
    EXPECT_EQ(attributes.MarkDeletedForObject(2000, OBJECT_EVENT), 1);
    EXPECT_EQ(attributes.FindAttribute(100, OBJECT_EVENT, 2000), nullptr);
    // This one leaves the collection at once, so four become three; the two marked attributes
    // stay.
    EXPECT_EQ(attributes.DeleteForObject(2001, OBJECT_EVENT), 1);
    EXPECT_EQ(attributes.GetCount(), 3);
    EXPECT_EQ(attributes.FindAttribute(18, OBJECT_EVENT, 2001), nullptr);
    EXPECT_NE(attributes.FindAttribute(100, OBJECT_PERSON, 2000), nullptr);
}

// The look-up by owner built a stretch at a time while attributes are added, moved and taken
// out: once built it answers as a walk over the collection does.
TEST_F(AttributesTest, LookupsBuiltInStretchesFollowTheChangesMeanwhile) {
    // The fixed seed repeats the same changes in every run, so a failure can be reproduced.
    std::mt19937 random(20261217);
    const int owners[] = {2000, 2001, 2002, 2003};
    const auto anyOwner = [&] { return owners[random() % std::size(owners)]; };
    const auto anyAttribute = [&] {
        return static_cast<CAttribute*>(attributes.GetAt(static_cast<int>(random() % attributes.GetCount())));
    };
    // The reference answer, found without the index: the live attributes of this person in
    // collection order.
    const auto scan = [&](int owner) {
        IFamilyGroup::ObjectArray out;
        for (IFamilyObject* object : *attributes.GetArray()) {
            auto* attribute = static_cast<CAttribute*>(object);
            if (attribute->IsLive() && attribute->GetObjectType() == OBJECT_PERSON &&
                attribute->GetObjectID() == owner)
                out.push_back(attribute);
        }
        return out;
    };
    // Enough attributes that the build takes several stretches, and that picking one at random has
    // something to pick from.
    for (int n = 0; n < 300; ++n)
        CAttributes::AddAttribute(&attributes, 100, L"x", OBJECT_PERSON, anyOwner(), 0);
    // A deadline that has always passed makes each call stop after one stretch, and the call
    // returns true only when the look-up is complete.
    const auto past = std::chrono::steady_clock::time_point::min();
    for (int round = 0; round < 8; ++round) {
        // Taking one out makes the look-up start anew.
        attributes.RemoveAt(0);
        int stretches = 0;
        while (!attributes.PrepareLookupsUntil(past)) {
            // Between two stretches one attribute is added, moved or taken out, or nothing
            // happens, so a change can hit the part already built as well as the part still to
            // come.
            switch (random() % 4) {
            case 0:
                CAttributes::AddAttribute(&attributes, 100, L"y", OBJECT_PERSON, anyOwner(), 0);
                break;
            case 1:
                anyAttribute()->SetObject(OBJECT_PERSON, anyOwner());
                break;
            case 2:
                attributes.RemoveAt(static_cast<int>(random() % attributes.GetCount()));
                break;
            default:
                break;
            }
            // The cap turns a build that keeps starting over into a failure instead of an endless
            // loop.
            ASSERT_LT(++stretches, 1000) << "the build ends";
        }
        // With fewer interruptions the changes would hardly meet a half-built look-up, and the
        // comparison would prove little.
        ASSERT_GT(stretches, 1) << "built in more than one stretch";
        for (int owner : owners) {
            IFamilyGroup::ObjectArray indexed;
            attributes.CollectForObject(owner, indexed, OBJECT_PERSON);
            // Compares the order as well as the members.
            ASSERT_EQ(indexed, scan(owner)) << "round " << round << ", owner " << owner;
        }
    }
}

TEST_F(AttributesTest, ClearLeavesAnEmptyChangedAttribute) {
    CAttribute* attribute = CAttributes::AddAttribute(&attributes, 1, L"text", OBJECT_PERSON, 1000, 0);
    // From new the effect of Clear would not show, so the attribute starts as one already saved.
    attribute->ForceState(STATE_UNCHANGED);
    attribute->Clear();
    EXPECT_EQ(attribute->GetState(), STATE_CHANGED);
    EXPECT_TRUE(attribute->IsEmpty());
    EXPECT_EQ(attribute->GetObjectID(), 0);
    // Clear drops the owner too, and the look-up must forget the attribute with it.
    EXPECT_EQ(attributes.FindAttribute(1, OBJECT_PERSON, 1000), nullptr);
}

TEST_F(AttributesTest, ValuesAreFoundOrAddedWithinTheirType) {
    CAttributeValue* catholic = OwnValue(3, L"katholisch", 5);
    EXPECT_EQ(attributes.FindOrAddValue(5, L"KATHOLISCH"), catholic);
    EXPECT_EQ(attributes.GetAttributeValues().size(), 1u);

    // The same text under another type is another value. Its identifier is 1000 because the loaded
    // 3 lies below the start of the counter.
    CAttributeValue* added = attributes.FindOrAddValue(6, L"katholisch");
    EXPECT_NE(added, catholic);
    EXPECT_EQ(added->GetState(), STATE_NEW);
    EXPECT_EQ(added->m_nID, 1000);
    EXPECT_EQ(attributes.FindValue(6, 1000), added);
    // The type and the identifier must both match.
    EXPECT_EQ(attributes.FindValue(5, 1000), nullptr);
    EXPECT_EQ(attributes.GetValueText(5, 3), L"katholisch");
    EXPECT_EQ(attributes.GetValueText(5, 4), L"");

    // A loaded value identifier above the counter keeps the next one above it.
    OwnValue(2000, L"evangelisch", 5);
    EXPECT_EQ(attributes.FindOrAddValue(5, L"orthodox")->m_nID, 2001);
}

TEST_F(AttributesTest, ValuesOfATypeAreSortedWithWhatTheArrayHeld) {
    OwnValue(30, L"c", 5);
    OwnValue(10, L"a", 5);
    OwnValue(20, L"b", 6);
    CAttributeValue held(15, L"held", 9);
    CAttributes::ValueList out{&held};
    // The values of type 5 are added to what the array held, and the whole is sorted by
    // identifier: 30 and 10 join 15, giving 10, 15, 30. The result 3 counts the held entry too.
    EXPECT_EQ(attributes.GetValuesForType(5, out), 3);
    EXPECT_EQ(out[0]->m_nID, 10);
    EXPECT_EQ(out[1]->m_nID, 15);
    EXPECT_EQ(out[2]->m_nID, 30);
}

TEST_F(AttributesTest, ReferenceEntriesReplaceOwnEntriesOfTheirIdentifier) {
    CAttributes::TypeList ownTypes{new CAttributeType(1, L"own one", L"X"),
                                   new CAttributeType(2, L"own two", L"Y")};
    // The collection takes copies here, so the originals are deleted below.
    attributes.TakeTypes(ownTypes, 1);
    for (CAttributeType* type : ownTypes)
        delete type;
    OwnValue(3, L"own value", 1);
    OwnValue(3, L"own value of two", 2);

    auto refType = std::make_unique<CAttributeType>(1, L"reference one", L"RELI");
    refType->m_bSystemType = 1;
    auto refValue = std::make_unique<CAttributeValue>(3, L"reference value", 1);
    refValue->m_bSystemType = 1;
    // Reference entries are attached by pointer, not copied, and must live as long as the
    // collection holds them.
    attributes.MergeTypes({refType.get()}, {refValue.get()});

    ASSERT_EQ(attributes.GetAttributeTypes().size(), 2u);
    // The own entry with identifier 1 is gone, so own two moves to the front and the reference
    // entry follows it.
    EXPECT_EQ(attributes.GetAttributeTypes()[0]->GetName(), L"own two");
    EXPECT_EQ(attributes.GetAttributeTypes()[1], refType.get());
    EXPECT_EQ(attributes.GetTypeName(1), L"reference one");
    EXPECT_EQ(attributes.GetTypeGedTag(1), L"RELI");
    EXPECT_EQ(attributes.GetTypeName(99), L"");
    // A value is replaced only by one of the same identifier and type.
    ASSERT_EQ(attributes.GetAttributeValues().size(), 2u);
    EXPECT_EQ(attributes.GetValueText(2, 3), L"own value of two");
    EXPECT_EQ(attributes.GetValueText(1, 3), L"reference value");

    // Attached twice: the shared entries stay once and are never freed here.
    attributes.MergeTypes({refType.get()}, {refValue.get()});
    EXPECT_EQ(attributes.GetAttributeTypes().size(), 2u);
    EXPECT_EQ(attributes.GetAttributeValues().size(), 2u);
    // Lets go of the shared entries while they still exist: they are destroyed with the test body,
    // before the fixture's collection.
    attributes.RemoveAll();
    EXPECT_EQ(refType->GetName(), L"reference one");
}

TEST_F(AttributesTest, MergeBringsBackAWorkingCollection) {
    CAttribute* kept = CAttributes::AddAttribute(&attributes, 1, L"old", OBJECT_PERSON, 1000, 0);
    kept->ForceState(STATE_UNCHANGED);

    CAttributes work;
    // The working collection gets copies of the types and values, so edits there do not touch the
    // family's entries.
    work.TakeTypes(attributes.GetAttributeTypes(), 1);
    work.TakeValues(attributes.GetAttributeValues(), 1);
    auto* copy = new CAttribute(0);
    // The copy has no identifier of its own and takes that of kept, by which the merge finds the
    // attribute to update.
    copy->CopyFrom(kept);
    work.Add(copy);
    copy->SetUserText(L"new");
    copy->SetState(STATE_CHANGED);
    CAttributeValue* value = work.FindOrAddValue(18, L"Schmied");
    CAttributes::AddAttributeWithValue(&work, 18, value->m_nID, OBJECT_EVENT, 3000, 0);

    // The known attribute takes the copy's text and state in place, so the pointer kept stays
    // valid. The new attribute and the new value are added.
    attributes.SynchronizeFrom(&work);
    EXPECT_STREQ(kept->GetUserText(), L"new");
    EXPECT_EQ(kept->GetState(), STATE_CHANGED);
    CAttribute* added = attributes.FindAttribute(18, OBJECT_EVENT, 3000);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(attributes.GetAttributeText(added), L"Schmied");

    // Merged again before a save: the new value is not added twice.
    attributes.SynchronizeFrom(&work);
    EXPECT_EQ(attributes.GetAttributeValues().size(), 1u);
    // The attribute is not added twice either: the kept one and the new one make two.
    EXPECT_EQ(attributes.GetCount(), 2);
}

} // namespace
