// The document's commands as the command table runs them, headless: each key acts on the session's
// selected person (the one a context menu was opened for), and the individual persons' list
// takes its own commands.

#include "session/commands/CommandHandlers.h"
#include "session/commands/CommandIds.h"
#include "session/family/CFamilySession.h"
#include "session/family/CPersonCommands.h"
#include "session/family/IPersonEditor.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "tests/session/commands/BergFamily.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The person editor: records what it was asked and applies nothing.
class AskedEditor : public IPersonEditor {
public:
    bool EditPerson(CFamilySession&, CPerson& person, const PersonEditorRequest& request) override {
        edited.push_back(&person);
        pages.push_back(request.startPage);
        return false;
    }
    std::vector<CPerson*> edited;
    std::vector<int> pages;
};

class CommandHandlersTest : public ::testing::Test, public IFamilyObserver {
protected:
    void SetUp() override {
        session.emplace((folder.Path() / "settings").wstring());
        connected = &*session;
        ASSERT_TRUE(session->OpenSystemDatabase());
        const BergFamily berg = MakeBergFamily(*session, folder.Path() / "Berg");
        ASSERT_NE(berg.bob, nullptr);
        bob = berg.bob;
        ann = berg.ann;
        carl = berg.carl;
        BindDocumentCommands(handlers, [this] { return connected; });
        session->AddObserver(this);
    }
    void TearDown() override { session->RemoveObserver(this); }
    void OnFamilyChange(const CFamilyChange& change) override { hints.push_back(change.kind); }

    ScratchFolder folder;
    RecordingUserInterface ui;
    AskedEditor editor;
    TScopedRegistration<IPersonEditor> lentEditor{&editor};
    std::optional<CFamilySession> session;
    // The session the handlers act on, as the main window is connected to it.
    CFamilySession* connected = nullptr;
    CCommandHandlers handlers;
    std::vector<EFamilyChange> hints;
    CPerson* bob = nullptr;
    CPerson* ann = nullptr;
    CPerson* carl = nullptr;
};

TEST_F(CommandHandlersTest, ThePersonMenusCommandsActOnTheSelectedPerson) {
    // The tree starts from Carl; again from him also when he is the tree person already.
    session->SetSelectedPerson(carl);
    hints.clear();
    ASSERT_TRUE(handlers.Execute(Cmd::MenuStartPerson));
    EXPECT_EQ(session->GetTreePerson(), carl);
    hints.clear();
    ASSERT_TRUE(handlers.Execute(Cmd::MenuStartPerson));
    EXPECT_EQ(hints, std::vector<EFamilyChange>{EFamilyChange::TreePerson});
    // Ann becomes the main person, and the tree starts from her.
    session->SetSelectedPerson(ann);
    ASSERT_TRUE(handlers.Execute(Cmd::MenuMainPerson));
    EXPECT_EQ(session->GetMainPerson(), ann);
    EXPECT_EQ(session->GetTreePerson(), ann);
    // The menu's person data edits all pages, the ribbon's birth command the birth page.
    ASSERT_TRUE(handlers.Execute(Cmd::MenuPersonData));
    ASSERT_TRUE(handlers.Execute(Cmd::PersonBirth));
    EXPECT_EQ(editor.edited, (std::vector<CPerson*>{ann, ann}));
    EXPECT_EQ(editor.pages, (std::vector<int>{PERSON_EDITOR_ALL_PAGES, PERSON_PAGE_BIRTH}));
    // Delete asks: No keeps the person, Yes deletes it.
    session->SetSelectedPerson(carl);
    ui.Answer(IDNO);
    ASSERT_TRUE(handlers.Execute(Cmd::MenuPersonDelete));
    EXPECT_TRUE(carl->IsLive());
    ui.Answer(IDYES);
    ASSERT_TRUE(handlers.Execute(Cmd::PersonDelete));
    EXPECT_TRUE(carl->IsDeleted());
}

TEST_F(CommandHandlersTest, TheIndividualPersonsListTakesItsOwnCommands) {
    session->SetSelectedPerson(carl);
    // Its edit and remove are the pane's, which the document's handlers do not bind.
    EXPECT_FALSE(handlers.Execute(Cmd::MenuPersonData, ECommandSource::Individuals));
    EXPECT_FALSE(handlers.Execute(Cmd::PersonDelete, ECommandSource::Individuals));
    EXPECT_TRUE(editor.edited.empty());
    EXPECT_TRUE(carl->IsLive());
    // The link commands do nothing there, and are done with.
    hints.clear();
    EXPECT_TRUE(handlers.Execute(Cmd::ChildLink, ECommandSource::Individuals));
    EXPECT_TRUE(hints.empty());
    // An identifier without a row is none of the table's.
    EXPECT_FALSE(handlers.Execute(4711));
}

// The handlers are bound once and act on whichever session is connected when a command runs:
// none connected, the command is done with and nothing happens; another session, that one.
TEST_F(CommandHandlersTest, TheDocumentsCommandsActOnTheSessionConnectedWhenTheyRun) {
    session->SetSelectedPerson(carl);
    connected = nullptr;
    ui.Answer(IDYES);
    EXPECT_TRUE(handlers.Execute(Cmd::PersonDelete));
    EXPECT_TRUE(handlers.Execute(Cmd::PersonData));
    EXPECT_TRUE(carl->IsLive());
    EXPECT_TRUE(editor.edited.empty());

    // A second session with a family of its own takes the commands; the first keeps its family.
    CFamilySession* first = &*session;
    session->CloseFamily();
    CFamilySession other((folder.Path() / "other-settings").wstring());
    ASSERT_TRUE(other.OpenSystemDatabase());
    const BergFamily lind = MakeBergFamily(other, folder.Path() / "Lind");
    ASSERT_NE(lind.carl, nullptr);
    connected = &other;
    other.SetSelectedPerson(lind.ann);
    ASSERT_TRUE(handlers.Execute(Cmd::PersonBirth));
    EXPECT_EQ(editor.edited, std::vector<CPerson*>{lind.ann});
    ASSERT_TRUE(handlers.Execute(Cmd::SetMainPerson));
    EXPECT_EQ(other.GetMainPerson(), lind.ann);
    EXPECT_EQ(first->GetFamily(), nullptr);
    other.CloseFamily();
}

} // namespace
