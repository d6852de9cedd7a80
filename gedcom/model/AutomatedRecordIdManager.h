#pragma once
// Mix-in of the records that carry an automated record id (RIN).

#include <string>

namespace GEDCOMParser {

class AutomatedRecordIdManager {
public:
    std::wstring GetRIN() const { return m_strRIN; }
    void SetRIN(const std::wstring& rin) { m_strRIN = rin; }

protected:
    ~AutomatedRecordIdManager() = default;

private:
    std::wstring m_strRIN;
};

} // namespace GEDCOMParser
