#include <gtest/gtest.h>

#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IdGenerator.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "tests/gedcom/model/RecordingVisitor.h"

#include <sstream>

using namespace GEDCOMParser;

namespace {

std::vector<std::wstring> Keys(const RecordMapPtr<IndividualRecord>& records) {
    std::vector<std::wstring> keys;
    for (const auto& [xref, record] : *records)
        keys.push_back(xref);
    return keys;
}

} // namespace

TEST(IdGenerator, CountsFromOneAndSkipsUsedXRefsWithoutRegardToCase) {
    IdGenerator generator;
    EXPECT_EQ(generator.GenerateXRef(), L"@1@");
    generator.AddUsedXRef(L"@2@");
    EXPECT_EQ(generator.GenerateXRef(), L"@3@");

    IdGenerator other;
    other.AddUsedXRef(L"@1@");
    other.AddUsedXRef(L"@2@");
    EXPECT_EQ(other.GenerateXRef(), L"@3@");
    EXPECT_TRUE(other.IsUsedXRef(L"@1@"));

    // Xrefs differ from candidates in case only where letters are involved; a used xref in
    // small letters still counts as the same xref.
    IdGenerator letters;
    letters.AddUsedXRef(L"@i1@");
    EXPECT_TRUE(letters.IsUsedXRef(L"@I1@"));

    // Letters beyond ASCII: the same letter in either case is one xref, other characters never
    // stand for each other, however their bytes look.
    IdGenerator wide;
    wide.AddUsedXRef(L"@\u00e9@");
    wide.AddUsedXRef(L"@\u0101\u4e2d@");
    EXPECT_TRUE(wide.IsUsedXRef(L"@\u00c9@"));
    EXPECT_TRUE(wide.IsUsedXRef(L"@\u0101\u4e2d@"));
    EXPECT_FALSE(wide.IsUsedXRef(L"@\u0100\u4e2d@"));
    EXPECT_FALSE(wide.IsUsedXRef(L"@\u00e8@"));
    EXPECT_FALSE(wide.IsUsedXRef(L"@\u00ff\u00e9@"));
    EXPECT_FALSE(wide.IsUsedXRef(std::wstring(L"@") + wchar_t(0xE9) + wchar_t(0)));
}

// Thousands of xrefs, reserved with room made for part of them and the rest grown into, wide
// and as UTF-8: every one is found afterwards, and the numbers handed out pass over all of them.
TEST(IdGenerator, ManyXRefsAreAllFoundAfterTheTableGrows) {
    IdGenerator generator;
    generator.MakeRoom(100);
    for (int n = 1; n <= 5000; ++n) {
        if (n % 3 == 0)
            generator.Reserve(std::string("@") + std::to_string(n) + "@");
        else
            generator.AddUsedXRef(L"@" + std::to_wstring(n) + L"@");
        generator.Reserve(std::string("@i") + std::to_string(n) + "\xC3\xA9@");
    }
    for (int n = 1; n <= 5000; ++n) {
        ASSERT_TRUE(generator.IsUsedXRef(L"@" + std::to_wstring(n) + L"@")) << n;
        ASSERT_TRUE(generator.IsUsedXRef(L"@I" + std::to_wstring(n) + L"\u00C9@")) << n;
    }
    EXPECT_FALSE(generator.IsUsedXRef(L"@I5001\u00C9@"));
    EXPECT_EQ(generator.GenerateXRef(), L"@5001@");
}

TEST(LineageLinkageGedcom, OneGeneratorServesEveryRecordKind) {
    LineageLinkageGedcom document;
    EXPECT_FALSE(document.GetIdGenerator());
    auto family = document.AddFamilyRecord(std::make_shared<FamilyRecord>());
    auto individual = document.AddIndividualRecord(std::make_shared<IndividualRecord>());
    auto note = document.AddNoteRecord();
    EXPECT_EQ(family->GetXRef(), L"@1@");
    EXPECT_EQ(individual->GetXRef(), L"@2@");
    EXPECT_EQ(note->GetXRef(), L"@3@");
    EXPECT_EQ(document.GetFamilyRecords()->at(L"@1@"), family);
    EXPECT_EQ(document.GetIndividualRecords()->at(L"@2@"), individual);
    EXPECT_EQ(document.GetNoteRecords()->at(L"@3@"), note);
}

