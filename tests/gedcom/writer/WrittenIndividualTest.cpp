/*
 * Fills individual records, events and attributes in memory and compares the text from WrittenText
 * with the complete GEDCOM text expected. Two helpers put a typed event or attribute into a record
 * and hand it back for further filling. The long test checks one richly filled record in a single
 * comparison, so a change in the order, level or number of written lines fails it. The short test
 * walks tables of type codes and tags, writing each element on its own from level 0.
 */
#include "gedcom/model/Association.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LdsIndividualOrdinance.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/UserReference.h"

#include <gtest/gtest.h>

#include "tests/gedcom/writer/WrittenElement.h"

using namespace GEDCOMParser;

namespace {

// The record keeps the event and the caller gets a shared pointer to the same one, so details set
// after the call still reach the written text. Without a family argument the family is set to
// empty text, which gives no FAMC line, as for the death below.
std::shared_ptr<IndividualEvent> AddEvent(IndividualRecord& record, int code,
                                          const std::wstring& family = {}) {
    auto event = record.AddIndividualEvent();
    event->SetTypeCode(code);
    event->SetFamily(family);
    return event;
}

// Attribute codes are numbered apart from event codes: 1 is CAST here but BIRT for an event, so a
// code must not be carried over from one helper to the other.
std::shared_ptr<IndividualAttribute> AddAttribute(IndividualRecord& record, int code,
                                                  const std::wstring& value) {
    auto attribute = record.AddIndividualAttribute();
    attribute->SetTypeCode(code);
    attribute->SetValue(value);
    return attribute;
}

} // namespace

TEST(WrittenIndividual, RecordWithNamesEventsLinksAndAttachments) {
    IndividualRecord record(L"@INDIVIDUAL1000@");
    record.SetRestriction(L"privacy");
    auto name = record.AddPersonalName();
    name->SetNameValue(L"Anna /Miller/");
    name->SetID(L"1001");
    name->SetGivenNames(L"Anna");
    name->SetSurname(L"Miller");
    name->SetType(L"birth");
    name->AddObjectReference(L"@MULTIMEDIA1000@");
    name->AddNoteStructure()->SetText(L"called Annie");
    // A name without a value still carries its parts.
    record.AddPersonalName()->SetNickname(L"Nan");
    // The case is changed on writing: f becomes SEX F, and the pedigree Birth further down becomes
    // PEDI birth.
    record.SetSex(L"f");

    auto birth = AddEvent(record, 1, L"@FAMILY1000@");
    birth->GetEvent()->SetDate(L"12 MAR 1900");
    birth->GetEvent()->SetPlace()->SetName(L"Berlin");
    // With no detail at all the tag carries Y, giving 1 DEAT Y. The birth above has a date and a
    // place, and its tag stands alone.
    AddEvent(record, 3);
    auto adoption = AddEvent(record, 6, L"@FAMILY1001@");
    // Who adopted is written beneath the family link, so ADOP BOTH sits on level 3 under the FAMC
    // line on level 2.
    adoption->SetAdoptedBy(L"BOTH");
    adoption->GetEvent()->SetDate(L"1905");
    // Code 0 becomes the general tag EVEN, so the TYPE line is what tells a reader which event it
    // was.
    AddEvent(record, 0)->GetEvent()->SetType(L"Emigration");
    AddEvent(record, 24)->SetEvent(nullptr);                 // nothing to say: not written
    AddEvent(record, 2, L"@FAMILY1002@")->SetEvent(nullptr); // the family keeps its event line

    // An empty value does not drop the attribute: its tag is still written, as 1 OCCU.
    AddAttribute(record, 8, L"");
    AddAttribute(record, 14, L"line one\nline two");
    // Code 15 gives no line at all, even with a value, whereas code 14 above is written as FACT.
    AddAttribute(record, 15, L"unknown kind");

    // Ordinances are added by pushing onto the list that the record hands out. Kind 4 becomes
    // SLGC, while kind 5 below leaves no line.
    auto sealing = std::make_shared<LdsIndividualOrdinance>();
    sealing->SetKind(4);
    sealing->SetStatus(L"COMPLETED");
    sealing->SetFamily(L"@FAMILY1000@");
    record.GetLdsIndividualOrdinances()->push_back(sealing);
    auto unknownOrdinance = std::make_shared<LdsIndividualOrdinance>();
    unknownOrdinance->SetKind(5);
    record.GetLdsIndividualOrdinances()->push_back(unknownOrdinance);

    auto childLink = record.AddChildToFamilyLink();
    childLink->SetFamily(L"@FAMILY1000@");
    childLink->SetPedigree(L"Birth");
    childLink->SetID(L"1002");
    childLink->SetTypeId(L"2");
    childLink->SetValueId(L"7");
    childLink->SetChangeDate(L"01.01.2020");
    record.AddChildToFamilyLink()->SetID(L"1099"); // no family: nothing to hang the _ID under
    record.AddSpouseToFamilyLink()->SetFamily(L"@FAMILY1001@");
    record.AddSubmitter(L"@SUBMITTER1000@");
    record.AddSubmitter(L"");

    auto witness = record.AddAssociation();
    witness->SetAssociate(L"@INDIVIDUAL1005@");
    witness->SetRelation(L"Godparent");
    witness->SetWitnessFlag();
    witness->SetID(L"1003");
    witness->AddNoteStructure()->SetText(L"at the baptism");
    witness->AddSourceCitation()->SetSource(L"@SOURCE1000@");
    // Unlike a child link without a family, an association without an associate keeps its place as
    // a bare ASSO line.
    record.AddAssociation();
    record.AddAlias(L"@INDIVIDUAL1006@");

    auto citation = record.AddSourceCitation();
    citation->SetSource(L"@SOURCE1000@");
    citation->SetPage(L"12");
    record.AddMultimediaLink()->SetRecord(L"@MULTIMEDIA1000@");
    record.AddNoteStructure()->SetNoteRecord(L"@NOTE1000@");
    auto sosa = record.AddUserReference();
    sosa->SetReference(L"1");
    sosa->SetType(L"SOSA");
    // A type alone writes nothing, because its TYPE line would need a REFN line above it.
    record.AddUserReference()->SetType(L"orphan type");
    record.SetID(L"1000");
    record.SetRIN(L"7");
    // SetChangeDate returns the date object to fill. The time is written under the date, so TIME
    // lands on level 3.
    auto change = record.SetChangeDate();
    change->SetDate(L"14 DEC 2026");
    change->SetTime(L"10:00:00");

    EXPECT_EQ(WrittenText(record), L"0 @INDIVIDUAL1000@ INDI\n"
                                   L"1 RESN privacy\n"
                                   L"1 NAME Anna /Miller/\n"
                                   L"2 _ID 1001\n"
                                   L"2 GIVN Anna\n"
                                   L"2 SURN Miller\n"
                                   L"2 TYPE birth\n"
                                   L"2 _OBJE @MULTIMEDIA1000@\n"
                                   L"2 NOTE called Annie\n"
                                   L"1 NAME\n"
                                   L"2 NICK Nan\n"
                                   L"1 SEX F\n"
                                   L"1 BIRT\n"
                                   L"2 DATE 12 MAR 1900\n"
                                   L"2 PLAC Berlin\n"
                                   L"2 FAMC @FAMILY1000@\n"
                                   L"1 DEAT Y\n"
                                   L"1 ADOP\n"
                                   L"2 DATE 1905\n"
                                   L"2 FAMC @FAMILY1001@\n"
                                   L"3 ADOP BOTH\n"
                                   L"1 EVEN\n"
                                   L"2 TYPE Emigration\n"
                                   L"1 CHR Y\n"
                                   L"2 FAMC @FAMILY1002@\n"
                                   L"1 OCCU\n"
                                   L"1 FACT line one\n"
                                   L"2 CONT line two\n"
                                   L"1 SLGC\n"
                                   L"2 STAT COMPLETED\n"
                                   L"2 FAMC @FAMILY1000@\n"
                                   L"1 FAMC @FAMILY1000@\n"
                                   L"2 PEDI birth\n"
                                   L"2 _ID 1002\n"
                                   L"2 _TYPEID 2\n"
                                   L"2 _VALUEID 7\n"
                                   L"2 _CHANDATE 01.01.2020\n"
                                   L"1 FAMS @FAMILY1001@\n"
                                   L"1 SUBM @SUBMITTER1000@\n"
                                   L"1 ASSO @INDIVIDUAL1005@\n"
                                   L"2 RELA Godparent\n"
                                   L"2 _WGFM\n"
                                   L"2 _ID 1003\n"
                                   L"2 NOTE at the baptism\n"
                                   L"2 SOUR @SOURCE1000@\n"
                                   L"1 ASSO\n"
                                   L"1 ALIA @INDIVIDUAL1006@\n"
                                   L"1 SOUR @SOURCE1000@\n"
                                   L"2 PAGE 12\n"
                                   L"1 OBJE @MULTIMEDIA1000@\n"
                                   L"1 NOTE @NOTE1000@\n"
                                   L"1 REFN 1\n"
                                   L"2 TYPE SOSA\n"
                                   L"1 _ID 1000\n"
                                   L"1 RIN 7\n"
                                   L"1 CHAN\n"
                                   L"2 DATE 14 DEC 2026\n"
                                   L"3 TIME 10:00:00\n");
}

