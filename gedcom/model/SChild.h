#pragma once
// A child entry of a family record: the CHIL xref with the program's sub-lines.

#include <string>

namespace GEDCOMParser {

struct SChild {
    std::wstring m_strChild;      // CHIL
    std::wstring m_strID;         // _ID
    std::wstring m_strActual;     // _ACTUAL
    std::wstring m_strChangeDate; // _CHANDATE
    std::wstring m_strSubmitter;  // _SUBMITTERID
};

} // namespace GEDCOMParser
