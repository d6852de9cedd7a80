#include "gedcom/model/Event.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/Place.h"

namespace GEDCOMParser {

Event::Event()
    : m_pAssociations(std::make_shared<ElementList<Association>>()),
      m_pWitnessReferences(std::make_shared<TextList>()) {}

Event::~Event() = default;

Event::Details& Event::MakeDetails() {
    if (!m_pDetails)
        m_pDetails = std::make_unique<Details>();
    return *m_pDetails;
}

void Event::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitEvent(this);
}

std::wstring Event::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

void Event::SetBTYP(const std::wstring& text) {
    m_nBTYP = StringToInt(text);
}

void Event::SetFTYP(const std::wstring& text) {
    m_nFTYP = StringToInt(text);
}

void Event::SetUTYP(const std::wstring& text) {
    m_nUTYP = StringToInt(text);
}

void Event::SetDate(const std::wstring& text) {
    DateManagement::SetOrMakeText(m_pDate, text);
}

std::shared_ptr<Place> Event::SetPlace(std::shared_ptr<Place> place) {
    place = GivenOrNew(std::move(place), &GEDCOMFactory::CreatePlace);
    m_pPlace = place;
    return place;
}

std::shared_ptr<Association> Event::AddAssociation(std::shared_ptr<Association> association) {
    association = GivenOrNew(std::move(association), &GEDCOMFactory::CreateAssociation);
    m_pAssociations->push_back(association);
    return association;
}

void Event::AddWitnessReference(const std::wstring& xref) {
    m_pWitnessReferences->push_back(xref);
}

void Event::AddCustomAttribute(std::unique_ptr<CustomAttribute> attribute) {
    m_customAttributes.Add(std::move(attribute));
}

} // namespace GEDCOMParser
