/*
 * Turns the workspace structures into child elements of one state node and back. The writers empty
 * their element before filling it. The readers accept a null state and report a missing element by
 * returning false or, for the recent families, by leaving the list empty. SaveDockingLayout has to
 * run before anything else is put into the docking node, because it empties that node and then
 * returns it. Panes are found by names built from their ids, so an id must be set before its pane
 * is read.
 */
#include "session/settings/WorkspaceState.h"

#include <algorithm>
#include <cwctype>

#include "session/settings/SettingsXml.h"
#include "platform/xml/XMLNode.h"

namespace Workspace {

namespace {

const wchar_t kLibraryVersion[] = L"LibraryVersion";
const wchar_t kLayoutAttribute[] = L"DockingPaneAndPaneDividers";
const wchar_t kAccelerators[] = L"Accelerators";
const wchar_t kRecentFileList[] = L"RecentFileList";
const wchar_t kWindowPlacement[] = L"WindowPlacement";
constexpr int kPersonPaneId = 133;
constexpr int kIndividualPaneId = 156;
constexpr std::size_t kAcceleratorBytes = 6;

// WritePane and ReadPane share this table, so a row added here is both stored and read back.
const IntAttribute<PanePlacement> kPlaceAttributes[] = {
    {L"RecentFrameAlignment", &PanePlacement::recentFrameAlignment},
    {L"RecentRowIndex", &PanePlacement::recentRowIndex},
    {L"IsFloating", &PanePlacement::isFloating},
    {L"MRUWidth", &PanePlacement::mruWidth},
};

bool SameName(const std::wstring& a, const std::wstring& b) {
    // The sizes are compared first because std::equal with three iterators would read past the end
    // of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

// One pane's element: "IsVisible", "ID" (unless it is a container), the rectangles and the rest
// of its place, each left out when unset.
void WritePane(XMLNode& parent, const PanePlacement& pane, bool withId) {
    XMLNode* element = ResetGroupElement(parent, PaneElementName(pane.id, -1));
    if (!element)
        return;
    WriteIntUnlessUnset(*element, L"IsVisible", pane.isVisible);
    // The container goes without ID and PinState; its id is only in the element's name, such as
    // "Pane-5" for 5.
    if (withId)
        element->SetAttributeInt(L"ID", pane.id);
    element->SetAttributeRect(L"RectRecentFloat", pane.rectRecentFloat);
    element->SetAttributeRect(L"RectRecentDocked", pane.rectRecentDocked);
    WriteIntAttributesUnlessUnset(*element, pane, kPlaceAttributes);
    if (withId)
        WriteIntUnlessUnset(*element, L"PinState", pane.pinState);
}

// The caller sets pane.id first, since it names the element to look for. When that element is
// missing, the pane stays untouched.
bool ReadPane(const XMLNode& parent, PanePlacement& pane) {
    const XMLNode* element = parent.FindChild(PaneElementName(pane.id, -1));
    if (!element)
        return false;
    pane.isVisible = element->GetAttributeInt(L"IsVisible", 1);
    // A container is stored without ID, so the id used for the search remains.
    pane.id = element->GetAttributeInt(L"ID", pane.id);
    element->GetAttributeRect(L"RectRecentFloat", pane.rectRecentFloat);
    element->GetAttributeRect(L"RectRecentDocked", pane.rectRecentDocked);
    for (const auto& attribute : kPlaceAttributes)
        pane.*attribute.member = element->GetAttributeInt(attribute.name, 0);
    pane.pinState = element->GetAttributeInt(L"PinState", 0);
    return true;
}

} // namespace

std::wstring DockingManagerName(int id) {
    return L"DockingManager_" + std::to_wstring(id);
}

std::wstring KeyboardName(int index) {
    return L"Keyboard_" + std::to_wstring(index);
}

XMLNode* FindDockingNode(const XMLNode* state) {
    return state ? state->FindChild(DockingManagerName(kDockingManagerId)) : nullptr;
}

XMLNode* SaveDockingLayout(XMLNode* state, const DockingLayout& layout) {
    if (!state)
        return nullptr;
    // Both parts must be set; a -1 in either leaves an existing LibraryVersion as it is.
    if (layout.versionMajor != -1 && layout.versionMinor != -1) {
        if (XMLNode* version = ResetGroupElement(*state, kLibraryVersion)) {
            version->SetAttributeInt(L"Major", layout.versionMajor);
            version->SetAttributeInt(L"Minor", layout.versionMinor);
        }
    }
    // The reset also drops a "StatusBar" child, so the status bar's state has to be saved after
    // this call, into the returned node.
    XMLNode* docking = ResetGroupElement(*state, DockingManagerName(kDockingManagerId));
    if (!docking)
        return nullptr;
    // Without tabs no pane element is written, and the emptied node holds none from before.
    // LoadDockingLayout takes the missing container as "not tabbed".
    if (layout.panesTabbed) {
        WritePane(*docking, layout.container, false);
        // The copies force the fixed ids, whatever the ids in layout are, so that the names match
        // those LoadDockingLayout searches for.
        PanePlacement person = layout.personPane;
        person.id = kPersonPaneId;
        PanePlacement individual = layout.individualPane;
        individual.id = kIndividualPaneId;
        WritePane(*docking, person, true);
        WritePane(*docking, individual, true);
    }
    if (!layout.perspective.empty())
        docking->SetAttributeBytes(kLayoutAttribute,
                                   reinterpret_cast<const unsigned char*>(layout.perspective.data()),
                                   layout.perspective.size());
    return docking;
}

bool LoadDockingLayout(const XMLNode* state, DockingLayout& layout) {
    const XMLNode* docking = FindDockingNode(state);
    if (!docking)
        return false;
    // These values stand when LibraryVersion is missing altogether; an element without attributes
    // gives 0.0 instead.
    layout.versionMajor = 10;
    layout.versionMinor = 0;
    if (const XMLNode* version = state->FindChild(kLibraryVersion)) {
        layout.versionMajor = version->GetAttributeInt(L"Major", 0);
        layout.versionMinor = version->GetAttributeInt(L"Minor", 0);
    }
    // The container's element itself is the flag. When it is missing, the two person panes keep
    // what they held.
    layout.panesTabbed = ReadPane(*docking, layout.container);
    if (layout.panesTabbed) {
        layout.personPane.id = kPersonPaneId;
        ReadPane(*docking, layout.personPane);
        layout.individualPane.id = kIndividualPaneId;
        ReadPane(*docking, layout.individualPane);
    }
    std::vector<unsigned char> bytes;
    // Cleared first, so a node without the attribute gives an empty perspective and not the
    // caller's old text.
    layout.perspective.clear();
    if (docking->GetAttributeBytes(kLayoutAttribute, bytes))
        layout.perspective.assign(bytes.begin(), bytes.end());
    return true;
}

void SaveAccelerators(XMLNode* state, const std::vector<Accelerator>& accelerators) {
    if (!state || accelerators.empty())
        return;
    XMLNode* keyboard = ResetGroupElement(*state, KeyboardName(0));
    if (!keyboard)
        return;
    std::vector<unsigned char> bytes;
    bytes.reserve(accelerators.size() * kAcceleratorBytes);
    for (const Accelerator& entry : accelerators) {
        // The low byte goes first: flags 1, key 83 and command 57603 (0xE103) become 01 00 53 00
        // 03 E1. Key and command keep only their low 16 bits.
        bytes.push_back(static_cast<unsigned char>(entry.flags));
        bytes.push_back(0);
        bytes.push_back(static_cast<unsigned char>(entry.key & 0xFF));
        bytes.push_back(static_cast<unsigned char>((entry.key >> 8) & 0xFF));
        bytes.push_back(static_cast<unsigned char>(entry.command & 0xFF));
        bytes.push_back(static_cast<unsigned char>((entry.command >> 8) & 0xFF));
    }
    keyboard->SetAttributeBytes(kAccelerators, bytes.data(), bytes.size());
}

bool LoadAccelerators(const XMLNode* state, std::vector<Accelerator>& accelerators,
                      const std::function<bool(int command)>& permitted) {
    const XMLNode* keyboard = state ? state->FindChild(KeyboardName(0)) : nullptr;
    std::vector<unsigned char> bytes;
    if (!keyboard || !keyboard->GetAttributeBytes(kAccelerators, bytes))
        return false;
    std::vector<Accelerator> entries;
    // Only whole entries are read: 13 bytes give two, and the last byte is ignored.
    for (std::size_t i = 0; i + kAcceleratorBytes <= bytes.size(); i += kAcceleratorBytes) {
        Accelerator entry;
        entry.flags = bytes[i];
        entry.key = bytes[i + 2] | (bytes[i + 3] << 8);
        entry.command = bytes[i + 4] | (bytes[i + 5] << 8);
        // An empty permitted accepts every command. A refused entry stays in the table with
        // command 0, so the number and order of entries are kept.
        if (permitted && !permitted(entry.command))
            entry.command = 0;
        entries.push_back(entry);
    }
    if (entries.empty())
        return false;
    // The caller's table is replaced only here, so each false return leaves it as it was.
    accelerators = std::move(entries);
    return true;
}

void RecentFamilies::Add(const std::wstring& folder) {
    // Past this test m_nMax is positive, which the casts to size_t below rely on.
    if (folder.empty() || m_nMax <= 0)
        return;
    // Removing before inserting keeps entries unique. With a maximum of 3 and A, B, C, adding B
    // gives B, A, C; adding D then gives D, B, A.
    Remove(folder);
    m_entries.insert(m_entries.begin(), folder);
    if (m_entries.size() > static_cast<std::size_t>(m_nMax))
        m_entries.resize(static_cast<std::size_t>(m_nMax));
}

void RecentFamilies::Remove(const std::wstring& folder) {
    // The comparison is exact, so two spellings that differ in letter case count as two entries.
    std::erase(m_entries, folder);
}

std::wstring RecentFamilies::EntryOfCommand(int command, int firstCommand) const {
    const int index = command - firstCommand;
    // With firstCommand 100, command 102 is index 2, the third entry; 99 gives -1 and so an empty
    // text.
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return std::wstring();
    return m_entries[static_cast<std::size_t>(index)];
}

void RecentFamilies::Load(const XMLNode* state, const std::function<bool(const std::wstring&)>& exists) {
    m_entries.clear();
    const XMLNode* list = state ? state->FindChild(kRecentFileList) : nullptr;
    if (!list)
        return;
    // The limit counts accepted entries, not children, so a skipped child takes no place in the
    // list.
    for (int i = 0; i < list->GetChildCount() && static_cast<int>(m_entries.size()) < m_nMax; ++i) {
        const XMLNode* child = list->GetChild(i);
        if (child->GetNodeType() != XML_NODE_ELEMENT || !SameName(child->GetName(), L"File"))
            continue;
        const std::wstring path = child->GetAttribute(L"Path", std::wstring());
        // A repeated path keeps its first and therefore newest position. The exists function is
        // called without a test for being empty, so it must be set.
        if (!path.empty() && exists(path) &&
            std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
            m_entries.push_back(path);
    }
}

void RecentFamilies::Save(XMLNode* state, const std::function<bool(const std::wstring&)>& exists) const {
    if (!state)
        return;
    XMLNode* list = ResetGroupElement(*state, kRecentFileList);
    if (!list)
        return;
    for (const std::wstring& entry : m_entries)
        if (!entry.empty() && exists(entry))
            if (XMLNode* file = list->AddChild(L"File", XML_NODE_ELEMENT))
                file->SetAttribute(L"Path", entry);
}

void SaveWindowPlacement(XMLNode* state, const WindowPlacement& placement) {
    if (!state)
        return;
    XMLNode* element = ResetGroupElement(*state, kWindowPlacement);
    if (!element)
        return;
    element->SetAttributeRect(L"MainWindowRect", placement.normal);
    WriteIntUnlessUnset(*element, L"Flags", placement.flags);
    WriteIntUnlessUnset(*element, L"ShowCmd", placement.showCmd);
}

bool LoadWindowPlacement(const XMLNode* state, WindowPlacement& placement) {
    const XMLNode* element = state ? state->FindChild(kWindowPlacement) : nullptr;
    RECT rect;
    if (!element || !element->GetAttributeRect(L"MainWindowRect", rect))
        return false;
    // Assigned only after the rectangle was read, so a false return leaves placement unchanged.
    placement.normal = rect;
    placement.flags = element->GetAttributeInt(L"Flags", 0);
    placement.showCmd = element->GetAttributeInt(L"ShowCmd", 0);
    return true;
}

} // namespace Workspace