TEST(LineageLinkageGedcom, GeneratedXRefsAvoidTheFilesOwn) {
    LineageLinkageGedcom document;
    document.AddIndividualRecord(std::make_shared<IndividualRecord>(L"@1@"));
    document.AddSourceRecord(std::make_shared<SourceRecord>(L"@2@"));
    auto added = document.AddIndividualRecord(std::make_shared<IndividualRecord>());
    EXPECT_EQ(added->GetXRef(), L"@3@");
}

// Once the reading has let the generator go, a record added without xref still takes one that
// no filed record of any kind has, and replaces none.
TEST(LineageLinkageGedcom, GeneratedXRefsAvoidTheFilesOwnAfterTheGeneratorWasReleased) {
    LineageLinkageGedcom document;
    document.AddIndividualRecord(std::make_shared<IndividualRecord>(L"@1@"));
    document.AddSourceRecord(std::make_shared<SourceRecord>(L"@2@"));
    document.AddNoteRecord(std::make_shared<NoteRecord>(L"@3@"));
    const auto attribute = document.AddAttributeRecord(std::make_shared<AttributeRecord>(L"7"));
    document.ReleaseIdGenerator();
    EXPECT_FALSE(document.GetIdGenerator());
    auto added = document.AddIndividualRecord(std::make_shared<IndividualRecord>());
    EXPECT_EQ(added->GetXRef(), L"@4@");
    EXPECT_EQ(document.GetIndividualRecords()->size(), 2u);
    EXPECT_EQ(document.GetSourceRecords()->size(), 1u);
    EXPECT_EQ(document.GetNoteRecords()->size(), 1u);
    EXPECT_TRUE(document.GetIdGenerator()->IsUsedXRef(L"@3@"));
    // The made-again generator knows every filed record's xref, as the first one did.
    EXPECT_TRUE(document.GetIdGenerator()->IsUsedXRef(attribute->GetXRef()));
}

TEST(LineageLinkageGedcom, DuplicateXRefReplacesTheEarlierRecord) {
    LineageLinkageGedcom document;
    auto first = std::make_shared<IndividualRecord>(L"@I1@");
    auto second = std::make_shared<IndividualRecord>(L"@I1@");
    document.AddIndividualRecord(first);
    EXPECT_EQ(document.AddIndividualRecord(second), second);
    ASSERT_EQ(document.GetIndividualRecords()->size(), 1u);
    EXPECT_EQ(document.GetIndividualRecords()->at(L"@I1@"), second);
    EXPECT_TRUE(document.GetIdGenerator()->IsUsedXRef(L"@i1@"));
}

// The reader's form: the first record under an xref stays, a later one of the same kind is
// refused and files nothing, while the other add operations hold as they are.
TEST(LineageLinkageGedcom, AddRecordIfNewKeepsTheFirstRecordOfAKindUnderAnXRef) {
    LineageLinkageGedcom document;
    auto first = std::make_shared<IndividualRecord>(L"@X1@");
    EXPECT_EQ(document.AddRecordIfNew(first), first);
    EXPECT_EQ(document.AddRecordIfNew(std::make_shared<IndividualRecord>(L"@X1@")), nullptr);
    EXPECT_EQ(document.AddRecordIfNew(first), nullptr);
    ASSERT_EQ(document.GetIndividualRecords()->size(), 1u);
    EXPECT_EQ(document.GetIndividualRecords()->at(L"@X1@"), first);
    // Another kind, another case: a record of its own.
    auto note = std::make_shared<NoteRecord>(L"@X1@");
    EXPECT_EQ(document.AddRecordIfNew(note), note);
    auto lower = std::make_shared<IndividualRecord>(L"@x1@");
    EXPECT_EQ(document.AddRecordIfNew(lower), lower);
    EXPECT_EQ(document.GetIndividualRecords()->size(), 2u);
    EXPECT_TRUE(document.GetIdGenerator()->IsUsedXRef(L"@X1@"));
    // Without an xref the generator gives one, as AddIndividualRecord does.
    auto unnamed = document.AddRecordIfNew(std::make_shared<IndividualRecord>());
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->GetXRef(), L"@1@");
    // A file record claiming that made-up xref moves the other record aside.
    auto claiming = std::make_shared<SourceRecord>(L"@1@");
    EXPECT_EQ(document.AddRecordIfNew(claiming), claiming);
    EXPECT_EQ(unnamed->GetXRef(), L"@2@");
    EXPECT_EQ(document.GetIndividualRecords()->at(L"@2@"), unnamed);
    EXPECT_EQ(document.GetIndividualRecords()->count(L"@1@"), 0u);
    EXPECT_EQ(document.GetSourceRecords()->at(L"@1@"), claiming);
}

