#pragma once
// A note: a free text attached to an owner (a person, a partnership, an event, a medium, a name
// ...), with the submitter who entered it.

#include "model/attachments/CAttachment.h"

class CNote : public CAttachment {
public:
    // A non-zero takeNewID draws the next note identifier; zero leaves it 0.
    explicit CNote(int takeNewID = 0);
    ~CNote() override;

    // No text, owner or submitter, no change date; the note counts as changed.
    void Clear() override;
    void SetID(int id) override;
    // Identifier, a copy of the text, owner, submitter and change date, then the other's state.
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override;

    // The text; null when the note has none.
    const wchar_t* GetText() const { return m_pszText; }
    // A copy of text; null leaves no text, an empty text stays an empty text.
    void SetText(const wchar_t* text);
    // The text so far, a blank line when it is not empty, then text; an empty result leaves
    // no text.
    void AppendText(const wchar_t* text);

    int m_nSubmitterID = 0;

private:
    wchar_t* m_pszText = nullptr;
};

// The next note identifier back to 1000 (a family was closed).
void ResetNoteIDs();
