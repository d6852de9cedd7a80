#include "platform/db/CRowColumns.h"

#include "platform/db/CADORecordset.h"

#include <algorithm>

void CRowColumns::Forget() {
    m_kept.clear();
    m_nNext = 0;
}

int CRowColumns::LookUp(std::string_view name) {
    const std::size_t at = m_nNext;
    if (at < m_kept.size() && m_kept[at].name == name) {
        // The same text at another place: the next rows look for it there.
        m_kept[at].place = name.data();
        ++m_nNext;
        return m_kept[at].position;
    }
    // A row that names other columns than the one before (a writer that leaves some out):
    // the positions from here on follow this row.
    const int position = m_cursor.GetColumnPosition(name);
    m_kept.resize(std::min(at, m_kept.size()));
    m_kept.push_back({name.data(), std::string(name), position});
    m_nNext = m_kept.size();
    return position;
}
