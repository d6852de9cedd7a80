// Family, note, source and multimedia records.

#include "gedcom/reader/GedcomRecordReader.h"

#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "gedcom/reader/ReaderLines.h"

namespace GEDCOMParser {

namespace {

// A child entry is kept when its value or one of its _ID, _ACTUAL and _SUBMITTERID lines holds
// something.
bool ChildEntryCounts(const GEDCOMLineNode& node) {
    // The pointer may be missing as long as one of the three lines identifies the child. A change
    // date alone is not enough, so a CHIL line with no value and only a _CHANDATE below it is
    // dropped by ReadChildEntry.
    return HasValue(node) || FindChildWithValue(node, "_ID") || FindChildWithValue(node, "_ACTUAL") ||
           FindChildWithValue(node, "_SUBMITTERID");
}

// A further line of the same text field continues it after a blank.
void AppendAfterBlank(std::wstring& text, const std::wstring& piece) {
    // The first piece is taken as it is, without a leading blank.
    if (!text.empty())
        text += L' ';
    text += piece;
}

} // namespace

// --- Family records -----------------------------------------------------------------------

void GedcomRecordReader::ReadFamilyRecord(const GEDCOMLineNode& record) {
    // The record is read in one pass with two chains of tags: the first sets single values, the
    // second handles lines that have a structure, are reported or name an event.
    const auto family =
        OpenRecord(record, &GEDCOMFactory::CreateFamilyRecord);
    if (!family)
        return;
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        // Stays true when a branch of the first chain has taken the line, so those branches share
        // one call of StoredWithoutChildren. A new tag with a single value belongs in the first
        // chain; one that needs its children read belongs in the second, or it would be accounted
        // for as a line without any.
        bool read = true;
        if (tag == "HUSB" || tag == "WIFE") {
            // A second husband or wife is kept beside the first, never in its place.
            const bool husband = tag == "HUSB";
            const std::wstring xref = ValueOf(line);
            // The place is judged by whether it is empty, not by counting lines. Two HUSB lines
            // naming I1 and I7 make I1 the husband and I7 a further partner marked as husband. An
            // empty HUSB line first leaves the place open for the next one, and an empty line
            // after I1 adds nobody.
            if ((husband ? family->GetHusband() : family->GetWife()).empty())
                husband ? family->SetHusband(xref) : family->SetWife(xref);
            else if (!xref.empty())
                family->AddFurtherPartner(xref, husband);
        } else if (tag == "NCHI")
            family->SetNumberOfChildren(ValueOf(line));
        else if (tag == "SUBM")
            family->SetSubmitter(ValueOf(line));
        else if (tag == "_ACTUAL")
            family->SetActual(ValueOf(line));
        else if (tag == "UTYP")
            family->SetUnionType(LeadingIntText(line.Line().ValueUtf8(), nullptr));
        else if (tag == "RIN")
            family->SetRIN(ValueOf(line));
        else if (tag == "_ID")
            family->SetID(TextOf(line));
        else
            read = false;
        if (read) {
            StoredWithoutChildren(line);
        } else if (tag == "CHIL") {
            ReadChildEntry(line, *family);
        } else if (tag == "SOUR") {
            ReadSourceCitation(line, *family->AddSourceCitation(m_pFactory->CreateSourceCitation()));
        } else if (tag == "OBJE") {
            ReadMultimediaLink(line, *family->AddMultimediaLink(m_pFactory->CreateMultimediaLink()));
        } else if (tag == "NOTE") {
            ReadNoteStructure(line, *family->AddNoteStructure(m_pFactory->CreateNoteStructure()));
        } else if (tag == "CHAN") {
            ReadChangeDate(line, *family);
        } else if (tag == "_ATTR") {
            ReadFamilyCustomAttribute(line, *family);
        } else if (tag == "RESN" || tag == "SLGS" || tag == "REFN") {
            ReportUnfilled(line);
        } else {
            // Zero from the vocabulary means the tag is no family event, and the line falls
            // through to the last branch. A denied event is caught before a FamilyEvent is
            // created, so none is left on the family.
            if (const int eventType = GedcomVocabulary::FamilyEventTagToType(tag);
                eventType && DeniesEvent(line)) {
                ReportUnrecognized(line);
            } else if (eventType) {
                const auto event = family->AddFamilyEvent(m_pFactory->CreateFamilyEvent());
                event->SetTypeCode(eventType);
                ReadEventLine(line, *event, nullptr);
            } else {
                ReportUnrecognized(line);
            }
        }
    }
}

