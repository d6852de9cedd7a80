#pragma once
// Fixture of the tests that run the program's own main window with its document: the
// single-document template makes the family document and its tree view in the main window, as
// the start-up does; the settings live in a scratch folder, and the document's dialogs can be
// answered by recording windows.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/utils.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/CTriboraDoc.h"
#include "app/CTriboraDocTemplate.h"
#include "app/FrameEvents.h"
#include "tests/session/family/DocumentTestSupport.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "views/tree/CTriboraTreeView.h"

class ProgramWindowTest : public ::testing::Test {
protected:
    static std::wstring Wide(const std::filesystem::path& path) { return path.wstring(); }

    void TearDown() override {
        lentWindows.reset();
        Stop();
    }
    // The end of the program's part: the main window closes the document, goes, and the
    // manager with it.
    void Stop() {
        if (frame)
            frame->Close(true);
        frame = nullptr;
        // The window is deleted only now; until then it would still route to its manager.
        wxTheApp->ProcessIdle();
        for (wxWindow* window : wxTopLevelWindows)
            ASSERT_EQ(dynamic_cast<CMainFrame*>(window), nullptr) << "the main window lives on";
        // The display learns that a window that was shown is gone (later tests look at the
        // display's windows).
        wxYield();
        delete manager;
        manager = nullptr;
    }

    void WriteSettings(const std::string& attributes) {
        folder.WriteFile("settings/Velmora_Settings.xml",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document><Settings " + attributes +
                             "/></Document>\n");
    }
    // The start-up's part: the template with the settings folder and the start file, the
    // document, the main window made for it, the new document's start. With record, the
    // document's first messages to the window (open the last family, load a GEDCOM file) are
    // kept in sent instead of being carried out. With show, the window is shown as the start-up
    // shows it (at its place from the last run) before those messages arrive; show runs on the
    // window just before.
    using WindowStep = std::function<void(CMainFrame&)>;
    void Start(bool record = true, const std::optional<WindowStep>& show = std::nullopt) {
        manager = new wxDocManager;
        manager->SetMaxDocsOpen(1);
        auto* docTemplate =
            new CTriboraDocTemplate(manager, CDocumentStart{Wide(folder / "settings"), gedcomFile});
        document = docTemplate->StartDocument([this, record](CTriboraDoc&) {
            frame = new CMainFrame(manager);
            wxTheApp->SetTopWindow(frame);
            if (record) {
                frame->Bind(WM_OPEN_LAST_FAMILY,
                            [this](wxCommandEvent& event) { sent.push_back(L"open " + event.GetString()); });
                frame->Bind(WM_LOAD_GEDCOM_FILE,
                            [this](wxCommandEvent& event) { sent.push_back(L"load " + event.GetString()); });
            }
            return frame;
        });
        ASSERT_NE(document, nullptr);
        if (show) {
            frame->ReloadWindowPlacement();
            if (*show)
                (*show)(*frame);
            frame->Show();
        }
        wxTheApp->ProcessPendingEvents();
    }
    // The document's dialogs answered by the recording windows from now on.
    void RecordWindows() { lentWindows.emplace(&windows); }
    // A command from the main window, routed as the window routes it.
    bool Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }
    CFamilySession& Session() { return document->GetSession(); }

    ScratchFolder folder;
    RecordingUserInterface ui;
    RecordingDocumentWindows windows;
    std::optional<TScopedRegistration<IDocumentWindows>> lentWindows;
    wxDocManager* manager = nullptr;
    CMainFrame* frame = nullptr;
    CTriboraDoc* document = nullptr;
    // The GEDCOM file the next start imports (empty: none).
    std::wstring gedcomFile;
    std::vector<wxString> sent;
};
