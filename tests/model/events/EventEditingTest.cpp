/*
 * Exercises how a person's events are added, updated and saved, and checks after each call which
 * records were made, reused, marked or left alone. An edit starts as a date phrase and a place
 * text; the phrase becomes one or two date records in the shared date list, the place becomes an
 * address, and the event keeps their identifiers, with 0 for none. The tests compare those
 * identifiers and the record states before and after an edit, since a save depends on the states.
 * The last test sends dates, events and types through a database file and back into fresh lists.
 */
#include "model/dates/CDates.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEvents.h"
#include "model/persons/CPerson.h"
#include "platform/db/CDatabaseFamily.h"
#include "tests/model/events/EventTestFamily.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The base class is constructed first, so the identifier counters are reset and the address list
// is registered before the person exists. The person is also destroyed before the lists its events
// refer to.
class EventEditingTest : public EventsTest {
protected:
    CDates& Dates() { return m_words.m_dates; }
    CAddresses& Addresses() { return m_places.m_addresses; }
    // Valid only once an event has been added, because the person's working events are made by the
    // first AddEvent.
    CEvents& Working() { return *static_cast<CEvents*>(m_person.m_pEvents); }
    // A stored event with its date records, as a loaded and linked family has it.
    CEventF* StoredEvent(int type, const wchar_t* phrase, const wchar_t* place) {
        CEventF* event = m_person.AddEvent(type, phrase, place);
        EXPECT_NE(event, nullptr);
        event->ForceState(STATE_UNCHANGED);
        // Every date in the shared list is reset, not just those of this event, so a second call
        // also clears marks on the dates of an earlier one.
        for (int i = 0; i < Dates().GetCount(); ++i)
            Dates().GetAt(i)->ForceState(STATE_UNCHANGED);
        return event;
    }

    CPerson m_person{1};
};

TEST_F(EventEditingTest, AddingEvents) {
    CEventF* birth = m_person.AddEvent(EVENT_TYPE_BIRTH, L"about 1.5.1900", L"Berlin");
    ASSERT_NE(birth, nullptr);
    ASSERT_NE(m_person.m_pEvents, nullptr) << "the person's working events are made";
    EXPECT_EQ(Working().GetByID(birth->m_nID, true), birth);
    EXPECT_EQ(birth->referenced_object_id, m_person.m_nID);
    EXPECT_EQ(birth->referenced_object_type_id, OBJECT_PERSON);
    EXPECT_EQ(birth->GetState(), STATE_NEW);
    EXPECT_EQ(birth->GetDateText(), L"about 1.5.1900");
    EXPECT_EQ(birth->GetPlaceText(), L"Berlin");
    const CDate* date = Dates().GetLiveByID(birth->date1_id);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->m_nDateTypeID, DATE_TYPE_ABOUT);
    EXPECT_EQ(date->GetState(), STATE_NEW);
    // A phrase with one date leaves the second identifier at 0 and adds one record to the list.
    EXPECT_EQ(birth->date2_id, 0);
    EXPECT_EQ(Dates().GetCount(), 1);

    // Without the last two arguments the owner is the person, as for the birth above; with them
    // the event belongs to the relationship 4321 though the person's list still holds it.
    CEventF* range = m_person.AddEvent(20, L"from 1900 to 1910", L"", OBJECT_RELATIONSHIP, 4321);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->referenced_object_type_id, OBJECT_RELATIONSHIP);
    EXPECT_EQ(range->referenced_object_id, 4321);
    EXPECT_NE(range->date2_id, 0);
    // Identifiers rise as records are made, so the first date of the phrase gets the lower one.
    EXPECT_GT(range->date2_id, range->date1_id);
    EXPECT_EQ(range->address_id, 0);
    EXPECT_EQ(range->PlaceTextView(), nullptr);

    CEventF* undated = m_person.AddEvent(21, L"", L"");
    ASSERT_NE(undated, nullptr);
    EXPECT_EQ(undated->date1_id, 0);
    EXPECT_EQ(undated->date2_id, 0);
    // The counts add up to one date for the birth, two for the range and none for the undated
    // event.
    EXPECT_EQ(Dates().GetCount(), 3);

    // A phrase that does not parse is not stored in halves.
    EXPECT_EQ(m_person.AddEvent(21, L"from 1900 to 1.1.2100", L"Paris"), nullptr);
    EXPECT_EQ(Working().GetCount(), 3);
    EXPECT_EQ(Dates().GetCount(), 3);
}

