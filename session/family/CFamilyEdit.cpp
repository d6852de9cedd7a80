/*
 * Holds back the changes of an open editing window and writes them into the family in one go.
 * Copies of family records, new persons and new records wait in three lists that own them, beside
 * the working copy of the edited person, if there is one. Lookups by address or identifier go
 * through these before the family, so windows and relationships meet the staged state. Apply
 * writes the copies, then hands over persons and records, then merges the edited person, and
 * empties the lists; Cancel only empties them.
 */
#include "session/family/CFamilyEdit.h"

#include "model/base/IFamilyGroup.h"
#include "model/family/CFamily.h"
#include "model/persons/CNames.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/persons/CRelationships.h"
#include "model/persons/NewPerson.h"
#include "platform/loc/Localization.h"
#include "session/family/CFamilySession.h"

#include <algorithm>

CFamilyEdit::CFamilyEdit(CFamilySession& session, CPerson& person)
    : m_session(session), m_pPerson(&person), m_pWorking(MakeBlank<CPerson>()) {
    CPerson& working = *m_pWorking;
    working.CopyFrom(&person);
    working.m_bActual = person.m_bActual;
    working.m_nGeneration = person.m_nGeneration;
    // The state is set after the fields, so the copy starts with the person's own state;
    // WritePerson later reads it to tell whether the window changed anything.
    working.ForceState(person.GetState());
    // Each name gets its own copy with its own state. WritePerson pairs the copies with the
    // person's names by identifier.
    for (IFamilyObject* name : *person.m_Names.GetArray()) {
        auto* copy = new CPersonNames(0);
        copy->CopyFrom(name);
        copy->ForceState(name->GetState());
        working.m_Names.Add(copy);
    }
    if (CFamily* family = GetFamily()) {
        family->FillLinkedObjectsForPerson(&working);
        // From here on the relationships find persons through GetPersonByID of this edit, which
        // gives the working copy for the edited person.
        static_cast<CRelationships*>(working.m_pRelationships)->SetFamily(this);
    }
}

// Both person pointers stay null here, which is why the methods that use them test them first.
CFamilyEdit::CFamilyEdit(CFamilySession& session) : m_session(session) {}

CFamilyEdit::~CFamilyEdit() = default;

CFamily* CFamilyEdit::GetFamily() const {
    return m_session.COpenFamily::GetFamily();
}

// Records are compared by address, not by identifier. The edited person is answered first, as its
// working copy is held apart from the list.
IFamilyObject* CFamilyEdit::FindCopy(const IFamilyObject* record) const {
    if (m_pPerson && record == m_pPerson)
        return m_pWorking.get();
    for (const StagedCopy& staged : m_copies)
        if (staged.record == record)
            return staged.copy.get();
    return nullptr;
}

IFamilyObject& CFamilyEdit::Keep(IFamilyObject* record, std::unique_ptr<IFamilyObject> copy) {
    m_copies.push_back({record, std::move(copy)});
    // The reference outlives later growth of the list: the vector moves the owning pointers, not
    // the records they point to. The same holds for new persons and records.
    return *m_copies.back().copy;
}

CPerson& CFamilyEdit::NewPerson() {
    auto person = MakeNumbered<CPerson>();
    person->m_nGender = GENDER_UNKNOWN;
    person->m_bLiving = 1;
    person->ForceState(STATE_NEW);
    m_persons.push_back(std::move(person));
    return *m_persons.back();
}

CPerson& CFamilyEdit::NewPerson(const std::wstring& givenNames, const std::wstring& surname, int gender) {
    m_persons.emplace_back(MakeNamedPerson(givenNames, surname, gender));
    return *m_persons.back();
}

IFamilyObject& CFamilyEdit::KeepNew(IFamilyGroup& collection, std::unique_ptr<IFamilyObject> record) {
    m_records.push_back({&collection, std::move(record)});
    return *m_records.back().record;
}

bool CFamilyEdit::IsNew(const IFamilyObject* record) const {
    return record && (std::any_of(m_persons.begin(), m_persons.end(),
                                  [record](const auto& made) { return made.get() == record; }) ||
                      std::any_of(m_records.begin(), m_records.end(),
                                  [record](const MadeRecord& made) { return made.record.get() == record; }));
}

IFamilyObject* CFamilyEdit::FindNewRecord(const IFamilyGroup& collection, int id) const {
    // The collection has to match as well as the identifier; an equal number in another collection
    // does not count.
    for (const MadeRecord& made : m_records)
        if (made.collection == &collection && made.record->m_nID == id)
            return made.record.get();
    return nullptr;
}

CPerson* CFamilyEdit::FindNewPerson(int id) const {
    for (const auto& made : m_persons)
        if (made->m_nID == id)
            return made.get();
    return nullptr;
}

