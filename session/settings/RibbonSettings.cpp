/*
 * Carries the state of the ribbon, its quick access commands and its pane, and the state of a
 * status bar, between plain structures and XML elements. The save functions rebuild their element
 * and the load functions look it up by the same name, with kPaneAttributes shared by both pairs.
 * Everything happens in the document in memory; writing that to disk is left to the caller. Hidden
 * status bar elements travel as a binary list through CIdList, whose one Serialize method handles
 * both directions.
 */
#include "session/settings/RibbonSettings.h"

#include <cstdint>
#include <cstdio>

#include "session/settings/SettingsXml.h"
#include "platform/xml/CArchive.h"
#include "platform/xml/ISerializable.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"

namespace {

const wchar_t kRibbonElement[] = L"RibbonSettings";
const wchar_t kStatusElement[] = L"StatusBar";

// The attributes of a pane's place after the rectangles, in writing order.
const IntAttribute<PanePlacement> kPaneAttributes[] = {
    {L"RecentFrameAlignment", &PanePlacement::recentFrameAlignment},
    {L"RecentRowIndex", &PanePlacement::recentRowIndex},
    {L"IsFloating", &PanePlacement::isFloating},
    {L"MRUWidth", &PanePlacement::mruWidth},
    {L"PinState", &PanePlacement::pinState},
};

void WriteRectChild(XMLNode& parent, const wchar_t* name, const RECT& rect) {
    if (XMLNode* child = parent.AddChild(name, XML_NODE_ELEMENT)) {
        WriteIntUnlessUnset(*child, L"left", rect.left);
        WriteIntUnlessUnset(*child, L"right", rect.right);
        WriteIntUnlessUnset(*child, L"top", rect.top);
        WriteIntUnlessUnset(*child, L"bottom", rect.bottom);
    }
}

// Each side falls back on its own: with defaults of left 0, top 0, right 1280 and bottom 143, a
// child that holds only right = 300 gives 0, 0, 300 and 143.
void ReadRectChild(const XMLNode& parent, const wchar_t* name, RECT& rect, const RECT& defaults) {
    const XMLNode* child = parent.FindChild(name);
    if (!child) {
        rect = defaults;
        return;
    }
    rect.left = child->GetAttributeInt(L"left", defaults.left);
    rect.right = child->GetAttributeInt(L"right", defaults.right);
    rect.top = child->GetAttributeInt(L"top", defaults.top);
    rect.bottom = child->GetAttributeInt(L"bottom", defaults.bottom);
}

// A list of ids as four-byte little-endian values after their count.
class CIdList : public ISerializable {
public:
    // Keeps a reference, so the vector must outlive this object; a successful read replaces its
    // contents.
    explicit CIdList(std::vector<int>& ids) : m_ids(ids) {}
    // Two ids, 5 and 300, take 12 bytes: the count 2, then 5, then 300, four bytes each.
    void Serialize(CArchive& archive) override {
        if (archive.IsStoring()) {
            archive << static_cast<std::uint32_t>(m_ids.size());
            for (int id : m_ids)
                archive << static_cast<std::uint32_t>(id);
            return;
        }
        std::uint32_t count = 0;
        // With 8 bytes left after the count, at most 2 ids fit, so a count of 3 is refused and the
        // caller's list stays as it was.
        archive >> count;
        // A damaged count must not make the reader allocate what the bytes cannot hold.
        if (archive.IsFailed() || count > archive.GetRemaining() / 4)
            return;
        // The ids are gathered apart and handed over only after the last one was read, so a
        // failure midway cannot leave half a list.
        std::vector<int> ids;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t id = 0;
            archive >> id;
            ids.push_back(static_cast<int>(id));
        }
        if (!archive.IsFailed())
            m_ids = std::move(ids);
    }

private:
    std::vector<int>& m_ids;
};

} // namespace

