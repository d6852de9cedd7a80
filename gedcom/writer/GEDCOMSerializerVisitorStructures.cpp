// The structures that several records share: event detail, place, address, change date, note
// structure, source citation, multimedia link, user reference and the program's _ATTR.

#include "gedcom/writer/GEDCOMSerializerVisitor.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/UserReference.h"
#include <utility>

namespace GEDCOMParser {

namespace {

// Writes the details that records and events have in common, at the level the caller has set in
// m_nLevel. Some structures open with a line of their own and put their parts below it; VisitEvent
// does not, so the event's own line, as WriteEventLine makes it, has to come first. Where a detail
// only makes sense under a certain line, the writer's boolean result guards it, so that it cannot
// slip under an unrelated parent. Offset 0 in AcceptAt and AcceptEach keeps a child beside the
// current lines, and offset 1 puts it one level below.
bool HasItems(const auto& list) {
    return list && !list->empty();
}

} // namespace

// The tag must come with its leading blank, as the comparisons below rely on it. A null detail is
// allowed and counts as an event of which nothing more is known.
void GEDCOMSerializerVisitor::WriteEventLine(int level, const std::wstring& tag, const Event* detail) {
    // What an EVEN or a family's FACT says of itself, continued where it runs over lines.
    if (const std::wstring value = detail ? detail->GetValue() : std::wstring(); !value.empty()) {
        m_pWriter->WriteText(level, tag, value, true);
        return;
    }
    // Only place, address and date text count here, so an event with just a cause or a note is
    // still bare. At level 1, " BIRT" without details gives "1 BIRT Y", the GEDCOM way to state
    // that the event took place; with a date it gives "1 BIRT".
    const bool bare =
        !detail || (!detail->GetPlace() && !detail->GetAddress() && detail->GetDateText().empty());
    // EVEN's value is the event's description and FACT's the fact, so "Y" would be read as one.
    const bool assertOnly = bare && tag != L" EVEN" && tag != L" FACT";
    m_pWriter->WriteLine(level, tag, assertOnly ? L"Y" : L"", true);
}

// The level is that of the lines themselves, one below their DATE. Callers come here only after
// WriteDate has returned true, since the identifiers would otherwise hang under another line.
void GEDCOMSerializerVisitor::WriteDateIdentifiers(int level, const std::wstring& id1,
                                                   const std::wstring& id2, const std::wstring& idType1,
                                                   const std::wstring& idType2) {
    Writer& w = *m_pWriter;
    w.WriteLine(level, L" _ID1", id1, false);
    w.WriteLine(level, L" _ID2", id2, false);
    w.WriteLine(level, L" _IDTYPE1", idType1, false);
    w.WriteLine(level, L" _IDTYPE2", idType2, false);
}

// Attaches the attribute's identifiers to a line already written, such as TYPE or CAUS, whose
// value is the text itself; hence there is no _ATTR header and no _VALUE here. Unlike
// VisitCustomAttribute, it also writes a value ID of "0".
void GEDCOMSerializerVisitor::WriteAttributeLines(int level, const CustomAttribute& attribute) {
    Writer& w = *m_pWriter;
    w.WriteLine(level, L" _ID", attribute.GetID(), false);
    w.WriteLine(level, L" _TYPEID", attribute.GetTypeID(), false);
    w.WriteLine(level, L" _VALUEID", attribute.GetValueID(), false);
    w.WriteLine(level, L" _CHANDATE", attribute.GetChangeDate(), false);
}

void GEDCOMSerializerVisitor::VisitEvent(Event* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    // A description or cause of several lines keeps them as CONT lines.
    if (w.WriteText(n, L" TYPE", element->GetType(), false))
        WriteAttributeLines(n + 1, std::as_const(*element).GetTypeAttribute());
    // WriteDate returns false for a null date and for one with empty text, and the identifiers are
    // then left out as well.
    if (w.WriteDate(n, L" DATE", element->GetDateValue()))
        WriteDateIdentifiers(n + 1, element->GetId1(), element->GetId2(), element->GetIdType1(),
                             element->GetIdType2());
    w.WriteLine(n, L" TIME", element->GetTime(), false);
    AcceptAt(0, element->GetPlace());
    AcceptAt(0, element->GetAddress());
    w.WriteLine(n, L" AGE", element->GetAge(), false);
    w.WriteLine(n, L" AGNC", element->GetAgency(), false);
    if (w.WriteText(n, L" CAUS", element->GetCause(), false))
        WriteAttributeLines(n + 1, std::as_const(*element).GetCauseAttribute());
    w.WriteLine(n, L" _ACTUAL", element->GetActual(), false);
    w.WriteLine(n, L" _SUBMITTERID", element->GetSubmitter(), false);
    w.WriteLine(n, L" _CHANDATE", element->GetChangeDateText(), false);
    w.WriteLine(n, L" _ID", element->GetID(), false);
    // Zero stands for not set in these three type numbers and gives no line; any other number,
    // negative ones included, is written.
    if (element->GetBTYP() != 0)
        w.WriteLine(n, L" BTYP", IntToString(element->GetBTYP()), false);
    if (element->GetFTYP() != 0)
        w.WriteLine(n, L" FTYP", IntToString(element->GetFTYP()), false);
    if (element->GetUTYP() != 0)
        w.WriteLine(n, L" UTYP", IntToString(element->GetUTYP()), false);
    // The attribute of the event's value takes the same _ATTR form as the custom ones and comes
    // before them.
    VisitCustomAttribute(std::as_const(*element).GetValueAttribute(), n);
    AcceptEach(0, element->GetAssociations());
    AcceptEach(0, element->GetSourceCitations());
    AcceptEach(0, element->GetMultimediaLinks());
    AcceptEach(0, element->GetNoteStructures());
    // The loop counts up from 0 and stops at the first null pointer, so attributes must be
    // numbered without gaps.
    for (int i = 0; const CustomAttribute* attribute = element->GetCustomAttribute(i); ++i)
        VisitCustomAttribute(*attribute, n);
}

void GEDCOMSerializerVisitor::VisitCustomAttribute(const CustomAttribute& attribute, int level) {
    // The value is not part of this test: an attribute that has a value but no identifier or
    // change date writes nothing.
    if (attribute.GetID().empty() && attribute.GetTypeID().empty() && attribute.GetValueID().empty() &&
        attribute.GetChangeDate().empty())
        return;
    Writer& w = *m_pWriter;
    w.WriteLine(level, L" _ATTR", L"", true);
    w.WriteLine(level + 1, L" _ID", attribute.GetID(), false);
    w.WriteLine(level + 1, L" _TYPEID", attribute.GetTypeID(), false);
    // A value ID of "0" is not empty and so passes the test above, yet gets no _VALUEID line here;
    // "12" is written as it stands.
    if (StringToInt(attribute.GetValueID()) != 0)
        w.WriteLine(level + 1, L" _VALUEID", attribute.GetValueID(), false);
    w.WriteLine(level + 1, L" _VALUE", attribute.GetValue(), false);
    w.WriteLine(level + 1, L" _CHANDATE", attribute.GetChangeDate(), false);
}

void GEDCOMSerializerVisitor::VisitPlace(Place* element) {
    // The citations and notes belong to the PLAC line, so a place without a name writes none of
    // them.
    if (!m_pWriter->WriteLine(m_nLevel, L" PLAC", element->GetName(), false))
        return;
    AcceptEach(1, element->GetSourceCitations());
    AcceptEach(1, element->GetNoteStructures());
}

void GEDCOMSerializerVisitor::VisitAddress(Address* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    const std::wstring text = element->GetAddress();
    // Phone, e-mail, fax, web page, ID and change date do not count as an address. An element with
    // just a phone number gives a PHON line and no ADDR.
    const bool hasAddress = !text.empty() || !element->GetLine1().empty() || !element->GetLine2().empty() ||
                            !element->GetCity().empty() || !element->GetState().empty() ||
                            !element->GetPostalCode().empty() || !element->GetCountry().empty();
    if (hasAddress) {
        // The address text keeps its lines as CONT lines.
        w.WriteText(n, L" ADDR", text, true);
        // The parts follow the complete address text, whose CONT lines are also at n + 1 and must
        // directly follow ADDR. With no text but a city, level 1 gives an empty "1 ADDR" and then
        // "2 CITY" with the name.
        w.WriteLine(n + 1, L" ADR1", element->GetLine1(), false);
        w.WriteLine(n + 1, L" ADR2", element->GetLine2(), false);
        w.WriteLine(n + 1, L" CITY", element->GetCity(), false);
        w.WriteLine(n + 1, L" STAE", element->GetState(), false);
        w.WriteLine(n + 1, L" POST", element->GetPostalCode(), false);
        w.WriteLine(n + 1, L" CTRY", element->GetCountry(), false);
        w.WriteLine(n + 1, L" _CHANDATE", element->GetChangeDate(), false);
    }
    // The contact lines stand at n, beside ADDR and not below it, so they need no ADDR line.
    w.WriteLine(n, L" PHON", element->GetPhone(), false);
    w.WriteLine(n, L" EMAIL", element->GetEmail(), false);
    w.WriteLine(n, L" FAX", element->GetFax(), false);
    w.WriteLine(n, L" WWW", element->GetWebPage(), false);
    w.WriteLine(n, L" _ADDRID", element->GetID(), false);
}

void GEDCOMSerializerVisitor::VisitChangeDate(ChangeDate* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    // CHAN is forced out even without a date, because its notes need it as their parent.
    w.WriteLine(n, L" CHAN", L"", true);
    // The time belongs under the date here: CHAN at level 1 has DATE at 2 and TIME at 3. In
    // VisitEvent, TIME stands beside DATE instead.
    if (w.WriteDate(n + 1, L" DATE", element->GetDateValue()))
        w.WriteLine(n + 2, L" TIME", element->GetTime(), false);
    AcceptEach(1, element->GetNoteStructures());
}

void GEDCOMSerializerVisitor::VisitNoteStructure(NoteStructure* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    const std::wstring xref = element->GetNoteRecord();
    const bool hasCitations = HasItems(element->GetSourceCitations());
    // A pointer wins over the note's own text, which is then not written. Without a pointer, an
    // empty text still gives a bare NOTE line if there are citations to hang below it; with
    // neither, nothing is written.
    if (!xref.empty())
        w.WriteXRef(n, L" NOTE", xref, false);
    else if (!w.WriteText(n, L" NOTE", element->GetText(), hasCitations))
        return;
    AcceptEach(1, element->GetSourceCitations());
}

void GEDCOMSerializerVisitor::VisitSourceCitation(SourceCitation* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    const std::wstring xref = element->GetSource();
    if (xref.empty()) {
        // A citation that describes its source: the SOUR line carries the description and is
        // written, without a value, also when only its text or notes are there.
        const std::wstring text = element->GetText();
        const bool hasChildren = !text.empty() || HasItems(element->GetNoteStructures());
        if (!w.WriteText(n, L" SOUR", element->GetDescription(), hasChildren))
            return;
        w.WriteText(n + 1, L" TEXT", text, false);
        AcceptEach(1, element->GetNoteStructures());
        // The lines further down, from PAGE to the media links, are written only for a citation
        // that points to a source record.
        return;
    }
    w.WriteXRef(n, L" SOUR", xref, false);
    // A page may run over lines, as the DATA's text may.
    w.WriteText(n + 1, L" PAGE", element->GetPage(), false);
    // The role is the one played in the cited event, so it is written only below an EVEN line.
    if (w.WriteLine(n + 1, L" EVEN", element->GetEvent(), false))
        w.WriteLine(n + 2, L" ROLE", element->GetRole(), false);
    const std::wstring dataText = element->GetDataText();
    // DATA has no value, so it is opened only when a date text or a data text is there to go below
    // it.
    if (!element->GetDataDateText().empty() || !dataText.empty()) {
        w.WriteLine(n + 1, L" DATA", L"", true);
        w.WriteDate(n + 2, L" DATE", element->GetDataDate());
        w.WriteText(n + 2, L" TEXT", dataText, false);
    }
    w.WriteLine(n + 1, L" QUAY", element->GetQuality(), false);
    AcceptEach(1, element->GetMultimediaLinks());
    AcceptEach(1, element->GetNoteStructures());
    // The citation's own note text becomes one more NOTE line beside those of the note structures.
    w.WriteText(n + 1, L" NOTE", element->GetNoteText(), false);
}

void GEDCOMSerializerVisitor::VisitMultimediaLink(MultimediaLink* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    const std::wstring xref = element->GetRecord();
    if (xref.empty()) {
        // The link carries the file itself; a medium without a file keeps its title under an
        // empty FILE, the only place GEDCOM 5.5.1 has for it.
        if (w.WriteLine(n, L" FILE", element->GetFile(), !element->GetTitle().empty())) {
            // The medium type depends on FORM, but the title depends only on FILE. With FILE at
            // level 1, FORM and TITL are at 2 and TYPE is at 3.
            if (w.WriteLine(n + 1, L" FORM", element->GetFormat(), false))
                w.WriteLine(n + 2, L" TYPE", element->GetMedium(), false);
            w.WriteLine(n + 1, L" TITL", element->GetTitle(), false);
        }
    } else {
        // With a pointer, the link's own file, format, medium and title are not written.
        w.WriteXRef(n, L" OBJE", xref, false);
    }
    // Date, time, place and address stand at n, beside FILE or OBJE, and are written in both
    // cases.
    if (w.WriteDate(n, L" DATE", element->GetDateValue()))
        WriteDateIdentifiers(n + 1, element->GetId1(), element->GetId2(), element->GetIdType1(),
                             element->GetIdType2());
    w.WriteLine(n, L" TIME", element->GetTime(), false);
    AcceptAt(0, element->GetPlace());
    AcceptAt(0, element->GetAddress());
}

void GEDCOMSerializerVisitor::VisitUserReference(UserReference* element) {
    // TYPE explains the reference number, so without a number it is left out too.
    if (m_pWriter->WriteLine(m_nLevel, L" REFN", element->GetReference(), false))
        m_pWriter->WriteLine(m_nLevel + 1, L" TYPE", element->GetType(), false);
}

} // namespace GEDCOMParser
