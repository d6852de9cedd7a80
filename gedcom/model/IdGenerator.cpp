#include "gedcom/model/IdGenerator.h"

#include "gedcom/format/ValueConversions.h"

#include <cstdint>

namespace GEDCOMParser {

IdGenerator::~IdGenerator() = default;

std::wstring IdGenerator::GenerateXRef() {
    // The counter only grows, so all calls together test each number once.
    for (;;) {
        ++m_nCounter;
        std::wstring candidate = L"@" + IntToString(m_nCounter) + L"@";
        if (!m_usedFolded.contains(FoldedKey(candidate)))
            return candidate;
    }
}

std::string IdGenerator::FoldedKey(const std::wstring& xref) {
    // Written in place: one byte a character, four more for each character from 128 on.
    std::string key(xref.size(), '\0');
    std::size_t n = 0;
    for (const wchar_t c : xref) {
        // Folded as UpperCaseText folds, without a copy of the text.
        const auto code = static_cast<std::uint32_t>(UpperCaseChar(c));
        if (code < 0x80) {
            key[n++] = static_cast<char>(code);
            continue;
        }
        key.resize(key.size() + 4);
        key[n++] = '\xFF';
        for (int shift = 0; shift < 32; shift += 8)
            key[n++] = static_cast<char>((code >> shift) & 0xFF);
    }
    return key;
}

void IdGenerator::AddUsedXRef(const std::wstring& xref) {
    m_usedFolded.insert(FoldedKey(xref));
}

bool IdGenerator::IsUsedXRef(const std::wstring& xref) const {
    return m_usedFolded.contains(FoldedKey(xref));
}

} // namespace GEDCOMParser