TEST(WrittenIndividual, EventTagsFollowTheVocabulary) {
    // Codes 23 and -3 have no tag of their own in this vocabulary; both must fall back to EVEN.
    const std::pair<int, const wchar_t*> cases[] = {
        {1, L"BIRT"}, {4, L"BURI"}, {11, L"CHRA"}, {18, L"CENS"}, {22, L"RETI"}, {23, L"EVEN"}, {-3, L"EVEN"},
    };
    for (const auto& [code, tag] : cases) {
        IndividualEvent event;
        event.SetTypeCode(code);
        event.GetEvent()->SetAge(L"42y");
        // An age does not take the place of the Y: code 1 gives 0 BIRT Y and then 1 AGE 42y. EVEN
        // carries no Y, so code 23 gives 0 EVEN and the same age line.
        const std::wstring value = std::wstring(tag) == L"EVEN" ? L"" : L" Y";
        EXPECT_EQ(WrittenText(event), L"0 " + std::wstring(tag) + value + L"\n1 AGE 42y\n") << code;
    }
    const std::pair<int, const wchar_t*> attributes[] = {
        {1, L"CAST"}, {4, L"IDNO"}, {12, L"SSN"}, {13, L"TITL"}};
    // An attribute has its own value where an event would have Y, so code 1 gives 0 CAST v.
    for (const auto& [code, tag] : attributes) {
        IndividualAttribute attribute;
        attribute.SetTypeCode(code);
        attribute.SetValue(L"v");
        EXPECT_EQ(WrittenText(attribute), L"0 " + std::wstring(tag) + L" v\n") << code;
    }
}
