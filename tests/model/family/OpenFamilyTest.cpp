// The open family: what it lends the layers below while it lives, and that a family leaves
// nothing of itself in what the record classes share once it is gone.

#include "model/events/CEvents.h"
#include "model/family/COpenFamily.h"
#include "model/family/CurrentFamily.h"
#include "tests/model/family/SharedFamilyState.h"
#include "tests/model/family/TemplateFamily.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenFamily, LendsTheFamilyItsPlacesAndDatesAndPutsBackWhatWasLentBefore) {
    EXPECT_EQ(GetCurrentFamily(), nullptr);
    EXPECT_EQ(GetFamilyDocument(), nullptr);
    {
        COpenFamily open;
        EXPECT_EQ(GetCurrentFamily(), nullptr) << "no family is open yet";
        EXPECT_EQ(GetFamilyDocument(), &open);
        EXPECT_EQ(GetPlaceContext()->GetCurrentAddresses(), nullptr);
        CFamily* family = open.CreateFamily();
        EXPECT_EQ(GetCurrentFamily(), family);
        EXPECT_EQ(GetPlaceContext()->GetCurrentAddresses(), &family->m_Addresses);
        EXPECT_EQ(GetDateContext()->GetCurrentDates(), &family->m_Dates);
        {
            // A test may lend its own dates within.
            struct Dates : IDateContext {
                CDates dates;
                CDates* GetCurrentDates() override { return &dates; }
            } own;
            const TScopedRegistration<IDateContext> lent(&own);
            EXPECT_EQ(GetDateContext()->GetCurrentDates(), &own.dates);
        }
        EXPECT_EQ(GetDateContext()->GetCurrentDates(), &family->m_Dates);
        open.ReleaseFamily();
        EXPECT_EQ(GetCurrentFamily(), nullptr);
    }
    EXPECT_EQ(GetFamilyDocument(), nullptr);
    EXPECT_EQ(GetPlaceContext(), nullptr);
    EXPECT_EQ(GetDateContext(), nullptr);
}

class SharedStateTest : public TemplateFamilyTest {};

TEST_F(SharedStateTest, AFamilyLeavesNothingBehind) {
    const std::string clean = SharedFamilyState();
    EXPECT_EQ(clean, "ids 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 "
                     "event types 0 name parts 0 no pooled texts families 0");

    // A family with records of its own: persons, an event type, a name part, pooled texts.
    ASSERT_EQ(Open(), 1);
    CPerson* adam = family->CreatePerson(L"Adam", L"Berg", GENDER_MALE);
    family->CreatePerson(L"Eva", L"Tal", GENDER_FEMALE);
    CEvents::AddEventType(-1, L"Graduation", L"GRAD", OBJECT_PERSON);
    family->m_NamesPrefixSuffix.AddNameParts(L"Dr.", L"von", L"jr.");
    auto* submitter = new CSubmitter(1);
    submitter->SetName(L"Archive");
    family->m_Submitters.Add(submitter);
    family->FillLinkedObjectsForPerson(adam);
    ASSERT_NE(adam->AddEvent(EVENT_TYPE_BIRTH, L"12.03.1900", L"Berlin"), nullptr);
    ASSERT_EQ(family->UpdateLinkedObjectsForPerson(adam), 1);
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_NE(SharedFamilyState(), clean);

    family.reset();
    EXPECT_EQ(SharedFamilyState(), clean);

    // Opened again, the family draws its new identifiers above its own records only.
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(family->CreatePerson(L"Carl", L"Berg", GENDER_MALE)->m_nID, 1002);
    family.reset();
    EXPECT_EQ(SharedFamilyState(), clean);
}

// A family freed apart hands back what it shares at once; its records go on another thread
// while the next family is made and loaded.
TEST_F(SharedStateTest, AFamilyFreedApartLeavesNothingBehindAndTheNextOneLoadsAtOnce) {
    const std::string clean = SharedFamilyState();
    ASSERT_EQ(Open(), 1);
    family->CreatePerson(L"Adam", L"Berg", GENDER_MALE);
    family->CreatePerson(L"Eva", L"Tal", GENDER_FEMALE);
    family->m_NamesPrefixSuffix.AddNameParts(L"Dr.", L"von", L"jr.");
    ASSERT_EQ(family->Save(nullptr), 1);
    const int persons = family->m_Individuals.GetCount();
    const std::size_t nameParts = CNamesPrefixSuffix::GetValues().size();
    ASSERT_GT(nameParts, 0u);

    m_open.ReleaseFamilyApart();
    EXPECT_EQ(GetCurrentFamily(), nullptr);
    EXPECT_EQ(m_open.GetMainPerson(), nullptr);
    EXPECT_EQ(SharedFamilyState(), clean);

    // Opened again at once (and given up apart again while the first may still be freed).
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Open(), 1);
        EXPECT_EQ(family->m_Individuals.GetCount(), persons);
        EXPECT_EQ(CNamesPrefixSuffix::GetValues().size(), nameParts);
        EXPECT_EQ(family->CreatePerson(L"Carl", L"Berg", GENDER_MALE)->m_nID, 1002);
        m_open.ReleaseFamilyApart();
        EXPECT_EQ(SharedFamilyState(), clean);
    }
}

#ifndef NDEBUG
TEST(OpenFamilyDeathTest, ASecondFamilyWhileOneLivesIsAFault) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CFamily first;
            CFamily second;
        },
        "only one family lives at a time");
}
#endif

} // namespace
