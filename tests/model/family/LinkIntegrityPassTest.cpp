#include "model/events/CEventF.h"
#include "platform/text/TextFields.h"
#include "tests/model/family/TemplateFamily.h"

#include <set>
#include <vector>

namespace {

class LinkIntegrityPassTest : public TemplateFamilyTest {
protected:
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        ASSERT_EQ(Open(), 1);
    }
    CEventF* AddBirthLike(int ownerID, const wchar_t* date) {
        auto* event = new CEventF(1);
        event->event_type_id = EVENT_TYPE_BIRTH;
        event->referenced_object_type_id = OBJECT_PERSON;
        event->referenced_object_id = ownerID;
        SetStringField(date, &event->m_pszDateText);
        event->m_nState = STATE_NEW;
        family->m_Events.Add(event);
        return event;
    }
};

// Live events that name one first date each get dates of their own (the first keeps it); a
// deleted event naming it is no part of that, a date one event alone names stays, and the
// placeholder that nobody partners leaves the family with its name.
TEST_F(LinkIntegrityPassTest, SharedFirstDatesAreSplitAndLonePlaceholdersLeave) {
    CPerson* anna = family->CreatePerson(L"Anna", L"Lind", GENDER_FEMALE);
    CPerson* lone = family->CreateUnknownPerson(GENDER_MALE);
    ASSERT_NE(anna, nullptr);
    ASSERT_NE(lone, nullptr);
    const int loneID = lone->m_nID; // the record itself leaves with the save
    std::vector<CEventF*> events;
    for (const wchar_t* date : {L"1900", L"1901", L"1902", L"1903", L"1904"})
        events.push_back(AddBirthLike(anna->m_nID, date));
    ASSERT_EQ(family->Save(nullptr), 1);
    for (CEventF* event : events)
        ASSERT_NE(event->date1_id, 0);
    EXPECT_EQ(family->GetPersonByID(loneID), nullptr);

    // Events 0 to 2 and the deleted event 3 name the first date of event 0; event 4 keeps its own.
    const int shared = events[0]->date1_id;
    const int own = events[4]->date1_id;
    for (int n : {1, 2, 3})
        events[static_cast<std::size_t>(n)]->date1_id = shared;
    events[3]->SetState(STATE_DELETED);
    family->SynchronizeFamilyObjects(0, nullptr);
    EXPECT_EQ(events[0]->date1_id, shared);
    EXPECT_EQ(events[4]->date1_id, own);
    EXPECT_EQ(events[3]->date1_id, shared) << "a deleted event is left as it is";
    std::set<int> firsts;
    for (int n : {0, 1, 2, 4}) {
        const CEventF* event = events[static_cast<std::size_t>(n)];
        EXPECT_NE(family->m_Dates.GetLiveByID(event->date1_id), nullptr) << "event " << n;
        firsts.insert(event->date1_id);
    }
    EXPECT_EQ(firsts.size(), 4u) << "every live event has a first date of its own";
    EXPECT_EQ(events[1]->m_nState, STATE_CHANGED);
    EXPECT_EQ(events[2]->m_nState, STATE_CHANGED);
}

} // namespace
