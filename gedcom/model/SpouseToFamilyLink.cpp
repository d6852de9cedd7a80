/*
 * Gives the link its own visitor method, VisitSpouseToFamilyLink, so visitors can treat it
 * separately.
 */
#include "gedcom/model/SpouseToFamilyLink.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

void SpouseToFamilyLink::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSpouseToFamilyLink(this);
}

} // namespace GEDCOMParser
