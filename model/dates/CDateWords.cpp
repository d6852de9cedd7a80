/*
 * Keeps upper-case copies of a type list's words for look-up by identifier. Follow must see the
 * current list before WordOf is asked, as it rebuilds the copies when the list, an entry or a name
 * pointer differs.
 */
#include "model/dates/CDateWords.h"

#include "platform/text/Collation.h"

#include <algorithm>

void CDateWords::Follow(const IFamilyGroup::TypeArray* list) {
    bool same = list == m_pList && list && list->size() == m_entries.size();
    for (std::size_t i = 0; same && i < m_entries.size(); ++i)
        same = (*list)[i] == m_entries[i] && (*list)[i]->m_pszName == m_names[i];
    if (same)
        return;
    m_pList = list;
    m_entries.clear();
    m_names.clear();
    m_upper.clear();
    m_digitWord = false;
    if (!list)
        return;
    for (const CType* entry : *list) {
        m_entries.push_back(entry);
        m_names.push_back(entry->m_pszName);
        m_upper.emplace_back(entry->m_pszName ? entry->m_pszName : L"");
        MakeUpperAll(m_upper.back());
        const std::wstring& word = m_upper.back();
        // One word of digits and dots alone, such as "12.", sets the flag for the whole list.
        m_digitWord = m_digitWord || (!word.empty() && std::all_of(word.begin(), word.end(), [](wchar_t c) {
                          return (c >= L'0' && c <= L'9') || c == L'.';
                      }));
    }
}

// The reference holds only until Follow rebuilds the words.
const std::wstring& CDateWords::WordOf(int id) const {
    static const std::wstring none;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->m_nID == id)
            return m_upper[i];
    return none;
}
