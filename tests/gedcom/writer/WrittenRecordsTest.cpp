/*
 * Writes note, source, repository, multimedia, submitter and header records and compares
 * WrittenText with the full text expected for each. Fields are set directly or through the child
 * objects that the records hand out, and whole strings are compared, so line order and levels
 * count as much as the values. The cases cover line feeds in values, child objects left empty, and
 * values whose lines sit beside their parent rather than below it.
 */
#include "gedcom/model/Address.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/Data.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/RepositoryRecord.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SourceRepositoryCitation.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/model/UserReference.h"

#include <gtest/gtest.h>

#include "tests/gedcom/writer/WrittenElement.h"

using namespace GEDCOMParser;

TEST(WrittenRecords, NoteRecords) {
    NoteRecord note(L"@NOTE1000@");
    note.SetText(L"Born abroad");
    EXPECT_EQ(WrittenText(note), L"0 @NOTE1000@ NOTE Born abroad\n");
    // The same record is written again after the change, so writing must leave it usable. The line
    // feed now splits the text into the record line and a CONT line on level 1.
    note.SetText(L"Born abroad\nin Riga");
    note.AddSourceCitation()->SetSource(L"@SOURCE1000@");
    note.SetSubmitter(L"1000");
    note.SetID(L"1001");
    note.SetRIN(L"3");
    note.SetChangeDate()->SetDate(L"1 JAN 2020");
    EXPECT_EQ(WrittenText(note), L"0 @NOTE1000@ NOTE Born abroad\n1 CONT in Riga\n1 SOUR @SOURCE1000@\n"
                                 L"1 _SUBMITTERID 1000\n1 _ID 1001\n1 RIN 3\n1 CHAN\n2 DATE 1 JAN 2020\n");
    // An empty note keeps its record line, so its lines never join the record before it.
    NoteRecord empty(L"@NOTE1001@");
    empty.SetID(L"1002");
    EXPECT_EQ(WrittenText(empty), L"0 @NOTE1001@ NOTE\n1 _ID 1002\n");
}

TEST(WrittenRecords, SourceRecord) {
    SourceRecord source(L"@SOURCE1000@");
    auto data = source.SetData();
    // The recorded events go on the EVEN line at level 2, with their date and place below at level
    // 3.
    auto recorded = std::make_shared<SourceRecord::Data::Event>();
    recorded->SetEventsRecorded(L"BIRT, DEAT");
    recorded->GetDateValue()->SetText(L"FROM 1800 TO 1850");
    recorded->SetPlace(L"Riga");
    data->GetEvents()->push_back(recorded);
    data->GetEvents()->push_back(std::make_shared<SourceRecord::Data::Event>()); // nothing recorded
    data->SetAgency(L"Parish");
    source.SetAuthor(L"Pastor Kim");
    // Title and abbreviation treat a line feed differently: the title continues in a CONT line,
    // while the abbreviation below stays on one line, ABBR Church book, with a blank in its place.
    source.SetTitle(L"Church book\nvolume 2");
    source.SetAbbreviation(L"Church\nbook");
    source.SetPublication(L"handwritten");
    source.SetText(L"entry 5");
    auto repository = source.GetRepositoryCitation();
    repository->SetRepository(L"@REPOSITORY1@");
    auto callNumber = std::make_shared<SourceRepositoryCitation::SourceCallNumber>();
    callNumber->SetCallNumber(L"KB-12");
    callNumber->SetMedium(L"book");
    repository->GetCallNumbers()->push_back(callNumber);
    source.AddNoteStructure()->SetText(L"damaged");
    // The record id ends up in the RIN line, apart from the _ID line that SetID gives.
    source.SetRecordId(L"9");
    source.SetSubmitter(L"1000");
    source.SetID(L"1003");
    EXPECT_EQ(WrittenText(source), L"0 @SOURCE1000@ SOUR\n"
                                   L"1 DATA\n"
                                   L"2 EVEN BIRT, DEAT\n"
                                   L"3 DATE FROM 1800 TO 1850\n"
                                   L"3 PLAC Riga\n"
                                   L"2 AGNC Parish\n"
                                   L"1 AUTH Pastor Kim\n"
                                   L"1 TITL Church book\n"
                                   L"2 CONT volume 2\n"
                                   L"1 ABBR Church book\n"
                                   L"1 PUBL handwritten\n"
                                   L"1 TEXT entry 5\n"
                                   L"1 REPO @REPOSITORY1@\n"
                                   L"2 CALN KB-12\n"
                                   L"3 MEDI book\n"
                                   L"1 NOTE damaged\n"
                                   L"1 RIN 9\n"
                                   L"1 _SUBMITTERID 1000\n"
                                   L"1 _ID 1003\n");

    // The repository citation is always there: without pointer or call numbers it writes nothing,
    // and call numbers without a pointer still get their REPO line.
    SourceRecord bare(L"@SOURCE1001@");
    EXPECT_EQ(WrittenText(bare), L"0 @SOURCE1001@ SOUR\n");
    // The call number object of the first source is shared here, so it must still hold its number
    // and medium after being written once.
    bare.GetRepositoryCitation()->GetCallNumbers()->push_back(callNumber);
    EXPECT_EQ(WrittenText(bare), L"0 @SOURCE1001@ SOUR\n1 REPO\n2 CALN KB-12\n3 MEDI book\n");
}

