// A save writes what changed, found through the change journal: the same edits saved once that
// way and once with every collection walked in full leave the same tables, and what was saved
// comes back when the family is opened again.

#include "model/attachments/CNote.h"
#include "model/attachments/CWitness.h"
#include "model/base/ChangeJournal.h"
#include "model/dates/CDate.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "platform/text/TextFields.h"
#include "tests/model/family/TemplateFamily.h"
#include "tests/support/RecordingUserInterface.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Persons: 1000 Adam and 1001 Eva, partners (2000) with the child 1002 Carl; 1003 Dora alone;
// 1004 a placeholder, partner of Eva (2002) with the child 1005 Emil. Adam has a birth and a
// death with dates, three notes and a witness of his birth; Eva a note; Dora a death.
constexpr std::string_view kFixture[] = {
    "INSERT INTO Individuals (individual_id, number, gender_id) VALUES (1000, 1, 1), (1001, 2, 2), "
    "(1002, 3, 1), (1003, 4, 2), (1004, 5, 1), (1005, 6, 1)",
    "INSERT INTO INDIVIDUAL_NAMES (name_id, individual_id, name_type_id, given_names, surname) VALUES "
    "(1000, 1000, 1, 'Adam', 'Berg'), (1001, 1001, 1, 'Eva', 'Tal'), (1002, 1002, 1, 'Carl', 'Berg'), "
    "(1003, 1003, 1, 'Dora', 'Feld'), (1004, 1004, 1, NULL, '? UNKNOWN PERSON'), "
    "(1005, 1005, 1, 'Emil', 'Tal'), (1010, 0, 1, 'Wilma', 'Zeuge')",
    "INSERT INTO Relationships (relationship_id, relationship_type_id, individual_from_id, "
    "individual_to_id, relationship_to_id, actual) VALUES (2000, 1, 1000, 1001, 0, 1), "
    "(2001, 2, 1002, 0, 2000, 0), (2002, 1, 1004, 1001, 0, 0), (2003, 2, 1005, 0, 2002, 0)",
    "INSERT INTO Dates (date_id, date_type_id, date_format_id, date_text, calendar_type_id) VALUES "
    "(3000, 1, 1, '1950', 1), (3001, 1, 1, '12.05.1920', 1), (3002, 1, 1, '1990', 1)",
    "INSERT INTO Events (event_id, referenced_object_id, referenced_object_type_id, event_type_id, "
    "date1_id, date2_id, address_id, submitter_id) VALUES (4000, 1000, 1, 13, 3000, 0, 0, 0), "
    "(4001, 1000, 1, 2, 3001, 0, 0, 0), (4002, 1003, 1, 13, 3002, 0, 0, 0)",
    "INSERT INTO Notes (note_id, note, referenced_object_id, referenced_object_type_id) VALUES "
    "(6000, 'A', 1000, 1), (6001, 'B', 1000, 1), (6002, 'C', 1000, 1), (6003, 'X', 1001, 1)",
    "INSERT INTO Witnesses (witness_id, referenced_object_id, referenced_object_type_id, name_id, "
    "gender_id) VALUES (7000, 4001, 3, 1010, 2)",
};

class SaveWritesChangesTest : public TemplateFamilyTest {
protected:
    using Edit = std::function<void(CFamily&)>;

    // A fresh family file of the fixture at the database's path.
    static void MakeFixture(const ScratchDatabase& database) {
        std::filesystem::copy_file(ExecutableFolder() / "Databases" / "velmora_template.mdb", database.Path(),
                                   std::filesystem::copy_options::overwrite_existing);
        for (const std::string_view statement : kFixture)
            ASSERT_TRUE(database.Execute(statement)) << statement;
    }

    int OpenAt(const ScratchDatabase& database) {
        m_open.CreateFamily();
        return family->OpenFamilyDatabase(database.WidePath(), 0, s_reference, 1, 1, nullptr);
    }

    // Opens the fixture at the database's path and runs the steps, each followed by a save
    // (walkAll: with every collection walked, as without a journal); closes the family.
    void EditAndSave(const ScratchDatabase& database, const std::vector<Edit>& steps, bool walkAll) {
        MakeFixture(database);
        ASSERT_EQ(OpenAt(database), 1);
        for (const Edit& step : steps) {
            step(*family);
            if (walkAll)
                ChangeJournal::WalkEverything();
            ASSERT_EQ(family->Save(nullptr), 1);
        }
        family.reset();
    }

