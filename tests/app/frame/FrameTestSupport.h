#pragma once
// Fixture of the main window's tests: the shipped English texts, a family session with its own
// settings folder and the reference database, small family folders made through the session,
// main frames that end before the session, and helpers that read the ribbon's buttons back.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "app/CMainFrame.h"
#include "app/CQuickAccessBar.h"
#include "app/CRibbonBar.h"
#include "app/CRibbonStatusBar.h"
#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/loc/CLocalization.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GetLocalization().LoadLocalization());
        m_session.emplace((m_folder / "settings").wstring());
        ASSERT_TRUE(m_session->OpenSystemDatabase());
    }
    void TearDown() override {
        for (CMainFrame* frame : m_frames) {
            frame->ConnectSession(nullptr);
            frame->Destroy();
        }
        wxTheApp->ProcessPendingEvents();
        m_frames.clear();
        m_session.reset();
        GetLocalization().FreeLocalization();
    }

    CFamilySession& Session() { return *m_session; }

    // A main window over the test's family session, shown, ended with the test.
    CMainFrame* MakeFrame(const wxSize& size = wxSize(1280, 800)) {
        auto* frame = new CMainFrame(nullptr);
        frame->ConnectSession(&Session());
        frame->SetSize(size);
        frame->Show();
        m_frames.push_back(frame);
        return frame;
    }

    // The folder a family of that name gets in the scratch folder.
    std::wstring FolderFor(const std::wstring& name) const { return (m_folder / name).wstring(); }

    // A saved and closed family folder: Bob and Ann Berg with their children Carl and Dora.
    std::wstring MakeFamily(const std::wstring& name) {
        const std::wstring folder = FolderFor(name);
        EXPECT_TRUE(m_session->NewFamily(name, folder));
        CFamily* family = m_session->COpenFamily::GetFamily();
        CPerson* bob = family->CreatePerson(L"Bob", name, GENDER_MALE);
        CPerson* ann = family->CreatePerson(L"Ann", name, GENDER_FEMALE);
        CPerson* carl = family->CreatePerson(L"Carl", name, GENDER_MALE);
        CPerson* dora = family->CreatePerson(L"Dora", name, GENDER_FEMALE);
        CRelationship* couple = family->AddPartnerToPerson(bob, ann, 0);
        family->AddChildToPartnership(couple, carl, 0);
        family->AddChildToPartnership(couple, dora, 0);
        m_session->FamilyChanged(EFamilyChange::PersonAdded);
        EXPECT_EQ(m_session->Save(), CFamilySession::ESaveResult::Saved);
        m_session->CloseFamily();
        return folder;
    }

    // The open family's person with that given name.
    CPerson* PersonNamed(const std::wstring& given) {
        IFamilyGroup::ObjectArray* persons = m_session->COpenFamily::GetFamily()->m_pPersonArray;
        if (!persons)
            return nullptr;
        for (IFamilyObject* object : *persons) {
            auto* person = static_cast<CPerson*>(object);
            if (m_session->COpenFamily::GetFamily()->GetPersonFullName(person).find(given) == 0)
                return person;
        }
        return nullptr;
    }

    std::wstring WriteFile(const std::string& name, const std::string& bytes) {
        return m_folder.WriteFile(name, bytes).wstring();
    }

    static const CRibbonButtonBar::ButtonRecord* Button(CMainFrame* frame, int id) {
        CRibbonButtonBar* bar = frame->GetRibbon()->FindButtonBar(id);
        return bar ? bar->FindRecord(id) : nullptr;
    }
    static bool ButtonEnabled(CMainFrame* frame, int id) {
        const CRibbonButtonBar::ButtonRecord* button = Button(frame, id);
        EXPECT_NE(button, nullptr) << id;
        return button && button->enabled;
    }
    static wxString ButtonLabel(CMainFrame* frame, int id) {
        const CRibbonButtonBar::ButtonRecord* button = Button(frame, id);
        return button ? button->label : wxString();
    }
    static bool ToolEnabled(CMainFrame* frame, int id) {
        return frame->GetQuickAccessToolbar()->GetToolEnabled(id);
    }
    // Sends a command as a ribbon button does.
    static void SendCommand(CMainFrame* frame, int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
    }
    // Moves a status bar slider as the user does: the slider's command carries its new position.
    static void MoveSlider(CStatusSlider* slider, int position) {
        slider->SetPosition(position);
        wxCommandEvent command(wxEVT_MENU, slider->GetCommandId());
        command.SetInt(slider->GetPosition());
        command.SetEventObject(slider);
        slider->ProcessWindowEvent(command);
    }
    // Types a zoom into the View page's field and takes it with Return.
    static void TypeZoom(CMainFrame* frame, const wxString& text) {
        wxTextCtrl* edit = frame->GetRibbon()->GetZoomEdit();
        edit->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, edit->GetId());
        enter.SetEventObject(edit);
        edit->ProcessWindowEvent(enter);
    }
    // Drops the files on the window as the desktop does, and lets what it posts arrive.
    static void DropFiles(CMainFrame* frame, const std::vector<wxString>& files) {
        // The event owns its array of names.
        auto* names = new wxString[files.size()];
        std::copy(files.begin(), files.end(), names);
        wxDropFilesEvent event(wxEVT_DROP_FILES, static_cast<int>(files.size()), names);
        frame->ProcessWindowEvent(event);
        wxTheApp->ProcessPendingEvents();
    }
    // Lets the toolkit deliver what is pending (focus changes), without waiting for time.
    static void YieldToToolkit() {
        for (int i = 0; i < 20; ++i)
            wxYield();
    }

private:
    ScratchFolder m_folder;
    RecordingUserInterface m_ui;
    std::optional<CFamilySession> m_session;
    std::vector<CMainFrame*> m_frames;
};
