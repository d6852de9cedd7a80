// The static pass of the import: attributes of event details, of individual attributes and of
// the program's own custom attribute structures.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/GedcomImportIndex.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualRecord.h"
#include "model/family/CFamily.h"
#include <utility>

namespace GEDCOMParser {

namespace {

// Trimmed, with every line feed written as carriage return and line feed.
std::wstring AttributeText(const std::wstring& value) {
    const std::wstring trimmed = TrimText(value);
    std::wstring text;
    text.reserve(trimmed.size());
    for (wchar_t c : trimmed) {
        if (c == L'\n' && (text.empty() || text.back() != L'\r'))
            text += L'\r';
        text += c;
    }
    return text;
}

} // namespace

CAttribute* GedcomImporter::AddStaticAttribute(const std::wstring& value, const std::wstring& idText,
                                               const std::wstring& typeText, const std::wstring& valueIdText,
                                               const std::wstring& changeDateText, const std::wstring& tag,
                                               const std::wstring& eventTag) {
    if (value.empty())
        return nullptr;
    if ((value == L"0" || valueIdText.empty()) && typeText.empty() && tag.empty() && eventTag.empty())
        return nullptr;
    // The birth's kind travels with the birth, not as an attribute of its own.
    if (UpperCaseText(typeText) == L"1")
        return nullptr;
    CAttributes& attributes = m_context.GetFamily()->m_Attributes;
    const int n = StringToInt(idText);
    if (n != 0 && attributes.GetByID(n, true))
        return nullptr;
    auto* attribute = new CAttribute(0);
    AssignImportID(*attribute, n, attributes);
    attribute->SetState(STATE_NEW);
    if (m_context.GetImportOptions().reimport) {
        attribute->m_nAttributeTypeID = StringToInt(typeText);
    } else if (tag == L"TYPE") {
        attribute->m_nAttributeTypeID = ATTRIBUTE_TYPE_DESCRIPTION;
    } else if (tag == L"CAUS" && eventTag == L"DEAT") {
        attribute->m_nAttributeTypeID = ATTRIBUTE_TYPE_CAUSE_OF_DEATH;
    } else if (tag == L"CAUS" && eventTag == L"DIV") {
        attribute->m_nAttributeTypeID = ATTRIBUTE_TYPE_CAUSE_OF_DIVORCE;
    } else if (tag == L"CAUS") {
        attribute->m_nAttributeTypeID = ATTRIBUTE_TYPE_CAUSE;
    }
    const std::wstring text = AttributeText(value);
    if (m_context.GetImportOptions().reimport) {
        attribute->m_nValueID = StringToInt(valueIdText);
        if (attribute->m_nValueID == 0)
            attribute->SetUserText(text);
    } else {
        if (const CAttributeValue* entry =
                ImportIndex().FindAttributeValue(text, attribute->m_nAttributeTypeID))
            attribute->m_nValueID = entry->m_nID;
        else
            attribute->SetUserText(text);
    }
    attribute->m_dtChange = ImportChangeDate(changeDateText);
    attributes.Add(attribute);
    return attribute;
}

void GedcomImporter::AddStaticEventAttributes(Event& detail) {
    // Most details have neither a type nor a cause: the texts of their attributes, which make
    // no attribute without a value, are not made at all.
    // What an EVEN or a family's FACT says in its value belongs to the description as much as
    // its TYPE does, as a person's FACT has them.
    const std::wstring value = detail.GetValue();
    if (detail.GetTypeLength() != 0 || !value.empty()) {
        const CustomAttribute& type = std::as_const(detail).GetTypeAttribute();
        if (CAttribute* attribute =
                AddStaticAttribute(FactDescription(detail.GetType(), value), type.GetID(), type.GetTypeID(),
                                   type.GetValueID(), type.GetChangeDate(), L"TYPE", std::wstring()))
            SetAttributeEventOwner(detail, attribute);
    }
    if (const std::wstring causeText = detail.GetCause(); !causeText.empty()) {
        const CustomAttribute& cause = std::as_const(detail).GetCauseAttribute();
        if (CAttribute* attribute =
                AddStaticAttribute(causeText, cause.GetID(), cause.GetTypeID(), cause.GetValueID(),
                                   cause.GetChangeDate(), L"CAUS", detail.GetReaderText()))
            SetAttributeEventOwner(detail, attribute);
    }
}

void GedcomImporter::SetAttributeEventOwner(const Event& detail, CAttribute* attribute) {
    if (!attribute)
        return;
    if (const CEventF* event = m_context.GetFamily()->m_Events.GetByID(detail.GetIDNumber(), true))
        attribute->SetObject(OBJECT_EVENT, event->m_nID);
}

void GedcomImporter::AddStaticIndividualAttributes(IndividualRecord& record) {
    for (const auto& element : *record.GetIndividualAttributes()) {
        const auto detail = element->GetEvent();
        if (!detail)
            continue;
        const CustomAttribute& value = std::as_const(*detail).GetValueAttribute();
        // A FACT's TYPE says what the fact is: it belongs to the description as much as the value.
        const std::wstring text = GedcomVocabulary::AttributeTagToType(L"FACT") == element->GetTypeCode()
                                      ? FactDescription(detail->GetType(), element->GetValue())
                                      : element->GetValue();
        CAttribute* attribute = AddStaticAttribute(text, value.GetID(), value.GetTypeID(), value.GetValueID(),
                                                   value.GetChangeDate(), L"TYPE", std::wstring());
        if (!m_context.GetFamily()->m_Events.GetByID(detail->GetIDNumber(), true)) {
            AddStaticEvent(*detail, detail->GetIDNumber());
            AddStaticEventDates(*detail, detail->GetDateText());
            AddStaticEventPlace(*detail);
            AddStaticEventAges(*detail);
        }
        SetAttributeEventOwner(*detail, attribute);
    }
}

CAttribute* GedcomImporter::AddStaticCustomAttribute(const CustomAttribute& custom, int ownerKind,
                                                     int owner) {
    CAttributes& attributes = m_context.GetFamily()->m_Attributes;
    int id = custom.GetIDNumber();
    // An identifier the family holds already would name two attributes.
    if (id != 0 && attributes.GetByID(id, false)) {
        if (attributes.GetByID(id, true))
            return nullptr;
        id = 0;
    }
    const int type = StringToInt(custom.GetTypeID());
    CAttribute* attribute = nullptr;
    if (!custom.GetValueID().empty() && StringToInt(custom.GetValueID()) != 0)
        attribute = CAttributes::AddAttributeWithValue(&attributes, type, StringToInt(custom.GetValueID()),
                                                       ownerKind, owner, id);
    if (!attribute && !custom.GetValue().empty())
        attribute = CAttributes::AddAttribute(&attributes, type, custom.GetValue(), ownerKind, owner, id);
    return attribute;
}

} // namespace GEDCOMParser
