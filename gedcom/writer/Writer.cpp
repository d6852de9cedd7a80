/*
 * Discards the pending text on Clear, so callers take GetText first.
 */
#include "gedcom/writer/Writer.h"

namespace GEDCOMParser {

Writer::~Writer() = default;

void Writer::Clear() {
    m_strPending.clear();
}

} // namespace GEDCOMParser
