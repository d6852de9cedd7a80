#include "dialogs/core/attachments/CWitnessesDialogData.h"
#include "model/attachments/CWitness.h"
#include "model/persons/CPerson.h"
#include "tests/dialogs/core/attachments/AttachmentFixture.h"

namespace {

class WitnessesDialogTest : public AttachmentFixture {
protected:
    ~WitnessesDialogTest() override {
        for (IFamilyObject* record : list)
            delete record;
    }
    CWitness* Witness(const wchar_t* given, const wchar_t* surname, const wchar_t* alias) {
        auto* witness = new CWitness(1);
        witness->SetGivenNames(given);
        witness->SetSurname(surname);
        witness->SetAlias(alias);
        witness->SetObject(OBJECT_EVENT, 2000);
        witness->SetKindCode(WITNESS_ATTACHED);
        witness->m_nPersonLink = WITNESS_PERSON_OWN;
        return witness;
    }
    void Open() {
        data.SetData(L"Carl Berg", L"Baptism", OBJECT_EVENT, 2000, &list, &family, nullptr, L"", false);
    }
    void Type(const wchar_t* given) {
        data.ActionNew();
        data.m_strFirstNames = given;
        data.OnFieldEdited(L"", given);
    }

    IFamilyGroup::ObjectArray list;
    CWitnessesDialogData data;
};

TEST_F(WitnessesDialogTest, NameLines) {
    const struct {
        const wchar_t* given;
        const wchar_t* surname;
        const wchar_t* alias;
        const wchar_t* line;
    } cases[] = {{L"Anna", L"Muster", L"Anni", L"Anna Muster, [Anni]"},
                 {nullptr, nullptr, L"Anni", L"[Anni]"},
                 {nullptr, L"Muster", nullptr, L"Muster"},
                 {L"Anna", nullptr, nullptr, L"Anna"}};
    for (const auto& c : cases) {
        CWitness witness;
        witness.SetGivenNames(c.given);
        witness.SetSurname(c.surname);
        witness.SetAlias(c.alias);
        EXPECT_EQ(CWitnessesDialogData::NameLine(witness), c.line);
    }
}

TEST_F(WitnessesDialogTest, OkWritesBackOnlyChangedCopiesAndNewOnesWithIdentifiers) {
    CWitness* kept = Witness(L"Anna", L"Berg", nullptr);
    CWitness* edited = Witness(L"Carl", L"Tal", nullptr);
    list = {kept, edited};
    Open();
    ASSERT_EQ(data.GetRowCount(), 2);
    ASSERT_TRUE(data.ClickRow(1));
    data.m_strAlias = L"  Charly ";
    data.OnFieldEdited(L"", data.m_strAlias);
    ASSERT_TRUE(data.Update());
    Type(L"Dora");
    ASSERT_TRUE(data.Add());
    EXPECT_EQ(edited->GetAlias(), L""); // copies until OK
    ASSERT_TRUE(data.OnOK());
    EXPECT_EQ(kept->m_nState, STATE_UNCHANGED);
    EXPECT_EQ(edited->GetAlias(), L"Charly"); // trimmed
    EXPECT_EQ(edited->m_nState, STATE_CHANGED);
    ASSERT_EQ(list.size(), 3u);
    auto* added = static_cast<CWitness*>(list[2]);
    EXPECT_GE(added->m_nID, FIRST_FAMILY_ID);
    EXPECT_EQ(added->m_nState, STATE_NEW);
    EXPECT_EQ(added->GetGivenNames(), L"Dora");
    EXPECT_TRUE(added->BelongsTo(2000, OBJECT_EVENT));
}

TEST_F(WitnessesDialogTest, AWitnessAddedAndRemovedBeforeOkNeverReachesTheCaller) {
    Open();
    Type(L"Emil");
    ASSERT_TRUE(data.Add());
    ui.Answer(IDYES);
    ASSERT_TRUE(data.DeleteSelected());
    EXPECT_EQ(data.GetRowCount(), 0);
    EXPECT_EQ(data.m_nCurrent, -1);
    EXPECT_TRUE(data.OnOK());
    EXPECT_TRUE(list.empty());
}

TEST_F(WitnessesDialogTest, APickedStandAloneWitnessBecomesACopyWithANewIdentifier) {
    CWitness alone(1);
    alone.SetGivenNames(L"Frida");
    alone.SetKindCode(WITNESS_ALONE);
    alone.m_nState = STATE_UNCHANGED;
    Open();
    ASSERT_TRUE(data.ActionLink([&]() { return WitnessPick{nullptr, &alone}; }));
    ASSERT_TRUE(data.OnOK());
    ASSERT_EQ(list.size(), 1u);
    auto* copy = static_cast<CWitness*>(list[0]);
    EXPECT_NE(copy->m_nID, alone.m_nID);
    EXPECT_EQ(copy->m_nState, STATE_NEW);
    EXPECT_TRUE(copy->BelongsTo(2000, OBJECT_EVENT));
    EXPECT_EQ(copy->GetGivenNames(), L"Frida");
    EXPECT_EQ(alone.m_nState, STATE_UNCHANGED);
    EXPECT_EQ(alone.GetObjectID(), 0);
}

TEST_F(WitnessesDialogTest, APickedPersonIsLinkedAndReadOnly) {
    CPerson* person = family.CreatePerson(L"Gustav", L"Berg", GENDER_MALE);
    Open();
    EXPECT_FALSE(data.ActionLink([]() { return WitnessPick{}; })); // cancelled: nothing
    EXPECT_EQ(data.GetRowCount(), 0);
    ASSERT_TRUE(data.ActionLink([&]() { return WitnessPick{person, nullptr}; }));
    EXPECT_EQ(data.GetRowText(0, CWitnessesDialogData::COLUMN_NAME), L"Gustav Berg");
    EXPECT_FALSE(data.IsCurrentEditable());
    ASSERT_TRUE(data.OnOK());
    ASSERT_EQ(list.size(), 1u);
    auto* linked = static_cast<CWitness*>(list[0]);
    EXPECT_EQ(linked->m_nPersonLink, WITNESS_PERSON_OF_FAMILY);
    EXPECT_EQ(linked->m_pPerson, nullptr);
    ASSERT_NE(person->GetActualName(), nullptr);
    EXPECT_EQ(linked->m_nNameID, person->GetActualName()->m_nID);
    EXPECT_EQ(linked->m_nGender, GENDER_MALE);
}

TEST_F(WitnessesDialogTest, WithoutOkTheCallersListStaysAsItWas) {
    CWitness* witness = Witness(L"Hans", nullptr, nullptr);
    list = {witness};
    Open();
    ASSERT_TRUE(data.ClickRow(0));
    data.m_strFirstNames = L"Changed";
    data.OnFieldEdited(L"Hans", L"Changed");
    ASSERT_TRUE(data.Update());
    Type(L"Ida");
    ASSERT_TRUE(data.Add());
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(witness->GetGivenNames(), L"Hans");
    EXPECT_EQ(witness->m_nState, STATE_UNCHANGED);
}

TEST_F(WitnessesDialogTest, APendingEditIsAskedForAndAFailedCheckKeepsIt) {
    CWitness* witness = Witness(L"Jan", nullptr, nullptr);
    list = {witness, Witness(L"Kai", nullptr, nullptr)};
    Open();
    ASSERT_TRUE(data.ClickRow(0));
    data.m_strFirstNames.clear();
    data.OnFieldEdited(L"Jan", L"");
    ui.Answer(IDYES);
    EXPECT_FALSE(data.ClickRow(1));
    EXPECT_EQ(data.m_nFocusField, CWitnessesDialogData::FIELD_GIVEN_NAMES);
    ui.Answer(IDNO);
    EXPECT_TRUE(data.ClickRow(1));
    EXPECT_EQ(data.m_strFirstNames, L"Kai");
    data.Sort(CWitnessesDialogData::COLUMN_NAME, true);
    EXPECT_EQ(data.GetRowText(0, CWitnessesDialogData::COLUMN_NAME), L"Kai");
    EXPECT_EQ(data.m_nCurrent, 0);
}

} // namespace
