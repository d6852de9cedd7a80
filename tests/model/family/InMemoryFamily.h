#pragma once
// A family built in memory with the linking operations, as the open family of the program.

#include "model/family/COpenFamily.h"

#include <gtest/gtest.h>

class InMemoryFamilyTest : public ::testing::Test {
protected:
    CPerson* Man(const wchar_t* name) { return family.CreatePerson(name, L"Berg", GENDER_MALE); }
    CPerson* Woman(const wchar_t* name) { return family.CreatePerson(name, L"Tal", GENDER_FEMALE); }
    // A couple with a child of theirs.
    void Parents(CPerson* child, CPerson* father, CPerson* mother) {
        CRelationship* partnership = family.AddPartnerToPerson(father, mother, 0);
        family.AddChildToPartnership(partnership, child, 0);
    }
    void Number(CPerson* main) { family.CreateSOSA(main, nullptr, 0, nullptr); }

    COpenFamily m_open;
    CFamily& family = *m_open.CreateFamily();
};