void CFamilyEdit::DropNew(const IFamilyObject* record) {
    std::erase_if(m_copies, [record](const StagedCopy& staged) { return staged.record == record; });
    // The staged copies of a new person's names must go before the person does, because they are
    // found through its name list, which ends with it. The address test keeps a record of another
    // class with the same identifier from being taken for the person.
    if (CPerson* person = FindNewPerson(record ? record->m_nID : 0); person && person == record)
        for (IFamilyObject* name : *person->m_Names.GetArray())
            std::erase_if(m_copies, [name](const StagedCopy& staged) { return staged.record == name; });
    std::erase_if(m_persons, [record](const auto& made) { return made.get() == record; });
    std::erase_if(m_records, [record](const MadeRecord& made) { return made.record.get() == record; });
}

// A mark holds bare addresses that DropSince only compares and never follows, so it owns nothing.
CFamilyEdit::Mark CFamilyEdit::GetMark() const {
    Mark mark;
    for (const StagedCopy& staged : m_copies)
        mark.staged.push_back(staged.record);
    for (const auto& made : m_persons)
        mark.made.push_back(made.get());
    for (const MadeRecord& made : m_records)
        mark.made.push_back(made.record.get());
    return mark;
}

void CFamilyEdit::DropSince(const Mark& mark) {
    auto known = [](const std::vector<const IFamilyObject*>& list, const IFamilyObject* record) {
        return std::find(list.begin(), list.end(), record) != list.end();
    };
    // With A staged at the mark, and B staged and C made since, only A is left. A's copy stays as
    // it is now, including what was written to it after the mark.
    std::erase_if(m_copies, [&](const StagedCopy& staged) { return !known(mark.staged, staged.record); });
    std::erase_if(m_persons, [&](const auto& made) { return !known(mark.made, made.get()); });
    std::erase_if(m_records, [&](const MadeRecord& made) { return !known(mark.made, made.record.get()); });
}

CPerson* CFamilyEdit::GetPersonByID(int id) {
    // The edited person has to be caught before the family is asked, or the caller would get the
    // family's record and change it ahead of Apply.
    if (m_pPerson && id != 0 && id == m_pPerson->m_nID)
        return m_pWorking.get();
    if (CPerson* made = FindNewPerson(id))
        return made;
    CFamily* family = GetFamily();
    return family ? family->GetPersonByID(id) : nullptr;
}

CPerson* CFamilyEdit::CreateUnknownPerson(int gender) {
    // The placeholder joins the list of new persons, so it reaches the family with Apply and goes
    // with Cancel like any other.
    CPerson& person = NewPerson(std::wstring(), LoadLocalizedString(TEXT_UNKNOWN_PERSON), gender);
    person.m_bUnknownPerson = 1;
    return &person;
}

void CFamilyEdit::MarkAttachmentsDeleted(int objectID, int objectType) {
    if (m_pWorking)
        m_pWorking->MarkDeletedLinkedObjects(objectID, objectType);
}

void CFamilyEdit::Adopt(IFamilyGroup& collection, IFamilyObject* record) {
    // A record that is already owned here must not get a second owner, which would delete it
    // twice. One that has a copy belongs to the family and is not taken over either.
    if (!record || IsNew(record) || FindCopy(record))
        return;
    KeepNew(collection, std::unique_ptr<IFamilyObject>(record));
}

void CFamilyEdit::AdoptList(IFamilyGroup& collection, const std::vector<IFamilyObject*>& records) {
    for (IFamilyObject* record : records)
        if (record && !IsNew(record) &&
            std::none_of(m_copies.begin(), m_copies.end(),
                         [record](const StagedCopy& staged) { return staged.copy.get() == record; }))
            Adopt(collection, record);
}

bool CFamilyEdit::HasStaged() const {
    return !m_copies.empty() || !m_persons.empty() || !m_records.empty();
}