// A record without xref comes before a record of the file that carries the xref the generator
// made up: the file's record takes its own xref, the other one moves on, and both stay.
TEST(LineageLinkageGedcom, FileRecordClaimingAGeneratedXRefMovesTheGeneratedOneAside) {
    LineageLinkageGedcom document;
    auto unnamed = document.AddIndividualRecord(std::make_shared<IndividualRecord>());
    ASSERT_EQ(unnamed->GetXRef(), L"@1@");
    auto family = document.AddFamilyRecord(std::make_shared<FamilyRecord>());
    ASSERT_EQ(family->GetXRef(), L"@2@");

    auto fromFile = std::make_shared<IndividualRecord>(L"@1@");
    document.AddIndividualRecord(fromFile);
    // Another kind claiming a generated xref moves that record too: xrefs are unique in a file.
    auto noteFromFile = std::make_shared<NoteRecord>(L"@2@");
    document.AddNoteRecord(noteFromFile);

    const auto& individuals = *document.GetIndividualRecords();
    ASSERT_EQ(individuals.size(), 2u);
    EXPECT_EQ(individuals.at(L"@1@"), fromFile);
    EXPECT_EQ(unnamed->GetXRef(), L"@3@");
    EXPECT_EQ(individuals.at(L"@3@"), unnamed);
    EXPECT_EQ(family->GetXRef(), L"@4@");
    EXPECT_EQ(document.GetFamilyRecords()->at(L"@4@"), family);
    EXPECT_EQ(document.GetNoteRecords()->at(L"@2@"), noteFromFile);

    // Filing the moved record again keeps it where it is.
    document.AddIndividualRecord(unnamed);
    EXPECT_EQ(unnamed->GetXRef(), L"@3@");
    EXPECT_EQ(document.GetIndividualRecords()->size(), 2u);
}

TEST(LineageLinkageGedcom, RecordsAreWalkedInOrdinalXRefOrder) {
    LineageLinkageGedcom document;
    for (const wchar_t* xref : {L"@I2@", L"@I10@", L"@i1@", L"@I1@"})
        document.AddIndividualRecord(std::make_shared<IndividualRecord>(xref));
    EXPECT_EQ(Keys(document.GetIndividualRecords()),
              (std::vector<std::wstring>{L"@I10@", L"@I1@", L"@I2@", L"@i1@"}));
}

TEST(LineageLinkageGedcom, ManyRecordsWithoutXRefGetDistinctXRefs) {
    LineageLinkageGedcom document;
    // The file's own records hold every other number the generator would try.
    for (int i = 2; i <= 4000; i += 2)
        document.AddIndividualRecord(std::make_shared<IndividualRecord>(L"@" + std::to_wstring(i) + L"@"));
    for (int i = 0; i < 2000; ++i)
        document.AddIndividualRecord();
    EXPECT_EQ(document.GetIndividualRecords()->size(), 4000u);
}

TEST(LineageLinkageGedcom, SetHeaderAndSubmissionGiveOrMake) {
    LineageLinkageGedcom document;
    EXPECT_FALSE(document.GetHeader());
    auto first = document.SetHeader();
    ASSERT_TRUE(first);
    std::weak_ptr<Header> released = first;
    first.reset();
    auto second = document.SetHeader();
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(document.GetHeader(), second);

    auto submission = std::make_shared<Submission>();
    EXPECT_EQ(document.SetSubmission(submission), submission);
    EXPECT_EQ(document.GetSubmission(), submission);
}

