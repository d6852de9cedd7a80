// The workspace in the settings file's "State": the docking layout with the person panes' tabs,
// the keys, the recent families and the window's placement; what is written, what is left out,
// and the round trip through a saved file.

#include <gtest/gtest.h>

#include <set>

#include "session/settings/WorkspaceState.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "tests/session/settings/SettingsTestSupport.h"

using namespace Workspace;

namespace {

XMLNode* State(XMLDocument& document) {
    return document.GetRoot()->FindChild(L"State");
}

TEST(WorkspaceState, DockingLayoutRoundTripWithTabbedPanes) {
    auto document = SettingsDocument("<Document><State/></Document>");
    DockingLayout layout;
    layout.perspective = "layout2|name=persons;caption=Família;state=2044|dock_size(4,0,0)=280|";
    layout.panesTabbed = true;
    layout.container.id = 134;
    layout.container.isVisible = 0;
    layout.container.rectRecentDocked = RECT{0, 120, 280, 700};
    layout.container.rectRecentFloat = RECT{-40, 10, 200, 400}; // floating on a screen to the left
    layout.container.recentFrameAlignment = 4;
    layout.container.recentRowIndex = 0;
    layout.container.isFloating = 0;
    layout.container.mruWidth = 280;
    layout.personPane = layout.container;
    layout.personPane.isVisible = 0;
    layout.individualPane = layout.container;
    layout.individualPane.isVisible = 1;
    XMLNode* docking = SaveDockingLayout(State(*document), layout);
    ASSERT_NE(docking, nullptr);
    EXPECT_EQ(docking->GetName(), L"DockingManager_128");
    EXPECT_NE(docking->FindChild(L"Pane-134"), nullptr);
    EXPECT_EQ(docking->FindChild(L"Pane-134")->GetAttribute(L"ID", L"none"), L"none"); // a container
    EXPECT_EQ(docking->FindChild(L"Pane-156")->GetAttributeInt(L"ID", 0), 156);
    EXPECT_EQ(State(*document)->FindChild(L"LibraryVersion")->GetAttributeInt(L"Major", 0), 10);

    auto next = ThroughFile(*document);
    DockingLayout read;
    read.container.id = 134;
    ASSERT_TRUE(LoadDockingLayout(State(*next), read));
    EXPECT_EQ(read.perspective, layout.perspective);
    EXPECT_TRUE(read.panesTabbed);
    EXPECT_EQ(read.container.isVisible, 0);
    EXPECT_EQ(read.container.rectRecentDocked, layout.container.rectRecentDocked);
    EXPECT_EQ(read.container.rectRecentFloat, layout.container.rectRecentFloat);
    EXPECT_EQ(read.container.mruWidth, 280);
    EXPECT_EQ(read.personPane.isVisible, 0);
    EXPECT_EQ(read.individualPane.isVisible, 1);
    EXPECT_EQ(read.individualPane.id, 156);

    // Saved again over itself, the element is replaced, not doubled.
    SaveDockingLayout(State(*next), read);
    int dockingElements = 0;
    for (int i = 0; i < State(*next)->GetChildCount(); ++i)
        dockingElements += State(*next)->GetChild(i)->GetName() == L"DockingManager_128";
    EXPECT_EQ(dockingElements, 1);
}

TEST(WorkspaceState, PanesNotTabbedAreNeitherWrittenNorRead) {
    auto document = SettingsDocument("<Document><State/></Document>");
    DockingLayout layout;
    layout.container.id = 134;
    XMLNode* docking = SaveDockingLayout(State(*document), layout);
    ASSERT_NE(docking, nullptr);
    EXPECT_EQ(docking->GetChildCount(), 0);
    EXPECT_EQ(docking->GetAttributeCount(), 0); // no layout text either
    DockingLayout read;
    read.container.id = 134;
    ASSERT_TRUE(LoadDockingLayout(State(*document), read));
    EXPECT_FALSE(read.panesTabbed);
}

TEST(WorkspaceState, MissingElementsAndAnEmptyVersion) {
    DockingLayout layout;
    layout.perspective = "kept";
    // No docking manager: nothing is read and the layout stays as the frame built it.
    auto empty = SettingsDocument("<Document><State/></Document>");
    EXPECT_FALSE(LoadDockingLayout(State(*empty), layout));
    EXPECT_EQ(layout.perspective, "kept");
    EXPECT_FALSE(LoadDockingLayout(nullptr, layout));
    // A version without attributes is 0.0, which still lets the layout load.
    auto document =
        SettingsDocument("<Document><State><LibraryVersion/><dockingmanager_128/></State></Document>");
    ASSERT_TRUE(LoadDockingLayout(State(*document), layout));
    EXPECT_EQ(layout.versionMajor, 0);
    EXPECT_EQ(layout.versionMinor, 0);
    EXPECT_TRUE(layout.perspective.empty());
}

TEST(WorkspaceState, AcceleratorsAsSixByteEntries) {
    auto document = SettingsDocument("<Document><State/></Document>");
    const std::vector<Accelerator> keys{{1, 'S', 57603}, {3, 'N', 32855}, {0, 0x70, 32847}};
    SaveAccelerators(State(*document), keys);
    const XMLNode* keyboard = State(*document)->FindChild(L"Keyboard_0");
    ASSERT_NE(keyboard, nullptr);
    // Flags, a padding byte, the key and the command, little-endian.
    EXPECT_EQ(keyboard->GetAttribute(L"Accelerators", L"").substr(0, 12), L"0100530003E1");
    std::vector<Accelerator> read;
    ASSERT_TRUE(LoadAccelerators(State(*ThroughFile(*document)), read, nullptr));
    EXPECT_EQ(read, keys);
    // A command that the program does not have comes back as 0.
    ASSERT_TRUE(LoadAccelerators(State(*document), read, [](int command) { return command != 32855; }));
    EXPECT_EQ(read[1].command, 0);
    EXPECT_EQ(read[0].command, 57603);

    // An empty table is not written; without the element the program keeps its own keys.
    auto none = SettingsDocument("<Document><State/></Document>");
    SaveAccelerators(State(*none), {});
    EXPECT_EQ(State(*none)->FindChild(L"Keyboard_0"), nullptr);
    std::vector<Accelerator> own{{1, 'Q', 57665}};
    EXPECT_FALSE(LoadAccelerators(State(*none), own, nullptr));
    EXPECT_EQ(own.size(), 1u);
}

TEST(WorkspaceState, RecentFamiliesKeepTenExistingFolders) {
    std::string files;
    for (int i = 1; i <= 12; ++i)
        files += "<File Path=\"/families/f" + std::to_string(i) + "\"/>";
    auto document = SettingsDocument("<Document><State><RecentFileList><file Path=\"/families/lower\"/>"
                                     "<Other Path=\"/families/other\"/><File Path=\"\"/>" +
                                     files + "</RecentFileList></State></Document>");
    const std::set<std::wstring> gone{L"/families/f2"};
    const auto exists = [&](const std::wstring& path) { return !gone.count(path); };
    RecentFamilies recent;
    recent.Load(State(*document), exists);
    // A child named "file" counts, one of another name and an empty path do not; a vanished
    // folder is dropped; the list stops at ten.
    ASSERT_EQ(recent.Entries().size(), 10u);
    EXPECT_EQ(recent.Entries()[0], L"/families/lower");
    EXPECT_EQ(recent.Entries()[1], L"/families/f1");
    EXPECT_EQ(recent.Entries()[2], L"/families/f3");
    EXPECT_EQ(recent.Entries()[9], L"/families/f10");

    // Newest first, no folder twice, the oldest falls off.
    recent.Add(L"/families/f5");
    EXPECT_EQ(recent.Entries()[0], L"/families/f5");
    EXPECT_EQ(recent.Entries().size(), 10u);
    recent.Add(L"/families/new");
    EXPECT_EQ(recent.Entries().size(), 10u);
    EXPECT_EQ(recent.Entries().back(), L"/families/f9");
    EXPECT_EQ(recent.EntryOfCommand(57617, 57616), L"/families/f5");
    EXPECT_EQ(recent.EntryOfCommand(57626, 57616), L"");
    EXPECT_EQ(recent.EntryOfCommand(57615, 57616), L"");

    // A folder deleted since it was listed is not written.
    const std::set<std::wstring> goneNow{L"/families/new"};
    recent.Save(State(*document), [&](const std::wstring& path) { return !goneNow.count(path); });
    RecentFamilies read;
    read.Load(State(*ThroughFile(*document)), [](const std::wstring&) { return true; });
    EXPECT_EQ(read.Entries().size(), 9u);
    EXPECT_EQ(read.Entries()[0], L"/families/f5");
}

TEST(WorkspaceState, WindowPlacementRoundTripAndMissingRectangle) {
    auto document = SettingsDocument("<Document><State/></Document>");
    WindowPlacement placement;
    placement.normal = RECT{100, 50, 1100, 810};
    placement.showCmd = kShowMaximized;
    SaveWindowPlacement(State(*document), placement);
    const XMLNode* element = State(*document)->FindChild(L"WindowPlacement");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetAttribute(L"MainWindowRect", L""), L"64000000320000004C0400002A030000");
    WindowPlacement read;
    ASSERT_TRUE(LoadWindowPlacement(State(*ThroughFile(*document)), read));
    EXPECT_EQ(read.normal, placement.normal);
    EXPECT_EQ(read.showCmd, kShowMaximized);
    EXPECT_EQ(read.flags, 0);

    // Without a readable rectangle the window stays where it was made.
    for (const char* body :
         {"<Document><State/></Document>",
          "<Document><State><WindowPlacement ShowCmd=\"3\"/></State></Document>",
          "<Document><State><WindowPlacement MainWindowRect=\"6400\"/></State></Document>"}) {
        auto broken = SettingsDocument(body);
        WindowPlacement untouched;
        EXPECT_FALSE(LoadWindowPlacement(State(*broken), untouched)) << body;
        EXPECT_EQ(untouched.showCmd, kShowNormal);
    }
}

} // namespace
