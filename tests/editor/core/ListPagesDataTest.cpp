// The education and occupation page, the events page and the contacts page: their entries'
// checks, Add, Update and Delete into the person's working events, and what a store that
// refuses does.

#include "editor/core/ContactsPageData.h"
#include "editor/core/EducationPageData.h"
#include "editor/core/EventsPageData.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDate.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/places/CAddresses.h"
#include "tests/editor/core/PersonEditorFixture.h"

#include <algorithm>

namespace {

class ListPagesTest : public PersonEditorFixture {
protected:
    template <class TPage> TPage& OpenPage(CPerson* person, int code) {
        Open(person, std::to_wstring(code));
        return Page<TPage>(code);
    }
    int LiveEvents(CPerson* person, int type) {
        int count = 0;
        for (IFamilyObject* record : *family->m_Events.GetArray()) {
            auto* event = static_cast<CEventF*>(record);
            count += event->IsLive() && event->event_type_id == type &&
                     event->referenced_object_type_id == OBJECT_PERSON &&
                     event->referenced_object_id == person->m_nID;
        }
        return count;
    }
    int CountTypesNamed(const std::wstring& name) {
        return static_cast<int>(
            std::count_if(EventTypeList().begin(), EventTypeList().end(),
                          [&](CType* type) { return type->IsLive() && type->GetName() == name; }));
    }
};

// --- Education and occupation ------------------------------------------------------------------

TEST_F(ListPagesTest, EducationEntriesAreCheckedAgainstBirthAndDeathAndTheCurrentFlagIsExclusive) {
    auto& page = OpenPage<CEducationPageData>(bob, PERSON_PAGE_OCCUPATION);
    auto& education = page.Education();
    education.m_strDate = L"1880";
    education.OnEdited();
    EXPECT_FALSE(education.Add());
    EXPECT_EQ(page.GetBadControl(), CEducationPageData::CTRL_EDUCATION_DESCRIPTION);
    EXPECT_EQ(Texts().back(), L"Fill in the education.");
    // On the day of birth is not after it.
    education.m_strDescription = L"\n\nSchool";
    education.OnDescriptionEdited();
    EXPECT_EQ(education.m_strDescription, L"School");
    education.m_strDate = L"1870";
    EXPECT_FALSE(education.Add());
    EXPECT_EQ(Texts().back(), L"The birth date (1870) is not before the date of the education (1870).");
    education.m_strDate = L"1876";
    education.m_bActual = true;
    ASSERT_TRUE(education.Add());
    education.m_strDescription = L"University\nof Kiel";
    education.m_strDate = L"1890";
    education.m_bActual = true;
    education.OnEdited();
    ASSERT_TRUE(education.Add()) << "Add makes a new entry also while a row is selected";
    ASSERT_EQ(education.GetRowCount(), 2);
    EXPECT_EQ(education.CellText(1, CEducationPageData::COL_DESCRIPTION), L"University");
    EXPECT_EQ(education.GetRowEvent(0)->m_bActual, 0) << "the current flag moved to the new entry";
    EXPECT_EQ(education.GetRowEvent(1)->m_bActual, 1);
    auto& occupation = page.Occupation();
    occupation.m_strDescription = L"Smith";
    occupation.m_strPlace = L"Kiel";
    occupation.OnEdited();
    // The page's save stores the pending occupation.
    ASSERT_TRUE(sheet->OK());
    Close();
    auto& again = OpenPage<CEducationPageData>(bob, PERSON_PAGE_OCCUPATION);
    EXPECT_EQ(again.Education().GetRowCount(), 2);
    EXPECT_EQ(again.Education().m_strDescription, L"University\nof Kiel") << "the current entry is selected";
    ASSERT_EQ(again.Occupation().GetRowCount(), 1);
    EXPECT_EQ(again.Occupation().CellText(0, CEducationPageData::COL_PLACE), L"Kiel");
}

// A pending entry that refuses is not reported stored: Apply keeps the page with the focus on
// the field, and the entry is still there to be mended.
TEST_F(ListPagesTest, ARefusedStoreKeepsThePage) {
    auto& page = OpenPage<CEducationPageData>(bob, PERSON_PAGE_OCCUPATION);
    page.Occupation().m_strPlace = L"Kiel";
    page.Occupation().OnEdited();
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(page.GetBadControl(), CEducationPageData::CTRL_OCCUPATION_DESCRIPTION);
    EXPECT_TRUE(page.Occupation().IsPending());
    EXPECT_TRUE(page.IsChanged());
    // Leaving asks; Yes with the refusing entry keeps the page, No drops it.
    ui.Answer(IDYES);
    EXPECT_FALSE(page.OnKillActive());
    ui.Answer(IDNO);
    EXPECT_TRUE(page.OnKillActive());
    EXPECT_EQ(page.Occupation().GetRowCount(), 0);
}

// --- Events ------------------------------------------------------------------------------------

TEST_F(ListPagesTest, EventsAreListedByDateAndUserTypesAreMadeOnce) {
    Born(dora, L"1880");
    auto& page = OpenPage<CEventsPageData>(dora, PERSON_PAGE_EVENTS);
    auto& events = page.Events();
    ASSERT_EQ(events.GetRowCount(), 1);
    EXPECT_FALSE(page.GetTypes().empty());
    EXPECT_TRUE(page.GetTypes().front().second.empty()) << "the empty entry first";
    page.TypeTypeName(L"Sailed to Oslo");
    events.m_strDate = L"1905";
    ASSERT_TRUE(events.Add());
    page.TypeTypeName(L"sailed to oslo");
    events.m_strDate = L"1901";
    ASSERT_TRUE(events.Add());
    EXPECT_EQ(CountTypesNamed(L"Sailed to Oslo"), 1);
    ASSERT_EQ(events.GetRowCount(), 3);
    // By date: the birth, 1901, 1905; the selection follows the new event.
    EXPECT_EQ(events.CellText(1, CEventsPageData::COL_DATE), L"1901");
    EXPECT_EQ(events.CellText(2, CEventsPageData::COL_DATE), L"1905");
    EXPECT_EQ(events.GetSelectedRow(), 1);
    CType* made = GetEventTypeByID(events.GetRowEvent(1)->event_type_id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<CEventType*>(made)->GetGedcomTag(), L"EVEN");
    events.Sort(CEventsPageData::COL_DATE, false);
    EXPECT_EQ(events.CellText(0, CEventsPageData::COL_DATE), L"1905");
    EXPECT_EQ(events.GetSelectedRow(), 1) << "the selected event keeps its selection";
}

// Coming back to the page keeps the row the user had, also beside a current event.
TEST_F(ListPagesTest, ShowingTheEventsPageAgainKeepsTheSelectedRow) {
    Born(dora, L"1880");
    auto& page = OpenPage<CEventsPageData>(dora, PERSON_PAGE_EVENTS);
    auto& events = page.Events();
    page.TypeTypeName(L"Sailed to Oslo");
    events.m_strDate = L"1905";
    events.m_bActual = true;
    events.OnEdited();
    ASSERT_TRUE(events.Add());
    ASSERT_EQ(events.GetRowCount(), 2);
    ASSERT_TRUE(events.SelectRow(0));
    ASSERT_TRUE(page.OnKillActive());
    page.OnSetActive();
    EXPECT_EQ(events.GetSelectedRow(), 0);
    EXPECT_EQ(events.m_nTypeID, EVENT_TYPE_BIRTH) << "the entry shows the row kept";
    page.OnSetActive();
    EXPECT_EQ(events.GetSelectedRow(), 0);
}

TEST_F(ListPagesTest, EventEntriesAreCheckedWhateverTheirType) {
    Born(dora, L"1880");
    auto& page = OpenPage<CEventsPageData>(dora, PERSON_PAGE_EVENTS);
    auto& events = page.Events();
    ASSERT_TRUE(events.SelectRow(0));
    EXPECT_EQ(events.m_nTypeID, EVENT_TYPE_BIRTH);
    // The birth's time is checked like any other.
    events.m_strTime = L"25:99";
    events.OnEdited();
    EXPECT_FALSE(events.Update());
    EXPECT_EQ(page.GetBadControl(), CEventsPageData::CTRL_TIME);
    // A date earlier than the birth is refused for other types, but the birth may move.
    events.m_strTime = L"06:30";
    events.m_strDate = L"1879";
    ASSERT_TRUE(events.Update());
    CEventF* birth = events.GetRowEvent(0);
    EXPECT_EQ(birth->GetDateText(), L"1879");
    EXPECT_EQ(sheet->ReadDate(birth->date1_id)->GetTimeText(), L"06:30")
        << "the time is written after the new date";
    page.ChooseType(EVENT_TYPE_BAPTISM);
    events.m_strDate = L"1870";
    EXPECT_FALSE(events.Add());
    EXPECT_EQ(Texts().back(), L"The birth date (1879) is after the date (1870).");
    page.ChooseType(0);
    EXPECT_FALSE(events.Add());
    EXPECT_EQ(page.GetBadControl(), CEventsPageData::CTRL_TYPE);
}

TEST_F(ListPagesTest, TheSingleTypeRuleCountsLiveEventsOfThePersonOnly) {
    Born(dora, L"1880");
    auto* birthType = static_cast<CEventType*>(GetEventTypeByID(EVENT_TYPE_BIRTH));
    ASSERT_NE(birthType, nullptr);
    const int single = birthType->single_type;
    birthType->single_type = 1;
    auto& page = OpenPage<CEventsPageData>(dora, PERSON_PAGE_EVENTS);
    auto& events = page.Events();
    page.ChooseType(EVENT_TYPE_BIRTH);
    events.m_strDate = L"1881";
    EXPECT_FALSE(events.Add());
    EXPECT_EQ(page.GetBadControl(), CEventsPageData::CTRL_TYPE);
    EXPECT_NE(Texts().back().find(L"already has the event"), std::wstring::npos) << Texts().back();
    // Once the birth is deleted here, a new one may be entered.
    ui.Answer(IDNO);
    ASSERT_TRUE(events.SelectRow(0)) << "No drops the refused entry";
    ui.Answer(IDYES);
    ASSERT_TRUE(events.Delete());
    page.ChooseType(EVENT_TYPE_BIRTH);
    events.m_strDate = L"1881";
    ASSERT_TRUE(events.Add());
    EXPECT_EQ(LiveEvents(dora, EVENT_TYPE_BIRTH), 1) << "the family still holds the stored birth";
    ASSERT_TRUE(sheet->OK());
    EXPECT_EQ(LiveEvents(dora, EVENT_TYPE_BIRTH), 1);
    birthType->single_type = single;
}

// A row whose type is not offered (it carries an internal remark) keeps its type on Update.
TEST_F(ListPagesTest, AnInternalTypeIsNotCopiedAsAUserType) {
    CEventType* internal = CEvents::AddEventType(-1, L"Census entry", L"CENS", OBJECT_PERSON);
    internal->comment_internal = L"kept by the import";
    family->FillLinkedObjectsForPerson(dora);
    ASSERT_NE(dora->AddEvent(internal->m_nID, L"1900", L""), nullptr);
    family->UpdateLinkedObjectsForPerson(dora);
    dora->Clear();
    auto& page = OpenPage<CEventsPageData>(dora, PERSON_PAGE_EVENTS);
    auto& events = page.Events();
    for (const auto& type : page.GetTypes())
        EXPECT_NE(type.first, internal->m_nID) << "an internal type is not offered";
    ASSERT_EQ(events.GetRowCount(), 1);
    ASSERT_TRUE(events.SelectRow(0));
    EXPECT_EQ(events.m_strType, L"Census entry");
    page.TypeTypeName(L"Census entry");
    events.m_strPlace = L"Kiel";
    ASSERT_TRUE(events.Update());
    EXPECT_EQ(events.GetRowEvent(0)->event_type_id, internal->m_nID);
    EXPECT_EQ(CountTypesNamed(L"Census entry"), 1);
}

// --- Contacts ----------------------------------------------------------------------------------

TEST_F(ListPagesTest, AContactKeepsItsAddressDataWithOrWithoutACity) {
    auto& page = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
    auto& contacts = page.Contacts();
    using P = CContactsPageData;
    contacts.m_fields[P::FIELD_CITY] = L"Kiel";
    contacts.m_fields[P::FIELD_PHONE] = L"0431 1234";
    contacts.OnEdited();
    ASSERT_TRUE(contacts.Add());
    // Phone and e-mail alone: the contact still gets its address record.
    ASSERT_TRUE(contacts.SelectRow(-1));
    contacts.m_fields[P::FIELD_PHONE] = L"555 0100";
    contacts.m_fields[P::FIELD_EMAIL] = L"dora@example.org";
    contacts.OnEdited();
    ASSERT_TRUE(contacts.Add());
    // A postal code needs a city or a country.
    ASSERT_TRUE(contacts.SelectRow(-1));
    contacts.m_fields[P::FIELD_POSTAL_CODE] = L"24103";
    contacts.OnEdited();
    EXPECT_FALSE(contacts.Add());
    EXPECT_EQ(page.GetBadControl(), P::CTRL_CITY);
    contacts.m_fields[P::FIELD_POSTAL_CODE].clear();
    EXPECT_EQ(contacts.GetRowCount(), 2);
    ASSERT_TRUE(sheet->OK());
    Close();
    EXPECT_NE(GetEventTypeByID(EVENT_TYPE_CONTACT), nullptr);

    auto& again = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
    auto& reopened = again.Contacts();
    ASSERT_EQ(reopened.GetRowCount(), 2);
    reopened.Sort(P::COL_CITY, true);
    EXPECT_EQ(reopened.CellText(0, P::COL_CITY), L"");
    EXPECT_EQ(reopened.CellText(1, P::COL_CITY), L"Kiel");
    ASSERT_TRUE(reopened.SelectRow(1));
    EXPECT_EQ(reopened.m_fields[P::FIELD_PHONE], L"0431 1234");
    ASSERT_TRUE(reopened.SelectRow(0));
    EXPECT_EQ(reopened.m_fields[P::FIELD_PHONE], L"555 0100");
    EXPECT_EQ(reopened.m_fields[P::FIELD_EMAIL], L"dora@example.org");
    // Update trims and keeps the e-mail when the city changes (a new address record).
    reopened.m_fields[P::FIELD_ADDRESS] = L"  Hafenstr. 3 ";
    reopened.m_fields[P::FIELD_CITY] = L"Lübeck";
    reopened.OnEdited();
    ASSERT_TRUE(reopened.Update());
    const int row = reopened.GetSelectedRow();
    EXPECT_EQ(row, 1) << "sorted again, the selection follows the contact";
    EXPECT_EQ(reopened.CellText(row, P::COL_ADDRESS), L"Hafenstr. 3");
    EXPECT_EQ(reopened.CellText(row, P::COL_CITY), L"Lübeck");
    ASSERT_TRUE(reopened.SelectRow(0));
    ASSERT_TRUE(reopened.SelectRow(row));
    EXPECT_EQ(reopened.m_fields[P::FIELD_EMAIL], L"dora@example.org");
    ASSERT_TRUE(sheet->OK());
    Close();

    // A new phone on a held address, then Cancel: the family's address keeps its phone.
    auto& third = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
    auto& cancelled = third.Contacts();
    cancelled.Sort(P::COL_CITY, true);
    ASSERT_TRUE(cancelled.SelectRow(0));
    const std::wstring phone = cancelled.m_fields[P::FIELD_PHONE];
    ASSERT_FALSE(phone.empty());
    cancelled.m_fields[P::FIELD_PHONE] = L"555 0199";
    cancelled.OnEdited();
    ASSERT_TRUE(cancelled.Update());
    EXPECT_EQ(cancelled.m_fields[P::FIELD_PHONE], L"555 0199");
    ui.Answer(IDNO);
    ASSERT_TRUE(sheet->Cancel());
    Close();
    auto& fourth = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
    fourth.Contacts().Sort(P::COL_CITY, true);
    ASSERT_TRUE(fourth.Contacts().SelectRow(0));
    EXPECT_EQ(fourth.Contacts().m_fields[P::FIELD_PHONE], phone);
}

// After the last contact is deleted nothing of it waits in the entry to be added back.
TEST_F(ListPagesTest, DeletingTheLastContactClearsTheEntry) {
    auto& page = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
    auto& contacts = page.Contacts();
    contacts.m_fields[CContactsPageData::FIELD_CITY] = L"Kiel";
    contacts.OnEdited();
    ASSERT_TRUE(contacts.Add());
    ui.Answer(IDYES);
    ASSERT_TRUE(contacts.Delete());
    EXPECT_EQ(contacts.GetRowCount(), 0);
    EXPECT_TRUE(contacts.IsEntryEmpty());
    EXPECT_FALSE(contacts.IsPending());
    ui.Answer(IDYES);
    EXPECT_TRUE(page.OnKillActive());
    ASSERT_TRUE(sheet->OK());
    EXPECT_EQ(LiveEvents(dora, EVENT_TYPE_CONTACT), 0);
}

} // namespace

