/*
 * Imports small files with family, note, source and multimedia records and compares the filled
 * model objects with the input. Each test builds its lines, fetches a record by its xref through
 * RecordOf and then looks at the two tag lists of the log. Those lists matter as much as the
 * fields: they show which lines were left out, in file order, while ImportBytes has already
 * checked that the totals add up. Tags such as FOO are put in on purpose to appear there.
 */
#include "tests/gedcom/reader/ReaderFixture.h"

#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceRecord.h"

using namespace GEDCOMParser;
using Tags = std::vector<std::string>;

TEST(FamilyReader, PartnersChildrenEventsAndAttributes) {
    // FOO stands once below the first _ATTR and once directly below the family, so the log has to
    // name it twice.
    const auto run = ImportLines({"0 @F1@ FAM",  "1 HUSB @I1@",   "1 WIFE @I2@",
                                  "1 NCHI 2",    "1 UTYP 6x",     "1 _ID 1300",
                                  "1 CHIL @I3@", "2 _ID 1310",    "2 _CHANDATE 2.2.2002",
                                  "1 CHIL",      "2 _CHANDATE x", "1 CHIL",
                                  "2 _ACTUAL 1", "1 _ATTR",       "1 _ATTR",
                                  "2 _TYPEID 5", "2 _ID 7",       "2 FOO",
                                  "1 MARR",      "2 PLAC Town",   "1 EVEN",
                                  "1 SLGS",      "1 FOO"});
    const auto family = RecordOf(run->Document()->GetFamilyRecords(), L"@F1@");
    ASSERT_TRUE(family);
    EXPECT_EQ(family->GetHusband(), L"@I1@");
    EXPECT_EQ(family->GetWife(), L"@I2@");
    EXPECT_EQ(family->GetNumberOfChildren(), L"2");
    // The number is read up to the first character that does not fit, so "6x" gives 6.
    EXPECT_EQ(family->GetUnionType(), 6);
    EXPECT_EQ(family->GetID(), L"1300");
    const auto children = family->GetChildren();
    // Three CHIL lines give two entries. The second one has neither an xref nor another field that
    // would keep it, just a change date, and is dropped; the third has no xref either but survives
    // through its _ACTUAL value.
    ASSERT_EQ(children->size(), 2u);
    EXPECT_EQ((*children)[0].m_strChild, L"@I3@");
    EXPECT_EQ((*children)[0].m_strID, L"1310");
    EXPECT_EQ((*children)[0].m_strChangeDate, L"2.2.2002");
    // Index 1 is the third CHIL line, since the dropped one leaves no gap.
    EXPECT_TRUE((*children)[1].m_strChild.empty());
    EXPECT_EQ((*children)[1].m_strActual, L"1");
    ASSERT_TRUE(family->GetCustomAttribute(0));
    EXPECT_EQ(family->GetCustomAttribute(0)->GetTypeID(), L"5");
    EXPECT_EQ(family->GetCustomAttribute(0)->GetID(), L"7");
    // The second _ATTR has no lines below it, yet it is not among the logged tags; asking for
    // index 1 gives nothing.
    EXPECT_FALSE(family->GetCustomAttribute(1));
    const auto events = family->GetFamilyEvents();
    // MARR and EVEN become events in file order. SLGS stands at the same level but adds no event
    // and is expected among the unfilled tags instead.
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ(events->front()->GetTypeCode(), GedcomVocabulary::FamilyEventTagToType(L"MARR"));
    EXPECT_EQ(events->front()->GetEvent()->GetPlace()->GetName(), L"Town");
    EXPECT_EQ(events->back()->GetTypeCode(), GedcomVocabulary::FamilyEventTagToType(L"EVEN"));
    // The child entry that only held a change date is named, not lost.
    EXPECT_EQ(run->Unrecognized(), (Tags{"CHIL", "FOO", "FOO"}));
    EXPECT_EQ(run->Unfilled(), (Tags{"SLGS"}));
}

