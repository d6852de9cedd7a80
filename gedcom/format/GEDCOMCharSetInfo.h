#pragma once
// What the sniffing of a GEDCOM file's header found about its character set.

#include <string>

namespace GEDCOMParser {

// The code page of the header's CHAR value and the value as found.
struct GEDCOMCharSetInfo {
    // The code page of a known CHAR value, -1 for an unknown one, 0 when no CHAR line with a
    // value was found.
    int codePage = 0;
    // The CHAR value as found; set only when codePage is not 0.
    std::wstring name;
};

} // namespace GEDCOMParser