TEST(WrittenRecords, RepositoryMultimediaAndSubmitterRecords) {
    RepositoryRecord repository(L"@REPOSITORY1@");
    repository.SetName(L"State archive");
    // No address text is set, so ADDR stands bare on level 1 and carries the city below it.
    repository.SetAddress()->SetCity(L"Riga");
    repository.AddUserReference()->SetReference(L"A-1");
    repository.SetRIN(L"4");
    EXPECT_EQ(WrittenText(repository),
              L"0 @REPOSITORY1@ REPO\n1 NAME State archive\n1 ADDR\n2 CITY Riga\n1 REFN A-1\n1 RIN 4\n");

    MultimediaRecord media(L"@MULTIMEDIA1000@");
    auto file = media.AddMultimediaLink();
    // Format and medium are given in lower case and written as JPG and PHOTO. The medium hangs
    // below the format: FILE on level 1, FORM on 2, TYPE on 3.
    file->SetFile(L"pic.jpg");
    file->SetFormat(L"jpg");
    file->SetMedium(L"photo");
    file->SetTitle(L"Anna");
    media.SetActual(L"1");
    media.SetID(L"1004");
    media.AddNoteStructure()->SetText(L"scanned");
    media.AddSourceCitation()->SetSource(L"@SOURCE1000@");
    EXPECT_EQ(WrittenText(media), L"0 @MULTIMEDIA1000@ OBJE\n1 FILE pic.jpg\n2 FORM JPG\n3 TYPE PHOTO\n"
                                  L"2 TITL Anna\n1 _ACTUAL 1\n1 _ID 1004\n1 NOTE scanned\n"
                                  L"1 SOUR @SOURCE1000@\n");

    SubmitterRecord submitter(L"@SUBMITTER1000@");
    submitter.SetName(L"Anna Miller");
    auto address = submitter.SetAddress();
    // The second address line becomes CONT on level 2, but the phone is written as PHON on level
    // 1, beside ADDR rather than under it.
    address->SetAddress(L"Main St 1\nRiga");
    address->SetPhone(L"123");
    submitter.GetLanguages()->push_back(L"German");
    submitter.GetLanguages()->push_back(L"English");
    submitter.SetRecordFileNumber(L"77");
    submitter.SetID(L"1000");
    EXPECT_EQ(WrittenText(submitter), L"0 @SUBMITTER1000@ SUBM\n1 NAME Anna Miller\n1 ADDR Main St 1\n"
                                      L"2 CONT Riga\n1 PHON 123\n1 LANG German\n1 LANG English\n1 RFN 77\n"
                                      L"1 _ID 1000\n");
}

TEST(WrittenRecords, HeaderSourceDataAndCorporationAddress) {
    Header header;
    header.SetSource(L"Velmora 8");
    header.SetCorporation(L"Corvantis");
    // This address belongs to the corporation, so it is written below CORP on level 3 and its
    // second line as CONT on level 4.
    header.SetAddress()->SetAddress(L"Harbour 1\nRiga");
    auto data = std::make_shared<Data>();
    data->SetName(L"Family book");
    data->GetDateValue()->SetText(L"1 JAN 2000");
    data->SetRightsNotice(L"(c) Anna");
    header.SetData(data);
    // The header's own notice comes on level 1, with the line feed turned into a blank. The 1 GEDC
    // line after it appears although nothing here sets a value for it.
    header.SetRightsNotice(L"(c) 2026\nAnna");
    EXPECT_EQ(WrittenText(header),
              L"0 HEAD\n1 SOUR Velmora 8\n2 CORP Corvantis\n3 ADDR Harbour 1\n4 CONT Riga\n"
              L"2 DATA Family book\n3 DATE 1 JAN 2000\n3 COPR (c) Anna\n"
              L"1 COPR (c) 2026 Anna\n1 GEDC\n");
}
