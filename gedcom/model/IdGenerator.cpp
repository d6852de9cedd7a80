#include "gedcom/model/IdGenerator.h"

#include "gedcom/format/ValueConversions.h"

namespace GEDCOMParser {

IdGenerator::~IdGenerator() = default;

std::wstring IdGenerator::GenerateXRef() {
    // The counter only grows, so all calls together test each number once.
    for (;;) {
        ++m_nCounter;
        std::wstring candidate = L"@" + IntToString(m_nCounter) + L"@";
        if (!m_usedFolded.contains(candidate))
            return candidate;
    }
}

std::wstring IdGenerator::UpperCaseXRef(const std::wstring& xref) {
    return UpperCaseText(xref);
}

void IdGenerator::AddUsedXRef(const std::wstring& xref) {
    m_usedXRefs.push_back(xref);
    m_usedFolded.insert(UpperCaseXRef(xref));
}

bool IdGenerator::IsUsedXRef(const std::wstring& xref) const {
    return m_usedFolded.contains(UpperCaseXRef(xref));
}

} // namespace GEDCOMParser
