/*
 * Manages the life of a person record: its identifier, Sosa text, names and seven optional
 * collections of linked records, which the person owns and releases. A null collection pointer
 * means that the collection was not set or made, so each use checks for it. Methods that write
 * events go through WorkingEvents, which makes the collection on first use, while GetEvent only
 * looks. The display texts are built from the stored fields at each call.
 */
#include "model/persons/CPerson.h"

#include "model/base/CIdentifierCounter.h"
#include "model/base/IFamilyGroup.h"
#include "model/base/TextFormat.h"
#include "model/events/CEvents.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextFields.h"
#include "resources/texts/TextIds.h"

namespace {

CIdentifierCounter g_personIDs;

constexpr int kCaptionSosaFormat = TextId::CaptionSosaFormat;
constexpr int kSosaFormat = TextId::SosaFormat;

// Takes the pointer by reference so that the member itself becomes null: Clear can then run again,
// as it does in the destructor, without a second delete.
void ReleaseCollection(IFamilyGroup*& group) {
    if (!group)
        return;
    group->RemoveAll();
    delete group;
    group = nullptr;
}

} // namespace

void ResetPersonIDs() {
    g_personIDs.Reset();
}

CPerson::CPerson(int takeNewID) {
    if (takeNewID)
        m_nID = g_personIDs.Draw();
    // Matches the default m_nSosaNumber of SOSA_IN_LAW: SosaCodeLabel turns the code "A" into the
    // in-law word.
    SetSosaTextField(L"A");
}

CPerson::~CPerson() {
    m_Names.RemoveAll();
    FreeStrings();
    CPerson::Clear();
}

void CPerson::Clear() {
    ReleaseCollection(m_pRelationships);
    ReleaseCollection(m_pEvents);
    ReleaseCollection(m_pSources);
    ReleaseCollection(m_pNotes);
    ReleaseCollection(m_pMedia);
    ReleaseCollection(m_pWitnesses);
    ReleaseCollection(m_pAttributes);
}

void CPerson::SetID(int id) {
    m_nID = g_personIDs.Assign(id);
}

void CPerson::CopyFrom(const IFamilyObject* other) {
    const auto* person = static_cast<const CPerson*>(other);
    if (!person || person == this)
        return;
    m_nID = person->m_nID;
    m_nRestriction = person->m_nRestriction;
    m_nGender = person->m_nGender;
    m_nSubmitter = person->m_nSubmitter;
    SetState(person->GetState());
    m_bLiving = person->m_bLiving;
    m_bUnknownPerson = person->m_bUnknownPerson;
    // Both persons free their text in FreeStrings, so taking over the bare pointer here would
    // release it twice.
    CopyStringField(person->m_pszSosaText, &m_pszSosaText);
    m_nSosaNumber = person->m_nSosaNumber;
    m_nNumber = person->m_nNumber;
    m_bHidden = person->m_bHidden;
    m_dtChange = person->m_dtChange;
    m_bSosaAssigned = person->m_bSosaAssigned;
    m_nPartnerSide = person->m_nPartnerSide;
    m_arrParentsPartnerships = person->m_arrParentsPartnerships;
    m_arrPartnerships = person->m_arrPartnerships;
    m_arrChildLinks = person->m_arrChildLinks;
}

void CPerson::FreeStrings() {
    FreeStringField(&m_pszSosaText);
}

void CPerson::SetSosaTextField(const std::wstring& text) {
    // A renumbering sets every person's text; most keep theirs, which then is not made again.
    if (text == (m_pszSosaText ? m_pszSosaText : L""))
        return;
    SetStringField(text, &m_pszSosaText);
}

int CPerson::MarkDeletedLinkedObjects(int objectID, int objectType) {
    int result = m_Names.MarkDeletedForObject(objectID, objectType);
    // Each collection overwrites the result of the one before, so the order of this list decides
    // what is returned: with only notes and events present, it is the events' result.
    for (IFamilyGroup* group : {m_pMedia, m_pNotes, m_pSources, m_pEvents, m_pAttributes, m_pWitnesses})
        if (group)
            result = group->MarkDeletedForObject(objectID, objectType);
    return result;
}

