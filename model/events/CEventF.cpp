/*
 * Keeps one event record: its identifier, its own date phrase, a shared place text and a comment
 * handle. Identifiers come from one counter for all events, so giving an event a stored identifier
 * through SetID also moves the counter past it. While an event is filed in an owner index, a
 * change of an owner field takes it out through KeyChanging and files it again through KeyChanged.
 */
#include "model/events/CEventF.h"

#include "model/base/CIdentifierCounter.h"
#include "model/base/TOwnerIndex.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextPool.h"

namespace {
CIdentifierCounter g_eventIDs;
}

void ResetEventIDs() {
    g_eventIDs.Reset();
}

void CEventF::KeyChanging() {
    if (m_pOwnerIndex)
        m_pOwnerIndex->Unfile(this);
}

void CEventF::KeyChanged() {
    if (m_pOwnerIndex)
        m_pOwnerIndex->File(this);
}

CEventF::CEventF(int takeID) {
    if (takeID)
        m_nID = g_eventIDs.Draw();
}

CEventF::~CEventF() {
    // The index holds plain pointers, so a destroyed event must leave it first.
    if (m_pOwnerIndex)
        m_pOwnerIndex->Unfile(this);
    FreeStrings();
}

void CEventF::Clear() {
    event_type_id = referenced_object_id = referenced_object_type_id = 0;
    date1_id = date2_id = address_id = submitter_id = 0;
    FreeStrings();
    m_dtChange = CChangeDate();
    m_bActual = 0;
    m_nCommentID = -1;
    SetState(STATE_CHANGED);
}

void CEventF::SetID(int id) {
    m_nID = g_eventIDs.Assign(id);
}

void CEventF::CopyFrom(const IFamilyObject* other) {
    const auto* event = static_cast<const CEventF*>(other);
    if (!event || event == this)
        return;
    m_nID = event->m_nID;
    event_type_id = event->event_type_id;
    referenced_object_id = event->referenced_object_id;
    referenced_object_type_id = event->referenced_object_type_id;
    date1_id = event->date1_id;
    date2_id = event->date2_id;
    address_id = event->address_id;
    submitter_id = event->submitter_id;
    // The phrase is duplicated because an event frees its own; the place text is shared instead.
    CopyStringField(event->m_pszDateText, &m_pszDateText);
    m_placeText = event->m_placeText;
    m_bActual = event->m_bActual;
    m_dtChange = event->m_dtChange;
    m_nCommentID = event->m_nCommentID;
    SetState(event->GetState());
}

void CEventF::FreeStrings() {
    FreeStringField(&m_pszDateText);
    m_placeText = nullptr;
}

void CEventF::SetComment(const wchar_t* text) {
    m_nCommentID = StringPoolAdd(text);
}

const wchar_t* CEventF::GetComment() const {
    return StringPoolGet(m_nCommentID);
}
