#include "model/checks/CDateCheck.h"
#include "model/checks/CDateCheckMemo.h"
#include "platform/core/Clock.h"
#include "tests/model/checks/CheckFamily.h"

#include <gtest/gtest.h>

namespace {

// Adam and Eva with their son Carl, born before his father; Otto alone, dead before his birth.
class DateCheckMemoTest : public CheckFamilyTest {
protected:
    DateCheckMemoTest() {
        records.events = &family->m_Events;
        adam = Person(1, L"Adam", L"Berg");
        eva = Person(2, L"Eva", L"Tal");
        carl = Person(1, L"Carl", L"Berg");
        otto = Person(1, L"Otto", L"Ost");
        adamBirth = Born(adam, L"1900");
        Born(eva, L"1902");
        carlBirth = Born(carl, L"1890");
        Born(otto, L"1950");
        Died(otto, L"1940");
        Child(Marry(adam, eva), carl);
    }
    // What a check of the whole family gives now.
    std::wstring Whole() { return CDateCheck(records).VerifyDates(options, 0, nullptr); }
    std::wstring Memo() { return memo.VerifyDates(records, options, 0, nullptr); }
    void ChangePhrase(CEventF* event, const std::wstring& phrase) {
        SetStringField(phrase, &event->m_pszDateText);
        event->SetState(STATE_CHANGED);
    }

    DateCheckOptions options;
    CDateCheckMemo memo;
    CPerson *adam, *eva, *carl, *otto;
    CEventF *adamBirth, *carlBirth;
};

TEST_F(DateCheckMemoTest, RechecksOnlyWhatChangedAndGivesTheWholeFamilysText) {
    const std::wstring first = Memo();
    EXPECT_EQ(first, Whole());
    EXPECT_NE(first.find(L"Carl Berg"), std::wstring::npos);
    EXPECT_EQ(memo.LastChecked(), 4);
    EXPECT_EQ(Memo(), first);
    EXPECT_EQ(memo.LastChecked(), 0);

    // The child's birth moves after his father's: the lines of the child and of both parents
    // are made again, Otto's are kept.
    ChangePhrase(carlBirth, L"1925");
    const std::wstring moved = Memo();
    EXPECT_EQ(moved, Whole());
    EXPECT_NE(moved, first);
    EXPECT_EQ(memo.LastChecked(), 3);

    // A renamed child is named so in the lines of his parents.
    CPersonNames* name = nullptr;
    for (int i = 0; i < family->m_Names.GetCount() && !name; ++i)
        if (family->m_Names.Item(static_cast<std::size_t>(i))->m_nIndividualID == carl->m_nID)
            name = family->m_Names.Item(static_cast<std::size_t>(i));
    ASSERT_NE(name, nullptr);
    ChangePhrase(carlBirth, L"1890");
    name->SetGivenNames(L"Carlo");
    name->SetState(STATE_CHANGED);
    const std::wstring renamed = Memo();
    EXPECT_EQ(renamed, Whole());
    EXPECT_NE(renamed.find(L"Carlo Berg"), std::wstring::npos);
}

TEST_F(DateCheckMemoTest, RemovedRecordsOtherSettingsAndAnotherDayCheckEveryone) {
    Memo();
    // A child link taken out of the family leaves nothing changed behind it.
    for (int i = 0; i < family->m_Relationships.GetCount(); ++i)
        if (family->m_Relationships.Item(static_cast<std::size_t>(i))->IsChildLink())
            family->m_Relationships.RemoveAt(i--);
    carl->m_arrParentsPartnerships.clear();
    adam->m_arrChildLinks.clear();
    eva->m_arrChildLinks.clear();
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 4);
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 0);

    options.Living[DateCheckOptions::MAN] = 20;
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 4);

    // A new day on the program's clock: a date that was not in the future may be now.
    SetLocalNowForTesting({2030, 12, 31, 23, 59, 0});
    Memo();
    SetLocalNowForTesting({2031, 1, 1, 0, 1, 0});
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 4);
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 0);
    SetClockForTesting({});

    // Events kept apart from the family's cannot tell their changes: always checked whole.
    records.events = &events;
    Memo();
    EXPECT_EQ(memo.LastChecked(), 4);
    Memo();
    EXPECT_EQ(memo.LastChecked(), 4);
}

TEST_F(DateCheckMemoTest, CheckedAheadInStepsThenOnlyChangesAreLeft) {
    // One step with time enough checks everyone ahead of the run.
    EXPECT_FALSE(memo.Advance(records, options, std::chrono::milliseconds(10000)));
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 0);
    ChangePhrase(adamBirth, L"1800");
    // Changed after its step: checked again at the run, with its relatives.
    memo.Forget();
    EXPECT_FALSE(memo.Advance(records, options, std::chrono::milliseconds(10000)));
    ChangePhrase(adamBirth, L"1870");
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 3);
    // Dates to be reset are left to the check the user sees.
    options.ResetError = 1;
    memo.Forget();
    EXPECT_FALSE(memo.Advance(records, options, std::chrono::milliseconds(10000)));
    Memo();
    EXPECT_EQ(memo.LastChecked(), 4);
}

TEST_F(DateCheckMemoTest, PersonsOfAnyIdentifierKeepTheirLines) {
    // Persons whose identifiers lie far beyond the others', or below zero, dead before their
    // births; many later persons then bring the others' identifiers up to the far one, checked
    // on threads.
    auto personWithID = [this](int id, const std::wstring& given) {
        auto* person = new CPerson(0);
        person->m_nID = id;
        person->m_nGender = 1;
        family->m_Individuals.Add(person);
        auto* name = new CPersonNames(1);
        name->m_nIndividualID = id;
        name->SetGivenNames(given);
        name->SetSurname(L"Weit");
        family->m_Names.Add(name);
        return person;
    };
    const int far = adam->m_nID + 9000;
    CPerson* farPerson = personWithID(far, L"Fern");
    Born(farPerson, L"1950");
    CEventF* farDeath = Died(farPerson, L"1940");
    CPerson* below = personWithID(-7, L"Unten");
    Born(below, L"1960");
    Died(below, L"1930");
    memo.SetThreads(4096, 4);
    const std::wstring first = Memo();
    EXPECT_EQ(first, Whole());
    EXPECT_NE(first.find(L"Fern Weit"), std::wstring::npos);
    EXPECT_NE(first.find(L"Unten Weit"), std::wstring::npos);
    EXPECT_EQ(memo.LastChecked(), 6);

    for (int n = 0; n < 5000; ++n)
        Person(1, L"Kind", L"Viele");
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 5000);
    ChangePhrase(farDeath, L"1990");
    const std::wstring moved = Memo();
    EXPECT_EQ(moved, Whole());
    EXPECT_EQ(moved.find(L"Fern Weit"), std::wstring::npos);
    EXPECT_NE(moved.find(L"Unten Weit"), std::wstring::npos);
    EXPECT_EQ(memo.LastChecked(), 1);
}

} // namespace
