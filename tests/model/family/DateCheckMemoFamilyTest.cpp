/*
 * Compares a date check that remembers its results with one that starts from nothing, over a small
 * family that is edited, saved, reloaded and checked ahead in steps. After each change both
 * produce their text from the same records and options, and the texts must be equal. The
 * remembering check lives as long as the test, so a result it wrongly keeps shows up as a
 * difference at the next comparison.
 */
#include "model/checks/CDateCheck.h"
#include "model/checks/CDateCheckMemo.h"
#include "model/events/CEventF.h"
#include "model/events/EventTypes.h"
#include "model/settings/DateCheckOptions.h"
#include "tests/model/family/TemplateFamily.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The date check that remembers its lines must always give what a check of the whole family
// gives, whatever happened in between: edits of dates, names and relatives, new and deleted
// persons, saves that fail and saves that succeed, a reload, and steps done ahead.
// Persons: 1000 Adam and 1001 Eva with their child 1002 Carl, 1004 an unknown partner of Eva
// and their child 1005 Dora, 1006 Fritz without relatives.
class DateCheckMemoFamilyTest : public TemplateFamilyTest {
protected:
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        // The rows must be in the file before the family is opened, since opening reads them. A
        // child's relationship names its parents' relationship, as 2001 does with 2000.
        ASSERT_TRUE(scratch.Execute({
            "INSERT INTO Individuals (individual_id, number, gender_id) VALUES (1000, 1, 1), (1001, 2, 2), "
            "(1002, 3, 1), (1004, 5, 1), (1005, 6, 2), (1006, 7, 1)",
            "INSERT INTO INDIVIDUAL_NAMES (name_id, individual_id, name_type_id, given_names, surname) "
            "VALUES (1000, 1000, 1, 'Adam', 'Berg'), (1001, 1001, 1, 'Eva', 'Tal'), (1002, 1002, 1, 'Carl', "
            "'Berg'), (1004, 1004, 1, NULL, '? UNKNOWN PERSON'), (1005, 1005, 1, 'Dora', 'Tal'), "
            "(1006, 1006, 1, 'Fritz', 'Ost')",
            "INSERT INTO Relationships (relationship_id, relationship_type_id, individual_from_id, "
            "individual_to_id, relationship_to_id, actual) VALUES (2000, 1, 1000, 1001, 0, 1), "
            "(2001, 2, 1002, 0, 2000, 0), (2002, 1, 1004, 1001, 0, 0), (2003, 2, 1005, 0, 2002, 0)",
            "INSERT INTO Dates (date_id, date_type_id, date_format_id, date_text, calendar_type_id) VALUES "
            "(3000, 1, 1, '1950', 1), (3001, 1, 1, '12.05.1920', 1)",
            "INSERT INTO Events (event_id, referenced_object_id, referenced_object_type_id, event_type_id, "
            "date1_id, date2_id, address_id, submitter_id) VALUES (4000, 1000, 1, 13, 3000, 0, 0, 0), "
            "(4001, 1000, 1, 2, 3001, 0, 0, 0)",
        }));
        ASSERT_EQ(Open(), 1);
        // Carl is born before his father, Dora long after her mother's death.
        Birth(1002, L"1901");
        // These dates are set through the family and not by rows, then saved, so that each test
        // starts without unsaved edits.
        Birth(1001, L"1899");
        Death(1001, L"1930");
        Birth(1005, L"1960");
        ASSERT_EQ(family->Save(nullptr), 1);
    }

    // Built anew for each check, so the pointers are those of the family as it stands, also after
    // a step that reloads it.
    FamilyRecords Records() {
        return FamilyRecords{family.get(), &family->m_Events, &family->m_Dates, &family->m_Addresses,
                             &family->m_Witnesses};
    }
    // A new check object for each call has nothing to remember and so serves as the measure.
    std::wstring Whole() { return CDateCheck(Records()).VerifyDates(options, 0, nullptr); }
    // Uses the one memo of the test, which carries its results from call to call.
    std::wstring Memo() { return memo.VerifyDates(Records(), options, 0, nullptr); }
    void Birth(int person, const std::wstring& phrase) {
        ASSERT_NE(family->m_Events.SetPersonEvent(EVENT_TYPE_BIRTH, person, phrase, L""), nullptr);
    }
    // The person's living flag is cleared as well, so both the person and the event count as
    // changed.
    void Death(int person, const std::wstring& phrase) {
        P(person)->m_bLiving = 0;
        P(person)->SetState(STATE_CHANGED);
        ASSERT_NE(family->m_Events.SetPersonEvent(EVENT_TYPE_DEATH, person, phrase, L""), nullptr);
    }
    // A person may have several name records, so the whole list is walked and each match is
    // renamed and marked.
    void Rename(int person, const std::wstring& given) {
        for (int i = 0; i < family->m_Names.GetCount(); ++i) {
            CPersonNames* name = family->m_Names.Item(static_cast<std::size_t>(i));
            if (name->m_nIndividualID == person) {
                name->SetGivenNames(given);
                name->SetState(STATE_CHANGED);
            }
        }
    }
    // The trigger aborts any update of an event row, which makes a save fail midway; inserted
    // events do not meet it.
    void Refuse(bool refuse) {
        ASSERT_TRUE(scratch.Execute(refuse ? "CREATE TRIGGER refuse BEFORE UPDATE ON Events "
                                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"
                                           : "DROP TRIGGER refuse"));
    }

    DateCheckOptions options;
    CDateCheckMemo memo;
    int nora = 0;
};

