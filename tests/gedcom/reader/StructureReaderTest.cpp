/*
 * Checks the structures that hang below a record: notes, source citations, multimedia links and
 * change dates. A structure either points to a record by its xref or carries its content inline.
 * Inline content is turned into a new record with a generated xref, and the structure then points
 * to that. The tests therefore follow two steps, first the reference on the individual and then
 * the record in the document's map. ReadIndividual does the import for all of them and leaves the
 * run with the caller for the log checks.
 */
#include "tests/gedcom/reader/ReaderFixture.h"

#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"

using namespace GEDCOMParser;
using Tags = std::vector<std::string>;

namespace {

// Imports the lines below an individual @I1@ and returns that record. Since the lines are simply
// appended, a line at level 0 among them ends the individual and starts a further record. The run
// is handed back through the reference; a second call replaces the previous run, so its log and
// document must be looked at before.
std::shared_ptr<IndividualRecord> ReadIndividual(const std::vector<std::string>& lines,
                                                 std::unique_ptr<ImportRun>& run,
                                                 const std::string& version = "5.5.1") {
    std::vector<std::string> all{"0 @I1@ INDI"};
    all.insert(all.end(), lines.begin(), lines.end());
    run = ImportLines(all, version);
    return RecordOf(run->Document()->GetIndividualRecords(), L"@I1@");
}

// Follows a note structure to the text of its record. When the record is missing, RecordOf fails
// the test, so an empty result from a test that passes means a record with empty text.
std::wstring NoteTextOf(const ImportRun& run, const NoteStructure& note) {
    const auto record = RecordOf(run.Document()->GetNoteRecords(), note.GetNoteRecord().c_str());
    return record ? record->GetText() : std::wstring();
}

} // namespace

TEST(StructureReader, NotesPointOrBecomeRecords) {
    std::unique_ptr<ImportRun> run;
    // The file's own @NOTE1000@ comes later; the inline note must not take its xref.
    const auto individual =
        ReadIndividual({"1 NOTE @N5@", "2 SOUR @S1@", "1 NOTE Hello", "2 CONC  world", "2 CONT bye",
                        "2 SOUR x", "1 NOTE @@home@@", "1 NOTE @", "1 NOTE", "0 @NOTE1000@ NOTE mine"},
                       run);
    ASSERT_TRUE(individual);
    const auto notes = individual->GetNoteStructures();
    ASSERT_EQ(notes->size(), 5u);
    EXPECT_EQ((*notes)[0]->GetNoteRecord(), L"@N5@");
    // Generated numbers start at 1000 and skip xrefs the file uses itself, even when these come
    // later. With 1000 taken, the first inline note gets 1001 and the next one 1002.
    EXPECT_EQ((*notes)[1]->GetNoteRecord(), L"@NOTE1001@");
    EXPECT_EQ(NoteTextOf(*run, *(*notes)[1]), L"Hello world\nbye");
    // An escaped "@" is text, not a pointer.
    EXPECT_EQ((*notes)[2]->GetNoteRecord(), L"@NOTE1002@");
    EXPECT_EQ(NoteTextOf(*run, *(*notes)[2]), L"@home@");
    // A single "@" is too short for a pointer and is kept as text.
    EXPECT_EQ(NoteTextOf(*run, *(*notes)[3]), L"@");
    // A NOTE line without a value still gets a record of its own.
    EXPECT_EQ(NoteTextOf(*run, *(*notes)[4]), L"");
    EXPECT_EQ(RecordOf(run->Document()->GetNoteRecords(), L"@NOTE1000@")->GetText(), L"mine");
    // SOUR is not used below a note, whether the note is a pointer or inline. The pointer @S1@ on
    // the first of these lines still enters the count of pointers without a record.
    EXPECT_EQ(run->Unrecognized(), (Tags{"SOUR", "SOUR"}));
    // @N5@ and @S1@ name no record of the file.
    EXPECT_EQ(run->Log().GetPointersWithoutRecordCount(), 2);
    EXPECT_EQ(run->Log().GetWarnings()->size(), 2u);
}