    // Every row of every table but the moment it was written, sorted, as text.
    static std::string Tables(const ScratchDatabase& database) {
        std::string out;
        const std::string tables =
            database.QueryValue("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                                "WHERE type = 'table' ORDER BY name)");
        std::size_t from = 0;
        while (from < tables.size()) {
            std::size_t to = tables.find(' ', from);
            if (to == std::string::npos)
                to = tables.size();
            const std::string table = tables.substr(from, to - from);
            from = to + 1;
            const std::string columns = database.QueryValue(
                "SELECT group_concat('quote(\"' || name || '\")', \" || ',' || \") FROM pragma_table_info('" +
                table + "') WHERE name <> 'change_date'");
            out += table + ":\n" +
                   database.QueryValue("SELECT group_concat(r, char(10)) FROM (SELECT " + columns +
                                       " AS r FROM \"" + table + "\" ORDER BY r)") +
                   "\n";
        }
        return out;
    }

    ScratchDatabase walked{folder, "Walked.mdb"};
};

struct EditCase {
    const char* name;
    std::vector<std::function<void(CFamily&)>> steps;
    bool unedited = false;
};

std::vector<EditCase> EditCases() {
    const auto person = [](CFamily& f, int id) { return f.GetPersonByID(id); };
    return {
        {"a person added", {[](CFamily& f) { f.CreatePerson(L"Nora", L"Neu", GENDER_FEMALE); }}},
        {"a name changed",
         {[](CFamily& f) {
             CPersonNames* name = f.m_Names.GetByID(1002, true);
             name->SetGivenNames(L"Carlo");
             name->SetState(STATE_CHANGED);
         }}},
        {"a person with events, notes and a witness deleted",
         {[person](CFamily& f) { f.MarkPersonDeleted(person(f, 1000)); }}},
        {"a partnership and a child added",
         {[person](CFamily& f) {
             CRelationship* partnership = f.AddPartnerToPerson(person(f, 1003), person(f, 1002), 0);
             CPerson* child = f.CreatePerson(L"Ida", L"Berg", GENDER_FEMALE);
             f.AddChildToPartnership(partnership, child, 0);
         }}},
        {"a partnership with a placeholder removed",
         {[](CFamily& f) { f.RemovePartnershipWithAttachments(1004, 1001); }}},
        {"a child unlinked", {[](CFamily& f) { f.UnlinkChildFromParent(1000, 1002, GENDER_MALE); }}},
        {"dates changed and one given",
         {[person](CFamily& f) {
             f.SetPersonEvent(EVENT_TYPE_DEATH, person(f, 1003), L"1991", L"");
             f.SetPersonEvent(EVENT_TYPE_BIRTH, person(f, 1002), L"1955", L"Ulm");
         }}},
        {"a gender changed, then the person deleted in a later save",
         {[person](CFamily& f) { f.SetPersonGender(person(f, 1003), GENDER_UNKNOWN); },
          [person](CFamily& f) { f.MarkPersonDeleted(person(f, 1003)); }}},
        {"a person deleted, then one added",
         {[person](CFamily& f) { f.MarkPersonDeleted(person(f, 1002)); },
          [](CFamily& f) { f.CreatePerson(L"Carl", L"Berg", GENDER_MALE); }}},
        {"an edit of the person's working copies",
         {[person](CFamily& f) {
             CPerson* adam = person(f, 1000);
             f.FillLinkedObjectsForPerson(adam);
             // A note of the copies deleted, another changed, the death's date given anew.
             for (IFamilyObject* record : *adam->m_pNotes->GetArray()) {
                 auto* note = static_cast<CNote*>(record);
                 if (note->m_nID == 6000)
                     note->SetState(STATE_DELETED);
                 if (note->m_nID == 6001) {
                     note->SetText(L"B2");
                     note->SetState(STATE_CHANGED);
                 }
             }
             for (IFamilyObject* record : *adam->m_pEvents->GetArray()) {
                 auto* event = static_cast<CEventF*>(record);
                 if (event->m_nID == 4000) {
                     SetStringField(L"1951", &event->m_pszDateText);
                     event->date1_id = 0;
                     event->SetState(STATE_CHANGED);
                 }
             }
             f.UpdateLinkedObjectsForPerson(adam);
         }}},
        {"nothing changed, saved twice", {[](CFamily&) {}, [](CFamily&) {}}, true},
    };
}