// LoadRibbonSettings makes a fresh state to take its fallback values from, so changing a pane
// value here also changes what a missing attribute means.
RibbonSettingsState::RibbonSettingsState() {
    pane.rectRecentFloat = RECT{10, 10, 110, 110};
    pane.rectRecentDocked = RECT{0, 0, 1280, 143};
    pane.recentFrameAlignment = 4096;
    pane.recentRowIndex = 0;
    pane.isFloating = 0;
    pane.mruWidth = 32767;
    pane.pinState = 0;
    pane.isVisible = 1;
}

bool SaveRibbonSettings(XMLDocument* document, const RibbonSettingsState& state) {
    XMLNode* root = document ? document->GetRoot() : nullptr;
    if (!root)
        return false;
    XMLNode* element = ResetGroupElement(*root, kRibbonElement);
    if (!element)
        return false;
    // The 0 is also the fallback that LoadRibbonSettings uses for this attribute; the two must
    // stay equal.
    element->SetAttributeIntIfChanged(L"ApplicationLook", state.applicationLook, 0);
    WriteIntUnlessUnset(*element, L"QuickAccessToolbarOnTop", state.quickAccessOnTop);
    WriteIntUnlessUnset(*element, L"IsMinimized", state.isMinimized);
    if (XMLNode* commands = element->AddChild(L"QuickAccessToolbarCommands", XML_NODE_ELEMENT)) {
        // Separators are not kept: the ids 5, 0, 7 are stored as two commands and come back as 5,
        // 7.
        for (int id : state.quickAccessCommands) {
            if (id == 0)
                continue; // a separator
            // The command's id stands in the attribute the file has always used for it.
            if (XMLNode* command = commands->AddChild(L"Command", XML_NODE_ELEMENT))
                command->SetAttributeIntIfChanged(L"IsMinimized", id, 0);
        }
    }
    WriteRectChild(*element, L"RectRecentFloat", state.pane.rectRecentFloat);
    WriteRectChild(*element, L"RectRecentDocked", state.pane.rectRecentDocked);
    element->SetAttributeIntIfChanged(L"ID", state.pane.id, 0);
    WriteIntAttributesUnlessUnset(*element, state.pane, kPaneAttributes);
    WriteIntUnlessUnset(*element, L"IsVisible", state.pane.isVisible);
    return true;
}

bool LoadRibbonSettings(XMLDocument* document, RibbonSettingsState& state) {
    XMLNode* root = document ? document->GetRoot() : nullptr;
    const XMLNode* element = root ? root->FindChild(kRibbonElement) : nullptr;
    if (!element)
        return false;
    const RibbonSettingsState defaults;
    state.applicationLook = element->GetAttributeInt(L"ApplicationLook", 0);
    state.quickAccessOnTop = element->GetAttributeInt(L"QuickAccessToolbarOnTop", 1);
    state.isMinimized = element->GetAttributeInt(L"IsMinimized", 0);
    // The flag tells a stored but empty command list from one that was never stored; the vector is
    // empty in both cases.
    state.hasQuickAccessCommands = false;
    state.quickAccessCommands.clear();
    if (const XMLNode* commands = element->FindChild(L"QuickAccessToolbarCommands")) {
        state.hasQuickAccessCommands = true;
        // Goes through the children by index because the commands all share one element name;
        // other nodes between them are skipped.
        for (int i = 0; i < commands->GetChildCount(); ++i) {
            const XMLNode* command = commands->GetChild(i);
            if (command->GetNodeType() != XML_NODE_ELEMENT || command->GetName() != L"Command")
                continue;
            if (const int id = command->GetAttributeInt(L"IsMinimized", 0); id != 0)
                state.quickAccessCommands.push_back(id);
        }
    }
    state.pane.id = element->GetAttributeInt(L"ID", 0);
    ReadRectChild(*element, L"RectRecentFloat", state.pane.rectRecentFloat, defaults.pane.rectRecentFloat);
    ReadRectChild(*element, L"RectRecentDocked", state.pane.rectRecentDocked, defaults.pane.rectRecentDocked);
    // A right or bottom edge of 0 would leave the docked bar without extent, so the default edge
    // takes its place, even if the file names 0 itself.
    if (state.pane.rectRecentDocked.right == 0)
        state.pane.rectRecentDocked.right = 1280;
    if (state.pane.rectRecentDocked.bottom == 0)
        state.pane.rectRecentDocked.bottom = 143;
    // ReadIntAttributes leaves a member alone when its attribute is missing. Without this reset,
    // values from an earlier use of the state would pass for loaded ones.
    state.pane.recentFrameAlignment = defaults.pane.recentFrameAlignment;
    state.pane.recentRowIndex = defaults.pane.recentRowIndex;
    state.pane.isFloating = defaults.pane.isFloating;
    state.pane.mruWidth = defaults.pane.mruWidth;
    state.pane.pinState = defaults.pane.pinState;
    ReadIntAttributes(*element, state.pane, kPaneAttributes);
    state.pane.isVisible = element->GetAttributeInt(L"IsVisible", 1);
    return true;
}

