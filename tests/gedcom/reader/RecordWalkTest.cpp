/*
 * Checks how an import goes through the level 0 records of a file: header, submission, submitter,
 * attribute and other records, repeated xrefs and the progress shown on the way. Tests that need
 * their own header pass whole files to ImportBytes; the others use the standard header of
 * ImportLines. Results are read from the document, from the run's context, where the place form
 * and the reimport flag end up, and from the log, which has to name what was not stored.
 */
#include "tests/gedcom/reader/ReaderFixture.h"

#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "tests/support/RecordingUserInterface.h"

using namespace GEDCOMParser;
using Tags = std::vector<std::string>;

TEST(RecordWalk, HeaderFieldsPlaceFormAndReimportFlag) {
    const auto run =
        ImportBytes("0 HEAD\n"
                    "1 SOUR Tool\n2 VERS 3.1\n2 NAME The Tool\n2 CORP Maker\n3 ADDR Road 1\n3 FOO x\n"
                    "2 DATA db\n"
                    "1 DEST Other\n1 DATE 1 JAN 2020\n2 TIME 10:00\n1 SUBM @U1@\n1 FILE a.ged\n"
                    "1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n2 VERS 2\n1 LANG English\n"
                    "1 _REIMPORT TRUE\n1 PLAC\n2 FORM Town, County, Country\n2 FOO bar\n1 COPR me\n"
                    "0 TRLR\n");
    ASSERT_TRUE(run->read);
    const auto header = run->Document()->GetHeader();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GetSource(), L"Tool");
    EXPECT_EQ(header->GetVersion(), L"3.1");
    EXPECT_EQ(header->GetProductName(), L"The Tool");
    EXPECT_EQ(header->GetCorporation(), L"Maker");
    EXPECT_EQ(header->GetDestination(), L"Other");
    EXPECT_EQ(header->GetDateText(), L"1 JAN 2020");
    EXPECT_EQ(header->GetSubmitter(), L"@U1@");
    EXPECT_EQ(header->GetFile(), L"a.ged");
    EXPECT_EQ(header->GetGEDCOMVersion(), L"5.5.1");
    EXPECT_EQ(header->GetGEDCOMForm(), L"LINEAGE-LINKED");
    EXPECT_EQ(header->GetCharacterSet(), L"UTF-8");
    EXPECT_EQ(header->GetLanguage(), L"English");
    // The form comes from FORM below PLAC and is kept in the context; the other FORM, below GEDC,
    // fills the header's own field.
    EXPECT_EQ(run->context.GetPlaceForm(), L"Town, County, Country");
    EXPECT_EQ(run->context.GetImportOptions().reimport, 1);
    // In file order these are FOO below CORP, TIME below DATE, VERS below CHAR and FOO below PLAC.
    // VERS is known below SOUR and GEDC, so whether a tag is recognised depends on the line above
    // it.
    EXPECT_EQ(run->Unrecognized(), (Tags{"FOO", "TIME", "VERS", "FOO"}));
    EXPECT_EQ(run->Unfilled(), (Tags{"ADDR", "DATA", "COPR"}));
}

TEST(RecordWalk, ReimportFlagOnlyForExactTrue) {
    const auto run = ImportLines({"0 @I1@ INDI"});
    // The header written by ImportLines has no _REIMPORT line, which leaves the flag at 0.
    EXPECT_EQ(run->context.GetImportOptions().reimport, 0);
    const auto lower = ImportBytes("0 HEAD\n1 _REIMPORT true\n0 TRLR\n");
    EXPECT_EQ(lower->context.GetImportOptions().reimport, 0);
    // The header keeps the text as written, even where it does not set the flag.
    EXPECT_EQ(lower->Document()->GetHeader()->GetReimport(), L"true");
}

TEST(RecordWalk, HeaderNoteJoinsWithoutLeadingBlank) {
    const auto run = ImportBytes("0 HEAD\n1 NOTE first\n2 CONT second\n2 CONC third\n2 CONT\n2 CONT end\n"
                                 "1 NOTE more\n0 TRLR\n");
    // The parts are "first", "\nsecond", "third", "\n" and "\nend"; the second NOTE is then added
    // after a single blank. An empty CONT adds just its line feed, which gives the blank line
    // before "end".
    EXPECT_EQ(run->Document()->GetHeader()->GetNote(), L"first\nsecondthird\n\nend more");
}

TEST(RecordWalk, SecondHeaderAndSubmissionReplaceTheFirst) {
    const auto run = ImportBytes("0 HEAD\n1 SOUR A\n0 HEAD\n1 SOUR B\n"
                                 "0 @S1@ SUBN\n1 FAMF one\n0 @S2@ SUBN\n1 FAMF two\n1 RIN 7\n1 TEMP ABCD\n"
                                 "0 TRLR\n");
    // The last header wins, and so does the last submission below; no field of the earlier one is
    // checked to survive.
    EXPECT_EQ(run->Document()->GetHeader()->GetSource(), L"B");
    const auto submission = run->Document()->GetSubmission();
    EXPECT_EQ(submission->GetXRef(), L"@S2@");
    EXPECT_EQ(submission->GetFamilyFile(), L"two");
    EXPECT_EQ(submission->GetRecordId(), L"7");
    EXPECT_EQ(run->Unfilled(), (Tags{"TEMP"}));
}

