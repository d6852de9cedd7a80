/*
 * Builds a family record whose events, children and sealings share one heap block, made in the
 * constructor, so the functions that append events and children use it without a check.
 */
#include "gedcom/model/FamilyRecord.h"

#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/LdsSpouseSealing.h"

namespace GEDCOMParser {

FamilyRecord::FamilyRecord(const std::wstring& xref) : m_pLists(std::make_shared<Lists>()), m_strXRef(xref) {}

FamilyRecord::~FamilyRecord() = default;

void FamilyRecord::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitFamilyRecord(this);
}

std::shared_ptr<FamilyEvent> FamilyRecord::AddFamilyEvent(std::shared_ptr<FamilyEvent> event) {
    // Without a given event the factory makes one; returning it lets the caller fill in the very
    // object that was appended.
    event = GivenOrNew(std::move(event), &GEDCOMFactory::CreateFamilyEvent);
    m_pLists->events.push_back(event);
    return event;
}

void FamilyRecord::AddChild(const SChild& child) {
    m_pLists->children.push_back(child);
}

void FamilyRecord::AddChild(SChild&& child) {
    m_pLists->children.push_back(std::move(child));
}

void FamilyRecord::AddCustomAttribute(std::unique_ptr<CustomAttribute> attribute) {
    m_customAttributes.Add(std::move(attribute));
}

} // namespace GEDCOMParser