TEST(NoteReader, ContinuationJoinsWithNothingAndKeepsEmptyLines) {
    const auto run = ImportLines({"0 @N1@ NOTE First", "1 CONC part", "1 CONC  spaced", "1 CONT",
                                  "1 CONT next", "1 CONC @@home", "1 RIN 3", "1 _ID 1400", "1 _SUBMITTERID 2",
                                  "1 REFN x", "1 CHAN", "2 DATE 1 JAN 2000", "3 TIME 12:00"});
    const auto note = RecordOf(run->Document()->GetNoteRecords(), L"@N1@");
    ASSERT_TRUE(note);
    // CONC adds its value directly and CONT puts a line feed first: "First" + "part" + " spaced" +
    // "\n" + "\nnext" + "@home". One blank after the tag is the separator, so the second blank of
    // "CONC  spaced" belongs to the text, and the doubled "@@" becomes a single "@".
    EXPECT_EQ(note->GetText(), L"Firstpart spaced\n\nnext@home");
    EXPECT_EQ(note->GetRIN(), L"3");
    EXPECT_EQ(note->GetID(), L"1400");
    EXPECT_EQ(note->GetSubmitter(), L"2");
    EXPECT_EQ(note->GetChangeDate()->GetDateText(), L"1 JAN 2000");
    // TIME lies two levels below CHAN and is named by itself, while the date above it is stored.
    EXPECT_EQ(run->Unfilled(), (Tags{"REFN", "TIME"}));
}

TEST(SourceReader, TextsDataAndAttachments) {
    const auto run = ImportLines(
        {"0 @S1@ SOUR",      "1 TITL A",      "2 CONC B",    "2 CONT C",    "2 FOO",        "1 TITL D",
         "1 AUTH Koch",      "1 PUBL Berlin", "2 CONT 1900", "1 TEXT t",    "1 ABBR Short", "1 DATA",
         "2 AGNC First",     "2 AGNC Office", "2 EVEN BIRT", "1 NOTE @N1@", "1 OBJE @M1@",  "1 RIN 5",
         "1 _SUBMITTERID 3", "1 _ID 1500",    "1 REPO @R1@"});
    const auto source = RecordOf(run->Document()->GetSourceRecords(), L"@S1@");
    ASSERT_TRUE(source);
    // A repeated TITL is joined to the earlier one with a blank, whereas CONC and CONT work within
    // one title: "A" + "B" + "\nC", then " " + "D".
    EXPECT_EQ(source->GetTitle(), L"AB\nC D");
    EXPECT_EQ(source->GetAuthor(), L"Koch");
    EXPECT_EQ(source->GetPublication(), L"Berlin\n1900");
    EXPECT_EQ(source->GetText(), L"t");
    EXPECT_EQ(source->GetAbbreviation(), L"Short");
    ASSERT_TRUE(source->GetData());
    // A repeated AGNC replaces the earlier value, unlike a repeated TITL, which is appended.
    EXPECT_EQ(source->GetData()->GetAgency(), L"Office");
    EXPECT_EQ(source->GetRecordId(), L"5");
    EXPECT_EQ(source->GetSubmitter(), L"3");
    EXPECT_EQ(source->GetID(), L"1500");
    // @N1@ and @M1@ have no records in this file; the references are kept all the same.
    EXPECT_EQ(source->GetNoteStructures()->size(), 1u);
    EXPECT_EQ(source->GetMultimediaLinks()->size(), 1u);
    // EVEN is a line below DATA and REPO one of the record itself, so the list follows the file
    // and not the level.
    EXPECT_EQ(run->Unfilled(), (Tags{"EVEN", "REPO"}));
    EXPECT_EQ(run->Unrecognized(), (Tags{"FOO"}));
}

