#pragma once
// The words of one keyword list of dates in capitals, as the phrase parser looks for them. Its
// owner keeps it for as long as the list holds the same entries, since phrases are parsed by
// the thousand.

#include "model/base/IFamilyGroup.h"

#include <string>
#include <vector>

class CDateWords {
public:
    // Takes the list's words again unless it still holds the same entries with the same texts.
    void Follow(const IFamilyGroup::TypeArray* list);

    std::size_t GetCount() const { return m_entries.size(); }
    int GetID(std::size_t index) const { return m_entries[index]->m_nID; }
    // The word at an index in capitals; empty for an entry without a word.
    const std::wstring& GetWord(std::size_t index) const { return m_upper[index]; }
    // The word of an identifier in capitals; empty when the list has none.
    const std::wstring& WordOf(int id) const;
    // Some word is digits and points alone, so that it could occur inside a numeric date text.
    bool HasDigitWord() const { return m_digitWord; }

private:
    const IFamilyGroup::TypeArray* m_pList = nullptr;
    std::vector<const CType*> m_entries;
    std::vector<const wchar_t*> m_names;
    std::vector<std::wstring> m_upper;
    bool m_digitWord = false;
};
