#include "model/attachments/CNote.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextFields.h"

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
    CopyStringField(note->m_pszText, &m_pszText);
    SetObject(note->GetObjectType(), note->GetObjectID());
    m_nSubmitterID = note->m_nSubmitterID;
    m_dtChange = note->m_dtChange;
    SetState(note->m_nState);
}

void CNote::FreeStrings() {
    FreeStringField(&m_pszText);
}

void CNote::SetText(const wchar_t* text) {
    CopyStringField(text, &m_pszText);
}

void CNote::AppendText(const wchar_t* text) {
    std::wstring joined = m_pszText ? m_pszText : L"";
    if (!joined.empty())
        joined += L"\n\n";
    if (text)
        joined += text;
    SetStringField(std::move(joined), &m_pszText);
}

void ResetNoteIDs() {
    g_noteIDs.Reset();
}
