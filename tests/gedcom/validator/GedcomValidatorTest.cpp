/*
 * Builds small GEDCOM documents in memory, most with chosen faults, runs GedcomValidator over them
 * and compares the logged warnings with an exact list. Validation pairs a document with a log, and
 * its Run makes the validator, checks the document and hands the log to Codes, which turns message
 * texts back into codes. The lists are compared in order, so they also fix the order in which the
 * validator goes through the records. The last test checks a CFamily instead, through
 * CheckFamilyDatabase.
 */
#include "gedcom/validator/GedcomValidator.h"

#include "gedcom/log/GedcomLog.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/persons/CRelationship.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

using namespace GEDCOMParser;

namespace {

// The warning codes a log holds, in order, read back from their texts.
std::vector<int> Codes(const GedcomLog& log) {
    std::vector<int> codes;
    // Each entry is matched by its full text against the texts of the codes in turn, and the first
    // match counts. An entry that matches none is left out of the result, so the texts have to
    // differ and must not contain inserted values.
    for (const auto& entry : *log.GetWarnings()) {
        for (int code = 0; code < kGedcomWarningCount; ++code) {
            if (entry->Message() == LoadGedcomText(GedcomWarningTextId(code))) {
                codes.push_back(code);
                break;
            }
        }
    }
    return codes;
}

struct Validation {
    std::shared_ptr<LineageLinkageGedcom> document = std::make_shared<LineageLinkageGedcom>();
    // Level 1 keeps the single entries that Codes reads. A test that wants another level replaces
    // the log before it calls Run.
    std::shared_ptr<GedcomLog> log = std::make_shared<GedcomLog>(1);

    std::vector<int> Run(IWaitWindow* progress = nullptr, const std::wstring& folder = std::wstring()) {
        GedcomValidator validator(document, log, nullptr);
        // The folder has to be known before the check, because relative media paths are looked up
        // in it.
        validator.SetFileFolder(folder);
        validator.CheckGEDCOMFormat(progress);
        return Codes(*log);
    }
};

// Values the header check accepts. A test fills them in first and then spoils single fields, so
// that a warning can come only from what it changed.
void FillValidHeader(Header& header) {
    header.SetSource(L"Velmora 8");
    header.SetDestination(L"ANSTFILE");
    header.SetGEDCOMVersion(L"5.5.1");
    header.SetGEDCOMForm(L"LINEAGE-LINKED");
    header.SetCharacterSet(L"UTF-8");
}

} // namespace

TEST(GedcomValidator, HeaderAndSubmissionFields) {
    Validation v;
    FillValidHeader(*v.document->SetHeader());
    auto submission = v.document->SetSubmission();
    submission->SetOrdinanceProcessFlag(L"yes");
    EXPECT_TRUE(v.Run().empty());

    // A second document with its own log, so the clean run before cannot mix with this one.
    Validation bad;
    auto header = bad.document->SetHeader();
    FillValidHeader(*header);
    header->SetDestination(L"");
    header->SetGEDCOMForm(L"LINEAGE");
    header->SetLanguage(std::wstring(16, L'x'));
    auto badSubmission = bad.document->SetSubmission();
    badSubmission->SetTemple(L"AB");
    badSubmission->SetOrdinanceProcessFlag(L"maybe");
    badSubmission->SetAncestorGenerations(L"12345");
    // The ancestor warning comes before the ordinance one although the fields were set the other
    // way round: the order is the validator's own.
    EXPECT_EQ(bad.Run(),
              (std::vector<int>{GW_HEADER_DESTINATION, GW_HEADER_GEDCOM_FORM, GW_HEADER_LANGUAGE,
                                GW_SUBMISSION_TEMPLE, GW_SUBMISSION_ANCESTORS, GW_SUBMISSION_ORDINANCE}));
}

