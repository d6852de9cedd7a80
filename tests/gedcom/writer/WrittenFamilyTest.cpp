/*
 * Tests the text written for a family record and for single family events. An object is filled and
 * passed to WrittenText, which walks it with a new serializer, and the returned lines are compared
 * as a whole, so order and levels count too. The gtest header stands before WrittenElement.h
 * because the helper there uses EXPECT_EQ.
 */
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/LdsSpouseSealing.h"
#include "gedcom/model/NoteStructure.h"

#include <gtest/gtest.h>

#include "tests/gedcom/writer/WrittenElement.h"

using namespace GEDCOMParser;

namespace {

std::shared_ptr<FamilyEvent> AddEvent(FamilyRecord& record, int code) {
    auto event = record.AddFamilyEvent();
    event->SetTypeCode(code);
    return event;
}

} // namespace

TEST(WrittenFamily, RecordWithEventsChildrenAttributesAndSealings) {
    FamilyRecord record(L"@FAMILY1000@");
    // An event with details gets a bare MARR line with DATE and UTYP below it. Codes 3 and 11 are
    // left without details, so their DIV and RESI lines carry a Y instead.
    auto marriage = AddEvent(record, 6);
    marriage->GetEvent()->SetDate(L"1 MAY 1925");
    marriage->GetEvent()->SetUTYP(L"2");
    AddEvent(record, 3);
    AddEvent(record, 11);
    AddEvent(record, 14);
    // Code 5 with its event removed leaves no line at all.
    AddEvent(record, 5)->SetEvent(nullptr);
    record.SetHusband(L"@INDIVIDUAL1000@");
    record.SetWife(L"@INDIVIDUAL1001@");
    record.SetUnionType(2);
    // The empty fourth value writes no line, while the others become CHIL and, below it, _ID,
    // _ACTUAL and _SUBMITTERID.
    record.AddChild({L"@INDIVIDUAL1002@", L"1004", L"1", L"", L"1000"});
    record.AddChild({L"", L"1005", L"", L"", L""}); // no CHIL line, so none of its own lines either
    record.SetNumberOfChildren(L"1");
    record.SetSubmitter(L"@SUBMITTER1000@");
    // The 0 in third place writes no line.
    record.AddCustomAttribute(std::make_unique<CustomAttribute>(1005, 19, 0, L"x"));
    auto valueOnly = std::make_unique<CustomAttribute>();
    valueOnly->SetValue(L"only a value");
    // An attribute with nothing but a value is left out: the expected text has one _ATTR block.
    record.AddCustomAttribute(std::move(valueOnly));
    auto sealing = std::make_shared<LdsSpouseSealing>();
    sealing->SetStatus(L"DNS");
    sealing->GetDateValue()->SetText(L"1930");
    sealing->SetTemple(L"SLAKE");
    record.GetLdsSpouseSealings()->push_back(sealing);
    record.AddNoteStructure()->SetText(L"second marriage");
    record.SetActual(L"1");
    record.SetID(L"1000");
    record.SetChangeDate()->SetTime(L"10:00"); // a time without a date has no parent to hang under

    EXPECT_EQ(WrittenText(record), L"0 @FAMILY1000@ FAM\n"
                                   L"1 MARR\n"
                                   L"2 DATE 1 MAY 1925\n"
                                   L"2 UTYP 2\n"
                                   L"1 DIV Y\n"
                                   L"1 RESI Y\n"
                                   L"1 EVEN\n"
                                   L"1 HUSB @INDIVIDUAL1000@\n"
                                   L"1 WIFE @INDIVIDUAL1001@\n"
                                   L"1 UTYP 2\n"
                                   L"1 CHIL @INDIVIDUAL1002@\n"
                                   L"2 _ID 1004\n"
                                   L"2 _ACTUAL 1\n"
                                   L"2 _SUBMITTERID 1000\n"
                                   L"1 NCHI 1\n"
                                   L"1 SUBM @SUBMITTER1000@\n"
                                   L"1 _ATTR\n"
                                   L"2 _ID 1005\n"
                                   L"2 _TYPEID 19\n"
                                   L"2 _VALUE x\n"
                                   L"1 SLGS\n"
                                   L"2 STAT DNS\n"
                                   L"2 DATE 1930\n"
                                   L"2 TEMP SLAKE\n"
                                   L"1 NOTE second marriage\n"
                                   L"1 _ACTUAL 1\n"
                                   L"1 _ID 1000\n"
                                   L"1 CHAN\n");
}

TEST(WrittenFamily, EventTagsFollowTheVocabulary) {
    // Codes 12, 0 and 99 all give EVEN, and EVEN and FACT take no Y even when the event is empty,
    // unlike the other tags here.
    const std::pair<int, const wchar_t*> cases[] = {
        {1, L"ANUL Y"}, {2, L"CENS Y"}, {4, L"DIVF Y"}, {10, L"MARS Y"},
        {12, L"EVEN"},  {13, L"FACT"},  {0, L"EVEN"},   {99, L"EVEN"},
    };
    for (const auto& [code, line] : cases) {
        FamilyEvent event;
        event.SetTypeCode(code);
        // Walked without its record, the event itself starts at level 0; inside a family it is
        // written at level 1.
        EXPECT_EQ(WrittenText(event), L"0 " + std::wstring(line) + L"\n") << code;
    }
}
