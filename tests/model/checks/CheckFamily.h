/*
 * Gives tests a fixture whose helpers add persons, partnerships, child links and events to an open
 * family. Records refer to each other by id, so a person must exist before its partnership and a
 * partnership before its children and events. FamilyRecords gathers pointers to the fixture's
 * members, which is what a check is run on.
 */
#pragma once
// A small family in memory for the checks, statistics and person texts: persons with names,
// partnerships, child links and events with their date records, the event types of birth,
// death, marriage, burial and a few others, the date words and a fixed today (15 June 2024).

#include "model/attachments/CWitnesses.h"
#include "model/checks/FamilyRecords.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/COpenFamily.h"
#include "model/places/CAddresses.h"
#include "platform/text/TextFields.h"
#include "tests/model/dates/DateTestWords.h"
#include "tests/model/family/FamilyHandle.h"

#include <gtest/gtest.h>

#include <memory>

class CheckFamilyTest : public ::testing::Test {
protected:
    CheckFamilyTest() {
        // The ids 2, 13 and 29 are the ones Born, Died and Married pass to Event, so they have to
        // change together.
        CEvents::AddEventType(2, L"Birth", L"BIRT", OBJECT_PERSON);
        CEvents::AddEventType(7, L"Burial", L"BURI", OBJECT_PERSON);
        CEvents::AddEventType(13, L"Death", L"DEAT", OBJECT_PERSON);
        CEvents::AddEventType(29, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
        CEvents::AddEventType(40, L"Occupation", L"OCCU", OBJECT_PERSON);
        CEvents::AddEventType(55, L"Contact", L"RESI", OBJECT_PERSON);
        records.family = family.get();
        records.events = &events;
        records.dates = &m_words.m_dates;
        records.addresses = &addresses;
        records.witnesses = &witnesses;
    }
    // The body runs before any member is destroyed, so the events are emptied while the family and
    // the date words still exist.
    ~CheckFamilyTest() override { events.RemoveAll(); }

    CPerson* Person(int gender, const std::wstring& given, const std::wstring& surname) {
        auto* person = new CPerson(1);
        person->m_nGender = gender;
        family->m_Individuals.Add(person);
        // The family's list and the person's own list each get a name object of their own with the
        // same text, tied to the person by its id.
        for (CNames* names : {&family->m_Names, &person->m_Names}) {
            auto* name = new CPersonNames(1);
            name->m_nIndividualID = person->m_nID;
            name->SetGivenNames(given);
            name->SetSurname(surname);
            names->Add(name);
        }
        return person;
    }
    CRelationship* Marry(CPerson* from, CPerson* to) {
        auto* partnership = new CRelationship(1);
        partnership->m_nRelationshipType = RELATIONSHIP_PARTNERSHIP;
        partnership->m_nIndividualFrom = from->m_nID;
        partnership->m_nIndividualTo = to->m_nID;
        family->m_Relationships.Add(partnership);
        family->RegisterRelationshipIDs(partnership);
        // The side is kept on the person, so a later marriage on the other side overwrites it.
        from->m_nPartnerSide = PARTNER_SIDE_FROM;
        to->m_nPartnerSide = PARTNER_SIDE_TO;
        return partnership;
    }
    CRelationship* Child(CRelationship* partnership, CPerson* child) {
        auto* link = new CRelationship(1);
        link->m_nRelationshipType = RELATIONSHIP_CHILD;
        link->m_nIndividualFrom = child->m_nID;
        // The target is the id of the partnership, not of a parent; the parents are found through
        // it.
        link->m_nRelationshipTo = partnership->m_nID;
        family->m_Relationships.Add(link);
        family->RegisterRelationshipIDs(link);
        return link;
    }
    CPerson* CreateUnknownChild(CRelationship* partnership) {
        CPerson* child = Person(3, L"?", L"?");
        child->m_bUnknownPerson = 1;
        Child(partnership, child);
        return child;
    }
    CEventF* Event(int objectType, int objectID, int type, const std::wstring& phrase) {
        auto* event = new CEventF(1);
        event->event_type_id = type;
        event->referenced_object_type_id = objectType;
        event->referenced_object_id = objectID;
        SetStringField(phrase, &event->m_pszDateText);
        // The phrase is kept as text and also parsed into the two date ids, so a check finds both
        // forms.
        m_words.m_dates.AddDatesFromPhrase(phrase, event->date1_id, event->date2_id);
        // Goes through the records rather than the events member, so a test that points
        // records.events at another list before adding events fills that one.
        records.events->Add(event);
        return event;
    }
    CEventF* Born(CPerson* person, const std::wstring& phrase) {
        return Event(OBJECT_PERSON, person->m_nID, 2, phrase);
    }
    CEventF* Died(CPerson* person, const std::wstring& phrase) {
        // Adding a death event is not enough: the person carries its own living flag.
        person->m_bLiving = 0;
        return Event(OBJECT_PERSON, person->m_nID, 13, phrase);
    }
    CEventF* Married(CRelationship* partnership, const std::wstring& phrase) {
        return Event(OBJECT_RELATIONSHIP, partnership->m_nID, 29, phrase);
    }

    // The open family first, so that the date words (lent after it) serve the date phrases.
    COpenFamily m_open;
    FamilyHandle family{m_open};
    // The initializer is there for its call: members are initialised in order of declaration, so
    // the family is created after the handle and before the date words.
    bool m_made = m_open.CreateFamily() != nullptr;
    DateTestWords m_words;
    CEvents events;
    CAddresses addresses;
    CWitnesses witnesses;
    FamilyRecords records;
};
