/*
 * Hands a place to the visitor's VisitPlace; a null visitor is ignored.
 */
#include "gedcom/model/Place.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

void Place::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitPlace(this);
}

} // namespace GEDCOMParser
