/*
 * Implements a witness, which unlike a source owns its texts as separate heap copies.
 * Construction, Clear and the destructor all go through FreeStrings, and each setter replaces one
 * text. A pending person is owned through m_pPerson and isn't shared by copying.
 */
#include "model/attachments/CWitness.h"

#include "model/base/CIdentifierCounter.h"
#include "platform/text/TextFields.h"

namespace {
CIdentifierCounter g_witnessIDs;
}

CWitness::CWitness(int takeNewID) {
    if (takeNewID)
        m_nID = g_witnessIDs.Draw();
    // Clear doesn't touch the identifier, so one drawn above survives. It leaves the witness
    // changed, which is why the state is forced back afterwards.
    Clear();
    ForceState(STATE_UNCHANGED);
}

CWitness::~CWitness() {
    FreeStrings();
}

void CWitness::Clear() {
    m_dtChange = CChangeDate();
    m_nNameID = 0;
    m_nSubmitterID = 0;
    m_nAddressID = 0;
    m_nGender = 3;
    SetObject(0, 0);
    m_nDate1ID = 0;
    m_nDate2ID = 0;
    FreeStrings();
    // Must follow FreeStrings, which frees the kind code with the other texts.
    SetKindCode(WITNESS_ATTACHED);
    m_nPersonLink = WITNESS_PERSON_PENDING;
    m_pPerson.reset();
    m_bGodparent = 0;
    ForceState(STATE_CHANGED);
}

void CWitness::SetID(int id) {
    m_nID = g_witnessIDs.Assign(id);
}

void CWitness::CopyFrom(const IFamilyObject* other) {
    const auto* witness = static_cast<const CWitness*>(other);
    if (!witness || witness == this)
        return;
    m_nNameID = witness->m_nNameID;
    m_nSubmitterID = witness->m_nSubmitterID;
    m_nAddressID = witness->m_nAddressID;
    m_nDate1ID = witness->m_nDate1ID;
    m_nDate2ID = witness->m_nDate2ID;
    SetObject(witness->GetObjectType(), witness->GetObjectID());
    // A witness with identifier 0 takes over 1005 from the other; one that already has 1002 keeps
    // it.
    if (m_nID == 0 && witness->m_nID != 0)
        m_nID = witness->m_nID;
    m_nGender = witness->m_nGender;
    CopyStringField(witness->m_pszGivenNames, &m_pszGivenNames);
    CopyStringField(witness->m_pszSurname, &m_pszSurname);
    CopyStringField(witness->m_pszSubmitterText, &m_pszSubmitterText);
    CopyStringField(witness->m_pszPlaceText, &m_pszPlaceText);
    CopyStringField(witness->m_pszAlias, &m_pszAlias);
    CopyStringField(witness->m_pszDateText, &m_pszDateText);
    CopyStringField(witness->m_pszKindCode, &m_pszKindCode);
    m_dtChange = witness->m_dtChange;
    // The link is copied but m_pPerson isn't, so a copy can say WITNESS_PERSON_PENDING and hold no
    // person. Test the pointer before using it. A person this witness already owned stays with it.
    m_nPersonLink = witness->m_nPersonLink;
    m_bGodparent = witness->m_bGodparent;
    SetState(witness->GetState());
}

void CWitness::FreeStrings() {
    // The fields are passed by address so that the helper can reset them; the getters and a second
    // call depend on null for a freed text.
    FreeStringField(&m_pszGivenNames);
    FreeStringField(&m_pszSurname);
    FreeStringField(&m_pszSubmitterText);
    FreeStringField(&m_pszPlaceText);
    FreeStringField(&m_pszAlias);
    FreeStringField(&m_pszDateText);
    FreeStringField(&m_pszKindCode);
}

void CWitness::SetGivenNames(const wchar_t* text) {
    CopyStringField(text, &m_pszGivenNames);
}
void CWitness::SetSurname(const wchar_t* text) {
    CopyStringField(text, &m_pszSurname);
}
void CWitness::SetSubmitterText(const wchar_t* text) {
    CopyStringField(text, &m_pszSubmitterText);
}
void CWitness::SetPlaceText(const wchar_t* text) {
    CopyStringField(text, &m_pszPlaceText);
}
void CWitness::SetAlias(const wchar_t* text) {
    CopyStringField(text, &m_pszAlias);
}
void CWitness::SetDateText(const wchar_t* text) {
    CopyStringField(text, &m_pszDateText);
}
void CWitness::SetKindCode(const wchar_t* text) {
    CopyStringField(text, &m_pszKindCode);
}

void ResetWitnessIDs() {
    g_witnessIDs.Reset();
}
