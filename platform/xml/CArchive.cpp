/*
 * Appends bytes when storing and copies them out from a read position when loading. Misuse or a
 * short read sets a failure flag that is not cleared here.
 */
#include "platform/xml/CArchive.h"

#include <cstring>

CArchive::CArchive(std::span<const unsigned char> bytes)
    : m_arrBytes(bytes.begin(), bytes.end()), m_bStoring(false) {}

void CArchive::Write(const void* data, std::size_t size) {
    if (!m_bStoring) {
        m_bFailed = true;
        return;
    }
    const auto* p = static_cast<const unsigned char*>(data);
    m_arrBytes.insert(m_arrBytes.end(), p, p + size);
}

bool CArchive::Read(void* data, std::size_t size) {
    if (m_bStoring || size > GetRemaining()) {
        std::memset(data, 0, size);
        m_bFailed = true;
        // Skips what is left, so later non-empty reads fail too.
        m_nPosition = m_arrBytes.size();
        return false;
    }
    std::memcpy(data, m_arrBytes.data() + m_nPosition, size);
    m_nPosition += size;
    return true;
}
