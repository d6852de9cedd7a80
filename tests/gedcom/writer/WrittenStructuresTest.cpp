/*
 * Writes single structures outside any record and compares the result with exact text, so their
 * numbering starts at level 0. Events with their details, addresses, notes, citations, media links
 * and user references are tried both filled and nearly empty. Some objects are written, given one
 * more field and written again, to show which field brings a line into being. A recurring question
 * is what happens to a sub-line whose parent has no value: some are dropped, others bring out a
 * bare parent tag.
 */
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/UserReference.h"

#include <gtest/gtest.h>

#include "tests/gedcom/writer/WrittenElement.h"

using namespace GEDCOMParser;

TEST(WrittenStructures, EventDetailWithEveryPart) {
    IndividualEvent event;
    event.SetTypeCode(3);
    // A reference to the detail the event holds, not a copy, so the setters below change what the
    // event writes.
    Event& detail = *event.GetEvent();
    detail.SetType(L"accident");
    // These attributes hang under the line they describe: the id and type id follow TYPE on level
    // 2, and the cause attribute does the same under CAUS.
    CustomAttribute typeAttribute;
    typeAttribute.SetID(L"1010");
    typeAttribute.SetTypeID(L"18");
    detail.SetTypeAttribute(typeAttribute);
    detail.SetDate(L"@#DJULIAN@ 12 MAR 1700");
    detail.SetId1(L"1020");
    detail.SetIdType1(L"1");
    detail.SetTime(L"14:30");
    auto place = detail.SetPlace();
    place->SetName(L"Hamburg, Germany");
    place->AddNoteStructure()->SetText(L"harbour");
    auto address = detail.SetAddress();
    address->SetAddress(L"Main St 1\nApt 4");
    address->SetCity(L"Hamburg");
    // Written as _ADDRID on level 1 beside ADDR, after the lines of the address itself.
    address->SetID(L"1030");
    detail.SetAge(L"45y");
    detail.SetAgency(L"Police");
    detail.SetCause(L"fall");
    CustomAttribute causeAttribute;
    causeAttribute.SetID(L"1011");
    detail.SetCauseAttribute(causeAttribute);
    detail.SetActual(L"1");
    detail.SetSubmitter(L"1000");
    detail.SetChangeDateText(L"01.02.2003");
    detail.SetID(L"1012");
    // With BTYP at 0 the expected text has no line for it, while FTYP 3 has one.
    detail.SetBTYP(L"0");
    detail.SetFTYP(L"3");
    // The 0 and the empty text get no line, so this attribute shows just _ID 1013 and _TYPEID 3.
    // The one added last shows all four of its values: 1014, 21, 5 and v.
    detail.SetValueAttribute(CustomAttribute(1013, 3, 0, L""));
    detail.AddAssociation()->SetAssociate(L"@INDIVIDUAL1005@");
    detail.AddSourceCitation()->SetSource(L"@SOURCE1000@");
    detail.AddMultimediaLink()->SetRecord(L"@MULTIMEDIA1000@");
    detail.AddNoteStructure()->SetNoteRecord(L"@NOTE1000@");
    detail.AddCustomAttribute(std::make_unique<CustomAttribute>(1014, 21, 5, L"v"));

    EXPECT_EQ(WrittenText(event), L"0 DEAT\n"
                                  L"1 TYPE accident\n"
                                  L"2 _ID 1010\n"
                                  L"2 _TYPEID 18\n"
                                  L"1 DATE @#DJULIAN@ 12 MAR 1700\n"
                                  L"2 _ID1 1020\n"
                                  L"2 _IDTYPE1 1\n"
                                  L"1 TIME 14:30\n"
                                  L"1 PLAC Hamburg, Germany\n"
                                  L"2 NOTE harbour\n"
                                  L"1 ADDR Main St 1\n"
                                  L"2 CONT Apt 4\n"
                                  L"2 CITY Hamburg\n"
                                  L"1 _ADDRID 1030\n"
                                  L"1 AGE 45y\n"
                                  L"1 AGNC Police\n"
                                  L"1 CAUS fall\n"
                                  L"2 _ID 1011\n"
                                  L"1 _ACTUAL 1\n"
                                  L"1 _SUBMITTERID 1000\n"
                                  L"1 _CHANDATE 01.02.2003\n"
                                  L"1 _ID 1012\n"
                                  L"1 FTYP 3\n"
                                  L"1 _ATTR\n"
                                  L"2 _ID 1013\n"
                                  L"2 _TYPEID 3\n"
                                  L"1 ASSO @INDIVIDUAL1005@\n"
                                  L"1 SOUR @SOURCE1000@\n"
                                  L"1 OBJE @MULTIMEDIA1000@\n"
                                  L"1 NOTE @NOTE1000@\n"
                                  L"1 _ATTR\n"
                                  L"2 _ID 1014\n"
                                  L"2 _TYPEID 21\n"
                                  L"2 _VALUEID 5\n"
                                  L"2 _VALUE v\n");
}

TEST(WrittenStructures, SubLinesNeedTheirParent) {
    IndividualEvent event;
    event.SetTypeCode(1);
    Event& detail = *event.GetEvent();
    CustomAttribute orphan;
    orphan.SetID(L"1");
    detail.SetTypeAttribute(orphan);  // no TYPE
    detail.SetCauseAttribute(orphan); // no CAUS
    detail.SetDate(L"");              // an empty date is no DATE line
    // The id belongs under DATE, so it disappears together with the empty date.
    detail.SetId1(L"1020");
    // A note does not bring out a PLAC line; without a place name both are dropped.
    detail.SetPlace()->AddNoteStructure()->SetText(L"no place name");
    EXPECT_EQ(WrittenText(event), L"0 BIRT\n");
}

