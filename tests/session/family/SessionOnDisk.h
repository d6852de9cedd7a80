#pragma once
// A family session as the program has it, on a scratch folder of the test's own: its settings
// there, its reference database open, its dialogs answered by recording windows, and families
// made with the new-family command.

#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"
#include "tests/session/family/DocumentTestSupport.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

class SessionOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        session.emplace((folder / "settings").wstring());
        ASSERT_TRUE(session->OpenSystemDatabase());
    }

    // A family made with the new-family command in the folder "families", with the given number
    // of persons, saved; its folder.
    std::filesystem::path MakeFamily(const std::string& name, int persons) {
        windows.newFamilies.push_back({std::wstring(name.begin(), name.end()),
                                       std::wstring(name.begin(), name.end()),
                                       (folder / "families").wstring()});
        EXPECT_TRUE(session->FileNewFamily());
        AddPersons(persons);
        EXPECT_TRUE(session->FileSave());
        return folder / "families" / name;
    }
    // Persons "Given 0", "Given 1" and on, of forty surnames, added to the open family.
    void AddPersons(int count) {
        for (int i = 0; i < count; ++i)
            session->AddPerson(session->COpenFamily::GetFamily()->CreatePerson(
                L"Given " + std::to_wstring(i), L"Surname " + std::to_wstring(i % 40), GENDER_MALE));
    }

    ScratchFolder folder;
    RecordingUserInterface ui;
    RecordingDocumentWindows windows;
    TScopedRegistration<IDocumentWindows> lentWindows{&windows};
    std::optional<CFamilySession> session;
};
