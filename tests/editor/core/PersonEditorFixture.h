#pragma once
// A family of four on a scratch family folder, open in a session, for the tests of the person
// editor's controllers: Bob (born 1870) and Ann (born 1875) with their son Carl, and Dora
// without relatives. Messages and questions go to a recording user interface.

#include "session/family/CFamilySession.h"
#include "session/family/IPersonEditor.h"
#include "editor/core/PersonSheetData.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Brings pages to the front as the sheet's window would.
struct RecordingSheetHost : IPersonSheetHost {
    int active = 0;
    std::vector<int> activated;
    std::vector<std::pair<int, int>> focused;
    int GetActivePage() const override { return active; }
    void ActivatePage(int index) override {
        active = index;
        activated.push_back(index);
    }
    void FocusControl(int index, int control) override { focused.emplace_back(index, control); }
};

class PersonEditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        session.emplace((folder / "settings").wstring());
        ASSERT_TRUE(session->OpenSystemDatabase());
        ASSERT_TRUE(session->NewFamily(L"Berg", (folder / "Berg").wstring()));
        family = session->COpenFamily::GetFamily();
        bob = family->CreatePerson(L"Bob", L"Berg", GENDER_MALE);
        ann = family->CreatePerson(L"Ann", L"Berg", GENDER_FEMALE);
        carl = family->CreatePerson(L"Carl", L"Berg", GENDER_MALE);
        dora = family->CreatePerson(L"Dora", L"Stein", GENDER_FEMALE);
        CRelationship* couple = family->AddPartnerToPerson(bob, ann, 0);
        family->AddChildToPartnership(couple, carl, 0);
        Born(bob, L"1870");
        Born(ann, L"1875");
        // Built in the family's own collections: the session saw no change.
        EXPECT_FALSE(session->IsModified());
    }
    void TearDown() override { sheet.reset(); }

    void Born(CPerson* person, const std::wstring& date) {
        family->FillLinkedObjectsForPerson(person);
        ASSERT_NE(person->AddEvent(EVENT_TYPE_BIRTH, date, L""), nullptr);
        family->UpdateLinkedObjectsForPerson(person);
        person->Clear();
    }

    // A sheet on the person with the pages of the list (empty: all), opened, its pages made.
    CPersonSheetData& Open(CPerson* person, const std::wstring& pages = L"", bool newPerson = false) {
        sheet.reset();
        PersonEditorRequest request;
        request.pageList = pages;
        request.newPerson = newPerson;
        sheet = std::make_unique<CPersonSheetData>(*session, *person, request);
        sheet->SetHost(&host);
        host = RecordingSheetHost();
        sheet->Open();
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            sheet->GetPage(i).Create();
        return *sheet;
    }
    template <class TPage> TPage& Page(int code) {
        return static_cast<TPage&>(sheet->GetPage(sheet->IndexOfCode(code)));
    }
    // Closes the sheet (the edit ends).
    void Close() { sheet.reset(); }
    // The edit's working copy of the sheet's person, with the working collections the pages
    // change; the family's person takes them when the sheet applies.
    CPerson& Working() { return sheet->GetPerson(); }

    std::vector<std::wstring> Texts() const {
        std::vector<std::wstring> texts;
        for (const auto& message : ui.messages)
            texts.push_back(message.text);
        return texts;
    }
    int LiveNames(CPerson* person) {
        int count = 0;
        for (IFamilyObject* name : *person->m_Names.GetArray())
            count += name->IsLive();
        return count;
    }

    ShippedTexts texts;
    ScratchFolder folder;
    RecordingUserInterface ui;
    std::optional<CFamilySession> session;
    CFamily* family = nullptr;
    CPerson* bob = nullptr;
    CPerson* ann = nullptr;
    CPerson* carl = nullptr;
    CPerson* dora = nullptr;
    RecordingSheetHost host;
    std::unique_ptr<CPersonSheetData> sheet;
};
