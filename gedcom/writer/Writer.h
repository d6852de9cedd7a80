#pragma once
// The line writer's interface: turns GEDCOM lines (level, tag, value) into the text of the record
// being written and keeps that text until the file writer takes it.

#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

#include <memory>
#include <string>
#include <string_view>

namespace GEDCOMParser {

// Tags are passed with their leading blank (" NAME"); a record's first line passes " @X@ INDI" as
// its tag. Every write operation returns whether it appended a line, so that the serializer writes
// sub-lines only under a parent line that is in the file. No written line ever holds a carriage
// return or a line feed inside its value.
class Writer {
public:
    Writer() = default;
    virtual ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // One line with a value on a single line; an empty value appends a line only when writeIfEmpty.
    virtual bool WriteLine(int level, std::wstring_view tag, std::wstring_view value, bool writeIfEmpty) = 0;
    // WriteLine for each text of the list, in list order, empty texts skipped.
    virtual void WriteLines(int level, std::wstring_view tag, const TextListPtr& texts) = 0;
    // Diagnostic only: names the object about to be written on the error stream; appends nothing.
    virtual void ReportTarget(const std::wstring& target, const std::shared_ptr<GEDCOMElement>& object) = 0;
    // A value that may span lines: continued in CONT lines at its line breaks and in CONC lines
    // where it is too long for one line. An empty value appends a line only when writeIfEmpty.
    virtual bool WriteText(int level, std::wstring_view tag, std::wstring_view value, bool writeIfEmpty) = 0;
    // The date value's text; nothing without a date value or with an empty text.
    virtual bool WriteDate(int level, std::wstring_view tag,
                           const std::shared_ptr<DateManagement::DateValue>& date) = 0;
    // A pointer to a record: written as it stands, never with its "@" doubled.
    virtual bool WriteXRef(int level, std::wstring_view tag, std::wstring_view xref, bool writeIfEmpty) = 0;
    // WriteXRef for each pointer of the list, in list order, empty ones skipped.
    virtual void WriteXRefs(int level, std::wstring_view tag, const ConstTextListPtr& xrefs) = 0;

    // The lines appended since the last Clear, each ended by one line feed.
    const std::wstring& GetText() const { return m_strPending; }
    void Clear();

protected:
    std::wstring m_strPending;
};

} // namespace GEDCOMParser
