/*
 * Edits a menu tree by command id through two recursive walks, one that finds an item and one that
 * erases it. The calls that take a position see the top level alone.
 */
#include "session/family/CMenuModel.h"

CMenuItem* CMenuModel::Find(std::vector<CMenuItem>& items, int id) {
    for (CMenuItem& item : items) {
        // A popup is searched but not matched itself, so id 0 finds neither it nor a separator. Of
        // duplicate ids, the first in depth-first order wins.
        if (item.IsPopup()) {
            if (CMenuItem* found = Find(item.items, id))
                return found;
        } else if (!item.IsSeparator() && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

bool CMenuModel::Remove(std::vector<CMenuItem>& items, int id) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->IsPopup()) {
            if (Remove(it->items, id))
                return true;
        } else if (!it->IsSeparator() && it->id == id) {
            // The erase invalidates the iterator, so the walk must end here. A popup that loses
            // its last item stays, empty.
            items.erase(it);
            return true;
        }
    }
    return false;
}

CMenuItem* CMenuModel::Find(int id) {
    return Find(m_items, id);
}

const CMenuItem* CMenuModel::Find(int id) const {
    // The cast only shares the search, which changes nothing.
    return Find(const_cast<std::vector<CMenuItem>&>(m_items), id);
}

CMenuItem* CMenuModel::ItemAt(std::size_t position) {
    return position < m_items.size() ? &m_items[position] : nullptr;
}

bool CMenuModel::Remove(int id) {
    return Remove(m_items, id);
}

bool CMenuModel::RemoveAt(std::size_t position) {
    if (position >= m_items.size())
        return false;
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

bool CMenuModel::Enable(int id, bool enabled) {
    CMenuItem* item = Find(id);
    if (item)
        item->enabled = enabled;
    return item != nullptr;
}

bool CMenuModel::SetText(int id, const std::wstring& text) {
    CMenuItem* item = Find(id);
    if (item)
        item->text = text;
    return item != nullptr;
}
