#pragma once
// Writes the GEDCOM object model through a line writer: the file frame (header, submission,
// records by kind, trailer), every record and every structure under it, one GEDCOM line per
// element field. Each visit writes its element's first line at the current level and raises the
// level only while a nested element writes itself; a sub-line is written only under a parent line
// that was written.

#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/writer/Serializable.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace GEDCOMParser {

class GEDCOMSerializerVisitor : public GEDCOMVisitor, public Serializable {
public:
    GEDCOMSerializerVisitor() = default;

    void VisitAddress(Address* element) override;
    void VisitAssociation(Association* element) override;
    void VisitChangeDate(ChangeDate* element) override;
    void VisitChildToFamilyLink(ChildToFamilyLink* element) override;
    void VisitData(Data* element) override;
    void VisitEvent(Event* element) override;
    void VisitFamilyEvent(FamilyEvent* element) override;
    void VisitFamilyRecord(FamilyRecord* element) override;
    void VisitHeader(Header* element) override;
    void VisitIndividualAttribute(IndividualAttribute* element) override;
    void VisitIndividualEvent(IndividualEvent* element) override;
    void VisitIndividualRecord(IndividualRecord* element) override;
    void VisitLdsIndividualOrdinance(LdsIndividualOrdinance* element) override;
    void VisitLdsSpouseSealing(LdsSpouseSealing* element) override;
    // Writes the whole file into out (may be null: the text is then dropped), encoded in the code
    // page and with CR LF line ends, stepping progress (may be null) once per record. Stops when
    // out has failed; the caller tests out.
    void VisitDocument(LineageLinkageGedcom* document, IWaitWindow* progress, std::ostream* out,
                       int codePage) override;
    void VisitMultimediaLink(MultimediaLink* element) override;
    void VisitMultimediaRecord(MultimediaRecord* element) override;
    void VisitNoteRecord(NoteRecord* element) override;
    void VisitNoteStructure(NoteStructure* element) override;
    void VisitPersonalName(PersonalName* element) override;
    void VisitPlace(Place* element) override;
    void VisitRepositoryRecord(RepositoryRecord* element) override;
    void VisitSourceCitation(SourceCitation* element) override;
    void VisitSourceRecord(SourceRecord* element) override;
    void VisitSourceRecordData(SourceRecord::Data* element) override;
    void VisitSourceRecordDataEvent(SourceRecord::Data::Event* element) override;
    void VisitSourceRepositoryCitation(SourceRepositoryCitation* element) override;
    void VisitSourceCallNumber(SourceRepositoryCitation::SourceCallNumber* element) override;
    void VisitSpouseToFamilyLink(SpouseToFamilyLink* element) override;
    void VisitSubmission(Submission* element) override;
    void VisitSubmitterRecord(SubmitterRecord* element) override;
    void VisitUserReference(UserReference* element) override;

    // A file written record by record: Begin, then the header, the submission and each record
    // with WriteElement (which writes its lines at once), then End with the trailer. out may be
    // null (the text is then dropped); the caller tests out for failures.
    void Begin(std::ostream* out, int codePage);
    void WriteElement(GEDCOMElement& element);
    void End();

    // The program's _ATTR structure at the given level; the current level is not used.
    void VisitCustomAttribute(const CustomAttribute& attribute, int level);

    int GetLevel() const { return m_nLevel; }

    // A written line that holds characters the file's code page cannot hold (each written as
    // "?"), with the record it belongs to: its first line without the level ("@I1@ INDI").
    struct UnwrittenLine {
        std::wstring record;
        std::wstring line;
    };
    // The lines of that kind written since the last call.
    std::vector<UnwrittenLine> TakeUnwrittenLines() {
        std::vector<UnwrittenLine> lines;
        lines.swap(m_unwritten);
        return lines;
    }

private:
    // Raises the current level for the lifetime of the guard.
    class Deeper {
    public:
        Deeper(int& level, int depth) : m_level(level), m_depth(depth) { m_level += depth; }
        ~Deeper() { m_level -= m_depth; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;

    private:
        int& m_level;
        int m_depth;
    };

    // The element, when there is one, writes itself depth levels below the current one.
    template <class T> void AcceptAt(int depth, const std::shared_ptr<T>& element);
    // Every element of the list, in list order, depth levels below the current one.
    // list is a list holder, changeable or not.
    template <class List> void AcceptEach(int depth, const std::shared_ptr<List>& list);
    // A record's first line: "0 @X@ INDI" (just "0 INDI" without an xref).
    void WriteRecordLine(int level, const std::wstring& xref, const std::wstring& recordTag);
    // The event line of an event or attribute, valued "Y" when its detail names no date, place
    // or address, so that the fact alone is still asserted.
    void WriteEventLine(int level, const std::wstring& tag, const Event* detail);
    // The four identifier lines that the program writes under a date.
    void WriteDateIdentifiers(int level, const std::wstring& id1, const std::wstring& id2,
                              const std::wstring& idType1, const std::wstring& idType2);
    // The _ID, _TYPEID, _VALUEID and _CHANDATE lines of an event's type or cause attribute.
    void WriteAttributeLines(int level, const CustomAttribute& attribute);
    // Converts the writer's text to bytes of the code page with CR LF line ends, writes them
    // to the stream and clears the writer.
    void Flush(std::ostream* out);
    // Notes the lines of the text that hold characters the code page cannot hold.
    void NoteUnwrittenLines(std::wstring_view text);

    int m_nLevel = 0;
    // The code page of the file being written; 0 outside one.
    int m_nCodePage = 0;
    // The stream of the file being written; null outside one or when the text is dropped.
    std::ostream* m_pOut = nullptr;
    // The bytes of the record being written, kept for the next one.
    std::string m_bytes;
    std::vector<UnwrittenLine> m_unwritten;
};

template <class T> void GEDCOMSerializerVisitor::AcceptAt(int depth, const std::shared_ptr<T>& element) {
    if (!element)
        return;
    Deeper deeper(m_nLevel, depth);
    element->Accept(this);
}

template <class List> void GEDCOMSerializerVisitor::AcceptEach(int depth, const std::shared_ptr<List>& list) {
    if (!list)
        return;
    for (const auto& element : *list)
        AcceptAt(depth, element);
}

} // namespace GEDCOMParser
