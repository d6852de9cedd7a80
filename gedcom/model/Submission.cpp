/*
 * Passes a submission to a visitor and gives its process flag in lower case.
 */
#include "gedcom/model/Submission.h"

#include "gedcom/model/GEDCOMVisitor.h"
#include "platform/text/Collation.h"

namespace GEDCOMParser {

Submission::Submission() = default;
Submission::~Submission() = default;

void Submission::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSubmission(this);
}

std::wstring Submission::GetOrdinanceProcessFlag() const {
    // Works on a copy: a stored "YES" reads as "yes" but keeps its case in the record.
    std::wstring flag = m_strOrdinanceProcessFlag;
    MakeLowerAll(flag);
    return flag;
}

} // namespace GEDCOMParser
