#include "model/family/CFamily.h"

#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/base/CSaveTransaction.h"
#include "model/base/TextComparison.h"
#include "model/base/TextFormat.h"
#include "model/dates/CDate.h"
#include "model/events/CEventF.h"
#include "model/places/CAddresses.h"
#include "platform/core/UserInterface.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/NumberHelpers.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kUnknownPersonText = 919;
constexpr int kUnknownPersonMarkedText = 918;
constexpr int kCannotOpenDatabaseText = 1628;
constexpr int kMaleText = 1108;
constexpr int kFemaleText = 1109;
constexpr int kUnknownGenderText = 1110;

} // namespace

void ResetObjectIDs() {
    ResetNameIDs();
    ResetDateIDs();
    ResetAddressIDs();
    ResetRelationshipIDs();
    ResetSourceIDs();
    ResetEventIDs();
    ResetNoteIDs();
    ResetSubmitterIDs();
    ResetMediaIDs();
    ResetAttributeIDs();
    ResetPersonIDs();
    ResetWitnessIDs();
}

int GenderFromComboIndex(int index) {
    if (index == 0)
        return GENDER_MALE;
    return index == 1 ? GENDER_FEMALE : GENDER_UNKNOWN;
}

int GenderToComboIndex(int gender) {
    if (gender == GENDER_MALE)
        return 0;
    return gender == GENDER_FEMALE ? 1 : 2;
}

std::wstring GetGenderText(int gender) {
    if (gender == GENDER_MALE)
        return LoadLocalizedString(kMaleText);
    return LoadLocalizedString(gender == GENDER_FEMALE ? kFemaleText : kUnknownGenderText);
}

CFamily::CFamily() {
    m_pPersonArray = m_Individuals.GetArray();
}

CFamily::~CFamily() {
    RemoveAllObjects();
    if (m_pDatabase)
        m_pDatabase->Close();
}

int CFamily::CloseDatabase() {
    if (!m_pDatabase)
        return 1;
    for (IFamilyGroup* group : Collections())
        group->CloseRecordsets();
    m_NamesPrefixSuffix.CloseRecordsets();
    m_pDatabase->Close();
    m_pDatabase.reset();
    return 1;
}

void CFamily::RemoveAllObjects() {
    for (IFamilyGroup* group : Collections())
        group->RemoveAll();
    m_nMaxAncestorGeneration = 0;
    m_nMaxDescendantGeneration = 0;
    m_nNumberGenerations = 0;
}

int CFamily::OpenFamilyDatabase(const std::wstring& path, int openOnly, IWaitWindow* wait) {
    m_strDatabasePath = path;
    if (!m_pDatabase)
        m_pDatabase = std::make_unique<CDatabaseFamily>();
    else if (m_pDatabase->IsOpen())
        m_pDatabase->Close();
    if (!m_pDatabase->Open(path, false)) {
        ShowMessageBox(MB_OK | MB_ICONERROR,
                       FormatWithText(LoadLocalizedFormat(kCannotOpenDatabaseText), m_strDatabasePath));
        m_pDatabase.reset();
        return 0;
    }
    if (openOnly)
        return 1;

    CDatabaseCommon* database = m_pDatabase.get();
    int total = m_NamesPrefixSuffix.GetRecordCount(database);
    for (IFamilyGroup* group : Collections())
        total += group->GetRecordCount(database);
    if (wait)
        wait->SetRange(0, total);
    int counter = 0;
    const std::wstring none;
    bool loaded = true;
    for (IFamilyGroup* group :
         {static_cast<IFamilyGroup*>(&m_Individuals), static_cast<IFamilyGroup*>(&m_Names),
          static_cast<IFamilyGroup*>(&m_Relationships), static_cast<IFamilyGroup*>(&m_Sources),
          static_cast<IFamilyGroup*>(&m_Multimedia), static_cast<IFamilyGroup*>(&m_Notes),
          static_cast<IFamilyGroup*>(&m_Attributes)}) {
        loaded = group->Load(database, wait, &counter, total, none, nullptr);
        if (!loaded)
            break;
    }
    if (loaded)
        CNamesPrefixSuffix::Load(database, CNamesPrefixSuffix::GetValues(), 0, wait, &counter, total, none,
                                 nullptr);
    ProgressComplete(wait);
    if (!loaded)
        return 0;
    LinkLoadedObjects(wait);
    return 1;
}

