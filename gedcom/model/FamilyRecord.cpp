#include "gedcom/model/FamilyRecord.h"

#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/LdsSpouseSealing.h"

namespace GEDCOMParser {

FamilyRecord::FamilyRecord(const std::wstring& xref)
    : m_pEvents(std::make_shared<ElementList<FamilyEvent>>()),
      m_pChildren(std::make_shared<std::vector<SChild>>()), m_strXRef(xref),
      m_pSealings(std::make_shared<ElementList<LdsSpouseSealing>>()) {}

FamilyRecord::~FamilyRecord() = default;

void FamilyRecord::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitFamilyRecord(this);
}

std::shared_ptr<FamilyEvent> FamilyRecord::AddFamilyEvent(std::shared_ptr<FamilyEvent> event) {
    event = GivenOrNew(std::move(event), &GEDCOMFactory::CreateFamilyEvent);
    m_pEvents->push_back(event);
    return event;
}

void FamilyRecord::AddChild(const SChild& child) {
    m_pChildren->push_back(child);
}

void FamilyRecord::AddCustomAttribute(std::unique_ptr<CustomAttribute> attribute) {
    m_customAttributes.Add(std::move(attribute));
}

} // namespace GEDCOMParser
