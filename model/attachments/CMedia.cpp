/*
 * Manages a medium's fields, which hold text in two ways. Link, format, title and file format are
 * handles into the shared text pool, where -1 means none, while date and place texts are buffers
 * the medium owns and frees. Identifiers come from one counter shared by the media of the process.
 */
#include "model/attachments/CMedia.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextPool.h"

namespace {
CIdentifierCounter g_mediaIDs;
}

CMedia::CMedia(int takeNewID) {
    if (takeNewID)
        m_nID = g_mediaIDs.Draw();
}

CMedia::~CMedia() {
    FreeStrings();
}

void CMedia::Clear() {
    m_dtChange = CChangeDate();
    FreeStrings();
    m_nDateFromID = 0;
    m_nDateToID = 0;
    m_nAddressID = 0;
    SetObject(0, 0);
    m_bActual = 0;
    SetState(STATE_CHANGED);
}

void CMedia::SetID(int id) {
    m_nID = g_mediaIDs.Assign(id);
}

void CMedia::CopyFrom(const IFamilyObject* other) {
    const auto* media = static_cast<const CMedia*>(other);
    if (!media || media == this)
        return;
    // Copied past the counter, so original and copy carry the same identifier.
    m_nID = media->m_nID;
    m_nLink = media->m_nLink;
    m_nFormat = media->m_nFormat;
    m_nTitle = media->m_nTitle;
    m_nFileFormat = media->m_nFileFormat;
    // Handles can be shared, but these buffers cannot: each medium frees its own, and a copied
    // pointer would be freed twice.
    CopyStringField(media->m_pszDateText, &m_pszDateText);
    CopyStringField(media->m_pszPlaceText, &m_pszPlaceText);
    SetObject(media->GetObjectType(), media->GetObjectID());
    m_bActual = media->m_bActual;
    m_nKind = media->m_nKind;
    m_dtChange = media->m_dtChange;
    m_nDateFromID = media->m_nDateFromID;
    m_nDateToID = media->m_nDateToID;
    m_nAddressID = media->m_nAddressID;
    SetState(media->GetState());
}

void CMedia::FreeStrings() {
    // Only the handles are forgotten here; the pooled texts are not touched.
    m_nLink = m_nFormat = m_nTitle = m_nFileFormat = -1;
    FreeStringField(&m_pszDateText);
    FreeStringField(&m_pszPlaceText);
}

void CMedia::SetDateText(const wchar_t* text) {
    CopyStringField(text, &m_pszDateText);
}

void CMedia::SetPlaceText(const wchar_t* text) {
    CopyStringField(text, &m_pszPlaceText);
}

std::wstring CMedia::Get(int handle) {
    const wchar_t* text = StringPoolGet(handle);
    // A wide string must not be built from a null pointer, so a handle without text gives an empty
    // string.
    return text ? text : L"";
}

int CMedia::Pool(const std::wstring& text) {
    return StringPoolAdd(text.c_str());
}

void ResetMediaIDs() {
    g_mediaIDs.Reset();
}