void CFamily::LinkLoadedObjects(IWaitWindow* wait) {
    m_pPersonArray = m_Individuals.GetArray();
    const std::size_t personCount = m_pPersonArray->size();
    const int relationshipCount = m_Relationships.GetCount();
    if (wait) {
        wait->SetRange(0, static_cast<int>(personCount) + relationshipCount);
        wait->SetDetailText(L"");
        wait->SetPos(0);
    }

    const std::wstring unknownText = LoadLocalizedString(kUnknownPersonText);
    const std::wstring unknownTexts[] = {unknownText, LoadLocalizedString(kUnknownPersonMarkedText),
                                         L"Unknown person", L"? Unknown person"};

    // The family's names ordered by person, each person's in collection order.
    std::vector<CPersonNames*> namesByPerson(m_Names.GetArray()->size());
    for (std::size_t i = 0; i < namesByPerson.size(); ++i)
        namesByPerson[i] = m_Names.Item(i);
    std::stable_sort(
        namesByPerson.begin(), namesByPerson.end(),
        [](const CPersonNames* a, const CPersonNames* b) { return a->m_nIndividualID < b->m_nIndividualID; });
    // Each person's actual partnership: its first live partnership with the actual flag,
    // else its first live partnership.
    std::unordered_map<int, CRelationship*> firstPartnership;
    std::unordered_map<int, CRelationship*> actualPartnership;
    firstPartnership.reserve(personCount);
    for (int i = 0; i < relationshipCount; ++i) {
        CRelationship* relationship = m_Relationships.Item(static_cast<std::size_t>(i));
        if (!relationship->IsLive() || !relationship->IsPartnership())
            continue;
        for (int partner : {relationship->m_nIndividualFrom, relationship->m_nIndividualTo}) {
            firstPartnership.try_emplace(partner, relationship);
            if (relationship->m_bActual)
                actualPartnership.try_emplace(partner, relationship);
        }
    }

    for (std::size_t i = 0; i < personCount; ++i) {
        ProgressStepIt(wait);
        CPerson* person = PersonAt(i);
        auto names =
            std::lower_bound(namesByPerson.begin(), namesByPerson.end(), person->m_nID,
                             [](const CPersonNames* name, int id) { return name->m_nIndividualID < id; });
        for (; names != namesByPerson.end() && (*names)->m_nIndividualID == person->m_nID; ++names) {
            CPersonNames* name = *names;
            auto* copy = new CPersonNames(0);
            copy->CopyFrom(name);
            person->m_Names.Add(copy);
            for (const std::wstring& text : unknownTexts) {
                if (name->m_pszSurname && EqualTextNoCase(std::wstring_view(name->m_pszSurname), text)) {
                    name->SetSurname(unknownText);
                    person->m_bUnknownPerson = 1;
                    break;
                }
            }
        }
        // A person whose names could not be read keeps its row: it is shown without a name
        // rather than deleted at the next save.
        CRelationship* actual = nullptr;
        if (auto flagged = actualPartnership.find(person->m_nID); flagged != actualPartnership.end())
            actual = flagged->second;
        else if (auto first = firstPartnership.find(person->m_nID); first != firstPartnership.end())
            actual = first->second;
        if (actual)
            person->m_nPartnerSide =
                actual->m_nIndividualFrom == person->m_nID ? PARTNER_SIDE_FROM : PARTNER_SIDE_TO;
    }

    for (int i = 0; i < relationshipCount; ++i) {
        ProgressStepIt(wait);
        RegisterRelationshipIDs(m_Relationships.Item(static_cast<std::size_t>(i)));
    }
    ProgressComplete(wait);
}

void CFamily::RegisterRelationshipIDs(CRelationship* relationship) {
    if (!relationship || !relationship->IsLive())
        return;
    const auto id = static_cast<unsigned>(relationship->m_nID);
    if (relationship->IsPartnership()) {
        if (CPerson* from = GetPersonByID(relationship->m_nIndividualFrom))
            AddUniqueUInt(id, from->m_arrPartnerships);
        if (CPerson* to = GetPersonByID(relationship->m_nIndividualTo))
            AddUniqueUInt(id, to->m_arrPartnerships);
    } else if (relationship->IsChildLink()) {
        CPerson* child = GetPersonByID(relationship->m_nIndividualFrom);
        CRelationship* partnership = m_Relationships.GetByID(relationship->m_nRelationshipTo, true);
        if (!child || !partnership)
            return;
        if (CPerson* from = GetPersonByID(partnership->m_nIndividualFrom))
            AddUniqueUInt(id, from->m_arrChildLinks);
        if (CPerson* to = GetPersonByID(partnership->m_nIndividualTo))
            AddUniqueUInt(id, to->m_arrChildLinks);
        AddUniqueUInt(static_cast<unsigned>(partnership->m_nID), child->m_arrParentsPartnerships);
    }
}

