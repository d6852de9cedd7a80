/*
 * Imports small sets of lines and checks the note made for each association of an individual. The
 * notes are numbered @NOTEASSO0@, @NOTEASSO1@ and on, and their text joins the association's xref
 * and relation with the name from the associate's record. The individual holding the association
 * refers to them through its note structures.
 */
#include "tests/gedcom/reader/ReaderFixture.h"

#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "tests/support/RecordingUserInterface.h"

using namespace GEDCOMParser;

namespace {

// A missing note and a note without text both give an empty string.
std::wstring NoteOf(const ImportRun& run, const wchar_t* xref) {
    const auto note = RecordOf(run.Document()->GetNoteRecords(), xref);
    return note ? note->GetText() : std::wstring();
}

} // namespace

TEST(AssociationNotes, TextNamesTheAssociateTheRelationAndTheName) {
    RecordingUserInterface ui;
    const auto run =
        ImportLines({"0 @I1@ INDI", "1 ASSO @I2@", "2 RELA Godfather", "1 ASSO @I3@", "2 RELA Friend",
                     "1 _WITNESS Peter", "2 _WGFM", "0 @I2@ INDI", "1 NAME Karl /Weber/", "0 @I3@ INDI",
                     "1 NAME Karl /Weber/", "2 GIVN Carl", "0 @I4@ INDI", "1 ASSO @I9@"});
    EXPECT_EQ(NoteOf(*run, L"@NOTEASSO0@"), L"xref \"@I2@\"; relation \"Godfather\"; name \"Karl Weber\";");
    // GIVN replaces the given name from NAME, while the surname still comes from between the
    // slashes.
    EXPECT_EQ(NoteOf(*run, L"@NOTEASSO1@"), L"xref \"@I3@\"; relation \"Friend\"; name \"Carl Weber\";");
    // The witness association has neither xref nor relation.
    EXPECT_EQ(NoteOf(*run, L"@NOTEASSO2@"), L"");
    // The counter runs over all individuals; an unknown individual gives only its xref.
    EXPECT_EQ(NoteOf(*run, L"@NOTEASSO3@"), L"xref \"@I9@\";");
    const auto first = RecordOf(run->Document()->GetIndividualRecords(), L"@I1@");
    ASSERT_EQ(first->GetNoteStructures()->size(), 3u);
    EXPECT_EQ(first->GetNoteStructures()->back()->GetNoteRecord(), L"@NOTEASSO2@");
    EXPECT_TRUE(RecordOf(run->Document()->GetIndividualRecords(), L"@I2@")->GetNoteStructures()->empty());

    // The progress runs over the individuals.
    ASSERT_FALSE(ui.waits.empty());
    // Four INDI records are counted; @I9@ is only referred to.
    EXPECT_EQ(ui.waits.back().rangeMax, 4);
    EXPECT_EQ(ui.waits.back().positions.back(), 4);
}

TEST(AssociationNotes, PassOverXRefsTheFileUses) {
    const auto run = ImportLines({"0 @NOTEASSO0@ NOTE kept", "0 @I1@ INDI", "1 ASSO @I1@"});
    EXPECT_EQ(NoteOf(*run, L"@NOTEASSO0@"), L"kept");
    // The file's own note holds number 0, so the generated one moves on to 1.
    EXPECT_EQ(NoteOf(*run, L"@NOTEASSO1@"), L"xref \"@I1@\";");
}