TEST_F(DateCheckMemoFamilyTest, GivesTheWholeFamilysTextAfterEveryKindOfChange) {
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The steps build on each other: each one acts on the family and memo left by those before it,
    // so their order is part of the test. An ASSERT in a step leaves only that step's function,
    // and the comparisons after it still run.
    const std::vector<Step> steps{
        {"nothing changed", [] {}},
        {"a child's birth moves", [&] { Birth(1002, L"1921"); }},
        {"a parent's birth moves", [&] { Birth(1000, L"1930"); }},
        {"a parent is renamed", [&] { Rename(1001, L"Evelyn"); }},
        {"saved", [&] { ASSERT_EQ(family->Save(nullptr), 1); }},
        {"a partner is added far apart",
         [&] {
             CPerson* added = family->CreatePerson(L"Nora", L"Neu", GENDER_FEMALE);
             // The identifier is kept for the later steps, which look the person up again by it.
             nora = added->m_nID;
             family->AddPartnerToPerson(P(1002), added, 0);
             // Carl's birth was moved to 1921 above, so the partners are 121 years apart.
             Birth(nora, L"1800");
         }},
        {"a save fails",
         [&] {
             // Adam's death already has row 4000, so saving the new date has to update it and
             // meets the trigger. The comparison that follows is made while the edit exists only
             // in memory.
             Refuse(true);
             Death(1000, L"1915");
             EXPECT_EQ(family->Save(nullptr), 0);
         }},
        {"the next save succeeds",
         [&] {
             Refuse(false);
             ASSERT_EQ(family->Save(nullptr), 1);
         }},
        {"a child is given to the new couple", [&] { family->AddChildToPerson(P(nora), P(1006), 0); }},
        {"the child's birth is before the mother's", [&] { Birth(1006, L"1790"); }},
        {"saved again", [&] { ASSERT_EQ(family->Save(nullptr), 1); }},
        {"a person is deleted", [&] { family->MarkPersonDeleted(P(1002)); }},
        {"the deletion is saved", [&] { ASSERT_EQ(family->Save(nullptr), 1); }},
        {"a death date is taken away",
         [&] {
             // The event is only marked as deleted and stays in the list until a save, so a check
             // has to pass over it by its state.
             CEventF* death = family->GetPersonEvent(EVENT_TYPE_DEATH, 1001);
             ASSERT_NE(death, nullptr);
             death->SetState(STATE_DELETED);
         }},
        {"reloaded", [&] { ASSERT_EQ(Open(), 1); }},
        {"after the reload a birth moves", [&] { Birth(1005, L"1925"); }},
        {"the settings change", [&] { options.ChildMax[DateCheckOptions::WOMAN] = 30; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // The first comparison makes the memo catch up by itself, before any checking ahead could
        // do the work for it.
        EXPECT_EQ(Memo(), Whole());
        // Checked ahead after the change, then run: still the same.
        memo.Advance(Records(), options, std::chrono::milliseconds(1000));
        EXPECT_EQ(Memo(), Whole());
    }
    // Two empty texts would be equal as well; this makes sure that there was something to report.
    EXPECT_NE(Whole(), L"");
    // Once everything is saved and checked, a run with nothing changed checks nobody again.
    ASSERT_EQ(family->Save(nullptr), 1);
    // The first run takes in whatever the save altered, so the second finds nothing to do and
    // LastChecked, which tells of the latest run, is 0.
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(Memo(), Whole());
    EXPECT_EQ(memo.LastChecked(), 0);
}

TEST_F(DateCheckMemoFamilyTest, ChangesBetweenStepsAheadAreCheckedAtTheRun) {
    memo.Forget();
    // Steps of no time check a few persons each; changes come in between.
    memo.Advance(Records(), options, std::chrono::milliseconds(0));
    // Adam's birth moves when some persons may already have been checked with the old date, so
    // results kept from the first step can be out of date.
    Birth(1000, L"1950");
    memo.Advance(Records(), options, std::chrono::milliseconds(0));
    ASSERT_EQ(family->Save(nullptr), 1);
    Rename(1005, L"Dorothea");
    // Advance returns true while persons remain to be checked, so the loop goes on until the memo
    // is complete.
    while (memo.Advance(Records(), options, std::chrono::milliseconds(0)))
        ;
    EXPECT_EQ(Memo(), Whole());
    // Dora is born in 1960, thirty years after her mother's death, so she is named in the text,
    // and it must be by the name given between the steps.
    EXPECT_NE(Whole().find(L"Dorothea"), std::wstring::npos);
}

} // namespace