int CFamily::Save(IWaitWindow* wait) {
    PumpWaitMessages();
    m_pPersonArray = m_Individuals.GetArray();
    if (!m_pDatabase)
        return 0;
    int total = m_NamesPrefixSuffix.GetTotalCount() + m_Individuals.GetCount();
    for (IFamilyGroup* group : Collections())
        total += group->GetTotalCount();
    if (wait) {
        wait->SetRange(0, total);
        wait->SetPos(0);
    }
    int counter = 0;
    const std::wstring none;

    // The persons' own names, as the editors left them, go back into the family's names.
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i) {
        if (wait)
            ProgressStep(wait, ++counter, total, none, nullptr);
        CPerson* person = PersonAt(i);
        for (int n = 0; n < person->m_Names.GetCount(); ++n) {
            CPersonNames* own = person->m_Names.Item(static_cast<std::size_t>(n));
            if (CPersonNames* record = m_Names.GetByID(own->m_nID, false)) {
                record->CopyFrom(own);
            } else {
                auto* copy = new CPersonNames(0);
                copy->CopyFrom(own);
                m_Names.Add(copy);
            }
        }
    }
    PumpWaitMessages();

    // One transaction: either every table is written or none is.
    CSaveTransaction transaction(*m_pDatabase);
    if (!transaction.IsActive())
        return 0;
    bool saved = true;
    for (IFamilyGroup* group :
         {static_cast<IFamilyGroup*>(&m_Relationships), static_cast<IFamilyGroup*>(&m_Names),
          static_cast<IFamilyGroup*>(&m_Individuals), static_cast<IFamilyGroup*>(&m_NamesPrefixSuffix)}) {
        saved = group->Save(m_pDatabase.get(), wait, &counter, total, none, nullptr);
        PumpWaitMessages();
        if (!saved)
            break;
    }
    return saved && transaction.Commit() ? 1 : 0;
}

CPerson* CFamily::GetPersonByID(int id) {
    return m_Individuals.GetByID(id, true);
}

CPerson* CFamily::CreateUnknownPerson(int gender) {
    auto* person = new CPerson(1);
    person->m_nGender = gender;
    person->m_bUnknownPerson = 1;
    person->m_nState = STATE_NEW;
    auto* name = new CPersonNames(1);
    name->m_nState = STATE_NEW;
    name->SetSurname(LoadLocalizedString(kUnknownPersonText));
    name->m_nIndividualID = person->m_nID;
    person->m_Names.Add(name);
    auto* copy = new CPersonNames(0);
    copy->CopyFrom(name);
    m_Names.Add(copy);
    m_Individuals.Add(person);
    return person;
}

void CFamily::MarkAttachmentsDeleted(int objectID, int objectType) {
    m_Multimedia.MarkDeletedForObject(objectID, objectType);
    m_Notes.MarkDeletedForObject(objectID, objectType);
    m_Sources.MarkDeletedForObject(objectID, objectType);
    m_Attributes.MarkDeletedForObject(objectID, objectType);
}

CPerson* CFamily::GetActualPerson() {
    CPerson* firstKnown = nullptr;
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i) {
        CPerson* person = PersonAt(i);
        if (!person->IsLive() || person->m_bUnknownPerson)
            continue;
        if (person->m_bActual)
            return person;
        if (!firstKnown)
            firstKnown = person;
    }
    return firstKnown;
}

CPerson* CFamily::GetFirstKnownPerson() {
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i)
        if (PersonAt(i)->IsLive() && !PersonAt(i)->m_bUnknownPerson)
            return PersonAt(i);
    return nullptr;
}

int CFamily::GetKnownPersonCount() {
    return m_Individuals.GetKnownCount();
}

std::wstring CFamily::GetPersonFullName(const CPerson* person) {
    if (!person)
        return std::wstring();
    int position = 0;
    const CPersonNames* name = m_Names.GetNextName(position, person->m_nID, -1);
    return name ? name->GetFullName() : std::wstring();
}
