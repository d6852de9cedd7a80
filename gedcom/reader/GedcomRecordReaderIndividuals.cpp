// Individual records: names, sex, family links, attachments, events, attributes, associations
// and the program's witness lines.

#include "gedcom/reader/GedcomRecordReader.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/UserReference.h"
#include "gedcom/reader/ReaderLines.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace GEDCOMParser {

// Goes through the lines below the record once, in file order, and picks a branch by tag. A line
// with a structure of its own gets a new model object that is first added to the person and then
// filled by its own reader, while a line with one value goes straight to a setter. File order
// matters: SURN and UGNM change a name read earlier, and the first REFN is told from later ones by
// what is already stored.
void GedcomRecordReader::ReadIndividualRecord(const GEDCOMLineNode& record) {
    const auto individual =
        OpenRecord(record, &GEDCOMFactory::CreateIndividualRecord);
    // Without a record object there is nothing to fill, so the lines below the record are not
    // visited here.
    if (!individual)
        return;
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "NAME") {
            ReadPersonalName(line, *individual);
        } else if (tag == "SURN" || tag == "UGNM") {
            // They name the alias and the other name of the first name, when there is one.
            const auto names = individual->GetPersonalNames();
            // Only a name read above this line counts. A SURN before the first NAME is reported as
            // unfilled, while the same SURN after two NAME lines changes the first of the two.
            if (names->empty()) {
                ReportUnfilled(line);
                continue;
            }
            if (tag == "SURN")
                names->front()->SetAlias(TextOf(line));
            else
                names->front()->SetOtherName(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "NAME_") {
            // Tested before the name is created, so that a NAME_ line without a value adds no
            // empty name to the person.
            if (!HasValue(line)) {
                Dropped(line);
                continue;
            }
            const auto name = individual->AddPersonalName(m_pFactory->CreatePersonalName());
            name->SetSurname(TextOf(line));
            // The type is fixed here, because the lines below NAME_ are not searched for a TYPE as
            // they are for NAME.
            name->SetType(L"other");
            StoredWithoutChildren(line);
        } else if (tag == "SEX") {
            // The value is stored as written and replaced only if the check below turns it down.
            // With "f" the stored value stays; "X" fails for its letter and "MF" for its length,
            // and both end as "U". A SEX line without a value passes with no warning.
            individual->SetSex(line.Line().ValueUtf8());
            // The family keeps male, female and unknown only: any other value is named with its
            // line and read as unknown, which is what the person keeps.
            if (const std::string_view sex = line.Line().ValueUtf8();
                !sex.empty() &&
                !(sex.size() == 1 && std::string_view("MFUmfu").find(sex[0]) != std::string_view::npos)) {
                if (m_pLog)
                    m_pLog->AddMessageWarningForLine(GW_SEX_KEPT_AS_UNKNOWN, GEDCOMLineNode(line.Line()),
                                                     individual->GetXRef());
                // This stands outside the test for the log, so the stored sex is the same with or
                // without one.
                individual->SetSex(std::string_view("U"));
            }
            StoredWithoutChildren(line);
        } else if (tag == "SUBM") {
            individual->AddSubmitter(ValueOf(line));
            StoredWithoutChildren(line);
        } else if ((tag == "FAMS" || tag == "FAMC") && IsVoidPointerWithLines(line)) {
            // This case has to come before the plain FAMS and FAMC branches, which add a link
            // before they look at anything else. Here no link is made.
            ReportUnfilled(line);
        } else if (tag == "FAMS") {
            const auto link = individual->AddSpouseToFamilyLink(m_pFactory->CreateSpouseToFamilyLink());
            link->SetFamily(TextOf(line));
            Stored(line);
            // No field of the link is filled from these lines. They are still gone through one by
            // one, because Stored above was called for a line whose children are dealt with
            // separately.
            for (const auto& part : line.Children()) {
                if (TagOf(*part) == "NOTE")
                    ReportUnfilled(*part);
                else
                    ReportUnrecognized(*part);
            }
        } else if (tag == "FAMC") {
            ReadChildToFamilyLink(line, *individual);
        } else if (tag == "SOUR") {
            ReadSourceCitation(line, *individual->AddSourceCitation(m_pFactory->CreateSourceCitation()));
        } else if (tag == "OBJE") {
            ReadMultimediaLink(line, *individual->AddMultimediaLink(m_pFactory->CreateMultimediaLink()));
        } else if (tag == "NOTE" || tag == "WRKN") {
            // WRKN gives an ordinary note structure, and nothing stored here tells it from a NOTE.
            ReadNoteStructure(line, *individual->AddNoteStructure(m_pFactory->CreateNoteStructure()));
        } else if (tag == "_ID") {
            individual->SetID(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_NUMBER") {
            individual->SetPersonNumber(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_RESTRICTION") {
            individual->SetRestrictionId(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_WITNESS") {
            ReadWitnessMark(line, *individual);
        } else if (tag == "RIN") {
            individual->SetRIN(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "REFN") {
            // Has to be asked before the new reference is added, because afterwards the list is no
            // longer empty.
            const bool first = individual->GetUserReferences()->empty();
            const auto reference = individual->AddUserReference(m_pFactory->CreateUserReference());
            reference->SetReference(ValueOf(line));
            Stored(line);
            // The family keeps no reference number: a first REFN 1 marks the main person, and the
            // program's own files carry the person's Sosa number, which the family counts anew.
            // Every other REFN, with the TYPE below it, is named.
            const bool kept = first && (m_context.GetImportOptions().reimport == 1 ||
                                        (line.Line().ValueUtf8() == "1" && line.Children().empty()));
            if (!kept && m_pLog)
                m_pLog->AddMessageWarningForLine(GW_REFERENCE_NOT_KEPT, line, individual->GetXRef());
            for (const auto& part : line.Children()) {
                if (TagOf(*part) == "TYPE") {
                    reference->SetType(ValueOf(*part));
                    StoredWithoutChildren(*part);
                } else {
                    ReportUnrecognized(*part);
                }
            }
        } else if (tag == "CHAN") {
            ReadChangeDate(line, *individual);
        } else if (tag == "ASSO") {
            // ReadAssociation can come back with nothing, and then the person gets no association.
            // Otherwise the person's own reference is written into it as the owner, since the line
            // itself stands below that person.
            if (const auto association = ReadAssociation(line, false)) {
                individual->AddAssociation(association);
                association->SetOwnerText(individual->GetXRef());
            }
        } else if (IsOneOf(tag,
                           {"RESN", "ALIA", "ANCI", "DESI", "RFN", "AFN", "BAPL", "CONL", "ENDL", "SLGC"})) {
            ReportUnfilled(line);
        } else {
            // Tags not named above are looked up in the vocabulary, where zero means that the tag
            // is not known as that kind. Attributes are asked first, so a tag known to both tables
            // is read as an attribute.
            if (const int attributeType = GedcomVocabulary::AttributeTagToType(tag)) {
                const auto attribute =
                    individual->AddIndividualAttribute(m_pFactory->CreateIndividualAttribute());
                attribute->SetTypeCode(attributeType);
                // An attribute carries its content on its own line, so the value is taken here,
                // trimmed, before the lines below it are read.
                attribute->SetValue(CompactText::FromUtf8(TrimTextView(line.Line().ValueUtf8())));
                // The attribute is passed twice, once as the event to fill and once as an
                // attribute. Real events pass a null pointer in the last place.
                ReadEventLine(line, *attribute, attribute.get());
            } else if (const int eventType = GedcomVocabulary::IndividualEventTagToType(tag);
                       eventType && DeniesEvent(line)) {
                // The denial is tested before an event is created, so a denied event leaves
                // nothing on the person.
                ReportUnrecognized(line);
            } else if (eventType) {
                const auto event = individual->AddIndividualEvent(m_pFactory->CreateIndividualEvent());
                event->SetTypeCode(eventType);
                ReadEventLine(line, *event, nullptr);
            } else {
                ReportUnrecognized(line);
            }
        }
    }
}

// Adds the name before reading its parts, so a bare NAME line still counts as a name for a later
// SURN or UGNM. Parts with a single text value go through a table from tag to setter, and a
// further field of that kind needs just a row there. NOTE and SOUR build structures and are
// handled apart.
void GedcomRecordReader::ReadPersonalName(const GEDCOMLineNode& node, IndividualRecord& individual) {
    const auto name = individual.AddPersonalName(m_pFactory->CreatePersonalName());
    name->SetNameValue(TextOf(node));
    Stored(node);
    using NameSetter = void (PersonalName::*)(CompactText);
    // The lines whose value is one field of the name.
    static const TagHandler<NameSetter> kFields[] = {
        {"GIVN", &PersonalName::SetGivenNames},
        {"SURN", &PersonalName::SetSurname},
        {"NPFX", &PersonalName::SetPrefix},
        {"NICK", &PersonalName::SetNickname},
        {"SPFX", &PersonalName::SetSurnamePrefix},
        {"NSFX", &PersonalName::SetSuffix},
        {"TYPE", &PersonalName::SetType},
        {"_FATHER", &PersonalName::SetFathersName},
        {"_OTHER", &PersonalName::SetOtherName},
        {"_ACTUAL", &PersonalName::SetActual},
        {"_ALIAS", &PersonalName::SetAlias},
        {"_VALIDFROM", &PersonalName::SetValidFrom},
        {"_VALIDTO", &PersonalName::SetValidTo},
        {"_CHANDATE", &PersonalName::SetChangeDate},
        {"_ID", &PersonalName::SetID},
        {"_OBJE", &PersonalName::AddObjectReference},
    };
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        // The search gives a pointer to the table's setter, or null for a tag that is not in it.
        // The setter is then called on the name just added.
        if (const NameSetter* set = FindTagHandler(kFields, tag)) {
            ((*name).*(*set))(TextOf(line));
            // The setter has already stored the type as written; this call adds a warning at most
            // and does not change the name.
            if (tag == "TYPE")
                WarnOfNameTypeKeptAsOther(line, individual);
            StoredWithoutChildren(line);
        } else if (tag == "NOTE") {
            ReadNoteStructure(line, *name->AddNoteStructure(m_pFactory->CreateNoteStructure()));
        } else if (tag == "SOUR") {
            ReadSourceCitation(line, *name->AddSourceCitation(m_pFactory->CreateSourceCitation()));
        } else if (tag == "FONE" || tag == "ROMN") {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

// Compares the type as exact text, so case counts: "married" is in the list, "Married" is not and
// is named in the log. The person is needed for its reference in the message.
void GedcomRecordReader::WarnOfNameTypeKeptAsOther(const GEDCOMLineNode& line,
                                                   const IndividualRecord& individual) {
    // The words of the family's name types, and "other", which the program writes for a name of
    // another kind.
    static constexpr std::string_view kKept[] = {"",          "birth", "maiden", "married",
                                                 "immigrant", "aka",   "other"};
    const std::string_view type = line.Line().ValueUtf8();
    if (m_pLog && std::find(std::begin(kKept), std::end(kKept), type) == std::end(kKept))
        m_pLog->AddMessageWarningForLine(GW_NAME_TYPE_KEPT_AS_OTHER, GEDCOMLineNode(line.Line()),
                                         individual.GetXRef());
}

// The link is added first and filled afterwards, so a FAMC line with nothing below it still ties
// the person to the family. The caller has already turned away void pointers that have lines below
// them.
void GedcomRecordReader::ReadChildToFamilyLink(const GEDCOMLineNode& node, IndividualRecord& individual) {
    const auto link = individual.AddChildToFamilyLink(m_pFactory->CreateChildToFamilyLink());
    link->SetFamily(TextOf(node));
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "PEDI") {
            link->SetPedigree(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_ID") {
            link->SetID(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_TYPEID") {
            link->SetTypeId(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_VALUEID") {
            link->SetValueId(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_CHANDATE") {
            link->SetChangeDate(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "STAT" || tag == "NOTE") {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

// The role goes to the person and to each association made below. A _WITNESS line with two _WGFM
// lines gives two associations with the same role; with no _WGFM line the role is kept on the
// person alone.
void GedcomRecordReader::ReadWitnessMark(const GEDCOMLineNode& node, IndividualRecord& individual) {
    const std::wstring role = ValueOf(node);
    individual.SetWitness(role);
    Stored(node);
    for (const auto& child : node.Children()) {
        // The tag is all that matters here: a value on the _WGFM line is not read.
        if (TagOf(*child) != "_WGFM") {
            ReportUnrecognized(*child);
            continue;
        }
        // Each _WGFM line marks one witness association whose role is the _WITNESS value.
        const auto association = individual.AddAssociation(m_pFactory->CreateAssociation());
        association->SetWitnessFlag();
        association->SetWitnessRole(role);
        StoredWithoutChildren(*child);
    }
}

} // namespace GEDCOMParser
