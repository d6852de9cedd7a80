#pragma once
// A fixed-size list of the texts most recently used, newest first, kept in the settings document
// as the attributes of one element: the element is named after the section and the attributes
// after the entry format, blanks written as "_" ("Find MRU", "MRU %d": <Find_MRU MRU_1=... />).

#include <string>
#include <vector>

class MRUList {
public:
    MRUList(int size, const std::wstring& section, const std::wstring& entryFormat);
    virtual ~MRUList();

    // Puts the text first: an equal entry (letter case counts) moves up, else the last drops out.
    virtual void Add(const std::wstring& text);
    // Reads the entries back by their names, as far as the list holds; the list keeps its size.
    virtual void ReadList();
    // Writes the non-empty entries, replacing what the element held.
    virtual void WriteList();

    int GetCount() const { return m_nCount; }
    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    const std::wstring& operator[](int index) const { return m_arrNames[static_cast<std::size_t>(index)]; }
    // The settings element's name, and the attribute name of entry index (0-based).
    std::wstring ElementName() const;
    std::wstring EntryName(int index) const;

private:
    int m_nCount;
    std::vector<std::wstring> m_arrNames;
    std::wstring m_strSection;
    std::wstring m_strEntryFormat;
};
