/*
 * Builds and copies event types, passing the identifier through one counter in both the
 * constructor and SetID, so that a loaded type moves the counter on and a later drawn identifier
 * does not repeat it.
 */
#include "model/events/CEventType.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextFields.h"

namespace {
CIdentifierCounter g_eventTypeIDs;
}

CEventType::CEventType(int id, const wchar_t* name, const wchar_t* gedcomTag, int referencedObjectType)
    : CType(g_eventTypeIDs.Assign(id), name, gedcomTag), referenced_object_type_id(referencedObjectType) {}

CEventType::~CEventType() {
    // variants is declared in this class, not in the base class, so it is freed here.
    FreeStringField(&variants);
}

void CEventType::ResetIDs() {
    g_eventTypeIDs.Reset();
}

void CEventType::SetID(int id) {
    m_nID = g_eventTypeIDs.Assign(id);
}

void CEventType::CopyFrom(const IFamilyObject* other) {
    // The cast relies on other being an event type.
    const auto* type = static_cast<const CEventType*>(other);
    if (!type || type == this)
        return;
    m_nID = type->m_nID;
    referenced_object_type_id = type->referenced_object_type_id;
    attribute_type_id = type->attribute_type_id;
    single_type = type->single_type;
    CopyStringField(type->m_pszName, &m_pszName);
    CopyStringField(type->m_pszGedcomTag, &m_pszGedcomTag);
    CopyStringField(type->variants, &variants);
    m_bSystemType = type->m_bSystemType;
    referenced_object_subtype_id = type->referenced_object_subtype_id;
    ForceState(type->GetState());
    m_dtChange = type->m_dtChange;
}