// Three kinds of line leave before anything is added: a void pointer with lines below it, an entry
// without content, and a child the family already has. What remains is collected in a local entry
// and handed to the family at the very end.
void GedcomRecordReader::ReadChildEntry(const GEDCOMLineNode& node, FamilyRecord& family) {
    if (IsVoidPointerWithLines(node)) {
        ReportUnfilled(node);
        return;
    }
    if (!ChildEntryCounts(node)) {
        Dropped(node);
        return;
    }
    SChild entry;
    // An entry without a pointer is not compared with the earlier ones, so two CHIL lines that
    // carry just an _ID both stay.
    entry.m_strChild = TextOf(node);
    // A child named twice by one family is one child of it: the first entry links it.
    if (!entry.m_strChild.empty())
        if (const auto children = family.GetChildren())
            for (const SChild& earlier : *children)
                if (earlier.m_strChild == entry.m_strChild) {
                    if (m_pLog)
                        m_pLog->AddMessageWarningForLine(GW_FAMILY_CHILD_REPEATED, GEDCOMLineNode(node.Line()));
                    // The lines below the repeated child are not visited, so the count for the
                    // node is added here in one step. Without it the total of stored lines would
                    // miss them.
                    m_nLinesStored += CountLineNodes(node);
                    return;
                }
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "_ID" || tag == "_ACTUAL" || tag == "_SUBMITTERID") {
            // An empty line does not wipe out a value read before it: an _ID of 5 followed by an
            // _ID without a value leaves 5. The line is passed on as stored in both cases.
            if (HasValue(line)) {
                // A reference to the chosen field of the entry, so the assignment below writes
                // into the entry itself.
                CompactText& field = tag == "_ID"       ? entry.m_strID
                                     : tag == "_ACTUAL" ? entry.m_strActual
                                                        : entry.m_strSubmitter;
                field = TextOf(line);
            }
            StoredWithoutChildren(line);
        } else if (tag == "_CHANDATE") {
            entry.m_strChangeDate = TextOf(line);
            StoredWithoutChildren(line);
        } else {
            ReportUnrecognized(line);
        }
    }
    // The entry is moved into the family and must not be used after this. Adding it last also
    // means that the search for a repeated child never meets the entry being read.
    family.AddChild(std::move(entry));
}

void GedcomRecordReader::ReadFamilyCustomAttribute(const GEDCOMLineNode& node, FamilyRecord& family) {
    // The content of a custom attribute comes from the lines below it; a value on the _ATTR line
    // is not read. With no such lines there would be nothing to store.
    if (node.Children().empty()) {
        Dropped(node);
        return;
    }
    auto owned = std::make_unique<CustomAttribute>();
    // The reference has to be taken before the pointer is moved, because owned is null afterwards.
    // From then on the family owns the attribute, and the loop fills it in place.
    CustomAttribute& attribute = *owned;
    family.AddCustomAttribute(std::move(owned));
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        const std::wstring value = ValueOf(line);
        if (tag == "_ID")
            attribute.SetID(value);
        else if (tag == "_TYPEID")
            attribute.SetTypeID(value);
        else if (tag == "_VALUEID")
            attribute.SetValueID(value);
        else if (tag == "_VALUE")
            attribute.SetValue(value);
        else if (tag == "_CHANDATE")
            attribute.SetChangeDate(value);
        else {
            ReportUnrecognized(line);
            // Skips the shared call at the end of the loop, so that a line reported as
            // unrecognized is not passed on as stored as well.
            continue;
        }
        StoredWithoutChildren(line);
    }
}

// --- Note records -------------------------------------------------------------------------

