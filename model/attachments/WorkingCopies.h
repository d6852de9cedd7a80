#pragma once
// Working copies of the media, notes and sources of one owner: the backup that a caller keeps
// before a dialog edits the records in place, and puts back when the dialog is cancelled.
// Arrays hold CMedia, CNote or CSource records by kind; records are matched by identifier.

#include "model/base/IFamilyGroup.h"

using AttachmentArray = IFamilyGroup::ObjectArray;

// Deletes every record of the array and empties it.
void FreeMediaCopies(AttachmentArray& copies);
void FreeNoteCopies(AttachmentArray& copies);
void FreeSourceCopies(AttachmentArray& copies);

// Replaces target by copies of the records of source: same identifiers, fields and states.
void CopyMediaArray(const AttachmentArray& source, AttachmentArray& target);
void CopyNoteArray(const AttachmentArray& source, AttachmentArray& target);
void CopySourceArray(const AttachmentArray& source, AttachmentArray& target);

// Puts the copies back: the record of target with a copy's identifier takes the copy's fields
// and exactly its state; a record of target that no copy names was made by the dialog and is
// deleted and taken out of target (media with deleteAdded 0: only marked deleted).
void ApplyMediaCopies(AttachmentArray& target, const AttachmentArray& copies, int deleteAdded);
void ApplyNoteCopies(AttachmentArray& target, const AttachmentArray& copies);
void ApplySourceCopies(AttachmentArray& target, const AttachmentArray& copies);