int CPerson::DeleteLinkedObjects(int objectID, int objectType) {
    int result = m_Names.DeleteForObject(objectID, objectType);
    for (IFamilyGroup* group :
         {m_pMedia, m_pNotes, m_pSources, m_pEvents, m_pAttributes, m_pWitnesses, m_pRelationships})
        if (group)
            result = group->DeleteForObject(objectID, objectType);
    return result;
}

CPersonNames* CPerson::GetActualName() {
    return m_Names.GetFirstActualItem();
}

CPersonNames* CPerson::GetNameAt(int index) {
    return m_Names.GetAt(index);
}

CPersonNames* CPerson::GetNameOfType(int typeID, bool skipDeleted) {
    return m_Names.GetFirstOfType(typeID, skipDeleted);
}

CEventF* CPerson::GetEvent(int eventType) {
    if (!m_pEvents)
        return nullptr;
    return static_cast<CEvents*>(m_pEvents)->FindPersonEvent(eventType, m_nID);
}

CEvents& CPerson::WorkingEvents() {
    if (!m_pEvents)
        m_pEvents = new CEvents();
    return *static_cast<CEvents*>(m_pEvents);
}

CEventF* CPerson::AddEvent(int eventType, const std::wstring& datePhrase, const std::wstring& placeText,
                           int objectType, int objectID) {
    // The two owner arguments fall back separately: a type given with objectID 0 is still combined
    // with this person's identifier.
    return WorkingEvents().AddNewEvent(eventType, objectType ? objectType : OBJECT_PERSON,
                                       objectID ? objectID : m_nID, datePhrase, placeText);
}

CEventF* CPerson::SetEvent(int eventType, const std::wstring& datePhrase, const std::wstring& placeText) {
    return WorkingEvents().SetPersonEvent(eventType, m_nID, datePhrase, placeText);
}

std::wstring CPerson::GetNumberText() const {
    return std::to_wstring(GetVisibleNumber());
}

std::wstring CPerson::GetSosaText() const {
    if (m_nSosaNumber == SOSA_RELATIVE)
        return LoadLocalizedString(TextId::Relatives);
    if (m_nSosaNumber == SOSA_IN_LAW)
        return LoadLocalizedString(TextId::InLaw);
    // Built from the text and not from m_nSosaNumber, since at SOSA_BEYOND_FIELD only the text
    // holds the digits.
    return FormatWithText(LoadLocalizedFormat(kSosaFormat), GetSosaTextField());
}

std::wstring SosaCodeLabel(const std::wstring& code) {
    // Only a single character can be a code. A number such as "12" skips the switch and "7" leaves
    // it through default; both come back unchanged.
    if (code.size() == 1)
        switch (code[0]) {
        case L'A':
            return LoadLocalizedString(TextId::SosaCodeInLaw);
        case L'V':
            return LoadLocalizedString(TextId::SosaCodeRelative);
        case L'E':
            return LoadLocalizedString(TextId::SosaCodeIndividual);
        case L'Z':
            return LoadLocalizedString(TextId::SosaCodeWitness);
        default:
            break;
        }
    return code;
}

std::wstring CPerson::GetSosaLabel() const {
    return SosaCodeLabel(GetSosaTextField());
}

std::wstring CPerson::GetCaption() const {
    // Negative numbers mark persons outside the line of ancestors and show a word instead of the
    // format. A new person with identifier 1000 and no number gets the in-law word followed by " |
    // ID 1", from 1000 - 999.
    const std::wstring sosa = m_nSosaNumber >= 0 ? FormatWithText(LoadLocalizedFormat(kCaptionSosaFormat), GetSosaTextField())
                                                 : GetSosaLabel();
    return sosa + L" | ID " + std::to_wstring(GetVisibleNumber());
}
