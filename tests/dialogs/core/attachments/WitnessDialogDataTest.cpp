/*
 * Tests the dialog for a single witness, which loads a record into form members and writes it back
 * only when a change was reported. The fixture prepares and loads one record; each test then
 * alters the members and ends with OnOK or OnCancel, whose result tells whether the dialog closes
 * and how. Assigning a member is not enough to count as a change: one of the handlers for an edit,
 * a gender click or a chosen date has to run as well.
 */
#include "dialogs/core/attachments/CWitnessDialogData.h"
#include "model/attachments/CWitness.h"
#include "platform/loc/Localization.h"
#include "tests/dialogs/core/attachments/AttachmentFixture.h"

namespace {

class WitnessDialogTest : public AttachmentFixture {
protected:
    WitnessDialogTest() {
        witness.SetGivenNames(L"Anna");
        witness.SetSurname(L"Berg");
        // The record's gender is one higher than the form's: 2 loads as 1, and a form value of 0
        // is stored as 1.
        witness.m_nGender = 2;
        data.SetData(L"", &witness);
        data.Load();
    }
    // Declared before data, which is given its address.
    CWitness witness{1};
    CWitnessDialogData data;
};

TEST_F(WitnessDialogTest, LoadsTheRecordAndTakesTheDefaultCaption) {
    EXPECT_EQ(data.m_strCaption, LoadLocalizedString(1559));
    EXPECT_EQ(data.m_strFirstNames, L"Anna");
    EXPECT_EQ(data.m_nGender, 1);
}

TEST_F(WitnessDialogTest, OkWithoutAChangeLeavesTheRecord) {
    data.OnFieldEdited(L"Anna", L"ANNA"); // letter case alone is no change
    // The form now differs from the record, but no change was reported, so OnOK closes without
    // writing.
    data.m_strFirstNames = L"ANNA";
    EXPECT_EQ(data.OnOK(), CWitnessDialogData::EClose::Ok);
    EXPECT_EQ(data.m_bChanged, 0);
    EXPECT_EQ(witness.GetGivenNames(), L"Anna");
    EXPECT_EQ(witness.GetState(), STATE_UNCHANGED);
}

TEST_F(WitnessDialogTest, OkStoresTheFieldsAsTyped) {
    const struct {
        const wchar_t* given;
        const wchar_t* surname;
        const wchar_t* alias;
        CWitnessDialogData::EClose close;
        int focus;
    } cases[] = {
        {L" Carl ", L"", L"", CWitnessDialogData::EClose::Ok, CWitnessDialogData::FIELD_NONE},
        {L"", L"", L"Anni", CWitnessDialogData::EClose::Ok, CWitnessDialogData::FIELD_NONE},
        {L"", L"", L"", CWitnessDialogData::EClose::Stay, CWitnessDialogData::FIELD_GIVEN_NAMES},
    };
    for (const auto& c : cases) {
        // Brings the form back to the record as the previous case left it.
        data.Load();
        data.m_strFirstNames = c.given;
        data.m_strLastNames = c.surname;
        data.m_strAlias = c.alias;
        // Reports the change. The names are assigned without OnFieldEdited, so without this call
        // OnOK would close and store nothing.
        data.OnGenderClicked();
        data.m_nGender = 0;
        EXPECT_EQ(data.OnOK(), c.close);
        EXPECT_EQ(data.m_nFocusField, c.focus);
        if (c.close == CWitnessDialogData::EClose::Ok) {
            EXPECT_EQ(witness.GetGivenNames(), c.given); // blanks kept
            EXPECT_EQ(witness.GetAlias(), c.alias);
            EXPECT_EQ(witness.m_nGender, 1);
            EXPECT_EQ(witness.GetState(), STATE_CHANGED);
        }
    }
}

TEST_F(WitnessDialogTest, CancelAfterAChangeAsks) {
    EXPECT_EQ(data.OnCancel(), CWitnessDialogData::EClose::Cancel);
    EXPECT_TRUE(data.OnDateChosen(L"1900"));
    ui.Answer(IDNO);
    EXPECT_EQ(data.OnCancel(), CWitnessDialogData::EClose::Cancel);
    EXPECT_EQ(witness.GetDateText(), L"");
    // The No above wrote nothing, but the chosen date is still pending, so the next Cancel asks
    // again. Yes then acts like OK: it stays while all names are empty and closes with Ok once an
    // alias is there.
    data.m_strFirstNames.clear();
    data.m_strLastNames.clear();
    ui.Answer(IDYES);
    EXPECT_EQ(data.OnCancel(), CWitnessDialogData::EClose::Stay);
    data.m_strAlias = L"Anni";
    ui.Answer(IDYES);
    EXPECT_EQ(data.OnCancel(), CWitnessDialogData::EClose::Ok);
    EXPECT_EQ(witness.GetDateText(), L"1900");
    EXPECT_EQ(witness.GetAlias(), L"Anni");
}

} // namespace
