/*
 * Joins a note's text piece by piece and trims blanks only on reading, leaving the stored text as
 * joined.
 */
#include "gedcom/model/NoteRecord.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/TextJoin.h"

namespace GEDCOMParser {

NoteRecord::NoteRecord(const std::wstring& xref) : m_strXRef(xref) {}

void NoteRecord::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitNoteRecord(this);
}

std::wstring NoteRecord::GetText() const {
    return TrimBlanks(m_strText.Get());
}

void NoteRecord::AppendText(const std::wstring& text) {
    AppendJoinedUntrimmedLines(m_strText, L' ', text);
}

// Appending "b" to "a" gives "a\nb" here, but "a b" through AppendText.
void NoteRecord::AppendTextLine(const std::wstring& text) {
    AppendJoinedUntrimmedLines(m_strText, L'\n', text);
}

} // namespace GEDCOMParser
