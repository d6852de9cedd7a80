/*
 * Gives a media link its visitor dispatch, its capitalised format and medium, and its optional
 * date and place, which the link holds as shared pointers.
 */
#include "gedcom/model/MultimediaLink.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/Place.h"

namespace GEDCOMParser {

MultimediaLink::MultimediaLink() = default;
MultimediaLink::~MultimediaLink() = default;

void MultimediaLink::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitMultimediaLink(this);
}

// The text is capitalised on reading as well as in SetFormat, so "jpg" comes back as "JPG".
std::wstring MultimediaLink::GetFormat() const {
    return UpperCaseText(m_strFormat.Get());
}

std::wstring MultimediaLink::GetMedium() const {
    return UpperCaseText(m_strMedium.Get());
}

void MultimediaLink::SetFormat(const std::wstring& text) {
    m_strFormat = UpperCaseText(text);
}

void MultimediaLink::SetMedium(const std::wstring& text) {
    m_strMedium = UpperCaseText(text);
}

std::wstring MultimediaLink::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

void MultimediaLink::SetDate(const std::wstring& text) {
    DateManagement::SetOrMakeText(m_pDate, text);
}

// The caller gets the same object the link now holds, so details filled in afterwards belong to
// the link's place.
std::shared_ptr<Place> MultimediaLink::SetPlace(std::shared_ptr<Place> place) {
    place = GivenOrNew(std::move(place), &GEDCOMFactory::CreatePlace);
    m_pPlace = place;
    return place;
}

// The move leaves m_pPlace null: the list takes over this owner's share, and GetPlace returns
// nothing afterwards.
void MultimediaLink::MoveNestedInto(std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    AttachmentManager::MoveNestedInto(pending);
    if (m_pPlace)
        pending.push_back(std::move(m_pPlace));
}

} // namespace GEDCOMParser
