#pragma once
// The media of a family (table Multimedia), or the working copies of one person's media. Links
// are full paths in memory and are stored relative to the family's media folder.

#include "model/attachments/CMedia.h"
#include "model/attachments/MediaKinds.h"
#include "model/attachments/TAttachmentGroup.h"

#include <string>

class CMultimedia : public TAttachmentGroup<CMedia> {
public:
    CMultimedia();
    ~CMultimedia() override;

    // Reads the table Multimedia (never created here); a missing or empty table reads nothing.
    // Rows without identifier or link are skipped. Links are joined to the media folder; a row
    // without a known kind word takes the kind of its file's extension. False only without a
    // database.
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    // Writes new and changed media and deletes the rows of deleted ones, creating the table and
    // adding the title, date and place columns when they are missing; links are stored relative
    // to the media folder.
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    // Takes over the changed media of an edited copy, from its last to its first.
    void SynchronizeFrom(IFamilyGroup* other) override;
    // Media of an owner are collected with GetMediaOfObject.
    void CollectForObject(int /*objectID*/, ObjectArray& /*out*/, int /*objectType*/) override {}
    int ApplyEditedArray(ObjectArray& edited) override { return ApplyEdited(edited); }
    // The first live medium that names the date as its first or second date; null when none.
    IFamilyObject* FindByDate(int dateID) override;
    // The first live medium with that address; null for 0 or none.
    IFamilyObject* FindByAddress(int addressID) override;
    int GetRecordCount(CDatabaseCommon* database) override;

    // Appends the live media of the owner of that kind (MEDIA_KIND_ANY: every kind), each link
    // once (a link already in out is not added again).
    void GetMediaOfObject(int objectID, ObjectArray& out, int objectType, int kind);
    // Appends every live medium, in collection order.
    void GetAllMedia(ObjectArray& out);
    // The first live medium of the kind with the actual flag, else the first live medium of the
    // kind; null when none. The owner is not looked at.
    CMedia* GetActualMediaOfKind(int kind);
    // The same among the media of one person.
    CMedia* GetPersonActualMedia(int personID, int kind);
    const CMedia* GetPersonActualMedia(int personID, int kind) const {
        return const_cast<CMultimedia*>(this)->GetPersonActualMedia(personID, kind);
    }
    // The other live actual media of the medium's owner and of the kind lose the flag (and are
    // marked changed); the medium's flag becomes value. Its state is left to the caller.
    void SetActualMedia(CMedia* media, int value, int kind);
    // Appends every live medium whose owner is of that kind.
    void GetMediaOfObjectType(int objectType, ObjectArray& out);
    // The family moved from oldFolder to newFolder: every live link inside the old folder moves
    // along; a medium whose link changed is marked changed.
    void RebaseLinks(const std::wstring& oldFolder, const std::wstring& newFolder);
    // Every live medium with a link gets the state (so that the next save writes every link).
    void SetStateOfLinkedMedia(int state);
};

// The rule of GetActualMediaOfKind over an array of media.
CMedia* FindActualMedia(const IFamilyGroup::ObjectArray& media, int kind);
// The rule of SetActualMedia over an array of media.
void SetActualMediaInArray(CMedia* media, int value, const IFamilyGroup::ObjectArray& array, int kind);
