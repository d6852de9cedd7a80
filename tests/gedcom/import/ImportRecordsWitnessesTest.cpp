// Witnesses from witness records, from the associations of events and from family associations.

#include "tests/gedcom/import/ImportRecordsFixture.h"

#include "model/events/EventTypes.h"

using namespace GEDCOMParser;

namespace {

std::shared_ptr<Event> EventOf(const std::shared_ptr<IndividualRecord>& record, std::size_t index = 0) {
    return record->GetIndividualEvents()->at(index)->GetEvent();
}

} // namespace

TEST_F(ImportRecordsTest, WitnessOfAWitnStructure) {
    Import({"0 @I1@ INDI", "1 NAME Kind", "1 BIRT", "2 WITN Hans", "3 NAME Hans /Weber/", "3 ADDR Bonn"});
    const auto& references = *EventOf(Individual(L"@I1@"))->GetWitnessReferences();
    ASSERT_EQ(references.size(), 1u);
    const auto record = Individual(references.front().c_str());
    const CWitness* witness = family->m_Witnesses.GetByID(record->GetMappingNumber(), true);
    ASSERT_NE(witness, nullptr);
    EXPECT_EQ(witness->m_nID, IdOf(references.front().c_str()));
    EXPECT_EQ(witness->GetObjectType(), OBJECT_EVENT);
    EXPECT_EQ(witness->GetDateText(), L"");
    EXPECT_EQ(witness->GetPlaceText(), L"Bonn");
    const CAddress* address = family->m_Addresses.GetByID(witness->m_nAddressID, true);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(family->m_Addresses.GetPlaceText(address), L"Bonn");
    const CPersonNames* name = family->m_Names.GetByID(witness->m_nNameID, true);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetSurname(), L"Weber");
    EXPECT_EQ(name->m_nIndividualID, 0);
    // The witness record is no person.
    EXPECT_EQ(Made<CPerson>(family->m_Individuals).size(), 1u);
}

TEST_F(ImportRecordsTest, WitnessRecordTakesDateOfItsLastBirthAndPlaceOfItsFirst) {
    Import({"0 @W1@ INDI", "1 _WITNESS TRUE", "1 NAME Zeugin", "1 SEX F", "1 CHAN", "2 DATE 1 JAN 2000",
            "1 BIRT", "2 DATE 1850", "2 PLAC Köln", "1 BIRT", "2 DATE 1851", "2 PLAC Bonn", "1 _WITNESS TRUE",
            "2 _WGFM", "0 @W2@ INDI", "1 _WITNESS TRUE", "1 NAME Zeuge", "1 BIRT", "2 DATE XYZ"});
    const CWitness* first = family->m_Witnesses.GetByID(IdOf(L"@W1@"), true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nGender, GENDER_FEMALE);
    EXPECT_EQ(first->GetPlaceText(), L"Köln");
    EXPECT_NE(first->GetDateText().find(L"1851"), std::wstring::npos);
    EXPECT_EQ(first->GetDateText().find(L"1850"), std::wstring::npos);
    EXPECT_EQ(first->m_bGodparent, 1);
    EXPECT_FALSE(first->m_dtChange.IsNull());
    // A date text without any date word leaves no date text.
    const CWitness* second = family->m_Witnesses.GetByID(IdOf(L"@W2@"), true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_bGodparent, 0);
    EXPECT_EQ(second->GetDateText(), L"");
}

// The static pass frees the date and place of a birth once mapped, unless a witness reads them:
// also when the person named comes before the event that names it.
TEST_F(ImportRecordsTest, BirthNamedByALaterAssociationKeepsItsDateAndPlaceForTheWitness) {
    Import({"0 @A1@ INDI", "1 NAME Paul /Pate/", "1 BIRT", "2 DATE 1800", "2 PLAC Köln", "0 @B1@ INDI",
            "1 NAME Kind", "1 BIRT", "2 ASSO @A1@", "3 RELA Zeuge", "0 @C1@ INDI", "1 NAME Clara", "1 BIRT",
            "2 DATE 1900", "2 PLAC Trier"});
    const auto& associations = *EventOf(Individual(L"@B1@"))->GetAssociations();
    ASSERT_EQ(associations.size(), 1u);
    const CWitness* paul = family->m_Witnesses.GetByID(associations[0]->GetExtraNumber(), true);
    ASSERT_NE(paul, nullptr);
    EXPECT_NE(paul->GetDateText().find(L"1800"), std::wstring::npos);
    EXPECT_EQ(paul->GetPlaceText(), L"Köln");
    EXPECT_NE(EventOf(Individual(L"@A1@"))->GetDateValue(), nullptr);
    // A birth no witness reads keeps only what the link pass needs: the identifiers of its date
    // and its place.
    const auto clara = EventOf(Individual(L"@C1@"));
    EXPECT_EQ(clara->GetDateValue(), nullptr);
    ASSERT_NE(clara->GetPlace(), nullptr);
    EXPECT_EQ(clara->GetPlace()->GetName(), L"");
    EXPECT_NE(family->m_Addresses.GetByID(clara->GetPlace()->GetIDNumber(), true), nullptr);
    EXPECT_NE(family->GetDateByID(clara->GetId1Number()), nullptr);
}

