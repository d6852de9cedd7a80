/*
 * Builds field values through the setters and compares them by kind first, then by content.
 */
#include "platform/db/CFieldValue.h"

CFieldValue CFieldValue::Int(std::int64_t value) {
    CFieldValue v;
    v.SetInt(value);
    return v;
}

CFieldValue CFieldValue::Real(double value) {
    CFieldValue v;
    v.SetReal(value);
    return v;
}

CFieldValue CFieldValue::Text(std::string_view utf8) {
    CFieldValue v;
    v.SetText(utf8);
    return v;
}

bool CFieldValue::operator==(const CFieldValue& other) const {
    // No conversion between kinds: Int(1) and Real(1.0) differ.
    if (m_kind != other.m_kind)
        return false;
    // Setters leave the other members' old contents in place, so only the current kind's member
    // counts.
    switch (m_kind) {
    case Kind::Null:
        return true;
    case Kind::Integer:
        return m_nInt == other.m_nInt;
    case Kind::Real:
        return m_dReal == other.m_dReal;
    case Kind::Text:
        return m_strText == other.m_strText;
    }
    return false;
}
