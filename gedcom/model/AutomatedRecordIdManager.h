#pragma once
// Mix-in of the records that carry an automated record id (RIN).

#include "gedcom/model/CompactText.h"

#include <string>

namespace GEDCOMParser {

class AutomatedRecordIdManager {
public:
    std::wstring GetRIN() const { return m_strRIN; }
    std::size_t GetRINLength() const { return m_strRIN.Length(); }
    void SetRIN(const std::wstring& rin) { m_strRIN = rin; }

protected:
    ~AutomatedRecordIdManager() = default;

private:
    CompactText m_strRIN;
};

} // namespace GEDCOMParser
