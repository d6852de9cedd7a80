/*
 * Lets a visitor handle the object as a family event; a null visitor is ignored.
 */
#include "gedcom/model/FamilyEvent.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

FamilyEvent::FamilyEvent() = default;
FamilyEvent::~FamilyEvent() = default;

void FamilyEvent::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitFamilyEvent(this);
}

} // namespace GEDCOMParser
