#pragma once
// The notes dialog without its window: the one note of an owner (a person, a partnership, an
// event, a name, a medium or a source) with its text and the submitter who recorded it. The
// dialog edits the first note of the caller's list in place, or appends one new note when the
// list is empty and something was entered; notes after the first are left alone.

#include "model/attachments/WorkingCopies.h"

#include <string>

class CFamily;
class CFamilyEdit;
class CNote;

class CNotesDialogData {
public:
    // Caption, the two header lines, the owner (kind, identifier) written into a new note and the
    // caller's list (not owned; the dialog reads its first note and may append one).
    void SetData(const std::wstring& caption, const std::wstring& name, const std::wstring& object,
                 int objectType, int objectID, AttachmentArray* notes);

    // The first note's text and its submitter's name (empty when the family does not know it).
    void Load(CFamily* family);

    // A keystroke in the submitter field: the caller is told of a change even when the name
    // ends as it was.
    void OnChangeSubmitter() { m_bNotesChanged = 1; }

    // OK with the text of the view and the submitter field: writes them into the first note, or
    // into a new one when the list is empty and either is given. A note whose text is emptied is
    // deleted, whatever its submitter. Submitters are found by name without regard to case, or
    // added to the family. Returns the note written, null when nothing was to be written.
    CNote* Store(CFamily* family, const std::wstring& text, const std::wstring& submitter);

    std::wstring m_strCaption;
    std::wstring m_strName;
    std::wstring m_strObject;
    int m_nObjectType = 0;
    int m_nObjectID = 0;
    AttachmentArray* m_pNotes = nullptr;
    // The edit the notes are staged in: a new submitter is made there (null: in the family).
    CFamilyEdit* m_pEdit = nullptr;

    // The fields as loaded.
    std::wstring m_strText;
    std::wstring m_strSubmitter;
    // Something was changed; read by the caller after OK.
    int m_bNotesChanged = 0;
};