void CFamilyEdit::Apply(CPerson* about) {
    CFamily* family = GetFamily();
    if (!family)
        return;
    CPerson* person = m_pPerson ? m_pPerson : about;
    // Read before the lists are emptied, as it decides which hint the observers hear.
    const bool added = !m_persons.empty();
    m_session.ApplyEdit(
        [&] {
            // The copies first: a new person's staged name is its own before the family takes
            // the person's names. The working collections may name the new records.
            for (StagedCopy& staged : m_copies)
                WriteCopy(*family, *staged.record, *staged.copy);
            // release gives the ownership to the family and leaves a null pointer in the list
            // until it is cleared below.
            for (auto& made : m_persons)
                family->AddPerson(made.release());
            for (MadeRecord& made : m_records)
                made.collection->Add(made.record.release());
            if (m_pPerson) {
                // The fields and names go first, then the linked records are merged from the same
                // working copy.
                WritePerson(*family);
                family->UpdateLinkedObjectsForPerson(m_pWorking.get());
            }
        },
        added ? EFamilyChange::PersonAdded : EFamilyChange::PersonChanged, person);
    if (m_pPerson) {
        // The merge gave the family's person the identifiers of the relationships it joined: the
        // working copy goes on from there.
        CPerson& working = *m_pWorking;
        // WritePerson may have kept the person new or made it changed because of the gender, so
        // the copy takes over the state that resulted.
        working.ForceState(m_pPerson->GetState());
        working.m_nPartnerSide = m_pPerson->m_nPartnerSide;
        working.m_arrParentsPartnerships = m_pPerson->m_arrParentsPartnerships;
        working.m_arrPartnerships = m_pPerson->m_arrPartnerships;
        working.m_arrChildLinks = m_pPerson->m_arrChildLinks;
    }
    // The lists are cleared only now because the step above walks through them. New persons and
    // records live on in the family, while references to staged copies end here.
    m_persons.clear();
    m_records.clear();
    m_copies.clear();
}

void CFamilyEdit::WriteCopy(CFamily& family, IFamilyObject& record, const IFamilyObject& copy) {
    // Read before the copying, so that the choice at the end rests on the record's own earlier
    // state.
    const int state = record.GetState();
    auto* person = dynamic_cast<CPerson*>(&record);
    if (person) {
        const auto& staged = static_cast<const CPerson&>(copy);
        const int gender = person->m_nGender;
        const int side = person->m_nPartnerSide;
        // The relation identifiers are set aside and put back around CopyFrom, so the copy's older
        // lists cannot replace them.
        std::vector<unsigned> parents = person->m_arrParentsPartnerships;
        std::vector<unsigned> partnerships = person->m_arrPartnerships;
        std::vector<unsigned> childLinks = person->m_arrChildLinks;
        person->CopyFrom(&copy);
        // The old gender is put back first, so that SetPersonGender meets the person as it was and
        // carries out the change itself.
        person->m_nGender = gender;
        person->m_nPartnerSide = side;
        person->m_arrParentsPartnerships = std::move(parents);
        person->m_arrPartnerships = std::move(partnerships);
        person->m_arrChildLinks = std::move(childLinks);
        family.SetPersonGender(person, staged.m_nGender);
    } else {
        record.CopyFrom(&copy);
    }
    // The save writes what is changed or deleted; a record not saved yet stays new.
    record.ForceState(copy.IsDeleted() ? STATE_DELETED : state == STATE_NEW ? STATE_NEW : STATE_CHANGED);
}

void CFamilyEdit::WritePerson(CFamily& family) {
    CPerson& person = *m_pPerson;
    CPerson& working = *m_pWorking;
    const int gender = person.m_nGender;
    const int state = person.GetState();
    person.CopyFrom(&working);
    // A new person stays new, and an untouched copy leaves the state as it was: a changed person
    // with an unchanged copy remains changed. Otherwise the copy's state is taken.
    person.ForceState(state == STATE_NEW || working.GetState() == STATE_UNCHANGED ? state : working.GetState());
    if (working.m_nGender != gender) {
        // The partner sides follow the gender, in the family's persons.
        person.m_nGender = gender;
        family.SetPersonGender(&person, working.m_nGender);
        person.ForceState(state == STATE_NEW ? STATE_NEW : STATE_CHANGED);
    }
    // The name records as the working copy holds them: changed ones written, new ones added, and
    // those the edit took away (names it had made) gone.
    std::vector<IFamilyObject*> gone;
    // The names to remove are collected first, since removing them inside this loop would alter
    // the array being walked.
    for (IFamilyObject* name : *person.m_Names.GetArray())
        if (!working.m_Names.GetByID(name->m_nID, false))
            gone.push_back(name);
    for (IFamilyObject* name : gone)
        person.m_Names.Remove(name);
    // If the person holds names 1 and 3 and the copy holds 1 and 2, then 3 is gone already, 1 is
    // overwritten in place and 2 is added as a record of its own.
    for (IFamilyObject* name : *working.m_Names.GetArray()) {
        CPersonNames* own = person.m_Names.GetByID(name->m_nID, false);
        if (!own) {
            own = new CPersonNames(0);
            person.m_Names.Add(own);
        }
        own->CopyFrom(name);
        own->ForceState(name->GetState());
    }
}

void CFamilyEdit::Cancel() {
    // The lists own their contents, so references handed out by Stage, NewPerson or NewRecord are
    // no longer valid after this.
    m_copies.clear();
    m_persons.clear();
    m_records.clear();
}