TEST(MultimediaReader, Gedcom55Layout) {
    const auto run = ImportLines({"0 @M1@ OBJE", "1 FILE photo.jpg", "1 TITL x", "1 RIN 2", "0 @M2@ OBJE",
                                  "1 FILE scan", "1 FORM bmp"},
                                 "5.5");
    const auto first = RecordOf(run->Document()->GetMultimediaRecords(), L"@M1@");
    ASSERT_TRUE(first);
    // In this layout FILE, FORM and TITL stand directly below the record, but their values are
    // found on its single link, not on the record.
    ASSERT_EQ(first->GetMultimediaLinks()->size(), 1u);
    const auto& link = *first->GetMultimediaLinks()->front();
    EXPECT_EQ(link.GetFile(), L"photo.jpg");
    // @M1@ has no FORM line, so the format can only come from the extension of "photo.jpg", and
    // the medium follows from it.
    EXPECT_EQ(link.GetFormat(), L"JPG");
    EXPECT_EQ(link.GetMedium(), L"PHOTO");
    EXPECT_EQ(first->GetRIN(), L"2");
    // FORM after FILE still decides the media type.
    const auto& scan =
        *RecordOf(run->Document()->GetMultimediaRecords(), L"@M2@")->GetMultimediaLinks()->front();
    // "scan" has no extension, which leaves the FORM line as the source of both values.
    EXPECT_EQ(scan.GetFormat(), L"BMP");
    EXPECT_EQ(scan.GetMedium(), L"PHOTO");
    EXPECT_EQ(link.GetTitle(), L"x");
    EXPECT_EQ(run->Unfilled(), (Tags{}));
}

TEST(MultimediaReader, Gedcom551LayoutWithTypeOrMediUnderForm) {
    const auto run =
        ImportLines({"0 @M1@ OBJE",    "1 FILE photo.jpg", "2 FORM jpg",   "3 TYPE photo",   "2 TITL Grandma",
                     "1 DATE 1950",    "2 _ID1 1700",      "1 TIME 10:00", "1 ADDR Main St", "2 CITY Town",
                     "1 _ADDRID 1800", "1 PLAC Town",      "1 FILE b.wav", "2 FORM wav",     "3 MEDI audio",
                     "1 _ACTUAL 1",    "1 _ID 1600",       "1 REFN 3",     "0 @M2@ OBJE",    "1 NOTE @N1@"});
    const auto record = RecordOf(run->Document()->GetMultimediaRecords(), L"@M1@");
    ASSERT_TRUE(record);
    const auto links = record->GetMultimediaLinks();
    // Each FILE line starts a new link. The lines at level 1 between the two FILE lines, from DATE
    // to PLAC, go to the link opened last, here that of photo.jpg.
    ASSERT_EQ(links->size(), 2u);
    const MultimediaLink& first = *links->front();
    EXPECT_EQ(first.GetFile(), L"photo.jpg");
    // Format and medium come out in capitals, although the file has "jpg" and "photo".
    EXPECT_EQ(first.GetFormat(), L"JPG");
    EXPECT_EQ(first.GetMedium(), L"PHOTO");
    EXPECT_EQ(first.GetTitle(), L"Grandma");
    EXPECT_EQ(first.GetDateText(), L"1950");
    EXPECT_EQ(first.GetId1(), L"1700");
    EXPECT_EQ(first.GetTime(), L"10:00");
    ASSERT_TRUE(first.GetAddress());
    EXPECT_EQ(first.GetAddress()->GetAddress(), L"Main St");
    EXPECT_EQ(first.GetAddress()->GetCity(), L"Town");
    // _ADDRID is a line beside ADDR, not below it, and still has to reach the address that was
    // read just before.
    EXPECT_EQ(first.GetAddress()->GetID(), L"1800");
    ASSERT_TRUE(first.GetPlace());
    EXPECT_EQ(first.GetPlace()->GetName(), L"Town");
    const MultimediaLink& second = *links->back();
    EXPECT_EQ(second.GetFile(), L"b.wav");
    // Here the medium stands in MEDI below FORM, where the first link has TYPE; both spellings
    // fill the same field.
    EXPECT_EQ(second.GetMedium(), L"AUDIO");
    // _ACTUAL and _ID follow the second FILE but describe the record, so they must not end up on
    // that link.
    EXPECT_EQ(record->GetActual(), L"1");
    EXPECT_EQ(record->GetID(), L"1600");
    const auto bare = RecordOf(run->Document()->GetMultimediaRecords(), L"@M2@");
    // A record without a FILE line is still filed, with an empty list of links.
    EXPECT_TRUE(bare->GetMultimediaLinks()->empty());
    EXPECT_EQ(run->Unfilled(), (Tags{"REFN"}));
}
