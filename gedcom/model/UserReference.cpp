/*
 * Passes a user reference to the visitor's VisitUserReference, and does nothing for a null
 * visitor.
 */
#include "gedcom/model/UserReference.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

UserReference::UserReference() = default;
UserReference::~UserReference() = default;

void UserReference::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitUserReference(this);
}

} // namespace GEDCOMParser
