#pragma once
// Byte tables of the single-byte character sets that GEDCOM files are read and written in, and
// the composition table that joins a Latin letter and an ANSEL diacritic to one character.

#include <cstddef>

namespace GEDCOMParser {

// IBM PC (code page 437) bytes 0x80-0xFF.
extern const char16_t kIbmPcHigh[128];
// ANSEL bytes 0xA0-0xFF; 0 where ANSEL assigns nothing. 0xE0-0xFE are the combining
// diacritics, which ANSEL writes before their base letter.
extern const char16_t kAnselHigh[96];

// A letter and a combining diacritic that make one composed character. canonical marks the
// pair that is the character's own decomposition (the one written back); the other pairs give
// the same character when its diacritics come in the other order.
struct AnselComposition {
    char16_t base;
    char16_t mark;
    char16_t composed;
    bool canonical;
};
inline constexpr std::size_t kAnselCompositionCount = 447;
// Sorted by base, then by mark.
extern const AnselComposition kAnselCompositions[kAnselCompositionCount];

} // namespace GEDCOMParser
