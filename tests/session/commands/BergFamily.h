#pragma once
// The small family the command tests work on: Bob and Ann Berg with their son Carl, made as a new
// family of the session in the folder; Bob is the main person.

#include <gtest/gtest.h>

#include <filesystem>

#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"

struct BergFamily {
    CPerson* bob = nullptr;
    CPerson* ann = nullptr;
    CPerson* carl = nullptr;
};

inline BergFamily MakeBergFamily(CFamilySession& session, const std::filesystem::path& folder) {
    BergFamily berg;
    EXPECT_TRUE(session.NewFamily(L"Berg", folder.wstring()));
    CFamily* family = session.COpenFamily::GetFamily();
    if (!family)
        return berg;
    berg.bob = family->CreatePerson(L"Bob", L"Berg", GENDER_MALE);
    berg.ann = family->CreatePerson(L"Ann", L"Berg", GENDER_FEMALE);
    berg.carl = family->CreatePerson(L"Carl", L"Berg", GENDER_MALE);
    family->AddChildToPartnership(family->AddPartnerToPerson(berg.bob, berg.ann, 0), berg.carl, 0);
    session.SetMainPerson(berg.bob->m_nID);
    return berg;
}