// A page shows its entries in the order they were entered, also after the editor was closed and
// opened again, and a Cancel of the editor leaves the family's shared records as they were.
TEST_F(ListPagesTest, ContactsComeBackInTheirOrderAndACancelTakesBackTheirAddresses) {
    using P = CContactsPageData;
    auto& page = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
    auto& contacts = page.Contacts();
    for (const wchar_t* city : {L"Kiel", L"Lübeck", L"Aachen"}) {
        ASSERT_TRUE(contacts.SelectRow(-1));
        contacts.m_fields[P::FIELD_CITY] = city;
        contacts.OnEdited();
        ASSERT_TRUE(contacts.Add());
    }
    ASSERT_TRUE(sheet->OK());
    Close();
    const auto cities = [](P::CContacts& list) {
        std::vector<std::wstring> shown;
        for (int row = 0; row < list.GetRowCount(); ++row)
            shown.push_back(list.CellText(row, P::COL_CITY));
        return shown;
    };
    for (int round = 0; round < 2; ++round) {
        auto& again = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
        EXPECT_EQ(cities(again.Contacts()), (std::vector<std::wstring>{L"Kiel", L"Lübeck", L"Aachen"}));
        ASSERT_TRUE(sheet->OK());
        Close();
    }

    // A new contact and a changed phone, then Cancel without saving.
    const std::size_t addresses = family->m_Addresses.GetArray()->size();
    auto& cancelled = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
    auto& list = cancelled.Contacts();
    ASSERT_TRUE(list.SelectRow(0));
    list.m_fields[P::FIELD_PHONE] = L"0431 999";
    list.OnEdited();
    ASSERT_TRUE(list.Update());
    ASSERT_TRUE(list.SelectRow(-1));
    list.m_fields[P::FIELD_CITY] = L"Flensburg";
    list.m_fields[P::FIELD_COUNTRY] = L"Danmark";
    list.OnEdited();
    ASSERT_TRUE(list.Add());
    const CCountry* danmark = family->FindCountry(L"Danmark");
    ASSERT_NE(danmark, nullptr);
    EXPECT_NE(family->FindCity(L"Flensburg", danmark->m_nID), nullptr);
    const auto places = family->m_Addresses.GetPlaceCounts();
    ui.Answer(IDNO);
    ASSERT_TRUE(sheet->Cancel());
    Close();
    EXPECT_EQ(family->m_Addresses.GetArray()->size(), addresses);
    // The city and the country that the typed place made went with it; the cities typed before stay.
    EXPECT_EQ(family->FindCountry(L"Danmark"), nullptr);
    EXPECT_EQ(family->m_Addresses.GetPlaceCounts().first, places.first - 1);
    EXPECT_EQ(family->m_Addresses.GetPlaceCounts().second, places.second - 1);
    const auto named = [&](const std::wstring& name) {
        const auto& cities = family->m_Addresses.GetCities();
        return std::count_if(cities.begin(), cities.end(),
                             [&](const CCity* city) { return city->GetNameText() == name; });
    };
    EXPECT_EQ(named(L"Flensburg"), 0);
    EXPECT_EQ(named(L"Kiel"), 1);
    auto& after = OpenPage<CContactsPageData>(dora, PERSON_PAGE_CONTACTS);
    EXPECT_EQ(cities(after.Contacts()), (std::vector<std::wstring>{L"Kiel", L"Lübeck", L"Aachen"}));
    ASSERT_TRUE(after.Contacts().SelectRow(0));
    EXPECT_EQ(after.Contacts().m_fields[P::FIELD_PHONE], L"");
}

// A type of event made for an entry goes again with a Cancel of the editor.
TEST_F(ListPagesTest, ACancelTakesBackTheEventTypeItMade) {
    auto& page = OpenPage<CEventsPageData>(dora, PERSON_PAGE_EVENTS);
    page.TypeTypeName(L"Crossed the Alps");
    page.Events().m_strDate = L"1905";
    ASSERT_TRUE(page.Events().Add());
    EXPECT_EQ(CountTypesNamed(L"Crossed the Alps"), 1);
    ui.Answer(IDNO);
    ASSERT_TRUE(sheet->Cancel());
    Close();
    EXPECT_EQ(CountTypesNamed(L"Crossed the Alps"), 0);
    EXPECT_EQ(LiveEvents(dora, EVENT_TYPE_BIRTH), 0);
}
