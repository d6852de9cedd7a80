/*
 * Builds source records with their data and events, and continues their long texts piece by piece.
 * The append methods all go through AppendJoined and differ only in the target text and the
 * separator. Events, their dates and the repository citation exist from construction on, while the
 * data of a record is null until SetData.
 */
#include "gedcom/model/SourceRecord.h"

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/SourceRepositoryCitation.h"
#include "gedcom/model/TextJoin.h"

namespace GEDCOMParser {

// The date is made here, so GetDateValue gives a value to fill in without a test for null.
SourceRecord::Data::Event::Event() : m_pDate(std::make_shared<DateManagement::DateValue>()) {}
SourceRecord::Data::Event::~Event() = default;

void SourceRecord::Data::Event::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSourceRecordDataEvent(this);
}

std::wstring SourceRecord::Data::Event::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

SourceRecord::Data::Data() : m_pEvents(std::make_shared<ElementList<Event>>()) {}

void SourceRecord::Data::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSourceRecordData(this);
}

// make_shared needs the full type of the repository citation, which the header only declares, so
// the constructor stands here.
SourceRecord::SourceRecord(const std::wstring& xref)
    : m_strXRef(xref), m_pRepositoryCitation(std::make_shared<SourceRepositoryCitation>()) {}

SourceRecord::~SourceRecord() = default;

void SourceRecord::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitSourceRecord(this);
}

// "Parish" continued with "register" gives "Parish register"; an empty author takes the piece
// without a leading blank.
void SourceRecord::AppendAuthor(const std::wstring& text) {
    AppendJoined(m_strAuthor, L' ', text);
}

void SourceRecord::AppendTitle(const std::wstring& text) {
    AppendJoined(m_strTitle, L' ', text);
}

void SourceRecord::AppendPublication(const std::wstring& text) {
    AppendJoined(m_strPublication, L' ', text);
}

void SourceRecord::AppendText(const std::wstring& text) {
    AppendJoined(m_strText, L' ', text);
}

// An empty piece still adds the line break once the author has text, so blank lines inside it are
// kept.
void SourceRecord::AppendAuthorLine(const std::wstring& text) {
    AppendJoined(m_strAuthor, L'\n', text);
}

void SourceRecord::AppendTitleLine(const std::wstring& text) {
    AppendJoined(m_strTitle, L'\n', text);
}

void SourceRecord::AppendPublicationLine(const std::wstring& text) {
    AppendJoined(m_strPublication, L'\n', text);
}

void SourceRecord::AppendTextLine(const std::wstring& text) {
    AppendJoined(m_strText, L'\n', text);
}

// Returns the object now held, so a caller that passed nothing can fill in the new data through
// the result.
std::shared_ptr<SourceRecord::Data> SourceRecord::SetData(std::shared_ptr<Data> data) {
    data = GivenOrNew(std::move(data), &GEDCOMFactory::CreateSourceRecordData);
    m_pData = data;
    return data;
}

} // namespace GEDCOMParser
