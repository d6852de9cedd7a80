/*
 * Stores a note's text as a zero-terminated UTF-8 buffer and converts to and from wide text at its
 * interface. A null buffer means no text, which differs from an empty one, and the setters and
 * CopyFrom keep that difference. Replacing the text goes through SetTextUtf8.
 */
#include "model/attachments/CNote.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/core/Utf8.h"

#include <cstring>
#include <string>

namespace {
CIdentifierCounter g_noteIDs;
}

CNote::CNote(int takeNewID) {
    if (takeNewID)
        m_nID = g_noteIDs.Draw();
}

CNote::~CNote() {
    FreeStrings();
}

void CNote::Clear() {
    m_dtChange = CChangeDate();
    FreeStrings();
    SetObject(0, 0);
    m_nSubmitterID = 0;
    SetState(STATE_CHANGED);
}

void CNote::SetID(int id) {
    m_nID = g_noteIDs.Assign(id);
}

void CNote::CopyFrom(const IFamilyObject* other) {
    const auto* note = static_cast<const CNote*>(other);
    if (!note || note == this)
        return;
    m_nID = note->m_nID;
    // The pointer is tested, not the length: an empty text is copied as an empty text, so HasText
    // gives the same answer for both notes.
    if (note->m_pText)
        SetTextUtf8(note->GetTextUtf8());
    else
        m_pText.reset();
    SetObject(note->GetObjectType(), note->GetObjectID());
    m_nSubmitterID = note->m_nSubmitterID;
    m_dtChange = note->m_dtChange;
    SetState(note->GetState());
}

void CNote::FreeStrings() {
    m_pText.reset();
}

std::wstring CNote::GetText() const {
    return m_pText ? FromUtf8(GetTextUtf8()) : std::wstring();
}

void CNote::SetTextUtf8(std::string_view text) {
    // One byte more for the terminator, so "abc" takes four. The old buffer is released only after
    // the copy is complete.
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    m_pText = std::move(copy);
}

void CNote::SetText(const wchar_t* text) {
    if (!text) {
        m_pText.reset();
        return;
    }
    SetTextUtf8(ToUtf8(text));
}

void CNote::AppendText(const wchar_t* text) {
    std::string joined(GetTextUtf8());
    // "abc" followed by "def" becomes "abc", a blank line, "def"; a first text gets no leading
    // blank line.
    if (!joined.empty())
        joined += "\n\n";
    if (text)
        joined += ToUtf8(text);
    if (joined.empty())
        m_pText.reset();
    else
        SetTextUtf8(joined);
}

void ResetNoteIDs() {
    g_noteIDs.Reset();
}
