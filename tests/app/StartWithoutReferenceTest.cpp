// The start-up of the program in this process when its reference database is missing or cannot
// be read: the user is told which file, and the program ends cleanly once it is up, with the
// start assistant on or off. The modal windows of the start-up are answered by a hook that, as a
// real modal loop does, first runs what was queued.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include "app/CTriboraApp.h"
#include "app/startup/CDlgStartAssistant.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/CMessageBoxEx.h"
#include "tests/app/MainLoopToItsEnd.h"
#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class AnswerAfterQueuedCalls : public wxModalDialogHook {
public:
    AnswerAfterQueuedCalls() { Register(); }
    ~AnswerAfterQueuedCalls() override { Unregister(); }
    std::vector<std::wstring> messages;
    int assistants = 0;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<CMessageBoxEx*>(dialog))
            messages.push_back(box->GetText().ToStdWstring());
        if (dynamic_cast<CDlgStartAssistant*>(dialog))
            ++assistants;
        // What a modal loop would run while the dialog is up.
        wxTheApp->ProcessPendingEvents();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

TEST(StartWithoutReference, AMissingOrDamagedReferenceDatabaseIsReportedAndTheProgramEnds) {
    struct Case {
        const char* name;
        bool present;       // a damaged file stands where the database belongs
        const char* assist; // Settings/StartAssist
        const wchar_t* message;
    };
    const Case cases[] = {
        {"missing, assistant on", false, "1", L"is not found"},
        {"missing, assistant off", false, "0", L"is not found"},
        {"damaged, assistant on", true, "1", L"Cannot open database"},
        {"damaged, assistant off", true, "0", L"Cannot open database"},
    };
    ::setenv("VELMORA_NO_SPLASH", "1", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        folder.WriteFile("settings/Velmora_Settings.xml",
                         std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document><Settings StartAssist=\"") +
                             c.assist + "\"/></Document>\n");
        std::filesystem::create_directories(folder / "program" / "Databases");
        if (c.present)
            folder.WriteFile("program/Databases/velmora.mdb", std::string(4096, 'x'));
        SetExecutableFolderForTesting(folder / "program");
        ::setenv("VELMORA_SETTINGS_DIR", (folder / "settings").c_str(), 1);
        ::setenv("VELMORA_DOCUMENTS_DIR", (folder / "documents").c_str(), 1);

        AnswerAfterQueuedCalls answers;
        auto* app = static_cast<CTriboraApp*>(wxApp::GetInstance());
        // The queued close of the window ends the main loop.
        if (app->CallOnInit()) {
            EXPECT_TRUE(RunMainLoopToItsEnd(*app)) << "the program did not end";
        }
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ(app->GetDocument(), nullptr);
        app->OnExit();
        SetExecutableFolderForTesting({});

        EXPECT_EQ(answers.assistants, 0) << "no start assistant without the reference database";
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_NE(answers.messages[0].find(c.message), std::wstring::npos) << answers.messages[0];
        EXPECT_NE(answers.messages[0].find(L"velmora.mdb"), std::wstring::npos) << answers.messages[0];
    }
    for (const char* name : {"VELMORA_SETTINGS_DIR", "VELMORA_DOCUMENTS_DIR", "VELMORA_NO_SPLASH"})
        ::unsetenv(name);
}

} // namespace
