#pragma once
// Records that the export and round-trip tests add to a family directly: an event of any owner
// and a witness of its own.

#include "model/attachments/CWitness.h"
#include "model/events/CEventF.h"
#include "model/family/CFamily.h"

#include <gtest/gtest.h>

// A new event of that type and owner, added to the family's events; its identifier.
inline int AddOwnedEvent(CFamily& family, int type, int ownerType, int owner) {
    auto* event = new CEventF(1);
    event->event_type_id = type;
    event->referenced_object_id = owner;
    event->referenced_object_type_id = ownerType;
    event->ForceState(STATE_NEW);
    family.m_Events.Add(event);
    return event->m_nID;
}

// Olga Zeuge, a witness who is no person of the family, of the event.
inline void AddOwnWitness(CFamily& family, int event) {
    auto* witness = new CWitness(1);
    witness->SetGivenNames(L"Olga");
    witness->SetSurname(L"Zeuge");
    witness->m_nGender = GENDER_FEMALE;
    witness->m_nPersonLink = WITNESS_PERSON_OWN;
    witness->SetKindCode(WITNESS_ATTACHED);
    witness->SetObject(OBJECT_EVENT, event);
    witness->ForceState(STATE_NEW);
    EXPECT_EQ(family.AddWitness(witness), nullptr);
}
