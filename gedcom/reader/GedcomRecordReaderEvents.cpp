// The event detail below an individual event, an individual attribute or a family event.

#include "gedcom/reader/GedcomRecordReader.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/EventDetailManager.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/reader/ReaderLines.h"
#include "platform/text/TextHelpers.h"

namespace GEDCOMParser {

namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// The event's address is kept when one of its lines holds something: an ADDR value, a
// non-empty CONT, ADR1 ... STAE below ADDR, or a contact line beside it.
bool AddressLinesCount(const GEDCOMLineNode& event) {
    for (const auto& child : event.Children()) {
        const TagName tag = TagOf(*child);
        if (IsOneOf(tag, {"PHON", "EMAIL", "FAX", "WWW", "_ADDRID"}) && HasValue(*child))
            return true;
        if (tag != "ADDR")
            continue;
        if (HasValue(*child))
            return true;
        for (const auto& part : child->Children())
            if (IsOneOf(TagOf(*part), {"CONT", "ADR1", "ADR2", "CITY", "CTRY", "POST", "STAE"}) &&
                HasValue(*part))
                return true;
    }
    return false;
}

// A DATE is kept when its value or one of the program's date identifiers below it holds something.
bool DateCounts(const GEDCOMLineNode& node) {
    if (HasValue(node))
        return true;
    for (const auto& child : node.Children())
        if (IsOneOf(TagOf(*child), {"_IDTYPE1", "_IDTYPE2", "_ID1", "_ID2"}) && HasValue(*child))
            return true;
    return false;
}

// An event line whose value says something of the event: EVEN's description, a family's FACT.
bool IsValueEvent(const GEDCOMLineNode& node) {
    const TagName tag = TagOf(node);
    return tag == "EVEN" || tag == "FACT";
}

// A witness line makes an individual when a NAME with a value, a _WGFM or an ADDR is below it.
bool WitnessCounts(const GEDCOMLineNode& node) {
    for (const auto& child : node.Children()) {
        const TagName tag = TagOf(*child);
        if (tag == "_WGFM" || tag == "ADDR" || (tag == "NAME" && HasValue(*child)))
            return true;
    }
    return false;
}

// The event's custom attribute of a type-identifier line: _TYPEID and the number minus one.
struct TypeIdRule {
    std::string_view tag;
    const wchar_t* typeId;
    // The event tag the line needs (two at most); none when empty.
    std::string_view eventTag1;
    std::string_view eventTag2;
    // _ID "0" and no _VALUE, else no _ID and _VALUE = _VALUEID.
    bool zeroId;
};

constexpr TypeIdRule kTypeIdRules[] = {
    {"_N_TYP_208", L"22", {}, {}, false},    {"_N_TYP_209", L"30", "DEAT", "WILL", false},
    {"_N_TYP_210", L"23", "MARR", {}, true}, {"_N_TYP_211", L"26", {}, {}, true},
    {"_N_TYP_212", L"27", {}, {}, true},     {"_N_TYP_213", L"24", {}, {}, true},
    {"_N_TYP_214", L"25", {}, {}, true},
};

const TypeIdRule* FindTypeIdRule(TagName tag) {
    // Every tag of the table is longer than eight bytes.
    if (tag.Key() != kLongTagKey)
        return nullptr;
    for (const TypeIdRule& rule : kTypeIdRules)
        if (rule.tag == tag)
            return &rule;
    return nullptr;
}

} // namespace

void GedcomRecordReader::ReadEventLine(const GEDCOMLineNode& node, EventDetailManager& owner,
                                       IndividualAttribute* attribute) {
    // The owner was made with a fresh detail of its own: a second one would only replace it.
    std::shared_ptr<Event> detail = owner.GetEvent();
    if (!detail)
        detail = owner.SetEvent(m_pFactory->CreateEvent());
    // The event detail keeps the tag of its line.
    detail->SetReaderText(CompactText::FromUtf8(node.Line().TagUtf8()));
    // EVEN says what the event was in its value, a family's FACT gives its fact there.
    if (!attribute && HasValue(node) && IsValueEvent(node))
        detail->SetValue(CompactText::FromUtf8(TrimTextView(node.Line().ValueUtf8())));
    Stored(node);
    ReadEventDetail(node, *detail, attribute);
}