TEST_F(EventEditingTest, ContactsGetAddressesOfTheirOwn) {
    CEventF* birth = m_person.AddEvent(EVENT_TYPE_BIRTH, L"", L"Berlin");
    CEventF* death = m_person.AddEvent(EVENT_TYPE_DEATH, L"", L"Berlin");
    CEventF* contact = m_person.AddEvent(EVENT_TYPE_CONTACT, L"", L"Berlin");
    ASSERT_NE(birth->address_id, 0);
    // Birth and death with the same place text share one address record, while the contact gets
    // its own, which makes two addresses for three events in Berlin.
    EXPECT_EQ(death->address_id, birth->address_id);
    EXPECT_NE(contact->address_id, birth->address_id);
    EXPECT_EQ(Addresses().GetCount(), 2);

    // A contact that moves takes its street and phone to the new address.
    CAddress* old = Addresses().GetByID(contact->address_id, true);
    old->SetAddressText(L"Main Street 1");
    old->SetPhone(L"0123");
    old->SetEmail(L"a@b.example");
    ASSERT_TRUE(CEvents::UpdateEvent(contact, L"", L"Hamburg"));
    ASSERT_NE(contact->address_id, old->m_nID);
    const CAddress* moved = Addresses().GetByID(contact->address_id, true);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetAddressText(), L"Main Street 1");
    EXPECT_EQ(moved->GetPhone(), L"0123");
    EXPECT_EQ(moved->GetEmail(), L"a@b.example");
    EXPECT_EQ(Addresses().GetPlaceText(moved), L"Hamburg");
}

