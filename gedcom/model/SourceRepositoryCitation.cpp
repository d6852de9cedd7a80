/*
 * Sets up the call number list of a repository citation and passes citations and call numbers to
 * their own visitor methods, skipping a null visitor.
 */
#include "gedcom/model/SourceRepositoryCitation.h"

#include "gedcom/model/GEDCOMVisitor.h"

namespace GEDCOMParser {

SourceRepositoryCitation::SourceCallNumber::SourceCallNumber() = default;
SourceRepositoryCitation::SourceCallNumber::~SourceCallNumber() = default;

void SourceRepositoryCitation::SourceCallNumber::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSourceCallNumber(this);
}

// The list is made with the citation, so callers can append to GetCallNumbers at once.
SourceRepositoryCitation::SourceRepositoryCitation()
    : m_pCallNumbers(std::make_shared<ElementList<SourceCallNumber>>()) {}

void SourceRepositoryCitation::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSourceRepositoryCitation(this);
}

} // namespace GEDCOMParser