TEST(RecordWalk, OtherRecordsAreReportedWhole) {
    const auto run = ImportLines(
        {"0 @R1@ REPO", "1 NAME Archive", "2 FOO x", "0 _PLAC x", "1 FOO y", "0 TRLR", "1 FOO z"});
    // A record that is not stored gets one entry for its top line. NAME and the FOO under it are
    // not listed by themselves.
    EXPECT_EQ(run->Unfilled(), (Tags{"REPO"}));
    // The input has three FOO lines but just one gets its own entry; the others are counted
    // through the entries of the lines above them, which ImportBytes needs for its totals to
    // match.
    EXPECT_EQ(run->Unrecognized(), (Tags{"_PLAC", "FOO"}));
    // The copy in the log keeps the lines below.
    EXPECT_EQ(run->Log().GetUnfilledTags()->front()->lines->Children().size(), 1u);
}

TEST(RecordWalk, SubmitterAndAttributeRecords) {
    const auto run = ImportLines({"0 @U1@ SUBM", "1 NAME Anna", "1 _ID 1003", "1 RIN 4", "1 LANG German",
                                  "1 CHAN", "2 DATE 5 MAR 2011", "0 @12@ _ATTR  line value ", "1 _IDTYPE 3",
                                  "1 _IDVALUE -7x", "1 _VALUE  v ", "1 _ID 99", "1 FOO bar"});
    const auto submitter = RecordOf(run->Document()->GetSubmitterRecords(), L"@U1@");
    ASSERT_TRUE(submitter);
    EXPECT_EQ(submitter->GetName(), L"Anna");
    EXPECT_EQ(submitter->GetID(), L"1003");
    EXPECT_EQ(submitter->GetRIN(), L"4");
    ASSERT_TRUE(submitter->GetChangeDate());
    EXPECT_EQ(submitter->GetChangeDate()->GetDateText(), L"5 MAR 2011");
    // The attribute record is filed under the xref without its "@" signs, so "@12@" is found as
    // "12"; the other maps keep the signs.
    const auto attribute = RecordOf(run->Document()->GetAttributeRecords(), L"12");
    ASSERT_TRUE(attribute);
    // Blanks around the value are cut off, here and for _VALUE below.
    EXPECT_EQ(attribute->GetLineValue(), L"line value");
    EXPECT_EQ(attribute->GetIdType(), 3);
    // The sign is kept and reading stops at the first character that is not a digit: "-7x" gives
    // -7.
    EXPECT_EQ(attribute->GetIdValue(), -7);
    EXPECT_EQ(attribute->GetValue(), L"v");
    EXPECT_EQ(attribute->GetID(), L"99");
    EXPECT_EQ(run->Unfilled(), (Tags{"LANG"}));
    // Not used, so not lost without a word.
    EXPECT_EQ(run->Unrecognized(), (Tags{"FOO"}));
}

TEST(RecordWalk, DuplicateXRefKeepsTheFirstRecordAndLogsTheOthers) {
    const auto run =
        ImportLines({"0 @I1@ INDI", "1 NAME First", "0 @I1@ INDI", "1 NAME Second", "0 @F1@ FAM",
                     "1 HUSB @I1@", "0 @F1@ FAM", "1 WIFE @I1@", "0 @N1@ NOTE a", "0 @N1@ NOTE b"});
    const auto individual = RecordOf(run->Document()->GetIndividualRecords(), L"@I1@");
    ASSERT_TRUE(individual);
    // The lines of the second @I1@ must not be merged into the first one, or "Second" could turn
    // up among its names.
    EXPECT_EQ(individual->GetPersonalNames()->front()->GetNameValue(), L"First");
    EXPECT_EQ(RecordOf(run->Document()->GetFamilyRecords(), L"@F1@")->GetHusband(), L"@I1@");
    // Each repeated record is logged by its top line, so its NAME or WIFE line does not appear
    // separately.
    EXPECT_EQ(run->Unrecognized(), (Tags{"INDI", "FAM", "NOTE"}));
    // One warning for each of the three repeated records, and no others.
    ASSERT_EQ(run->Log().GetWarnings()->size(), 3u);
    EXPECT_NE(run->Log().GetWarnings()->front()->Message().find(L"@I1@"), std::wstring::npos);
}

TEST(RecordWalk, ProgressMovesByTheRecordsLineNumbers) {
    // This has to exist before the import starts, since it collects the waits shown during the
    // run; it is not passed on anywhere.
    RecordingUserInterface ui;
    ImportBytes("0 HEAD\n1 CHAR UTF-8\n\n0 @I1@ INDI\n1 SEX M\n0 TRLR\n");
    ASSERT_EQ(ui.waits.size(), 1u);
    const auto& wait = ui.waits.front();
    // HEAD, the individual after the empty line, TRLR.
    const std::vector<int> firstPositions(wait.positions.begin(), wait.positions.begin() + 3);
    // Positions are line numbers of the file: the empty third line is counted, which puts the
    // individual at 4 and not at 3.
    EXPECT_EQ(firstPositions, (std::vector<int>{1, 4, 6}));
}