TEST_F(EventEditingTest, UpdatingDatesInPlace) {
    // Everything starts as unchanged, so any mark seen below comes from the update just before it.
    CEventF* event = StoredEvent(20, L"from 1900 to 1910", L"Berlin");
    const int first = event->date1_id;
    const int second = event->date2_id;

    // The same phrase in other letters: the values are equal, nothing is marked.
    ASSERT_TRUE(CEvents::UpdateEvent(event, L"FROM 1900 TO 1910", L"Berlin"));
    EXPECT_EQ(event->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(Dates().GetLiveByID(first)->GetState(), STATE_UNCHANGED);

    // Only the year of the second date differs, 1910 against 1920. The first record stays
    // unmarked, the second is changed under its old identifier, and the event is marked as well
    // because it keeps the phrase text itself.
    ASSERT_TRUE(CEvents::UpdateEvent(event, L"from 1900 to 1920", L"Berlin"));
    EXPECT_EQ(event->date1_id, first);
    EXPECT_EQ(event->date2_id, second);
    EXPECT_EQ(Dates().GetLiveByID(first)->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(Dates().GetLiveByID(second)->m_nYear, 1920);
    EXPECT_EQ(Dates().GetLiveByID(second)->GetState(), STATE_CHANGED);
    EXPECT_EQ(event->GetState(), STATE_CHANGED);
    EXPECT_EQ(event->GetDateText(), L"from 1900 to 1920");

    // A place spelled anew is a change.
    event->ForceState(STATE_UNCHANGED);
    // Place texts are compared letter by letter, unlike the date phrase above, where capitals made
    // no difference. The state was reset first, so the mark can only come from the place.
    ASSERT_TRUE(CEvents::UpdateEvent(event, L"from 1900 to 1920", L"BERLIN"));
    EXPECT_EQ(event->GetPlaceText(), L"BERLIN");
    EXPECT_EQ(event->GetState(), STATE_CHANGED);

    // The phrase loses its second date: the event no longer names it.
    event->ForceState(STATE_UNCHANGED);
    // The first record is reused and loses its "from" format, while the second can no longer be
    // found among the live dates.
    ASSERT_TRUE(CEvents::UpdateEvent(event, L"1900", L"BERLIN"));
    EXPECT_EQ(event->date1_id, first);
    EXPECT_EQ(event->date2_id, 0);
    EXPECT_EQ(event->GetState(), STATE_CHANGED);
    EXPECT_EQ(Dates().GetLiveByID(second), nullptr);
    EXPECT_EQ(Dates().GetLiveByID(first)->m_nDateFormatID, DATE_FORMAT_NONE);

    // Empty texts clear the links to 0, and the stored phrase becomes a null pointer, not an empty
    // string.
    ASSERT_TRUE(CEvents::UpdateEvent(event, L"", L""));
    EXPECT_EQ(event->date1_id, 0);
    EXPECT_EQ(event->address_id, 0);
    EXPECT_EQ(event->m_pszDateText, nullptr);

    // Without date records an event gets new ones.
    ASSERT_TRUE(CEvents::UpdateEvent(event, L"after 1800 before 1850", L""));
    EXPECT_NE(event->date1_id, 0);
    EXPECT_NE(event->date2_id, 0);
    EXPECT_EQ(Dates().GetLiveByID(event->date2_id)->m_nDateFormatID, DATE_FORMAT_BEFORE);
}

TEST_F(EventEditingTest, AnUnparsablePhraseLeavesTheEventAlone) {
    CEventF* event = StoredEvent(20, L"1900", L"Berlin");
    const int first = event->date1_id;
    const int address = event->address_id;
    // Place and owner are new too, so this shows that a phrase with month 13 stops the update
    // before any of the arguments is applied.
    EXPECT_FALSE(CEvents::UpdateEvent(event, L"13.13.1900", L"Paris", OBJECT_RELATIONSHIP, 99));
    EXPECT_EQ(event->GetDateText(), L"1900");
    EXPECT_EQ(event->GetPlaceText(), L"Berlin");
    EXPECT_EQ(event->date1_id, first);
    EXPECT_EQ(event->address_id, address);
    EXPECT_EQ(event->referenced_object_type_id, OBJECT_PERSON);
    EXPECT_EQ(event->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(Dates().GetLiveByID(first)->m_nYear, 1900);
    EXPECT_FALSE(CEvents::UpdateEvent(nullptr, L"1900", L""));

    // The owner alone changes when asked to.
    ASSERT_TRUE(CEvents::UpdateEvent(event, L"1900", L"Berlin", OBJECT_RELATIONSHIP, 99));
    EXPECT_EQ(event->referenced_object_id, 99);
    EXPECT_EQ(event->GetState(), STATE_CHANGED);
}

TEST_F(EventEditingTest, SharedDatesAreRebuilt) {
    CEventF* a = StoredEvent(20, L"from 1900 to 1910", L"");
    CEventF* b = StoredEvent(21, L"from 1900 to 1910", L"");
    // Each event was made with two dates of its own; pointing b at those of a builds the shared
    // state by hand.
    b->date1_id = a->date1_id;
    b->date2_id = a->date2_id;
    std::vector<unsigned> ids;
    // The call returns the number of events using the date and also collects their identifiers,
    // here those of a and b.
    ASSERT_EQ(Working().CountEventsWithDate(a->date1_id, &ids), 2);
    ids.push_back(987654); // no such event
    // The event named by the second argument keeps the shared records, the others get copies with
    // the same values, and an identifier without an event is passed over.
    Working().RebuildEventDates(ids, a->m_nID, STATE_UNCHANGED);
    EXPECT_NE(b->date1_id, a->date1_id);
    EXPECT_NE(b->date2_id, a->date2_id);
    EXPECT_EQ(Dates().GetLiveByID(b->date1_id)->GetState(), STATE_NEW) << "a record without a row is new";
    EXPECT_EQ(Dates().GetLiveByID(b->date2_id)->m_nYear, 1910);
    EXPECT_EQ(b->GetState(), STATE_CHANGED);
    EXPECT_EQ(a->GetState(), STATE_UNCHANGED);
}

TEST_F(EventEditingTest, PersonEventIsMadeOnceAndThenUpdated) {
    CEventF* made = m_person.SetEvent(EVENT_TYPE_BIRTH, L"1900", L"Berlin");
    ASSERT_NE(made, nullptr);
    // The existing birth is found by its type and edited in place, so the same pointer comes back
    // and no second event appears.
    CEventF* updated = m_person.SetEvent(EVENT_TYPE_BIRTH, L"1901", L"Berlin");
    EXPECT_EQ(updated, made);
    EXPECT_EQ(Working().GetCount(), 1);
    EXPECT_EQ(Dates().GetLiveByID(made->date1_id)->m_nYear, 1901);
    // A refused phrase gives null even though the person has a birth event.
    EXPECT_EQ(m_person.SetEvent(EVENT_TYPE_BIRTH, L"13.13.1901", L""), nullptr);
}

TEST_F(EventEditingTest, DatesEventsAndTypesRoundTripTogether) {
    ScratchFolder folder;
    ScratchDatabase file(folder);
    ASSERT_TRUE(
        file.Execute("CREATE TABLE Dates (date_id INTEGER PRIMARY KEY, date_type_id INTEGER, "
                     "date_format_id INTEGER, date DATETIME, date_text STRING(255), date_time STRING(50), "
                     "calendar_type_id INTEGER, change_date DATETIME)"));
    ASSERT_TRUE(file.Execute(
        "CREATE TABLE Event_Types (event_type_id INTEGER, event_type STRING(255), event_type_ged STRING(10), "
        "referenced_object_type_id INTEGER, attribute_type_id INTEGER, single_type INTEGER, "
        "referenced_object_subtype_id INTEGER, comment_internal STRING(255), change_date DATETIME, variants "
        "MEMO)"));
    // The identifier -1 asks for a fresh one, which the event below needs as its type.
    CEventType* type = CEvents::AddEventType(-1, L"Apprenticeship", L"APPR", 1);
    CEventF* event = m_person.AddEvent(type->m_nID, L"from estimated 1.4.1890 to 03.1893", L"");
    ASSERT_NE(event, nullptr);

    CDatabaseFamily database;
    ASSERT_TRUE(database.Open(file.WidePath(), false));
    ASSERT_TRUE(Dates().Save(&database, {}));
    ASSERT_TRUE(Working().Save(&database, {}));

    // The type list is shared by all event lists, so it is emptied here; the name found below must
    // then come from the file.
    FreeEventTypes();
    CDates dates;
    CEvents events;
    ASSERT_TRUE(dates.Load(&database, {}));
    ASSERT_TRUE(events.Load(&database, {}));
    const CEventF* back = events.GetByID(event->m_nID, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(events.GetTypeName(back->event_type_id), L"Apprenticeship");
    const CDate* first = dates.GetLiveByID(back->date1_id);
    const CDate* second = dates.GetLiveByID(back->date2_id);
    ASSERT_NE(first, nullptr);
    // Text rebuilt from the records has padded days and months: 1.4.1890 was entered and
    // 01.04.1890 comes back.
    ASSERT_NE(second, nullptr);
    // The phrase as the linking pass rebuilds it from the records.
    EXPECT_EQ(FormatDatePair(first, second), L"from estimated 01.04.1890 to 03.1893");
}

} // namespace
