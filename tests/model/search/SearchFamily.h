/*
 * Builds the records that the search tests look through and ties them together by id. An event
 * holds the type and id of its owner, an attribute points to its event, and a contact event points
 * to its address. PersonEvent and Contact both go through Event, which adds the finished event to
 * the family, so that Describe can then refer to it. The constructor registers the event types the
 * tests use.
 */
#pragma once
// A family in memory for the extended search: persons with names of several types, events with
// dates, places, descriptions and addresses, partnerships with their events.

#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeType.h"
#include "model/dates/CDate.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/COpenFamily.h"
#include "model/places/CAddress.h"
#include "platform/text/TextFields.h"

#include <string>

class SearchFamily {
public:
    // Runs after the members at the end of the class are initialised, so a family is already open
    // when the types are added.
    SearchFamily() {
        CEvents::AddEventType(EVENT_TYPE_BIRTH, L"Birth", L"BIRT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_DEATH, L"Death", L"DEAT", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_MARRIAGE, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
        CEvents::AddEventType(51, L"Education", L"EDUC", OBJECT_PERSON);
        CEvents::AddEventType(52, L"Occupation", L"OCCU", OBJECT_PERSON);
        CEvents::AddEventType(EVENT_TYPE_CONTACT, L"Contact", L"RESI", OBJECT_PERSON);
    }

    CPerson* Person(const std::wstring& given, const std::wstring& surname, int gender = GENDER_MALE) {
        return family.CreatePerson(given, surname, gender);
    }
    // A further name of the person of the type.
    CPersonNames* Name(CPerson* person, int type, const std::wstring& given, const std::wstring& surname) {
        auto* name = new CPersonNames(1);
        name->m_nIndividualID = person->m_nID;
        name->m_nNameTypeID = type;
        name->SetGivenNames(given);
        name->SetSurname(surname);
        // Joins the names the person already has from CreatePerson and does not replace them.
        person->m_Names.Add(name);
        return name;
    }
    CEventF* Event(int objectType, int objectID, int type, const std::wstring& date,
                   const std::wstring& place = {}) {
        auto* event = new CEventF(1);
        event->event_type_id = type;
        event->referenced_object_type_id = objectType;
        event->referenced_object_id = objectID;
        // The date is stored twice, as a parsed record and as the text entered. The record joins
        // the family before its id is copied into the event. An empty date leaves the event
        // without either.
        if (!date.empty()) {
            auto* record = new CDate(1);
            record->ParseDateText(date);
            family.AddDate(record);
            event->date1_id = record->m_nID;
            SetStringField(date, &event->m_pszDateText);
        }
        event->SetPlaceText(place);
        family.m_Events.Add(event);
        return event;
    }
    CEventF* PersonEvent(CPerson* person, int type, const std::wstring& date,
                         const std::wstring& place = {}) {
        return Event(OBJECT_PERSON, person->m_nID, type, date, place);
    }
    // The event's description (its attribute of type 18).
    void Describe(CEventF* event, const std::wstring& text) {
        // The event must come from Event or PersonEvent, because its id is what ties the
        // description to it.
        auto* attribute = new CAttribute(1);
        attribute->m_nAttributeTypeID = ATTRIBUTE_TYPE_DESCRIPTION;
        attribute->SetObject(OBJECT_EVENT, event->m_nID);
        attribute->SetUserText(text);
        family.m_Attributes.Add(attribute);
    }
    void Contact(CPerson* person, const std::wstring& street, const std::wstring& place) {
        CEventF* contact = PersonEvent(person, EVENT_TYPE_CONTACT, std::wstring());
        // The address is looked up by place alone; the street is set afterwards and plays no part
        // in finding it.
        CAddress* address = family.FindOrAddAddress(place, 1);
        address->SetAddressText(street);
        contact->address_id = address->m_nID;
    }

    // Must stay declared before family: members are initialised in the order of declaration, and
    // the reference binds to the object that open creates.
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
};
