// Every control of the ribbon and of the quick access toolbar shows the state its command's rule
// gives, after every step of the family's life, on every page of the ribbon (also those not in
// front): the program's own main window and document, driven by their handlers, with the states
// read back from the controls after the toolkit's idle time, as a user sees them.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/aui/auibar.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

#include "app/CQuickAccessBar.h"
#include "app/CRibbonBar.h"
#include "app/startup/CDlgStartAssistant.h"
#include "gedcom/format/ValueConversions.h"
#include "model/family/CFamily.h"
#include "session/commands/CommandIds.h"
#include "session/family/CFamilySession.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/wx/AnswerDialogs.h"
#include "views/panes/CPersonViewBase.h"
#include "views/tree/CTreeCanvas.h"

namespace fs = std::filesystem;

namespace {

// Clicks an option of the start assistant.
class ChooseInAssistant : public wxModalDialogHook {
public:
    explicit ChooseInAssistant(int option) : m_option(option) { Register(); }
    ~ChooseInAssistant() override { Unregister(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override {
        auto* assistant = dynamic_cast<CDlgStartAssistant*>(dialog);
        if (!assistant)
            return wxID_NONE;
        ++shown;
        assistant->GetLogic().ClickOption(m_option, false);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    int m_option;
};

class CommandStatesTest : public ProgramWindowTest {
protected:
    // The program's start with the assistant's choice (the assistant is on), the family's folder known
    // from the last run.
    void StartWith(int action) {
        WriteSettings("StartAssist=\"1\" LastFamily=\"" + (folder / "families" / "Berg").string() + "\"");
        // Every command the toolbar offers stands in it.
        Start(false, [](CMainFrame& window) {
            window.GetQuickAccessToolbar()->SetCommands({Cmd::FileNew, Cmd::FileOpen, Cmd::FileSave});
        });
        RecordWindows();
        ExpectDrawnStates("start");
        // The assistant's option is clicked, as the start-up shows it and carries out its answer.
        ChooseInAssistant choose(action);
        document->DoStartAction(ShowStartAssistant(frame, Session()));
        EXPECT_EQ(choose.shown, 1);
    }
    // The toolkit's idle time after a step, which is when a window draws its controls' states.
    static void Idle() {
        for (int i = 0; i < 3; ++i)
            wxTheApp->ProcessIdle();
    }
    // A saved family of two persons in families/Berg.
    void MakeBerg() {
        windows.newFamilies.push_back({L"Berg", L"Berg", Wide(folder / "families")});
        ASSERT_TRUE(Session().FileNewFamily());
        CFamily* family = Session().COpenFamily::GetFamily();
        Session().AddPerson(family->CreatePerson(L"Adam", L"Berg", GENDER_MALE));
        Session().AddPerson(family->CreatePerson(L"Eva", L"Berg", GENDER_FEMALE));
        ASSERT_EQ(Session().Save(), CFamilySession::ESaveResult::Saved);
        Session().CloseFamily();
    }

    // Each control's drawn state beside its rule's, after the idle time.
    void ExpectDrawnStates(const std::string& step) {
        Idle();
        int controls = 0;
        for (const CRibbonBar::PageInfo& page : frame->GetRibbon()->GetPageInfos())
            for (const CRibbonBar::PanelInfo& panel : page.panels) {
                for (const CRibbonButtonBar* bar : panel.bars)
                    for (const CRibbonButtonBar::ButtonRecord& button : bar->GetButtonRecords()) {
                        EXPECT_EQ(button.enabled, Rule(button.id)) << step << ": button " << button.id;
                        ++controls;
                    }
                for (const wxWindow* control : panel.controls) {
                    const int id = frame->GetRibbon()->GetControlCommand(control->GetId());
                    EXPECT_EQ(control->IsThisEnabled(), Rule(id)) << step << ": control " << id;
                    if (const auto* box = dynamic_cast<const wxCheckBox*>(control)) {
                        EXPECT_EQ(box->GetValue(), frame->GetCommandState(id).checked.value_or(false))
                            << step << ": check box " << id;
                    }
                    ++controls;
                }
            }
        for (int id : frame->GetQuickAccessToolbar()->GetCommands()) {
            EXPECT_EQ(frame->GetQuickAccessToolbar()->GetToolEnabled(id), Rule(id))
                << step << ": tool " << id;
            ++controls;
        }
        // The tools of the person pane in front follow the rules of their rows too.
        for (const int paneId : {CMainFrame::kPersonPaneId, CMainFrame::kIndividualPaneId}) {
            auto* pane = dynamic_cast<CPersonViewBase*>(frame->GetPaneWindow(paneId));
            if (!pane || !pane->IsShownOnScreen())
                continue;
            for (const int id : {Cmd::PaneEdit, Cmd::PaneSearch, Cmd::ExtendedSearch})
                if (pane->GetToolBar()->FindTool(id)) {
                    EXPECT_EQ(pane->GetToolBar()->GetToolEnabled(id), Rule(id)) << step << ": pane tool " << id;
                    ++controls;
                }
        }
        EXPECT_GT(controls, 80) << step;
    }
    bool Rule(int id) { return frame->GetCommandState(id).enabled.value_or(true); }
};

TEST_F(CommandStatesTest, EveryControlFollowsItsRuleThroughTheFamilysLife) {
    StartWith(4); // "Do nothing"
    ExpectDrawnStates("nothing chosen");
    EXPECT_FALSE(Rule(Cmd::FileSave));
    EXPECT_FALSE(Rule(Cmd::Options));

    MakeBerg();
    ExpectDrawnStates("closed");
    windows.newFamilies.push_back({L"Tal", L"Tal", Wide(folder / "families")});
    ASSERT_TRUE(Command(Cmd::FileNew));
    ExpectDrawnStates("new");

    windows.folders.push_back(Wide(folder / "families" / "Berg"));
    ASSERT_TRUE(Command(Cmd::FileOpen));
    ASSERT_EQ(Session().GetKnownPersonCount(), 2);
    ExpectDrawnStates("open");
    EXPECT_TRUE(Rule(Cmd::FileSave));

    // The tree's layout: each command switches to the other layout, which enables its opposite.
    struct Layout {
        int command;
        int direction; // the settings' TreeDirection and TreeDensity after it
        int density;
    };
    for (const Layout& layout : {Layout{Cmd::TreeHorizontal, 0, 0}, Layout{Cmd::TreeExpand, 0, 1},
                                 Layout{Cmd::TreeVertical, 1, 1}, Layout{Cmd::TreeCompact, 1, 0}}) {
        const int id = layout.command;
        EXPECT_TRUE(Rule(id)) << id;
        ASSERT_TRUE(Command(id));
        EXPECT_EQ(Session().GetOptions().m_nTreeDirection, layout.direction) << id;
        EXPECT_EQ(Session().GetOptions().m_nTreeDensity, layout.density) << id;
        EXPECT_FALSE(Rule(id)) << id;
        // Given once more in the tree's window, it meets the same state check and does nothing.
        auto* tree = dynamic_cast<CTriboraTreeView*>(document->GetFirstView());
        ASSERT_NE(tree, nullptr);
        wxCommandEvent again(wxEVT_MENU, id);
        tree->GetCanvas()->ProcessWindowEvent(again);
        EXPECT_EQ(Session().GetOptions().m_nTreeDirection, layout.direction) << id;
        EXPECT_EQ(Session().GetOptions().m_nTreeDensity, layout.density) << id;
        ExpectDrawnStates("tree layout " + std::to_string(id));
    }

    {
        AnswerDialogs confirm(wxID_OK);
        ASSERT_TRUE(Command(Cmd::ReportAllPersons));
    }
    ASSERT_TRUE(frame->IsPreviewMode());
    ExpectDrawnStates("preview");
    ASSERT_TRUE(Command(Cmd::PreviewClose));
    ASSERT_FALSE(frame->IsPreviewMode());
    ExpectDrawnStates("preview closed");

    const fs::path gedcom =
        folder.WriteFile("Smith.ged", "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n0 TRLR\n");
    ASSERT_NE(Session().ImportGEDCOMPath(Wide(gedcom)), nullptr);
    ExpectDrawnStates("import");

    Session().CloseFamily();
    ExpectDrawnStates("close");
}

// The start assistant's every choice against a first start without it.
TEST_F(CommandStatesTest, EveryChoiceOfTheStartAssistantShowsTheStatesOfItsRules) {
    struct Choice {
        int action;
        const char* name;
        bool family;
    };
    StartWith(4);
    MakeBerg();
    lentWindows.reset();
    Stop();
    const fs::path gedcom =
        folder.WriteFile("Smith.ged", "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n0 TRLR\n");
    for (const Choice& choice :
         {Choice{0, "open the last family", true}, Choice{1, "open a family", true},
          Choice{2, "import", true}, Choice{3, "new family", true}, Choice{4, "nothing", false}}) {
        windows = RecordingDocumentWindows();
        windows.folders.push_back(Wide(folder / "families" / "Berg"));
        windows.newFamilies.push_back({L"Tal", L"Tal", Wide(folder / "families")});
        GEDCOMParser::GedcomImportOptions import;
        import.pathParts = GEDCOMParser::SplitFilePath(Wide(gedcom));
        import.codePage = GEDCOMParser::CP_UTF8;
        windows.importAnswers.push_back(import);
        StartWith(choice.action);
        EXPECT_EQ(Session().COpenFamily::GetFamily() != nullptr, choice.family) << choice.name;
        ExpectDrawnStates(choice.name);
        lentWindows.reset();
        Stop();
        fs::remove_all(folder / "families" / "Tal");
    }
}

} // namespace
