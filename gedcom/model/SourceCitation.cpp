/*
 * Keeps the less common parts of a citation in a block made on demand, and a one-digit quality
 * outside it. Once ReleaseDetails has run, GetDataDate gives null instead of making a value.
 */
#include "gedcom/model/SourceCitation.h"

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMVisitor.h"

#include <optional>
#include <string_view>

namespace GEDCOMParser {

SourceCitation::SourceCitation() = default;

// Asking makes the block and the date even when the citation has none; GetDataDateText reads
// without making either.
std::shared_ptr<DateManagement::DateValue> SourceCitation::GetDataDate() const {
    if (m_bDetailsReleased)
        return nullptr;
    std::shared_ptr<DateManagement::DateValue>& date = m_rare.Block().dataDate;
    if (!date)
        date = std::make_shared<DateManagement::DateValue>();
    return date;
}

std::wstring SourceCitation::GetQuality() const {
    if (m_quality != '\0')
        return std::wstring(1, static_cast<wchar_t>(m_quality));
    return m_rare.Get(&Rare::quality);
}

void SourceCitation::SetQuality(CompactText text) {
    const std::optional<std::string_view> bytes = text.OneByteView();
    // "3" goes into m_quality as one character; "10" or "x" stays a text in the block.
    if (bytes && bytes->size() == 1 && (*bytes)[0] >= '0' && (*bytes)[0] <= '9') {
        m_quality = (*bytes)[0];
        text.clear();
    } else {
        m_quality = '\0';
    }
    // After a digit the text is empty here, so this makes no block but wipes an older quality such
    // as "10".
    m_rare.Set(&Rare::quality, std::move(text));
}

void SourceCitation::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSourceCitation(this);
}

void SourceCitation::ReleaseDetails() {
    m_bDetailsReleased = true;
    m_strPage.clear();
    m_quality = '\0';
    m_rare.Clear();
}

std::wstring SourceCitation::GetDataDateText() const {
    const Rare* rare = m_rare.BlockOrNull();
    return rare ? DateManagement::TextOf(rare->dataDate) : std::wstring();
}

} // namespace GEDCOMParser
