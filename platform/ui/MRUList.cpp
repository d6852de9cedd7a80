#include "platform/ui/MRUList.h"

#include <algorithm>

#include "platform/ui/SettingsDocument.h"
#include "platform/xml/XMLDocument.h"

namespace {

std::wstring Blanks(std::wstring text) {
    std::replace(text.begin(), text.end(), L' ', L'_');
    return text;
}

XMLNode* SettingsRoot() {
    XMLDocument* document = GetSettingsDocument();
    return document ? document->GetRoot() : nullptr;
}

} // namespace

MRUList::MRUList(int size, const std::wstring& section, const std::wstring& entryFormat)
    : m_nCount(std::max(size, 0)), m_arrNames(static_cast<std::size_t>(std::max(size, 0))),
      m_strSection(section), m_strEntryFormat(entryFormat) {}

MRUList::~MRUList() = default;

std::wstring MRUList::ElementName() const {
    return Blanks(m_strSection);
}

std::wstring MRUList::EntryName(int index) const {
    // Only the number goes into the format; nothing else in it is read as a placeholder.
    std::wstring name = m_strEntryFormat;
    std::size_t place = name.find(L"%d");
    if (place != std::wstring::npos)
        name.replace(place, 2, std::to_wstring(index + 1));
    return Blanks(name);
}

void MRUList::Add(const std::wstring& text) {
    if (m_arrNames.empty())
        return;
    const int count = std::min(m_nCount, GetSize());
    if (count >= 2) {
        int i = count - 1;
        for (int j = 0; j <= count - 2; ++j) {
            if (m_arrNames[static_cast<std::size_t>(j)] == text) {
                i = j;
                break;
            }
        }
        for (int j = i; j > 0; --j)
            m_arrNames[static_cast<std::size_t>(j)] = m_arrNames[static_cast<std::size_t>(j - 1)];
    }
    m_arrNames[0] = text;
}

void MRUList::ReadList() {
    XMLNode* root = SettingsRoot();
    if (!root)
        return;
    XMLNode* element = root->FindChild(ElementName());
    if (!element)
        return;
    // Each entry is read by its own name, as far as the list holds: a gap that was stored stays
    // a gap, and the list keeps room to grow up to its size (empty entries are not stored, so
    // the number of stored attributes says nothing about the list's size).
    for (int i = 0; i < GetSize(); ++i)
        m_arrNames[static_cast<std::size_t>(i)] = element->GetAttribute(EntryName(i), L"");
}

void MRUList::WriteList() {
    XMLNode* root = SettingsRoot();
    if (!root)
        return;
    XMLNode* element = root->FindChild(ElementName());
    if (element) {
        element->RemoveChildren();
        element->RemoveAttributes();
    } else {
        element = root->AddChild(ElementName(), XML_NODE_ELEMENT);
        if (!element)
            return;
    }
    const int count = std::min(m_nCount, GetSize());
    for (int i = 0; i < count; ++i)
        if (!m_arrNames[static_cast<std::size_t>(i)].empty())
            element->SetAttributeIfChanged(EntryName(i), m_arrNames[static_cast<std::size_t>(i)], L"");
}