void GedcomRecordReader::ReadEventDetail(const GEDCOMLineNode& node, Event& event,
                                         IndividualAttribute* attribute) {
    const TagName eventTag = TagOf(node);
    const bool keepAddress = AddressLinesCount(node);
    // Made only when the event keeps an address: most events have none.
    const std::shared_ptr<Address> address = keepAddress ? m_pFactory->CreateAddress() : nullptr;
    // The attribute's value, taken when a line first continues it.
    std::wstring value;
    bool continued = false;
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "CONC" || tag == "CONT") {
            // Only an attribute and an event that says something in its value have one to continue.
            if (attribute || IsValueEvent(node)) {
                if (!continued)
                    value = attribute ? attribute->GetValue() : event.GetValue();
                continued = ReadContinuation(line, value);
            } else {
                ReportUnrecognized(line);
            }
        } else if (tag == "TYPE" || tag == "CAUS") {
            // A description or cause of several lines goes on in CONT and CONC lines.
            std::wstring text = ValueOf(line);
            Stored(line);
            for (const auto& part : line.Children())
                ReadContinuation(*part, text);
            if (tag == "TYPE") {
                event.SetType(text);
                ReadCustomAttributeLines(line, event.GetTypeAttribute(), &event);
            } else {
                event.SetCause(text);
                ReadCustomAttributeLines(line, event.GetCauseAttribute(), nullptr);
            }
        } else if (tag == "_ATTR") {
            ReadValueAttribute(line, event, attribute != nullptr);
        } else if (tag == "NOTRY" || tag == "_NOTRY") {
            if (!HasValue(line)) {
                Dropped(line);
                continue;
            }
            auto notTried = std::make_unique<CustomAttribute>();
            notTried->SetTypeID(L"28");
            notTried->SetValue(ValueOf(line));
            event.AddCustomAttribute(std::move(notTried));
            StoredWithoutChildren(line);
        } else if (FindTypeIdRule(tag)) {
            ReadTypeIdAttribute(line, event, eventTag);
        } else if (IsOneOf(tag, {"ADDR", "PHON", "EMAIL", "FAX", "WWW", "_ADDRID"})) {
            if (!keepAddress) {
                Dropped(line);
                continue;
            }
            if (tag == "ADDR") {
                bool counted = false;
                ReadAddressLines(line, *address, counted);
                continue;
            }
            const std::wstring text = ValueOf(line);
            if (tag == "PHON")
                address->AppendPhone(text);
            else if (tag == "EMAIL")
                address->SetEmail(text);
            else if (tag == "FAX")
                address->SetFax(text);
            else if (tag == "WWW")
                address->SetWebPage(text);
            else
                address->SetID(text);
            StoredWithoutChildren(line);
        } else if (tag == "TIME") {
            event.SetTime(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "DATE") {
            ReadEventDate(line, event);
        } else if (tag == "SOUR") {
            ReadSourceCitation(line, *event.AddSourceCitation(m_pFactory->CreateSourceCitation()));
        } else if (tag == "RINI" || tag == "SRCH") {
            if (!HasValue(line)) {
                Dropped(line);
                continue;
            }
            if (tag == "RINI")
                event.SetRINI(TextOf(line));
            else
                event.SetSRCH(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "OBJE") {
            ReadMultimediaLink(line, *event.AddMultimediaLink(m_pFactory->CreateMultimediaLink()));
        } else if (tag == "NOTE") {
            ReadNoteStructure(line, *event.AddNoteStructure(m_pFactory->CreateNoteStructure()));
        } else if (tag == "_ACTUAL") {
            event.SetActual(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_SUBMITTERID") {
            event.SetSubmitter(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_ID") {
            event.SetID(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "ASSO") {
            if (const auto association = ReadAssociation(line, true))
                event.AddAssociation(association);
        } else if (tag == "_CHANDATE") {
            event.SetChangeDateText(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "PLAC") {
            if (auto place = ReadPlace(line)) {
                // A place beside an address may not be kept: the log then names its line.
                if (keepAddress)
                    place->SetLineOfFile(line.Line().GetLineNumber(), line.Line().GetLevel());
                event.SetPlace(place);
            }
        } else if (tag == "WITN") {
            ReadEventWitness(line, event);
        } else if (tag == "BTYP" || tag == "FTYP") {
            // Birth and foster kinds belong to a birth only.
            if (!EqualsIgnoringAsciiCase(eventTag, "BIRT")) {
                ReportUnfilled(line);
                continue;
            }
            if (tag == "BTYP")
                event.SetBTYP(ValueOf(line));
            else
                event.SetFTYP(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "UTYP") {
            event.SetUTYP(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "AGE") {
            event.SetAge(TextOf(line));
            StoredWithoutChildren(line);
        } else if ((tag == "HUSB" || tag == "WIFE") && FindChildWithValue(line, "AGE")) {
            // The age of a partner at a family event.
            Stored(line);
            for (const auto& part : line.Children()) {
                if (TagOf(*part) == "AGE" && HasValue(*part)) {
                    tag == "HUSB" ? event.SetHusbandAge(TextOf(*part)) : event.SetWifeAge(TextOf(*part));
                    StoredWithoutChildren(*part);
                } else {
                    ReportUnrecognized(*part);
                }
            }
        } else if (IsOneOf(tag, {"HUSB", "WIFE", "AGNC", "RELI", "RESN", "FAMC"})) {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
    if (keepAddress)
        event.SetAddress(address);
    if (continued && attribute)
        attribute->SetValue(value);
    else if (continued)
        event.SetValue(value);
}

void GedcomRecordReader::ReadCustomAttributeLines(const GEDCOMLineNode& node, CustomAttribute& attribute,
                                                  Event* typeOwner) {
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        const std::wstring value = ValueOf(line);
        if (tag == "CONC" || tag == "CONT") {
            // Read with the owner's text.
            continue;
        } else if (tag == "_ID") {
            attribute.SetID(value);
        } else if (tag == "_TYPEID") {
            attribute.SetTypeID(value);
        } else if (tag == "_VALUEID") {
            attribute.SetValueID(value);
            // The value of a birth-kind attribute (type 1) under TYPE is the birth's kind.
            if (typeOwner && attribute.GetTypeID() == L"1")
                typeOwner->SetBTYP(value);
        } else if (tag == "_CHANDATE") {
            attribute.SetChangeDate(value);
        } else {
            ReportUnrecognized(line);
            continue;
        }
        StoredWithoutChildren(line);
    }
}

void GedcomRecordReader::ReadValueAttribute(const GEDCOMLineNode& node, Event& event, bool embedded) {
    if (node.Children().empty()) {
        Dropped(node);
        return;
    }
    bool counts = false;
    for (const KnownTag tag : {KnownTag("_ID"), KnownTag("_VALUE"), KnownTag("_TYPEID"), KnownTag("_VALUEID")})
        counts = counts || FindChildWithValue(node, tag);
    if (!embedded && !counts) {
        ReportUnrecognized(node);
        return;
    }
    std::unique_ptr<CustomAttribute> added;
    if (!embedded)
        added = std::make_unique<CustomAttribute>();
    CustomAttribute& target = embedded ? event.GetValueAttribute() : *added;
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        const bool filled = HasValue(line);
        if (tag == "_ID") {
            if (filled)
                target.SetID(ValueOf(line));
        } else if (tag == "_VALUE") {
            if (filled)
                target.SetValue(ValueOf(line));
        } else if (tag == "_TYPEID") {
            if (filled)
                target.SetTypeID(ValueOf(line));
        } else if (tag == "_VALUEID") {
            if (filled)
                target.SetValueID(ValueOf(line));
        } else if (tag == "_CHANDATE") {
            target.SetChangeDate(ValueOf(line));
        } else {
            ReportUnrecognized(line);
            continue;
        }
        StoredWithoutChildren(line);
    }
    if (added)
        event.AddCustomAttribute(std::move(added));
}

void GedcomRecordReader::ReadTypeIdAttribute(const GEDCOMLineNode& node, Event& event,
                                             std::string_view eventTag) {
    const TypeIdRule& rule = *FindTypeIdRule(TagOf(node));
    const bool eventFits = rule.eventTag1.empty() || eventTag == rule.eventTag1 ||
                           (!rule.eventTag2.empty() && eventTag == rule.eventTag2);
    if (!HasValue(node) || !eventFits) {
        Dropped(node);
        return;
    }
    // A value that is not a number counts as 0; the sum is taken wide so that no value overflows.
    const long long number = static_cast<long long>(LeadingIntText(node.Line().ValueUtf8(), nullptr)) - 1;
    const std::wstring text = IntToString(number);
    auto attribute = std::make_unique<CustomAttribute>();
    attribute->SetTypeID(rule.typeId);
    attribute->SetValueID(text);
    if (rule.zeroId)
        attribute->SetID(L"0");
    else
        attribute->SetValue(text);
    event.AddCustomAttribute(std::move(attribute));
    StoredWithoutChildren(node);
}

namespace {

// Whether text holds line as one of its lines, blanks around either left out.
bool HoldsAddressLine(std::wstring_view text, std::wstring_view line) {
    line = TrimmedView(line);
    while (true) {
        const std::size_t end = std::min(text.find(L'\n'), text.size());
        if (TrimmedView(text.substr(0, end)) == line)
            return true;
        if (end >= text.size())
            return false;
        text.remove_prefix(end + 1);
    }
}

} // namespace

void GedcomRecordReader::ReadAddressLines(const GEDCOMLineNode& node, Address& address, bool& counted) {
    std::wstring text = address.GetAddress();
    if (HasValue(node)) {
        // A second ADDR line continues the text after a blank; the first starts it.
        if (!text.empty())
            text += L' ';
        text += ValueOf(node);
        counted = true;
    }
    Stored(node);
    // ADR1 and ADR2, taken once the whole text is known.
    const GEDCOMLineNode* lines[2] = {nullptr, nullptr};
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        const std::wstring value = ValueOf(line);
        const bool filled = !value.empty();
        if (tag == "CONT") {
            text += L'\n';
            text += value;
        } else if (tag == "CONC") {
            // A long line cut into pieces: they join without a separator.
            text += value;
        } else if (tag == "ADR1" || tag == "ADR2" || tag == "CITY" || tag == "CTRY" || tag == "POST" ||
                   tag == "STAE") {
            if (filled) {
                if (tag == "ADR1")
                    lines[0] = &line;
                else if (tag == "ADR2")
                    lines[1] = &line;
                else if (tag == "CITY")
                    address.SetCity(value);
                else if (tag == "CTRY")
                    address.SetCountry(value);
                else if (tag == "POST")
                    address.SetPostalCode(value);
                else
                    address.SetState(value);
            }
        } else if (tag == "_CHANDATE") {
            address.SetChangeDate(value);
            StoredWithoutChildren(line);
            continue;
        } else if (tag == "ADR3") {
            ReportUnfilled(line);
            continue;
        } else {
            ReportUnrecognized(line);
            continue;
        }
        counted = counted || filled;
        StoredWithoutChildren(line);
    }
    // The family keeps an address text of any length, which the program's own files carry in
    // pieces of 255 characters: ADDR with its continuations, then ADR1 and ADR2 (the import joins
    // them again without a separator). In other files ADR1 and ADR2 repeat lines of the address,
    // or give lines it lacks: a repeated line is not kept twice, a new one becomes a line of the
    // text; the log names either.
    constexpr std::size_t kStoredPiece = 255;
    const bool ownFile = m_context.GetImportOptions().reimport == 1;
    std::size_t kept = text.size();
    for (int i = 0; i < 2; ++i) {
        if (!lines[i])
            continue;
        const std::wstring value = ValueOf(*lines[i]);
        if (ownFile || kept == static_cast<std::size_t>(i + 1) * kStoredPiece) {
            if (i == 0)
                address.SetLine1(value);
            else
                address.SetLine2(value);
            kept += value.size();
            continue;
        }
        if (HoldsAddressLine(text, value)) {
            if (m_pLog)
                m_pLog->AddMessageWarningForLine(GW_ADDRESS_LINE_REPEATED, GEDCOMLineNode(lines[i]->Line()));
            continue;
        }
        if (!text.empty())
            text += L'\n';
        text += value;
        if (m_pLog)
            m_pLog->AddMessageWarningForLine(GW_ADDRESS_LINE_JOINED, GEDCOMLineNode(lines[i]->Line()));
    }
    address.SetAddress(text);
}

std::shared_ptr<Place> GedcomRecordReader::ReadPlace(const GEDCOMLineNode& node) {
    if (!HasValue(node) && !FindChildWithValue(node, "FORM")) {
        Dropped(node);
        return nullptr;
    }
    const std::shared_ptr<Place> place = m_pFactory->CreatePlace();
    if (HasValue(node)) {
        // The static pass frees the names of most places once mapped (see IsolatedAllocator.h).
        CompactText name = TextOf(node);
        name.MoveToIsolatedBlock();
        place->SetName(std::move(name));
    }
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "FORM") {
            if (!HasValue(line)) {
                Dropped(line);
                continue;
            }
            place->SetForm(TextOf(line));
            StoredWithoutChildren(line);
        } else if (IsOneOf(tag, {"FONE", "ROMN", "MAP", "NOTE", "SOUR"})) {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
    return place;
}

void GedcomRecordReader::ReadEventDate(const GEDCOMLineNode& node, Event& event) {
    if (!DateCounts(node)) {
        Dropped(node);
        return;
    }
    Stored(node);
    WarnOfDateReadInPart(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (!IsOneOf(tag, {"_IDTYPE1", "_IDTYPE2", "_ID1", "_ID2"})) {
            ReportUnrecognized(line);
            continue;
        }
        if (HasValue(line)) {
            const std::wstring text = ValueOf(line);
            if (tag == "_IDTYPE1")
                event.SetIdType1(text);
            else if (tag == "_IDTYPE2")
                event.SetIdType2(text);
            else if (tag == "_ID1")
                event.SetId1(text);
            else
                event.SetId2(text);
        }
        StoredWithoutChildren(line);
    }
    event.SetDate(TextOf(node));
}

bool GedcomRecordReader::IsWitnessRelation(const std::wstring& relation) const {
    const std::wstring upper = UpperCaseText(relation);
    return upper == m_strWitnessRelation || upper == m_strWitnessRelationBuiltIn;
}

bool GedcomRecordReader::IsGodparentRelation(const std::wstring& relation) const {
    const std::wstring upper = UpperCaseText(relation);
    return upper == m_strGodparentRelation || upper == m_strGodparentRelationBuiltIn;
}

std::shared_ptr<Association> GedcomRecordReader::ReadAssociation(const GEDCOMLineNode& node,
                                                                 bool underEvent) {
    bool counted = HasValue(node);
    // Under an event only witnesses and godparents are kept: a RELA of the witness or godparent
    // text, or TYPE INDI.
    bool accepted = !underEvent;
    for (const auto& child : node.Children()) {
        const TagName tag = TagOf(*child);
        if (tag == "RELA" && HasValue(*child)) {
            counted = true;
            const std::wstring relation = ValueOf(*child);
            accepted = accepted || IsWitnessRelation(relation) || IsGodparentRelation(relation);
        } else if (tag == "TYPE") {
            accepted = accepted || child->Line().ValueUtf8() == "INDI";
        } else if (tag == "_WGFM") {
            counted = true;
        } else if (IsOneOf(tag, {"_ID", "_IDNAME", "_SUBMITTERID"}) && HasValue(*child)) {
            counted = true;
        }
    }
    if (!counted || !accepted) {
        Dropped(node);
        return nullptr;
    }
    const auto association = m_pFactory->CreateAssociation();
    if (HasValue(node))
        association->SetAssociate(ValueOf(node));
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        const std::wstring value = ValueOf(line);
        if (tag == "RELA") {
            if (!value.empty())
                association->SetRelation(value);
            if (underEvent && !IsWitnessRelation(value) && IsGodparentRelation(value)) {
                association->SetWitnessFlag();
                association->SetWitnessRole(value);
            }
        } else if (tag == "TYPE") {
            // Under an event TYPE only decides whether the association is kept.
            if (!underEvent)
                association->SetType(value);
        } else if (tag == "_WGFM") {
            association->SetWitnessFlag();
            association->SetWitnessRole(value);
        } else if (tag == "_CHANDATE") {
            association->SetChangeDate(value);
        } else if (tag == "_ID" || tag == "_IDNAME" || tag == "_SUBMITTERID") {
            if (tag == "_ID" && !value.empty())
                association->SetID(value);
            else if (tag == "_IDNAME" && !value.empty())
                association->SetNameId(value);
            else if (!value.empty())
                association->SetSubmitter(value);
        } else if (tag == "SOUR" || tag == "NOTE") {
            ReportUnfilled(line);
            continue;
        } else {
            ReportUnrecognized(line);
            continue;
        }
        StoredWithoutChildren(line);
    }
    return association;
}

void GedcomRecordReader::ReadEventWitness(const GEDCOMLineNode& node, Event& event) {
    if (!WitnessCounts(node)) {
        Dropped(node);
        return;
    }
    const auto witness = m_pFactory->CreateIndividualRecord(std::wstring());
    witness->SetWitness(L"TRUE");
    // The event names the witness by the xref the witness is filed under.
    const std::size_t index = event.GetWitnessReferences()->size();
    event.AddWitnessReference(std::wstring());
    AddInlineRecord(InlineKind::Witness, witness, &event, index);
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "NAME") {
            if (!HasValue(line)) {
                Dropped(line);
                continue;
            }
            witness->AddPersonalName(m_pFactory->CreatePersonalName())->SetNameValue(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_WGFM") {
            const auto association = witness->AddAssociation(m_pFactory->CreateAssociation());
            association->SetWitnessFlag();
            association->SetWitnessRole(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "ADDR") {
            // The address keeps its continuation lines.
            std::wstring text = ValueOf(line);
            ReadContinuedText(line, text);
            witness->SetWitnessAddress(text);
            Stored(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

} // namespace GEDCOMParser