TEST_F(SaveWritesChangesTest, SavesTheSameTablesAsAWalkOverEveryRecord) {
    // The fixture opened and saved without an edit: every edit leaves other tables.
    EditAndSave(walked, {[](CFamily&) {}}, true);
    const std::string unedited = Tables(walked);
    for (const EditCase& edit : EditCases()) {
        SCOPED_TRACE(edit.name);
        EditAndSave(walked, edit.steps, true);
        EditAndSave(scratch, edit.steps, false);
        if (HasFatalFailure())
            return;
        const std::string expected = Tables(walked);
        EXPECT_EQ(Tables(scratch), expected);
        EXPECT_EQ(expected == unedited, edit.unedited);

        // Opened again, the family holds what was saved, and a save of it changes nothing.
        ASSERT_EQ(OpenAt(scratch), 1);
        ASSERT_EQ(family->Save(nullptr), 1);
        family.reset();
        EXPECT_EQ(Tables(scratch), expected);
    }
}

TEST_F(SaveWritesChangesTest, AnUnchangedFamilysSaveWritesNothing) {
    MakeFixture(scratch);
    ASSERT_EQ(OpenAt(scratch), 1);
    family->SetPersonGender(P(1003), GENDER_UNKNOWN);
    ASSERT_EQ(family->Save(nullptr), 1);
    const std::string before = FileBytes();
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(FileBytes(), before);
    for (IFamilyGroup* group : {static_cast<IFamilyGroup*>(&family->m_Individuals),
                                static_cast<IFamilyGroup*>(&family->m_Names),
                                static_cast<IFamilyGroup*>(&family->m_Relationships),
                                static_cast<IFamilyGroup*>(&family->m_Events),
                                static_cast<IFamilyGroup*>(&family->m_Dates)})
        EXPECT_FALSE(group->HasPendingRecords());
}

// Records whose states were set where the journal cannot follow them by identifier: a record
// noted before the journal started over and added since, and a record added with the identifier
// of another (the collection then walks all of its records).
TEST_F(SaveWritesChangesTest, RecordsTheJournalCannotNameAreStillWritten) {
    MakeFixture(scratch);
    ASSERT_EQ(OpenAt(scratch), 1);
    auto* made = new CNote(0);
    made->SetText(L"late");
    made->SetObject(OBJECT_PERSON, 1001);
    made->SetState(STATE_NEW);
    ChangeJournal::ForgetAll();
    family->m_Notes.Add(made);
    const int madeID = made->m_nID;
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT note FROM Notes WHERE note_id = " + std::to_string(madeID)), "late");

    // A second record of identifier 6003 shadows the first in the look-up; the first changes.
    CNote* first = family->m_Notes.GetByID(6003, true);
    auto* shadow = new CNote(0);
    shadow->CopyFrom(first);
    family->m_Notes.Add(shadow);
    first->SetText(L"Y");
    first->SetState(STATE_CHANGED);
    ASSERT_EQ(family->Save(nullptr), 1);
    EXPECT_EQ(scratch.QueryValue("SELECT note FROM Notes WHERE note_id = 6003"), "Y");
}

// The link-integrity pass moves the bar one step a record of the collections it walks; the
// window is told in batches, and the bar ends where single steps would have put it.
TEST_F(SaveWritesChangesTest, TheLinkPassEndsTheBarWhereOneStepARecordWould) {
    MakeFixture(scratch);
    ASSERT_EQ(OpenAt(scratch), 1);
    // Enough records for several batches.
    for (int i = 0; i < 700; ++i)
        family->CreatePerson(L"Kim", L"Viel", GENDER_FEMALE);
    CFamily& f = *family;
    const int steps = f.m_Names.GetCount() + f.m_Individuals.GetCount() + f.m_Events.GetCount() +
                      f.m_Relationships.GetCount() + f.m_Addresses.GetCount() + f.m_Witnesses.GetCount() +
                      f.m_Submitters.GetCount() + f.m_Attributes.GetCount() + f.m_Multimedia.GetCount() +
                      f.m_Notes.GetCount() + f.m_Sources.GetCount();
    RecordingUserInterface ui;
    std::unique_ptr<IWaitWindow> wait = ui.CreateWaitWindow();
    f.SynchronizeFamilyObjects(1, wait.get());
    ASSERT_EQ(ui.waits.size(), 1U);
    const std::vector<int>& positions = ui.waits[0].positions;
    ASSERT_GE(positions.size(), 3U);
    EXPECT_EQ(positions.back(), steps);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_GT(ui.pumps, 0);
}

} // namespace