TEST(LineageLinkageGedcom, AcceptPassesWindowStreamAndCodePage) {
    LineageLinkageGedcom document;
    RecordingVisitor plain;
    document.Accept(&plain);
    ASSERT_EQ(plain.visits, std::vector<std::string>{"Document"});
    EXPECT_EQ(plain.elements[0], &document);
    EXPECT_EQ(plain.codePage, 65001);
    EXPECT_EQ(plain.progress, nullptr);
    EXPECT_EQ(plain.out, nullptr);

    std::ostringstream stream;
    RecordingVisitor full;
    document.Accept(&full, nullptr, &stream, 1252);
    EXPECT_EQ(full.out, &stream);
    EXPECT_EQ(full.codePage, 1252);
}

TEST(LineageLinkageGedcom, AttributeRecordsAreFiledByNumber) {
    LineageLinkageGedcom document;
    document.AddAttributeRecord(std::make_shared<AttributeRecord>(L"12"));
    document.AddAttributeRecord(std::make_shared<AttributeRecord>(L"@7@"));
    const auto& attributes = *document.GetAttributeRecords();
    EXPECT_EQ(attributes.size(), 2u);
    EXPECT_TRUE(attributes.contains(L"12"));
    EXPECT_TRUE(attributes.contains(L"0"));
    EXPECT_TRUE(document.GetRepositoryRecords()->empty());
}

TEST(LineageLinkageGedcom, DocumentReleasesEverythingOnlyItHolds) {
    std::weak_ptr<IndividualRecord> individual;
    std::weak_ptr<SubmitterRecord> submitter;
    {
        LineageLinkageGedcom document;
        individual = document.AddIndividualRecord();
        submitter = document.AddSubmitterRecord();
        EXPECT_FALSE(individual.expired());
    }
    EXPECT_TRUE(individual.expired());
    EXPECT_TRUE(submitter.expired());
}

TEST(GEDCOMFactory, ReplacingTheGlobalFactoryKeepsItUsable) {
    CreateGEDCOMFactory();
    auto first = GetGEDCOMFactory();
    CreateGEDCOMFactory();
    auto second = GetGEDCOMFactory();
    EXPECT_NE(first, second);
    auto record = second->CreateIndividualRecord(L"@I5@");
    EXPECT_EQ(record->GetXRef(), L"@I5@");
}

// Freed note records keep their places and identifiers; a record filed again under an xref, and
// freed in turn, wins over the one it replaced.
TEST(LineageLinkageGedcom, FreedNoteRecordsKeepTheirIdentifiers) {
    LineageLinkageGedcom document;
    const auto note = [&document](const wchar_t* xref, int id) {
        auto record = std::make_shared<NoteRecord>(xref);
        record->SetIDNumber(id);
        document.AddNoteRecord(record);
    };
    note(L"@N2@", 1002);
    note(L"@N10@", 1010);
    note(L"@N1@", 1001);
    document.ReleaseNoteRecords();
    EXPECT_EQ(document.GetNoteRecords()->size(), 3u);
    EXPECT_EQ(document.GetNoteRecords()->at(L"@N2@"), nullptr);
    EXPECT_EQ(document.NoteRecordID(L"@N1@"), 1001);
    EXPECT_EQ(document.NoteRecordID(L"@N2@"), 1002);
    EXPECT_EQ(document.NoteRecordID(L"@N10@"), 1010);
    EXPECT_EQ(document.NoteRecordID(L"@N3@"), std::nullopt);

    note(L"@N2@", 2002);
    note(L"@N0@", 2000);
    EXPECT_EQ(document.NoteRecordID(L"@N2@"), 2002);
    document.ReleaseNoteRecords();
    EXPECT_EQ(document.NoteRecordID(L"@N2@"), 2002);
    EXPECT_EQ(document.NoteRecordID(L"@N0@"), 2000);
    EXPECT_EQ(document.NoteRecordID(L"@N10@"), 1010);
    EXPECT_EQ(document.GetNoteRecords()->size(), 4u);
}
