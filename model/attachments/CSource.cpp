#include "model/attachments/CSource.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextPool.h"

namespace {

CIdentifierCounter g_sourceIDs;

// The parts of a citation stand in its pooled text one after the other, each ended by this
// character, which no text of a family holds.
constexpr wchar_t kPartEnd = L'\x1F';

} // namespace

CSource::CSource(int takeNewID) {
    if (takeNewID)
        m_nID = g_sourceIDs.Draw();
}

CSource::~CSource() {
    FreeStrings();
}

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
    SetState(source->m_nState);
}

void CSource::FreeStrings() {
    m_nTitle = m_nShortTitle = m_nAuthor = m_nPublisher = m_nAgency = m_nText = m_nCitation = -1;
}

CCitation CSource::GetCitation() const {
    CCitation citation;
    const wchar_t* text = StringPoolGet(m_nCitation);
    if (!text)
        return citation;
    std::wstring* parts[] = {&citation.page, &citation.quality, &citation.date, &citation.text, &citation.note};
    for (std::wstring* part : parts) {
        const wchar_t* end = text;
        while (*end && *end != kPartEnd)
            ++end;
        part->assign(text, end);
        if (!*end)
            break;
        text = end + 1;
    }
    return citation;
}

int CSource::PoolCitation(const CCitation& citation) {
    if (citation.IsEmpty())
        return -1;
    std::wstring packed;
    for (const std::wstring* part :
         {&citation.page, &citation.quality, &citation.date, &citation.text, &citation.note}) {
        for (wchar_t c : *part)
            packed += c == kPartEnd ? L' ' : c;
        packed += kPartEnd;
    }
    return Pool(packed);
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
