/*
 * Draws the identifiers of values from one process-wide counter and adds the integer to what CType
 * copies.
 */
#include "model/base/CValue.h"

#include "model/base/CIdentifierCounter.h"

namespace {
CIdentifierCounter g_valueIDs;
}

// With the counter at 1000, constructing with 5000 leaves it there, while SetID(5000) raises it to
// 5001.
CValue::CValue(int id, int value, const wchar_t* text)
    : CType(id == -1 ? g_valueIDs.Draw() : id, text, nullptr) {
    m_nValue = value;
}

void CValue::SetID(int id) {
    m_nID = g_valueIDs.Assign(id);
}

void CValue::CopyFrom(const IFamilyObject* other) {
    CType::CopyFrom(other);
    if (other && other != this)
        m_nValue = static_cast<const CValue*>(other)->m_nValue;
}

void CValue::RaiseCounterAbove(int id) {
    g_valueIDs.RaiseAbove(id);
}

int CValue::PeekNextID() {
    return g_valueIDs.Peek();
}

void CValue::ResetIDs() {
    g_valueIDs.Reset();
}
