// The start-up and shut-down of the program in this process: the single-document template
// makes the document with its reference database and the main window; closing the window
// ends the program and writes the settings file.

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "app/CMainFrame.h"
#include "app/CTriboraApp.h"
#include "app/CTriboraDoc.h"
#include "session/family/IPersonEditor.h"
#include "model/dates/ICalendarDialog.h"
#include "tests/app/MainLoopToItsEnd.h"
#include "tests/session/family/DocumentTestSupport.h"
#include "tests/support/ScratchFolder.h"

#include <cstdlib>

namespace {

TEST(Application, StartsWithTheDocumentAndItsFrameAndEndsWhenItCloses) {
    ScratchFolder folder;
    folder.WriteFile("settings/Velmora_Settings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                      "<Document><Settings StartAssist=\"0\"/></Document>\n");
    ::setenv("VELMORA_SETTINGS_DIR", (folder / "settings").c_str(), 1);
    ::setenv("VELMORA_DOCUMENTS_DIR", (folder / "documents").c_str(), 1);
    ::setenv("VELMORA_NO_SPLASH", "1", 1);
    auto* app = static_cast<CTriboraApp*>(wxApp::GetInstance());
    ASSERT_TRUE(app->CallOnInit());
    // The person editor and the calendar dialog are lent to the lower layers while it runs.
    EXPECT_NE(TRegistry<IPersonEditor>::Get(), nullptr);
    EXPECT_NE(TRegistry<ICalendarDialogFactory>::Get(), nullptr);

    EXPECT_EQ(app->GetAppName(), "Velmora 8");
    auto* frame = dynamic_cast<CMainFrame*>(app->GetTopWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(app->m_pMainFrame, frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Velmora 8");
    CTriboraDoc* document = app->GetDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_NE(document->GetSession().GetSystemDatabase(), nullptr);
    EXPECT_EQ(GetCurrentDocument(), &document->GetSession());
    EXPECT_EQ(document->GetSession().GetFamily(), nullptr) << "no last family";
    EXPECT_EQ(app->GetPrinterOrientation(), 1);
    app->SetPrinterOrientation(nullptr, 2);
    EXPECT_EQ(app->GetPrinterOrientation(), 2);

    // Closing the only window ends the main loop.
    frame->Close();
    EXPECT_TRUE(RunMainLoopToItsEnd(*app));
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_EQ(app->GetDocument(), nullptr);
    EXPECT_EQ(GetCurrentDocument(), nullptr);
    app->OnExit();
    // And no longer after it: nothing opens an editor of an ended run (as the next start in this
    // process, or a test after it, would otherwise find).
    EXPECT_EQ(TRegistry<IPersonEditor>::Get(), nullptr);
    EXPECT_EQ(TRegistry<ICalendarDialogFactory>::Get(), nullptr);

    // The settings file was written at the end, with the printing orientation.
    EXPECT_EQ(XmlAttribute(SettingsFileIn(folder / "settings"), "Settings", "StartAssist"), "0");
    pugi::xml_document settings;
    ASSERT_TRUE(settings.load_file(SettingsFileIn(folder / "settings").c_str()));
    EXPECT_STREQ(settings.document_element().child("Settings").child("Print").attribute("Orient").value(),
                 "2");
    for (const char* name : {"VELMORA_SETTINGS_DIR", "VELMORA_DOCUMENTS_DIR", "VELMORA_NO_SPLASH"})
        ::unsetenv(name);
}

} // namespace