TEST(GedcomValidator, IndividualAndFamilyFields) {
    Validation v;
    auto person = v.document->AddIndividualRecord(std::make_shared<IndividualRecord>(L"@I1@"));
    auto name = person->AddPersonalName();
    name->SetNameValue(L"");
    name->SetType(L"aka");
    person->SetSex(L"X");
    auto link = person->AddChildToFamilyLink();
    link->SetFamily(L"@F1@");
    link->SetPedigree(L"natural");
    // A bare year is not accepted as a change date and draws GW_INDIVIDUAL_CHANGE_DATE.
    person->SetChangeDate()->SetDate(L"1900");
    auto occupation = person->AddIndividualAttribute();
    occupation->SetTypeCode(8);
    // The value has a blank line and a line of 91 characters, but the attribute draws only one
    // warning.
    occupation->SetValue(L"Farmer\n\n" + std::wstring(91, L'x'));
    auto ssn = person->AddIndividualAttribute();
    ssn->SetTypeCode(12);
    ssn->SetValue(L"12345678");
    auto residence = person->AddIndividualAttribute();
    residence->SetTypeCode(11);
    // Even 500 characters of residence text draw no warning, so the length check of the occupation
    // does not apply here.
    residence->SetValue(std::wstring(500, L'x'));
    auto birth = person->AddIndividualEvent();
    auto detail = birth->SetEvent(std::make_shared<Event>());
    detail->SetDate(L"190");
    // The association gets a relation but no reference to a person, which draws
    // GW_ASSOCIATION_XREF.
    detail->AddAssociation()->SetRelation(L"Zeuge");
    // Two lines of 59 characters, 119 with the line break, pass. Only the e-mail address set next
    // is reported for this address.
    detail->SetAddress()->SetAddress(std::wstring(59, L'a') + L"\n" + std::wstring(59, L'b'));
    detail->GetAddress()->SetEmail(L"a@b");

    auto family = v.document->AddFamilyRecord(std::make_shared<FamilyRecord>(L"@F1@"));
    family->SetNumberOfChildren(L"1000");
    family->AddChild(SChild{std::wstring(23, L'c'), L"", L"", L"", L""});
    family->AddFamilyEvent()->SetEvent(std::make_shared<Event>())->SetCause(std::wstring(91, L'c'));

    // The family's warnings come first although the person was added first. Within the birth
    // event, the association and the address are reported before the date.
    EXPECT_EQ(v.Run(),
              (std::vector<int>{GW_FAMILY_CHILD_COUNT, GW_FAMILY_CHILD, GW_EVENT_CAUSE, GW_INDIVIDUAL_NAME,
                                GW_INDIVIDUAL_NAME_TYPE, GW_INDIVIDUAL_SEX, GW_INDIVIDUAL_CHANGE_DATE,
                                GW_INDIVIDUAL_PEDIGREE, GW_ASSOCIATION_XREF, GW_ADDRESS_EMAIL, GW_DATE,
                                GW_ATTRIBUTE_OCCUPATION, GW_ATTRIBUTE_SOCIAL_SECURITY}));
}

TEST(GedcomValidator, MultimediaFormatsTypesAndFiles) {
    ScratchFolder folder;
    folder.WriteFile("photo.jpg", "x");
    // Opening a pipe for reading blocks until a writer appears, so a check that opened the file
    // would hang the test. The pipe has to be turned down by its type and is listed as missing.
    ASSERT_EQ(::mkfifo((folder / "pipe.jpg").c_str(), 0600), 0);
    Validation v;
    auto record = v.document->AddMultimediaRecord(std::make_shared<MultimediaRecord>(L"@M1@"));
    auto add = [&](const wchar_t* file, const wchar_t* format, const wchar_t* medium) {
        auto link = record->AddMultimediaLink();
        link->SetFile(file);
        link->SetFormat(format);
        link->SetMedium(medium);
    };
    add(L"photo.jpg", L"JPG", L"photo");          // relative to the folder, a regular file
    add(L"pipe.jpg", L"JPEG", L"PHOTO");          // never opened
    add(L"sub\\missing.gif", L"GIF", L"picture"); // backslashes as written on other systems
    add(L"", L"", L"");
    EXPECT_EQ(v.Run(nullptr, folder.Path().wstring()),
              (std::vector<int>{GW_MULTIMEDIA_FORMAT, GW_MULTIMEDIA_TYPE, GW_MULTIMEDIA_FORMAT}));
    // Missing files are kept in a list apart from the warnings. The names stay as the document
    // wrote them, without the folder and with their backslashes, and the link with an empty file
    // name is not listed.
    std::vector<std::wstring> missing;
    for (const auto& entry : *v.log->GetMissingFiles())
        missing.push_back(entry->Message());
    EXPECT_EQ(missing, (std::vector<std::wstring>{L"pipe.jpg", L"sub\\missing.gif"}));
}

TEST(GedcomValidator, RecordsNotesSourcesAndSubmitters) {
    Validation v;
    // The note has no text and draws GW_NOTE_TEXT.
    v.document->AddNoteRecord(std::make_shared<NoteRecord>(L"@N1@"));
    auto source = v.document->AddSourceRecord(std::make_shared<SourceRecord>(L"@S1@"));
    source->SetAbbreviation(std::wstring(61, L's'));
    // The empty agency draws no warning; the source is reported only for its abbreviation of 61
    // characters.
    source->SetData()->SetAgency(L"");
    auto submitter = v.document->AddSubmitterRecord(std::make_shared<SubmitterRecord>(L"@U1@"));
    submitter->SetAddress()->SetPostalCode(std::wstring(11, L'1'));
    // The submitter is checked first although it was added last, and its address goes through the
    // same postal code check as other addresses, where 11 characters are too many.
    EXPECT_EQ(v.Run(), (std::vector<int>{GW_SUBMITTER_NAME, GW_ADDRESS_POSTAL_CODE, GW_NOTE_TEXT,
                                         GW_SOURCE_SHORT_TITLE}));
}

