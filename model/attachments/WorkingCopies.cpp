/*
 * Backs up and restores three kinds of record with one shared set of helpers. Only copying needs
 * the concrete class, because it has to create records; freeing and restoring work through
 * IFamilyObject. Copies belong to the array that holds them, and applying them leaves them there,
 * so the caller still has to free them afterwards.
 */
#include "model/attachments/WorkingCopies.h"

#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"

#include <unordered_map>
#include <unordered_set>

namespace {

void FreeCopies(AttachmentArray& copies) {
    for (IFamilyObject* record : copies)
        delete record;
    copies.clear();
}

template <class TRecord> void CopyArray(const AttachmentArray& source, AttachmentArray& target) {
    // The old copies go first, so source and target must be two different arrays.
    FreeCopies(target);
    target.reserve(source.size());
    for (IFamilyObject* record : source) {
        if (!record)
            continue;
        auto* copy = new TRecord(0);
        copy->CopyFrom(record);
        target.push_back(copy);
    }
}

void ApplyCopies(AttachmentArray& target, const AttachmentArray& copies, bool deleteAdded) {
    // The first record of the target with each identifier takes the copy.
    std::unordered_map<int, IFamilyObject*> firstOfID;
    // emplace keeps the first entry, so a later record with the same identifier never receives a
    // copy's fields.
    for (IFamilyObject* record : target)
        if (record)
            firstOfID.emplace(record->m_nID, record);
    std::unordered_set<int> copied;
    for (IFamilyObject* copy : copies) {
        if (!copy)
            continue;
        copied.insert(copy->m_nID);
        auto found = firstOfID.find(copy->m_nID);
        // A copy whose record has left the target is not added back.
        if (found == firstOfID.end())
            continue;
        found->second->CopyFrom(copy);
        // The state is forced last, so that it is the copy's own whatever the field copy did to
        // it.
        found->second->ForceState(copy->GetState());
    }
    // With records 5, 7 and 9 in the target and copies of 5 and 7, only 9 gets past the first
    // test: it is freed here, or marked and kept.
    std::erase_if(target, [&](IFamilyObject* record) {
        if (!record || copied.count(record->m_nID))
            return false;
        if (!deleteAdded) {
            record->SetState(STATE_DELETED);
            return false;
        }
        delete record;
        return true;
    });
}

} // namespace

void FreeMediaCopies(AttachmentArray& copies) {
    FreeCopies(copies);
}
void FreeNoteCopies(AttachmentArray& copies) {
    FreeCopies(copies);
}
void FreeSourceCopies(AttachmentArray& copies) {
    FreeCopies(copies);
}

void CopyMediaArray(const AttachmentArray& source, AttachmentArray& target) {
    CopyArray<CMedia>(source, target);
}
void CopyNoteArray(const AttachmentArray& source, AttachmentArray& target) {
    CopyArray<CNote>(source, target);
}
void CopySourceArray(const AttachmentArray& source, AttachmentArray& target) {
    CopyArray<CSource>(source, target);
}

void ApplyMediaCopies(AttachmentArray& target, const AttachmentArray& copies, int deleteAdded) {
    ApplyCopies(target, copies, deleteAdded != 0);
}
void ApplyNoteCopies(AttachmentArray& target, const AttachmentArray& copies) {
    ApplyCopies(target, copies, true);
}
void ApplySourceCopies(AttachmentArray& target, const AttachmentArray& copies) {
    ApplyCopies(target, copies, true);
}
