#include "gedcom/model/IdGenerator.h"

#include "gedcom/format/ValueConversions.h"
#include "platform/core/Utf8.h"

#include <cstdint>
#include <type_traits>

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

namespace {

// The key of FoldedKey from the characters of an xref, wide or plain bytes.
template <class Text> std::string FoldText(const Text& xref) {
    // Written in place: one byte a character, four more for each character from 128 on.
    std::string key(xref.size(), '\0');
    std::size_t n = 0;
    for (const auto c : xref) {
        // Folded as UpperCaseText folds, without a copy of the text.
        const auto code = static_cast<std::uint32_t>(
            UpperCaseChar(static_cast<wchar_t>(static_cast<std::make_unsigned_t<decltype(c)>>(c))));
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

} // namespace

std::string IdGenerator::FoldedKey(const std::wstring& xref) {
    return FoldText(xref);
}

void IdGenerator::Reserve(std::string_view xref) {
    // Plain bytes, as nearly every xref has, are folded as they are; others made wide first.
    for (const char c : xref)
        if (static_cast<unsigned char>(c) >= 0x80) {
            Reserve(FromUtf8(xref));
            return;
        }
    m_usedFolded.insert(FoldText(xref));
}

void IdGenerator::AddUsedXRef(const std::wstring& xref) {
    m_usedFolded.insert(FoldedKey(xref));
}

bool IdGenerator::IsUsedXRef(const std::wstring& xref) const {
    return m_usedFolded.contains(FoldedKey(xref));
}

} // namespace GEDCOMParser
