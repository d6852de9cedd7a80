#pragma once
// One run of an attachment dialog (notes or media) opened from another dialog for one record:
// the records of the owner are collected from the family's collection, a backup is kept, the
// dialog runs on them; OK hands the records it made to the collection, anything else puts the
// backup back and deletes what the dialog made. When the request names an edit (CFamilyEdit),
// the dialog runs on the edit's working copies of the family's records and on the records the
// edit made for the owner, and OK hands the records it made to the edit: the family itself is
// changed only when the edit is applied.

#include "model/attachments/WorkingCopies.h"

#include <functional>
#include <string>
#include <vector>

class CFamily;
class CFamilyEdit;

// What the sub-dialog is given.
struct AttachmentDialogRequest {
    std::wstring caption;
    std::wstring name;   // header line 1
    std::wstring object; // header line 2
    int objectType = 0;
    int objectID = 0;
    AttachmentArray* list = nullptr;
    // The edit the dialog stages in (null: it changes the family's records); a dialog passes it
    // on to the dialogs it opens.
    CFamilyEdit* edit = nullptr;
};

// Runs the dialog; true after OK, with changed set when the dialog reports a change.
using AttachmentDialogRunner = std::function<bool(const AttachmentDialogRequest& request, bool& changed)>;

enum class EAttachmentKind { Notes, Media, Sources };

struct AttachmentDialogOutcome {
    bool ok = false;
    bool changed = false;
    int liveCount = 0; // the owner's live records afterwards
};

// The owner's live records of that kind in the family, as the edit has them when one is given.
int CountAttachments(CFamily& family, EAttachmentKind kind, int objectType, int objectID,
                     const CFamilyEdit* edit = nullptr);

// The owner's live records of that kind in the family as the edit has them (its working copies
// and its new records) when one is given, in collection order, the edit's new ones last.
std::vector<const IFamilyObject*> ReadAttachments(CFamily& family, EAttachmentKind kind, int objectType,
                                                 int objectID, const CFamilyEdit* edit);

// Runs the dialog for the owner given in request (its list is filled here) on the family's
// records of that kind, staged in the request's edit when it names one.
AttachmentDialogOutcome RunAttachmentDialog(CFamily& family, EAttachmentKind kind,
                                            AttachmentDialogRequest request,
                                            const AttachmentDialogRunner& runner);
// The same on another collection of that kind (a person's working notes, sources or media,
// a CMultimedia for media).
int CountAttachmentsIn(IFamilyGroup& collection, EAttachmentKind kind, int objectType, int objectID);
// The tooltip of a Sources button: "Show sources", then each live source of the owner in the
// collection with the page its citation names, one a line.
std::wstring SourcesTipIn(IFamilyGroup& sources, int objectType, int objectID);
AttachmentDialogOutcome RunAttachmentDialogIn(IFamilyGroup& collection, EAttachmentKind kind,
                                              AttachmentDialogRequest request,
                                              const AttachmentDialogRunner& runner);

// The notes, sources and media of an owner that is dropped before it was ever saved, and those
// of its media in turn, are deleted with it, so that none is left without its owner. With an
// edit, the records it made for the owner are dropped from it (the family has none).
void DropAttachmentsOfOwner(CFamily& family, int objectType, int objectID, CFamilyEdit* edit = nullptr);