TEST(GedcomValidator, ShortLogRecordsNothingAndProgressStepsPerRecord) {
    RecordingUserInterface ui;
    Validation v;
    // Has to be replaced before Run, which hands the log to the validator. At level 0 the warnings
    // are counted but no entries are kept: Codes finds none while the count is 2.
    v.log = std::make_shared<GedcomLog>(0);
    v.document->AddNoteRecord(std::make_shared<NoteRecord>(L"@N1@"));
    v.document->AddIndividualRecord(std::make_shared<IndividualRecord>(L"@I1@"))->SetSex(L"Q");
    IWaitWindow* wait = ShowWaitDialog();
    EXPECT_TRUE(v.Run(wait).empty());
    EXPECT_EQ(v.log->GetWarningCount(), 2);
    ASSERT_EQ(ui.waits.size(), 1u);
    // The range is the number of records, one note and one individual, and the position moves on
    // by one for each.
    EXPECT_EQ(ui.waits.front().rangeMax, 2);
    EXPECT_EQ(ui.waits.front().positions, (std::vector<int>{1, 2}));
    CloseWaitDialog();
}

TEST(GedcomValidator, FamilyDatabaseLinksAndNames) {
    CFamily family;
    // Returns the person after adding it to the family, so a caller can still mark it as deleted.
    auto addPerson = [&](int id, const wchar_t* given, const wchar_t* surname, bool unknown) {
        auto* person = new CPerson();
        person->SetID(id);
        person->m_bUnknownPerson = unknown ? 1 : 0;
        auto* name = new CPersonNames();
        name->SetID(id);
        name->SetGivenNames(given);
        name->SetSurname(surname);
        person->m_Names.Add(name);
        family.m_Individuals.Add(person);
        return person;
    };
    // One name part is enough, so Anna without a surname passes. Of the three persons with no name
    // at all only 1002 is reported: 1003 is marked as unknown and 1004 is deleted.
    addPerson(1001, L"Anna", L"", false);
    addPerson(1002, L"", L"", false);
    addPerson(1003, L"", L"", true);
    addPerson(1004, L"", L"", false)->SetState(STATE_DELETED);
    auto addRelationship = [&](int id, int type, int from, int to, int partnership) {
        auto* relationship = new CRelationship();
        relationship->SetID(id);
        relationship->m_nRelationshipType = type;
        relationship->m_nIndividualFrom = from;
        relationship->m_nIndividualTo = to;
        // A child relationship names its partnership by id here, as 1103 does with 1101;
        // partnerships pass 0.
        relationship->m_nRelationshipTo = partnership;
        family.m_Relationships.Add(relationship);
        return relationship;
    };
    addRelationship(1101, RELATIONSHIP_PARTNERSHIP, 1001, 1002, 0);
    addRelationship(1102, RELATIONSHIP_PARTNERSHIP, 1001, 1004, 0); // partner deleted
    addRelationship(1103, RELATIONSHIP_CHILD, 1002, 0, 1101);
    addRelationship(1104, RELATIONSHIP_CHILD, 1002, 0, 1999); // no such partnership
    // Points to a person who does not exist, but a deleted relationship is skipped and draws
    // nothing.
    addRelationship(1105, RELATIONSHIP_PARTNERSHIP, 1001, 1999, 0)->SetState(STATE_DELETED);
    // One known event type; an event of another type, a deleted one of another type.
    WritableEventTypes().push_back(new CEventType(1, L"Birth", L"BIRT"));
    auto addEvent = [&](int id, int type) {
        auto* event = new CEventF();
        event->SetID(id);
        event->event_type_id = type;
        family.m_Events.Add(event);
        return event;
    };
    addEvent(1201, 1);
    // Type 77 is not in the list of event types and is reported. Type 78 is not there either, but
    // its event is deleted.
    addEvent(1202, 77);
    addEvent(1203, 78)->SetState(STATE_DELETED);
    auto log = std::make_shared<GedcomLog>(1);
    // The document is empty, so the warnings can come only from the family.
    GedcomValidator validator(std::make_shared<LineageLinkageGedcom>(), log, &family);
    validator.CheckFamilyDatabase();
    // The event types are shared by the whole program. They are freed only after the check, which
    // looks them up, and before other tests could find them.
    FreeEventTypes();
    EXPECT_EQ(Codes(*log), (std::vector<int>{GW_FAMILY_PARTNER_MISSING, GW_FAMILY_CHILD_WITHOUT_FAMILY,
                                             GW_INDIVIDUAL_EMPTY_NAME, GW_EVENT_TYPE_ID}));
}
