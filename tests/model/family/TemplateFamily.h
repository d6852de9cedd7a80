#pragma once
// A family file made from the shipped template database in a private folder, opened as the
// program opens a family: with the shipped reference database, the family registered as the
// open one and a document that records the chosen main person.

#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/family/CurrentFamily.h"
#include "model/family/IFamilyDocument.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "model/reference/ReferenceDatabase.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "tests/support/ScratchDatabase.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

class TemplateFamilyTest : public ::testing::Test, public IFamilyDocument {
protected:
    static void SetUpTestSuite() {
        int failure = 0;
        s_reference = OpenReferenceDatabase(GetReferenceDatabasePath(), failure).release();
    }
    static void TearDownTestSuite() {
        delete s_reference;
        s_reference = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(s_reference, nullptr);
        SetLocalNowForTesting({2024, 3, 1, 8, 0, 0});
        std::filesystem::copy_file(ExecutableFolder() / "Databases" / "velmora_template.mdb", scratch.Path(),
                                   std::filesystem::copy_options::overwrite_existing);
        ResetObjectIDs();
        m_previousDocument = SetFamilyDocument(this);
        SetCurrentFamilyProvider([this] { return family.get(); });
    }
    void TearDown() override {
        family.reset();
        SetCurrentFamilyProvider({});
        SetFamilyDocument(m_previousDocument);
        SetClockForTesting({});
    }

    // Opens the file as a family folder is opened: load, reference types, link, main person.
    int Open() {
        family = std::make_unique<CFamily>();
        ResetObjectIDs();
        return family->OpenFamilyDatabase(scratch.WidePath(), 0, s_reference, 1, 1, nullptr);
    }
    CPerson* P(int id) { return family->GetPersonByID(id); }
    std::string FileBytes() const {
        std::ifstream in(scratch.Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    int GetMainPersonID() const override { return m_mainPersonID; }
    void SetMainPerson(CPerson* person) override { m_mainPerson = person; }
    bool IsImportedUnsaved() const override { return false; }
    void AddPerson(CPerson* person) override { family->AddPerson(person); }

    static inline CDatabaseSystemFamily* s_reference = nullptr;
    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    std::unique_ptr<CFamily> family;
    int m_mainPersonID = 0;
    CPerson* m_mainPerson = nullptr;

private:
    IFamilyDocument* m_previousDocument = nullptr;
};