void GedcomRecordReader::ReadNoteRecord(const GEDCOMLineNode& record) {
    // The text of a note can run over many lines with other lines among them, so it is gathered in
    // a local string and given to the note once, after the loop.
    const auto note = OpenRecord(record, &GEDCOMFactory::CreateNoteRecord);
    if (!note)
        return;
    // UTF-8 until the model takes it, as the text of an inline note.
    std::string text(record.Line().ValueUtf8());
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        // Continuation lines are tried before the tags. A true result means that the line has been
        // taken into the text and needs nothing more here.
        if (ReadContinuation(line, text)) {
            continue;
        } else if (tag == "RIN") {
            note->SetRIN(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "CHAN") {
            ReadChangeDate(line, *note);
        } else if (tag == "_SUBMITTERID") {
            note->SetSubmitter(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_ID") {
            note->SetID(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "REFN" || tag == "SOUR") {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
    // Must stay after the loop, since a continuation line may be the last one of the record.
    note->SetText(CompactText::FromUtf8(text));
}

// --- Source records -----------------------------------------------------------------------

void GedcomRecordReader::ReadSourceRecord(const GEDCOMLineNode& record) {
    const auto source =
        OpenRecord(record, &GEDCOMFactory::CreateSourceRecord);
    if (!source)
        return;
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "DATA") {
            // Covers the DATA line alone; the lines below it are settled one by one in the loop.
            Stored(line);
            for (const auto& part : line.Children()) {
                const TagName partTag = TagOf(*part);
                if (partTag == "AGNC") {
                    // The data object is made for an AGNC line and not for DATA itself, so a DATA
                    // line without an agency leaves the source without one. A further AGNC makes a
                    // new object and sets it in turn.
                    const auto data = m_pFactory->CreateSourceRecordData();
                    data->SetAgency(ValueOf(*part));
                    source->SetData(data);
                    StoredWithoutChildren(*part);
                } else if (partTag == "EVEN" || partTag == "NOTE") {
                    ReportUnfilled(*part);
                } else {
                    ReportUnrecognized(*part);
                }
            }
        } else if (tag == "AUTH" || tag == "TITL" || tag == "PUBL" || tag == "TEXT") {
            // Starts from the text the source already holds, because the same tag may come again.
            // TITL "Parish register" followed by TITL "Volume 2" gives "Parish register Volume 2".
            // The tags are matched to getters here and to setters below, so a change to one list
            // needs the same change in the other.
            std::wstring text = tag == "AUTH"   ? source->GetAuthor()
                                : tag == "TITL" ? source->GetTitle()
                                : tag == "PUBL" ? source->GetPublication()
                                                : source->GetText();
            AppendAfterBlank(text, ValueOf(line));
            // The continued lines have to be joined to the local text before it is written back,
            // or the source would keep just the first line of this piece.
            ReadContinuedText(line, text);
            if (tag == "AUTH")
                source->SetAuthor(text);
            else if (tag == "TITL")
                source->SetTitle(text);
            else if (tag == "PUBL")
                source->SetPublication(text);
            else
                source->SetText(text);
            Stored(line);
        } else if (tag == "ABBR") {
            // Unlike the four texts above, an abbreviation is not joined to an earlier one; the
            // value goes to the setter alone.
            source->SetAbbreviation(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "OBJE") {
            ReadMultimediaLink(line, *source->AddMultimediaLink(m_pFactory->CreateMultimediaLink()));
        } else if (tag == "NOTE") {
            ReadNoteStructure(line, *source->AddNoteStructure(m_pFactory->CreateNoteStructure()));
        } else if (tag == "RIN") {
            source->SetRecordId(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "CHAN") {
            ReadChangeDate(line, *source);
        } else if (tag == "_SUBMITTERID") {
            source->SetSubmitter(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_ID") {
            source->SetID(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "REFN" || tag == "REPO") {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

// --- Multimedia records -------------------------------------------------------------------

void GedcomRecordReader::ReadMultimediaRecord(const GEDCOMLineNode& record) {
    // The two layouts are read by separate loops. In GEDCOM 5.5 a file reference is attached at
    // once, while in 5.5.1 it is held back until a FILE or a describing line shows that it is
    // needed.
    const auto multimedia =
        OpenRecord(record, &GEDCOMFactory::CreateMultimediaRecord);
    if (!multimedia)
        return;
    if (IsGedcom55()) {
        // FORM and TITL are siblings of FILE here, so the format is completed at the end; a
        // further FILE is a file reference of its own.
        std::shared_ptr<MultimediaLink> link =
            multimedia->AddMultimediaLink(m_pFactory->CreateMultimediaLink());
        // Tells the first FILE, which fills the reference already attached, from later ones, which
        // open their own. With the lines TITL, FILE a, FILE b and FORM, the title goes to a and
        // the form to b.
        bool fileRead = false;
        for (const auto& child : record.Children()) {
            Pump();
            const GEDCOMLineNode& line = *child;
            const TagName tag = TagOf(line);
            if (tag == "FILE") {
                if (fileRead)
                    link = multimedia->AddMultimediaLink(m_pFactory->CreateMultimediaLink());
                fileRead = true;
                ReadMultimediaFile(line, *link);
            } else if (tag == "FORM") {
                // FORM goes to the reference in use at that point, which before the first FILE is
                // the one made ahead of the loop.
                ReadMultimediaForm(line, *link);
            } else if (tag == "TITL") {
                link->SetTitle(ValueOf(line));
                StoredWithoutChildren(line);
            } else if (tag == "SOUR") {
                ReadSourceCitation(line, *multimedia->AddSourceCitation(m_pFactory->CreateSourceCitation()));
            } else if (tag == "NOTE") {
                ReadNoteStructure(line, *multimedia->AddNoteStructure(m_pFactory->CreateNoteStructure()));
            } else if (tag == "RIN") {
                multimedia->SetRIN(ValueOf(line));
                StoredWithoutChildren(line);
            } else if (tag == "CHAN") {
                ReadChangeDate(line, *multimedia);
            } else if (tag == "BLOB" || tag == "OBJE" || tag == "REFN") {
                ReportUnfilled(line);
            } else {
                ReportUnrecognized(line);
            }
        }
        // ReadMultimediaFile has already tried to complete the format, but a FORM beside FILE may
        // come after it. This second round sees all the lines of the record. References without a
        // file name are passed over, since the format is completed from that name.
        for (const auto& reference : *multimedia->GetMultimediaLinks())
            if (!reference->GetFile().empty())
                GedcomFileReader::CompleteMultimediaFormat(*reference, reference->GetFile());
        return;
    }
    // GEDCOM 5.5.1: every FILE line is a file reference of its own; the lines that describe a
    // file reference (TITL, DATE, TIME, PLAC, ADDR) belong to the one of the last FILE.
    std::shared_ptr<MultimediaLink> link = m_pFactory->CreateMultimediaLink();
    // The address of the reference in use, created when an address line first needs it and kept
    // between calls of ReadMultimediaRecordLine.
    std::shared_ptr<Address> address;
    // Set once a FILE has put the reference into the record. Together with the next flag it
    // decides after the loop whether a reference that never met a FILE is still added.
    bool attached = false;
    bool described = false;
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "FILE") {
            // The first FILE takes over the reference made before the loop, together with lines
            // read above it. With TITL A, FILE a, FILE b and TITL B, file a gets title A and file
            // b gets title B.
            if (attached) {
                link = m_pFactory->CreateMultimediaLink();
                // The address belongs to the previous file. If it were kept, address lines of the
                // new file would be written into the old one's address and the new reference would
                // have none.
                address.reset();
            }
            multimedia->AddMultimediaLink(link);
            attached = true;
            ReadMultimediaFile(line, *link);
            continue;
        }
        // These tags are enough to keep a reference without a FILE. FORM is not among them, nor
        // are lines that belong to the record as a whole, such as NOTE or RIN. A new tag that
        // fills the link in ReadMultimediaRecordLine needs a decision here too.
        const bool describes = tag == "TITL" || tag == "TIME" || tag == "DATE" || tag == "PLAC" ||
                               tag == "ADDR" || tag == "_ADDRID";
        ReadMultimediaRecordLine(line, *multimedia, *link, address);
        described = described || describes;
    }
    // Lines that describe a file without a FILE line still keep their reference.
    if (!attached && described)
        multimedia->AddMultimediaLink(link);
}

// Sorts one line to its owner. Time, date, title, form, place and address go to the file
// reference; citations, notes, numbers and the change date go to the record. The address pointer
// is passed by reference, so an address created here is still there for the next line.
void GedcomRecordReader::ReadMultimediaRecordLine(const GEDCOMLineNode& node, MultimediaRecord& record,
                                                  MultimediaLink& link, std::shared_ptr<Address>& address) {
    const TagName tag = TagOf(node);
    // Creates the address on first use and attaches it to the link at once. ADDR and _ADDRID of
    // one file thus fill the same address in either order, and a link with neither line gets none.
    auto linkAddress = [&]() -> Address& {
        if (!address) {
            address = m_pFactory->CreateAddress();
            link.SetAddress(address);
        }
        return *address;
    };
    if (tag == "TIME") {
        link.SetTime(ValueOf(node));
        StoredWithoutChildren(node);
    } else if (tag == "DATE") {
        ReadMultimediaDate(node, link);
    } else if (tag == "TITL") {
        link.SetTitle(ValueOf(node));
        StoredWithoutChildren(node);
    } else if (tag == "FORM") {
        // The layout of GEDCOM 5.5 writes FORM beside FILE.
        ReadMultimediaForm(node, link);
    } else if (tag == "PLAC") {
        // ReadPlace can return nothing, and the link then stays without a place.
        if (auto place = ReadPlace(node)) {
            // Few file references have a place: each keeps its line, for an address beside it.
            place->SetLineOfFile(node.Line().GetLineNumber(), node.Line().GetLevel());
            link.SetPlace(place);
        }
    } else if (tag == "ADDR") {
        // ReadAddressLines takes this flag by reference, and it starts afresh for each ADDR line.
        bool counted = false;
        ReadAddressLines(node, linkAddress(), counted);
    } else if (tag == "_ADDRID") {
        linkAddress().SetID(ValueOf(node));
        StoredWithoutChildren(node);
    } else if (tag == "SOUR") {
        ReadSourceCitation(node, *record.AddSourceCitation(m_pFactory->CreateSourceCitation()));
    } else if (tag == "NOTE") {
        ReadNoteStructure(node, *record.AddNoteStructure(m_pFactory->CreateNoteStructure()));
    } else if (tag == "RIN") {
        record.SetRIN(ValueOf(node));
        StoredWithoutChildren(node);
    } else if (tag == "CHAN") {
        ReadChangeDate(node, record);
    } else if (tag == "_ACTUAL") {
        record.SetActual(ValueOf(node));
        StoredWithoutChildren(node);
    } else if (tag == "_ID") {
        record.SetID(ValueOf(node));
        StoredWithoutChildren(node);
    } else if (tag == "REFN") {
        ReportUnfilled(node);
    } else {
        ReportUnrecognized(node);
    }
}

// Serves a FORM below FILE as well as one beside it, in both layouts, so the media type is found
// the same way wherever FORM stands.
void GedcomRecordReader::ReadMultimediaForm(const GEDCOMLineNode& node, MultimediaLink& link) {
    link.SetFormat(ValueOf(node));
    Stored(node);
    // The media type is TYPE in files of GEDCOM 5.5.1 and MEDI in some others.
    for (const auto& part : node.Children()) {
        const TagName tag = TagOf(*part);
        if (tag == "TYPE" || tag == "MEDI") {
            // Both tags fill the same field. If a form has both, the one that comes later in the
            // file is set last.
            link.SetMedium(ValueOf(*part));
            StoredWithoutChildren(*part);
        } else {
            ReportUnrecognized(*part);
        }
    }
}

// Used by both layouts. The file name is set first, then a form or title below it goes to the same
// link.
void GedcomRecordReader::ReadMultimediaFile(const GEDCOMLineNode& node, MultimediaLink& link) {
    link.SetFile(ValueOf(node));
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "FORM") {
            ReadMultimediaForm(line, link);
        } else if (tag == "TITL") {
            link.SetTitle(ValueOf(line));
            StoredWithoutChildren(line);
        } else {
            ReportUnrecognized(line);
        }
    }
    // Must follow the loop, so that a FORM below the file has been read before the format is
    // completed from the file name.
    GedcomFileReader::CompleteMultimediaFormat(link, link.GetFile());
}

void GedcomRecordReader::ReadMultimediaDate(const GEDCOMLineNode& node, MultimediaLink& link) {
    link.SetDate(ValueOf(node));
    Stored(node);
    // Looks at the line alone and is not given the link, so the date stays stored as it was
    // written.
    WarnOfDateReadInPart(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        // Read ahead of the tag tests because the four known lines use it alike; for an
        // unrecognized line it goes unused.
        const std::wstring value = ValueOf(line);
        if (tag == "_IDTYPE1")
            link.SetIdType1(value);
        else if (tag == "_IDTYPE2")
            link.SetIdType2(value);
        else if (tag == "_ID1")
            link.SetId1(value);
        else if (tag == "_ID2")
            link.SetId2(value);
        else {
            ReportUnrecognized(line);
            // Keeps an unrecognized line away from the shared call below, which is meant for the
            // four lines that were set.
            continue;
        }
        StoredWithoutChildren(line);
    }
}

} // namespace GEDCOMParser
