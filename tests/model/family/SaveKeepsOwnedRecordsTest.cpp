#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CWitness.h"
#include "model/events/CEventF.h"
#include "platform/text/TextFields.h"
#include "tests/model/family/TemplateFamily.h"

#include <set>
#include <string>
#include <vector>

namespace {

CEventF* AddEvent(CFamily& family, int type, int ownerKind, int ownerID, const wchar_t* date) {
    auto* event = new CEventF(1);
    event->event_type_id = type;
    event->referenced_object_type_id = ownerKind;
    event->referenced_object_id = ownerID;
    SetStringField(date, &event->m_pszDateText);
    event->ForceState(STATE_NEW);
    family.m_Events.Add(event);
    return event;
}

CNote* AddNote(CFamily& family, int ownerKind, int ownerID, const wchar_t* text) {
    auto* note = new CNote(1);
    note->SetObject(ownerKind, ownerID);
    note->SetText(text);
    note->SetState(STATE_NEW);
    family.m_Notes.Add(note);
    return note;
}

// Records that a foreign file brings and the link-integrity pass of a save must keep: persons
// and witnesses known by an empty name, partnerships of one known partner with records of
// their own. Each test builds its family in the model, saves it and opens the file again.
class SaveKeepsOwnedRecordsTest : public TemplateFamilyTest {
protected:
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        ASSERT_EQ(Open(), 1);
    }

    // Saves twice (a walk sees only what earlier walks deleted) and opens the file again.
    void SaveAndReopen() {
        ASSERT_EQ(family->Save(nullptr), 1);
        ASSERT_EQ(family->Save(nullptr), 1);
        ASSERT_EQ(Open(), 1);
    }
    int LiveOwnedBy(int ownerKind, int ownerID) {
        int count = 0;
        for (int i = 0; i < family->m_Events.GetCount(); ++i) {
            const CEventF* e = family->m_Events.Item(static_cast<std::size_t>(i));
            count += e->IsLive() && e->referenced_object_type_id == ownerKind &&
                     e->referenced_object_id == ownerID;
        }
        for (int i = 0; i < family->m_Notes.GetCount(); ++i) {
            const CNote* n = family->m_Notes.Item(static_cast<std::size_t>(i));
            count += n->IsLive() && n->GetObjectType() == ownerKind && n->GetObjectID() == ownerID;
        }
        return count;
    }
};

TEST_F(SaveKeepsOwnedRecordsTest, AnEmptyNameKeepsItsPersonAndWitnessThroughSaveAndReopen) {
    // A person known by no name at all: its one name record is empty, as an import makes it.
    CPerson* nameless = family->CreatePerson(L"", L"", GENDER_MALE);
    const int personID = nameless->m_nID;
    const int birthID = AddEvent(*family, EVENT_TYPE_BIRTH, OBJECT_PERSON, personID, L"1650")->m_nID;
    AddNote(*family, OBJECT_PERSON, personID, L"found in the parish book");
    // A witness named by an empty name record of no person.
    const int witnessNameID = family->m_Names.AddName(1, NAME_TYPE_BIRTH, nullptr, nullptr, nullptr)->m_nID;
    auto* witness = new CWitness(1);
    witness->m_nNameID = witnessNameID;
    witness->SetObject(OBJECT_EVENT, birthID);
    witness->SetState(STATE_NEW);
    family->m_Witnesses.Add(witness);
    const int witnessID = witness->m_nID;

    SaveAndReopen();
    CPerson* stored = P(personID);
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->GetActualName(), nullptr);
    EXPECT_EQ(stored->GetActualName()->GetGivenNames(), L"");
    EXPECT_EQ(stored->GetActualName()->GetSurname(), L"");
    EXPECT_EQ(LiveOwnedBy(OBJECT_PERSON, personID), 2);
    ASSERT_NE(family->m_Witnesses.GetByID(witnessID, true), nullptr);
    EXPECT_EQ(family->m_Witnesses.GetByID(witnessID, true)->m_nNameID, witnessNameID);

    // And again: what survived one reopen survives the next.
    SaveAndReopen();
    EXPECT_NE(P(personID), nullptr);
    EXPECT_EQ(LiveOwnedBy(OBJECT_PERSON, personID), 2);
    EXPECT_NE(family->m_Witnesses.GetByID(witnessID, true), nullptr);
}