// Builds the name under which a pane is saved and found again. Control 12 with extra id -1 gives
// "Pane-12"; with extra id 255 it gives "Pane-12ff", as the extra id is written in hexadecimal.
std::wstring PaneElementName(int controlId, int extraId) {
    // The longest result is 24 characters: 5 for the prefix, 11 for the decimal number and 8 for
    // the hexadecimal one.
    wchar_t name[48];
    if (extraId == -1)
        std::swprintf(name, std::size(name), L"Pane-%d", controlId);
    else
        std::swprintf(name, std::size(name), L"Pane-%d%x", controlId, static_cast<unsigned>(extraId));
    return name;
}

bool SaveStatusBarState(XMLNode* node, const StatusBarState& state, int controlId, int extraId) {
    if (!node)
        return false;
    XMLNode* element = ResetGroupElement(*node, kStatusElement);
    if (!element)
        return false;
    // A copy without the zero ids; it is also needed because CIdList takes a list it may change,
    // while the state is const here.
    std::vector<int> hidden;
    for (int id : state.hiddenElements)
        if (id != 0)
            hidden.push_back(id);
    CIdList list(hidden);
    element->SetAttributeObject(L"StatusBarPanes", list);
    XMLNode* pane = element->AddChild(PaneElementName(controlId, extraId), XML_NODE_ELEMENT);
    if (!pane)
        return false;
    WriteIntUnlessUnset(*pane, L"IsVisible", state.pane.isVisible);
    pane->SetAttributeInt(L"ID", state.pane.id);
    pane->SetAttributeRect(L"RectRecentFloat", state.pane.rectRecentFloat);
    pane->SetAttributeRect(L"RectRecentDocked", state.pane.rectRecentDocked);
    WriteIntAttributesUnlessUnset(*pane, state.pane, kPaneAttributes);
    return true;
}

// A missing element is no failure: the result is true, and hasPane tells whether a pane was found.
// The hidden ids then remain as the caller passed them in.
bool LoadStatusBarState(const XMLNode* node, StatusBarState& state, int controlId, int extraId) {
    const XMLNode* element = node ? node->FindChild(kStatusElement) : nullptr;
    state.hasPane = false;
    if (!element)
        return true;
    CIdList list(state.hiddenElements);
    element->GetAttributeObject(L"StatusBarPanes", list);
    if (const XMLNode* pane = element->FindChild(PaneElementName(controlId, extraId))) {
        state.hasPane = true;
        state.pane.isVisible = pane->GetAttributeInt(L"IsVisible", 1);
        state.pane.id = pane->GetAttributeInt(L"ID", 0);
        pane->GetAttributeRect(L"RectRecentFloat", state.pane.rectRecentFloat);
        pane->GetAttributeRect(L"RectRecentDocked", state.pane.rectRecentDocked);
        // Here a missing attribute gives 0, not the pane's former value, so ReadIntAttributes is
        // not used.
        for (const auto& attribute : kPaneAttributes)
            state.pane.*attribute.member = pane->GetAttributeInt(attribute.name, 0);
    }
    return true;
}
