#pragma once
// A family built in memory inside a family session, for the person texts and the views: persons
// with names, couples and children made by the family's linking operations, events with their
// date records and places, pictures and contact addresses. The session gives the settings
// object (its settings file lives in a scratch folder) and lends the family as the current one.

#include "session/family/CFamilySession.h"
#include "tests/support/ShippedTexts.h"
#include "model/attachments/CMedia.h"
#include "model/attributes/CAttributeType.h"
#include "model/dates/CDate.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/family/CFamily.h"
#include "model/places/CAddress.h"
#include "platform/loc/CLocalization.h"
#include "platform/text/TextFields.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>


class PersonFamily {
public:
    PersonFamily() : session(settings.Path().wstring()), family(*session.CreateFamily()) {
        CEvents::AddEventType(EVENT_TYPE_BIRTH, L"Birth", L"BIRT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_DEATH, L"Death", L"DEAT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_MARRIAGE, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
        CEvents::AddEventType(30, L"Engagement", L"ENGA", OBJECT_RELATIONSHIP);
        CEvents::AddEventType(EVENT_TYPE_CONTACT, L"Contact", L"RESI", OBJECT_PERSON);
    }

    CPerson* Man(const std::wstring& given, const std::wstring& surname = L"Berg") {
        return family.CreatePerson(given, surname, GENDER_MALE);
    }
    CPerson* Woman(const std::wstring& given, const std::wstring& surname = L"Tal") {
        return family.CreatePerson(given, surname, GENDER_FEMALE);
    }
    // A person without any name record.
    CPerson* Nameless(int number, int gender = GENDER_MALE) {
        auto* person = new CPerson(1);
        person->m_nGender = gender;
        family.m_Individuals.Add(person);
        person->m_nNumber = number; // after the family gave it one
        return person;
    }
    CPerson* Unknown(int gender) { return family.CreateUnknownPerson(gender); }
    CRelationship* Marry(CPerson* first, CPerson* second) {
        return family.AddPartnerToPerson(first, second, 0);
    }
    CRelationship* Child(CRelationship* partnership, CPerson* child) {
        return family.AddChildToPartnership(partnership, child, 0);
    }
    // A couple with its children.
    CRelationship* Parents(CPerson* father, CPerson* mother, std::initializer_list<CPerson*> children) {
        CRelationship* partnership = Marry(father, mother);
        for (CPerson* child : children)
            Child(partnership, child);
        return partnership;
    }

    // An event of the owner with a date record for dateText (none when empty) and its time text
    // ("hh:mm" as the database keeps it; none when empty).
    CEventF* Event(int objectType, int objectID, int type, const std::wstring& dateText,
                   const std::wstring& place = std::wstring(), const std::wstring& time = std::wstring()) {
        auto* event = new CEventF(1);
        event->event_type_id = type;
        event->referenced_object_type_id = objectType;
        event->referenced_object_id = objectID;
        if (!dateText.empty()) {
            auto* date = new CDate(1);
            date->ParseDateText(dateText);
            date->SetTimeText(time);
            family.AddDate(date);
            event->date1_id = date->m_nID;
            SetStringField(dateText, &event->m_pszDateText);
        }
        event->SetPlaceText(place);
        family.m_Events.Add(event);
        return event;
    }
    CEventF* Born(CPerson* person, const std::wstring& date, const std::wstring& time = std::wstring()) {
        return Event(OBJECT_PERSON, person->m_nID, EVENT_TYPE_BIRTH, date, std::wstring(), time);
    }
    CEventF* Died(CPerson* person, const std::wstring& date, const std::wstring& time = std::wstring()) {
        person->m_bLiving = 0;
        return Event(OBJECT_PERSON, person->m_nID, EVENT_TYPE_DEATH, date, std::wstring(), time);
    }
    // The kind of union as the partnership's own attribute text.
    void UnionKind(CRelationship* partnership, const std::wstring& kind) {
        partnership->m_nAttribute = 0;
        family.SetRelationshipAttributeText(partnership, ATTRIBUTE_TYPE_PARTNERSHIP_KIND, kind);
    }
    CEventF* Married(CRelationship* partnership, const std::wstring& date, const std::wstring& place = {}) {
        return Event(OBJECT_RELATIONSHIP, partnership->m_nID, EVENT_TYPE_MARRIAGE, date, place);
    }
    CMedia* Picture(CPerson* person, const std::wstring& link) {
        auto* media = new CMedia(1);
        media->SetObject(OBJECT_PERSON, person->m_nID);
        media->SetLink(link);
        media->m_nKind = MEDIA_KIND_PICTURE;
        family.m_Multimedia.Add(media);
        return media;
    }
    void ContactAddress(CPerson* person, const std::wstring& street, const std::wstring& place) {
        CEventF* contact = Event(OBJECT_PERSON, person->m_nID, EVENT_TYPE_CONTACT, std::wstring());
        CAddress* address = family.FindOrAddAddress(place, 1);
        address->SetAddressText(street);
        contact->address_id = address->m_nID;
    }

    ShippedTexts texts;
    ScratchFolder settings;
    CFamilySession session;
    CFamily& family;
};