TEST(WrittenStructures, Addresses) {
    // Each case carries its own fill function. The lambdas capture nothing, which is what lets
    // them convert to plain function pointers.
    struct Case {
        const char* name;
        void (*fill)(Address&);
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"phone only", [](Address& a) { a.SetPhone(L"+49 40 1234"); }, L"0 PHON +49 40 1234\n"},
        {"city only", [](Address& a) { a.SetCity(L"Bonn"); }, L"0 ADDR\n1 CITY Bonn\n"},
        {"change date without address", [](Address& a) { a.SetChangeDate(L"1.1.2000"); }, L""},
        {"every line",
         [](Address& a) {
             // A carriage return with a line feed counts as one break, so there is one CONT line
             // and no empty one between.
             a.SetAddress(L"Line 1\r\nLine 2");
             a.SetLine1(L"Line 1");
             a.SetLine2(L"Line 2");
             a.SetCity(L"Bonn");
             a.SetState(L"NRW");
             a.SetPostalCode(L"53111");
             a.SetCountry(L"Germany");
             a.SetChangeDate(L"1.1.2000");
             // The @ is doubled in the written text, since a single one marks a pointer in GEDCOM.
             // E-mail, fax and web page are written on level 0, beside ADDR.
             a.SetEmail(L"anna@example.org");
             a.SetFax(L"0228 1");
             a.SetWebPage(L"https://example.org");
         },
         L"0 ADDR Line 1\n1 CONT Line 2\n1 ADR1 Line 1\n1 ADR2 Line 2\n1 CITY Bonn\n1 STAE NRW\n1 POST "
         L"53111\n"
         L"1 CTRY Germany\n1 _CHANDATE 1.1.2000\n0 EMAIL anna@@example.org\n0 FAX 0228 1\n"
         L"0 WWW https://example.org\n"},
    };
    for (const Case& c : cases) {
        Address address;
        c.fill(address);
        EXPECT_EQ(WrittenText(address), c.expected) << c.name;
    }
}

TEST(WrittenStructures, NotesCitationsMediaAndReferences) {
    NoteStructure pointer;
    pointer.SetNoteRecord(L"@NOTE1000@");
    // The record pointer wins over the text, so a note with both is written as a pointer alone.
    pointer.SetText(L"never written");
    EXPECT_EQ(WrittenText(pointer), L"0 NOTE @NOTE1000@\n");
    NoteStructure empty;
    EXPECT_EQ(WrittenText(empty), L"");
    // The source is enough to bring out a bare NOTE line, which the untouched note above did not
    // get.
    empty.AddSourceCitation()->SetSource(L"@SOURCE1000@");
    EXPECT_EQ(WrittenText(empty), L"0 NOTE\n1 SOUR @SOURCE1000@\n");
    NoteStructure text;
    text.SetText(L"Mail anna@home\nsecond line");
    EXPECT_EQ(WrittenText(text), L"0 NOTE Mail anna@@home\n1 CONT second line\n");

    SourceCitation cited;
    cited.SetSource(L"@SOURCE1000@");
    cited.SetPage(L"p. 5");
    cited.SetRole(L"HUSB"); // no EVEN to hang under
    EXPECT_EQ(WrittenText(cited), L"0 SOUR @SOURCE1000@\n1 PAGE p. 5\n");
    cited.SetEvent(L"MARR");
    // The data text needs a DATA line above it, so it sits on level 2 and its second line on level
    // 3.
    cited.SetDataText(L"entry 5\nsigned");
    cited.SetQuality(L"3");
    cited.AddNoteStructure()->SetText(L"n");
    EXPECT_EQ(WrittenText(cited), L"0 SOUR @SOURCE1000@\n1 PAGE p. 5\n1 EVEN MARR\n2 ROLE HUSB\n1 DATA\n"
                                  L"2 TEXT entry 5\n3 CONT signed\n1 QUAY 3\n1 NOTE n\n");
    SourceCitation described;
    // Without a source pointer the description takes its place on the SOUR line, and the source
    // text goes on level 1.
    described.SetDescription(L"Parish register\nvolume 2");
    described.SetText(L"entry 5");
    EXPECT_EQ(WrittenText(described), L"0 SOUR Parish register\n1 CONT volume 2\n1 TEXT entry 5\n");
    SourceCitation textOnly;
    textOnly.SetText(L"entry 6");
    EXPECT_EQ(WrittenText(textOnly), L"0 SOUR\n1 TEXT entry 6\n");

    MultimediaLink file;
    file.SetFile(L"/home/anna/pic.png");
    file.SetFormat(L"png");
    file.SetMedium(L"photo");
    file.SetTitle(L"Wedding");
    file.SetDate(L"1925");
    // The id hangs under the date: FILE, DATE and TIME share level 0, and _ID1 is on level 1.
    file.SetId1(L"1040");
    file.SetTime(L"12:00");
    EXPECT_EQ(WrittenText(file), L"0 FILE /home/anna/pic.png\n1 FORM PNG\n2 TYPE PHOTO\n1 TITL Wedding\n"
                                 L"0 DATE 1925\n1 _ID1 1040\n0 TIME 12:00\n");

    UserReference reference;
    reference.SetType(L"SOSA");
    EXPECT_EQ(WrittenText(reference), L"");
    // The type set earlier was held back and is written once there is a REFN line to carry it.
    reference.SetReference(L"12");
    EXPECT_EQ(WrittenText(reference), L"0 REFN 12\n1 TYPE SOSA\n");
}
