// The family document as the program holds it: made by the single-document template in the
// main window, it opens the reference database, sends the start-up's first action to the main
// window, carries out the commands the main window routes to it, keeps the caption in step and
// asks before a changed family is closed. Its dialogs are answered by recording windows, and a
// few runs go through its own dialogs.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/textctrl.h>

#include "app/CDialogNewFamilyName.h"
#include "app/CFamilyNew.h"
#include "app/CMainFrame.h"
#include "app/CTriboraDoc.h"
#include "app/FrameEvents.h"
#include "model/family/CFamily.h"
#include "reports/core/IReportDocument.h"
#include "session/commands/CommandIds.h"
#include "session/family/CFamilyNewData.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/session/family/DocumentTestSupport.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "views/tree/CTriboraTreeView.h"

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

class TriboraDocTest : public ProgramWindowTest {};

TEST_F(TriboraDocTest, TheNewDocumentOpensTheReferenceDatabaseAndSendsTheFirstAction) {
    fs::create_directories(folder / "Berg");
    WriteSettings("StartAssist=\"0\" LastFamily=\"" + (folder / "Berg").string() + "\"");
    Start();
    EXPECT_NE(Session().GetSystemDatabase(), nullptr);
    EXPECT_EQ(document->GetTitle(), "Familie   - Velmora 8");
    EXPECT_EQ(frame->GetTitle(), "Velmora 8");
    EXPECT_EQ(sent, std::vector<wxString>{"open " + Wide(folder / "Berg")});
}

TEST_F(TriboraDocTest, TheCommandLinesFileComesFirstWhateverTheAssistantsSetting) {
    fs::create_directories(folder / "Berg");
    WriteSettings("StartAssist=\"0\" LastFamily=\"" + (folder / "Berg").string() + "\"");
    gedcomFile = L"/data/Royal92.ged";
    Start();
    EXPECT_EQ(sent, std::vector<wxString>{"load /data/Royal92.ged"});
    Stop();

    // The file the user named is imported with the assistant on as well.
    sent.clear();
    WriteSettings("StartAssist=\"1\" LastFamily=\"" + (folder / "Berg").string() + "\"");
    Start();
    EXPECT_EQ(sent, std::vector<wxString>{"load /data/Royal92.ged"});
    Stop();

    // Without one, the assistant decides.
    sent.clear();
    gedcomFile.clear();
    Start();
    EXPECT_TRUE(sent.empty());
}

TEST_F(TriboraDocTest, TheMainWindowsCommandsDriveTheFamilyAndItsCaption) {
    WriteSettings("StartAssist=\"0\"");
    Start();
    RecordWindows();
    // New family.
    windows.newFamilies.push_back({L"Berg", L"Berg", Wide(folder / "families")});
    EXPECT_TRUE(Command(Cmd::FileNew));
    const fs::path berg = folder / "families" / "Berg";
    EXPECT_EQ(PersonRowsOnDisk(berg), 0);
    EXPECT_EQ(frame->GetTitle(), "Berg - Velmora 8");
    EXPECT_EQ(document->GetTitle(), "Familie Berg  - Velmora 8");
    EXPECT_EQ(windows.recent, std::vector<std::wstring>{Wide(berg)});

    // A change, then save.
    Session().AddPerson(Session().COpenFamily::GetFamily()->CreatePerson(L"Adam", L"Berg", GENDER_MALE));
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Command(Cmd::FileSave));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(PersonRowsOnDisk(berg), 1);

    // Rename: the caption follows, the name is saved with the next save.
    windows.names.push_back(L"The Bergs");
    EXPECT_TRUE(Command(Cmd::FamilyRename));
    EXPECT_EQ(frame->GetTitle(), "The Bergs - Velmora 8");
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Command(Cmd::FileSave));
    EXPECT_EQ(XmlAttribute(InfoFileOf(berg), "", "Name"), "The Bergs");

    // Import of a file into a new family, then Save As into a folder of its own.
    const auto gedcom =
        folder.WriteFile("Smith line.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Smith/\n0 TRLR\n");
    document->ImportGEDCOMPath(Wide(gedcom));
    EXPECT_EQ(frame->GetTitle(), "Smith line - Velmora 8");
    // The report views see the imported family, but no folder to start a file chooser in.
    IReportDocument* report = frame->GetReportDocument();
    EXPECT_EQ(report->GetFamily(), Session().COpenFamily::GetFamily());
    EXPECT_EQ(report->GetOptions(), &Session().GetOptions());
    EXPECT_EQ(report->GetFamilyName(), L"Smith line");
    EXPECT_EQ(report->GetFamilyFolder(), L"");
    report->SetTitle(L"Smith line - Velmora 8");
    EXPECT_EQ(report->GetTitle(), L"Smith line - Velmora 8");
    EXPECT_EQ(frame->GetTitle(), "Smith line - Velmora 8") << "the caption stays the family's";
    windows.folders.push_back(Wide(folder / "families" / "Smith"));
    EXPECT_TRUE(Command(Cmd::FileSaveAs));
    EXPECT_EQ(PersonRowsOnDisk(folder / "families" / "Smith"), 1);
    EXPECT_EQ(fs::path(report->GetFamilyFolder()).lexically_normal(),
              (folder / "families" / "Smith").lexically_normal());

    // Recent families through the document's own windows.
    lentWindows.reset();
    document->AddToRecentFiles(Wide(berg));
    EXPECT_EQ(frame->Controller().GetRecentFamilies().Entries(), std::vector<std::wstring>{Wide(berg)});
    RecordWindows();

    // Open through the picker; the date check.
    windows.folders.push_back(Wide(berg));
    EXPECT_TRUE(Command(Cmd::FileOpen));
    EXPECT_EQ(frame->GetTitle(), "The Bergs - Velmora 8");
    ui.messages.clear();
    EXPECT_TRUE(Command(Cmd::DateCheck));
    ASSERT_EQ(ui.messages.size(), 1u);
}

