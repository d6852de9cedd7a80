#pragma once
// What the record classes share with the open family (identifier counters, event types, name
// parts, text pool), read as one text, so that a test can say that a family left nothing
// behind: a process whose families are all gone reads as a process that never had one.

#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeValue.h"
#include "model/base/CValue.h"
#include "model/dates/CDate.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CNamesPrefixSuffix.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/persons/CRelationship.h"
#include "model/places/CAddress.h"
#include "model/places/CCity.h"
#include "model/places/CCountry.h"
#include "platform/text/TextPool.h"

#include <string>

// The identifiers new records would take, the sizes of the shared lists and whether the text
// pool holds anything. Drawing the identifiers moves the counters, so they are set back after.
inline std::string SharedFamilyState() {
    std::string state = "ids";
    for (int id : {CPerson(1).m_nID, CPersonNames(1).m_nID, CRelationship(1).m_nID, CEventF(1).m_nID,
                   CDate(1).m_nID, CAddress(1).m_nID, CCity(1).m_nID, CCountry(1).m_nID, CNote(1).m_nID,
                   CSource(1).m_nID, CMedia(1).m_nID, CSubmitter(1).m_nID, CWitness(1).m_nID,
                   CAttribute(1).m_nID, CEventType(-1).m_nID, CValue(-1).m_nID})
        state += " " + std::to_string(id);
    ResetObjectIDs();
    state += " event types " + std::to_string(EventTypeList().size());
    state += " name parts " + std::to_string(CNamesPrefixSuffix::GetValues().size());
    state += StringPoolGet(0) ? " pooled texts" : " no pooled texts";
    state += " families " + std::to_string(GetLiveFamilyCount());
    return state;
}
