#pragma once
// A family file made from the shipped template database in a private folder, opened as the
// program opens a family: with the shipped reference database, as the open family of the
// program, whose linking pass records the chosen main person.

#include "model/events/EventTypes.h"
#include "model/family/COpenFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "model/reference/ReferenceDatabase.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "tests/model/family/FamilyHandle.h"
#include "tests/support/ScratchDatabase.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

class TemplateFamilyTest : public ::testing::Test {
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
    }
    void TearDown() override {
        family.reset();
        SetClockForTesting({});
    }

    // Opens the file as a family folder is opened: load, reference types, link, main person
    // (the one of m_mainPersonID when it names a person).
    int Open() {
        m_open.CreateFamily();
        m_open.SetMainPersonID(m_mainPersonID);
        return family->OpenFamilyDatabase(scratch.WidePath(), 0, s_reference, 1, 1, nullptr);
    }
    CPerson* P(int id) { return family->GetPersonByID(id); }
    std::string FileBytes() const {
        std::ifstream in(scratch.Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The main person the linking pass chose.
    CPerson* MainPerson() const { return m_open.GetMainPerson(); }

    static inline CDatabaseSystemFamily* s_reference = nullptr;
    ScratchFolder folder;
    ScratchDatabase scratch{folder};
    // The open family with the main person's identifier as a family-info file would give it.
    class CTestOpenFamily : public COpenFamily {
    public:
        void SetMainPersonID(int id) { m_nMainPersonId = id; }
    };
    CTestOpenFamily m_open;
    FamilyHandle family{m_open};
    int m_mainPersonID = 0;
};
