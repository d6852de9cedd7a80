#pragma once
// A note: a free text attached to an owner (a person, a partnership, an event, a medium, a name
// ...), with the submitter who entered it.

#include "model/attachments/CAttachment.h"

#include <memory>
#include <string>
#include <string_view>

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

    // Whether the note has a text; an empty text is a text all the same.
    bool HasText() const { return m_pText != nullptr; }
    // The text; empty when the note has none.
    std::wstring GetText() const;
    // The text as UTF-8, as the family file keeps it; empty when the note has none.
    std::string_view GetTextUtf8() const { return m_pText ? std::string_view(m_pText.get()) : std::string_view(); }
    // A copy of text; null leaves no text, an empty text stays an empty text.
    void SetText(const wchar_t* text);
    // The text so far, a blank line when it is not empty, then text; an empty result leaves
    // no text.
    void AppendText(const wchar_t* text);

    int m_nSubmitterID = 0;

private:
    // Sets the text from UTF-8 (well formed: made by the conversion of a wide text).
    void SetTextUtf8(std::string_view text);

    // Notes are the longest texts of a family, and most of them are in a Latin script: they are
    // kept as UTF-8, a quarter of their size as wide texts. Zero-terminated; null for no text.
    std::unique_ptr<char[]> m_pText;
};

// The next note identifier back to 1000 (a family was closed).
void ResetNoteIDs();