TEST_F(ImportRecordsTest, WitnessesOfEventAssociationsAreNumberedByTheRunsCounter) {
    Import({"0 @I1@ INDI", "1 NAME Kind", "1 BIRT", "2 ASSO @I5@", "3 RELA Zeuge", "2 ASSO @I6@",
            "3 TYPE INDI", "3 _IDNAME 1020", "3 _WGFM", "2 ASSO @I9@", "3 TYPE INDI", "0 @I5@ INDI",
            "1 NAME Paul /Pate/", "1 SEX M", "1 BIRT", "2 DATE 1800", "0 @I6@ INDI", "1 NAME Olga",
            "1 SEX F"});
    const auto& associations = *EventOf(Individual(L"@I1@"))->GetAssociations();
    ASSERT_EQ(associations.size(), 3u);
    const CWitness* paul = family->m_Witnesses.GetByID(associations[0]->GetExtraNumber(), true);
    const CWitness* olga = family->m_Witnesses.GetByID(associations[1]->GetExtraNumber(), true);
    ASSERT_TRUE(paul && olga);
    EXPECT_NE(paul->m_nID, olga->m_nID);
    // Persons and witnesses are numbered apart: the witness is no copy of the person.
    EXPECT_EQ(paul->m_nGender, GENDER_MALE);
    EXPECT_EQ(paul->m_bGodparent, 0);
    EXPECT_NE(paul->GetDateText().find(L"1800"), std::wstring::npos);
    // The person's name, made first for the witness, belongs to the person.
    const CPersonNames* name = family->m_Names.GetByID(paul->m_nNameID, true);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetSurname(), L"Pate");
    EXPECT_EQ(name->m_nIndividualID, IdOf(L"@I5@"));
    // A name identifier that names no name of the file gives way to the record's own name.
    EXPECT_EQ(olga->m_nNameID, StringToInt(Individual(L"@I6@")->GetPersonalNames()->front()->GetID()));
    EXPECT_EQ(olga->m_bGodparent, 1);
    // An association naming no record makes no witness.
    EXPECT_EQ(associations[2]->GetExtraNumber(), 0);
    EXPECT_EQ(Made<CWitness>(family->m_Witnesses).size(), 2u);
}

TEST_F(ImportRecordsTest, FamilyAssociationNamingAMarriageWitnessesIt) {
    const int marriageType = FindEventTypeByTag(L"MARR", 2);
    const CEventType* type = GetEventTypeByID(marriageType);
    ASSERT_NE(type, nullptr);
    const std::string relation = "Trauzeuge bei " + ToUtf8(type->GetName());
    Import({"0 @F1@ FAM",    "1 HUSB @I1@",
            "1 MARR",        "1 DIV",
            "0 @F2@ FAM",    "1 MARR",
            "0 @I1@ INDI",   "1 NAME Mann",
            "0 @I2@ INDI",   "1 NAME Zeuge /Treu/",
            "1 SEX M",       "1 ASSO @f1@",
            "2 TYPE FAM",    "2 RELA " + relation,
            "1 ASSO @F1@",   "2 TYPE FAM",
            "0 @I3@ INDI",   "1 _WITNESS TRUE",
            "1 NAME Zeugin", "1 ASSO @F1@",
            "2 TYPE FAM",    "2 RELA " + relation});
    const auto families = context->GetDocument()->GetFamilyRecords();
    const Event& marriage = *families->at(L"@F1@")->GetFamilyEvents()->at(0)->GetEvent();
    const auto& copies = *marriage.GetAssociations();
    ASSERT_EQ(copies.size(), 2u);
    const CWitness* witness = family->m_Witnesses.GetByID(copies[0]->GetExtraNumber(), true);
    ASSERT_NE(witness, nullptr);
    EXPECT_EQ(witness->m_nGender, GENDER_MALE);
    EXPECT_EQ(witness->m_nNameID, StringToInt(Individual(L"@I2@")->GetPersonalNames()->front()->GetID()));
    // The witness record is bound by the link pass: no witness here, the copy and the xref go on.
    EXPECT_EQ(copies[1]->GetExtraNumber(), 0);
    EXPECT_EQ(*marriage.GetWitnessReferences(), (std::vector<std::wstring>{L"@I2@", L"@I3@"}));
    // Neither the divorce nor another family's marriage.
    EXPECT_TRUE(families->at(L"@F1@")->GetFamilyEvents()->at(1)->GetEvent()->GetAssociations()->empty());
    EXPECT_TRUE(families->at(L"@F2@")->GetFamilyEvents()->at(0)->GetEvent()->GetAssociations()->empty());
    // The witness record's own witness, and the one of the association: two in all.
    EXPECT_EQ(Made<CWitness>(family->m_Witnesses).size(), 2u);
}