TEST(StructureReader, NoteTextsBeyondAsciiJoinAcrossTheirLines) {
    // Texts in the first 256 code points, beyond them and beyond 16 bits, split over CONC and
    // CONT lines, in an inline note and a note record: each comes out as the lines joined.
    std::unique_ptr<ImportRun> run;
    // The header declares UTF-8, so the escapes in these narrow strings have to compile to UTF-8
    // bytes. The expected wide strings name the same characters; where wchar_t has 16 bits,
    // U+1F600 takes two units.
    const auto individual = ReadIndividual({"1 NOTE K\u00f6", "2 CONC ln \u4e2d", "2 CONT \u00ff\U0001F600",
                                            "1 NOTE \u00ffnly", "2 CONC  one", "0 @N2@ NOTE Z\u00fc",
                                            "1 CONC rich", "1 CONT \u00e9t\u00e9"},
                                           run);
    ASSERT_TRUE(individual);
    const auto notes = individual->GetNoteStructures();
    // NOTE @N2@ stands at level 0 and is a record, not a third note of the individual.
    ASSERT_EQ(notes->size(), 2u);
    EXPECT_EQ(NoteTextOf(*run, *(*notes)[0]), L"K\u00f6ln \u4e2d\n\u00ff\U0001F600");
    EXPECT_EQ(NoteTextOf(*run, *(*notes)[1]), L"\u00ffnly one");
    EXPECT_EQ(RecordOf(run->Document()->GetNoteRecords(), L"@N2@")->GetText(), L"Z\u00fcrich\n\u00e9t\u00e9");
}

TEST(StructureReader, SourceCitations) {
    std::unique_ptr<ImportRun> run;
    const auto individual = ReadIndividual({"1 SOUR @S1@",
                                            "2 PAGE 12",
                                            "3 CONT verso",
                                            "2 QUAY 3",
                                            "2 DATA",
                                            "3 DATE 4 MAR 1850",
                                            "3 TEXT Baptised",
                                            "4 CONC  Johann",
                                            "3 TEXT Father Karl",
                                            "3 AGNC x",
                                            "2 NOTE Hard to read",
                                            "3 CONT here",
                                            "2 NOTE @N1@",
                                            "2 EVEN BIRT",
                                            "1 SOUR Parish register",
                                            "2 CONC  of Ulm",
                                            "2 CONT 1800",
                                            "2 TEXT entry 5",
                                            "3 CONC 0",
                                            "2 NOTE @N1@",
                                            "2 QUAY 1",
                                            "2 FOO"},
                                           run);
    const auto citations = individual->GetSourceCitations();
    ASSERT_EQ(citations->size(), 2u);
    const SourceCitation& pointer = *citations->front();
    EXPECT_EQ(pointer.GetSource(), L"@S1@");
    // CONT works below PAGE as it does in a note, so a page may span several lines.
    EXPECT_EQ(pointer.GetPage(), L"12\nverso");
    EXPECT_EQ(pointer.GetQuality(), L"3");
    EXPECT_EQ(pointer.GetDataDateText(), L"4 MAR 1850");
    // CONC continues the first TEXT without a separator, while a second TEXT starts on a new line:
    // "Baptised" + " Johann" + "\n" + "Father Karl".
    EXPECT_EQ(pointer.GetDataText(), L"Baptised Johann\nFather Karl");
    // The citation's own note stays with it; one that points to a record is a note structure.
    EXPECT_EQ(pointer.GetNoteText(), L"Hard to read\nhere");
    ASSERT_EQ(pointer.GetNoteStructures()->size(), 1u);
    EXPECT_EQ(pointer.GetNoteStructures()->front()->GetNoteRecord(), L"@N1@");
    // The file has no record for @N1@ either, so a single entry here would have to come from the
    // citation's own note.
    EXPECT_EQ(run->Document()->GetNoteRecords()->size(), 0u) << "no note record for the citation's note";

    // A SOUR value that is no pointer becomes a source record. The citation keeps the reference
    // and its QUAY, while the text and the note below it go to the new record.
    EXPECT_EQ(citations->back()->GetSource(), L"@SOURCE1000@");
    EXPECT_EQ(citations->back()->GetQuality(), L"1");
    const auto source = RecordOf(run->Document()->GetSourceRecords(), L"@SOURCE1000@");
    ASSERT_TRUE(source);
    // The value of the SOUR line and its continuations form the title: "Parish register" + " of
    // Ulm" + "\n1800".
    EXPECT_EQ(source->GetTitle(), L"Parish register of Ulm\n1800");
    // CONC adds "0" directly to "entry 5", which makes "entry 50".
    EXPECT_EQ(source->GetText(), L"entry 50");
    EXPECT_EQ(source->GetNoteStructures()->size(), 1u);
    EXPECT_EQ(run->Unfilled(), (Tags{"EVEN"}));
    // AGNC is filled below DATA of a source record, but below DATA of a citation it is not
    // recognised.
    EXPECT_EQ(run->Unrecognized(), (Tags{"AGNC", "FOO"}));
}

