#pragma once
// A menu as plain data: items with command id, caption and enabled state, separators and
// popups. Menus are prepared here without a window system (which items stay, which are greyed,
// what they say) and turned into the toolkit's menu by the window that shows them.

#include <cstddef>
#include <string>
#include <vector>

struct CMenuItem {
    enum class EKind { Command, Separator, Popup };

    EKind kind = EKind::Command;
    int id = 0; // the command id; 0 for separators and popups
    std::wstring text;
    bool enabled = true;
    std::vector<CMenuItem> items; // a popup's items

    static CMenuItem Command(int id, std::wstring text) {
        return {EKind::Command, id, std::move(text), true, {}};
    }
    static CMenuItem Separator() { return {EKind::Separator, 0, std::wstring(), true, {}}; }
    static CMenuItem Popup(std::wstring text, std::vector<CMenuItem> items) {
        return {EKind::Popup, 0, std::move(text), true, std::move(items)};
    }
    bool IsPopup() const { return kind == EKind::Popup; }
    bool IsSeparator() const { return kind == EKind::Separator; }
};

class CMenuModel {
public:
    CMenuModel() = default;
    explicit CMenuModel(std::vector<CMenuItem> items) : m_items(std::move(items)) {}

    std::vector<CMenuItem>& Items() { return m_items; }
    const std::vector<CMenuItem>& Items() const { return m_items; }
    std::size_t GetCount() const { return m_items.size(); }

    // The command item with that id, in popups too; null when none.
    CMenuItem* Find(int id);
    const CMenuItem* Find(int id) const;
    // The item at a position of the top level; null past the end.
    CMenuItem* ItemAt(std::size_t position);
    // Removes the command item with that id (in popups too); false when none.
    bool Remove(int id);
    // Removes the item at a top-level position; false past the end.
    bool RemoveAt(std::size_t position);
    // Greys or enables the command; false when there is none.
    bool Enable(int id, bool enabled);
    bool SetText(int id, const std::wstring& text);

private:
    static CMenuItem* Find(std::vector<CMenuItem>& items, int id);
    static bool Remove(std::vector<CMenuItem>& items, int id);

    std::vector<CMenuItem> m_items;
};