TEST_F(SaveKeepsOwnedRecordsTest, APlaceholderPartnershipStaysWhileItCarriesARecordOfItsOwn) {
    constexpr int kCommentAttributeType = 100;
    CPerson* known = family->CreatePerson(L"Anna", L"Lind", GENDER_FEMALE);
    // One placeholder partnership per kind of own record; the last one carries nothing but the
    // kind of partnership that every partnership has.
    const struct {
        const char* kind;
        void (*attach)(CFamily&, int);
        bool stays;
    } rows[] = {
        {"event",
         [](CFamily& f, int id) { AddEvent(f, EVENT_TYPE_MARRIAGE, OBJECT_RELATIONSHIP, id, L"1497"); },
         true},
        {"note", [](CFamily& f, int id) { AddNote(f, OBJECT_RELATIONSHIP, id, L"married"); }, true},
        {"source",
         [](CFamily& f, int id) {
             auto* source = new CSource(1);
             source->SetObject(OBJECT_RELATIONSHIP, id);
             source->SetTitle(L"Chronicle");
             source->SetState(STATE_NEW);
             f.m_Sources.Add(source);
         },
         true},
        {"medium",
         [](CFamily& f, int id) {
             auto* media = new CMedia(1);
             media->SetObject(OBJECT_RELATIONSHIP, id);
             media->SetLink(L"/album/wedding.jpg");
             media->SetState(STATE_NEW);
             f.m_Multimedia.Add(media);
         },
         true},
        {"attribute",
         [](CFamily& f, int id) {
             CAttributes::AddAttribute(&f.m_Attributes, kCommentAttributeType, L"by letter",
                                       OBJECT_RELATIONSHIP, id, 0);
         },
         true},
        {"nothing", [](CFamily&, int) {}, false},
    };
    std::vector<std::pair<int, int>> made; // partnership, placeholder
    for (const auto& row : rows) {
        CPerson* placeholder = family->CreateUnknownPerson(GENDER_MALE);
        CRelationship* partnership = family->AddPartnerToPerson(known, placeholder, 0);
        ASSERT_NE(partnership, nullptr);
        ASSERT_NE(partnership->m_nAttribute, 0);
        row.attach(*family, partnership->m_nID);
        made.emplace_back(partnership->m_nID, placeholder->m_nID);
    }
    const int knownID = known->m_nID;

    SaveAndReopen();
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(rows[i].kind);
        const auto [partnershipID, placeholderID] = made[i];
        CRelationship* partnership = family->m_Relationships.GetByID(partnershipID, true);
        EXPECT_EQ(partnership != nullptr, rows[i].stays);
        EXPECT_EQ(P(placeholderID) != nullptr, rows[i].stays);
        if (!partnership)
            continue;
        EXPECT_TRUE(P(placeholderID)->m_bUnknownPerson);
        EXPECT_EQ(partnership->m_nIndividualFrom + partnership->m_nIndividualTo, knownID + placeholderID);
    }
    // The marriage keeps its date.
    const CEventF* marriage =
        family->m_Events.FindEvent(EVENT_TYPE_MARRIAGE, OBJECT_RELATIONSHIP, made[0].first);
    ASSERT_NE(marriage, nullptr);
    EXPECT_EQ(marriage->GetDateText(), L"1497");
    // The bare partnership's kind went with it.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM Attributes WHERE referenced_object_type_id=2 AND "
                                 "referenced_object_id=" +
                                 std::to_string(made.back().first)),
              "0");

    // Once the marriage is gone, its partnership is a bare placeholder partnership.
    family->m_Events.MarkDeletedForObject(made[0].first, OBJECT_RELATIONSHIP);
    SaveAndReopen();
    EXPECT_EQ(family->m_Relationships.GetByID(made[0].first, true), nullptr);
    EXPECT_EQ(P(made[0].second), nullptr);
    EXPECT_NE(family->m_Relationships.GetByID(made[1].first, true), nullptr);
}

// Live events that name one first date each get dates of their own (the first keeps it); a
// deleted event naming it is no part of that, a date one event alone names stays, and the
// placeholder that nobody partners leaves the family with its name.
TEST_F(SaveKeepsOwnedRecordsTest, SharedFirstDatesAreSplitAndLonePlaceholdersLeave) {
    CPerson* anna = family->CreatePerson(L"Anna", L"Lind", GENDER_FEMALE);
    CPerson* lone = family->CreateUnknownPerson(GENDER_MALE);
    ASSERT_NE(anna, nullptr);
    ASSERT_NE(lone, nullptr);
    const int loneID = lone->m_nID; // the record itself leaves with the save
    std::vector<CEventF*> events;
    for (const wchar_t* date : {L"1900", L"1901", L"1902", L"1903", L"1904"})
        events.push_back(AddEvent(*family, EVENT_TYPE_BIRTH, OBJECT_PERSON, anna->m_nID, date));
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
    EXPECT_EQ(events[1]->GetState(), STATE_CHANGED);
    EXPECT_EQ(events[2]->GetState(), STATE_CHANGED);
}

} // namespace
