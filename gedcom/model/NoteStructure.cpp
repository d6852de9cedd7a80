/*
 * Hands a note structure to a visitor, or does nothing without one.
 */
#include "gedcom/model/NoteStructure.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

void NoteStructure::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitNoteStructure(this);
}

} // namespace GEDCOMParser
