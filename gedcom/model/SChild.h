#pragma once
// A child entry of a family record: the CHIL xref with the program's sub-lines.

#include "gedcom/model/CompactText.h"

namespace GEDCOMParser {

struct SChild {
    // Kept compact: a file has one entry for each child of each family.
    CompactText m_strChild;      // CHIL
    CompactText m_strID;         // _ID
    CompactText m_strActual;     // _ACTUAL
    CompactText m_strChangeDate; // _CHANDATE
    CompactText m_strSubmitter;  // _SUBMITTERID
};

} // namespace GEDCOMParser