TEST_F(TriboraDocTest, ClosingTheMainWindowAsksAboutAChangedFamilyAndCancelKeepsItOpen) {
    WriteSettings("StartAssist=\"0\"");
    Start();
    RecordWindows();
    windows.newFamilies.push_back({L"Berg", L"Berg", Wide(folder / "families")});
    ASSERT_TRUE(Command(Cmd::FileNew));
    Session().AddPerson(Session().COpenFamily::GetFamily()->CreatePerson(L"Adam", L"Berg", GENDER_MALE));

    ui.Answer(IDCANCEL);
    EXPECT_FALSE(frame->Close()) << "the close was stopped";
    EXPECT_NE(Session().COpenFamily::GetFamily(), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].flags & MB_TYPEMASK, static_cast<unsigned>(MB_YESNOCANCEL));

    // The document's own windows again, as it ends with them.
    lentWindows.reset();
    ui.Answer(IDYES);
    EXPECT_TRUE(frame->Close());
    Stop();
    EXPECT_EQ(PersonRowsOnDisk(folder / "families" / "Berg"), 1) << "saved before the window closed";
    EXPECT_EQ(XmlAttribute(SettingsFileIn(folder / "settings"), "Settings", "LastFamily"),
              (folder / "families" / "Berg").string());
}

// The document's own dialogs, confirmed as a user would.
TEST_F(TriboraDocTest, TheRenameAndNewFamilyDialogsHandTheirValuesToTheSession) {
    WriteSettings("StartAssist=\"0\"");
    Start();
    const auto confirm = [](auto* dialogType, std::function<void(wxDialog*)> fill) {
        wxTheApp->CallAfter([fill] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<std::remove_pointer_t<decltype(dialogType)>*>(window);
                    dialog && dialog->IsModal())
                    fill(dialog);
        });
    };
    confirm(static_cast<CFamilyNew*>(nullptr), [this](wxDialog* dialog) {
        auto* family = static_cast<CFamilyNew*>(dialog);
        family->GetNameField()->ChangeValue("Tal");
        family->NameFocusLost();
        EXPECT_EQ(family->GetFolderNameField()->GetValue(), "Tal");
        family->TakeParentFolder(Wide(folder / "families"));
        family->Confirm();
    });
    EXPECT_TRUE(Session().FileNewFamily());
    EXPECT_TRUE(fs::exists(folder / "families" / "Tal" / "Triborie.mdb"));

    confirm(static_cast<CDialogNewFamilyName*>(nullptr), [](wxDialog* dialog) {
        auto* rename = static_cast<CDialogNewFamilyName*>(dialog);
        EXPECT_EQ(rename->GetNameField()->GetValue(), "Tal");
        rename->GetNameField()->ChangeValue("Tal family");
        rename->EndModal(wxID_OK);
    });
    Session().RenameFamily();
    EXPECT_EQ(Session().GetFamilyName(), L"Tal family");
    EXPECT_EQ(frame->GetTitle(), "Tal family - Velmora 8");
}

// The main window resets the tree for an opened family and builds it with the family's zoom;
// the tree, told of the same reload after it, keeps that tree instead of resetting it to 100 %
// and building it once more at its next paint.
TEST_F(TriboraDocTest, AnOpenedFamilysTreeIsBuiltOnceWithTheFamilysZoom) {
    WriteSettings("StartAssist=\"0\"");
    Start();
    RecordWindows();
    windows.newFamilies.push_back({L"Berg", L"Berg", Wide(folder / "families")});
    ASSERT_TRUE(Command(Cmd::FileNew));
    CPerson* adam = Session().COpenFamily::GetFamily()->CreatePerson(L"Adam", L"Berg", GENDER_MALE);
    Session().AddPerson(adam);
    Session().TakeMainPerson(adam);
    ASSERT_TRUE(Command(Cmd::FileSave));
    frame->Controller().SetZoom(150);
    Session().CloseFamily(); // the family-info file keeps the zoom
    auto* view = dynamic_cast<CTriboraTreeView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    // The template made the view for the document's own session.
    EXPECT_EQ(&view->GetSession(), &Session());
    EXPECT_EQ(view->GetTree().GetDocument(), &Session());
    EXPECT_TRUE(view->GetTree().GetObjects().empty());

    ASSERT_TRUE(Session().OpenFamilyFolder(Wide(folder / "families" / "Berg")));
    ASSERT_EQ(Session().GetZoom(), 150);
    const CFamilyTree& tree = view->GetTree();
    EXPECT_EQ(tree.GetZoomPercent(), 150);
    EXPECT_FALSE(tree.NeedsUpdate()) << "the tree the main window built stays";
    ASSERT_FALSE(tree.GetObjects().empty());
    EXPECT_EQ(tree.GetObjects().front()->m_pPerson->m_nID, Session().GetMainPerson()->m_nID);

    // Closed, the tree forgets the family (the main window's reset is not done twice).
    Session().CloseFamily();
    EXPECT_TRUE(tree.GetObjects().empty());
}

} // namespace
