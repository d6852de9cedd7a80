/*
 * Implements a source as a small record of text pool and citation pool handles plus identifier,
 * owner and submitter. Copying a source or dropping its texts therefore moves only integers. New
 * identifiers are drawn from one counter, through which identifiers set from outside pass as well.
 */
#include "model/attachments/CSource.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextPool.h"

namespace {
CIdentifierCounter g_sourceIDs;
}

CSource::CSource(int takeNewID) {
    if (takeNewID)
        m_nID = g_sourceIDs.Draw();
}

CSource::~CSource() {
    FreeStrings();
}

// The identifier stays, so a cleared source is still the same record to its table.
void CSource::Clear() {
    m_dtChange = CChangeDate();
    FreeStrings();
    SetState(STATE_CHANGED);
    SetObject(0, 0);
    m_nSubmitterID = 0;
}

void CSource::SetID(int id) {
    m_nID = g_sourceIDs.Assign(id);
}

void CSource::CopyFrom(const IFamilyObject* other) {
    const auto* source = static_cast<const CSource*>(other);
    if (!source || source == this)
        return;
    m_nID = source->m_nID;
    m_nTitle = source->m_nTitle;
    m_nShortTitle = source->m_nShortTitle;
    m_nAuthor = source->m_nAuthor;
    m_nPublisher = source->m_nPublisher;
    m_nAgency = source->m_nAgency;
    m_nText = source->m_nText;
    m_nCitation = source->m_nCitation;
    SetObject(source->GetObjectType(), source->GetObjectID());
    m_nSubmitterID = source->m_nSubmitterID;
    m_dtChange = source->m_dtChange;
    // Set after SetObject, so that the other's state is the last one asked for.
    SetState(source->GetState());
}

void CSource::FreeStrings() {
    m_nTitle = m_nShortTitle = m_nAuthor = m_nPublisher = m_nAgency = m_nText = m_nCitation = -1;
}

std::wstring CSource::Get(int handle) {
    const wchar_t* text = StringPoolGet(handle);
    return text ? text : L"";
}

int CSource::Pool(const std::wstring& text) {
    return StringPoolAdd(text.c_str());
}

void ResetSourceIDs() {
    g_sourceIDs.Reset();
}