TEST(StructureReader, MultimediaLinks) {
    std::unique_ptr<ImportRun> run;
    const auto individual = ReadIndividual({"1 OBJE @M1@", "2 TITL x", "1 OBJE", "2 FILE c:\\pics\\a.png",
                                            "3 FORM png", "4 MEDI photo", "4 FOO", "2 TITL Picture",
                                            "2 DATE 1950", "3 _ID2 5", "1 OBJE @M2", "2 FILE b.jpg"},
                                           run);
    const auto links = individual->GetMultimediaLinks();
    // Each OBJE line gives a link, the malformed third one included.
    ASSERT_EQ(links->size(), 3u);
    EXPECT_EQ((*links)[0]->GetRecord(), L"@M1@");
    // An OBJE without a value holds its object inline; the object gets a record of its own and the
    // link points there.
    EXPECT_EQ((*links)[1]->GetRecord(), L"@MULTIMEDIA1000@");
    const auto record = RecordOf(run->Document()->GetMultimediaRecords(), L"@MULTIMEDIA1000@");
    ASSERT_TRUE(record);
    const auto& inner = *record->GetMultimediaLinks()->front();
    EXPECT_EQ(inner.GetFile(), L"c:\\pics\\a.png");
    EXPECT_EQ(inner.GetFormat(), L"PNG");
    EXPECT_EQ(inner.GetMedium(), L"PHOTO");
    EXPECT_EQ(inner.GetTitle(), L"Picture");
    EXPECT_EQ(inner.GetDateText(), L"1950");
    EXPECT_EQ(inner.GetId2(), L"5");
    // A value that is not an xref is neither a pointer nor an embedded object: it is named.
    EXPECT_TRUE((*links)[2]->GetRecord().empty());
    // Just the inline object adds a record: @M1@ is a bare reference, and "@M2" lacks its closing
    // sign.
    EXPECT_EQ(run->Document()->GetMultimediaRecords()->size(), 1u);
    // TITL is not used below a pointer. The third OBJE is named as a whole, so the FILE below it
    // has no entry of its own.
    EXPECT_EQ(run->Unrecognized(), (Tags{"TITL", "FOO", "OBJE"}));

    // This call replaces the run, and the new import numbers its records from 1000 again, hence
    // the same xref as before.
    const auto old = ReadIndividual({"1 OBJE", "2 FORM gif", "2 FILE a", "2 TITL x"}, run, "5.5");
    const auto oldRecord = RecordOf(run->Document()->GetMultimediaRecords(), L"@MULTIMEDIA1000@");
    ASSERT_TRUE(oldRecord);
    // FORM comes before FILE here and still has to reach the same link; the name "a" has no
    // extension to take a format from.
    EXPECT_EQ(oldRecord->GetMultimediaLinks()->front()->GetFormat(), L"GIF");
    EXPECT_EQ(oldRecord->GetMultimediaLinks()->front()->GetTitle(), L"x");
    EXPECT_EQ(run->Unrecognized(), (Tags{}));
}

TEST(StructureReader, ChangeDates) {
    std::unique_ptr<ImportRun> run;
    const auto individual = ReadIndividual({"1 CHAN", "2 DATE 1 JAN 2020", "3 TIME 12:00", "2 NOTE x"}, run);
    ASSERT_TRUE(individual->GetChangeDate());
    EXPECT_EQ(individual->GetChangeDate()->GetDateText(), L"1 JAN 2020");
    // The date is stored, so the lines that were not used are named one by one.
    EXPECT_EQ(run->Unfilled(), (Tags{"TIME", "NOTE"}));

    const auto withoutDate = ReadIndividual({"1 CHAN", "2 NOTE x"}, run);
    // Without a DATE no change date is created. The CHAN line is then reported whole, and its NOTE
    // is not listed separately as it was above.
    EXPECT_FALSE(withoutDate->GetChangeDate());
    EXPECT_EQ(run->Unfilled(), (Tags{"CHAN"}));
}
