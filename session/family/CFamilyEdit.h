#pragma once
// One edit of the family while a window that changes records stays open: the person editor with
// the dialogs it opens, or a notes, sources or media dialog opened on its own (an edit without a
// person). The session makes it (CFamilySession::BeginEdit; at most one is open at a time) and
// ends it (EndEdit).
//
// The edit stages: a window asks it for a working copy of a family record (Stage) and changes
// only the copy; records the window makes (persons, dates, any record of a collection) are made
// here (NewPerson, NewRecord) and stay out of the family. What the window shows of the family
// reads through the edit (Read: the copy when there is one, else the family's record), so it
// shows what the user staged. The edited person itself is staged when the edit begins: its
// working copy (GetPerson) holds copies of its own fields and name records, and its working
// collections hold copies of its linked records (events, notes, sources, media, attributes,
// witnesses, relationships); the windows change those. A dialog that makes records itself hands
// them to the edit (Adopt), which owns them from then on.
//
// Apply writes everything into the family in one step: the copies over their records (a record
// not saved yet stays new, any other becomes changed, or deleted when its copy was), the new
// records into their collections, the working copy's fields and names into the edited person (a
// new gender moves the partner sides with it), then the working collections are merged. The
// session's revision grows once and its observers hear one hint (PersonAdded when a person joined
// the family, else PersonChanged). Cancel drops what was staged; nothing had reached the family,
// so nothing has to be put back.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "model/base/IFamilyGroup.h"
#include "model/base/IFamilyObject.h"
#include "model/persons/IRelationshipFamily.h"

class CFamily;
class CFamilySession;
class CPerson;

// The edited person's working relationships reach the persons through the edit (the working copy
// for the edited person, the new persons, else the family's), so that keeping their identifier
// lists in step changes the working copy and the new persons, not the family's records of them.
class CFamilyEdit : public IRelationshipFamily {
public:
    // Made by CFamilySession::BeginEdit: the person's working copy is made and its working
    // collections are filled.
    CFamilyEdit(CFamilySession& session, CPerson& person);
    // An edit without a person: it stages records only.
    explicit CFamilyEdit(CFamilySession& session);
    // The working copy and everything still staged are dropped.
    ~CFamilyEdit() override;
    CFamilyEdit(const CFamilyEdit&) = delete;
    CFamilyEdit& operator=(const CFamilyEdit&) = delete;

    CFamilySession& GetSession() const { return m_session; }
    CFamily* GetFamily() const;
    // Whether the edit is about a person (GetPerson and GetFamilyPerson only then).
    bool HasPerson() const { return m_pPerson != nullptr; }
    // The working copy of the person the edit is about, with its working collections; it lives
    // as long as the edit.
    CPerson& GetPerson() const { return *m_pWorking; }
    // The family's own record of that person, as it stands until Apply.
    CPerson& GetFamilyPerson() const { return *m_pPerson; }

    // --- Working copies -------------------------------------------------------------------------
    // The working copy of a family record (the first call makes it, later calls give the same
    // copy); a record the edit made is its own working copy. The copy keeps the record's
    // identifier and state; marking it deleted deletes the record at Apply.
    // The windows hold the family's records to read: the copy is what they may change.
    template <class TRecord> std::remove_const_t<TRecord>& Stage(TRecord& record) {
        using TMutable = std::remove_const_t<TRecord>;
        static_assert(std::is_base_of_v<IFamilyObject, TMutable>);
        if (IFamilyObject* copy = FindCopy(&record))
            return static_cast<TMutable&>(*copy);
        // A record the edit made is the edit's own to change.
        if (IsNew(&record))
            return const_cast<TMutable&>(record);
        auto copy = MakeBlank<TMutable>();
        copy->CopyFrom(&record);
        copy->ForceState(record.GetState());
        return static_cast<TMutable&>(Keep(&record, std::move(copy)));
    }
    // What a window shows of the record: its working copy when the edit has one, else the record.
    template <class TRecord> const TRecord& Read(const TRecord& record) const {
        static_assert(std::is_base_of_v<IFamilyObject, TRecord>);
        const IFamilyObject* copy = FindCopy(&record);
        return copy ? static_cast<const TRecord&>(*copy) : record;
    }
    bool IsStaged(const IFamilyObject* record) const { return FindCopy(record) != nullptr; }

