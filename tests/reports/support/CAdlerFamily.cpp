/*
 * Builds a small family in a real session and offers the report tests a document on it. The
 * constructor fixes the clock, opens the session, lends it the date words and registers the event
 * types; only then does it add persons, and after them the events, names and relations that refer
 * to them by id. Hans is then made the centre of the tree, the family is numbered, and the
 * document is put on top of the finished session. The tests can extend the family with the same
 * builders the constructor uses. The destructor takes everything down in the opposite order.
 */
#include "tests/reports/support/CAdlerFamily.h"

#include "session/settings/CReportOptions.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CWitness.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeType.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/family/CFamily.h"
#include "platform/core/Clock.h"
#include "platform/core/Utf8.h"
#include "platform/text/TextFields.h"

namespace {

// Used both to register the event type and to create the event of Hans; the two have to agree.
constexpr int kOccupationType = 52;

} // namespace

CAdlerFamily::CAdlerFamily() {
    // Set before the session exists, so that whatever is worked out from today's date is the same
    // on each run and fits the golden files.
    SetLocalNowForTesting({2025, 1, 1, 12, 0, 0});
    const wchar_t* qualifiers[] = {L"", L"about", L"estimated", L"calculated"};
    const wchar_t* relations[] = {L"", L"from", L"to", L"after", L"before"};
    // Ids count from 1 and follow the order of the words: the empty word is 1, "about" 2 and
    // "calculated" 4. In the second list "before" gets 5. The destructor deletes these objects.
    for (int i = 0; i < 4; ++i)
        m_dateTypes.push_back(new CType(i + 1, qualifiers[i]));
    for (int i = 0; i < 5; ++i)
        m_dateFormats.push_back(new CType(i + 1, relations[i]));

    m_pSession = std::make_unique<CFamilySession>(FromUtf8(m_folder.Path().string()));
    m_pSession->ChangeOptions([](CTriboraOptions& options) {
        options.m_ReportOptions.m_bOnlyName = 0;
        options.m_ReportOptions.m_nFotos = 2;
        options.m_DiagramOptions.m_bOnlyName = 0;
    });
    CFamily& family = *m_pSession->CreateFamily();
    m_pSession->SetFamilyName(L"Adler");
    // The family gets the addresses of the lists, not copies, and gets them before the first event
    // with a date phrase is added.
    family.m_Dates.m_pDateTypes = &m_dateTypes;
    family.m_Dates.m_pDateFormats = &m_dateFormats;
    // Registered before any event is created that carries one of these ids.
    CEvents::AddEventType(EVENT_TYPE_BIRTH, L"Birth", L"BIRT", OBJECT_PERSON);
    CEvents::AddEventType(EVENT_TYPE_DEATH, L"Death", L"DEAT", OBJECT_PERSON);
    CEvents::AddEventType(EVENT_TYPE_MARRIAGE, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
    CEvents::AddEventType(kOccupationType, L"Occupation", L"OCCU", OBJECT_PERSON);

    // Maria and Erna start out with their married surname; AddBirthName gives them the second
    // record later.
    hans = AddPerson(L"Hans", L"Adler", GENDER_MALE);
    maria = AddPerson(L"Maria", L"Adler", GENDER_FEMALE);
    otto = AddPerson(L"Otto", L"Adler", GENDER_MALE);
    erna = AddPerson(L"Erna", L"Adler", GENDER_FEMALE);
    jan = AddPerson(L"Jan", L"Adler", GENDER_MALE);
    eva = AddPerson(L"Eva", L"Adler", GENDER_FEMALE);
    lena = AddPerson(L"Lena", L"Kurz", GENDER_FEMALE);

    hansBirth = AddEvent(OBJECT_PERSON, hans->m_nID, EVENT_TYPE_BIRTH, L"01.02.1950", L"Kassel");
    // The empty phrase leaves this event without a date. What the occupation is does not stand in
    // the event but in an attribute that points to it by type and id.
    CEventF* occupation = AddEvent(OBJECT_PERSON, hans->m_nID, kOccupationType, L"");
    auto* description = new CAttribute(1);
    description->m_nAttributeTypeID = ATTRIBUTE_TYPE_DESCRIPTION;
    description->SetObject(OBJECT_EVENT, occupation->m_nID);
    description->SetUserText(L"Schlosser");
    family.m_Attributes.Add(description);
    auto* witness = new CWitness(1);
    witness->SetSurname(L"Berg");
    witness->SetGivenNames(L"Karl");
    witness->m_bGodparent = 1;
    // Tied to the birth of Hans, not to Hans himself.
    witness->SetObject(OBJECT_EVENT, hansBirth->m_nID);
    family.m_Witnesses.Add(witness);

    AddEvent(OBJECT_PERSON, maria->m_nID, EVENT_TYPE_BIRTH, L"03.04.1952", L"Fulda");
    AddBirthName(maria, L"Maria", L"Brandt");
    // The partnership has to exist before the marriage, whose event refers to its id.
    hansMaria = family.AddPartnerToPerson(hans, maria, 0);
    AddEvent(OBJECT_RELATIONSHIP, hansMaria->m_nID, EVENT_TYPE_MARRIAGE, L"10.05.1975", L"Kassel");

    AddEvent(OBJECT_PERSON, otto->m_nID, EVENT_TYPE_BIRTH, L"01.03.1920");
    AddEvent(OBJECT_PERSON, otto->m_nID, EVENT_TYPE_DEATH, L"15.06.1990");
    // AddEvent does not touch this flag, so each person with a death event has it cleared by hand.
    otto->m_bLiving = 0;
    AddEvent(OBJECT_PERSON, erna->m_nID, EVENT_TYPE_BIRTH, L"12.12.1925");
    AddEvent(OBJECT_PERSON, erna->m_nID, EVENT_TYPE_DEATH, L"01.01.2010");
    erna->m_bLiving = 0;
    AddBirthName(erna, L"Erna", L"Kurz");
    CRelationship* parents = family.AddPartnerToPerson(otto, erna, 0);
    family.AddChildToPartnership(parents, hans, 0);

    AddEvent(OBJECT_PERSON, jan->m_nID, EVENT_TYPE_BIRTH, L"07.07.1976");
    AddEvent(OBJECT_PERSON, eva->m_nID, EVENT_TYPE_BIRTH, L"05.05.1978");
    evaDeath = AddEvent(OBJECT_PERSON, eva->m_nID, EVENT_TYPE_DEATH, L"04.05.2001");
    eva->m_bLiving = 0;
    AddNote(OBJECT_EVENT, evaDeath->m_nID, L"Grab {Nord} <f12> a\\b \u03A9 \u0411 \u20AC");
    family.AddChildToPartnership(hansMaria, jan, 0);
    family.AddChildToPartnership(hansMaria, eva, 0);

    family.AddParentToPerson(erna, lena, 0);

    hans->m_bActual = 1;
    m_pSession->TakeMainPerson(hans);
    m_pSession->StartTreeFrom(hans);
    m_pSession->SetSelectedPerson(hans);
    // Passing the current maximum back leaves it as it is; only the number of generations is set.
    m_pSession->SetGenerations(5, m_pSession->GetMaxGenerations());
    // Numbering comes after the relations, the main person and the generations setting are in
    // place.
    Renumber();
    m_pDocument = std::make_unique<CSessionReportDocument>(*m_pSession);
}

// The explicit resets are needed because the body of a destructor runs before the members are
// destroyed. Without them the date words would be deleted while the session, whose family points
// to them, was still alive. The document goes first, as it was built on the session.
CAdlerFamily::~CAdlerFamily() {
    m_pDocument.reset();
    m_pSession.reset();
    for (CType* type : m_dateTypes)
        delete type;
    for (CType* type : m_dateFormats)
        delete type;
    // Takes back the fixed time, so that it does not reach tests that run afterwards.
    SetClockForTesting({});
}

void CAdlerFamily::Renumber() {
    m_pSession->CreateSOSA_Generations(true, true);
}

CPerson* CAdlerFamily::AddPerson(const std::wstring& given, const std::wstring& surname, int gender) {
    return Family().CreatePerson(given, surname, gender);
}

// An empty phrase gives an event without text or dates, an empty place one without a place. The
// object id is that of a person or of a relationship, depending on the object type. The caller can
// go on using the returned event after it was added, for instance to attach a note or a witness by
// its id.
CEventF* CAdlerFamily::AddEvent(int objectType, int objectID, int eventType, const std::wstring& phrase,
                                const std::wstring& place) {
    CFamily& family = Family();
    auto* event = new CEventF(1);
    event->event_type_id = eventType;
    event->referenced_object_type_id = objectType;
    event->referenced_object_id = objectID;
    if (!phrase.empty()) {
        // The phrase is kept as written and also parsed; the parser fills in the two date ids
        // through references.
        SetStringField(phrase, &event->m_pszDateText);
        family.m_Dates.AddDatesFromPhrase(phrase, event->date1_id, event->date2_id);
    }
    if (!place.empty())
        event->SetPlaceText(place);
    family.m_Events.Add(event);
    return event;
}

void CAdlerFamily::AddNote(int objectType, int objectID, const std::wstring& text) {
    auto* note = new CNote(1);
    note->SetText(text.c_str());
    note->SetObject(objectType, objectID);
    Family().m_Notes.Add(note);
}

// Expects a person who already has an actual name. That name is changed to the married one, and
// the birth name is added beside it.
void CAdlerFamily::AddBirthName(CPerson* person, const std::wstring& given, const std::wstring& surname) {
    CPersonNames* actual = person->GetActualName();
    actual->m_nNameTypeID = NAME_TYPE_MARRIED;
    actual->m_bActual = 1;
    auto* name = new CPersonNames(1);
    name->SetGivenNames(given);
    name->SetSurname(surname);
    name->m_nIndividualID = person->m_nID;
    name->m_nNameTypeID = NAME_TYPE_BIRTH;
    person->m_Names.Add(name);
    // The person and the family each get an object of their own, so neither list holds a pointer
    // into the other.
    auto* copy = new CPersonNames(0);
    copy->CopyFrom(name);
    Family().m_Names.Add(copy);
    // The family's copy of the actual name follows the person's.
    for (IFamilyObject* object : *Family().m_Names.GetArray()) {
        auto* name = static_cast<CPersonNames*>(object);
        // The change made to the actual name above does not reach the family's list, which holds a
        // separate object; the two are matched by id.
        if (name->m_nID == actual->m_nID) {
            name->m_nNameTypeID = NAME_TYPE_MARRIED;
            name->m_bActual = 1;
        }
    }
}
