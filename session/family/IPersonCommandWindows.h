#pragma once
// The windows the document's person commands open besides the person editor, the picker and the
// pair dialog: the media dialog of a person, the picture viewer, the person summary, and the two
// panes brought to the front. What they show follows the session's change hints; nothing here
// refreshes a window. The window layer lends them (TScopedRegistration); tests lend
// recording ones. Without them nothing opens and the media stay as they are.

#include "model/attachments/WorkingCopies.h"

#include <string>

class CFamilyEdit;
class CPerson;
class CWitness;

struct MediaDialogRequest {
    CPerson* owner = nullptr; // bounds the media dates by the owner's birth
    std::wstring caption;
    std::wstring name;   // header line 1
    std::wstring object; // header line 2
    int objectType = 0;
    int objectID = 0;
    AttachmentArray* list = nullptr; // edited in place
    int kind = 0;                    // 1 picture, 2 video, 3 audio, 4 document
    // The edit the list's records are staged in: the dialog makes its dates and the records of
    // the media's notes and sources there.
    CFamilyEdit* edit = nullptr;
};

class IPersonCommandWindows {
public:
    virtual ~IPersonCommandWindows() = default;
    // Runs the media dialog on the request's list; true after OK, changed set when the dialog
    // reports a change of the list.
    virtual bool RunMediaDialog(const MediaDialogRequest& request, bool& changed) = 0;
    // The picture file with its notes (lines each ended by "\r\n") in the picture viewer.
    virtual void ShowPicture(const std::wstring& path, const std::wstring& notes) = 0;
    // The read-only summary of the person.
    virtual void ShowPersonSummary(CPerson* person) = 0;
    // The person list pane comes to the front.
    virtual void ShowPersonView() = 0;
    // The individual-persons pane comes to the front with the record's row selected.
    virtual void ShowIndividual(CWitness* witness) = 0;
};