    // --- New records ----------------------------------------------------------------------------
    // A new person (next identifier, state new, unknown gender, living), owned by the edit until
    // Apply hands it to the family.
    CPerson& NewPerson();
    // A new person from typed names (one birth name), as MakeNamedPerson makes it.
    CPerson& NewPerson(const std::wstring& givenNames, const std::wstring& surname, int gender);
    // A new record for the collection (next identifier, state new); it joins the collection at
    // Apply.
    template <class TRecord> TRecord& NewRecord(IFamilyGroup& collection) {
        static_assert(std::is_base_of_v<IFamilyObject, TRecord>);
        auto record = MakeNumbered<TRecord>();
        record->ForceState(STATE_NEW);
        return static_cast<TRecord&>(KeepNew(collection, std::move(record)));
    }
    // A record a window made (identifier drawn, state new) joins the collection at Apply; the
    // edit owns it from now on. Nothing for a record the edit knows already.
    void Adopt(IFamilyGroup& collection, IFamilyObject* record);
    bool IsNew(const IFamilyObject* record) const;
    // The new record of the collection with the identifier; null when the edit made none.
    IFamilyObject* FindNewRecord(const IFamilyGroup& collection, int id) const;
    // The new person with the identifier; null when the edit made none.
    CPerson* FindNewPerson(int id) const;
    // A new person or record the edit no longer needs goes, with the working copies of its
    // name records.
    void DropNew(const IFamilyObject* record);

    // --- Lists of records for a dialog ----------------------------------------------------------
    // Each family record of the list (all of the class) is replaced by its working copy, so that
    // a dialog that changes the list's records in place changes only copies.
    template <class TRecord> void StageList(std::vector<IFamilyObject*>& records) {
        for (IFamilyObject*& record : records)
            if (record)
                record = &Stage(static_cast<TRecord&>(*record));
    }
    // The edit's new records of the collection that belong (in the order they were made) are
    // added to the list.
    template <class TBelongs>
    void CollectNew(const IFamilyGroup& collection, TBelongs belongs, std::vector<IFamilyObject*>& out) const {
        for (const MadeRecord& made : m_records)
            if (made.collection == &collection && belongs(*made.record))
                out.push_back(made.record.get());
    }
    // Every record of the list that is neither a working copy nor made by the edit was made by
    // the dialog: the edit adopts it into the collection.
    void AdoptList(IFamilyGroup& collection, const std::vector<IFamilyObject*>& records);
    // The record of the collection with the identifier as the edit has it: a new one, else the
    // working copy of the family's (made now); null when there is none.
    template <class TRecord> TRecord* StageByID(IFamilyGroup& collection, int id) {
        if (id == 0)
            return nullptr;
        if (IFamilyObject* made = FindNewRecord(collection, id))
            return static_cast<TRecord*>(made);
        IFamilyObject* record = collection.GetByID(id, false);
        return record ? &Stage(static_cast<TRecord&>(*record)) : nullptr;
    }

    // What the edit holds at a moment: a dialog that is cancelled drops what was staged and made
    // since (DropSince), also by the dialogs it opened that ended with OK.
    struct Mark {
        std::vector<const IFamilyObject*> staged;
        std::vector<const IFamilyObject*> made;
    };
    Mark GetMark() const;
    void DropSince(const Mark& mark);

    // --- What the working relationships ask ------------------------------------------------------
    CPerson* GetPersonByID(int id) override;
    // A new placeholder person, made in the edit.
    CPerson* CreateUnknownPerson(int gender) override;
    // The attachments of the owner among the working collections are marked deleted.
    void MarkAttachmentsDeleted(int objectID, int objectType) override;

    // Whether anything waits for Apply.
    bool HasStaged() const;
    // Writes what is staged and the working collections into the family (see above) and starts
    // empty again; the edit stays open, so a window may go on and apply again. Nothing without a
    // family. about: the person the hint names when the edit has none of its own.
    void Apply(CPerson* about = nullptr);
    // Drops what is staged; the edit stays open and the family is as it was.
    void Cancel();

private:
    // Every record class takes a flag: 0 leaves the identifier 0, else the next one is drawn.
    template <class TRecord> static std::unique_ptr<TRecord> MakeBlank() {
        return std::make_unique<TRecord>(0);
    }
    template <class TRecord> static std::unique_ptr<TRecord> MakeNumbered() {
        return std::make_unique<TRecord>(1);
    }
    IFamilyObject* FindCopy(const IFamilyObject* record) const;
    IFamilyObject& Keep(IFamilyObject* record, std::unique_ptr<IFamilyObject> copy);
    IFamilyObject& KeepNew(IFamilyGroup& collection, std::unique_ptr<IFamilyObject> record);
    // The edited person takes its working copy's fields and name records.
    void WritePerson(CFamily& family);
    // A staged record takes its copy's values; a person keeps the identifiers of its relations,
    // which the merge keeps, and a new gender moves its partner sides with it.
    static void WriteCopy(CFamily& family, IFamilyObject& record, const IFamilyObject& copy);

    struct StagedCopy {
        IFamilyObject* record;
        std::unique_ptr<IFamilyObject> copy;
    };
    struct MadeRecord {
        IFamilyGroup* collection;
        std::unique_ptr<IFamilyObject> record;
    };
    CFamilySession& m_session;
    CPerson* m_pPerson = nullptr;
    std::unique_ptr<CPerson> m_pWorking;
    std::vector<StagedCopy> m_copies;
    std::vector<std::unique_ptr<CPerson>> m_persons;
    std::vector<MadeRecord> m_records;
};
